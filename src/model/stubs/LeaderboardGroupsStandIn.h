// Stand-in for the leaderboard groups: it holds its service and store only.
#pragma once

#include <memory>

#include "leaderboard/GroupRecords.h"
#include "server/LeaderboardService.h"
#include "support/Date.h"
#include "support/Json.h"
#include "support/Observable.h"
#include "support/PreferencesStore.h"

namespace tarnwick::standin {

class LeaderboardGroups {
 public:
  // The board selection is the real record (leaderboard/GroupRecords.h).
  using Board = LeaderboardGroupsBoard;

  LeaderboardGroups(std::shared_ptr<LeaderboardService> service, PreferencesStore* defaults)
      : service_(std::move(service)), defaults_(defaults) {}
  const std::shared_ptr<LeaderboardService>& service() const { return service_; }

 private:
  std::shared_ptr<LeaderboardService> service_;
  PreferencesStore* defaults_;
};

}  // namespace tarnwick::standin

namespace tarnwick {
using standin::LeaderboardGroups;
}  // namespace tarnwick
