#include "services/AppUpdateManager.h"

#include <gtest/gtest.h>

#include <map>

#include "common/RunAsync.h"
#include "common/server/TestHttpsServer.h"
#include "services/TestSigningKey.h"
#include "support/Analytics.h"
#include "support/ManualScheduler.h"

namespace tarnwick {
namespace {

using nlohmann::json;
using testing::TestHttpsServer;
using testing::TestSigningKey;

constexpr const char* kFeedPath = "/updates/feed.json";

class RecordingWindow final : public UpdateWindowPresenter {
 public:
  void show(const UpdateWindowContent& content) override { shown.push_back(content); }
  void bringForward() override { ++broughtForward; }
  std::vector<UpdateWindowContent> shown;
  int broughtForward = 0;
};

std::string feedWith(const std::string& items) { return R"({"items":[)" + items + "]}"; }

const std::string kItems = feedWith(
    R"({"version":"1.1.0","build":11,"notes":"Faster bosses.","downloadPage":"https://tarnwick.example/1.1.0"},)"
    R"({"version":"1.2.0-beta","build":12,"channel":"beta","notes":"Beta.","downloadPage":"https://tarnwick.example/b"},)"
    R"({"version":"0.9.0","build":9,"downloadPage":"https://tarnwick.example/0.9"})");

class AppUpdateManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bundle[BuildInfoKey::updatePublicKey] = signer.publicKeyBase64();
    bundle[BuildInfoKey::updateFeedURL] = server.url(kFeedPath);
    bundle[BuildInfoKey::version] = "1.0.0";
    bundle[BuildInfoKey::buildNumber] = "10";
    serveFeed(signer.signedFeed(kItems));
    PreferencesStore::setStandard(prefs);
    Analytics::setClient(analytics);
  }
  void TearDown() override {
    manager_.reset();
    Analytics::setClient(nullptr);
    PreferencesStore::setStandard(nullptr);
  }

  void serveFeed(const std::string& document) {
    server.route("GET", kFeedPath, [document](const testing::TestRequest&) { return testing::TestReply{200, document}; });
  }
  AppUpdateManager& manager() {
    if (!manager_) {
      AppUpdateManager::Environment environment;
      environment.preferences = prefs.get();
      environment.scheduler = &clock;
      environment.transport = &transport;
      environment.bundleValue = [this](BuildInfoKey key) {
        const auto found = bundle.find(key);
        return found == bundle.end() ? json() : found->second;
      };
      manager_ = std::make_unique<AppUpdateManager>(environment);
      manager_->window = &window;
      manager_->saveBeforeRelaunch = [this] { ++saves; };
    }
    return *manager_;
  }
  void remake() { manager_.reset(); }
  bool checkEnds() {
    return testing::runUntil(clock, [&] { return window.shown.size() >= 2 && manager().canCheckForUpdates.peek(); });
  }

