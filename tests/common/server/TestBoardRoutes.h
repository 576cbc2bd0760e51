// The test game server's board routes:
// - GET /v1/leaderboard?period=…&mode=…: the board the test set for that
//   period and mode text, else an empty board of them for season "s1";
// - GET /v1/leaderboard/winners?mode=…: the winners the test set for that
//   mode, else {"seasons": []}.
// Any JSON goes, so a test can send a period outside the three, a `me` row
// or none, or winners without "seasons".
//
//   game.boards.setBoard("daily", "all", {{"period", "daily"}, …});
//
// Safe from any thread.
#pragma once

#include <nlohmann/json.hpp>

#include <map>
#include <mutex>
#include <string>
#include <utility>

#include "common/server/TestHttpsServer.h"

namespace tarnwick::testing {

class TestBoardRoutes {
 public:
  void install(TestHttpsServer& server);
  void setBoard(const std::string& period, const std::string& mode, nlohmann::json board);
  void setWinners(const std::string& mode, nlohmann::json winners);

 private:
  mutable std::mutex mutex_;
  std::map<std::pair<std::string, std::string>, nlohmann::json> boards_;
  std::map<std::string, nlohmann::json> winners_;
};

}  // namespace tarnwick::testing
