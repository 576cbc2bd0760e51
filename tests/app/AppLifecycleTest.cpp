// The launch, termination, quit, handshake and link decisions over a real
// game model (memory store, virtual time) and a host that records what it
// was asked to do.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <string>
#include <vector>

#include "leaderboard/InviteCodes.h"
#include "leaderboard/LeaderboardGroups.h"
#include "model/ModelFixture.h"
#include "model/SavedGame.h"
#include "raid/engine/RoguelikeLegacy.h"
#include "server/FeatureFlags.h"
#include "support/Hashing.h"
#include "ui/shell/AppLifecycle.h"

namespace tarnwick::shell {
namespace {

using testing_model::ModelTest;
using Kind = RecordingAnalyticsClient::Call::Kind;

class FakeHost final : public LifecycleHost {
 public:
  explicit FakeHost(Scheduler& scheduler) : scheduler_(scheduler) {}

  // Each call by name; `probe` runs at every call so a test can note the
  // state the game was in at that moment.
  std::vector<std::string> calls;
  std::function<void(const std::string&)> probe;
  std::vector<std::vector<std::string>> artworkLoads;
  std::vector<RaidPet> petSheets;
  std::function<void()> updaterHook;
  std::string handshakePID;

  void becomeAccessory() override { note("becomeAccessory"); }
  void watchTerminationSignals() override { note("watchTerminationSignals"); }
  void startInstanceHandshake(const std::string& ownPID) override {
    handshakePID = ownPID;
    note("startInstanceHandshake");
  }
  void answerNewerInstance(const std::string& newerPID) override { note("answerNewerInstance " + newerPID); }
  void startOnlineServices() override { note("startOnlineServices"); }
  void watchSaveConflicts() override { note("watchSaveConflicts"); }
  void startHeroPrefetch(int maxConcurrentDownloads) override {
    note("startHeroPrefetch " + std::to_string(maxConcurrentDownloads));
  }
  void startPrefetch(double delaySeconds, int maxConcurrentDownloads) override {
    note("startPrefetch " + std::to_string(static_cast<int>(delaySeconds)) + " " +
         std::to_string(maxConcurrentDownloads));
  }
  Async<void> loadArtwork(std::vector<std::string> names) override {
    artworkLoads.push_back(names);
    // Artwork takes a while to arrive.
    co_await sleepFor(scheduler_, 1);
  }
  void loadPetSheet(RaidPet pet) override { petSheets.push_back(pet); }
  void autoOpenWindowOnce() override { note("autoOpenWindowOnce"); }
  void openWindow() override { note("openWindow"); }
  void startUpdater(std::function<void()> saveBeforeRelaunch) override {
    updaterHook = std::move(saveBeforeRelaunch);
    note("startUpdater");
  }
  void closeBatchWindow() override { note("closeBatchWindow"); }
  void saveBatchQueue() override { note("saveBatchQueue"); }
  void drainBatchQueue() override { note("drainBatchQueue"); }
  void terminate() override { note("terminate"); }

 private:
  void note(const std::string& call) {
    calls.push_back(call);
    if (probe) probe(call);
  }
  Scheduler& scheduler_;
};

class AppLifecycleTest : public ModelTest {
 protected:
  AppLifecycle& lifecycle() {
    if (!lifecycle_) {
      if (!model) build();
      lifecycle_ = std::make_unique<AppLifecycle>(*model, "4242", host, AnalyticsSettings{"key", "host", {}});
      lifecycle_->trace = [this](std::string_view step) { steps.emplace_back(step); };
    }
    return *lifecycle_;
  }
  void TearDown() override {
    lifecycle_.reset();
    ModelTest::TearDown();
  }

  std::int64_t storedGold() { return json(kSavedGameKey).value("gold", std::int64_t{-1}); }
  std::size_t flushes() const {
    std::size_t n = 0;
    for (const auto& call : analytics->calls())
      if (call.kind == Kind::flush || call.kind == Kind::close) ++n;
    return n;
  }
  std::size_t identifies() const {
    std::size_t n = 0;
    for (const auto& call : analytics->calls())
      if (call.kind == Kind::identify) ++n;
    return n;
  }
  void setWorkspaces(const FlagValue& value) {
    model->featureFlags->values.set({{"workspaces", value}});
  }
  void putAccount(const std::string& id) {
    putData("Mirefold.leaderboard.account", Json{{"id", id}, {"name", "Wren"}}.dump());
  }

