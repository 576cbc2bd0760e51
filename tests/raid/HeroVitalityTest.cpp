// The texts of the raid hero's vitality panel: the wound label, the sizing
// strings, when the barrier shows, the level caption at the difficulty's cap
// and the one spoken summary, including figures no integer can hold.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "common/RelicPicks.h"
#include "raid/RunFightFixture.h"
#include "raid/screens/HeroVitality.h"

namespace tarnwick::screens {
namespace {

// A knight in a fight, optionally wearing an overheal trinket (a barrier
// capacity of 30 % of its maximum health).
RoguelikeRun knight(double health, bool overheal) {
  RoguelikeRun run = testing::fightingRun("knight");
  if (overheal) run.trinketID = testing::overhealTrinket()->id;
  run.health = health;
  return run;
}

TEST(HeroVitality, TheSummaryNamesHealthBarrierAndWoundWithTheExperienceLine) {
  ASSERT_NE(testing::overhealTrinket(), nullptr);
  RoguelikeRun run = knight(100, true);
  run.level = 12;
  const int64_t most = run.maxHealth();  // the trinket's bonus on the knight's 130
  ASSERT_GE(most, 130);
  ASSERT_LT(most, 1000);
  const int64_t capacity = std::llround(run.barrierCapacity());
  ASSERT_GE(capacity, 39);
  run.barrierStored = double(capacity);
  const std::string most_ = std::to_string(most), capacity_ = std::to_string(capacity);
  VitalityTexts t = vitalityTexts(run);
  EXPECT_EQ(t.accessibilityLabel, "Knight level 12, health 100 of " + most_ + ", Barrier " + capacity_ + " of " +
                                      capacity_ + ". " + run.experienceLine());
  EXPECT_EQ(t.healthLabel, "Health");
  EXPECT_EQ(t.healthSymbol, "heart.fill");
  EXPECT_EQ(t.healthSizing, "000/" + most_);
  EXPECT_TRUE(t.showsBarrier);
  EXPECT_EQ(t.barrierSizing, "00");
  EXPECT_EQ(t.levelText, "Level 12");

  // Below 30 % in the fight: wounded, said last before the experience.
  run.health = 0.3 * run.unroundedMaxHealth() - 0.6;
  t = vitalityTexts(run);
  EXPECT_EQ(t.healthLabel, "Wounded");
  EXPECT_EQ(t.healthSymbol, "heart.slash.fill");
  EXPECT_EQ(t.accessibilityLabel, "Knight level 12, health " + std::to_string(std::llround(run.health)) + " of " +
                                      most_ + ", Barrier " + capacity_ + " of " + capacity_ + ", wounded. " +
                                      run.experienceLine());
}

TEST(HeroVitality, WithoutRegenerationOrOverhealNoShieldShowsYetTheBarrierIsNamed) {
  RoguelikeRun run = knight(130, false);
  run.barrierStored = 25;  // a stored barrier without capacity counts for nothing
  const VitalityTexts t = vitalityTexts(run);
  EXPECT_FALSE(t.showsBarrier);
  EXPECT_EQ(t.barrierSizing, "0");
  EXPECT_NE(t.accessibilityLabel.find(", Barrier 0 of 0. "), std::string::npos) << t.accessibilityLabel;
}

TEST(HeroVitality, TheNextLevelCaptionReadsMaxOnlyAtTheCapOfADifficulty) {
  struct Case {
    bool difficulty;
    int64_t level;
    const char* caption;
  };
  const Case cases[] = {
      {false, 1, "Level 2"},     {false, 300, "Level 301"}, {false, 5000, "Level 5001"},
      {true, 299, "Level 300"}, {true, 300, "MAX"},         {true, 301, "MAX"},
  };
  for (const Case& c : cases) {
    RoguelikeRun run = knight(130, false);
    if (c.difficulty) run.difficultyStored = RaidDifficulty(0);
    run.level = c.level;
    EXPECT_EQ(vitalityTexts(run).nextLevelCaption, c.caption) << c.level << (c.difficulty ? " with" : " without");
  }
}

// Figures that are not finite read 0 through the checked roundings instead
// of reaching an integer conversion; an unknown hero speaks as the default.
TEST(HeroVitality, FiguresThatAreNotFiniteReadZeroAndAnUnknownHeroIsTheDefault) {
  RoguelikeRun run = knight(std::numeric_limits<double>::quiet_NaN(), true);
  run.barrierStored = std::numeric_limits<double>::quiet_NaN();
  const std::string most = std::to_string(run.maxHealth());
  const std::string capacity = std::to_string(std::llround(run.barrierCapacity()));
  VitalityTexts t = vitalityTexts(run);
  EXPECT_NE(t.accessibilityLabel.find("health 0 of " + most + ", Barrier 0 of " + capacity), std::string::npos)
      << t.accessibilityLabel;
  run.health = std::numeric_limits<double>::infinity();
  run.barrierStored = std::numeric_limits<double>::infinity();
  t = vitalityTexts(run);
  EXPECT_NE(t.accessibilityLabel.find("health 0 of " + most + ", Barrier " + capacity + " of " + capacity),
            std::string::npos)
      << t.accessibilityLabel;

  run.heroID = "no-such-hero";
  EXPECT_EQ(vitalityTexts(run).accessibilityLabel.rfind("Knight level ", 0), 0u);
}

TEST(HeroVitality, SizingStringsHoldOneZeroPerDigit) {
  EXPECT_EQ(zeroDigits(0), "0");
  EXPECT_EQ(zeroDigits(9), "0");
  EXPECT_EQ(zeroDigits(10), "00");
  EXPECT_EQ(zeroDigits(1'000'000), "0000000");
  EXPECT_EQ(zeroDigits(-45), "00");
  EXPECT_EQ(zeroDigits(std::numeric_limits<int64_t>::min()), std::string(19, '0'));
}

}  // namespace
}  // namespace tarnwick::screens
