#include <gtest/gtest.h>

#include <string>

#include "classic/ClassTestSupport.h"
#include "classic/ClassicHero.h"
#include "heroes/HeroClassKit.h"

namespace tarnwick {
namespace {

using classtest::berlin;
using classtest::berlinWinterDay;
using classtest::RunLikeKit;

static_assert(HeroClassKit<ClassicHero>);

TEST(HeroClassKitReadings, ResolveGrowsInWholeStepsUpToItsCap) {
  ClassicHero knight("knight");
  EXPECT_EQ(knight.currentResolve(), 0);
  knight.resolveStrokes = 1999;
  EXPECT_DOUBLE_EQ(knight.currentResolve(), 0.03);
  knight.resolveStrokes = 2000;
  EXPECT_DOUBLE_EQ(knight.resolveBonus(), 0.06);
  knight.resolveStrokes = 12000;
  EXPECT_DOUBLE_EQ(knight.currentResolve(), 0.3);
}

TEST(HeroClassKitReadings, TheLineCountsUpToTheBlowCap) {
  ClassicHero knight("knight");
  knight.lineStrokes = 7;
  EXPECT_EQ(knight.currentResolve(), 0);
  EXPECT_EQ(knight.currentLine(), 7);
  knight.lineStrokes = 75;
  EXPECT_EQ(knight.lineCount(), 60);
}

TEST(HeroClassKitReadings, AWizardChargesBetweenItsDelayAndFullCharge) {
  // chargeDelay 2.5, fullChargeSeconds 40.
  ClassicHero wizard("wizard");
  wizard.idleSeconds = 2;
  EXPECT_EQ(wizard.spellCharge(), 0);
  wizard.idleSeconds = 2.5 + 37.5 / 2;
  EXPECT_DOUBLE_EQ(wizard.spellCharge(), 0.5);
  EXPECT_FALSE(wizard.spellReady());
  wizard.idleSeconds = 40;
  EXPECT_EQ(wizard.spellCharge(), 1);
  EXPECT_TRUE(wizard.isFullyCharged());
  wizard.idleSeconds = 400;
  EXPECT_EQ(wizard.spellCharge(), 1);

  RunLikeKit run("wizard");
  run.idleSeconds = 400;
  run.fighting = false;
  EXPECT_EQ(run.spellCharge(), 0);
  EXPECT_FALSE(run.spellReady());
}

TEST(HeroClassKitReadings, AnEvokerIsReadyOnceRearmedAndCountsDistinctDoors) {
  ClassicHero evoker("evoker");
  evoker.swapApp = "mail";
  EXPECT_TRUE(evoker.swapReady());
  EXPECT_EQ(evoker.rearmStrokes(), 0);
  EXPECT_TRUE(evoker.isNewDoor());

  RunLikeKit run("evoker");
  run.evocationKit->cooldownStrokes = 5;
  run.swapApp = "mail";
  run.swapStrokes = 2;
  EXPECT_FALSE(run.swapReady());
  EXPECT_EQ(run.rearmStrokes(), 3);
  run.swapStrokes = 5;
  EXPECT_TRUE(run.swapReady());
  run.fighting = false;
  EXPECT_FALSE(run.swapReady());

  evoker.recentApps = {"mail", "editor", "mail"};
  EXPECT_EQ(evoker.doorCount(), 2);
  EXPECT_FALSE(evoker.isNewDoor());
  evoker.fightSwitches = 4;
  EXPECT_EQ(evoker.switchCount(), 4);
}

TEST(HeroClassKitReadings, AimAndRageAreCappedLightIsNot) {
  ClassicHero archer("archer");
  archer.aimStored = 0.5;
  EXPECT_DOUBLE_EQ(archer.currentAim(), 0.2);

  ClassicHero barbarian("barbarian");
  barbarian.rageStored = 45;
  EXPECT_EQ(barbarian.currentRage(), 30);

  ClassicHero cleric("lightbringer");
  cleric.lightStored = 50000;
  EXPECT_EQ(cleric.currentLight(), 50000);
  EXPECT_EQ(cleric.storedLight(), 50000);
}

TEST(HeroClassKitReadings, TheMonksPendingCommandStanceAndFlow) {
  ClassicHero monk("monk");
  EXPECT_EQ(monk.currentStanceMode(), Stances::Mode::insert);
  EXPECT_EQ(monk.pendingCommandText(), "");
  monk.vimCount = 3;
  monk.vimOperator = "d";
  monk.vimTextObject = true;
  EXPECT_EQ(monk.pendingCommandText(), "3d\u2026");
  EXPECT_EQ(monk.pendingKata(), "3d\u2026");
  monk.vimTextObject = false;
  EXPECT_EQ(monk.pendingKata(), "3d");

  monk.vimFlow = 9;
  EXPECT_EQ(monk.currentFlow(), 5);
  EXPECT_EQ(monk.flowCount(), 5);
  monk.vimMode = Stances::Mode::visual;
  monk.vimSelection = 4;
  EXPECT_EQ(monk.currentStanceMode(), Stances::Mode::visual);
  EXPECT_EQ(monk.currentSelection(), 4);
}

TEST(HeroClassKitReadings, HeatCoolsAfterTheGraceAndNeverBelowZero) {
  RunLikeKit run("engineer");
  run.flameKit->coolPerSecond = 1;
  run.flameKit->grace = 2;
  run.heatStored = 50;
  run.idleSeconds = 5;
  EXPECT_EQ(run.currentHeat(), 47);
  run.fighting = false;
  EXPECT_EQ(run.currentHeat(), 50);

  // The roster engineer: capacity 100, grace 2, 4 heat a second.
  ClassicHero engineer("engineer");
  engineer.heatStored = 130;
  EXPECT_EQ(engineer.currentHeat(), 100);
  EXPECT_EQ(engineer.goutStrokes(), 1);
  EXPECT_EQ(engineer.strokesToGout(), 1);
  engineer.heatStored = 20;
  engineer.idleSeconds = 60;
  EXPECT_EQ(engineer.currentHeat(), 0);
  EXPECT_EQ(engineer.goutStrokes(), 100);
  engineer.idleSeconds = 0;
  engineer.heatStored = 40.5;
  EXPECT_EQ(engineer.goutStrokes(), 60);
}

TEST(HeroClassKitReadings, GoutCountIsNoneForTheMechanicAndZeroForTheMeterWithoutAFlamecraftKit) {
  const ClassicHero knight("knight");
  EXPECT_EQ(knight.goutStrokes(), std::nullopt);
  EXPECT_EQ(knight.strokesToGout(), 0);
}

TEST(HeroClassKitReadings, VoiceMinutesCountOnlyTheSongsOwnDay) {
  ClassicHero bard("bard");
  const Date noon = berlinWinterDay(12, 0);
  EXPECT_EQ(bard.currentSong(), SongState{});
  EXPECT_EQ(bard.voiceMinutesToday(noon, berlin()), 0);

  const int64_t today = dayNumber(noon, berlin());
  bard.songState = SongState{.daySeconds = 1800};
  bard.songState->day = today;
  EXPECT_EQ(bard.voiceMinutesToday(noon, berlin()), 30);
  EXPECT_EQ(bard.callMinutesToday(berlinWinterDay(23, 59), berlin()), 30);
  bard.songState->day = today - 1;
  EXPECT_EQ(bard.voiceMinutesToday(noon, berlin()), 0);
  EXPECT_EQ(bard.callMinutesToday(noon, berlin()), 0);
}

TEST(HeroClassKitReadings, DayNumbersFollowTheLocalDay) {
  // 00:30 in Berlin is still the previous day in UTC, but its own local day.
  const int64_t lateEvening = dayNumber(berlinWinterDay(23, 30), berlin());
  EXPECT_EQ(dayNumber(berlinWinterDay(0, 30), berlin()), lateEvening);
  EXPECT_EQ(dayNumber(berlinWinterDay(0, 30).addingSeconds(86400), berlin()), lateEvening + 1);
  // 2024-01-15 starts at 2024-01-14 23:00 UTC: 8413 days and 23 hours after 2001-01-01.
  EXPECT_EQ(lateEvening, 8414);
}

TEST(HeroClassKitReadings, TheDaylightLineUsesTheLocalMinute) {
  ClassicHero cleric("lightbringer");
  EXPECT_EQ(cleric.daylightNowText(berlinWinterDay(12, 0), berlin()), "Now: +80% damage \u00B7 peaks at 12:00");
  cleric.lightStored = 12;
  EXPECT_EQ(cleric.daylightNowText(berlinWinterDay(20, 0), berlin()), "Now: full strength, 12 light left");
  EXPECT_EQ(ClassicHero("knight").daylightNowText(berlinWinterDay(12, 0), berlin()), std::nullopt);
}

TEST(HeroClassKitReadings, AnUnknownHeroReadsAsTheKnightWithEveryOtherReadingNeutral) {
  ClassicHero stranger("paladin");
  stranger.resolveStrokes = 3000;
  stranger.aimStored = 0.1;
  stranger.rageStored = 10;
  stranger.heatStored = 10;
  stranger.lightStored = 10;
  stranger.vimFlow = 3;
  stranger.idleSeconds = 100;
  EXPECT_DOUBLE_EQ(stranger.currentResolve(), 0.09);
  EXPECT_EQ(stranger.spellCharge(), 0);
  EXPECT_EQ(stranger.currentAim(), 0);
  EXPECT_EQ(stranger.currentRage(), 0);
  EXPECT_EQ(stranger.currentHeat(), 0);
  EXPECT_EQ(stranger.currentLight(), 0);
  EXPECT_EQ(stranger.currentFlow(), 0);
  EXPECT_EQ(stranger.currentStanceMode(), std::nullopt);
  EXPECT_EQ(stranger.currentSong(), std::nullopt);
  EXPECT_EQ(stranger.rearmStrokes(), 0);
}

TEST(HeroClassKitReadings, TheEffectiveHeroShowsTheKitsTheConformerAnswers) {
  const RoguelikeHero classic = ClassicHero("monk").effectiveHero();
  const RoguelikeHero& roster = RoguelikeHero::lookup("monk");
  EXPECT_EQ(classic.id, roster.id);
  EXPECT_EQ(classic.stances, roster.stances);
  EXPECT_EQ(classic.chivalry, std::nullopt);

  RunLikeKit run("monk");
  run.stancesKit->saveHeal = 7;
  const RoguelikeHero effective = run.effectiveHero();
  EXPECT_EQ(effective.stances->saveHeal, 7);
  EXPECT_EQ(effective.name, "Monk");
  EXPECT_EQ(effective.innate, RoguelikeHero::lookup("monk").innate);
}

}  // namespace
}  // namespace tarnwick
