// The test game server's board routes:
// - GET /v1/leaderboard?period=…&mode=…: the board the test set for that
//   period and mode text, else a board of season "s1" made from what the
//   server has seen: the players with accepted batches ranked by their
//   attacks (any period and mode), the asking player's entry marked isMe
//   and sent as "me";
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
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "common/server/TestHttpsServer.h"

namespace tarnwick::testing {

class TestGameServer;

// One player as a board made from the server's own counts ranks them.
struct RankedPlayer {
  std::string id;
  std::string name;
  std::int64_t attacks = 0;
};
// A board of season "s1": the players with attacks, most first (ties by
// name), ranked from 1, `meID`'s entry marked isMe and sent again as "me".
nlohmann::json rankedBoardJson(const std::string& period, const std::string& mode, std::vector<RankedPlayer> players,
                               const std::string& meID);

class TestBoardRoutes {
 public:
  void install(TestHttpsServer& server, const TestGameServer& game);
  void setBoard(const std::string& period, const std::string& mode, nlohmann::json board);
  void setWinners(const std::string& mode, nlohmann::json winners);

 private:
  mutable std::mutex mutex_;
  std::map<std::pair<std::string, std::string>, nlohmann::json> boards_;
  std::map<std::string, nlohmann::json> winners_;
};

}  // namespace tarnwick::testing
