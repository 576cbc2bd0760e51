#include "common/server/TestBoardRoutes.h"

namespace tarnwick::testing {

void TestBoardRoutes::install(TestHttpsServer& server) {
  server.route("GET", "/v1/leaderboard", [this](const TestRequest& request) {
    const std::string period = request.queryValue("period");
    const std::string mode = request.queryValue("mode");
    std::lock_guard lock(mutex_);
    auto found = boards_.find({period, mode});
    const nlohmann::json board =
        found != boards_.end()
            ? found->second
            : nlohmann::json{{"period", period}, {"mode", mode}, {"season", "s1"}, {"entries", nlohmann::json::array()}};
    return TestReply{200, board.dump()};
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
