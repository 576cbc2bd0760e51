#include "leaderboard/LeaderboardGroups.h"

#include <algorithm>

#include "leaderboard/InviteCodes.h"
#include "support/Analytics.h"
#include "support/JsonPreferences.h"

namespace tarnwick {

LeaderboardGroups::LeaderboardGroups(std::shared_ptr<LeaderboardService> service, PreferencesStore* defaults)
    : service_(std::move(service)), defaults_(defaults) {
  groups.setAfterWrite([this] { write(kLeaderboardGroupsKey, groups.peek()); });
  selection.setAfterWrite([this] { write(kLeaderboardBoardKey, selection.peek()); });
  pendingJoinCode.setAfterWrite([this] { write(kLeaderboardInviteKey, pendingJoinCode.peek()); });
  recapsSeen.setAfterWrite([this] {
    write(kLeaderboardRecapSeenKey, std::vector<std::string>(recapsSeen.peek().begin(), recapsSeen.peek().end()));
  });
  load();
}

std::string LeaderboardGroups::key(std::string_view name) const {
  return std::string(name) + service_->storageSuffix();
}

template <class T>
std::optional<T> LeaderboardGroups::read(std::string_view name) const {
  if (!defaults_) return std::nullopt;
  return readJsonData<T>(*defaults_, key(name));
}

template <class T>
void LeaderboardGroups::write(std::string_view name, const T& value) const {
  if (defaults_) storeJsonData(*defaults_, key(name), value);
}

void LeaderboardGroups::load() {
  groups.set(read<std::vector<LeaderboardGroup>>(kLeaderboardGroupsKey).value_or(std::vector<LeaderboardGroup>{}));
  selection.set(read<Board>(kLeaderboardBoardKey).value_or(Board::global()));
  // Read as a plain string: the stored null and any other value count as absent.
  pendingJoinCode.set(read<std::string>(kLeaderboardInviteKey));
  const auto seen = read<std::vector<std::string>>(kLeaderboardRecapSeenKey).value_or(std::vector<std::string>{});
  recapsSeen.set(std::set<std::string>(seen.begin(), seen.end()));
  if (!selection.peek().isGlobal() && !selectedGroup()) selection.set(Board::global());
}

std::string LeaderboardGroups::recapKey(std::string_view groupID, std::string_view season) {
  return std::string(groupID) + ":" + std::string(season);
}

std::optional<LeaderboardGroup> LeaderboardGroups::selectedGroup() const {
  const std::optional<std::string> id = selection.get().groupID();
  if (!id) return std::nullopt;
  for (const LeaderboardGroup& group : groups.get()) {
    if (group.id == *id) return group;
  }
  return std::nullopt;
}

void LeaderboardGroups::applyGroupList(std::vector<LeaderboardGroup> fetched) {
  const auto hasID = [&](const std::string& id) {
    return std::any_of(fetched.begin(), fetched.end(), [&](const LeaderboardGroup& g) { return g.id == id; });
  };
  if (const std::optional<LeaderboardGroup> selected = selectedGroup(); selected && !hasID(selected->id)) {
    notice.set("You're no longer in " + selected->name + ".");
    selection.set(Board::global());
  }
  if (groups.peek().empty() && selection.peek().isGlobal() && !fetched.empty()) {
    selection.set(Board::group(fetched.front().id));
  }
  groups.set(std::move(fetched));
}

Async<void> LeaderboardGroups::refresh() {
  // A list that left before a guild was made, joined or dropped here is older
  // than the cache and would undo that change: it is asked for once more,
  // and a second stale list is dropped.
  for (int attempt = 0;; ++attempt) {
    const std::uint64_t changesBefore = localChanges_;
    auto fetched = co_await service_->fetchGroups();
    if (!fetched) co_return;
    if (localChanges_ == changesBefore) {
      applyGroupList(std::move(fetched).value());
      break;
    }
    if (attempt == 1) co_return;
  }
  co_await refreshRecap();
}

Async<void> LeaderboardGroups::refreshRecap() {
  std::optional<LeaderboardGroup> group = selectedGroup();
  if (!group && !groups.peek().empty()) group = groups.peek().front();
  if (!group) co_return;
  const std::string id = group->id;
  std::optional<LeaderboardRecap> recap = co_await service_->groupRecap(id);
  if (!recap || recap->players.empty()) co_return;
  recaps.mutate([&](std::map<std::string, LeaderboardRecap>& all) {
    all.insert_or_assign(id, std::move(*recap));
    return true;
  });
}

std::optional<LeaderboardRecap> LeaderboardGroups::pendingRecap() const {
  const std::optional<LeaderboardGroup> group = selectedGroup();
  if (!group) return std::nullopt;
  const auto& all = recaps.get();
  auto found = all.find(group->id);
  if (found == all.end() || recapsSeen.get().contains(recapKey(group->id, found->second.season))) {
    return std::nullopt;
  }
  return found->second;
}

bool LeaderboardGroups::hasUnseenRecap() const {
  const auto& seen = recapsSeen.get();
  for (const auto& [id, recap] : recaps.get()) {
    if (!seen.contains(recapKey(id, recap.season))) return true;
  }
  return false;
}

void LeaderboardGroups::dismissRecap() {
  const std::optional<LeaderboardGroup> group = selectedGroup();
  if (!group) return;
  auto found = recaps.peek().find(group->id);
  if (found == recaps.peek().end()) return;
  const std::string seenKey = recapKey(group->id, found->second.season);
  recapsSeen.mutate([&](std::set<std::string>& seen) {
    seen.insert(seenKey);
    return true;
  });
  Analytics::capture(kRecapDismissedEvent);
}

void LeaderboardGroups::upsert(const LeaderboardGroup& group) {
  ++localChanges_;
  groups.mutate([&](std::vector<LeaderboardGroup>& all) {
    auto found = std::find_if(all.begin(), all.end(), [&](const LeaderboardGroup& g) { return g.id == group.id; });
    if (found != all.end()) {
      *found = group;
    } else {
      all.push_back(group);
    }
    return true;
  });
}

void LeaderboardGroups::forgetGroup(const std::string& groupID) {
  ++localChanges_;
  if (selection.peek().groupID() == groupID) selection.set(Board::global());
  groups.mutate([&](std::vector<LeaderboardGroup>& all) {
    std::erase_if(all, [&](const LeaderboardGroup& g) { return g.id == groupID; });
    return true;
  });
}

void LeaderboardGroups::removeGroup(const std::string& groupID) {
  for (const LeaderboardGroup& group : groups.peek()) {
    if (group.id == groupID) {
      notice.set("You're no longer in " + group.name + ".");
      break;
    }
  }
  forgetGroup(groupID);
}

Async<Result<LeaderboardGroup, LeaderboardGroupError>> LeaderboardGroups::join(std::string codeText) {
  auto joined = co_await service_->joinGroup(std::move(codeText));
  if (!joined) co_return fail(joined.error());
  const LeaderboardGroup& group = *joined;
  upsert(group);
  selection.set(Board::group(group.id));
  Analytics::capture(kGroupJoinedEvent);
  co_return joined;
}

Async<Status<LeaderboardGroupError>> LeaderboardGroups::joinTeam(std::string teamID, LeaderboardGroup group) {
  auto updated = co_await service_->joinTeam(group.id, std::move(teamID));
  if (!updated) co_return fail(updated.error());
  upsert(*updated);
  Analytics::capture(kTeamJoinedEvent);
  co_return Status<LeaderboardGroupError>{};
}

Async<Status<LeaderboardGroupError>> LeaderboardGroups::removeMember(LeaderboardGroupMember member,
                                                                     LeaderboardGroup group) {
  Status<LeaderboardGroupError> removed = co_await service_->removeMember(group.id, member.id);
  if (!removed) co_return removed;
  co_await refresh();
  co_return removed;
}

void LeaderboardGroups::reset() {
  ++localChanges_;
  groups.set({});
  recaps.set({});
  selection.set(Board::global());
}

bool LeaderboardGroups::handleJoinLink(const WebURL& url) {
  std::optional<std::string> code = joinCode(url);
  if (!code) return false;
  pendingJoinCode.set(std::move(code));
  Analytics::capture(kJoinLinkOpenedEvent);
  return true;
}

Result<LeaderboardGroupPreview, LeaderboardGroupError> LeaderboardGroups::decodeGroupPreview(
    const HttpResponse& response) {
  return LeaderboardService::decodeGroupReply<LeaderboardGroupPreview>(response);
}

Result<LeaderboardGroupList, LeaderboardGroupError> LeaderboardGroups::decodeGroupList(const HttpResponse& response) {
  return LeaderboardService::decodeGroupReply<LeaderboardGroupList>(response);
}

}  // namespace tarnwick
