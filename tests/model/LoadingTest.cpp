#include <limits>

#include "ModelFixture.h"
#include "progress/MissionBoard.h"
#include "raid/catalogue/Bestiary.h"

namespace tarnwick::testing_model {
namespace {

using LoadingTest = ModelTest;

constexpr std::string_view kMain = "Mirefold.savedGame.v1";

TEST_F(LoadingTest, RejectedRecordsLeaveTheDefaultsAndSurviveAside) {
  struct Case {
    const char* name;
    Json change;
  };
  const Case cases[] = {
      {"level 0", {{"bossLevel", 0}}},
      {"level 100", {{"bossLevel", 100}}},
      {"health above maximum", {{"bossCurrentHP", 600}, {"bossMaxHP", 500}}},
      {"negative health", {{"bossCurrentHP", -1}}},
      {"negative gold", {{"gold", -5}}},
      {"version 2", {{"version", 2}}},
      {"zero maximum", {{"bossCurrentHP", 0}, {"bossMaxHP", 0}}},
      {"above the derived maximum", {{"bossLevel", 3}, {"bossCurrentHP", 628}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    store = CountingStore();
    analytics->clear();
    const std::string text = savedGameText(c.change.is_null() ? Json::object() : c.change);
    putData(kMain, text);
    GameViewModel& m = build();
    EXPECT_EQ(m.gold.peek(), 100);
    EXPECT_EQ(m.bossLevel.peek(), 1);
    EXPECT_EQ(errorCaptures("save_decode"), 0u);
    EXPECT_EQ(data("Mirefold.savedGame.v1.unreadable"), text);
    EXPECT_EQ(json(kMain)["bossLevel"], 1);  // the game in force was saved
  }
}

TEST_F(LoadingTest, DerivedMaximumAcceptsItsOwnValue) {
  putData(kMain, savedGameText({{"bossLevel", 3}, {"bossCurrentHP", 627}}));
  GameViewModel& m = build();
  EXPECT_EQ(m.bossLevel.peek(), 3);
  EXPECT_FALSE(store.contains("Mirefold.savedGame.v1.unreadable"));
  // 627 of 627 carries over as full health of the level's real maximum.
  EXPECT_DOUBLE_EQ(m.bossCurrentHP.peek(), m.bossMaxHP.peek());
}

TEST_F(LoadingTest, UndecodableSaveIsReportedOnceAndKeptAside) {
  const std::string garbage = "{\"version\":1, not json";
  putData(kMain, garbage);
  GameViewModel& m = build();
  EXPECT_EQ(errorCaptures("save_decode"), 1u);
  EXPECT_EQ(m.gold.peek(), 100);
  EXPECT_EQ(data("Mirefold.savedGame.v1.unreadable"), garbage);
  EXPECT_TRUE(json(kMain).is_object());
  // The aside copy is no key of the cloud snapshot and stays through later saves.
  m.gold.set(5);
  m.saveNow();
  EXPECT_EQ(data("Mirefold.savedGame.v1.unreadable"), garbage);

  // With analytics off nothing is sent.
  store = CountingStore();
  analytics->clear();
  standard->setBool("Mirefold.analyticsEnabled", false);
  putData(kMain, garbage);
  build();
  EXPECT_EQ(errorCaptures("save_decode"), 0u);
  EXPECT_EQ(data("Mirefold.savedGame.v1.unreadable"), garbage);
}

TEST_F(LoadingTest, WrongTypesFailTheWholeRecord) {
  for (const Json& change : {Json{{"totalAttacks", "12"}}, Json{{"gold", 1.5}}, Json{{"purchasedWeaponIDs", nullptr}},
                             Json{{"classicRecords", {{"knight", {{"best", 1}}}}}}, Json{{"missions", {{"daily", 1}}}}}) {
    SCOPED_TRACE(change.dump());
    store = CountingStore();
    analytics->clear();
    putData(kMain, savedGameText(change));
    build();
    EXPECT_EQ(errorCaptures("save_decode"), 1u);
    EXPECT_TRUE(store.contains("Mirefold.savedGame.v1.unreadable"));
  }
  // A bare array is no saved game either.
  store = CountingStore();
  putData(kMain, "[1,2]");
  build();
  EXPECT_TRUE(store.contains("Mirefold.savedGame.v1.unreadable"));
}

TEST_F(LoadingTest, LenientPartsOfTheFormat) {
  // Required keys only; nulls read as absent; unknown keys are ignored;
  // repeats collapse; classicTest false is no test rush.
  putData(kMain, savedGameText({{"bossMaxHP", nullptr},
                                {"purchasedWeaponIDs", {"Iron Sword", "Iron Sword"}},
                                {"somethingNew", {1, 2}},
                                {"totalAttacks", nullptr},
                                {"classicTest", false},
                                {"gold", 2.0}}));
  GameViewModel& m = build();
  EXPECT_FALSE(store.contains("Mirefold.savedGame.v1.unreadable"));
  EXPECT_EQ(m.gold.peek(), 2);
  EXPECT_EQ(m.purchasedWeaponIDs.peek(), (std::set<std::string>{"Iron Sword", "Rusty Dagger"}));
  EXPECT_FALSE(m.classicTest.peek());
  EXPECT_EQ(m.totalAttacks.peek(), 0);
}

TEST_F(LoadingTest, LadderPositionCarriesOver) {
  struct Case {
    const char* name;
    Json change;
    int level;
    bool complete;
    double healthShare;  // of the loaded maximum
  };
  const Case cases[] = {
      {"boss 37 killed", {{"bossLevel", 37}, {"bossCurrentHP", 0}, {"bossMaxHP", 1000}}, 38, false, 1.0},
      {"boss 98 killed", {{"bossLevel", 98}, {"bossCurrentHP", 0}, {"bossMaxHP", 1000}}, 99, false, 1.0},
      {"boss 99 killed", {{"bossLevel", 99}, {"bossCurrentHP", 0}, {"bossMaxHP", 1000}}, 99, true, 0.0},
      {"boss 20 at 30 %", {{"bossLevel", 20}, {"bossCurrentHP", 300}, {"bossMaxHP", 1000}}, 20, false, 0.3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    store = CountingStore();
    putData(kMain, savedGameText(c.change));
    GameViewModel& m = build();
    EXPECT_EQ(m.bossLevel.peek(), c.level);
    EXPECT_EQ(m.isComplete.peek(), c.complete);
    EXPECT_EQ(m.bossMaxHP.peek(), classicNormalBossMaxHP(c.level));
    EXPECT_DOUBLE_EQ(m.bossCurrentHP.peek(), c.healthShare * m.bossMaxHP.peek());
    if (c.complete) {
      EXPECT_EQ(m.heroStance.peek(), HeroPose::victory());
      EXPECT_EQ(m.bossStance.peek(), BossPose::defeated);
      EXPECT_TRUE(m.bossSlain.peek());
      EXPECT_EQ(m.bossesDefeated(), 99);
    }
  }
}

TEST_F(LoadingTest, UnknownIdsAreDroppedOrReplaced) {
  putData(kMain, savedGameText({{"purchasedWeaponIDs", {"Iron Sword", "Laser Sword"}},
                                {"equippedWeaponName", "Worldbreaker"},
                                {"unlockedAchievementIDs", {"first-boss", "moon-landing"}},
                                {"classicHeroes", true},
                                {"classicHero", toJsonValue(ClassicHero("pirate"))},
                                {"classicRecords", {{"knight", {{"best", 4}, {"clears", 0}, {"slain", 4}}},
                                                    {"pirate", {{"best", 9}, {"clears", 0}, {"slain", 9}}}}},
                                {"lifetimeKeyCounts", {{"A", 3}, {"B", 0}, {"", 7}, {"C", -2}, {"Space", 10}}},
                                {"lifetimeWritingPresses", 0}}));
  GameViewModel& m = build();
  EXPECT_EQ(m.purchasedWeaponIDs.peek(), (std::set<std::string>{"Iron Sword", "Rusty Dagger"}));
  EXPECT_EQ(m.equippedWeaponID.peek(), "Rusty Dagger");  // not owned
  EXPECT_EQ(m.currentDamage.peek(), 7);
  EXPECT_TRUE(m.unlockedAchievementIDs.peek().contains("first-boss"));
  EXPECT_FALSE(m.unlockedAchievementIDs.peek().contains("moon-landing"));
  EXPECT_EQ(m.classicHeroID.peek(), "knight");
  ASSERT_TRUE(m.classicHeroStorage);
  EXPECT_EQ(m.classicHeroStorage->heroID, "knight");
  EXPECT_EQ(m.classicRecords.peek().size(), 1u);
  EXPECT_EQ(m.lifetimeKeyCounts.peek(), (std::map<std::string, std::int64_t>{{"A", 3}, {"B", 0}, {"Space", 10}}));
  EXPECT_EQ(m.lifetimeKeyPresses.peek(), 13);
  EXPECT_EQ(m.lifetimeAlphabetCount.peek(), 1);
  EXPECT_EQ(m.lifetimeWritingPresses.peek(), 0);
}

TEST_F(LoadingTest, HugeKeyCountsSaturateTheirSum) {
  const auto big = std::numeric_limits<std::int64_t>::max();
  putData(kMain, savedGameText({{"lifetimeKeyCounts", {{"A", big}, {"B", big}}}}));
  GameViewModel& m = build();
  EXPECT_EQ(m.lifetimeKeyPresses.peek(), big);
  EXPECT_EQ(m.lifetimeAlphabetCount.peek(), 2);
}

TEST_F(LoadingTest, SavesFromBeforeHeroesGetTheKnight) {
  putData(kMain, savedGameText({{"bossLevel", 12}, {"bossCurrentHP", 10}, {"bossMaxHP", 20}}));
  GameViewModel& m = build();
  EXPECT_EQ(m.classicHeroID.peek(), "knight");
  EXPECT_EQ(m.classicRecords.peek().at("knight"), (ClassicHeroRecord{11, 0, 11}));

  // A save with heroes but none chosen keeps no hero and no record.
  store = CountingStore();
  putData(kMain, savedGameText({{"classicHeroes", true}, {"classicStartedAt", 5}}));
  GameViewModel& none = build();
  EXPECT_FALSE(none.classicHeroID.peek());
  EXPECT_FALSE(none.classicStartedAt.peek());
  EXPECT_TRUE(none.classicRecords.peek().empty());
  EXPECT_TRUE(none.needsClassicHeroPick());

  // Level 1 with the boss alive adds no record.
  store = CountingStore();
  putData(kMain, savedGameText());
  EXPECT_TRUE(build().classicRecords.peek().empty());
}

TEST_F(LoadingTest, MissingMissionsGetAFreshBoardForToday) {
  putData(kMain, savedGameText());
  GameViewModel& m = build();
  const MissionBoard& board = m.missions.peek();
  EXPECT_EQ(board.balanceVersion, 2);
  EXPECT_LE(board.daily.startsAt, clock.now());
  EXPECT_GT(board.daily.expiresAt, clock.now());
  EXPECT_LE(board.weekly.startsAt, clock.now());
  EXPECT_GT(board.weekly.expiresAt, clock.now());
}

TEST_F(LoadingTest, RosterIsRepairedRerolledOrRebuilt) {
  // No roster: the legacy roster for the level.
  putData(kMain, savedGameText({{"bossLevel", 5}, {"bossCurrentHP", 10}, {"bossMaxHP", 20}}));
  GameViewModel& legacy = build();
  EXPECT_EQ(legacy.encounterNames.peek().size(), 99u);
  EXPECT_TRUE(Bestiary::isValidRoster(legacy.encounterNames.peek()));

  // A valid, ordered roster loads unchanged.
  const std::vector<std::string> roster = legacy.encounterNames.peek();
  store = CountingStore();
  putData(kMain, savedGameText({{"bossLevel", 5}, {"bossCurrentHP", 10}, {"bossMaxHP", 20}, {"encounterNames", roster}}));
  EXPECT_EQ(build().encounterNames.peek(), roster);

  // An unknown name is replaced; the rest stay.
  std::vector<std::string> broken = roster;
  broken[40] = "Nobody At All";
  store = CountingStore();
  putData(kMain, savedGameText({{"bossLevel", 5}, {"bossCurrentHP", 10}, {"bossMaxHP", 20}, {"encounterNames", broken}}));
  const auto repaired = build().encounterNames.peek();
  EXPECT_TRUE(Bestiary::isValidRoster(repaired));
  EXPECT_NE(repaired[40], "Nobody At All");
  for (int i = 0; i < 4; ++i) EXPECT_EQ(repaired[static_cast<std::size_t>(i)], roster[static_cast<std::size_t>(i)]);
}

TEST_F(LoadingTest, ReadableGameLoadsAndSavesUnchanged) {
  GameViewModel& first = build();
  first.gold.set(4321);
  first.bossLevel.set(17);
  first.bossMaxHP.set(first.classicBossMaxHP(17));
  first.bossCurrentHP.set(1000);
  first.purchasedWeaponIDs.set({"Rusty Dagger", "Iron Sword"});
  first.equippedWeaponID.set("Iron Sword");
  first.lifetimeKeyCounts.set({{"Q", 12}, {"Space", 3}});
  first.lifetimeWritingPresses.set(14);
  first.totalAttacks.set(77);
  first.setClassicHeroStorage(ClassicHero("monk"));
  first.classicHeroID.set("monk");
  first.classicRecords.set({{"monk", ClassicHeroRecord{16, 0, 16}}});
  first.classicStartedAt.set(Date{1000});
  first.checkAchievements(std::nullopt, false);  // as any load would
  first.saveNow();
  const auto bytes = data(kMain);

  GameViewModel& second = build();
  EXPECT_EQ(data(kMain), bytes);
  EXPECT_EQ(second.gold.peek(), 4321);
  EXPECT_EQ(second.bossLevel.peek(), 17);
  EXPECT_EQ(second.bossCurrentHP.peek(), 1000);
  EXPECT_EQ(second.equippedWeaponID.peek(), "Iron Sword");
  EXPECT_EQ(second.currentDamage.peek(), 10);
  EXPECT_EQ(second.lifetimeKeyPresses.peek(), 15);
  EXPECT_EQ(second.classicHeroID.peek(), "monk");
  EXPECT_EQ(second.classicStartedAt.peek(), Date{1000});
  EXPECT_FALSE(store.contains("Mirefold.savedGame.v1.unreadable"));
}

}  // namespace
}  // namespace tarnwick::testing_model
