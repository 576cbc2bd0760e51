#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "raid/pets/RaidPets.h"
#include "RunFightFixture.h"

namespace tarnwick {
namespace {

using testing::fightingRun;
using testing::fightOffer;
using testing::kFightNow;
using testing::kFightRolls;

TEST(RunFightClockTest, BadSecondsChangeNothing) {
  RoguelikeRun run = fightingRun();
  for (double seconds : {0.0, -3.0, std::numeric_limits<double>::infinity(), std::nan("")}) {
    RoguelikeRun same = run;
    same.advance(seconds, kFightRolls, kFightNow);
    EXPECT_TRUE(same == run) << seconds;
    EXPECT_FALSE(same.petStrike(kFightNow, kFightRolls, seconds));
  }
  RoguelikeRun idle = run;
  idle.phase = RoguelikeRun::Phase::choosingFoe;
  const RoguelikeRun idleBefore = idle;
  idle.advance(10, kFightRolls, kFightNow);
  EXPECT_TRUE(idle == idleBefore);
}

TEST(RunFightClockTest, BlowsFallOnTheClockAgainstBarrierThenHealth) {
  RoguelikeRun run = fightingRun("rogue");
  const double interval = run.blowInterval().seconds;
  const double blow = run.foeBlow().damage;
  ASSERT_GT(blow, 0);
  const double start = run.health;
  run.advance(interval * 2.5, kFightRolls, kFightNow);
  EXPECT_DOUBLE_EQ(run.idleSeconds, interval * 2.5);
  EXPECT_NEAR(run.health, start - 2 * blow, 1e-9);
  EXPECT_NEAR(*run.blowClock, interval * 0.5, 1e-9);
  EXPECT_NEAR(run.recapStored->healthLost, 2 * blow, 1e-9);
}

TEST(RunFightClockTest, BlowIsCutToATenthOfMaximumHealth) {
  RoguelikeRun run = fightingRun();
  run.partyBlowScale = 1e6;
  EXPECT_DOUBLE_EQ(run.foeBlow().damage, 0.1 * run.unroundedMaxHealth());
}

TEST(RunFightClockTest, FallingHeroTakesOnlyWhatIsLeft) {
  RoguelikeRun run = fightingRun();
  run.partyBlowScale = 1e6;
  run.health = 0.5;
  run.advance(run.blowInterval().seconds, kFightRolls, kFightNow);
  EXPECT_EQ(run.health, 0);
  EXPECT_DOUBLE_EQ(run.recapStored->healthLost, 0.5);
  EXPECT_EQ(run.phase, RoguelikeRun::Phase::dead);
}

TEST(RunFightClockTest, SurvivalSeconds) {
  RoguelikeRun run = fightingRun();
  const double blow = run.foeBlow().damage;
  const double interval = run.blowInterval().seconds;
  run.health = blow * 3.5;  // four blows fell the hero
  run.blowClock = 2;
  const auto survival = run.survivalSeconds();
  EXPECT_NEAR(survival.seconds, interval * 3 + (interval - 2), 1e-9);
  EXPECT_EQ(survival.venom, run.blowInterval().venom);
}

TEST(RunFightClockTest, IntervalFloorOnlyInTheClock) {
  RoguelikeRun run = fightingRun("monk");
  run.level = 777;  // a key no other test builds, so the sheet below is the run's
  run.vimMode = Stances::Mode::normal;
  PowerSheet quick;
  quick.blowSlow = -0.5;
  quick.meditationGrace = -1.49;
  PowerSheetCache::shared().sheet(run.powerKey(), [&] { return quick; });
  ASSERT_EQ(run.powerSheet()->meditationGrace, -1.49);
  const double interval = run.blowInterval().seconds;
  ASSERT_LT(interval, 0.1);
  run.partyBlowScale = 1e-6;
  run.health = run.unroundedMaxHealth();
  const double blow = run.foeBlow().damage;
  run.advance(1.05, kFightRolls, kFightNow);
  EXPECT_NEAR(run.recapStored->healthLost / blow, 10, 1e-6);
  EXPECT_NEAR(*run.blowClock, 0.05, 1e-9);
  // The survival estimate keeps the unraised interval.
  run.blowClock = 0;
  const double blows = std::ceil(run.health / blow);
  EXPECT_NEAR(run.survivalSeconds().seconds, interval * blows, 1e-9 * interval * blows);
}

TEST(RunFightClockTest, PetStrikesOnItsOwnClock) {
  RoguelikeRun run = fightingRun("rogue");
  RaidPet striker = RaidPet::blackCat;
  for (RaidPet pet : allRaidPets())
    if (attack(pet)) {
      striker = pet;
      break;
    }
  const PetAttack petAttack = *attack(striker);
  run.petStored = std::string(rawValue(striker));
  run.enemyMaxHP = run.enemyHP = 1e12;
  const double t = petAttack.interval;
  EXPECT_FALSE(run.petStrike(kFightNow, kFightRolls, t * 0.7));
  EXPECT_NEAR(*run.petClock, t * 0.7, 1e-9);
  const auto first = run.petStrike(kFightNow, kFightRolls, t * 0.7);
  ASSERT_TRUE(first);
  EXPECT_NEAR(*run.petClock, t * 0.4, 1e-9);
  EXPECT_FALSE(first->critical);
  EXPECT_EQ(first->bonusDamage, first->damage);
  EXPECT_EQ(first->skillHits, FoeSkillHits{});
  EXPECT_EQ(run.hits, 0);
  const auto two = run.petStrike(kFightNow, kFightRolls, t * 2);
  ASSERT_TRUE(two);
  EXPECT_NEAR(two->damage, 2 * first->damage, 1e-6 * first->damage);

  RoguelikeRun quiet = fightingRun();
  quiet.petStored = "turtle";
  EXPECT_FALSE(quiet.petStrike(kFightNow, kFightRolls, 100));
  EXPECT_FALSE(quiet.petClock);
}

TEST(RunFightClockTest, ABlowBeyondEveryNumberFellsTheFoeAndTheRunStaysStorable) {
  // An infinite blow counts as the foe's health; one that is not a number
  // counts as nothing.
  for (const double blow : {std::numeric_limits<double>::infinity(), std::nan("")}) {
    SCOPED_TRACE(blow);
    RoguelikeRun run = fightingRun("rogue");
    const double before = run.enemyHP;
    const double counted = std::isnan(blow) ? 0 : before;
    const FoeOffer foe = *run.foe;
    const StrokeOutcome outcome =
        run.landUnkeyedBlow(foe, *run.powerSheet(), blow, 1, run.level, kFightRolls, kFightNow);
    EXPECT_EQ(outcome.damage, counted);
    EXPECT_EQ(outcome.defeated, counted > 0);
    ASSERT_TRUE(run.recapStored);
    EXPECT_EQ(run.recapStored->biggestHit, counted);
    EXPECT_EQ(run.recapStored->damageDealt, counted);
    EXPECT_TRUE(encodeJsonText(run).ok());
  }
}

TEST(RunFightClockTest, PetFindAndRelicWin) {
  EXPECT_DOUBLE_EQ(petFindChance(-2), 0.8);
  EXPECT_DOUBLE_EQ(petFindChance(0), 0.8);
  EXPECT_DOUBLE_EQ(petFindChance(1), 0.3);
  EXPECT_DOUBLE_EQ(petFindChance(3), 0.075);
  EXPECT_DOUBLE_EQ(petFindChance(5), 0.01875);
  EXPECT_EQ(relicDropWin(12, 0.999999), 12);
  EXPECT_EQ(relicDropWin(12, 0), 6);
  EXPECT_EQ(relicDropWin(3, 0.5), 6);
}

TEST(RunFightClockTest, ThornsAnswerBlows) {
  RoguelikeRun run = fightingRun("rogue");
  run.weaponID = "crown-of-thorns";
  ASSERT_GT(run.powerSheet()->thorns, 0);
  const double before = run.enemyHP;
  run.advance(run.blowInterval().seconds, kFightRolls, kFightNow);
  EXPECT_LT(run.enemyHP, before);
}

}  // namespace
}  // namespace tarnwick
