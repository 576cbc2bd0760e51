#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "classic/ClassTestSupport.h"
#include "classic/ClassicHero.h"
#include "heroes/ClassMechanics.h"

namespace tarnwick {
namespace {

using classtest::after;
using classtest::at;
using classtest::click;
using classtest::gesture;
using classtest::key;
using classtest::RunLikeKit;
using classtest::scroll;

// One stroke of a script and the yield it must give.
struct Step {
  KeyContext stroke;
  ClassStrokeYield expected;
};

ClassStrokeYield yield(double multiplier, double extra = 0, double burst = 0, double heal = 0) {
  return {multiplier, extra, burst, heal};
}

void expectYield(const ClassStrokeYield& actual, const ClassStrokeYield& expected, std::size_t index) {
  EXPECT_NEAR(actual.multiplier, expected.multiplier, 1e-9) << "stroke " << index;
  EXPECT_NEAR(actual.extra, expected.extra, 1e-9) << "stroke " << index;
  EXPECT_NEAR(actual.burst, expected.burst, 1e-9) << "stroke " << index;
  EXPECT_NEAR(actual.heal, expected.heal, 1e-9) << "stroke " << index;
}

// Plays the strokes on the hero as the classic strike would: the kit, then
// the idle time back to 0.
void play(ClassicHero& hero, double base, const std::vector<Step>& script) {
  for (std::size_t i = 0; i < script.size(); ++i) {
    expectYield(hero.applyClassKits(script[i].stroke, base), script[i].expected, i);
    hero.idleSeconds = 0;
  }
}

ClassStrokeYield repeat(ClassicHero& hero, const KeyContext& stroke, double base, int times) {
  ClassStrokeYield last;
  for (int i = 0; i < times; ++i) last = hero.applyClassKits(stroke, base);
  return last;
}

TEST(ClassMechanics, KnightLineBlowAndResolve) {
  ClassicHero knight("knight");
  // A Return that opens the fight blows nothing but counts one resolve stroke.
  play(knight, 10, {{key("Return"), yield(1)}});
  EXPECT_EQ(knight.lineStrokes, 0);
  EXPECT_EQ(knight.resolveStrokes, 1);

  // Clicks and scrolls count towards the line; only Return fires it.
  play(knight, 10, {{click(), yield(1)}, {scroll(), yield(1)}, {key("Enter"), yield(1)}});
  repeat(knight, key("A"), 10, 34);
  EXPECT_EQ(knight.lineStrokes, 37);
  play(knight, 10, {{key("Return"), yield(1, 37 * 0.2 * 10)}});
  EXPECT_EQ(knight.lineStrokes, 0);

  // A long line is worth at most 60 strokes: 12 hits.
  repeat(knight, key("A"), 10, 80);
  play(knight, 10, {{key("Return"), yield(1, 12 * 10)}});
}

TEST(ClassMechanics, KnightResolveRisesOnTheThousandthStrokeAndStopsAtItsCap) {
  ClassicHero knight("knight");
  knight.resolveStrokes = 998;
  play(knight, 5, {{key("A"), yield(1)}, {key("B"), yield(1.03)}});
  knight.resolveStrokes = 9999.5;
  play(knight, 5, {{key("A"), yield(1.3)}, {key("A"), yield(1.3)}});
  EXPECT_NEAR(*knight.resolveStrokes, 10000, 1e-6);
}

TEST(ClassMechanics, ArcherAimGrowsWithCleanStrokesAndDeleteShakesIt) {
  ClassicHero archer("archer");
  play(archer, 5, {{key("A"), yield(1)}, {click(), yield(1)}, {key("Del \u2192"), yield(1)}});
  EXPECT_DOUBLE_EQ(*archer.aimStored, 0.012);

  archer.aimStored = 0.004;
  play(archer, 5, {{key("Delete"), yield(1)}});
  EXPECT_EQ(archer.aimStored, 0);

  archer.aimStored = 0.5;  // more than the cap counts as the cap
  play(archer, 5, {{key("A"), yield(1)}});
  EXPECT_DOUBLE_EQ(*archer.aimStored, 0.2);
  play(archer, 5, {{key("Delete"), yield(1)}});
  EXPECT_DOUBLE_EQ(*archer.aimStored, 0.14);
}

TEST(ClassMechanics, LightbringerFollowsTheSunAndSpendsStoredLightAtNight) {
  ClassicHero cleric("lightbringer");
  play(cleric, 5,
       {{at(key("A"), 9 * 60), yield(1.5)},
        {at(key("A"), 12 * 60), yield(1.8)},
        {at(key("A"), 13 * 60), yield(1 + 0.8 + 60 * (0.4 - 0.8) / 180)},
        {at(click(), 14 * 60), yield(1 + 0.8 + 120 * (0.4 - 0.8) / 180)}});
  EXPECT_EQ(cleric.lightStored, 4);
  EXPECT_EQ(cleric.lightAfterDusk, false);

  // Light stored by day carries the night strokes at full strength, one each;
  // then the night penalty applies (15:00 is already night).
  play(cleric, 5,
       {{at(key("A"), 20 * 60), yield(1)},
        {at(key("A"), 23 * 60), yield(1)},
        {at(key("A"), 2 * 60), yield(1)},
        {at(key("A"), 15 * 60), yield(1)},
        {at(key("A"), 15 * 60), yield(0.5)}});
  EXPECT_EQ(cleric.lightStored, 0);
  EXPECT_EQ(cleric.lightAfterDusk, true);

  // The first daytime stroke after a night stroke empties the store first.
  cleric.lightStored = 7;
  play(cleric, 5, {{at(key("A"), 6 * 60), yield(1.2)}});
  EXPECT_EQ(cleric.lightStored, 1);
  EXPECT_EQ(cleric.lightAfterDusk, false);

  cleric.lightStored = 0.5;
  play(cleric, 5, {{at(key("A"), 900), yield(0.5)}});
  EXPECT_EQ(cleric.lightStored, 0.5);
}

TEST(ClassMechanics, WizardReleasesItsChargeOnceAndCastsWithPointerStrokes) {
  ClassicHero wizard("wizard");
  // 40 s of silence: a full charge of 20 hits, of which a typed key spills half.
  wizard.idleSeconds = 40;
  play(wizard, 4,
       {{key("A"), yield(0.75, 0, 20 * 0.5 * 4, 0.03)},
        {key("A"), yield(0.75, 0, 0, 0.03)},
        {click(), yield(5, 0, 0, 4 * 0.12)},
        {click(2.5), yield(2.5, 0, 0, 1.5 * 0.12)},
        {scroll(1), yield(1, 0, 0, 0)},
        {gesture(16), yield(7, 0, 0, 6 * 0.12)}});

  // A spell after a half charge bursts half the charge in full.
  wizard.idleSeconds = 2.5 + 37.5 / 2;
  play(wizard, 4, {{click(10), yield(5, 0, 10 * 4, 4 * 0.12)}});
}

TEST(ClassMechanics, AWizardOfARunOutsideAFightReleasesNoCharge) {
  RunLikeKit run("wizard");
  run.idleSeconds = 60;
  run.fighting = false;
  const ClassStrokeYield out = applyClassKits(run, click(), 4);
  expectYield(out, yield(5, 0, 0, 4 * 0.12), 0);
}

TEST(ClassMechanics, EvokerBurstsOnTheFirstStrokeAfterASwitchOnceRearmed) {
  ClassicHero evoker("evoker");
  // Fully re-armed: the first burst opens a new door, twice as hard.
  evoker.swapApp = "mail";
  play(evoker, 2, {{key("A"), yield(1, 25 * 2 * 2)}, {key("A"), yield(1)}});
  EXPECT_EQ(evoker.swapApp, std::nullopt);
  EXPECT_EQ(evoker.swapStrokes, 1);
  EXPECT_EQ(evoker.recentApps, (std::vector<std::string>{"mail"}));
  EXPECT_EQ(evoker.fightSwitches, 1);

  // A switch while re-arming is counted and used up without a burst.
  evoker.swapApp = "editor";
  play(evoker, 2, {{click(), yield(1)}});
  EXPECT_EQ(evoker.swapApp, std::nullopt);
  EXPECT_EQ(evoker.fightSwitches, 2);
  EXPECT_EQ(evoker.recentApps.size(), 1u);

  // 60 strokes after the burst the next switch bursts again; an old door
  // is not boosted and not added twice.
  repeat(evoker, key("A"), 2, 58);
  EXPECT_EQ(evoker.swapStrokes, 60);
  evoker.swapApp = "mail";
  play(evoker, 2, {{key("A"), yield(1, 25 * 2)}});
  EXPECT_EQ(evoker.recentApps, (std::vector<std::string>{"mail"}));
  EXPECT_EQ(evoker.swapStrokes, 0);
  EXPECT_EQ(evoker.fightSwitches, 3);
}

TEST(ClassMechanics, BarbarianBuildsRageAndUnleashesItWithAReleaseKey) {
  ClassicHero barbarian("barbarian");
  KeyContext undo = key("Z");
  undo.control = true;
  // Release keys without rage change nothing.
  for (const KeyContext& release : {undo, key("Delete"), key("Del \u2192"), key("Esc")}) {
    play(barbarian, 4, {{release, yield(1)}});
    EXPECT_EQ(barbarian.rageStored, std::nullopt);
  }
  play(barbarian, 4, {{key("Z"), yield(1)}, {click(), yield(1)}});
  EXPECT_EQ(barbarian.rageStored, 2);

  repeat(barbarian, key("A"), 4, 40);
  EXPECT_EQ(barbarian.rageStored, 30);
  play(barbarian, 4, {{undo, yield(1, 30 * 0.5 * 4)}, {key("Esc"), yield(1)}});
  EXPECT_EQ(barbarian.rageStored, 0);
}

TEST(ClassMechanics, BardStrokesAreSofterAndEncoreStrokesAreBoosted) {
  ClassicHero bard("bard");
  play(bard, 5, {{key("A"), yield(0.8)}});
  EXPECT_EQ(bard.songState, SongState{});

  bard.songState->encore = 1.5;
  play(bard, 5, {{key("A"), yield(0.8 * 2.5)}, {click(), yield(0.8 * 2.5)}, {key("A"), yield(0.8)}});
  EXPECT_EQ(bard.songState->encore, 0);
}

TEST(ClassMechanics, EngineerHeatsUpVentsAtFullHeatAndCoolsInPauses) {
  ClassicHero engineer("engineer");
  engineer.heatStored = 99;
  play(engineer, 5, {{after(key("A"), 0.1), yield(1.8, 28 * 5)}, {after(key("A"), 0.1), yield(0.6 + 1.2 * 0.41)}});
  EXPECT_EQ(engineer.heatStored, 41);

  // A 7-second pause first costs (7 − 2) × 4 = 20 heat.
  play(engineer, 5, {{after(key("A"), 7), yield(0.6 + 1.2 * 0.22)}});
  EXPECT_EQ(engineer.heatStored, 22);

  // The first stroke of a session has no gap and cools by the idle time.
  engineer.idleSeconds = 4;
  expectYield(engineer.applyClassKits(key("A"), 5), yield(0.6 + 1.2 * 0.15), 0);
  EXPECT_EQ(engineer.heatStored, 15);
}

TEST(ClassMechanics, SteadyTypingGoutsAfterOneHundredStrokesThenEverySixty) {
  ClassicHero engineer("engineer");
  std::vector<int> gouts;
  for (int stroke = 1; stroke <= 230; ++stroke) {
    if (engineer.applyClassKits(after(key("A"), 0.2), 5).extra > 0) gouts.push_back(stroke);
  }
  EXPECT_EQ(gouts, (std::vector<int>{100, 160, 220}));
}

TEST(ClassMechanics, AHeroWithoutAKitGetsANeutralYieldAndKeepsItsState) {
  ClassicHero rogue("rogue");
  rogue.idleSeconds = 30;
  const ClassicHero before = rogue;
  play(rogue, 5, {{key("Return"), yield(1)}, {click(), yield(1)}, {key("Esc"), yield(1)}});
  rogue.idleSeconds = 30;
  EXPECT_EQ(rogue, before);
}

TEST(ClassMechanics, ARunLikeConformerRunsTheSameRulesWithItsOwnKitsAndKataScale) {
  RunLikeKit run("monk");
  run.stancesKit->saveHeal = 5;
  const double kataScale = 1.5;  // 1 + burst power
  expectYield(applyClassKits(run, key("Esc"), 6, kataScale), yield(1), 0);
  expectYield(applyClassKits(run, key("D"), 6, kataScale), yield(1), 1);
  expectYield(applyClassKits(run, key("W"), 6, kataScale), yield(1, 10 * 6 * 1.5), 2);
  expectYield(applyClassKits(run, key(":"), 6, kataScale), yield(1), 3);
  expectYield(applyClassKits(run, key("W"), 6, kataScale), yield(1), 4);
  expectYield(applyClassKits(run, key("Return"), 6, kataScale), yield(1, 0, 0, 5), 5);
  // The stored kata's worth is before the scale.
  EXPECT_EQ(run.vimLastKata, 10);

  RunLikeKit knight("knight");
  knight.chivalryKit->blowShare = 0.5;
  applyClassKits(knight, key("A"), 2);
  expectYield(applyClassKits(knight, key("Return"), 2), yield(1, 0.5 * 2), 0);
}

}  // namespace
}  // namespace tarnwick
