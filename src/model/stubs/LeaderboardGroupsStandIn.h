// Stand-in for the leaderboard groups: it holds its service and store, the
// cached guilds and the board selection (set by tests, never stored), and
// counts the account glue's calls of `reset` and `refresh`; it fetches
// nothing.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "leaderboard/GroupRecords.h"
#include "server/LeaderboardService.h"
#include "support/Date.h"
#include "support/Json.h"
#include "support/Observable.h"
#include "support/PreferencesStore.h"
#include "support/Task.h"

namespace tarnwick::standin {

class LeaderboardGroups {
 public:
  // The board selection is the real record (leaderboard/GroupRecords.h).
  using Board = LeaderboardGroupsBoard;

  LeaderboardGroups(std::shared_ptr<LeaderboardService> service, PreferencesStore* defaults)
      : service_(std::move(service)), defaults_(defaults) {}
  const std::shared_ptr<LeaderboardService>& service() const { return service_; }

  Observable<std::vector<LeaderboardGroup>> groups;  // in the server's order
  Observable<Board> selection;
  // The cached guild the selection names; none for the global board or
  // when no cached guild has that id.
  std::optional<LeaderboardGroup> selectedGroup() const {
    const std::optional<std::string> id = selection.get().groupID();
    if (!id) return std::nullopt;
    for (const LeaderboardGroup& group : groups.get())
      if (group.id == *id) return group;
    return std::nullopt;
  }

  // Clears the account-bound state; here only counted.
  void reset() { ++resetCalls; }
  // Fetches the player's guilds and the recap; here only counted, it asks
  // no server and never fails.
  Async<void> refresh() {
    ++refreshCalls;
    co_return;
  }

  int resetCalls = 0;
  int refreshCalls = 0;

 private:
  std::shared_ptr<LeaderboardService> service_;
  PreferencesStore* defaults_;
};

}  // namespace tarnwick::standin

namespace tarnwick {
using standin::LeaderboardGroups;
}  // namespace tarnwick
