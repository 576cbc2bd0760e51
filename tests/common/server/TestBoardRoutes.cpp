#include "common/server/TestBoardRoutes.h"

#include <algorithm>

#include "common/server/TestGameServer.h"

namespace tarnwick::testing {

nlohmann::json rankedBoardJson(const std::string& period, const std::string& mode, std::vector<RankedPlayer> players,
                               const std::string& meID) {
  std::erase_if(players, [](const RankedPlayer& p) { return p.attacks <= 0; });
  std::stable_sort(players.begin(), players.end(), [](const RankedPlayer& a, const RankedPlayer& b) {
    return a.attacks != b.attacks ? a.attacks > b.attacks : a.name < b.name;
  });
  nlohmann::json entries = nlohmann::json::array();
  nlohmann::json me;
  for (std::size_t i = 0; i < players.size(); ++i) {
    const bool isMe = !meID.empty() && players[i].id == meID;
    entries.push_back(
        {{"rank", i + 1}, {"name", players[i].name}, {"accepted", players[i].attacks}, {"isMe", isMe}});
    if (isMe) me = entries.back();
  }
  nlohmann::json board = {{"period", period}, {"mode", mode}, {"season", "s1"}, {"entries", entries}};
  if (!me.is_null()) board["me"] = me;
  return board;
}

void TestBoardRoutes::install(TestHttpsServer& server, const TestGameServer& game) {
  server.route("GET", "/v1/leaderboard", [this, &game](const TestRequest& request) {
    const std::string period = request.queryValue("period");
    const std::string mode = request.queryValue("mode");
    {
      std::lock_guard lock(mutex_);
      if (auto found = boards_.find({period, mode}); found != boards_.end()) return TestReply{200, found->second.dump()};
    }
    const std::optional<std::string> bearer = request.header("authorization");
    const auto asking =
        bearer && bearer->starts_with("Bearer ") ? game.playerWithToken(bearer->substr(7)) : std::nullopt;
    std::vector<RankedPlayer> players;
    for (const TestGameServer::Player& player : game.players())
      players.push_back({player.id, player.name, game.batches.attacksOf(player.id)});
    return TestReply{200, rankedBoardJson(period, mode, std::move(players), asking ? asking->id : "").dump()};
  });
  server.route("GET", "/v1/leaderboard/winners", [this](const TestRequest& request) {
    std::lock_guard lock(mutex_);
    auto found = winners_.find(request.queryValue("mode"));
    return TestReply{200, found != winners_.end() ? found->second.dump() : R"({"seasons":[]})"};
  });
}

void TestBoardRoutes::setBoard(const std::string& period, const std::string& mode, nlohmann::json board) {
  std::lock_guard lock(mutex_);
  boards_[{period, mode}] = std::move(board);
}

void TestBoardRoutes::setWinners(const std::string& mode, nlohmann::json winners) {
  std::lock_guard lock(mutex_);
  winners_[mode] = std::move(winners);
}

}  // namespace tarnwick::testing
