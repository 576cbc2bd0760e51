// The classic victory screen's texts and actions over a model: the test and
// real forms, the primary action read at the tap, the hero and its records,
// the rush time, the share section's flag, the chapter grid, the weapon card
// and the rewards.

#include <gtest/gtest.h>

#include "mainwindow/VictoryCards.h"
#include "model/ModelFixture.h"
#include "raid/engine/RoguelikeLegacy.h"
#include "raid/screens/DurationText.h"
#include "server/FeatureFlags.h"

namespace tarnwick::mainwindow {
namespace {

class VictoryCardsTest : public testing_model::ModelTest {
 protected:
  VictoryScreen screen(GameViewModel& m) { return victoryScreen(m, "en_US"); }
};

TEST_F(VictoryCardsTest, TestAndRealFormsAndThePrimaryActionAtTheTap) {
  GameViewModel& m = build();
  VictoryScreen real = screen(m);
  EXPECT_EQ(real.title, "CLASSIC COMPLETE");
  EXPECT_EQ(real.note, "Choose Classic to start fresh. Your trophies and records stay.");
  EXPECT_EQ(real.primaryLabel, "Select mode");
  EXPECT_FALSE(real.showsTestNotice);
  EXPECT_TRUE(real.showsRushCard);

  m.startClassicRush(RoguelikeHero::knight(), true);
  ASSERT_TRUE(m.classicTest.peek());
  const VictoryScreen test = screen(m);
  EXPECT_EQ(test.title, "TEST RUSH COMPLETE");
  EXPECT_EQ(test.note, "Your real rush is waiting where you left it.");
  EXPECT_EQ(test.primaryLabel, "End test rush");
  EXPECT_TRUE(test.showsTestNotice);
  EXPECT_FALSE(test.showsRushCard);
  EXPECT_FALSE(test.showsShareSection);

  // Drawn in the test form, but the tap reads the model again.
  m.modePickRequested.set(false);
  victoryPrimary(m);
  EXPECT_FALSE(m.classicTest.peek());
  EXPECT_FALSE(m.modePickRequested.peek());
  victoryPrimary(m);
  EXPECT_TRUE(m.modePickRequested.peek());
}

TEST_F(VictoryCardsTest, HeroNameAndRecords) {
  GameViewModel& m = build();
  VictoryScreen v = screen(m);
  EXPECT_EQ(v.heroName, "Knight");
  EXPECT_EQ(v.heroLine, "The keep falls silent. Knight has beaten all 99 bosses.");
  EXPECT_EQ(v.rushTitle, "Knight's first rush");
  EXPECT_EQ(v.rushSubtitle, "0 bosses slain by this hero in Classic");
  EXPECT_EQ(v.clearsBadge, "×0");

  struct Case { std::int64_t clears; const char* title; const char* badge; };
  for (const Case& c : {Case{1, "Knight's first rush", "×1"}, Case{2, "Knight's rush #2", "×2"}}) {
    m.classicRecords.set({{"knight", ClassicHeroRecord{99, c.clears, 1234}}});
    v = screen(m);
    EXPECT_EQ(v.rushTitle, c.title);
    EXPECT_EQ(v.clearsBadge, c.badge);
    EXPECT_EQ(v.rushSubtitle, "1,234 bosses slain by this hero in Classic");
  }
}

TEST_F(VictoryCardsTest, RushTimeNeedsBothEnds) {
  GameViewModel& m = build();
  m.classicStartedAt.set(std::nullopt);
  m.classicEndedAt.set(Date{100});
  EXPECT_EQ(screen(m).rushTimeText, "—");
  m.classicStartedAt.set(Date{100 - 3725});
  EXPECT_EQ(screen(m).rushTimeText, screens::durationText(3725));
}

TEST_F(VictoryCardsTest, ShareSectionOnlyWithTheBooleanFlagAndAStore) {
  GameViewModel& m = build();
  struct Case { FlagValue value; bool shows; };
  for (const Case& c : {Case{FlagValue(true), true}, Case{FlagValue(false), false}, Case{FlagValue(1.0), false},
                        Case{FlagValue(std::string("true")), false}}) {
    m.featureFlags->values.set({{"share-runs", c.value}});
    EXPECT_EQ(screen(m).showsShareSection, c.shows);
  }
}

TEST_F(VictoryCardsTest, ChapterGridWeaponAndTotals) {
  GameViewModel& m = build();
  const VictoryScreen v = screen(m);
  int gold = 0;
  for (const ChapterBossCell& c : v.chapters) gold += c.gold;
  EXPECT_EQ(gold, 1);
  EXPECT_EQ(v.chapters[0].tag, "CH 1");
  EXPECT_EQ(v.chapters[8].tag, "CH 9");
  EXPECT_EQ(v.chapters[9].tag, "FINAL");
  EXPECT_TRUE(v.chapters[9].gold);
  EXPECT_EQ(v.chapters[0].bossName, m.encounterNames.peek()[9]);
  EXPECT_EQ(v.chapters[0].tooltip, v.chapters[0].bossName + " · Original Dungeon");
  EXPECT_EQ(v.chapters[9].accessibilityLabel, v.chapters[9].bossName + ", boss of Overgrown Temple");

  ASSERT_TRUE(v.weapon.has_value());
  EXPECT_EQ(v.weapon->weapon.id, m.equippedWeaponID.peek());
  EXPECT_NE(v.weapon->detail.find(" damage per hit · 1 of "), std::string::npos);

  m.equippedWeaponID.set("no-such-weapon");
  EXPECT_FALSE(screen(m).weapon.has_value());

  m.gold.set(12345);
  EXPECT_EQ(screen(m).goldLine, "12,345 gold remaining");
  EXPECT_EQ(screen(m).trophiesLine, "0 trophies earned");
}

TEST_F(VictoryCardsTest, ThePetBesideTheHeroIsTheLegacysChosenAndAdoptedOne) {
  GameViewModel& m = build();
  EXPECT_EQ(screen(m).pet, std::nullopt);
  // A choice of a pet never adopted is no pet.
  m.legacy.modify([](RoguelikeLegacy& legacy) { legacy.petChoice = "griffin"; });
  EXPECT_EQ(screen(m).pet, std::nullopt);
  m.legacy.modify([](RoguelikeLegacy& legacy) { legacy.adoptPet(RaidPet::griffin); });
  EXPECT_EQ(screen(m).pet, RaidPet::griffin);
}

TEST_F(VictoryCardsTest, RewardsAndTheAppearStep) {
  EXPECT_EQ(victoryReward(99), 2970);
  EXPECT_EQ(victoryReward(90), 2700);
  EXPECT_EQ(victoryReward(95), 1425);

  GameViewModel& m = build();
  m.bossLevel.set(99);
  EXPECT_EQ(screen(m).bossLine, m.currentEncounterName() + " · +2,970 gold");

  m.latestAchievement.set(Achievement::catalog()[0]);
  victoryAppeared(m);
  EXPECT_FALSE(m.latestAchievement.peek().has_value());
}

}  // namespace
}  // namespace tarnwick::mainwindow
