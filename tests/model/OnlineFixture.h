// A game model whose one game-server client talks to a fake server in
// virtual time: each route gives a fixed answer, after an optional delay on
// the test's clock, or fails as a transfer. The token store is in memory.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ModelFixture.h"
#include "common/RunAsync.h"
#include "server/LeaderboardService.h"
#include "server/TokenStores.h"

namespace tarnwick::testing_model {

class FakeGameServer {
 public:
  static constexpr std::string_view kBase = "https://game.test/";

  struct Answer {
    int status = 200;
    Json body = Json::object();
    double delay = 0;          // seconds of the test's clock before the answer
    bool unreachable = false;  // the transfer fails instead
  };

  explicit FakeGameServer(ManualScheduler& clock) : clock_(clock) {}

  // `route` is the method and the path: "POST v1/players".
  void answer(const std::string& route, Answer answer) { answers_[route] = std::move(answer); }
  std::size_t count(const std::string& route) const {
    std::size_t n = 0;
    for (const std::string& seen : routes)
      if (seen == route) ++n;
    return n;
  }

  LeaderboardService::Transport transport() {
    return [this](HttpRequest request) { return respond(std::move(request)); };
  }

  std::vector<std::string> routes;     // every request, in order
  std::vector<HttpRequest> requests;

 private:
  Async<HttpResult> respond(HttpRequest request) {
    std::string path = request.url.substr(kBase.size());
    path = path.substr(0, path.find('?'));
    const std::string route = request.method + " " + path;
    routes.push_back(route);
    requests.push_back(request);
    auto found = answers_.find(route);
    const Answer answer = found == answers_.end() ? Answer{.status = 404} : found->second;
    if (answer.delay > 0) co_await sleepFor(clock_, answer.delay);
    if (answer.unreachable) co_return fail(HttpError{HttpError::Kind::cannotConnect, "fake", 0});
    HttpResponse response;
    response.status = answer.status;
    const std::string text = answer.body.dump();
    response.body.assign(text.begin(), text.end());
    response.headers.emplace_back("content-type", "application/json");
    co_return response;
  }

  ManualScheduler& clock_;
  std::map<std::string, Answer> answers_;
};

class OnlineModelTest : public ModelTest {
 protected:
  GameViewModel::Arguments online(PreferencesStore* defaults) {
    GameViewModel::Arguments args = arguments(defaults);
    args.leaderboard = std::make_shared<LeaderboardService>(
        clock, LeaderboardService::Setup{.baseURL = WebURL::parse(FakeGameServer::kBase),
                                         .tokens = tokens,
                                         .defaults = defaults,
                                         .transport = server.transport()});
    args.releaseChannel = std::nullopt;
    args.relaunchApp = [this] { ++relaunches; };
    return args;
  }
  GameViewModel& buildOnline() { return build(online(&store)); }

  // Runs posted work (token reads come back from the service's worker) until
  // `done` holds.
  template <class Done>
  bool settle(Done done) {
    return testing::runUntil(clock, done, 10);
  }
  template <class T>
  std::optional<T> finish(Async<T> task) {
    return testing::runToEnd(clock, std::move(task), 10);
  }

  static Json account(const std::string& id, const std::string& name) { return {{"id", id}, {"name", name}}; }

  std::shared_ptr<InMemoryTokenStore> tokens = std::make_shared<InMemoryTokenStore>();
  FakeGameServer server{clock};
  int relaunches = 0;
};

}  // namespace tarnwick::testing_model
