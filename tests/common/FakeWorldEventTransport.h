// A world-event transport whose answers a test scripts, each returning the
// awaited outcome (so it may wait on the test's clock). Without a script a
// call answers `unreachable`. Every call is recorded.
//
//   auto events = std::make_shared<FakeWorldEventTransport>();
//   events->answerToday = [](std::string) { return FakeWorldEventTransport::now(WorldEventOutcome::of(Kind::none)); };
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "social/WorldEventTransport.h"
#include "support/Date.h"
#include "support/Task.h"

namespace tarnwick::testing {

class FakeWorldEventTransport final : public WorldEventTransport {
 public:
  using Answer = Async<WorldEventOutcome>;

  static Answer now(WorldEventOutcome outcome) { co_return outcome; }

  Answer today(std::string groupID) override {
    todayRequests.push_back(groupID);
    return answerToday ? answerToday(std::move(groupID)) : unreachable();
  }
  Answer spawn(std::string groupID, Date endsAt) override {
    spawnRequests.push_back({groupID, endsAt});
    return answerSpawn ? answerSpawn(std::move(groupID), endsAt) : unreachable();
  }
  Answer join(std::string eventID, std::optional<std::string> hero) override {
    joinRequests.push_back({eventID, hero});
    return answerJoin ? answerJoin(std::move(eventID), std::move(hero)) : unreachable();
  }
  Answer report(std::string eventID, double contribution, std::optional<Date> lastStroke, bool fallen) override {
    reportRequests.push_back({eventID, contribution, lastStroke, fallen});
    return answerReport ? answerReport(std::move(eventID), contribution, lastStroke, fallen) : unreachable();
  }

  std::function<Answer(std::string groupID)> answerToday;
  std::function<Answer(std::string groupID, Date endsAt)> answerSpawn;
  std::function<Answer(std::string eventID, std::optional<std::string> hero)> answerJoin;
  std::function<Answer(std::string eventID, double contribution, std::optional<Date> lastStroke, bool fallen)>
      answerReport;

  struct SpawnRequest {
    std::string groupID;
    Date endsAt;
  };
  struct JoinRequest {
    std::string eventID;
    std::optional<std::string> hero;
  };
  struct ReportRequest {
    std::string eventID;
    double contribution = 0;
    std::optional<Date> lastStroke;
    bool fallen = false;
  };
  std::vector<std::string> todayRequests;
  std::vector<SpawnRequest> spawnRequests;
  std::vector<JoinRequest> joinRequests;
  std::vector<ReportRequest> reportRequests;

 private:
  static Answer unreachable() { return now(WorldEventOutcome::of(WorldEventOutcome::Kind::unreachable)); }
};

}  // namespace tarnwick::testing
