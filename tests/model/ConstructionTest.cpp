#include "ModelFixture.h"
#include "cloudsave/SaveSyncService.h"
#include "raid/engine/RoguelikeRun.h"
#include "server/LeaderboardBatcher.h"

namespace tarnwick::testing_model {
namespace {

using ConstructionTest = ModelTest;

TEST_F(ConstructionTest, FreshInstallStartsTheFirstRunAndSavesOnce) {
  GameViewModel& m = build();

  EXPECT_TRUE(m.isFirstRun.peek());
  EXPECT_FALSE(m.firstKillPending.peek());
  EXPECT_FALSE(m.showOnboarding.peek());
  EXPECT_TRUE(m.onboardingMetrics.peek().reached.contains("firstLaunch"));
  EXPECT_EQ(captures("onboarding_firstLaunch"), 1u);
  EXPECT_EQ(store.boolValue("Mirefold.firstRunComplete"), false);
  EXPECT_FALSE(store.contains("Mirefold.legacyInstall"));

  EXPECT_EQ(m.gold.peek(), 100);
  EXPECT_EQ(m.bossLevel.peek(), 1);
  EXPECT_EQ(m.bossMaxHP.peek(), 66);  // the short first boss
  EXPECT_EQ(m.bossCurrentHP.peek(), 66);
  EXPECT_EQ(m.equippedWeaponID.peek(), "Rusty Dagger");
  EXPECT_EQ(m.currentDamage.peek(), 7);
  EXPECT_EQ(m.encounterNames.peek().size(), 99u);
  EXPECT_TRUE(m.needsModeSelection.peek());

  const Json saved = json("Mirefold.savedGame.v1");
  ASSERT_TRUE(saved.is_object());
  EXPECT_EQ(saved["version"], 1);
  EXPECT_EQ(saved["gold"], 100);
  EXPECT_EQ(saved["bossLevel"], 1);
  EXPECT_EQ(saved["bossCurrentHP"], 66.0);
  EXPECT_EQ(saved["equippedWeaponName"], "Rusty Dagger");
  EXPECT_EQ(saved["classicHeroes"], true);
  EXPECT_FALSE(saved.contains("classicTest"));
  EXPECT_FALSE(saved.contains("classicHero"));
  EXPECT_TRUE(json("Mirefold.roguelike.legacy.v1").is_object());
  EXPECT_FALSE(store.contains("Mirefold.roguelike.run.v2"));

  // The device id is a lower-case UUID, kept across launches.
  const auto device = store.stringValue("Mirefold.leaderboard.deviceID");
  ASSERT_TRUE(device);
  EXPECT_EQ(device->size(), 36u);
  EXPECT_EQ(m.leaderboardBatcher->deviceID(), *device);
  EXPECT_EQ(build().leaderboardBatcher->deviceID(), *device);

  // The cloud-save service comes after the first save: nothing is dirty.
  ASSERT_TRUE(model->saveSync);
  EXPECT_EQ(model->saveSync->dirtyGeneration, 0u);
}

TEST_F(ConstructionTest, DeviceIDIsKeptOnlyWithAStore) {
  const std::string a = GameViewModel::leaderboardDeviceID(nullptr);
  const std::string b = GameViewModel::leaderboardDeviceID(nullptr);
  EXPECT_NE(a, b);
  ASSERT_EQ(a.size(), 36u);
  EXPECT_EQ(a[8], '-');
  EXPECT_EQ(a[14], '4');
  for (char c : a) EXPECT_TRUE((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || c == '-') << a;
  const std::string kept = GameViewModel::leaderboardDeviceID(&store);
  EXPECT_EQ(GameViewModel::leaderboardDeviceID(&store), kept);
  store.setString("Mirefold.leaderboard.deviceID", "Not-A-UUID");
  EXPECT_EQ(GameViewModel::leaderboardDeviceID(&store), "Not-A-UUID");  // returned as stored
}

TEST_F(ConstructionTest, SavedGameWithoutFirstRunFlagIsNotAFirstRun) {
  putData("Mirefold.savedGame.v1", savedGameText());
  GameViewModel& m = build();
  EXPECT_FALSE(m.isFirstRun.peek());
  EXPECT_EQ(store.boolValue("Mirefold.firstRunComplete"), true);
  EXPECT_FALSE(store.contains("Mirefold.legacyInstall"));
  EXPECT_TRUE(m.showOnboarding.peek());
  EXPECT_FALSE(m.onboardingMetrics.peek().reached.contains("firstLaunch"));
  EXPECT_EQ(m.bossMaxHP.peek(), 8400);  // no short first boss after the first run
}

TEST_F(ConstructionTest, LegacyInstallAsksForAnAccountUnlessTheLeaderboardIsOffered) {
  struct Case {
    const char* name;
    bool pendingName;
    bool declined;
    bool account;
    bool needsAccount;
  };
  const Case cases[] = {
      {"plain legacy install", false, false, false, true},
      {"a username waits", true, false, false, false},
      {"declined", false, true, false, false},
      {"has an account", false, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    store = CountingStore();
    store.setBool("Mirefold.onboardingComplete", true);
    if (c.pendingName) store.setString("Mirefold.leaderboard.pendingName", "Ada");
    if (c.declined) store.setBool("Mirefold.leaderboard.declined", true);
    if (c.account) putData("Mirefold.leaderboard.account", R"({"id":"p1","name":"Ada"})");
    GameViewModel& m = build();
    EXPECT_EQ(store.boolValue("Mirefold.legacyInstall"), true);
    EXPECT_EQ(store.boolValue("Mirefold.firstRunComplete"), true);
    EXPECT_FALSE(m.isFirstRun.peek());
    EXPECT_FALSE(m.showOnboarding.peek());
    EXPECT_EQ(m.needsLeaderboardAccount.peek(), c.needsAccount);
    EXPECT_EQ(m.leaderboardRecording, !c.declined);
  }
}

TEST_F(ConstructionTest, StoredFirstRunFlagIsNeverWrittenOver) {
  // A stored false keeps the first run going even with a saved game.
  putData("Mirefold.savedGame.v1", savedGameText());
  store.setBool("Mirefold.firstRunComplete", false);
  EXPECT_TRUE(build().isFirstRun.peek());
  EXPECT_EQ(store.boolValue("Mirefold.firstRunComplete"), false);

  // A flag of another type counts as absent for the value but stays as it is.
  store.setString("Mirefold.firstRunComplete", "yes");
  EXPECT_FALSE(build().isFirstRun.peek());  // derived: a saved game exists
  EXPECT_EQ(store.stringValue("Mirefold.firstRunComplete"), "yes");
  EXPECT_FALSE(store.contains("Mirefold.legacyInstall"));
}

TEST_F(ConstructionTest, FirstKillPendingComesBackOnlyDuringTheFirstRun) {
  store.setBool("Mirefold.firstKillPending", true);
  GameViewModel& first = build();
  EXPECT_TRUE(first.firstKillPending.peek());
  EXPECT_EQ(first.bossMaxHP.peek(), 8400);  // a pending first kill ends the short boss

  store.setBool("Mirefold.firstRunComplete", true);
  EXPECT_FALSE(build().firstKillPending.peek());
}

TEST_F(ConstructionTest, UnreadDefeatsKeepOneSoundNoticePerLevel) {
  putData("Mirefold.unreadDefeats",
          R"([{"level":10,"name":"A","gold":300},{"level":10,"name":"B","gold":300},)"
          R"({"level":12,"name":"C","gold":100},{"level":0,"name":"D","gold":0},)"
          R"({"level":-2,"name":"E","gold":-30},{"level":100,"name":"F","gold":1500}])");
  GameViewModel& m = build();
  ASSERT_EQ(m.unreadDefeats.peek().size(), 1u);
  EXPECT_EQ(m.unreadDefeats.peek()[0], (BossDefeatNotice{10, "A", 300}));

  putData("Mirefold.unreadDefeats", "not json");
  EXPECT_TRUE(build().unreadDefeats.peek().empty());
}

TEST_F(ConstructionTest, LeftoverTestSaveIsRemovedUnlessItResumesATestRush) {
  putData("Mirefold.savedGame.v1", savedGameText({{"gold", 1234}}));
  putData("Mirefold.savedGame.test", savedGameText({{"gold", 5}}));  // no classicTest flag
  GameViewModel& m = build();
  EXPECT_FALSE(store.contains("Mirefold.savedGame.test"));
  EXPECT_FALSE(m.classicTest.peek());
  EXPECT_EQ(m.gold.peek(), 1234);

  putData("Mirefold.savedGame.test", savedGameText({{"gold", 5}, {"classicTest", true}, {"bossLevel", 42},
                                                    {"bossCurrentHP", 10}, {"bossMaxHP", 20}}));
  GameViewModel& resumed = build();
  EXPECT_TRUE(resumed.classicTest.peek());
  EXPECT_EQ(resumed.gold.peek(), 5);
  EXPECT_EQ(resumed.bossMaxHP.peek(), classicTestBossMaxHP(42));
  EXPECT_TRUE(store.contains("Mirefold.savedGame.test"));
  EXPECT_EQ(json("Mirefold.savedGame.v1")["gold"], 1234);  // the real game is untouched

  // An unreadable leftover is removed too, but its bytes are kept aside.
  putData("Mirefold.savedGame.test", "{broken");
  GameViewModel& after = build();
  EXPECT_FALSE(after.classicTest.peek());
  EXPECT_FALSE(store.contains("Mirefold.savedGame.test"));
  EXPECT_EQ(data("Mirefold.savedGame.test.unreadable"), "{broken");
  EXPECT_EQ(after.gold.peek(), 1234);
}

TEST_F(ConstructionTest, ModelWithoutStoreWritesNothingAndHasNoCloudSave) {
  GameViewModel& m = build(arguments(nullptr));
  EXPECT_TRUE(store.keys().empty());
  EXPECT_TRUE(standard->keys().empty());
  EXPECT_FALSE(m.saveSync);
  EXPECT_TRUE(m.showOnboarding.peek());
  EXPECT_FALSE(m.isFirstRun.peek());
  EXPECT_FALSE(m.leaderboardRecording);
  EXPECT_EQ(m.bossMaxHP.peek(), 8400);
  EXPECT_FALSE(m.leaderboardBatcher->fileURL());
  EXPECT_TRUE(std::dynamic_pointer_cast<InMemoryTokenStore>(m.leaderboard->tokens()));
  // Settings take their defaults and stay in memory.
  EXPECT_TRUE(m.chimesEnabled.peek());
  m.chimesEnabled.set(false);
  m.saveNow();
  m.scheduleSave();
  EXPECT_FALSE(m.pendingSave.peek());
  EXPECT_TRUE(store.keys().empty());
}

TEST_F(ConstructionTest, CloudSaveNeedsFlagAccountStoreAndNoDecline) {
  struct Case {
    const char* name;
    const char* flags;  // the cached flags, or none
    bool account;
    bool declined;
    bool enabled;
  };
  const Case cases[] = {
      {"all there", R"({"cloud-saves":true})", true, false, true},
      {"flag missing", R"({})", true, false, false},
      {"flag not a Bool", R"({"cloud-saves":"true"})", true, false, false},
      {"flag off", R"({"cloud-saves":false})", true, false, false},
      {"no account", R"({"cloud-saves":true})", false, false, false},
      {"declined", R"({"cloud-saves":true})", true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    store = CountingStore();
    putData("Mirefold.featureFlags", c.flags);
    if (c.account) putData("Mirefold.leaderboard.account", R"({"id":"p1","name":"Ada"})");
    if (c.declined) store.setBool("Mirefold.leaderboard.declined", true);
    GameViewModel& m = build();
    EXPECT_EQ(m.cloudSaveEnabled(), c.enabled);
    ASSERT_TRUE(m.saveSync);
    EXPECT_EQ(m.saveSync->isEnabled(), c.enabled);
  }
  // The service's test answers false once the model is gone.
  store.remove("Mirefold.leaderboard.declined");
  build();
  auto enabled = model->saveSync->setup().enabled;
  EXPECT_TRUE(enabled());
  model.reset();
  EXPECT_FALSE(enabled());
}

TEST_F(ConstructionTest, BossStanceDrivesBossSlainOnEveryWrite) {
  GameViewModel& m = build();
  m.bossStance.set(BossPose::defeated);
  EXPECT_TRUE(m.bossSlain.peek());
  m.bossStance.set(BossPose::idle);
  EXPECT_FALSE(m.bossSlain.peek());
  // An equal write still brings bossSlain in line.
  m.bossSlain.set(true);
  m.bossStance.set(BossPose::idle);
  EXPECT_FALSE(m.bossSlain.peek());
}

TEST_F(ConstructionTest, WritingIsCompleteWithItsOwnValueStillRebuildsTheStage) {
  GameViewModel& m = build();
  m.mode.set(GameMode::roguelike);
  auto run = decodeJsonText<RoguelikeRun>(
      R"({"heroID":"wizard","length":"full","startedAt":1,"realmIDs":["r"],"realmOffers":[],)"
      R"("offeredRealmIDs":[],"phase":"fighting","level":3,"xp":0,"offers":[],"offersMade":0,)"
      R"("enemyHP":5,"enemyMaxHP":10,"health":50,"idleSeconds":0,"boons":[],"lootIDs":[],"news":[],)"
      R"("wins":0,"hits":0,"metNames":[],"lastStandUsed":false,"recentApps":[],)"
      R"("foe":{"name":"Kobold","level":2,"threat":"standard","realmID":"r","reward":{"none":{}},)"
      R"("revealed":false}})");
  ASSERT_TRUE(run) << run.error().describe();
  m.runStorage = *run;  // a plain write: the stage does not follow by itself
  EXPECT_EQ(m.stage.peek().heroID, "knight");

  int notified = 0;
  auto sub = m.stage.observe([&] { ++notified; });
  m.isComplete.set(m.isComplete.peek());
  EXPECT_EQ(notified, 1);
  EXPECT_EQ(m.stage.peek().name, "Kobold");
  EXPECT_EQ(m.stage.peek().heroID, "wizard");
  EXPECT_TRUE(m.hasRun.peek());

  m.isComplete.set(m.isComplete.peek());  // the same stage again: nobody is told
  EXPECT_EQ(notified, 1);
}

TEST_F(ConstructionTest, ClassicStageFollowsTheLadder) {
  putData("Mirefold.savedGame.v1", savedGameText({{"bossLevel", 20}, {"bossCurrentHP", 100}, {"bossMaxHP", 200}}));
  GameViewModel& m = build();
  const FightStage& s = m.stage.peek();
  EXPECT_EQ(s.level, 20);
  EXPECT_TRUE(s.isBoss);
  EXPECT_EQ(s.heroID, "knight");
  EXPECT_EQ(s.name, m.encounterNames.peek()[19]);
  EXPECT_EQ(s.nextBossName, m.encounterNames.peek()[20]);
  EXPECT_EQ(s.bossRank, BossRank::none);
}

}  // namespace
}  // namespace tarnwick::testing_model
