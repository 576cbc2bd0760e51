#include "leaderboard/LeaderboardViewState.h"

#include <utility>

namespace tarnwick {

LeaderboardViewState::LeaderboardViewState(Setup setup)
    : scheduler_(setup.scheduler),
      groups_(setup.groups),
      service_(setup.service),
      flags_(setup.flags),
      store_(setup.store),
      account_(setup.account),
      isFirstRun_(setup.isFirstRun),
      firstKillPending_(setup.firstKillPending),
      tasks_(setup.scheduler),
      keyed_(setup.scheduler),
      accounts_(setup.scheduler) {
  savedPeriod.set(store_ ? store_->stringOr(kLeaderboardPeriodKey, "season") : "season");
  savedMode.set(store_ ? store_->stringOr(kLeaderboardModeKey, "all") : "all");
}

LeaderboardViewState::~LeaderboardViewState() {
  *alive_ = false;
  hooks_.clear();
  loadKeyReads_.reset();
  accountKeyReads_.reset();
}

// ------------------------------------------------------------------ derived

std::optional<LeaderboardGroup> LeaderboardViewState::selectedGroup() const {
  if (!workspacesOn()) return std::nullopt;
  // Read both so a change of either is seen by whoever follows this.
  (void)groups_.selection.get();
  (void)groups_.groups.get();
  return groups_.selectedGroup();
}

LeaderboardPeriod LeaderboardViewState::period() const {
  const std::string& text = savedPeriod.get();
  for (LeaderboardPeriod candidate : kAllLeaderboardPeriods)
    if (rawValue(candidate) == text) return candidate;
  return LeaderboardPeriod::season;
}

LeaderboardBoardMode LeaderboardViewState::mode() const {
  const std::string& text = savedMode.get();
  for (LeaderboardBoardMode candidate : kAllLeaderboardBoardModes)
    if (rawValue(candidate) == text) return candidate;
  return LeaderboardBoardMode::all;
}

LeaderboardScope LeaderboardViewState::effectiveScope() const {
  const LeaderboardScope stored = scope.get();
  if (!workspacesOn()) return LeaderboardScope::everyone();
  const std::optional<LeaderboardGroup> group = selectedGroup();
  if (!group || !group->teams || group->teams->empty() || !teamsOn()) return LeaderboardScope::everyone();
  if (const auto teamID = stored.teamID(); teamID && !group->team(*teamID)) return LeaderboardScope::everyone();
  return stored;
}

std::optional<LeaderboardTeam> LeaderboardViewState::selectedTeam() const {
  if (!workspacesOn()) return std::nullopt;
  const auto teamID = effectiveScope().teamID();
  if (!teamID) return std::nullopt;
  const std::optional<LeaderboardGroup> group = selectedGroup();
  return group ? group->team(*teamID) : std::nullopt;
}

std::string LeaderboardViewState::scopeKey() const {
  const std::optional<LeaderboardGroup> group = selectedGroup();
  if (!group) return "global";
  const LeaderboardScope effective = effectiveScope();
  switch (effective.kind()) {
    case LeaderboardScope::Case::everyone: return group->id;
    case LeaderboardScope::Case::teams: return group->id + "/teams";
    case LeaderboardScope::Case::team: return group->id + "/team/" + *effective.teamID();
  }
  return group->id;
}

std::string LeaderboardViewState::boardKey() const {
  return scopeKey() + ":" + std::string(rawValue(period())) + ":" + std::string(rawValue(mode()));
}

std::string LeaderboardViewState::winnersKey() const { return scopeKey() + ":" + std::string(rawValue(mode())); }

std::optional<LeaderboardBoard> LeaderboardViewState::currentBoard() const {
  const auto& cached = boards.get();
  const auto found = cached.find(boardKey());
  if (found == cached.end()) return std::nullopt;
  return found->second;
}

std::optional<LeaderboardTeamStandings> LeaderboardViewState::currentStandings() const {
  const auto& cached = standings.get();
  const auto found = cached.find(boardKey());
  if (found == cached.end()) return std::nullopt;
  return found->second;
}

std::optional<LeaderboardBoard::Entry> LeaderboardViewState::pinnedRowEntry() const {
  if (panel.get() || !hasStore() || effectiveScope().kind() == LeaderboardScope::Case::teams) return std::nullopt;
  const std::optional<LeaderboardBoard> board = currentBoard();
  if (!board || board->entries.empty() || !myRowHidden.get()) return std::nullopt;
  if (board->me) return board->me;
  for (const LeaderboardBoard::Entry& entry : board->entries)
    if (entry.isMe) return entry;
  return std::nullopt;
}

// --------------------------------------------------------------- operations

void LeaderboardViewState::saveSelection(LeaderboardPeriod newPeriod, LeaderboardBoardMode newMode) {
  if (store_) {
    store_->setString(kLeaderboardPeriodKey, rawValue(newPeriod));
    store_->setString(kLeaderboardModeKey, rawValue(newMode));
  }
  savedPeriod.set(std::string(rawValue(newPeriod)));
  savedMode.set(std::string(rawValue(newMode)));
}

void LeaderboardViewState::openPendingInvitation() {
  if (!workspacesOn()) return;
  const std::optional<std::string> code = groups_.pendingJoinCode.peek();
  if (!code || isFirstRun_.peek() || firstKillPending_.peek()) return;
  groups_.pendingJoinCode.set(std::nullopt);
  groups_.inviteDeferred.set(false);
  panel.set(LeaderboardGroupPanel::join(*code));
}

// ------------------------------------------------------------------- hooks

LeaderboardViewState::LoadKey LeaderboardViewState::loadKey() const {
  LoadKey key;
  key.boardKey = boardKey();
  key.workspaces = workspacesOn();
  key.teamsFlag = teamsOn();
  if (const std::optional<LeaderboardGroup> group = selectedGroup()) {
    key.groupID = group->id;
    key.teams = group->teams;
  }
  return key;
}

std::string LeaderboardViewState::accountKey() const {
  const auto& account = account_.get();
  return (account ? account->id : std::string()) + "/" + (workspacesOn() ? "true" : "false");
}

void LeaderboardViewState::followLoadKey() {
  if (!shown_) return;
  LoadKey key;
  loadKeyReads_ = trackReads([&] { key = loadKey(); },
                             [this, alive = std::weak_ptr<bool>(alive_)] {
                               scheduler_.post([this, alive] {
                                 if (alive.lock()) followLoadKey();
                               });
                             });
  if (runningKey_ == key) return;
  runningKey_ = key;
  keyed_.cancelAll();
  keyed_.spawn(load());
}

void LeaderboardViewState::followAccountKey() {
  if (!shown_) return;
  std::string key;
  accountKeyReads_ = trackReads([&] { key = accountKey(); },
                                [this, alive = std::weak_ptr<bool>(alive_)] {
                                  scheduler_.post([this, alive] {
                                    if (alive.lock()) followAccountKey();
                                  });
                                });
  if (runningAccountKey_ == key) return;
  runningAccountKey_ = key;
  accounts_.cancelAll();
  if (account_.peek() && workspacesOn()) accounts_.spawn(groups_.refresh());
}

void LeaderboardViewState::appear() {
  if (shown_) return;
  shown_ = true;
  followLoadKey();
  followAccountKey();
  openPendingInvitation();
  // Subscribed after the first appearance's own steps, so neither runs for it.
  hooks_.push_back(groups_.pendingJoinCode.observe([this] { openPendingInvitation(); }));
  hooks_.push_back(groups_.selection.observe([this] { scope.set(LeaderboardScope::everyone()); }));
}

void LeaderboardViewState::disappear() {
  if (!shown_) return;
  shown_ = false;
  hooks_.clear();
  loadKeyReads_.reset();
  accountKeyReads_.reset();
  runningKey_.reset();
  runningAccountKey_.reset();
  keyed_.cancelAll();
  accounts_.cancelAll();
}

void LeaderboardViewState::refresh() { tasks_.spawn(load()); }

// ------------------------------------------------------------ panel outcomes

void LeaderboardViewState::panelJoined(const LeaderboardGroup& group) {
  const bool hasTeams = group.teams && !group.teams->empty();
  if (hasTeams && !group.myTeamID && workspacesOn() && teamsOn()) {
    panel.set(LeaderboardGroupPanel::pickTeam(group.id));
  } else {
    closePanel();
  }
}

void LeaderboardViewState::panelCreated(const LeaderboardGroup& group) {
  groups_.selection.set(LeaderboardGroups::Board::group(group.id));
  panel.set(LeaderboardGroupPanel::created(group.id));
}

void LeaderboardViewState::teamPicked(const std::string& groupID) {
  for (const LeaderboardGroup& group : groups_.groups.peek()) {
    if (group.id != groupID) continue;
    if (group.myTeamID) scope.set(LeaderboardScope::team(*group.myTeamID));
    break;
  }
  closePanel();
}

void LeaderboardViewState::teamCreated() {
  scope.set(LeaderboardScope::teams());
  closePanel();
}

}  // namespace tarnwick
