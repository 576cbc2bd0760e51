#include <gtest/gtest.h>

#include <cmath>

#include "RunFightFixture.h"

namespace tarnwick {
namespace {

using testing::fightingRun;
using testing::fightOffer;
using testing::kFightNow;
using testing::kFightRolls;

KeyContext letter(const char* key) {
  KeyContext context;
  context.key = key;
  return context;
}

TEST(RunBlowTest, NoBlowOutsideAFight) {
  for (auto phase : {RoguelikeRun::Phase::choosingFoe, RoguelikeRun::Phase::looting, RoguelikeRun::Phase::dead,
                     RoguelikeRun::Phase::cleared, RoguelikeRun::Phase::choosingRealm}) {
    RoguelikeRun run = fightingRun();
    run.phase = phase;
    const RoguelikeRun before = run;
    EXPECT_FALSE(run.hit(letter("K"), kFightRolls, 0.5, kFightNow)) << RoguelikeRun::phaseName(phase);
    EXPECT_TRUE(run == before);
  }
  RoguelikeRun beaten = fightingRun();
  beaten.enemyHP = 0;
  const RoguelikeRun beatenBefore = beaten;
  EXPECT_FALSE(beaten.hit(letter("K"), kFightRolls, 0.5, kFightNow));
  EXPECT_TRUE(beaten == beatenBefore);
  RoguelikeRun foeless = fightingRun();
  foeless.foe.reset();
  EXPECT_FALSE(foeless.hit(letter("K"), kFightRolls, 0.5, kFightNow));
}

TEST(RunBlowTest, CriticalChanceCapsAtThreeQuarters) {
  RoguelikeRun run = fightingRun();
  // Seven fury boons and the rogue's own chance sum far above 1.
  for (int i = 0; i < 7; ++i) run.boons.push_back(Boon{BoonKind::fury, 7});
  run.enemyMaxHP = run.enemyHP = 1e12;
  run.health = run.unroundedMaxHealth();
  EXPECT_GT(run.powerSheet()->rawCriticalChance, 0.75);
  RoguelikeRun exact = run;
  const auto atCap = exact.hit(letter("K"), kFightRolls, 0.75, kFightNow);
  ASSERT_TRUE(atCap);
  EXPECT_FALSE(atCap->critical);
  const auto below = run.hit(letter("K"), kFightRolls, 0.7499, kFightNow);
  ASSERT_TRUE(below);
  EXPECT_TRUE(below->critical);
  EXPECT_EQ(run.recapStored->criticalHits, 1);

  RoguelikeRun plain = fightingRun("knight");
  plain.enemyMaxHP = plain.enemyHP = 1e12;
  EXPECT_FALSE(plain.hit(letter("K"), kFightRolls, 0, kFightNow)->critical);
}

TEST(RunBlowTest, ScriptedBlowDealsTheFormulaAndCountsTheStroke) {
  RoguelikeRun run = fightingRun("rogue", fightOffer("Troll", 1));
  run.enemyMaxHP = run.enemyHP = 1e9;
  const auto sheet = run.powerSheet();
  KeyContext context = letter("K");
  KeyContext filled = context;
  filled.healthPercent = 100;
  filled.foePercent = 100;
  filled.fightStroke = 1;
  const double x = 1 - run.foeSkillStrength().untouched;
  const double factor = foeSkillStrokeFactor(run.foeSkills(), filled, false, x).factor;
  const auto rule = run.fightRule();
  const double r = rule ? rule->factor(filled) : 1;
  const double expected = (RoguelikeHero::lookup("rogue").baseDamage + sheet->flat) *
                          std::max(0.2, 1 + sheet->keyedMultiplier(filled)) * levelGrowth(1) *
                          run.fightLevelCurve() * r * factor;
  const auto outcome = run.hit(context, kFightRolls, 0.999, kFightNow);
  ASSERT_TRUE(outcome);
  EXPECT_DOUBLE_EQ(outcome->damage, expected);
  EXPECT_DOUBLE_EQ(outcome->foeFactor, factor);
  EXPECT_EQ(outcome->bonusDamage, 0);
  EXPECT_EQ(run.hits, 1);
  EXPECT_EQ(run.fightStrokes, 1);
  EXPECT_DOUBLE_EQ(run.enemyHP, 1e9 - expected);
  EXPECT_EQ(run.idleSeconds, 0);
  // The first stroke of a fight adds no seconds to the pace.
  EXPECT_EQ(run.fightPace->seconds, 0);
  EXPECT_EQ(run.fightPace->strokes, 1);
}

TEST(RunBlowTest, PaceCountsGapsUpToThirtySeconds) {
  RoguelikeRun run = fightingRun();
  run.enemyMaxHP = run.enemyHP = 1e9;
  run.hit(letter("K"), kFightRolls, 0.999, kFightNow);
  KeyContext late = letter("K");
  late.secondsSincePrevious = 45;
  run.hit(late, kFightRolls, 0.999, kFightNow);
  EXPECT_EQ(run.fightPace->seconds, 30);
  run.idleSeconds = 2.5;
  run.hit(letter("K"), kFightRolls, 0.999, kFightNow);  // no gap given: the idle time counts
  EXPECT_EQ(run.fightPace->seconds, 32.5);
  EXPECT_EQ(run.fightPace->strokes, 3);
}

TEST(RunBlowTest, KeyedMultiplierFloorsAtOneFifth) {
  RoguelikeRun run = fightingRun("rogue");
  run.level = 555;  // a key no other test builds, so the sheet below is the run's
  run.enemyMaxHP = run.enemyHP = 1e15;
  PowerSheet weak;
  weak.multiplier = -0.9;
  PowerSheetCache::shared().sheet(run.powerKey(), [&] { return weak; });
  ASSERT_EQ(run.powerSheet()->multiplier, -0.9);
  KeyContext filled = letter("K");
  filled.fightStroke = 1;
  const double x = 1 - run.foeSkillStrength().untouched;
  const double factor = foeSkillStrokeFactor(run.foeSkills(), filled, false, x).factor;
  const auto rule = run.fightRule();
  const double r = rule ? rule->factor(filled) : 1;
  const auto outcome = run.hit(letter("K"), kFightRolls, 0.999, kFightNow);
  ASSERT_TRUE(outcome);
  EXPECT_DOUBLE_EQ(outcome->damage, RoguelikeHero::lookup("rogue").baseDamage * 0.2 * levelGrowth(555) *
                                        run.fightLevelCurve() * r * factor);
}

TEST(RunBlowTest, LongShotOnlyStrictlyAboveTheThreshold) {
  RoguelikeRun run = fightingRun("archer");
  const auto kit = run.marksmanship();
  ASSERT_TRUE(kit);
  run.enemyMaxHP = 1000;
  // foePercent exactly at the threshold: the plain multiplier.
  run.enemyHP = kit->longShotAbove * 10;
  RoguelikeRun atThreshold = run;
  const auto plain = atThreshold.hit(letter("K"), kFightRolls, 0, kFightNow);
  RoguelikeRun above = run;
  above.enemyHP = kit->longShotAbove * 10 + 1;
  const auto longShot = above.hit(letter("K"), kFightRolls, 0, kFightNow);
  ASSERT_TRUE(plain && longShot);
  ASSERT_TRUE(plain->critical && longShot->critical);
  const double m0 = run.powerSheet()->keyedCriticalMultiplier(letter("K"));
  ASSERT_GT(kit->longShotMultiplier, m0);
  // One more health point moves foePercent by 0.1, far less than the long shot adds.
  EXPECT_NEAR(longShot->damage / plain->damage, kit->longShotMultiplier / m0, 0.01);
}

TEST(RunBlowTest, HealingOverflowsIntoTheBarrier) {
  RoguelikeRun run = fightingRun("rogue");
  run.weaponID = "chalice-glaive";
  run.health = run.unroundedMaxHealth();
  const auto sheet = run.powerSheet();
  ASSERT_GT(sheet->overheal, 0);
  run.heal(10);
  EXPECT_DOUBLE_EQ(run.health, run.unroundedMaxHealth());
  EXPECT_DOUBLE_EQ(*run.barrierStored, std::min(10 * sheet->overheal, run.barrierCapacity()));
  run.heal(1e6);
  EXPECT_DOUBLE_EQ(*run.barrierStored, run.barrierCapacity());

  RoguelikeRun noOverheal = fightingRun("rogue");
  noOverheal.health = noOverheal.unroundedMaxHealth() - 3;
  noOverheal.heal(10);
  EXPECT_DOUBLE_EQ(noOverheal.health, noOverheal.unroundedMaxHealth());
  EXPECT_FALSE(noOverheal.barrierStored);
  for (double bad : {0.0, -1.0, std::nan(""), HUGE_VAL}) {
    RoguelikeRun same = run;
    same.heal(bad);
    same.gainBarrier(bad);
    EXPECT_TRUE(same == run);
  }
  // A stored barrier above a capacity that fell counts only up to it.
  run.barrierStored = 1e6;
  run.gainBarrier(0.5);
  EXPECT_DOUBLE_EQ(*run.barrierStored, run.barrierCapacity());
}

TEST(RunBlowTest, WoundsMarkOnceAndClearAtHalfHealth) {
  RoguelikeRun run = fightingRun("knight");
  run.resolveStrokes = 100;
  const double keep = RoguelikeHero::lookup("knight").chivalry->woundKeep;
  const double top = run.unroundedMaxHealth();
  run.health = 0.2 * top;
  run.noteWounds();
  EXPECT_EQ(run.resolveShaken, true);
  EXPECT_DOUBLE_EQ(*run.resolveStrokes, 100 * keep);
  run.noteWounds();
  EXPECT_DOUBLE_EQ(*run.resolveStrokes, 100 * keep);
  run.health = 0.4 * top;
  run.noteWounds();
  EXPECT_EQ(run.resolveShaken, true);
  run.health = 0.5 * top;
  run.noteWounds();
  EXPECT_FALSE(run.resolveShaken);
}

TEST(RunBlowTest, StrokeDamagePreview) {
  RoguelikeRun run = fightingRun("rogue");
  const double standard = run.strokeDamage();
  run.foe.reset();
  EXPECT_DOUBLE_EQ(run.strokeDamage(), standard);
  run.phase = RoguelikeRun::Phase::choosingFoe;
  run.level = 31;
  EXPECT_DOUBLE_EQ(run.strokeDamage(), (RoguelikeHero::lookup("rogue").baseDamage + run.powerSheet()->flat) *
                                           std::max(0.2, 1 + run.powerSheet()->keyedMultiplier(KeyContext{})) *
                                           levelGrowth(31) * levelCurve(31).relative);
}

TEST(RunBlowTest, KillingBlowHealsThenWins) {
  RoguelikeRun run = fightingRun("rogue");
  run.enemyHP = 0.01;
  run.health = 1;
  const auto outcome = run.hit(letter("K"), kFightRolls, 0.999, kFightNow);
  ASSERT_TRUE(outcome);
  EXPECT_TRUE(outcome->defeated);
  EXPECT_EQ(run.wins, 1);
  EXPECT_GT(run.health, 1);
  EXPECT_NE(run.phase, RoguelikeRun::Phase::fighting);
  EXPECT_EQ(outcome->levelsGained, run.level - 1);
}

}  // namespace
}  // namespace tarnwick
