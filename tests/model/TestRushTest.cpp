// Starting a rush, the test rush and its end, and the new game.

#include "ModelFixture.h"
#include "model/SavedGame.h"
#include "progress/MissionBoard.h"
#include "support/Random.h"

namespace tarnwick::testing_model {
namespace {

class TestRushTest : public ModelTest {
 protected:
  // A real game on level 42 with gold, weapons, achievements, key counts,
  // a hero record, and no hero chosen yet.
  GameViewModel& realGame() {
    putData(kSavedGameKey,
            savedGameText({{"gold", 5000},
                           {"bossLevel", 42},
                           {"bossCurrentHP", 20000},
                           {"bossMaxHP", 40000},
                           {"purchasedWeaponIDs", {"Rusty Dagger", "Iron Sword", "Steel Broadsword"}},
                           {"equippedWeaponName", "Iron Sword"},
                           {"totalAttacks", 4321},
                           {"unlockedAchievementIDs", {"first-boss", "bosses-10", "bosses-25"}},
                           {"lifetimeKeyCounts", {{"A", 12}, {"Space", 30}}},
                           {"classicHeroes", true},
                           {"classicRecords", {{"monk", {{"best", 41}, {"clears", 0}, {"slain", 41}}}}}}));
    GameViewModel& m = build();
    m.roguelikeRoll = [generator = SplitMix64(3)]() mutable { return generator.nextUnit(); };
    m.swingRoll = [generator = SplitMix64(5)]() mutable { return generator.nextUnit(); };
    return m;
  }
  void stroke(GameViewModel& m) {
    clock.advance(0.06);
    m.registerAttack(false, "A", false, false, clock.uptime());
  }
  // Kills the boss on the current level and lets the next one come up.
  void killAndAdvance(GameViewModel& m) {
    m.bossCurrentHP.set(1);
    stroke(m);
    clock.advance(0.6);  // the victory sequence runs to its end
  }
  // Plays the test for a while: kills, gold, a purchase, achievements, key
  // counts, notices.
  void playTheTest(GameViewModel& m) {
    for (int i = 0; i < 3; ++i) killAndAdvance(m);
    m.buyWeapon(*Weapon::withID("Mythril Blade"));
    m.lifetimeKeyCounts.modify([](auto& counts) { counts["Q"] = 1000; });
    m.checkAchievements(std::nullopt, true);
    stroke(m);
  }
  Json lastProperties(std::string_view event) const {
    Json out;
    for (const auto& call : analytics->calls())
      if (call.name == event && call.properties) out = *call.properties;
    return out;
  }
};

TEST_F(TestRushTest, ATestRushFightsReducedBossesAndLeavesTheRealGameAsItWas) {
  GameViewModel& m = realGame();
  const auto realBytes = data(kSavedGameKey);
  ASSERT_TRUE(realBytes);
  const auto realAchievements = m.unlockedAchievementIDs.peek();
  m.setupDraft.modify([](AdventureSetupDraft& d) {
    d.classicHeroID = "rogue";
    d.classicTest = true;
  });

  m.startClassicRush(RoguelikeHero::lookup("rogue"), true);
  EXPECT_TRUE(m.classicTest.peek());
  EXPECT_EQ(m.bossLevel.peek(), 42);
  EXPECT_EQ(m.bossMaxHP.peek(), classicTestBossMaxHP(42));
  EXPECT_EQ(m.bossMaxHP.peek(), std::round(classicNormalBossMaxHP(42) * 0.03));
  EXPECT_EQ(m.bossCurrentHP.peek(), m.bossMaxHP.peek());
  EXPECT_EQ(m.classicHeroID.peek(), "rogue");
  EXPECT_EQ(m.setupDraft.peek().classicHeroID, "knight");
  EXPECT_FALSE(m.setupDraft.peek().classicTest);
  EXPECT_EQ(lastProperties("classic_test_started"), (Json{{"hero", "rogue"}}));
  EXPECT_EQ(json(kSavedGameTestKey)["classicTest"], true);

  // A second start while the hero is set changes nothing, not even the draft.
  m.setupDraft.modify([](AdventureSetupDraft& d) { d.classicHeroID = "monk"; });
  m.startClassicRush(RoguelikeHero::lookup("monk"), false);
  EXPECT_EQ(m.classicHeroID.peek(), "rogue");
  EXPECT_EQ(m.setupDraft.peek().classicHeroID, "monk");
  EXPECT_EQ(captures("classic_test_started"), 1u);

  playTheTest(m);
  EXPECT_EQ(m.bossLevel.peek(), 45);
  EXPECT_EQ(m.bossMaxHP.peek(), classicTestBossMaxHP(45));
  EXPECT_TRUE(m.purchasedWeaponIDs.peek().contains("Mythril Blade"));
  EXPECT_FALSE(m.unreadDefeats.peek().empty());
  EXPECT_TRUE(m.latestAchievement.peek());
  EXPECT_TRUE(m.classicRecords.peek().at("monk") == (ClassicHeroRecord{41, 0, 41}));  // a test records nothing
  EXPECT_FALSE(m.classicRecords.peek().contains("rogue"));
  EXPECT_EQ(data(kSavedGameKey), realBytes);  // the test saves apart

  // The rush can run to its end without finishing the real one.
  m.bossLevel.set(99);
  m.bossCurrentHP.set(1);
  stroke(m);
  EXPECT_TRUE(m.isComplete.peek());
  EXPECT_EQ(captures("classic_rush_finished"), 0u);

  const std::int64_t newGames = m.newGameCount.peek();
  m.endClassicTest();
  EXPECT_FALSE(m.classicTest.peek());
  EXPECT_FALSE(m.classicHeroID.peek());
  EXPECT_FALSE(m.classicHeroStorage);
  EXPECT_FALSE(m.classicStartedAt.peek());
  EXPECT_FALSE(m.isComplete.peek());
  EXPECT_EQ(m.gold.peek(), 5000);
  EXPECT_EQ(m.bossLevel.peek(), 42);
  EXPECT_EQ(m.bossCurrentHP.peek(), 20000.0 / 40000.0 * classicNormalBossMaxHP(42));
  EXPECT_EQ(m.purchasedWeaponIDs.peek(), (std::set<std::string>{"Rusty Dagger", "Iron Sword", "Steel Broadsword"}));
  EXPECT_EQ(m.equippedWeaponID.peek(), "Iron Sword");
  EXPECT_EQ(m.currentDamage.peek(), 10);
  EXPECT_EQ(m.totalAttacks.peek(), 4321);
  EXPECT_EQ(m.unlockedAchievementIDs.peek(), realAchievements);
  EXPECT_FALSE(m.unlockedAchievementIDs.peek().contains("key-q-1000"));
  EXPECT_FALSE(m.lifetimeKeyCounts.peek().contains("Q"));
  EXPECT_FALSE(m.latestAchievement.peek());
  EXPECT_TRUE(m.unreadDefeats.peek().empty());
  EXPECT_FALSE(store.contains("Mirefold.unreadDefeats"));
  EXPECT_TRUE(m.combatHits.peek().empty());
  EXPECT_TRUE(m.inputGate.peek().acceptedTimes().empty());
  EXPECT_FALSE(m.defeatInProgress.peek());
  EXPECT_FALSE(store.contains(kSavedGameTestKey));
  EXPECT_EQ(m.newGameCount.peek(), newGames + 1);
  EXPECT_EQ(lastProperties("classic_test_ended"), (Json{{"level", 42}}));

  // Saving now writes back exactly the real game.
  m.saveNow();
  EXPECT_EQ(data(kSavedGameKey), realBytes);

  // Outside a test, ending one does nothing.
  m.endClassicTest();
  EXPECT_EQ(captures("classic_test_ended"), 1u);
  EXPECT_EQ(m.newGameCount.peek(), newGames + 1);
}

TEST_F(TestRushTest, AnUnreadableRealSaveStillBringsTheRealGameBack) {
  struct Case {
    const char* name;
    std::optional<std::string> realSave;  // what the store holds when the test ends
  };
  const Case cases[] = {{"corrupt", "{not a game"}, {"missing", std::nullopt}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    store = CountingStore();
    GameViewModel& m = realGame();
    const auto realBytes = data(kSavedGameKey);
    m.startClassicRush(RoguelikeHero::knight(), true);
    playTheTest(m);
    if (c.realSave) {
      putData(kSavedGameKey, *c.realSave);
    } else {
      store.remove(kSavedGameKey);
    }

    m.endClassicTest();
    EXPECT_EQ(m.gold.peek(), 5000);
    EXPECT_EQ(m.bossLevel.peek(), 42);
    EXPECT_EQ(m.purchasedWeaponIDs.peek().size(), 3u);
    EXPECT_FALSE(m.lifetimeKeyCounts.peek().contains("Q"));
    EXPECT_FALSE(m.classicHeroID.peek());

    // The next save writes the real game, never the test's.
    m.saveNow();
    EXPECT_EQ(data(kSavedGameKey), realBytes);
    if (c.realSave) {
      EXPECT_EQ(data("Mirefold.savedGame.v1.unreadable"), *c.realSave);
    }
  }
}

TEST_F(TestRushTest, ATestResumedAfterARelaunchWithNoRealGameLeftEndsOnTheStartingGame) {
  GameViewModel& first = realGame();
  first.startClassicRush(RoguelikeHero::knight(), true);
  playTheTest(first);
  first.saveNow();
  putData(kSavedGameKey, "{not a game");

  GameViewModel& m = build();  // the test rush comes back from its own save
  ASSERT_TRUE(m.classicTest.peek());
  ASSERT_EQ(m.bossLevel.peek(), 45);
  m.endClassicTest();
  EXPECT_EQ(m.gold.peek(), 100);
  EXPECT_EQ(m.bossLevel.peek(), 1);
  EXPECT_EQ(m.purchasedWeaponIDs.peek(), (std::set<std::string>{"Rusty Dagger"}));
  EXPECT_EQ(m.currentDamage.peek(), 7);
  EXPECT_EQ(m.encounterNames.peek().size(), 99u);
  EXPECT_TRUE(m.unlockedAchievementIDs.peek().empty());
  m.saveNow();
  EXPECT_EQ(json(kSavedGameKey)["gold"], 100);
  EXPECT_EQ(data("Mirefold.savedGame.v1.unreadable"), "{not a game");
}

TEST_F(TestRushTest, ANewGameStartsOverKeepingOrClearingTheLifetimeData) {
  for (bool keep : {false, true}) {
    SCOPED_TRACE(keep ? "keep" : "clear");
    store = CountingStore();
    GameViewModel& m = realGame();
    m.startClassicRush(RoguelikeHero::lookup("monk"), false);
    killAndAdvance(m);
    m.bossCurrentHP.set(1);
    stroke(m);  // a kill on level 43 whose victory is still running
    ASSERT_TRUE(m.victoryTask.peek());
    const MissionBoard missions = [&] {
      MissionBoard board = m.missions.peek();
      board.daily.damageRemainder = 0.5;  // marks the board in play
      return board;
    }();
    m.missions.set(missions);
    const auto roster = m.encounterNames.peek();
    const auto achievements = m.unlockedAchievementIDs.peek();
    const auto records = m.classicRecords.peek();
    ASSERT_FALSE(m.combatHits.peek().empty());
    ASSERT_FALSE(m.unreadDefeats.peek().empty());
    const std::int64_t newGames = m.newGameCount.peek();

    m.startNewGame(keep);
    EXPECT_EQ(lastProperties("classic_rush_abandoned"), (Json{{"hero", "monk"}, {"level", 43}}));
    EXPECT_EQ(m.gold.peek(), 100);
    EXPECT_EQ(m.purchasedWeaponIDs.peek(), (std::set<std::string>{"Rusty Dagger"}));
    EXPECT_EQ(m.equippedWeaponID.peek(), "Rusty Dagger");
    EXPECT_EQ(m.currentDamage.peek(), 7);
    EXPECT_EQ(m.bossLevel.peek(), 1);
    EXPECT_EQ(m.bossMaxHP.peek(), 8400);
    EXPECT_EQ(m.bossCurrentHP.peek(), 8400);
    EXPECT_EQ(m.totalAttacks.peek(), 0);
    EXPECT_FALSE(m.latestAchievement.peek());
    EXPECT_FALSE(m.classicHeroID.peek());
    EXPECT_FALSE(m.classicHeroStorage);
    EXPECT_FALSE(m.classicStartedAt.peek());
    EXPECT_TRUE(m.needsClassicHeroPick());
    EXPECT_EQ(m.encounterNames.peek().size(), 99u);
    EXPECT_NE(m.encounterNames.peek(), roster);
    EXPECT_TRUE(m.combatHits.peek().empty());
    EXPECT_TRUE(m.unreadDefeats.peek().empty());
    EXPECT_FALSE(m.defeatInProgress.peek());
    EXPECT_EQ(m.newGameCount.peek(), newGames + 1);
    EXPECT_EQ(json(kSavedGameKey)["gold"], 100);  // saved at once
    EXPECT_EQ(json(kSavedGameKey)["bossLevel"], 1);
    if (keep) {
      EXPECT_EQ(m.unlockedAchievementIDs.peek(), achievements);
      EXPECT_EQ(m.lifetimeKeyCounts.peek().at("Space"), 30);
      EXPECT_EQ(m.lifetimeKeyPresses.peek(), 42);
      EXPECT_EQ(m.classicRecords.peek(), records);
      EXPECT_EQ(m.missions.peek(), missions);
    } else {
      EXPECT_TRUE(m.unlockedAchievementIDs.peek().empty());
      EXPECT_TRUE(m.lifetimeKeyCounts.peek().empty());
      EXPECT_EQ(m.lifetimeKeyPresses.peek(), 0);
      EXPECT_EQ(m.lifetimeAlphabetCount.peek(), 0);
      EXPECT_TRUE(m.classicRecords.peek().empty());
      EXPECT_NE(m.missions.peek(), missions);
      EXPECT_EQ(m.missions.peek().balanceVersion, 2);
    }
    // The cancelled victory never brings a boss of its own; a stroke now
    // strikes the new level-1 boss.
    EXPECT_FALSE(m.victoryTask.peek());
    clock.advance(1);
    EXPECT_EQ(m.bossLevel.peek(), 1);
    stroke(m);
    EXPECT_EQ(m.totalAttacks.peek(), 1);
    EXPECT_EQ(m.bossCurrentHP.peek(), 8400 - 7);
  }
}

TEST_F(TestRushTest, OnlyAnUnfinishedRushIsReportedAbandoned) {
  GameViewModel& m = realGame();
  m.startNewGame(false);  // no hero
  EXPECT_EQ(captures("classic_rush_abandoned"), 0u);
  m.startClassicRush(RoguelikeHero::knight(), false);
  m.bossLevel.set(99);
  m.bossCurrentHP.set(1);
  stroke(m);
  ASSERT_TRUE(m.classicEndedAt.peek());
  m.startNewGame(true);  // choosing classic again after the finished rush
  EXPECT_EQ(captures("classic_rush_abandoned"), 0u);
  EXPECT_FALSE(m.isComplete.peek());
  EXPECT_EQ(m.bossLevel.peek(), 1);
}

TEST_F(TestRushTest, ANewGameDuringATestEndsTheTestFirst) {
  for (bool keep : {true, false}) {
    SCOPED_TRACE(keep ? "keep" : "clear");
    store = CountingStore();
    GameViewModel& m = realGame();
    m.startClassicRush(RoguelikeHero::knight(), true);
    playTheTest(m);
    const std::size_t ended = captures("classic_test_ended");
    m.startNewGame(keep);
    EXPECT_FALSE(m.classicTest.peek());
    EXPECT_EQ(captures("classic_test_ended"), ended + 1);
    EXPECT_EQ(captures("classic_rush_abandoned"), 0u);  // the test's hero went with the test
    if (keep) {  // only the test ended
      EXPECT_EQ(m.gold.peek(), 5000);
      EXPECT_EQ(m.bossLevel.peek(), 42);
    } else {
      EXPECT_EQ(m.gold.peek(), 100);
      EXPECT_EQ(m.bossLevel.peek(), 1);
      EXPECT_TRUE(m.unlockedAchievementIDs.peek().empty());
    }
  }
}

TEST_F(TestRushTest, RushTimeIsKnownOnlyOnceTheRushEnded) {
  GameViewModel& m = realGame();
  EXPECT_FALSE(m.classicElapsed());
  m.startClassicRush(RoguelikeHero::knight(), false);
  EXPECT_FALSE(m.classicElapsed());
  m.classicEndedAt.set(m.classicStartedAt.peek()->addingSeconds(90.5));
  EXPECT_EQ(m.classicElapsed(), 90.5);
  m.classicEndedAt.set(m.classicStartedAt.peek()->addingSeconds(-3));
  EXPECT_EQ(m.classicElapsed(), 0.0);
}

}  // namespace
}  // namespace tarnwick::testing_model
