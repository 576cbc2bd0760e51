#include "server/LeaderboardService.h"

#include <gtest/gtest.h>

#include "server/GameServerFixture.h"

namespace tarnwick {
namespace {

using Kind = LeaderboardError::Kind;

class LeaderboardServiceTest : public testing::GameServerFixture {};

TEST_F(LeaderboardServiceTest, RequestsLieUnderV1WithTheirHeadersAndBody) {
  auto bare = service->makeRequest({.path = "v1/players/me"});
  ASSERT_TRUE(bare);
  EXPECT_EQ(bare->url, server.url("/v1/players/me"));
  EXPECT_EQ(bare->method, "GET");
  EXPECT_TRUE(bare->headers.empty());
  EXPECT_TRUE(bare->body.empty());
  EXPECT_EQ(bare->inactivityTimeout, 60);

  Json body = Json::object();
  body["b"] = 2;
  body["a"] = "x";
  auto posted = service->makeRequest({.method = "POST",
                                      .path = "v1/groups/" + LeaderboardService::pathSegment("g 1/ü?") + "/join",
                                      .query = {{"groupId", "a&b c"}},
                                      .bearer = "tok",
                                      .body = body});
  ASSERT_TRUE(posted);
  EXPECT_EQ(posted->url, server.url("/v1/groups/g%201%2F%C3%BC%3F/join?groupId=a%26b%20c"));
  EXPECT_EQ(posted->body, R"({"b":2,"a":"x"})");
  const std::vector<std::pair<std::string, std::string>> headers = {{"Content-Type", "application/json"},
                                                                     {"Authorization", "Bearer tok"}};
  EXPECT_EQ(posted->headers, headers);

  // A base with a path of its own keeps it.
  ManualScheduler clock2;
  LeaderboardService under(clock2, {.baseURL = WebURL::parse("https://game.example.org/api/"),
                                    .tokens = std::make_shared<InMemoryTokenStore>()});
  EXPECT_EQ(under.makeRequest({.path = "v1/flags"})->url, "https://game.example.org/api/v1/flags");

  // A body the writer refuses builds no request.
  Json infinite = Json::object();
  infinite["x"] = std::numeric_limits<double>::infinity();
  EXPECT_FALSE(service->makeRequest({.method = "POST", .path = "v1/batches", .body = infinite}));
}

TEST_F(LeaderboardServiceTest, SendReplacesTheTimeOutAndTurnsAnyTransportFailureIntoUnreachable) {
  std::vector<double> seen;
  int calls = 0;
  LeaderboardService scripted(clock, {.baseURL = WebURL::parse("https://game.example.org"),
                                      .tokens = tokens,
                                      .transport = [&](HttpRequest request) -> Async<HttpResult> {
                                        seen.push_back(request.inactivityTimeout);
                                        if (++calls == 1) co_return fail(HttpError{HttpError::Kind::timedOut, ""});
                                        HttpResponse response;
                                        response.status = 204;
                                        co_return response;
                                      }});
  HttpRequest request = *scripted.makeRequest({.path = "v1/reports"});
  const auto failed = run(scripted.send(request, 180));
  ASSERT_FALSE(failed);
  EXPECT_EQ(failed.error(), LeaderboardError::of(Kind::unreachable));
  const auto answered = run(scripted.send(request, 15));
  ASSERT_TRUE(answered);
  EXPECT_EQ(answered->status, 204);
  EXPECT_EQ(seen, (std::vector<double>{180, 15}));
}

TEST_F(LeaderboardServiceTest, ServerFailuresAreCapturedAndOtherStatusesAreAnswers) {
  server.answerStatus("/v1/players", 503);
  const auto registered = run(service->registerPlayer("Rowan"));
  ASSERT_FALSE(registered);
  EXPECT_EQ(registered.error().kind, Kind::server);
  EXPECT_EQ(captured(), std::vector<std::string>{"HTTP 503 /v1/players"});
  ASSERT_EQ(analytics->calls().size(), 1u);
  EXPECT_EQ(analytics->calls()[0].properties, (nlohmann::ordered_json{{"context", "leaderboard_server"}}));

  analytics->clear();
  const auto missing = run(service->send(*service->makeRequest({.path = "v1/nowhere"}), 15));
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->status, 404);
  EXPECT_TRUE(analytics->calls().empty());

  standard->setBool(kAnalyticsEnabledKey, false);
  EXPECT_FALSE(run(service->registerPlayer("Rowan")));
  EXPECT_TRUE(analytics->calls().empty());
}

TEST_F(LeaderboardServiceTest, ASlowOrAbsentServerIsUnreachable) {
  // A path no route answers: the late answer must not outlive the game server.
  server.delayBy("/v1/slow", 3);
  const auto slow = run(service->send(*service->makeRequest({.path = "v1/slow"}), 1));
  ASSERT_FALSE(slow);
  EXPECT_EQ(slow.error().kind, Kind::unreachable);

  std::string gone;
  {
    testing::TestHttpsServer closed;
    gone = closed.url();
  }
  LeaderboardService nowhere(clock, {.baseURL = WebURL::parse(gone), .tokens = tokens, .transport = serverTransport()});
  const auto result = run(nowhere.registerPlayer("Rowan"));
  ASSERT_FALSE(result);
  EXPECT_EQ(result.error().kind, Kind::unreachable);
}

TEST_F(LeaderboardServiceTest, TheTokenIsReadAndWrittenOffTheMainThread) {
  struct ThreadNoting final : LeaderboardTokenStore {
    std::optional<std::string> load() override {
      loadedOn = std::this_thread::get_id();
      return token;
    }
    bool save(const std::string& t) override {
      token = t;
      return true;
    }
    void remove() override { token.reset(); }
    std::optional<std::string> token;
    std::thread::id loadedOn;
  };
  auto store = std::make_shared<ThreadNoting>();
  auto noted = makeService(&prefs, store);
  EXPECT_TRUE(run(noted->saveToken("abc")));
  EXPECT_EQ(run(noted->installToken()), "abc");
  EXPECT_NE(store->loadedOn, std::this_thread::get_id());
  noted->forgetAccount();
  EXPECT_EQ(run(noted->installToken()), std::nullopt);  // the removal ran first, in order
}

}  // namespace
}  // namespace tarnwick
