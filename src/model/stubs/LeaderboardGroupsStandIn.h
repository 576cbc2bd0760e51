// Stand-in for the leaderboard groups: it holds its service and store, and
// counts the account glue's calls of `reset` and `refresh`; it caches no
// guilds and fetches nothing.
#pragma once

#include <memory>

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
