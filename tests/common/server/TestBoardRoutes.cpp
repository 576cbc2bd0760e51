#include "common/server/TestBoardRoutes.h"

#include <algorithm>

namespace tarnwick::testing {

namespace {

// The value of `name` in a query of plain name=value pairs.
std::string queryValue(const std::string& query, const std::string& name) {
  std::size_t at = 0;
  while (at <= query.size()) {
    const std::size_t end = std::min(query.find('&', at), query.size());
    const std::string pair = query.substr(at, end - at);
    if (pair.starts_with(name + "=")) return pair.substr(name.size() + 1);
    at = end + 1;
  }
  return {};
}

}  // namespace

void TestBoardRoutes::install(TestHttpsServer& server) {
  server.route("GET", "/v1/leaderboard", [this](const TestRequest& request) {
    const std::string period = queryValue(request.query, "period");
    const std::string mode = queryValue(request.query, "mode");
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
    auto found = winners_.find(queryValue(request.query, "mode"));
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
