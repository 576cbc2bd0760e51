// The model's side of the feature flags: what the server is told of the
// player, the 6-hour loop with its cloud checks, and the early refresh.

#include "OnlineFixture.h"
#include "RaidRuns.h"
#include "cloudsave/SaveSyncService.h"
#include "raid/engine/RoguelikeLegacy.h"
#include "raid/engine/RoguelikeRun.h"
#include "server/FeatureFlags.h"
#include "support/BuildInfo.h"

namespace tarnwick::testing_model {
namespace {

class OnlineFlagsTest : public OnlineModelTest {
 protected:
  void SetUp() override {
    OnlineModelTest::SetUp();
    server.answer("POST v1/flags", {.body = {{"flags", {{"workspaces", true}, {"cloud-saves", true}}}}});
  }

  // A model of a player past the mode choice, in `mode`, with a run stored.
  GameViewModel& player(GameMode mode, std::optional<RoguelikeRun> run) {
    GameViewModel& m = buildOnline();
    m.needsModeSelection.set(false);
    m.mode.set(mode);
    m.runStorage = std::move(run);
    m.bossLevel.set(17);
    m.classicHeroID.set("knight");
    return m;
  }

  std::size_t flagRequests() const { return server.count("POST v1/flags"); }
  // Cloud-save checks that reached the fake server.
  std::size_t cloudFetches() const { return server.count("GET v1/saves"); }
  // A registered install, so that cloud-save checks fetch; the account's
  // own forced check has run.
  GameViewModel& withCloudSync(GameViewModel& m) {
    tokens->save("install-token");
    server.addPlayer("p-1", "Ann", "install-token");
    m.featureFlags->values.set({{"cloud-saves", FlagValue(true)}});
    m.leaderboardAccount.set(LeaderboardAccount{"p-1", "Ann"});
    EXPECT_TRUE(settle([&] { return cloudFetches() == 1; }));
    return m;
  }
};

TEST_F(OnlineFlagsTest, TheContextTakesTheRunOnlyInRaidModeAndTheHeroOnlyAfterTheModeChoice) {
  RoguelikeRun run = fightingRun();
  run.realmIDs = {realmID(0), realmID(1)};

  struct Case {
    const char* name;
    GameMode mode;
    bool withRun;
    bool pickPending;
    std::optional<std::string> mode_;
    std::optional<std::int64_t> level;
    std::optional<std::string> hero;
    std::optional<std::int64_t> raidLevel;
    std::optional<std::int64_t> raidRealms;
  };
  const Case cases[] = {
      {"classic with a stored run", GameMode::free, true, false, "classic", 17, "knight", {}, {}},
      {"raid with a run", GameMode::roguelike, true, false, "raid", 3, "wizard", 3, 2},
      {"raid without a run", GameMode::roguelike, false, false, "raid", {}, "knight", {}, {}},
      {"mode pick pending", GameMode::roguelike, true, true, {}, {}, {}, 3, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameViewModel& m = player(c.mode, c.withRun ? std::optional(run) : std::nullopt);
    m.needsModeSelection.set(c.pickPending);
    const FlagContext context = m.flagContext();
    EXPECT_EQ(context.mode, c.mode_);
    EXPECT_EQ(context.level, c.level);
    EXPECT_EQ(context.hero, c.hero);
    EXPECT_EQ(context.raidLevel, c.raidLevel);
    EXPECT_EQ(context.raidRealms, c.raidRealms);
    // The fields of every case.
    EXPECT_EQ(context.classicLevel, 17);
    EXPECT_EQ(context.classicComplete, false);
  }
}

TEST_F(OnlineFlagsTest, TheContextKeepsTheBundlesPartAndFillsTheTotals) {
  GameViewModel& m = player(GameMode::free, std::nullopt);
  m.totalAttacks.set(1234);
  m.unlockedAchievementIDs.set({"a", "b", "c"});
  m.hasKeyboardAccess.set(true);
  m.isFirstRun.set(false);
  RoguelikeLegacy legacy;
  legacy.runs = 7;
  legacy.bestDepth = 12;
  m.legacy.set(legacy);

  const FlagContext context = m.flagContext();
  const FlagContext bundle = FlagContext::forBundle(BundleInfo::main());
  EXPECT_FALSE(context.installId);  // the service puts its own in
  EXPECT_EQ(context.appVersion, bundle.appVersion);
  EXPECT_EQ(context.appBuild, bundle.appBuild);
  EXPECT_EQ(context.channel, bundle.channel);
  EXPECT_EQ(context.osVersion, bundle.osVersion);
  EXPECT_EQ(context.locale, bundle.locale);
  EXPECT_EQ(context.raidRuns, 7);
  EXPECT_EQ(context.raidBestLevel, 12);
  EXPECT_EQ(context.raidDungeonsCleared, 0);  // no retirements recorded
  EXPECT_EQ(context.totalAttacks, 1234);
  EXPECT_EQ(context.achievements, 3);
  EXPECT_EQ(context.keyboardAccess, true);
  EXPECT_EQ(context.onboarded, true);

  legacy.retirements = 4;
  m.legacy.set(legacy);
  EXPECT_EQ(m.flagContext().raidDungeonsCleared, 4);
}

TEST_F(OnlineFlagsTest, DaysSinceInstallCountWholeDaysFromTheFirstLaunch) {
  GameViewModel& m = buildOnline();
  struct Case {
    const char* name;
    std::optional<double> launchedAgo;  // seconds before now; none: not recorded
    std::optional<std::int64_t> days;
  };
  const Case cases[] = {
      {"36 hours ago", 36 * 3600.0, 1},
      {"just under a day", 86'399.0, 0},
      {"ten days ago", 10 * 86'400.0 + 5, 10},
      {"in the future", -3 * 86'400.0, 0},
      {"not recorded", std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OnboardingMetrics metrics;
    if (c.launchedAgo) metrics.reached["firstLaunch"] = clock.now().addingSeconds(-*c.launchedAgo);
    m.onboardingMetrics.set(metrics);
    EXPECT_EQ(m.flagContext().daysSinceInstall, c.days);
  }
}

TEST_F(OnlineFlagsTest, TheLoopRefreshesAtOnceThenSixHoursAfterEachCycleWithAnUnforcedCloudCheck) {
  GameViewModel& m = withCloudSync(buildOnline());
  ASSERT_TRUE(m.saveSync);
  m.startOnlineServices();
  EXPECT_TRUE(m.saveSync->isMonitoring());
  ASSERT_TRUE(settle([&] { return flagRequests() == 1 && m.featureFlags->isOn(FeatureFlag::workspaces); }));
  // The start check and the loop's are unforced: within 60 s of the
  // account's fetch they fetch nothing.
  EXPECT_EQ(cloudFetches(), 1u);

  // A second start starts no second loop.
  m.startOnlineServices();
  clock.advance(6 * 3600 - 1);
  clock.runUntilIdle();
  EXPECT_EQ(flagRequests(), 1u);

  clock.advance(1);
  ASSERT_TRUE(settle([&] { return cloudFetches() == 2; }));
  EXPECT_EQ(flagRequests(), 2u);

  // Cancelled, it asks no more.
  m.featureFlagTask->cancel();
  clock.advance(7 * 3600);
  clock.runUntilIdle();
  EXPECT_EQ(flagRequests(), 2u);
}

TEST_F(OnlineFlagsTest, TheNextCycleWaitsForASlowAnswer) {
  server.answer("POST v1/flags", {.body = {{"flags", Json::object()}}, .delay = 30});
  GameViewModel& m = buildOnline();
  m.startOnlineServices();
  ASSERT_TRUE(settle([&] { return flagRequests() == 1; }));
  clock.advance(30);
  testing::runUntil(clock, [] { return false; }, 0.2);
  // Six hours from the end of the cycle, not from its start.
  clock.advance(6 * 3600 - 10);
  clock.runUntilIdle();
  EXPECT_EQ(flagRequests(), 1u);
  clock.advance(10);
  EXPECT_TRUE(settle([&] { return flagRequests() == 2; }));
}

TEST_F(OnlineFlagsTest, ModeChangesTwoSecondsApartMakeOneRefreshFiveSecondsAfterTheLast) {
  GameViewModel& m = withCloudSync(buildOnline());
  m.startOnlineServices();
  ASSERT_TRUE(settle([&] { return flagRequests() == 1; }));

  m.mode.set(GameMode::roguelike);
  clock.advance(2);
  m.mode.set(GameMode::free);
  clock.advance(4.9);
  clock.runUntilIdle();
  EXPECT_EQ(flagRequests(), 1u);
  clock.advance(0.1);
  ASSERT_TRUE(settle([&] { return flagRequests() == 2; }));
  clock.advance(60);
  clock.runUntilIdle();
  EXPECT_EQ(flagRequests(), 2u);
  // The early refresh checks no cloud copy (the 60 s rule would have let
  // one through by now).
  EXPECT_EQ(cloudFetches(), 1u);
}

TEST_F(OnlineFlagsTest, NoLoopBeforeTheStartOrWithoutAStore) {
  // Before the online services start, a mode change asks nothing.
  GameViewModel& early = buildOnline();
  early.mode.set(GameMode::roguelike);
  clock.advance(10);
  clock.runUntilIdle();
  EXPECT_FALSE(early.featureFlagSoon);
  EXPECT_EQ(flagRequests(), 0u);

  GameViewModel& bare = build(online(nullptr));
  bare.startOnlineServices();
  bare.refreshFeatureFlagsSoon();
  clock.advance(10);
  clock.runUntilIdle();
  EXPECT_FALSE(bare.featureFlagTask);
  EXPECT_FALSE(bare.featureFlagSoon);
  EXPECT_EQ(flagRequests(), 0u);
}

TEST_F(OnlineFlagsTest, AGoneModelEndsItsLoops) {
  GameViewModel& m = buildOnline();
  m.startOnlineServices();
  ASSERT_TRUE(settle([&] { return flagRequests() == 1; }));
  m.refreshFeatureFlagsSoon();
  model.reset();
  clock.advance(7 * 3600);
  clock.runUntilIdle();
  EXPECT_EQ(flagRequests(), 1u);
}

}  // namespace
}  // namespace tarnwick::testing_model
