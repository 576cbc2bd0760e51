// A game model whose one game-server client talks to a fake server in
// virtual time: each route gives a fixed answer, after an optional delay on
// the test's clock, or fails as a transfer. A route the test gave no answer
// answers as the game server would (a registration makes a player whose
// token the player routes then know, an upload settles every batch "ok",
// no flags, no cloud copy, no guild, no event). Every request is held to the
// game server's rules (common/WireRules.h): one that breaks a rule fails the
// test and is answered 400. The token store is in memory.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ModelFixture.h"
#include "common/RunAsync.h"
#include "common/WireRules.h"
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

  // A player the fake server knows, as if registered earlier.
  void addPlayer(const std::string& id, const std::string& name, const std::string& token) {
    players_[token] = {{"id", id}, {"name", name}};
  }

 private:
  Async<HttpResult> respond(HttpRequest request) {
    const std::string target = request.url.substr(kBase.size());
    const std::size_t mark = target.find('?');
    const std::string path = target.substr(0, mark);
    const std::string route = request.method + " " + path;
    routes.push_back(route);
    requests.push_back(request);
    testing::WireRequest wire{request.method, "/" + path, mark == std::string::npos ? "" : target.substr(mark + 1),
                              {}, request.body};
    for (const auto& [name, value] : request.headers) {
      std::string lower = name;
      for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      wire.headers[lower] = value;
    }
    Answer answer;
    if (const std::optional<testing::WireBreach> breach = testing::checkWire(wire)) {
      ADD_FAILURE() << "the server refused " << route << ": " << breach->rule << ": " << breach->reason;
      answer = Answer{.status = 400, .body = Json::parse(breach->json().dump())};
    } else {
      auto found = answers_.find(route);
      answer = found == answers_.end() ? standardAnswer(route, wire) : found->second;
    }
    if (answer.delay > 0) co_await sleepFor(clock_, answer.delay);
    if (answer.unreachable) co_return fail(HttpError{HttpError::Kind::cannotConnect, "fake", 0});
    HttpResponse response;
    response.status = answer.status;
    const std::string text = answer.body.dump();
    response.body.assign(text.begin(), text.end());
    response.headers.emplace_back("content-type", "application/json");
    co_return response;
  }

  // What the game server answers a request the test set no answer for.
  Answer standardAnswer(const std::string& route, const testing::WireRequest& request) {
    const auto bearer = request.headers.find("authorization");
    const std::string token =
        bearer == request.headers.end() || bearer->second.size() < 7 ? "" : bearer->second.substr(7);
    const auto body = parseJson(request.body);
    if (route == "POST v1/players" && body && body->is_object() && body->contains("name")) {
      const std::string id = "p-" + std::to_string(players_.size() + 1);
      addPlayer(id, (*body)["name"].get<std::string>(), "token-" + id);
      return {.body = {{"id", id}, {"name", (*body)["name"]}, {"token", "token-" + id}}};
    }
    if (route == "GET v1/players/me" || route == "POST v1/players/me/rotate") {
      const auto player = players_.find(token);
      if (player == players_.end()) return {.status = 401, .body = {{"reason", "unknown token"}}};
      if (route == "GET v1/players/me") return {.body = player->second};
      const Json account = player->second;
      players_.erase(player);
      const std::string rotated = "token-" + account["id"].get<std::string>() + "-" + std::to_string(++rotations_);
      players_[rotated] = account;
      return {.body = {{"token", rotated}}};
    }
    if (route == "POST v1/batches" && body && body->contains("batches") && (*body)["batches"].is_array()) {
      Json results = Json::array();
      for (const auto& batch : (*body)["batches"]) results.push_back({{"batchId", batch["batchId"]}, {"status", "ok"}});
      return {.body = {{"results", results}}};
    }
    if (route == "POST v1/flags") return {.body = {{"flags", Json::object()}}};
    if (route == "GET v1/groups") return {.body = {{"groups", Json::array()}}};
    if (route == "GET v1/saves" || route == "GET v1/events/today") {
      return {.status = 404, .body = {{"reason", "none"}}};
    }
    return {.status = 404, .body = {{"reason", "not here"}}};
  }

  ManualScheduler& clock_;
  std::map<std::string, Answer> answers_;
  std::map<std::string, Json> players_;  // by token
  int rotations_ = 0;
};

// A game server client that talks to `server`, its token kept in `tokens`.
inline std::shared_ptr<LeaderboardService> serviceOf(ManualScheduler& clock, FakeGameServer& server,
                                                     PreferencesStore* defaults,
                                                     std::shared_ptr<LeaderboardTokenStore> tokens) {
  return std::make_shared<LeaderboardService>(
      clock, LeaderboardService::Setup{.baseURL = WebURL::parse(FakeGameServer::kBase),
                                       .tokens = std::move(tokens),
                                       .defaults = defaults,
                                       .transport = server.transport()});
}

class OnlineModelTest : public ModelTest {
 protected:
  GameViewModel::Arguments online(PreferencesStore* defaults) {
    GameViewModel::Arguments args = arguments(defaults);
    args.leaderboard = serviceOf(clock, server, defaults, tokenStore ? tokenStore : tokens);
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
  std::shared_ptr<LeaderboardTokenStore> tokenStore;  // in place of `tokens` when set
  FakeGameServer server{clock};
  int relaunches = 0;
};

}  // namespace tarnwick::testing_model
