// Every route of the game server reads its reply within a limit: a body
// that runs on past it (here, 64 MiB of filler after the route's own answer,
// sent chunked so no length warns ahead) fails the request where it passes
// the limit, so the bytes taken in, and the memory they fill, stop there.
// And a large reply that fits is read off the main thread.
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "cloudsave/SaveTransport.h"
#include "leaderboard/GroupErrors.h"
#include "server/GameServerFixture.h"
#include "social/WorldEventTransport.h"

namespace tarnwick {
namespace {

constexpr std::size_t kFiller = std::size_t{64} << 20;
// What the loopback connection's buffers may hold beyond what the client read.
constexpr std::size_t kBuffered = std::size_t{24} << 20;

class ReplyLimitsTest : public testing::GameServerFixture {
 protected:
  void SetUp() override { ASSERT_TRUE(tokens->save(game.addPlayer("Rowan"))); }

  // The service shared, as the save and event transports hold it.
  std::shared_ptr<LeaderboardService> shared() { return {service.get(), [](LeaderboardService*) {}}; }

  // The body bytes the server handed over for `path`, once it stopped sending.
  std::size_t settledBytesSent(const std::string& path) {
    std::size_t last = server.bytesSent(path);
    for (int quiet = 0; quiet < 5;) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      const std::size_t now = server.bytesSent(path);
      quiet = now == last ? quiet + 1 : 0;
      last = now;
    }
    return last;
  }
};

struct Route {
  const char* path;
  std::uint64_t limit;
  // Sends the route's request; whether the operation failed as it should.
  std::function<bool()> failed;
};

TEST_F(ReplyLimitsTest, AReplyPastItsRoutesLimitFailsWhereItPassesIt) {
  const std::uint64_t standard = LeaderboardService::kReplyLimit;
  const std::vector<Route> routes{
      {"/v1/saves", LeaderboardSaveTransport::kMaxReplyBytes,
       [this] {
         LeaderboardSaveTransport saves(shared());
         return run(saves.fetch()).kind == SaveFetchOutcome::Kind::unreachable;
       }},
      {"/v1/leaderboard", standard,
       [this] {
         return !run(service->board(LeaderboardPeriod::daily, LeaderboardBoardMode::classic));
       }},
      {"/v1/groups", standard,
       [this] {
         auto groups = run(service->fetchGroups());
         return !groups && groups.error().kind == LeaderboardGroupError::Kind::unreachable;
       }},
      {"/v1/events/today", standard,
       [this] {
         LeaderboardEventTransport events(shared());
         return run(events.today("g1")).kind == WorldEventOutcome::Kind::unreachable;
       }},
      {"/v1/flags", standard, [this] { return !run(service->fetchFlags({}, {})); }},
      {"/v1/players/me", standard,
       [this] {
         return run(service->refreshAccount()).kind == LeaderboardRefreshOutcome::Kind::failed;
       }},
  };
  for (const Route& route : routes) {
    server.appendBytes(route.path, route.limit + kFiller);
    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(route.failed()) << route.path;
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find(std::string("the reply to ") + route.path + " passed its limit of " +
                        std::to_string(route.limit) + " bytes"),
              std::string::npos)
        << said;
    const std::size_t sent = settledBytesSent(route.path);
    EXPECT_GE(sent, route.limit) << route.path;
    EXPECT_LT(sent, route.limit + kBuffered) << route.path << ": the client read on past its limit";
    server.clearSwitches(route.path);
  }
}

TEST_F(ReplyLimitsTest, AnAnnouncedLengthPastTheLimitIsRefusedBeforeTheBody) {
  server.answerBody("/v1/leaderboard", 200, std::string(LeaderboardService::kReplyLimit + 1, ' '));
  EXPECT_FALSE(run(service->board(LeaderboardPeriod::daily, LeaderboardBoardMode::classic)));
  EXPECT_LT(settledBytesSent("/v1/leaderboard"), LeaderboardService::kReplyLimit);
}

TEST_F(ReplyLimitsTest, ALargeReplyThatFitsIsReadOffTheMainThreadAndASmallOneAtOnce) {
  const std::thread::id main = std::this_thread::get_id();
  std::thread::id readOn;
  const auto read = [&readOn](const HttpResponse& response) {
    readOn = std::this_thread::get_id();
    return response.body.size();
  };

  HttpResponse small{200, {}, std::vector<std::uint8_t>(LeaderboardService::kInlineReadBytes, ' ')};
  std::optional<std::size_t> size;
  TaskScope scope(clock);
  testing::spawnInto(scope, service->readReply(small, read), size);
  clock.runUntilIdle();
  ASSERT_EQ(size, LeaderboardService::kInlineReadBytes) << "a small reply is read at once";
  EXPECT_EQ(readOn, main);

  HttpResponse large{200, {}, std::vector<std::uint8_t>(LeaderboardService::kInlineReadBytes + 1, ' ')};
  EXPECT_EQ(run(service->readReply(large, read)), LeaderboardService::kInlineReadBytes + 1);
  EXPECT_NE(readOn, main);

  // Through a route: a megabyte of flags answer, read whole.
  server.answerBody("/v1/flags", 200,
                    R"({"flags":{"workspaces":true},"padding":")" + std::string(1 << 20, 'x') + R"("})");
  const auto flags = run(service->fetchFlags({}, {}));
  ASSERT_TRUE(flags);
  EXPECT_EQ(flags->at("workspaces").boolValue(), true);
}

}  // namespace
}  // namespace tarnwick
