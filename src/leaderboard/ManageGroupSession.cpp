#include "leaderboard/ManageGroupSession.h"

#include "leaderboard/GroupPanelRules.h"
#include "leaderboard/LeaderboardGroups.h"

namespace tarnwick {

namespace {

using Kind = LeaderboardGroupError::Kind;

// The player's own membership on the remove-member route.
constexpr const char* kMe = "me";

}  // namespace

std::shared_ptr<ManageGroupSession> ManageGroupSession::Weak::lock() const {
  std::shared_ptr<ManageGroupSession> alive = session.lock();
  return alive && !alive->detached_ ? alive : nullptr;
}

std::shared_ptr<ManageGroupSession> ManageGroupSession::make(Setup setup, LeaderboardGroup group) {
  return std::shared_ptr<ManageGroupSession>(new ManageGroupSession(std::move(setup), std::move(group)));
}

ManageGroupSession::ManageGroupSession(Setup setup, LeaderboardGroup group)
    : groups_(setup.groups),
      requests_(setup.requests),
      onClose_(std::move(setup.onClose)),
      onChange_(std::move(setup.onChange)),
      group_(std::move(group)) {}

void ManageGroupSession::detach() {
  detached_ = true;
  onClose_ = nullptr;
  onChange_ = nullptr;
}

void ManageGroupSession::changed() {
  if (onChange_) onChange_();
}

void ManageGroupSession::close() {
  // The presenter may destroy the panel from inside: nothing runs after it.
  if (std::function<void()> onClose = onClose_) onClose();
}

void ManageGroupSession::appear() {
  if (appeared_) return;
  appeared_ = true;
  loadMembers();
}

void ManageGroupSession::setGroup(LeaderboardGroup group) {
  if (group == group_) return;
  const bool countChanged = group.members != group_.members;
  group_ = std::move(group);
  changed();
  if (countChanged && appeared_) loadMembers();
}

void ManageGroupSession::ask(Confirm confirm) {
  state_.confirm = std::move(confirm);
  changed();
}

void ManageGroupSession::cancel() {
  if (state_.working || !state_.confirm) return;
  state_.confirm.reset();
  changed();
}

void ManageGroupSession::confirm() {
  if (!state_.confirm || state_.working) return;
  // Whatever the outcome, the confirmation closes once the action has ended.
  const auto closeConfirm = [](ManageGroupSession& s) { s.state_.confirm.reset(); };
  switch (state_.confirm->kind) {
    case Confirm::Kind::newCode:
      run(Action::newCode, closeConfirm);
      break;
    case Confirm::Kind::remove:
      run(Action::remove, [closeConfirm](ManageGroupSession& s) {
        closeConfirm(s);
        s.loadMembers();
      });
      break;
    case Confirm::Kind::leave:
      run(Action::leave, closeConfirm);
      break;
    case Confirm::Kind::erase:
      run(Action::erase, closeConfirm);
      break;
  }
}

void ManageGroupSession::toggleRename() {
  state_.newName = group_.name;
  state_.renaming = !state_.renaming;
  changed();
}

void ManageGroupSession::setNewName(std::string name) {
  if (name == state_.newName) return;
  state_.newName = std::move(name);
  changed();
}

void ManageGroupSession::saveName() {
  if (!manageGroup::canSave(state_.newName, state_.working)) return;
  run(Action::rename, [](ManageGroupSession& s) {
    if (!s.state_.error) s.state_.renaming = false;
  });
}

void ManageGroupSession::run(Action action, std::function<void(ManageGroupSession&)> after) {
  if (state_.working) return;
  state_.working = true;
  state_.error.reset();
  std::optional<LeaderboardGroupMember> member;
  if (action == Action::remove && state_.confirm) member = state_.confirm->member;
  const bool closesOnSuccess = action == Action::leave || action == Action::erase;
  requests_.spawn(runTask(Weak{weak_from_this()}, &groups_, group_,
                          perform(&groups_, group_, action, state_.newName, std::move(member)), std::move(after),
                          closesOnSuccess));
  changed();
}

Async<Status<LeaderboardGroupError>> ManageGroupSession::perform(LeaderboardGroups* groups, LeaderboardGroup group,
                                                                Action action, std::string newName,
                                                                std::optional<LeaderboardGroupMember> member) {
  const std::shared_ptr<LeaderboardService> service = groups->service();
  // One await per branch: the compiler mishandles awaits inside a conditional expression.
  if (action == Action::newCode || action == Action::rename) {
    std::optional<Result<LeaderboardGroup, LeaderboardGroupError>> stored;
    if (action == Action::newCode) stored.emplace(co_await service->newGroupCode(group.id));
    else stored.emplace(co_await service->renameGroup(group.id, std::move(newName)));
    if (!*stored) co_return fail(stored->error());
    groups->upsert(stored->value());
  } else if (action == Action::remove) {
    if (member) {
      Status<LeaderboardGroupError> removed = co_await groups->removeMember(*member, group);
      if (!removed) co_return removed;
    }
  } else {
    std::optional<Status<LeaderboardGroupError>> gone;
    if (action == Action::leave) gone.emplace(co_await service->removeMember(group.id, kMe));
    else gone.emplace(co_await service->deleteGroup(group.id));
    if (!*gone) co_return *gone;
    groups->forgetGroup(group.id);
  }
  co_return Status<LeaderboardGroupError>{};
}

Async<void> ManageGroupSession::runTask(Weak self, LeaderboardGroups* groups, LeaderboardGroup group,
                                        Async<Status<LeaderboardGroupError>> action,
                                        std::function<void(ManageGroupSession&)> after, bool closesOnSuccess) {
  const Status<LeaderboardGroupError> outcome = co_await std::move(action);
  const bool gone = !outcome && outcome.error().kind == Kind::notFound;
  if (gone) groups->removeGroup(group.id);
  std::shared_ptr<ManageGroupSession> session = self.lock();
  if (!session) co_return;
  session->state_.working = false;
  if (!outcome && !gone) session->state_.error = groupPanel::failureText(outcome.error());
  if (after) after(*session);
  session->changed();
  // A leave or delete that went through, and a guild that is gone, end the panel.
  if (gone || (outcome && closesOnSuccess)) session->close();
}

void ManageGroupSession::loadMembers() {
  load_.cancel();
  load_ = requests_.spawn(loadTask(Weak{weak_from_this()}, &groups_, group_));
}

Async<void> ManageGroupSession::loadTask(Weak self, LeaderboardGroups* groups, LeaderboardGroup group) {
  Result<std::vector<LeaderboardGroupMember>, LeaderboardGroupError> loaded =
      co_await groups->service()->groupMembers(group.id);
  const bool gone = !loaded && loaded.error().kind == Kind::notFound;
  if (gone) groups->removeGroup(group.id);
  std::shared_ptr<ManageGroupSession> session = self.lock();
  if (!session) co_return;
  if (loaded) session->state_.members = std::move(*loaded);
  else if (!gone) session->state_.error = groupPanel::failureText(loaded.error());
  session->changed();
  if (gone) session->close();
}

}  // namespace tarnwick
