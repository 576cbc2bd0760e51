#include <gtest/gtest.h>

#include <memory>

#include "common/ScopedAnalytics.h"
#include "support/Analytics.h"
#include "support/Hashing.h"
#include "support/PreferencesStore.h"

namespace tarnwick {
namespace {

using Kind = RecordingAnalyticsClient::Call::Kind;
using nlohmann::ordered_json;

class AnalyticsTest : public ::testing::Test {
 protected:
  std::vector<Kind> kinds() const {
    std::vector<Kind> result;
    for (const auto& call : client->calls()) result.push_back(call.kind);
    return result;
  }

  std::shared_ptr<MemoryPreferencesStore> prefs = std::make_shared<MemoryPreferencesStore>();
  std::shared_ptr<RecordingAnalyticsClient> client = std::make_shared<RecordingAnalyticsClient>();
  testing::ScopedAnalytics installed{prefs, client};
};

TEST_F(AnalyticsTest, OnlyTheBoolFalseTurnsAnalyticsOff) {
  EXPECT_TRUE(Analytics::isEnabled());  // no key at all
  const std::vector<std::pair<PrefValue, bool>> cases = {
      {PrefValue(false), false},  {PrefValue(true), true},
      {PrefValue("false"), true}, {PrefValue(0), true},
      {PrefValue(0.0), true},     {PrefValue(PrefValue::Array{PrefValue(false)}), true},
  };
  for (const auto& [stored, enabled] : cases) {
    prefs->set(kAnalyticsEnabledKey, stored);
    EXPECT_EQ(Analytics::isEnabled(), enabled) << static_cast<int>(stored.type());
  }
}

TEST_F(AnalyticsTest, DisabledSendsNothingAtAll) {
  prefs->setBool(kAnalyticsEnabledKey, false);
  Analytics::capture("raid_run_started", ordered_json{{"floor", 1}});
  Analytics::capture("boss_defeated");
  Analytics::captureError("leaderboard_server", "HTTP 503 v1/batches");
  Analytics::captureError("save_decode", AnalyticsError{"DecodeError", "bad json"});
  Analytics::identify("acct-1");
  Analytics::identify(std::nullopt);
  Analytics::reset();
  Analytics::flush();
  Analytics::close();
  EXPECT_TRUE(client->calls().empty());
  EXPECT_EQ(client->distinctId(), "anonymous-1");
}

TEST_F(AnalyticsTest, EnabledEventsArriveInOrderWithTheirProperties) {
  Analytics::capture("raid_run_started",
                     ordered_json{{"floor", 3}, {"hero", "knight"}, {"boost", 1.5}, {"hard", true}});
  Analytics::capture("boss_defeated");
  Analytics::capture("mission_claimed", ordered_json::object());
  Analytics::captureError("leaderboard_server", "HTTP 503 v1/batches");
  Analytics::captureError("save_decode", AnalyticsError{"DecodeError", "bad json"});
  Analytics::flush();

  EXPECT_EQ(client->eventNames(),
            (std::vector<std::string>{"raid_run_started", "boss_defeated", "mission_claimed"}));
  EXPECT_EQ(kinds(), (std::vector<Kind>{Kind::capture, Kind::capture, Kind::capture, Kind::captureError,
                                        Kind::captureError, Kind::flush}));
  const auto& calls = client->calls();
  ASSERT_TRUE(calls[0].properties);
  EXPECT_EQ(calls[0].properties->dump(), R"({"floor":3,"hero":"knight","boost":1.5,"hard":true})");
  // An event without properties is sent with none, not with an empty map.
  EXPECT_EQ(calls[1].properties, std::nullopt);
  EXPECT_EQ(calls[2].properties, std::nullopt);

  EXPECT_EQ(calls[3].error, (AnalyticsError{"AnalyticsFailure", "HTTP 503 v1/batches"}));
  EXPECT_EQ(calls[3].properties, (ordered_json{{"context", "leaderboard_server"}}));
  EXPECT_EQ(calls[4].error, (AnalyticsError{"DecodeError", "bad json"}));
  EXPECT_EQ(calls[4].properties, (ordered_json{{"context", "save_decode"}}));
}

TEST_F(AnalyticsTest, ConfigureFollowsThePlayersChoice) {
  prefs->setBool(kAnalyticsEnabledKey, false);
  Analytics::configure("phc_key", "https://eu.example.com");
  ASSERT_EQ(kinds(), (std::vector<Kind>{Kind::setup, Kind::registerSuperProperties}));
  const AnalyticsConfiguration& config = *client->calls()[0].configuration;
  EXPECT_EQ(config.projectKey, "phc_key");
  EXPECT_EQ(config.host, "https://eu.example.com");
  EXPECT_TRUE(config.personProfilesIdentifiedOnly);
  EXPECT_TRUE(config.captureApplicationLifecycleEvents);
  EXPECT_FALSE(config.captureScreenViews);
  EXPECT_TRUE(config.errorTrackingAutocapture);
  EXPECT_TRUE(config.optOut);
  // Registered even while analytics is off.
  EXPECT_EQ(client->superProperties(), (ordered_json{{"release_channel", "dev"}}));

  auto enabledClient = std::make_shared<RecordingAnalyticsClient>();
  Analytics::setClient(enabledClient);
  prefs->remove(kAnalyticsEnabledKey);
  Analytics::configure("phc_key", "https://eu.example.com", "beta");
  EXPECT_FALSE(enabledClient->calls()[0].configuration->optOut);
  EXPECT_EQ(enabledClient->superProperties(), (ordered_json{{"release_channel", "beta"}}));
}

TEST_F(AnalyticsTest, SetEnabledStoresTheChoiceAndOptsInOrOut) {
  Analytics::setEnabled(false);
  EXPECT_EQ(prefs->object(kAnalyticsEnabledKey), PrefValue(false));
  EXPECT_TRUE(client->isOptedOut());
  EXPECT_FALSE(Analytics::isEnabled());

  Analytics::setEnabled(true);
  EXPECT_EQ(prefs->object(kAnalyticsEnabledKey), PrefValue(true));
  EXPECT_FALSE(client->isOptedOut());
  // Turning analytics on neither identifies nor resets.
  EXPECT_EQ(kinds(), (std::vector<Kind>{Kind::optOut, Kind::optIn}));
}

TEST_F(AnalyticsTest, IdentityChangesOnlyWhenEnabledAndDifferent) {
  Analytics::identify("acct-1");
  Analytics::identify("acct-1");  // already the distinct id: nothing sent
  EXPECT_EQ(Analytics::distinctId(), Analytics::hashedIdentity("acct-1"));
  Analytics::identify(std::nullopt);  // the account was removed
  EXPECT_EQ(Analytics::distinctId(), "anonymous-2");
  EXPECT_EQ(kinds(), (std::vector<Kind>{Kind::identify, Kind::reset}));
  EXPECT_EQ(client->calls()[0].name, Analytics::hashedIdentity("acct-1"));

  client->clear();
  prefs->setBool(kAnalyticsEnabledKey, false);
  Analytics::identify("acct-2");
  Analytics::identify(std::nullopt);  // removed while off: the identity stays
  EXPECT_TRUE(client->calls().empty());
  EXPECT_EQ(Analytics::distinctId(), "anonymous-2");
}

TEST(AnalyticsIdentity, IsTheSaltedDigestOfTheAccountIdInLowerCaseHex) {
  // SHA-256 of "abc", split between salt and id.
  EXPECT_EQ(Analytics::hashedIdentity("bc", "a"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(Analytics::hashedIdentity("acct-1"), Analytics::hashedIdentity("acct-1"));
  EXPECT_EQ(Analytics::hashedIdentity("acct-1").size(), 64u);
  EXPECT_NE(Analytics::hashedIdentity("acct-1"), Analytics::hashedIdentity("acct-2"));
  // One byte, two digits: lower case and zero-padded.
  const std::uint8_t ten[] = {10};
  EXPECT_EQ(toLowerHex(ten), "0a");
}

TEST_F(AnalyticsTest, TheGameModeIsRegisteredEvenWhenDisabled) {
  prefs->setBool(kAnalyticsEnabledKey, false);
  Analytics::setGameMode("raid");
  EXPECT_EQ(client->superProperties(), (ordered_json{{"game_mode", "raid"}}));
  Analytics::setGameMode("classic");
  EXPECT_EQ(client->superProperties(), (ordered_json{{"game_mode", "classic"}}));
  EXPECT_EQ(kinds(), (std::vector<Kind>{Kind::registerSuperProperties, Kind::registerSuperProperties}));
}

}  // namespace
}  // namespace tarnwick
