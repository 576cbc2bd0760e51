// The bard on the idle clock: listening for calls through the call reader,
// tuning, singing and stopping, the song's damage on the classic boss, and a
// kill by song.

#include <string>

#include "ModelFixture.h"
#include "classic/ClassicHero.h"
#include "model/SavedGame.h"
#include "raid/engine/RoguelikeRun.h"

namespace tarnwick::testing_model {
namespace {

class IdleClockSongTest : public ModelTest {
 protected:
  GameViewModel& game(std::string_view heroID = "bard") {
    model.reset();
    for (const std::string& key : store.keys()) store.remove(key);
    store.setBool(kFirstRunCompleteKey, true);
    store.setString(kModeKey, "free");
    GameViewModel::Arguments args = arguments(&store);
    args.readCall = [this] {
      ++reads;
      CallDetector::Reading reading;
      if (onCall) {
        reading.microphoneApps = {"Mumble"};
        reading.speakerApps = {"Mumble"};
        reading.callApp = "Mumble";
      }
      return reading;
    };
    GameViewModel& m = build(std::move(args));
    m.startClassicRush(RoguelikeHero::lookup(heroID), false);
    return m;
  }

  SongState song(const GameViewModel& m) const { return m.classicHeroStorage->songState.value_or(SongState{}); }
  const Balladry& kit(const GameViewModel& m) const { return *m.classicHeroStorage->ballad(); }
  // Ticks by hand every `step` seconds after `from` up to `until`, with no
  // clock running.
  void tickEvery(GameViewModel& m, Date from, double step, double until) {
    for (double t = step; t <= until; t += step) m.idleTick(from.addingSeconds(t));
  }

