#include "services/HttpAnalyticsClient.h"

#include <gtest/gtest.h>

#include "common/RunAsync.h"
#include "common/ScopedAnalytics.h"
#include "common/server/TestAnalyticsCollector.h"
#include "common/server/TestHttpsServer.h"
#include "support/ManualScheduler.h"

namespace tarnwick {
namespace {

using nlohmann::ordered_json;
using testing::TestAnalyticsCollector;
using testing::TestHttpsServer;

constexpr const char* kKey = "phc_test";

class HttpAnalyticsClientTest : public ::testing::Test {
 protected:
  void configure(std::optional<std::string> channel = std::nullopt) {
    Analytics::configure(kKey, server.url("/ingest"), std::move(channel));
    clock.runUntilIdle();  // "application_opened" is captured on the next turn
  }
  // Runs the loop until the client holds nothing in flight or queued.
  bool settle() {
    return testing::runUntil(clock, [&] { return client->queuedCount() == 0; }, 15);
  }

  ManualScheduler clock;
  TestHttpsServer server;
  TestAnalyticsCollector collector{server, "/ingest", kKey};
  HttpTransport transport{clock, {.extraCaFile = server.caFile().string()}};
  std::shared_ptr<MemoryPreferencesStore> prefs = std::make_shared<MemoryPreferencesStore>();
  std::shared_ptr<HttpAnalyticsClient> client = std::make_shared<HttpAnalyticsClient>(clock, transport, *prefs);
  testing::ScopedAnalytics installed{prefs, client};
};

TEST_F(HttpAnalyticsClientTest, EventsArriveWithTheirPropertiesAndTheSuperPropertiesMergedOver) {
  configure("beta");
  Analytics::setGameMode("raid");
  Analytics::capture("boss_defeated", ordered_json{{"level", 3}, {"game_mode", "stale"}, {"hard", true}});
  Analytics::capture("mode_selected");
  Analytics::captureError("leaderboard_server", "HTTP 503 v1/batches");
  Analytics::flush();
  ASSERT_TRUE(settle());

  const auto events = collector.events();
  ASSERT_EQ(collector.eventNames(),
            (std::vector<std::string>{"application_opened", "boss_defeated", "mode_selected", "application_error"}));
  EXPECT_EQ(collector.batchCount(), 1);
  // "application_opened" came before the game mode was registered.
  EXPECT_EQ(events[0]["properties"], (nlohmann::json{{"release_channel", "beta"}}));
  EXPECT_EQ(events[1]["properties"],
            (nlohmann::json{{"level", 3}, {"game_mode", "raid"}, {"hard", true}, {"release_channel", "beta"}}));
  EXPECT_EQ(events[2]["properties"], (nlohmann::json{{"release_channel", "beta"}, {"game_mode", "raid"}}));
  EXPECT_EQ(events[3]["properties"]["context"], "leaderboard_server");
  EXPECT_EQ(events[3]["properties"]["error_type"], "AnalyticsFailure");
  EXPECT_EQ(events[3]["properties"]["error_message"], "HTTP 503 v1/batches");
  for (const auto& event : events) {
    EXPECT_EQ(event["distinct_id"], client->distinctId());
    EXPECT_DOUBLE_EQ(event["time"].get<double>(), clock.now().unixSeconds());
    EXPECT_EQ(event["uuid"].get<std::string>().size(), 36u);
  }
  EXPECT_EQ(client->distinctId(), prefs->stringValue(kAnalyticsAnonymousIdKey));
}

TEST_F(HttpAnalyticsClientTest, WaitingEventsLeaveThirtySecondsLaterAndAFailedSendKeepsTheBatch) {
  configure();
  Analytics::capture("weapon_purchased", ordered_json{{"cost", 10}});
  clock.advance(29.9);
  clock.runUntilIdle();
  EXPECT_EQ(server.requestCount(collector.batchPath()), 0);

  collector.refuseNext(1);
  clock.advance(0.1);
  ASSERT_TRUE(testing::runUntil(clock, [&] { return server.requestCount(collector.batchPath()) == 1; }));
  ASSERT_TRUE(testing::runUntil(clock, [&] { return !client->isSending(); }));
  EXPECT_EQ(client->queuedCount(), 2u);
  EXPECT_TRUE(collector.events().empty());

  // Kept, and sent by the next timed flush with what came meanwhile.
  Analytics::capture("boss_defeated");
  clock.advance(30);
  ASSERT_TRUE(settle());
  EXPECT_EQ(collector.eventNames(),
            (std::vector<std::string>{"application_opened", "weapon_purchased", "boss_defeated"}));
  EXPECT_EQ(server.requestCount(collector.batchPath()), 2);
}

TEST_F(HttpAnalyticsClientTest, NothingIsQueuedOrSentWhileOptedOut) {
  prefs->setBool(kAnalyticsEnabledKey, false);
  configure();
  Analytics::capture("boss_defeated");
  client->capture("raid_run_started", std::nullopt);  // even past the facade
  EXPECT_EQ(client->queuedCount(), 0u);

  // Turning on later sends from then on; turning off drops what waited.
  Analytics::setEnabled(true);
  Analytics::capture("boss_defeated");
  EXPECT_EQ(client->queuedCount(), 1u);
  Analytics::setEnabled(false);
  EXPECT_EQ(client->queuedCount(), 0u);
  Analytics::flush();
  Analytics::close();
  clock.advance(60);
  clock.runUntilIdle();
  EXPECT_EQ(server.requestCount(collector.batchPath()), 0);
}

TEST_F(HttpAnalyticsClientTest, ABuildWithoutAKeySendsNothing) {
  const AnalyticsBuildSettings full{kKey, server.url("/ingest"), "salt"};
  EXPECT_NE(analyticsClientForBuild(full, clock, transport, *prefs), nullptr);
  for (AnalyticsBuildSettings missing : {AnalyticsBuildSettings{"", full.host, "salt"},
                                         AnalyticsBuildSettings{kKey, "", "salt"},
                                         AnalyticsBuildSettings{kKey, "http://127.0.0.1:1", "salt"},
                                         AnalyticsBuildSettings{kKey, full.host, ""}}) {
    EXPECT_EQ(analyticsClientForBuild(missing, clock, transport, *prefs), nullptr) << missing.host;
  }
  // The client itself refuses to send without a key, too.
  Analytics::configure("", server.url("/ingest"));
  Analytics::capture("boss_defeated");
  Analytics::close();
  EXPECT_EQ(server.requestCount(collector.batchPath()), 0);
}

TEST_F(HttpAnalyticsClientTest, AtMostAThousandEventsWaitAndTheOldestGoFirst) {
  configure();
  for (int i = 0; i < 1005; ++i) Analytics::capture("e" + std::to_string(i));
  EXPECT_EQ(client->queuedCount(), 1000u);
  Analytics::flush();
  ASSERT_TRUE(settle());
  const auto names = collector.eventNames();
  ASSERT_EQ(names.size(), 1000u);
  EXPECT_EQ(names.front(), "e5");
  EXPECT_EQ(names.back(), "e1004");
}

TEST_F(HttpAnalyticsClientTest, TheQuitPathSendsEverythingBeforeItReturns) {
  configure();
  Analytics::capture("boss_defeated");
  Analytics::flush();  // the Quit command's flush, still under way at the end
  Analytics::close();
  // No loop turn is needed: the last send waited for its answer.
  EXPECT_EQ(collector.eventNames(),
            (std::vector<std::string>{"application_opened", "boss_defeated", "application_closed"}));
}

TEST_F(HttpAnalyticsClientTest, IdentifyReplacesTheAnonymousIdUntilAReset) {
  configure();
  const std::string anonymous = client->distinctId();
  Analytics::identify("acct-1");
  EXPECT_EQ(client->distinctId(), Analytics::hashedIdentity("acct-1"));
  Analytics::capture("boss_defeated");

  // A new process over the same preferences keeps the identity.
  HttpAnalyticsClient relaunched(clock, transport, *prefs);
  EXPECT_EQ(relaunched.distinctId(), Analytics::hashedIdentity("acct-1"));

  Analytics::identify(std::nullopt);
  EXPECT_NE(client->distinctId(), anonymous);
  EXPECT_NE(client->distinctId(), Analytics::hashedIdentity("acct-1"));
  Analytics::capture("account_removed_probe");
  Analytics::flush();
  ASSERT_TRUE(settle());
  const auto events = collector.events();
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0]["distinct_id"], anonymous);
  EXPECT_EQ(events[1]["distinct_id"], Analytics::hashedIdentity("acct-1"));
  EXPECT_EQ(events[2]["distinct_id"], client->distinctId());
}

}  // namespace
}  // namespace tarnwick
