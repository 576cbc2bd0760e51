// The bard's song: how a song moves on over elapsed time for the classic hero
// and the raid run, and the song's blow in a raid fight.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "RunFightFixture.h"
#include "classic/ClassicHero.h"
#include "heroes/RoguelikeHero.h"
#include "heroes/SongRule.h"

namespace tarnwick {
namespace {

using testing::fightingRun;
using testing::fightOffer;
using testing::kFightRolls;

const LocalCalendar& berlin() {
  static const LocalCalendar calendar = *LocalCalendar::inTimeZone("Europe/Berlin");
  return calendar;
}

// 2024-01-15 at a Berlin wall-clock time (winter time, UTC+1).
Date berlinJanuary15(int hour, int minute) {
  return Date::fromUnix(1705276800.0 + (hour - 1) * 3600.0 + minute * 60.0);
}

const Date kNoon = berlinJanuary15(12, 0);

// The roster bard's kit: 50 song hits a minute, beats of 10 s, 240 minutes a day.
Balladry rosterKit() { return *RoguelikeHero::lookup("bard").ballad; }

Balladry kitWith(double beatSeconds, double voiceMinutes) {
  Balladry kit = rosterKit();
  kit.beatSeconds = beatSeconds;
  kit.voiceMinutes = voiceMinutes;
  return kit;
}

TEST(RunSongTest, VoicedTimeIsCutIntoBeats) {
  ASSERT_EQ(rosterKit().songHits, 50);
  ASSERT_EQ(rosterKit().beatSeconds, 10);
  ASSERT_EQ(rosterKit().voiceMinutes, 240);
  struct Case {
    const char* what;
    Balladry kit;
    SongState before;
    double seconds;
    double beats;    // full beats reached
    double pending;  // left for the next call
  };
  const std::vector<Case> cases = {
      {"25 s from nothing", rosterKit(), {.singing = true}, 25, 2, 5},
      {"a carried remainder completes a beat", kitWith(4, 240), {.singing = true, .pending = 3}, 1, 1, 0},
      {"too short for a beat", kitWith(4, 240), {.singing = true, .pending = 3}, 0.5, 0, 3.5},
      {"exactly one beat", rosterKit(), {.singing = true}, 10, 1, 0},
  };
  for (const Case& c : cases) {
    std::optional<SongState> song = c.before;
    const SongAdvance earned = advanceSongState(song, c.kit, kNoon, c.seconds, berlin());
    EXPECT_NEAR(earned.beatHits, c.beats * c.kit.songHits * c.kit.beatSeconds / 60, 1e-12) << c.what;
    EXPECT_NEAR(earned.rateHits, c.seconds * c.kit.songHits / 60, 1e-12) << c.what;
    EXPECT_NEAR(song->pending, c.pending, 1e-12) << c.what;
    EXPECT_DOUBLE_EQ(song->seconds, c.before.seconds + c.seconds) << c.what;
    EXPECT_EQ(song->day, dayNumber(kNoon, berlin())) << c.what;
  }
}

TEST(RunSongTest, TheDaysVoiceBudgetLimitsTheBeatsButNotTheTimeSung) {
  const Balladry kit = kitWith(10, 10);
  std::optional<SongState> song = SongState{.singing = true, .tuning = true, .seconds = 40, .encore = 3};
  const SongAdvance earned = advanceSongState(song, kit, kNoon, 900, berlin());
  // 600 s of voice: 60 beats; the rest of the span is sung without a voice.
  EXPECT_NEAR(earned.beatHits, 60 * 50.0 * 10 / 60, 1e-9);
  EXPECT_NEAR(earned.rateHits, 900 * 50.0 / 60, 1e-9);
  EXPECT_DOUBLE_EQ(song->daySeconds, 900);
  EXPECT_DOUBLE_EQ(song->seconds, 940);
  EXPECT_DOUBLE_EQ(song->pending, 0);
  // The song's other marks are not the advance's business.
  EXPECT_TRUE(song->tuning);
  EXPECT_EQ(song->encore, 3);

  // Later the same day nothing is voiced any more, however long the song.
  const SongAdvance later = advanceSongState(song, kit, berlinJanuary15(18, 0), 120, berlin());
  EXPECT_EQ(later.beatHits, 0);
  EXPECT_NEAR(later.rateHits, 120 * 50.0 / 60, 1e-9);
  EXPECT_DOUBLE_EQ(song->daySeconds, 1020);
  EXPECT_DOUBLE_EQ(song->pending, 0);
}

TEST(RunSongTest, ANewLocalDayGivesTheWholeBudgetBack) {
  const Balladry kit = kitWith(10, 10);
  const Date lateEvening = berlinJanuary15(23, 30);
  // An hour later it is the next day in Berlin, still the same day in UTC:
  // the budget follows the local day.
  const Date afterMidnight = lateEvening.addingSeconds(3600);
  ASSERT_EQ(dayNumber(afterMidnight, berlin()), dayNumber(lateEvening, berlin()) + 1);
  ASSERT_EQ(dayNumber(afterMidnight, LocalCalendar::utc()), dayNumber(lateEvening, LocalCalendar::utc()));

  std::optional<SongState> song = SongState{.singing = true};
  advanceSongState(song, kit, lateEvening, 700, berlin());
  ASSERT_EQ(advanceSongState(song, kit, lateEvening, 30, berlin()).beatHits, 0);

  const SongAdvance fresh = advanceSongState(song, kit, afterMidnight, 30, berlin());
  EXPECT_NEAR(fresh.beatHits, 3 * 50.0 * 10 / 60, 1e-9);
  EXPECT_EQ(song->day, dayNumber(afterMidnight, berlin()));
  EXPECT_DOUBLE_EQ(song->daySeconds, 30);

  // A day recorded long ago counts for nothing either, whatever it held.
  song->day = 3;
  song->daySeconds = 1e9;
  EXPECT_NEAR(advanceSongState(song, kit, afterMidnight, 10, berlin()).beatHits, 50.0 * 10 / 60, 1e-9);
}

TEST(RunSongTest, NothingMovesWithoutASungSongOrASpan) {
  const Balladry kit = rosterKit();
  const SongState sung{.singing = true, .seconds = 12, .pending = 7, .day = 8780, .daySeconds = 50};
  SongState silent = sung;
  silent.singing = false;
  struct Case {
    const char* what;
    std::optional<SongState> song;
    double seconds;
  };
  const std::vector<Case> cases = {
      {"no span", sung, 0},
      {"a negative span", sung, -5},
      {"a span that is no number", sung, std::nan("")},
      {"an endless span", sung, std::numeric_limits<double>::infinity()},
      {"not singing", silent, 60},
      {"no song stored", std::nullopt, 60},
  };
  for (const Case& c : cases) {
    std::optional<SongState> song = c.song;
    const SongAdvance earned = advanceSongState(song, kit, kNoon, c.seconds, berlin());
    EXPECT_EQ(earned, SongAdvance{}) << c.what;
    EXPECT_EQ(song, c.song) << c.what;
  }
}

TEST(RunSongTest, DamagedPendingTimeStillEndsInBeats) {
  const Balladry kit = rosterKit();
  // No number at all: the song starts its pending time afresh.
  std::optional<SongState> song = SongState{.singing = true, .pending = std::numeric_limits<double>::infinity()};
  EXPECT_NEAR(advanceSongState(song, kit, kNoon, 25, berlin()).beatHits, 2 * 50.0 * 10 / 60, 1e-9);
  EXPECT_DOUBLE_EQ(song->pending, 5);
  // Far more than a day's voice is counted whole, without stalling.
  song = SongState{.singing = true, .pending = 1e15};
  const SongAdvance earned = advanceSongState(song, kit, kNoon, 5, berlin());
  EXPECT_NEAR(earned.beatHits, (1e15 / 10) * 50.0 * 10 / 60, 1e3);
  EXPECT_LT(song->pending, 10);
  EXPECT_GE(song->pending, 0);
}

TEST(RunSongTest, TheClassicHeroAndTheRunSingAlike) {
  ClassicHero bard("bard");
  bard.songState = SongState{.singing = true};
  RoguelikeRun run = fightingRun("bard");
  run.songState = bard.songState;
  const SongAdvance classic = bard.advanceSong(kNoon, 25, berlin());
  const SongAdvance raid = run.advanceSong(kNoon, 25, berlin());
  EXPECT_EQ(classic, raid);
  EXPECT_EQ(bard.songState, run.songState);

  // The run's song power raises its song hits; the classic hero has none.
  run.songState = SongState{.singing = true};
  run.gearID = "silk-lute-strings";
  ASSERT_GT(run.powerSheet()->songPower, 0);
  const double power = run.powerSheet()->songPower;
  const SongAdvance strong = run.advanceSong(kNoon, 25, berlin());
  EXPECT_NEAR(strong.beatHits, 2 * 50 * (1 + power) * 10 / 60, 1e-9);
  EXPECT_NEAR(strong.rateHits, 25 * 50 * (1 + power) / 60, 1e-9);

  // A hero without a song kit does not sing.
  ClassicHero knight("knight");
  knight.songState = SongState{.singing = true};
  EXPECT_EQ(knight.advanceSong(kNoon, 25, berlin()), SongAdvance{});
  EXPECT_EQ(knight.songState->seconds, 0);
}

// ---------------------------------------------------------- the song's blow

// A bard fighting a foe that cannot fall to one song: `level` for hero and
// foe, the foe's threat and realm as given.
RoguelikeRun singingBard(int level = 1, FoeThreat threat = FoeThreat::standard,
                         std::string realm = "forgotten-catacomb") {
  RoguelikeRun run = fightingRun("bard", fightOffer("Troll", level, threat, std::move(realm)));
  run.level = level;
  run.fightStartLevel = level;
  run.enemyMaxHP = run.enemyHP = 1e12;
  run.songState = SongState{.singing = true};
  return run;
}

TEST(RunSongTest, BeatsStrikeTheFoeAndTheSpanHeals) {
  RoguelikeRun run = singingBard();
  run.health = 10;
  const double foeBefore = run.enemyHP;
  const double heal = 25 * 50.0 / 60 * 0.12 * run.hexFactor() * run.difficultyHealthFactor();

  const auto two = run.songStrike(kNoon, kFightRolls, 25, berlin());
  ASSERT_TRUE(two);
  EXPECT_GT(two->damage, 0);
  EXPECT_DOUBLE_EQ(run.enemyHP, foeBefore - two->damage);
  EXPECT_NEAR(run.health, 10 + heal, 1e-9);
  EXPECT_DOUBLE_EQ(run.songState->pending, 5);
  // A song is never critical, lights no skill icon, and counts as bonus damage.
  EXPECT_FALSE(two->critical);
  EXPECT_EQ(two->skillHits, FoeSkillHits{});
  EXPECT_EQ(two->bonusDamage, two->damage);
  EXPECT_FALSE(two->defeated);
  EXPECT_EQ(two->levelsGained, 0);
  EXPECT_GE(two->foeFactor, 0.7);
  // Singing is no stroke.
  EXPECT_EQ(run.hits, 0);
  EXPECT_EQ(run.fightStrokes, 0);

  // The remainder and five more seconds make one beat, half the blow.
  const auto one = run.songStrike(kNoon, kFightRolls, 5, berlin());
  ASSERT_TRUE(one);
  EXPECT_NEAR(one->damage, two->damage / 2, 1e-9 * two->damage);
}

TEST(RunSongTest, SongDamageFollowsLevelThreatAndTheRealmsHour) {
  // One beat strikes with its song hits times growth, curve, overmatch, the
  // plain base damage (keyed damage is a stroke's), the realm rule and the
  // foe's skills.
  for (const int level : {1, 40, 120}) {
    for (const FoeThreat threat : {FoeThreat::standard, FoeThreat::elite, FoeThreat::guardian}) {
      RoguelikeRun run = singingBard(level, threat, "haunted-moor");
      run.gearID = "silk-lute-strings";
      const auto sheet = run.powerSheet();
      const double hits = 50 * (1 + sheet->songPower) * 10 / 60;
      const auto outcome = run.songStrike(kNoon, kFightRolls, 10, berlin());
      ASSERT_TRUE(outcome);
      const double o = threat == FoeThreat::standard ? 1 : 1 + sheet->overmatch;
      const double base =
          (RoguelikeHero::lookup("bard").baseDamage + sheet->flat) * std::max(0.2, 1 + sheet->multiplier);
      const double expected = hits * levelGrowth(level) * levelCurve(level).relative * o * base * outcome->foeFactor;
      EXPECT_NEAR(outcome->damage, expected, 1e-9 * expected) << level << " " << rawValue(threat);
    }
  }

  // The moor's nightfall rule reads the song's local hour: 23:30 in Berlin
  // is night (22:30 UTC would be too, 12:00 is not).
  RoguelikeRun noon = singingBard(1, FoeThreat::standard, "haunted-moor");
  RoguelikeRun night = noon;
  const auto day = noon.songStrike(kNoon, kFightRolls, 10, berlin());
  const auto dark = night.songStrike(berlinJanuary15(23, 30), kFightRolls, 10, berlin());
  ASSERT_TRUE(day && dark);
  EXPECT_NEAR(dark->damage, day->damage * 1.25, 1e-9 * day->damage);
  // In Tokyo the same moment is 07:30 in the morning.
  RoguelikeRun morning = singingBard(1, FoeThreat::standard, "haunted-moor");
  const auto tokyo =
      morning.songStrike(berlinJanuary15(23, 30), kFightRolls, 10, *LocalCalendar::inTimeZone("Asia/Tokyo"));
  ASSERT_TRUE(tokyo);
  EXPECT_NEAR(tokyo->damage, day->damage, 1e-9 * day->damage);
}

TEST(RunSongTest, ASpentVoiceHealsButStrikesNot) {
  RoguelikeRun run = singingBard();
  run.health = 10;
  run.songState->day = dayNumber(kNoon, berlin());
  run.songState->daySeconds = 240 * 60;
  const double foeBefore = run.enemyHP;
  EXPECT_FALSE(run.songStrike(kNoon, kFightRolls, 60, berlin()));
  EXPECT_EQ(run.enemyHP, foeBefore);
  EXPECT_GT(run.health, 10);
  EXPECT_DOUBLE_EQ(run.songState->daySeconds, 240 * 60 + 60);
}

TEST(RunSongTest, NoSongOutsideALiveFight) {
  RoguelikeRun choosing = singingBard();
  choosing.phase = RoguelikeRun::Phase::choosingFoe;
  RoguelikeRun beaten = singingBard();
  beaten.enemyHP = 0;
  RoguelikeRun foeless = singingBard();
  foeless.foe.reset();
  RoguelikeRun silent = singingBard();
  silent.songState->singing = false;
  RoguelikeRun knight = fightingRun("knight");
  knight.songState = SongState{.singing = true};
  for (const RoguelikeRun& before : {choosing, beaten, foeless, silent, knight}) {
    RoguelikeRun run = before;
    EXPECT_FALSE(run.songStrike(kNoon, kFightRolls, 60, berlin())) << RoguelikeRun::phaseName(run.phase);
    EXPECT_TRUE(run == before) << RoguelikeRun::phaseName(run.phase);
  }
}

TEST(RunSongTest, AKillingBeatRunsTheVictory) {
  RoguelikeRun run = singingBard();
  run.enemyHP = 0.5;
  const auto outcome = run.songStrike(kNoon, kFightRolls, 10, berlin());
  ASSERT_TRUE(outcome);
  EXPECT_TRUE(outcome->defeated);
  EXPECT_EQ(run.enemyHP, 0);
  EXPECT_EQ(run.wins, 1);
  EXPECT_NE(run.phase, RoguelikeRun::Phase::fighting);
  EXPECT_EQ(outcome->levelsGained, run.level - 1);
}

}  // namespace
}  // namespace tarnwick