  ManualScheduler clock;
  TestHttpsServer server;
  HttpTransport transport{clock, {.extraCaFile = server.caFile().string()}};
  TestSigningKey signer;
  std::map<BuildInfoKey, json> bundle;
  std::shared_ptr<MemoryPreferencesStore> prefs = std::make_shared<MemoryPreferencesStore>();
  std::shared_ptr<RecordingAnalyticsClient> analytics = std::make_shared<RecordingAnalyticsClient>();
  RecordingWindow window;
  int saves = 0;
  std::unique_ptr<AppUpdateManager> manager_;
};

TEST_F(AppUpdateManagerTest, MissingOrMalformedKeysMakeADevelopmentBuild) {
  const std::vector<std::uint8_t> k31(31, 3), k33(33, 3);
  struct Case {
    const char* name;
    BuildInfoKey key;
    json value;
  };
  const Case cases[] = {
      {"no key", BuildInfoKey::updatePublicKey, json()},
      {"31-byte key", BuildInfoKey::updatePublicKey, base64Encode(k31)},
      {"33-byte key", BuildInfoKey::updatePublicKey, base64Encode(k33)},
      {"key not base64", BuildInfoKey::updatePublicKey, "****not-base64****"},
      {"key not text", BuildInfoKey::updatePublicKey, 32},
      {"http feed", BuildInfoKey::updateFeedURL, "http://127.0.0.1/feed.json"},
      {"hostless feed", BuildInfoKey::updateFeedURL, "https:///feed.json"},
      {"feed not text", BuildInfoKey::updateFeedURL, json::array({"https://a.example/"})},
      {"no feed", BuildInfoKey::updateFeedURL, json()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    bundle[c.key] = c.value;
    remake();
    manager().start();
    EXPECT_EQ(manager().controller(), nullptr);
    EXPECT_EQ(manager().status.peek(), kDevelopmentUpdateStatus);
    EXPECT_FALSE(manager().installerEnabled.peek());
    EXPECT_FALSE(manager().canCheckForUpdates.peek());
    manager().checkForUpdates();
    EXPECT_EQ(saves, 0);
    EXPECT_TRUE(analytics->calls().empty());
  }
}

TEST_F(AppUpdateManagerTest, AStartedCheckerIsMadeOnceAndStartsChecksHourly) {
  manager().start();
  UpdateChecker* first = manager().controller();
  ASSERT_NE(first, nullptr);
  manager().start();
  EXPECT_EQ(manager().controller(), first);
  EXPECT_TRUE(manager().installerEnabled.peek());
  EXPECT_TRUE(manager().canCheckForUpdates.peek());
  EXPECT_EQ(manager().status.peek(), kStartedUpdateStatus);
  EXPECT_FALSE(first->automaticallyDownloadsUpdates);
  EXPECT_FALSE(first->sendsSystemProfile);

  clock.advance(UpdateChecker::kCheckInterval - 1);
  EXPECT_EQ(server.requestCount(kFeedPath), 0);
  clock.advance(1);
  ASSERT_TRUE(testing::runUntil(clock, [&] { return server.requestCount(kFeedPath) == 1 && !window.shown.empty(); }));
  // An automatic check shows the window only for a newer version.
  EXPECT_EQ(window.shown.back().title, "Tarnwick 1.1.0 is available");

  // Off: no more checks, and the choice is the checker's own.
  manager().automaticChecks.set(false);
  EXPECT_EQ(prefs->boolValue(UpdateChecker::kAutomaticChecksKey), false);
  ASSERT_TRUE(testing::runUntil(clock, [&] { return manager().canCheckForUpdates.peek(); }));
  clock.advance(3 * UpdateChecker::kCheckInterval);
  clock.runUntilIdle();
  EXPECT_EQ(server.requestCount(kFeedPath), 1);
}

TEST_F(AppUpdateManagerTest, ThePlayersCheckSavesFirstAndOffersTheNewestAllowedItem) {
  manager().checkForUpdates();  // before a start: nothing, not even the save
  EXPECT_EQ(saves, 0);
  manager().start();

  manager().checkForUpdates();
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(window.broughtForward, 1);
  ASSERT_FALSE(window.shown.empty());
  EXPECT_TRUE(window.shown.front().checking);
  EXPECT_FALSE(manager().canCheckForUpdates.peek());
  manager().checkForUpdates();  // while one runs: ignored
  EXPECT_EQ(saves, 1);
  ASSERT_TRUE(checkEnds());
  const UpdateWindowContent& offer = window.shown.back();
  EXPECT_EQ(offer.title, "Tarnwick 1.1.0 is available");
  EXPECT_EQ(offer.notes, "Faster bosses.");
  EXPECT_EQ(offer.downloadPage, "https://tarnwick.example/1.1.0");
  EXPECT_EQ(offer.buttonTitle, "Open Download Page");

  // The channel is read at every check.
  manager().updateChannel.set(UpdateChannel::beta);
  window.shown.clear();
  manager().checkForUpdates();
  ASSERT_TRUE(checkEnds());
  EXPECT_EQ(window.shown.back().downloadPage, "https://tarnwick.example/b");

  bundle[BuildInfoKey::buildNumber] = "12";
  remake();
  manager().start();
  window.shown.clear();
  manager().checkForUpdates();
  ASSERT_TRUE(checkEnds());
  EXPECT_EQ(window.shown.back().title, "Tarnwick is up to date");
  EXPECT_EQ(window.shown.back().downloadPage, std::nullopt);
}

TEST_F(AppUpdateManagerTest, ATamperedFeedIsRefusedAndTheStatusSaysSo) {
  std::string tampered = kItems;
  tampered.replace(tampered.find("\"build\":11"), 10, "\"build\":99");
  serveFeed(TestSigningKey::envelope(tampered, signer.sign(kItems)));
  manager().start();
  manager().checkForUpdates();
  ASSERT_TRUE(checkEnds());
  EXPECT_EQ(window.shown.back().title, "The update check failed");
  EXPECT_EQ(window.shown.back().downloadPage, std::nullopt);
  EXPECT_NE(manager().status.peek().find("refused"), std::string::npos) << manager().status.peek();

  // An unsigned feed and a feed signed by another key fare the same.
  for (const std::string& document : {kItems, TestSigningKey(42).signedFeed(kItems)}) {
    serveFeed(document);
    window.shown.clear();
    manager().checkForUpdates();
    ASSERT_TRUE(checkEnds());
    EXPECT_EQ(window.shown.back().title, "The update check failed");
    EXPECT_NE(manager().status.peek().find("refused"), std::string::npos);
  }

  // A good feed again restores the status.
  serveFeed(signer.signedFeed(kItems));
  window.shown.clear();
  manager().checkForUpdates();
  ASSERT_TRUE(checkEnds());
  EXPECT_EQ(manager().status.peek(), kStartedUpdateStatus);
}

TEST_F(AppUpdateManagerTest, TheInitialChannelComesFromThePreferenceOrTheBuild) {
  struct Case {
    const char* name;
    std::optional<std::string> stored;
    json releaseChannel;
    UpdateChannel expected;
  };
  const Case cases[] = {
      {"nothing stored, stable build", std::nullopt, json(), UpdateChannel::stable},
      {"nothing stored, beta build", std::nullopt, "beta", UpdateChannel::beta},
      {"stored stable on a beta build", "stable", "beta", UpdateChannel::stable},
      {"stored beta", "beta", json(), UpdateChannel::beta},
      {"other text, beta build", "nightly", "beta", UpdateChannel::beta},
      {"other text, stable build", "Beta", json(), UpdateChannel::stable},
      {"numeric release channel", std::nullopt, 1, UpdateChannel::stable},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    prefs = std::make_shared<MemoryPreferencesStore>();
    if (c.stored) prefs->setString(kUpdateChannelKey, *c.stored);
    bundle[BuildInfoKey::releaseChannel] = c.releaseChannel;
    remake();
    EXPECT_EQ(manager().updateChannel.peek(), c.expected);
    // The default is never written back; other text stays until a pick.
    EXPECT_EQ(prefs->stringValue(kUpdateChannelKey), c.stored);
  }
  EXPECT_EQ(AppUpdateManager::releaseChannelFrom(json(1)), std::nullopt);
  EXPECT_EQ(AppUpdateManager::releaseChannelFrom(json("beta")), "beta");
}

TEST_F(AppUpdateManagerTest, PickingAChannelWritesOnlyAChange) {
  prefs->setString(kUpdateChannelKey, "nightly");
  manager().start();
  UpdateChecker& checker = *manager().controller();
  manager().updateChannel.set(UpdateChannel::stable);  // already the one shown
  EXPECT_EQ(prefs->stringValue(kUpdateChannelKey), "nightly");
  manager().updateChannel.set(UpdateChannel::beta);
  EXPECT_EQ(prefs->stringValue(kUpdateChannelKey), "beta");
  EXPECT_EQ(manager().allowedChannels(checker), (std::set<std::string>{"beta"}));
  manager().updateChannel.set(UpdateChannel::stable);
  EXPECT_EQ(prefs->stringValue(kUpdateChannelKey), "stable");
  EXPECT_EQ(manager().allowedChannels(checker), std::set<std::string>{});
}

TEST_F(AppUpdateManagerTest, TheGamesAutomaticCheckDefaultCountsOnlyUntilTheCheckerHasItsOwn) {
  prefs->setBool(kAutomaticUpdateChecksKey, false);
  manager().start();
  EXPECT_FALSE(manager().automaticChecks.peek());
  EXPECT_FALSE(manager().controller()->automaticallyChecksForUpdates.peek());

  prefs = std::make_shared<MemoryPreferencesStore>();
  prefs->setBool(kAutomaticUpdateChecksKey, false);
  prefs->setBool(UpdateChecker::kAutomaticChecksKey, true);
  remake();
  manager().start();
  EXPECT_TRUE(manager().automaticChecks.peek());
  EXPECT_EQ(prefs->boolValue(kAutomaticUpdateChecksKey), false);  // never written by the game
}

TEST_F(AppUpdateManagerTest, AChangeOfTheCheckersOwnChoiceReachesTheManagerWithoutLooping) {
  manager().start();
  UpdateChecker& checker = *manager().controller();
  int writes = 0;
  Subscription counting = manager().automaticChecks.observe([&] { ++writes; });
  checker.setAutomaticallyChecksForUpdates(false);
  EXPECT_FALSE(manager().automaticChecks.peek());
  EXPECT_EQ(writes, 1);
  manager().automaticChecks.set(true);
  EXPECT_TRUE(checker.automaticallyChecksForUpdates.peek());
  EXPECT_EQ(writes, 2);
}

TEST_F(AppUpdateManagerTest, WillRelaunchSavesFirst) {
  manager().start();
  manager().willRelaunch(*manager().controller());
  EXPECT_EQ(saves, 1);
}

}  // namespace
}  // namespace tarnwick