  bool onCall = false;
  int reads = 0;
};

TEST_F(IdleClockSongTest, ACallTunesThenSingsFromTheWarmUpOnAndTheSongStrikesTheBoss) {
  GameViewModel& m = game();
  const double warmup = kit(m).warmup;  // 60 s
  m.bossCurrentHP.set(1e9);
  m.bossMaxHP.set(1e9);
  const Date start = clock.now();
  m.lastIdleTick.set(start);
  onCall = true;

  EXPECT_EQ(m.updateCallStatus(start.addingSeconds(2.5), true), CallStatus::tuning);
  EXPECT_EQ(m.callSince, start.addingSeconds(2.5));
  EXPECT_TRUE(song(m).tuning);
  EXPECT_FALSE(song(m).singing);

  EXPECT_EQ(m.updateCallStatus(start.addingSeconds(2.5 + warmup - 0.5), true), CallStatus::tuning);
  // A call of exactly the warm-up sings.
  EXPECT_EQ(m.updateCallStatus(start.addingSeconds(2.5 + warmup), true), CallStatus::singing);
  EXPECT_TRUE(song(m).singing);
  EXPECT_FALSE(song(m).tuning);

  // The tick that finds the song sung lets it strike over the tick's gap:
  // 25 s are two beats of 50 × 10 / 60 song hits, 5 s stay pending.
  const double perStroke = m.strikeDamage();
  const Date last = start.addingSeconds(2.5 + warmup);
  m.lastIdleTick.set(last);
  m.idleTick(last.addingSeconds(25));
  EXPECT_DOUBLE_EQ(song(m).seconds, 25);
  EXPECT_DOUBLE_EQ(song(m).pending, 5);
  EXPECT_NEAR(1e9 - m.bossCurrentHP.peek(), 2 * (50.0 * 10 / 60) * perStroke, 1e-6);
  EXPECT_EQ(m.heroAttack.peek(), HeroAttack::special);
  ASSERT_EQ(m.combatHits.peek().size(), 1u);
  EXPECT_FALSE(m.combatHits.peek()[0].defeated);
  EXPECT_TRUE(m.pendingSave.peek());
}

TEST_F(IdleClockSongTest, ACallOfExactlyThreeHoursStillSingsAndOneSecondMoreStopsTheSong) {
  GameViewModel& m = game();
  // A boss that outlasts the song, so no kill interrupts it.
  m.bossMaxHP.set(1e12);
  m.bossCurrentHP.set(1e12);
  onCall = true;
  m.startIdleClock();
  clock.advance(2.5);  // the first reading sees the call
  ASSERT_TRUE(m.callSince);
  const Date callStart = *m.callSince;

  // Three hours of ticks every 2.5 s.
  clock.advance(10800 - 2.5);
  ASSERT_EQ(clock.now(), callStart.addingSeconds(10800 - 2.5));
  clock.advance(2.5);
  EXPECT_TRUE(song(m).singing);
  // Sung from the warm-up on; the tick that starts the song sings its own gap.
  EXPECT_DOUBLE_EQ(song(m).seconds, 10800 - kit(m).warmup + 2.5);

  m.stopIdleClock();
  const SongState before = song(m);
  m.idleTick(callStart.addingSeconds(10801));
  EXPECT_FALSE(song(m).singing);
  EXPECT_DOUBLE_EQ(song(m).encore, before.encore + kit(m).encorePerMinute * before.seconds / 60);
  EXPECT_EQ(song(m).seconds, 0);
  // The call itself is still on: its start stays, and the song stays silent.
  EXPECT_EQ(m.callSince, callStart);
  m.idleTick(callStart.addingSeconds(10803));
  EXPECT_FALSE(song(m).singing);
}

TEST_F(IdleClockSongTest, InARaidTheRunsBardListensAndTheClassicBardRests) {
  GameViewModel& m = game();
  m.mode.set(GameMode::roguelike);
  RoguelikeRun run;
  run.heroID = "bard";
  run.phase = RoguelikeRun::Phase::fighting;
  run.enemyHP = 50;
  run.enemyMaxHP = 50;
  m.runStorage = run;
  onCall = true;
  const Date start = clock.now();
  m.lastIdleTick.set(start);

  m.idleTick(start.addingSeconds(10));
  auto raidSong = [&] { return m.runStorage->songState.value_or(SongState{}); };
  EXPECT_TRUE(raidSong().tuning);
  m.idleTick(start.addingSeconds(70));
  EXPECT_TRUE(raidSong().singing);
  EXPECT_FALSE(m.classicHeroStorage->songState);

  // Out of the fight the song stops.
  m.runStorage->phase = RoguelikeRun::Phase::looting;
  m.idleTick(start.addingSeconds(80));
  EXPECT_FALSE(raidSong().singing);
  EXPECT_FALSE(raidSong().tuning);
}

TEST_F(IdleClockSongTest, TheSystemIsAskedAtMostEveryFiveSecondsAndOnlyForABard) {
  GameViewModel& m = game();
  m.startIdleClock();
  clock.advance(20);  // ticks at 2.5, 5, ... 20
  EXPECT_EQ(reads, 4);  // at 2.5, 7.5, 12.5, 17.5

  // A clock set back takes a new reading at once.
  m.idleTick(clock.now().addingSeconds(-60));
  EXPECT_EQ(reads, 5);

  GameViewModel& knight = game("knight");
  reads = 0;
  knight.startIdleClock();
  clock.advance(20);
  EXPECT_EQ(reads, 0);
}

TEST_F(IdleClockSongTest, TheSongStopsWhenTheCallEndsOrTheTimeDoesNotCount) {
  struct Case {
    const char* name;
    std::function<void(GameViewModel&)> arrange;
    double gap;
  };
  const Case cases[] = {
      {"call over", [this](GameViewModel&) { onCall = false; }, 10},
      {"machine slept", [](GameViewModel&) {}, 300},
      {"away", [](GameViewModel& m) { m.awayReasons.set({"asleep"}); }, 10},
      {"boss down", [](GameViewModel& m) { m.defeatInProgress.set(true); }, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameViewModel& m = game();
    m.bossCurrentHP.set(1e9);
    onCall = true;
    const Date start = clock.now();
    m.lastIdleTick.set(start);
    tickEvery(m, start, 10, 100);  // tuning from 10 s, singing from 70 s
    ASSERT_TRUE(song(m).singing);
    const SongState singing = song(m);
    const double health = m.bossCurrentHP.peek();

    c.arrange(m);
    m.idleTick(start.addingSeconds(100 + c.gap));
    EXPECT_FALSE(song(m).singing);
    EXPECT_DOUBLE_EQ(song(m).encore, singing.encore + kit(m).encorePerMinute * singing.seconds / 60);
    EXPECT_EQ(m.bossCurrentHP.peek(), health);
    EXPECT_EQ(m.lastIdleTick.peek(), start.addingSeconds(100 + c.gap));
  }
}

TEST_F(IdleClockSongTest, SongPhasesChangeOnlyWhatTheyMust) {
  GameViewModel& m = game();
  // The first change of any kind stores a song, even a stop.
  ASSERT_FALSE(m.classicHeroStorage->songState);
  m.setSongPhase(std::nullopt);
  ASSERT_TRUE(m.classicHeroStorage->songState);
  EXPECT_EQ(*m.classicHeroStorage->songState, SongState{});

  SongState stored{.singing = false, .tuning = false, .seconds = 7, .pending = 3, .encore = 2, .day = 9,
                   .daySeconds = 40};
  ClassicHero hero = *m.classicHeroStorage;
  hero.songState = stored;
  m.setClassicHeroStorage(hero);

  m.setSongPhase(false);  // tuning up keeps everything else
  SongState expected = stored;
  expected.tuning = true;
  EXPECT_EQ(song(m), expected);

  m.setSongPhase(true);  // a new song starts from nothing but keeps the encore and the day
  expected = {.singing = true, .tuning = false, .seconds = 0, .pending = 0, .encore = 2, .day = 9, .daySeconds = 40};
  EXPECT_EQ(song(m), expected);

  hero = *m.classicHeroStorage;
  hero.songState->seconds = 120;
  hero.songState->pending = 4;
  m.setClassicHeroStorage(hero);
  m.setSongPhase(false);  // a song in progress does not go back to tuning
  EXPECT_TRUE(song(m).singing);
  m.setSongPhase(true);  // nor start again
  EXPECT_EQ(song(m).seconds, 120);

  m.setSongPhase(std::nullopt);  // stopping banks two minutes of encore
  expected = {.singing = false, .tuning = false, .seconds = 0, .pending = 0, .encore = 2 + 25.0 * 120 / 60,
              .day = 9, .daySeconds = 40};
  EXPECT_EQ(song(m), expected);
}

TEST_F(IdleClockSongTest, AKillBySongPaysTheLevelsGoldAndSavesAtOnce) {
  struct Case {
    int level;
    std::int64_t gold;
  };
  const Case cases[] = {{1, 15}, {7, 105}, {10, 300}, {90, 2700}, {99, 2970}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    GameViewModel& m = game();
    m.bossLevel.set(c.level);
    m.bossCurrentHP.set(1);
    const std::int64_t gold = m.gold.peek();
    const std::int64_t swings = m.swings.peek();
    ClassicHero hero = *m.classicHeroStorage;
    hero.songState = SongState{.singing = true, .seconds = 300};
    m.setClassicHeroStorage(hero);
    store.resetCounts();

    m.applyClassicSongDamage(10);
    EXPECT_EQ(m.gold.peek(), gold + c.gold);
    EXPECT_EQ(m.bossCurrentHP.peek(), 0);
    EXPECT_TRUE(m.defeatInProgress.peek());
    EXPECT_EQ(m.isComplete.peek(), c.level == 99);
    EXPECT_EQ(store.writesOf(kSavedGameKey), 1);
    EXPECT_FALSE(m.pendingSave.peek());
    EXPECT_EQ(json(kSavedGameKey)["gold"], gold + c.gold);
    // The blow shows as a defeat with its reward; the song ends with the foe.
    ASSERT_EQ(m.combatHits.peek().size(), 1u);
    EXPECT_TRUE(m.combatHits.peek()[0].defeated);
    EXPECT_EQ(m.combatHits.peek()[0].reward, c.gold);
    EXPECT_DOUBLE_EQ(m.combatHits.peek()[0].damage, 1);
    EXPECT_EQ(m.swings.peek(), swings + 1);
    EXPECT_EQ(m.bossStance.peek(), BossPose::defeated);
    EXPECT_EQ(m.heroStance.peek(), HeroPose::victory());
    EXPECT_FALSE(song(m).singing);
    EXPECT_DOUBLE_EQ(song(m).encore, 25.0 * 300 / 60);
  }
}

TEST_F(IdleClockSongTest, SongHitsLandOnlyOnALiveBoss) {
  GameViewModel& m = game();
  const double health = m.bossCurrentHP.peek();
  m.applyClassicSongDamage(0);
  m.defeatInProgress.set(true);
  m.applyClassicSongDamage(5);
  EXPECT_EQ(m.bossCurrentHP.peek(), health);
  EXPECT_TRUE(m.combatHits.peek().empty());
  EXPECT_EQ(m.swings.peek(), 0);
}

TEST_F(IdleClockSongTest, WithDamageNumbersAndHitEffectsOffBlowsAddNoHitsButStaleOnesGo) {
  GameViewModel& m = game();
  m.combatHits.set({makeCombatHit(clock.now().addingSeconds(-1), CombatHitFacts{.level = 1, .damage = 3})});
  m.damageNumbersEnabled.set(false);
  m.hitEffectsEnabled.set(false);
  m.addIdleHit(4, false, 12);
  EXPECT_TRUE(m.combatHits.peek().empty());
  m.showSongBlow(4, false, 0, 12);
  EXPECT_TRUE(m.combatHits.peek().empty());
  EXPECT_EQ(m.swings.peek(), 1);

  m.hitEffectsEnabled.set(true);
  for (int i = 0; i < 10; ++i) m.addIdleHit(4, false, i);
  ASSERT_EQ(m.combatHits.peek().size(), 8u);
  EXPECT_EQ(m.combatHits.peek().front().damage, 2);
  EXPECT_EQ(m.combatHits.peek().back().reward, 0);
}

TEST_F(IdleClockSongTest, TheClassicSongMovesInBeatsWithinTheDaysVoice) {
  ClassicHero bard("bard");
  bard.songState = SongState{.singing = true};
  const Date now = clock.now();
  SongAdvance earned = bard.advanceSong(now, 25);
  EXPECT_NEAR(earned.beatHits, 2 * 50.0 * 10 / 60, 1e-12);
  EXPECT_NEAR(earned.rateHits, 25 * 50.0 / 60, 1e-12);
  EXPECT_DOUBLE_EQ(bard.songState->pending, 5);

  // The roster's daily voice is 240 minutes: a long day's song strikes for
  // those only, while its time still counts.
  bard.songState = SongState{.singing = true, .day = bard.songState->day, .daySeconds = 240 * 60 - 30};
  earned = bard.advanceSong(now, 100);
  EXPECT_NEAR(earned.beatHits, 3 * 50.0 * 10 / 60, 1e-12);
  EXPECT_DOUBLE_EQ(bard.songState->daySeconds, 240 * 60 + 70);
  EXPECT_DOUBLE_EQ(bard.songState->seconds, 100);

  // Nothing moves for a song that is not sung, or over no time.
  const SongState kept = *bard.songState;
  EXPECT_EQ(bard.advanceSong(now, 0).beatHits, 0);
  bard.songState->singing = false;
  EXPECT_EQ(bard.advanceSong(now, 60).beatHits, 0);
  bard.songState->singing = true;
  EXPECT_EQ(*bard.songState, kept);
}

}  // namespace
}  // namespace tarnwick::testing_model