  FakeHost host{clock};
  std::vector<std::string> steps;
  std::unique_ptr<AppLifecycle> lifecycle_;
};

TEST_F(AppLifecycleTest, LaunchRunsEveryStepOnceInOrder) {
  build();
  ASSERT_TRUE(model->isFirstRun.peek());
  std::size_t setupsBeforeHost = 0;
  host.probe = [&](const std::string& call) {
    if (call == "becomeAccessory") setupsBeforeHost = analytics->calls().size();
  };
  analytics->clear();
  lifecycle().didFinishLaunching();
  lifecycle().didFinishLaunching();

  EXPECT_EQ(steps, (std::vector<std::string>{"analytics.configure", "accessory", "isOnScreen=false",
                                             "terminationSignals", "instanceHandshake", "startMonitoring",
                                             "startOnlineServices", "saveConflictWindow", "artworkPrefetch",
                                             "petSheets", "autoOpenPopoverOnce", "updater"}));
  EXPECT_EQ(host.calls,
            (std::vector<std::string>{"becomeAccessory", "watchTerminationSignals", "startInstanceHandshake",
                                      "startOnlineServices", "watchSaveConflicts", "startHeroPrefetch 3",
                                      "startPrefetch 10 3", "autoOpenWindowOnce", "startUpdater"}));
  EXPECT_EQ(host.handshakePID, "4242");
  // The analytics client is set up before anything else happens.
  ASSERT_GE(setupsBeforeHost, 1u);
  EXPECT_EQ(analytics->calls().front().kind, Kind::setup);
  EXPECT_FALSE(model->isOnScreen());
}

TEST_F(AppLifecycleTest, LaterRunsDoNotOpenTheWindowByThemselves) {
  store.setBool(kFirstRunCompleteKey, true);
  build();
  ASSERT_FALSE(model->isFirstRun.peek());
  lifecycle().didFinishLaunching();
  EXPECT_EQ(std::count(host.calls.begin(), host.calls.end(), "autoOpenWindowOnce"), 0);
  EXPECT_EQ(host.calls.back(), "startUpdater");
}

TEST_F(AppLifecycleTest, LaunchIdentifiesOnlyAnEnabledAccountWithANewIdentity) {
  struct Case {
    const char* name;
    bool account;
    bool enabled;
    bool alreadyIdentified;
    std::size_t identifies;
  };
  for (const Case& c : {Case{"account, enabled", true, true, false, 1},
                        Case{"no account", false, true, false, 0},
                        Case{"analytics disabled", true, false, false, 0},
                        Case{"already that identity", true, true, true, 0}}) {
    SCOPED_TRACE(c.name);
    lifecycle_.reset();
    model.reset();
    store.remove("Mirefold.leaderboard.account");
    if (c.account) putAccount("acct-7");
    standard->setBool(kAnalyticsEnabledKey, c.enabled);
    analytics = std::make_shared<RecordingAnalyticsClient>();
    Analytics::setClient(analytics);
    if (c.alreadyIdentified) analytics->identify(Analytics::hashedIdentity("acct-7"));
    build();
    const std::size_t before = identifies();

    lifecycle().didFinishLaunching();

    EXPECT_EQ(identifies() - before, c.identifies);
    if (c.identifies) {
      EXPECT_EQ(analytics->distinctId(), Analytics::hashedIdentity("acct-7"));
    }
    // Nothing here resets the client.
    for (const auto& call : analytics->calls()) EXPECT_NE(call.kind, Kind::reset);
  }
}

TEST_F(AppLifecycleTest, AccountChangesIdentifyAndARemovalResetsOnlyWhileEnabled) {
  putAccount("acct-7");
  build();
  lifecycle().didFinishLaunching();
  analytics->clear();

  model->leaderboardAccount.set(LeaderboardAccount{"acct-7", "Renamed"});  // same id: nothing
  model->leaderboardAccount.set(LeaderboardAccount{"acct-8", "Wren"});
  EXPECT_EQ(identifies(), 1u);
  EXPECT_EQ(analytics->distinctId(), Analytics::hashedIdentity("acct-8"));

  model->leaderboardAccount.set(std::nullopt);
  ASSERT_FALSE(analytics->calls().empty());
  EXPECT_EQ(analytics->calls().back().kind, Kind::reset);

  // Off: a new account does not identify, and its removal does not reset.
  model->leaderboardAccount.set(LeaderboardAccount{"acct-9", "Wren"});
  standard->setBool(kAnalyticsEnabledKey, false);
  analytics->clear();
  model->leaderboardAccount.set(LeaderboardAccount{"acct-10", "Wren"});
  model->leaderboardAccount.set(std::nullopt);
  EXPECT_TRUE(analytics->calls().empty());
}

TEST_F(AppLifecycleTest, PetSheetsLoadAfterTheirArtworkInTheLegacyOrder) {
  build();
  RoguelikeLegacy legacy;
  legacy.petIDs = std::vector<std::string>{"wolf", "no-such-pet", "fox"};
  model->legacy.set(legacy);
  lifecycle().didFinishLaunching();
  clock.runUntilIdle();

  ASSERT_EQ(host.artworkLoads.size(), 1u);
  EXPECT_EQ(host.artworkLoads[0], (std::vector<std::string>{"raid-pet-wolf", "raid-pet-fox"}));
  EXPECT_TRUE(host.petSheets.empty()) << "sheets wait for the artwork";
  clock.advance(1);
  EXPECT_EQ(host.petSheets, (std::vector<RaidPet>{RaidPet::wolf, RaidPet::fox}));
}

TEST_F(AppLifecycleTest, NoPetsLoadNoArtwork) {
  lifecycle().didFinishLaunching();
  clock.advance(5);
  EXPECT_TRUE(host.artworkLoads.empty());
  EXPECT_TRUE(host.petSheets.empty());
}

TEST_F(AppLifecycleTest, TheUpdaterHookSavesWhileTheDelegateLives) {
  lifecycle().didFinishLaunching();
  ASSERT_TRUE(host.updaterHook);
  model->gold.set(777);
  host.updaterHook();
  EXPECT_EQ(storedGold(), 777);

  model->gold.set(888);
  lifecycle_.reset();
  host.updaterHook();
  EXPECT_EQ(storedGold(), 777) << "a hook outliving the delegate does nothing";
}

TEST_F(AppLifecycleTest, QuitSavesStopsAndFlushesBeforeTerminatingThenTheTerminationSequenceRuns) {
  lifecycle().didFinishLaunching();
  model->gold.set(321);
  model->scheduleSave();
  ASSERT_TRUE(model->pendingSave.peek());
  std::int64_t goldAtTerminate = -1;
  std::size_t flushesAtTerminate = 0;
  host.probe = [&](const std::string& call) {
    if (call == "terminate") {
      goldAtTerminate = storedGold();
      flushesAtTerminate = flushes();
    }
  };
  steps.clear();
  host.calls.clear();

  lifecycle().quit();
  EXPECT_EQ(steps, (std::vector<std::string>{"quit", "saveNow", "stopMonitoring", "analytics.flush", "terminate"}));
  EXPECT_EQ(goldAtTerminate, 321);
  EXPECT_EQ(flushesAtTerminate, 1u);
  EXPECT_FALSE(model->pendingSave.peek());

  // The loop ends; the termination sequence saves again and writes the queue.
  steps.clear();
  lifecycle().willTerminate();
  lifecycle().willTerminate();
  EXPECT_EQ(steps, (std::vector<std::string>{"saveNow", "batcher.closeWindow", "batcher.save", "batcher.drain",
                                             "analytics.flush", "stopMonitoring"}));
  EXPECT_EQ(host.calls,
            (std::vector<std::string>{"terminate", "closeBatchWindow", "saveBatchQueue", "drainBatchQueue"}));
  EXPECT_EQ(flushes(), 2u);
  EXPECT_TRUE(lifecycle().hasTerminated());
}

TEST_F(AppLifecycleTest, TerminationSignalsEndTheGameThroughTheSameSequence) {
  std::int64_t gold = 4000;
  for (int signalNumber : {SIGTERM, SIGINT}) {
    for (bool enabled : {true, false}) {
      SCOPED_TRACE(std::to_string(signalNumber) + (enabled ? " analytics on" : " analytics off"));
      lifecycle_.reset();
      standard->setBool(kAnalyticsEnabledKey, enabled);
      build();
      lifecycle().didFinishLaunching();
      host.calls.clear();
      const std::int64_t savedBefore = storedGold();
      model->gold.set(++gold);
      model->scheduleSave();
      std::int64_t goldAtBatcher = -1;
      host.probe = [&](const std::string& call) {
        if (call == "closeBatchWindow") goldAtBatcher = storedGold();
      };
      const std::size_t flushesBefore = flushes();

      lifecycle().terminationSignal(signalNumber);
      EXPECT_EQ(host.calls, std::vector<std::string>{"terminate"});
      EXPECT_EQ(storedGold(), savedBefore) << "a signal itself saves nothing; the termination sequence does";
      lifecycle().willTerminate();

      EXPECT_EQ(goldAtBatcher, gold) << "saved before the batcher closes its window";
      EXPECT_EQ(host.calls, (std::vector<std::string>{"terminate", "closeBatchWindow", "saveBatchQueue",
                                                      "drainBatchQueue"}));
      EXPECT_EQ(flushes() - flushesBefore, enabled ? 1u : 0u);
      EXPECT_EQ(std::count(steps.begin(), steps.end(), "analytics.flush"), enabled ? 1 : 0);
      host.probe = nullptr;
      steps.clear();
    }
  }
}

TEST_F(AppLifecycleTest, AnOlderInstanceSavesAndQuitsForANewerOneAndIgnoresItsOwnNotice) {
  lifecycle().didFinishLaunching();
  host.calls.clear();
  model->gold.set(555);
  model->scheduleSave();

  lifecycle().newInstanceNotice(std::string("4242"));
  lifecycle().newInstanceNotice(std::nullopt);
  EXPECT_TRUE(host.calls.empty());
  EXPECT_EQ(storedGold(), 100);

  std::int64_t goldAtAnswer = -1;
  host.probe = [&](const std::string& call) {
    if (call == "answerNewerInstance 4243") goldAtAnswer = storedGold();
  };
  lifecycle().newInstanceNotice(std::string("4243"));
  // The newer one hears that the save is written before this one goes.
  EXPECT_EQ(host.calls, (std::vector<std::string>{"answerNewerInstance 4243", "terminate"}));
  EXPECT_EQ(goldAtAnswer, 555);
}

TEST_F(AppLifecycleTest, LinksAreHonouredOnlyWhileWorkspacesIsTheBooleanTrue) {
  struct Case {
    const char* name;
    std::optional<FlagValue> flag;
    bool honoured;
  };
  const std::vector<Case> cases = {{"not sent", std::nullopt, false},
                                   {"false", FlagValue(false), false},
                                   {"the text true", FlagValue("true"), false},
                                   {"the number 1", FlagValue(1), false},
                                   {"true", FlagValue(true), true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    lifecycle_.reset();
    build();
    if (c.flag) setWorkspaces(*c.flag);
    host.calls.clear();
    analytics->clear();

    lifecycle().openURLs({"tarnwick://join/K7M2QX9P"});

    const LeaderboardGroups& groups = *model->leaderboardGroups;
    EXPECT_EQ(groups.pendingJoinCode.peek(), c.honoured ? std::optional<std::string>("K7M2QX9P") : std::nullopt);
    EXPECT_EQ(host.calls, c.honoured ? std::vector<std::string>{"openWindow"} : std::vector<std::string>{});
    if (c.honoured) {
      EXPECT_EQ(analytics->eventNames(), std::vector<std::string>{"leaderboard_join_link_opened"});
    } else {
      EXPECT_TRUE(analytics->calls().empty());
    }
  }
}

TEST_F(AppLifecycleTest, SeveralLinksAreHandledInOrderAndOnlyACodeOpensTheWindow) {
  build();
  setWorkspaces(FlagValue(true));
  analytics->clear();
  lifecycle().openURLs({"tarnwick://join/K7M2QX9P", "tarnwick://elsewhere/AB2CDE3F", "not a link",
                        "tarnwick://join/AB2CDE3F"});
  EXPECT_EQ(model->leaderboardGroups->pendingJoinCode.peek(), "AB2CDE3F");
  EXPECT_EQ(host.calls, (std::vector<std::string>{"openWindow", "openWindow"}));
  EXPECT_EQ(analytics->eventNames(),
            (std::vector<std::string>{"leaderboard_join_link_opened", "leaderboard_join_link_opened"}));
}

TEST_F(AppLifecycleTest, AContinuedActivityAnswersTrueOnlyForAWebPageThatGaveACode) {
  struct Case {
    const char* name;
    UserActivity activity;
    bool workspaces;
    bool answer;
  };
  using K = UserActivity::Kind;
  const std::string invite = "https://" + productionInviteHost() + "/K7M2-QX9P";
  const std::vector<Case> cases = {
      {"an invitation page", {K::webBrowsing, invite}, true, true},
      {"another host's page", {K::webBrowsing, "https://example.invalid/K7M2QX9P"}, true, false},
      {"an invitation page without a code", {K::webBrowsing, "https://" + productionInviteHost() + "/about"}, true,
       false},
      {"an invitation page, workspaces off", {K::webBrowsing, invite}, false, false},
      {"no web page", {K::webBrowsing, std::nullopt}, true, false},
      {"another kind", {K::other, invite}, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    lifecycle_.reset();
    build();
    setWorkspaces(FlagValue(c.workspaces));
    model->leaderboardGroups->pendingJoinCode.set(std::nullopt);  // the last case's code is stored
    host.calls.clear();
    EXPECT_EQ(lifecycle().continueUserActivity(c.activity), c.answer);
    EXPECT_EQ(host.calls, c.answer ? std::vector<std::string>{"openWindow"} : std::vector<std::string>{});
    EXPECT_EQ(model->leaderboardGroups->pendingJoinCode.peek(),
              c.answer ? std::optional<std::string>("K7M2QX9P") : std::nullopt);
  }
}

}  // namespace
}  // namespace tarnwick::shell
