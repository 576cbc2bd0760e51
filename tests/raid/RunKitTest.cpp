#include <gtest/gtest.h>

#include "raid/engine/RunClassKits.h"
#include "RunFightFixture.h"

namespace tarnwick {
namespace {

using testing::fightingRun;

TEST(RunKitTest, EmptySheetKeepsEveryRosterKit) {
  const PowerSheet empty;
  for (const char* id : {"knight", "archer", "lightbringer", "monk", "wizard", "evoker", "barbarian", "bard",
                         "engineer"}) {
    const RoguelikeHero& hero = RoguelikeHero::lookup(id);
    if (hero.fury) {
      EXPECT_EQ(adjustedKit(*hero.fury, empty), *hero.fury) << id;
    }
    if (hero.stances) {
      EXPECT_EQ(adjustedKit(*hero.stances, empty), *hero.stances) << id;
    }
    if (hero.arcane) {
      EXPECT_EQ(adjustedKit(*hero.arcane, empty), *hero.arcane) << id;
    }
    if (hero.evocation) {
      EXPECT_EQ(adjustedKit(*hero.evocation, empty), *hero.evocation) << id;
    }
    if (hero.chivalry) {
      EXPECT_EQ(adjustedKit(*hero.chivalry, empty), *hero.chivalry) << id;
    }
    if (hero.flame) {
      EXPECT_EQ(adjustedKit(*hero.flame, empty), *hero.flame) << id;
    }
    if (hero.marksmanship) {
      EXPECT_EQ(adjustedKit(*hero.marksmanship, empty), *hero.marksmanship) << id;
    }
    if (hero.daylight) {
      EXPECT_EQ(adjustedKit(*hero.daylight, empty), *hero.daylight) << id;
    }
    if (hero.ballad) {
      EXPECT_EQ(adjustedKit(*hero.ballad, empty), *hero.ballad) << id;
    }
  }
}

TEST(RunKitTest, AdjustmentsAndTheirBounds) {
  PowerSheet s;
  s.insertPower = 0.3;
  s.swapRecovery = 0.25;
  s.lateDusk = 45;
  s.nightWard = 0.25;
  s.quickTuning = 15;
  s.lutePower = 0.2;
  s.burstPower = 0.2;

  Stances monk;
  monk.insertShare = 0.6;
  EXPECT_DOUBLE_EQ(adjustedKit(monk, s).insertShare, 0.8);

  Evocation evoker;
  evoker.cooldownStrokes = 10;
  EXPECT_EQ(adjustedKit(evoker, s).cooldownStrokes, 8);

  Daylight day;
  day.dusk = 1080;
  day.nightPenalty = 0.3;
  EXPECT_EQ(adjustedKit(day, s).dusk, 1110);
  EXPECT_DOUBLE_EQ(adjustedKit(day, s).nightPenalty, 0.1);
  s.lateDusk = 10.5;
  EXPECT_EQ(adjustedKit(day, s).dusk, 1091);

  Balladry bard;
  bard.warmup = 30;
  bard.strokeShare = 0.9;
  bard.encoreBoost = 1.5;
  const Balladry sung = adjustedKit(bard, s);
  EXPECT_DOUBLE_EQ(sung.warmup, 20);
  EXPECT_DOUBLE_EQ(sung.strokeShare, 1.0);
  EXPECT_DOUBLE_EQ(sung.encoreBoost, 1.6);

  PowerSheet charge;
  charge.chargeSpeed = 0.5;
  ArcaneCraft wizard;
  wizard.chargeDelay = 2;
  wizard.fullChargeSeconds = 12;
  EXPECT_DOUBLE_EQ(adjustedKit(wizard, charge).fullChargeSeconds, 7);

  PowerSheet aim;
  aim.aimGain = 0.5;
  aim.aimCapacity = 0.1;
  aim.steadyHand = 0.5;
  aim.longShotReach = 10;
  Marksmanship archer{.aimGain = 0.02, .aimCap = 0.2, .deleteLoss = 0.1, .longShotAbove = 80, .longShotMultiplier = 4};
  const Marksmanship sharp = adjustedKit(archer, aim);
  EXPECT_DOUBLE_EQ(sharp.aimGain, 0.03);
  EXPECT_DOUBLE_EQ(sharp.aimCap, 0.3);
  EXPECT_DOUBLE_EQ(sharp.deleteLoss, 0.05);
  EXPECT_DOUBLE_EQ(sharp.longShotAbove, 70);
}

TEST(RunKitTest, DaylightFactors) {
  const Daylight day{.dawn = 360,
                     .noon = 720,
                     .dusk = 1080,
                     .dawnBonus = 0,
                     .peakBonus = 0.2,
                     .duskBonus = 0.1,
                     .nightPenalty = 0.3};
  struct Case {
    int minute;
    double factor;
  };
  for (const Case c : {Case{540, 1.1}, Case{720, 1.2}, Case{900, 1.15}, Case{1080, 0.7}, Case{300, 0.7},
                       Case{360, 1.0}}) {
    EXPECT_NEAR(day.factor(c.minute), c.factor, 1e-12) << c.minute;
  }
}

TEST(RunKitTest, RunAnswersOnlyItsHerosKits) {
  const RoguelikeRun knight = fightingRun("knight");
  EXPECT_TRUE(knight.chivalry());
  EXPECT_FALSE(knight.fury());
  EXPECT_FALSE(knight.stances());
  EXPECT_FALSE(knight.arcane());
  EXPECT_FALSE(knight.evocation());
  EXPECT_FALSE(knight.flame());
  EXPECT_FALSE(knight.marksmanship());
  EXPECT_FALSE(knight.daylight());
  EXPECT_FALSE(knight.ballad());
  EXPECT_EQ(*knight.chivalry(), adjustedKit(*RoguelikeHero::lookup("knight").chivalry, *knight.powerSheet()));

  RoguelikeRun unknown = fightingRun("no-such-hero");
  EXPECT_EQ(unknown.chivalry(), knight.chivalry());

  RoguelikeRun archer = fightingRun("archer");
  ASSERT_TRUE(archer.marksmanship());
  EXPECT_TRUE(archer.isFighting());
  for (auto phase : {RoguelikeRun::Phase::choosingRealm, RoguelikeRun::Phase::choosingFoe,
                     RoguelikeRun::Phase::looting, RoguelikeRun::Phase::dead, RoguelikeRun::Phase::cleared}) {
    archer.phase = phase;
    EXPECT_FALSE(archer.isFighting());
  }
}

// The run remembers the roster record it found; a new hero id (written
// straight into the field, as loading and the setup do) is looked up anew,
// and a copy that changes its hero leaves the original's alone.
TEST(RunKitTest, TheHeroFollowsAChangeOfItsIdAfterBeingRead) {
  RoguelikeRun run = fightingRun("knight");
  EXPECT_EQ(run.hero().id, "knight");
  EXPECT_TRUE(run.chivalry());

  run.heroID = "archer";
  EXPECT_EQ(run.hero().id, "archer");
  EXPECT_TRUE(run.marksmanship());
  EXPECT_FALSE(run.chivalry());

  RoguelikeRun copy = run;
  copy.heroID = "bard";
  EXPECT_EQ(copy.hero().id, "bard");
  EXPECT_EQ(run.hero().id, "archer");

  // An id the roster lacks reads as the knight, read after read.
  run.heroID = "no-such-hero";
  EXPECT_EQ(run.hero().id, "knight");
  EXPECT_EQ(run.hero().id, "knight");
  run.heroID = "archer";
  EXPECT_EQ(run.hero().id, "archer");
}

TEST(RunKitTest, StrokesAdvanceTheRunsMechanics) {
  RoguelikeRun archer = fightingRun("archer");
  archer.enemyMaxHP = archer.enemyHP = 1e12;
  KeyContext context;
  context.key = "K";
  archer.hit(context, testing::kFightRolls, 0.999, testing::kFightNow);
  EXPECT_GT(archer.aimStored.value_or(0), 0);
}

}  // namespace
}  // namespace tarnwick
