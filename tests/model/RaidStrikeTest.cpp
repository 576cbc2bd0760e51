#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "../raid/RunFightFixture.h"
#include "LoggedSounds.h"
#include "ModelFixture.h"
#include "progress/CreatureBestiary.h"
#include "raid/catalogue/Bestiary.h"
#include "raid/engine/RoguelikeLegacy.h"
#include "social/WorldEventService.h"
#include "support/Calendar.h"

namespace tarnwick::testing_model {
namespace {

constexpr std::string_view kRun = "Mirefold.roguelike.run.v2";
constexpr std::string_view kBestiary = "Mirefold.creatureBestiary.v1";
constexpr const char* kFoe = "Ice Troll";

FoeOffer foeOffer(std::string name = kFoe, int level = 1, FoeThreat threat = FoeThreat::standard) {
  return tarnwick::testing::fightOffer(std::move(name), level, threat);
}

RoguelikeRun fightingRun(std::string heroID = "rogue", FoeOffer offer = foeOffer()) {
  return tarnwick::testing::fightingRun(std::move(heroID), std::move(offer));
}

class RaidStrikeTest : public ModelTest {
 protected:
  // A raid model fighting `run`, drawing its rolls from `rolls` in turn (0.5
  // once they run out) and counting every draw.
  GameViewModel& raid(RoguelikeRun run) {
    model.reset();
    store = CountingStore();
    GameViewModel& m = build();
    m.mode.set(GameMode::roguelike);
    m.runStorage = std::move(run);
    m.runChanged();
    m.roguelikeRoll = [this] {
      const double roll = draws < rolls.size() ? rolls[draws] : 0.5;
      ++draws;
      return roll;
    };
    m.setSoundLibrary(library);
    store.resetCounts();
    return m;
  }
  // Notes the foe in the bestiary, so that a defeat can count.
  void meet(GameViewModel& m, std::string_view name = kFoe) {
    CreatureBestiary bestiary = m.creatureBestiary.peek();
    ASSERT_TRUE(bestiary.recordEncounter(name, "forgotten-catacomb", clock.now(), 100));
    m.creatureBestiary.set(std::move(bestiary));
  }
  std::int64_t defeats(const GameViewModel& m, std::string_view name = kFoe) const {
    const auto& discoveries = m.creatureBestiary.peek().discoveries;
    const auto found = discoveries.find(std::string(name));
    return found == discoveries.end() ? 0 : found->second.defeats;
  }

  std::vector<double> rolls;
  std::size_t draws = 0;
  std::shared_ptr<LoggedLibrary> library = std::make_shared<LoggedLibrary>();
};

TEST_F(RaidStrikeTest, ABlowDrawsTheCriticalRollFirstThenThirteenAndIsReproducible) {
  // A critical roll of 0 is critical whenever the chance is above 0, one of
  // 0.99 never is (the chance stops at 0.75): read in the wrong order, the
  // blow comes out different.
  for (const double critical : {0.0, 0.99}) {
    SCOPED_TRACE(critical);
    const RoguelikeRun start = fightingRun();
    rolls = {critical};
    rolls.resize(14, critical == 0 ? 0.99 : 0.0);
    draws = 0;
    GameViewModel& m = raid(start);
    KeyContext context;
    context.key = "E";
    context.previousKey = "R";
    context.secondsSincePrevious = 0.2;
    m.strikeContext.set(context);

    m.raidStrike();
    EXPECT_EQ(draws, 14u);

    RoguelikeRun expected = start;
    context.minuteOfDay = LocalCalendar::system().minuteOfDay(clock.now()).value_or(720);
    const std::vector<double> thirteen(rolls.begin() + 1, rolls.end());
    const auto outcome = expected.hit(context, thirteen, critical, clock.now());
    ASSERT_TRUE(outcome);
    EXPECT_TRUE(*m.runStorage == expected);

    ASSERT_EQ(m.combatHits.peek().size(), 1u);
    const CombatHit& hit = m.combatHits.peek().back();
    EXPECT_EQ(hit.level, start.foeClassicLevel());
    EXPECT_DOUBLE_EQ(hit.damage, outcome->damage);
    EXPECT_EQ(hit.critical, outcome->critical || outcome->bonusDamage > 0);
    EXPECT_FALSE(hit.defeated);
    EXPECT_DOUBLE_EQ(hit.foeFactor, outcome->foeFactor);
    EXPECT_EQ(hit.createdAt, clock.now());
  }
}

TEST_F(RaidStrikeTest, AStrokeOutsideAFightOnlySettlesIdleTimeAndSavesNothing) {
  RoguelikeRun run = fightingRun();
  run.phase = RoguelikeRun::Phase::choosingFoe;
  run.foe.reset();
  run.offers = {foeOffer("Rot Troll")};
  GameViewModel& m = raid(run);
  const std::int64_t swings = m.swings.peek();

  m.raidStrike();
  EXPECT_EQ(m.lastIdleTick.peek(), clock.now());
  // The rolls are drawn all the same, so the sequence does not hang on
  // whether the run took the stroke.
  EXPECT_EQ(draws, 14u);
  EXPECT_TRUE(*m.runStorage == run);
  EXPECT_EQ(m.swings.peek(), swings);
  EXPECT_TRUE(m.combatHits.peek().empty());
  EXPECT_TRUE(library->log->empty());
  EXPECT_FALSE(m.pendingSave.peek());
  clock.advance(120);
  for (const auto& [key, count] : store.writes)
    if (key != kBestiary) ADD_FAILURE() << key << " written " << count << " times";
}

TEST_F(RaidStrikeTest, WithoutARunTheStrikeOnlyTicks) {
  GameViewModel& m = build();
  m.mode.set(GameMode::roguelike);
  m.runStorage.reset();
  m.roguelikeRoll = [this] {
    ++draws;
    return 0.5;
  };
  m.raidStrike();
  EXPECT_EQ(m.lastIdleTick.peek(), clock.now());
  EXPECT_EQ(draws, 0u);
  EXPECT_FALSE(m.pendingSave.peek());
}

TEST_F(RaidStrikeTest, AnOrdinaryBlowSchedulesTheBatchedSave) {
  GameViewModel& m = raid(fightingRun());
  m.combatSoundsEnabled.set(true);
  m.raidStrike();
  EXPECT_EQ(store.writesOf(kRun), 0);
  EXPECT_TRUE(m.pendingSave.peek());
  EXPECT_GT(m.swings.peek(), 0);
  EXPECT_NE(m.bossStance.peek(), BossPose::defeated);
  ASSERT_EQ(library->log->size(), 1u);
  EXPECT_NE(library->log->front(), "combat_victory");
  clock.advance(61);
  EXPECT_GE(store.writesOf(kRun), 1);
}

TEST_F(RaidStrikeTest, AKillingBlowCheersSoundsCountsTheDefeatAndWritesAtOnce) {
  struct Case {
    const char* name;
    RunLength length;
    bool sounds;
    bool chimes;
    std::vector<std::string> played;
    std::int64_t defeats;
  };
  const std::vector<Case> cases = {
      {"sounds on", RunLength::full, true, true, {"combat_victory"}, 1},
      {"chimes only", RunLength::full, false, true, {"Glass"}, 1},
      {"silent", RunLength::full, false, false, {}, 1},
      {"test run", RunLength::test, true, false, {"combat_victory"}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RoguelikeRun run = fightingRun();
    run.length = c.length;
    run.enemyHP = 1;
    library = std::make_shared<LoggedLibrary>();
    GameViewModel& m = raid(run);
    meet(m);
    m.combatSoundsEnabled.set(c.sounds);
    m.chimesEnabled.set(c.chimes);
    store.resetCounts();

    m.raidStrike();
    ASSERT_FALSE(m.combatHits.peek().empty());
    const CombatHit& hit = m.combatHits.peek().back();
    EXPECT_TRUE(hit.defeated);
    // The blow overshoots; the number shows what the foe had left.
    EXPECT_DOUBLE_EQ(hit.damage, 1);
    EXPECT_EQ(*library->log, c.played);
    EXPECT_EQ(m.bossStance.peek(), BossPose::defeated);
    EXPECT_EQ(m.heroStance.peek(), HeroPose::victory());
    EXPECT_EQ(m.swingEnd, -std::numeric_limits<double>::infinity());
    EXPECT_GE(m.swings.peek(), 1);
    EXPECT_GE(store.writesOf(kRun), 1);
    EXPECT_EQ(defeats(m), c.defeats);
  }
}

TEST_F(RaidStrikeTest, TheHitListDropsStaleHitsAndKeepsTheNewestEight) {
  struct Case {
    const char* name;
    bool numbers;
    bool effects;
    std::size_t kept;
  };
  for (const Case& c : {Case{"both on", true, true, 8}, Case{"numbers only", true, false, 8},
                        Case{"effects only", false, true, 8}, Case{"both off", false, false, 7}}) {
    SCOPED_TRACE(c.name);
    GameViewModel& m = raid(fightingRun());
    m.damageNumbersEnabled.set(c.numbers);
    m.hitEffectsEnabled.set(c.effects);
    std::vector<CombatHit> hits;
    // One stale hit, seven young ones.
    hits.push_back(makeCombatHit(clock.now().addingSeconds(-0.7), CombatHitFacts{.level = 99}));
    for (int i = 0; i < 7; ++i)
      hits.push_back(makeCombatHit(clock.now().addingSeconds(-0.6 + i * 0.05), CombatHitFacts{.level = i}));
    m.combatHits.set(hits);
    // A second blow with the list full pushes out the oldest young hit.
    m.raidStrike();
    m.raidStrike();

    const auto& after = m.combatHits.peek();
    EXPECT_EQ(after.size(), c.kept);
    for (const CombatHit& hit : after) {
      EXPECT_NE(hit.level, 99);
      EXPECT_LT(clock.now().secondsSince(hit.createdAt), kCombatHitLifetime);
    }
    if (c.numbers || c.effects) {
      EXPECT_EQ(after.front().level, 1);  // the young hit of level 0 went out
    } else {
      EXPECT_EQ(after.front().level, 0);
    }
  }
}

TEST_F(RaidStrikeTest, AWorldEventStrokeMarksTheServicesLastStroke) {
  FoeOffer offer = foeOffer();
  offer.worldEvent = WorldEventTag{"ev-1", clock.now().addingSeconds(3600)};
  GameViewModel& m = raid(fightingRun("rogue", offer));
  ASSERT_TRUE(m.worldEvents);
  m.worldEvents->lastStroke.reset();
  clock.advance(5);
  m.raidStrike();
  EXPECT_EQ(m.worldEvents->lastStroke, clock.now());

  GameViewModel& plain = raid(fightingRun());
  plain.raidStrike();
  EXPECT_FALSE(plain.worldEvents->lastStroke);
}

TEST_F(RaidStrikeTest, TheStrikeNotesTheFoeOfAFullRunsFightInTheBestiary) {
  for (const RunLength length : {RunLength::full, RunLength::test}) {
    SCOPED_TRACE(length == RunLength::full ? "full" : "test");
    RoguelikeRun run = fightingRun();
    run.length = length;
    GameViewModel& m = raid(run);
    ASSERT_TRUE(m.creatureBestiary.peek().discoveries.empty());

    m.raidStrike();
    const auto& found = m.creatureBestiary.peek().discoveries;
    if (length == RunLength::full) {
      ASSERT_EQ(found.count(kFoe), 1u);
      EXPECT_EQ(found.at(kFoe).biomeIDs.count(RoguelikeDungeon::named("forgotten-catacomb").id), 1u);
      EXPECT_GE(store.writesOf(kBestiary), 1);
    } else {
      EXPECT_TRUE(found.empty());
      EXPECT_EQ(store.writesOf(kBestiary), 0);
    }
  }
}

// A foe of the ladder whose lone skill is armored, which blunts every
// stroke, and the bit of that skill.
struct SkilledFoe {
  FoeOffer offer;
  std::uint8_t bit = 0;
};
std::optional<SkilledFoe> skilledFoe(FoeSkill::Case skill) {
  for (const std::string_view name : Bestiary::legacyBosses()) {
    const RoguelikeRun probe = fightingRun("rogue", foeOffer(std::string(name)));
    const auto skills = probe.foeSkills();
    for (std::size_t i = 0; i < skills.size(); ++i)
      if (skills[i].which() == skill)
        return SkilledFoe{foeOffer(std::string(name)), static_cast<std::uint8_t>(1u << i)};
  }
  return std::nullopt;
}
std::optional<SkilledFoe> armoredFoe() { return skilledFoe(FoeSkill::Case::armored); }

// The idle tick before a blow and the blow reach the views as one change of
// the run: one pulse a stroke, and whoever hears of the stroke (the pulse,
// the hit list) finds the stage already showing the blow, here a foe it
// drove below half its health into its frenzy.
TEST_F(RaidStrikeTest, AStrokeAnnouncesTheRunOnceWithTheStageCaughtUp) {
  const std::optional<SkilledFoe> frenzied = skilledFoe(FoeSkill::Case::frenzied);
  ASSERT_TRUE(frenzied);
  RoguelikeRun run = fightingRun("rogue", frenzied->offer);
  run.enemyMaxHP = 1e6;
  run.enemyHP = 0.5e6 + 1;
  GameViewModel& m = raid(run);
  m.setOnScreen(true);
  ASSERT_FALSE(m.stage.peek().foeFrenzied);
  m.idleTick(clock.now());
  int pulses = 0;
  std::vector<bool> frenzyShown;
  const Subscription pulse = m.runPulse.observe([&] {
    ++pulses;
    frenzyShown.push_back(m.stage.peek().foeFrenzied);
  });
  const Subscription hits = m.combatHits.observe([&] { frenzyShown.push_back(m.stage.peek().foeFrenzied); });

  // On its own, the idle tick's fight clock announces its change.
  clock.advance(1);
  m.idleTick(clock.now());
  ASSERT_EQ(pulses, 1);
  frenzyShown.clear();

  // In a stroke, its idle tick and its blow are one notice.
  clock.advance(1);
  m.raidStrike();
  ASSERT_TRUE(m.runStorage->isFoeFrenzied());
  EXPECT_EQ(pulses, 2);
  ASSERT_FALSE(frenzyShown.empty());
  for (const bool shown : frenzyShown) EXPECT_TRUE(shown);
}

TEST_F(RaidStrikeTest, ABluntedSkillLightsOnlyOnScreenAndNeverOnAKill) {
  const std::optional<SkilledFoe> armored = armoredFoe();
  ASSERT_TRUE(armored);
  struct Case {
    const char* name;
    bool onScreen;
    double foeHealth;
    bool lit;
  };
  for (const Case& c : {Case{"on screen", true, 1e9, true}, Case{"off screen", false, 1e9, false},
                        Case{"killing blow", true, 1, false}}) {
    SCOPED_TRACE(c.name);
    RoguelikeRun run = fightingRun("rogue", armored->offer);
    run.enemyMaxHP = 1e9;
    run.enemyHP = c.foeHealth;
    GameViewModel& m = raid(run);
    m.setOnScreen(c.onScreen);
    int notices = 0;
    const Subscription watch = m.litFoeSkills.observe([&notices] { ++notices; });

    m.raidStrike();
    ASSERT_FALSE(m.combatHits.peek().empty());
    ASSERT_EQ(m.combatHits.peek().back().defeated, c.foeHealth == 1);
    ASSERT_LT(m.combatHits.peek().back().foeFactor, 1);  // the skill did blunt the blow
    if (c.lit) {
      EXPECT_EQ(m.litFoeSkills.peek().blunted, armored->bit);
      EXPECT_EQ(m.litFoeSkills.peek().exploited, 0);
      EXPECT_GT(m.litFoeSkillsUntil, 0);
    } else {
      EXPECT_EQ(notices, 0);
      EXPECT_EQ(m.litFoeSkills.peek(), FoeSkillHits{});
      EXPECT_EQ(m.litFoeSkillsUntil, 0);
    }
  }
}

TEST_F(RaidStrikeTest, AFallenGuardianIsAnnouncedAndAStandardFoeIsNot) {
  for (const FoeThreat threat : {FoeThreat::guardian, FoeThreat::standard, FoeThreat::elite}) {
    SCOPED_TRACE(static_cast<int>(threat));
    RoguelikeRun run = fightingRun("rogue", foeOffer(kFoe, 1, threat));
    run.enemyHP = 1;
    GameViewModel& m = raid(run);
    ASSERT_FALSE(m.bossFall.peek());

    m.raidStrike();
    ASSERT_EQ(m.runStorage->wins, 1);
    ASSERT_FALSE(m.runStorage->isOver());
    if (threat == FoeThreat::guardian) {
      ASSERT_TRUE(m.bossFall.peek());
      EXPECT_EQ(m.bossFall.peek()->name, kFoe);
      EXPECT_EQ(m.bossFall.peek()->realmID, "forgotten-catacomb");
      EXPECT_EQ(m.bossFall.peek()->realmNumber, 1);
      EXPECT_EQ(m.bossFall.peek()->realmCount, 4);
      EXPECT_FALSE(m.bossFall.peek()->isPrologue);
    } else {
      EXPECT_FALSE(m.bossFall.peek());
    }
  }
}

TEST_F(RaidStrikeTest, TheLastFoeOfTheRunConcludesItInTheStrikeAfterTheFightReport) {
  // The guardian of the last of four realms: its fall clears the dungeon.
  RoguelikeRun run = fightingRun("rogue", foeOffer(kFoe, 1, FoeThreat::guardian));
  run.realmIDs = {RoguelikeDungeon::all().at(0).id, RoguelikeDungeon::all().at(1).id,
                  RoguelikeDungeon::all().at(2).id, "forgotten-catacomb"};
  run.wins = 11;
  run.enemyHP = 1;
  GameViewModel& m = raid(run);
  meet(m);
  m.raidFightStartedAt = clock.now();
  analytics->clear();
  store.resetCounts();

  m.raidStrike();
  ASSERT_EQ(m.runStorage->phase, RoguelikeRun::Phase::cleared);
  EXPECT_EQ(m.concludedRunStart.peek(), std::optional(run.startedAt));
  EXPECT_EQ(analytics->eventNames(), (std::vector<std::string>{"raid_fight_won", "raid_run_ended"}));
  EXPECT_EQ(m.legacy.peek().runs, 1);
  EXPECT_EQ(m.legacy.peek().retirements, std::optional<std::int64_t>(1));
  EXPECT_EQ(defeats(m), 1);
  // An ended run announces no boss fall, even for its guardian.
  EXPECT_FALSE(m.bossFall.peek());
  EXPECT_GE(store.writesOf(kRun), 1);
  EXPECT_EQ(store.doubleValue("Mirefold.roguelike.legacy.v1.concluded"), run.startedAt.secondsSinceReference);

  // Further strokes on the ended run conclude nothing more.
  m.raidStrike();
  m.idleTick(clock.now());
  EXPECT_EQ(captures("raid_run_ended"), 1u);
  EXPECT_EQ(m.legacy.peek().runs, 1);
}

// ------------------------------------------------------------- idle fight

// A foe that hits hard and never falls.
RoguelikeRun brutalFight(std::string heroID = "rogue") {
  RoguelikeRun run = fightingRun(std::move(heroID), foeOffer(kFoe, 60));
  run.enemyMaxHP = run.enemyHP = 1e12;
  return run;
}

TEST_F(RaidStrikeTest, AHeroFellingToTheIdleTickTakesNoBlow) {
  RoguelikeRun run = brutalFight();
  run.health = 1;
  run.lastStandUsed = true;
  GameViewModel& m = raid(run);
  m.chimesEnabled.set(true);
  m.lastIdleTick.set(clock.now().addingSeconds(-100));
  const std::int64_t swings = m.swings.peek();
  const std::int64_t hitsBefore = m.runStorage->hits;

  m.raidStrike();
  ASSERT_EQ(m.runStorage->phase, RoguelikeRun::Phase::dead);
  // The clock's 13 rolls, then the blow's 14, which the dead hero does not
  // deal.
  EXPECT_EQ(draws, kRaidStepRolls + 14);
  EXPECT_EQ(m.runStorage->hits, hitsBefore);
  EXPECT_EQ(m.swings.peek(), swings);
  EXPECT_EQ(*library->log, std::vector<std::string>{"Submarine"});
  EXPECT_EQ(m.heroStance.peek(), HeroPose::idle());
  EXPECT_EQ(m.bossStance.peek(), BossPose::idle);
  EXPECT_GE(store.writesOf(kRun), 1);
  // The tick concluded the run; the strike that followed added nothing.
  EXPECT_EQ(m.concludedRunStart.peek(), std::optional(run.startedAt));
  EXPECT_EQ(captures("raid_run_ended"), 1u);
  EXPECT_EQ(captures("raid_fight_won"), 0u);
  EXPECT_EQ(m.legacy.peek().runs, 1);
  EXPECT_TRUE(m.combatHits.peek().empty());
}

TEST_F(RaidStrikeTest, TheDeathChimeSoundsOnlyWithChimesOn) {
  RoguelikeRun run = brutalFight();
  run.health = 1;
  run.lastStandUsed = true;
  GameViewModel& m = raid(run);
  m.chimesEnabled.set(false);
  m.combatSoundsEnabled.set(true);
  m.lastIdleTick.set(clock.now().addingSeconds(-100));
  m.idleTick(clock.now());
  ASSERT_EQ(m.runStorage->phase, RoguelikeRun::Phase::dead);
  EXPECT_TRUE(library->log->empty());
  EXPECT_GE(store.writesOf(kRun), 1);
}

TEST_F(RaidStrikeTest, ThePetStrikesBeforeTheClockAndAKillStopsTheTick) {
  struct Case {
    const char* name;
    const char* pet;
    double foeHealth;
    std::size_t draws;
    std::int64_t petStrikes;
  };
  // The black cat scratches every few seconds; the wisp has no attack.
  for (const Case& c : {Case{"pet kills", "black-cat", 1, 13, 1}, Case{"pet and clock", "black-cat", 1e12, 26, 1},
                        Case{"no attack", "wisp", 1, 13, 0}, Case{"unknown pet", "dragon?", 1, 13, 0}}) {
    SCOPED_TRACE(c.name);
    RoguelikeRun run = fightingRun();
    run.petStored = c.pet;
    run.enemyMaxHP = 1e12;
    run.enemyHP = c.foeHealth;
    draws = 0;
    GameViewModel& m = raid(run);
    meet(m);
    m.lastIdleTick.set(clock.now().addingSeconds(-60));
    m.idleTick(clock.now());
    EXPECT_EQ(draws, c.draws);
    EXPECT_EQ(m.petStrikes.peek(), c.petStrikes);
    if (c.petStrikes > 0) {
      ASSERT_FALSE(m.combatHits.peek().empty());
      const CombatHit& hit = m.combatHits.peek().front();
      EXPECT_FALSE(hit.critical);
      EXPECT_DOUBLE_EQ(hit.foeFactor, 1);
      EXPECT_LE(hit.damage, c.foeHealth);
    }
    if (c.name == std::string("pet kills")) {
      EXPECT_TRUE(m.combatHits.peek().front().defeated);
      EXPECT_EQ(m.bossStance.peek(), BossPose::defeated);
      EXPECT_EQ(m.heroStance.peek(), HeroPose::victory());
      EXPECT_GE(store.writesOf(kRun), 1);
      EXPECT_EQ(defeats(m), 1);
    }
  }
}

TEST_F(RaidStrikeTest, OnlyASingingBardsSongStrikesBesideThePetAndTheClock) {
  struct Case {
    const char* name;
    double onCall;  // seconds since the call began; negative: no call
    std::size_t draws;
  };
  for (const Case& c : {Case{"singing", 1000, 3 * kRaidStepRolls}, Case{"tuning", 0, 2 * kRaidStepRolls},
                        Case{"no call", -1, 2 * kRaidStepRolls}}) {
    SCOPED_TRACE(c.name);
    RoguelikeRun run = brutalFight("bard");
    run.petStored = "black-cat";
    GameViewModel& m = raid(run);
    ASSERT_TRUE(m.runStorage->ballad());
    ASSERT_GT(m.runStorage->ballad()->warmup, 0);
    // A call already heard; the last reading is fresh, so none is taken.
    if (c.onCall >= 0) m.callSince = clock.now().addingSeconds(-c.onCall);
    m.lastCallCheck = clock.now();
    m.lastIdleTick.set(clock.now().addingSeconds(-2.5));
    draws = 0;
    m.idleTick(clock.now());
    EXPECT_EQ(draws, c.draws);
    EXPECT_TRUE(m.runStorage->isFighting());
  }
}

TEST_F(RaidStrikeTest, ASongOrPetKillReportsTheWinAnnouncesTheGuardianAndWritesAtOnce) {
  struct Case {
    const char* name;
    const char* hero;
    std::optional<std::string> pet;
    RunLength length;
  };
  for (const Case& c : {Case{"song", "bard", std::nullopt, RunLength::full},
                        Case{"song, test run", "bard", std::nullopt, RunLength::test},
                        Case{"pet", "rogue", "black-cat", RunLength::full},
                        Case{"pet, test run", "rogue", "black-cat", RunLength::test}}) {
    SCOPED_TRACE(c.name);
    RoguelikeRun run = fightingRun(c.hero, foeOffer(kFoe, 1, FoeThreat::guardian));
    run.length = c.length;
    run.petStored = c.pet;
    run.enemyHP = 1;
    draws = 0;
    GameViewModel& m = raid(run);
    meet(m);
    store.resetCounts();
    analytics->clear();
    m.raidFightStartedAt = clock.now().addingSeconds(-30);
    m.raidFightLowestHealth = 1.0;
    // For the bard, a call long past the warm-up: the song is on.
    m.callSince = clock.now().addingSeconds(-1000);
    m.lastCallCheck = clock.now();
    m.lastIdleTick.set(clock.now().addingSeconds(-60));

    m.idleTick(clock.now());
    ASSERT_EQ(m.runStorage->wins, 1);
    // The killer alone drew: the fight was over before anything else struck.
    EXPECT_EQ(draws, kRaidStepRolls);
    EXPECT_EQ(m.petStrikes.peek(), c.pet ? 1 : 0);
    const bool full = c.length == RunLength::full;
    EXPECT_EQ(captures("raid_fight_won"), full ? 1u : 0u);
    // The report clears the fight's notes; a test run's does not report.
    EXPECT_EQ(m.raidFightStartedAt.has_value(), !full);
    ASSERT_TRUE(m.bossFall.peek());
    EXPECT_EQ(m.bossFall.peek()->name, kFoe);
    EXPECT_EQ(defeats(m), full ? 1 : 0);
    EXPECT_EQ(m.bossStance.peek(), BossPose::defeated);
    EXPECT_EQ(m.heroStance.peek(), HeroPose::victory());
    EXPECT_FALSE(m.runStorage->songState && m.runStorage->songState->singing);
    // Written at once, not left to the batched save.
    EXPECT_GE(store.writesOf(kRun), 1);
    EXPECT_FALSE(m.concludedRunStart.peek());
  }
}

TEST_F(RaidStrikeTest, TheFightClockKillingTheHeroConcludesTheRunOnce) {
  RoguelikeRun run = brutalFight();
  run.health = 1;
  run.lastStandUsed = true;
  GameViewModel& m = raid(run);
  m.raidFightStartedAt = clock.now().addingSeconds(-30);
  m.raidFightLowestHealth = 0.5;
  analytics->clear();
  m.lastIdleTick.set(clock.now().addingSeconds(-100));

  m.idleTick(clock.now());
  ASSERT_EQ(m.runStorage->phase, RoguelikeRun::Phase::dead);
  EXPECT_EQ(m.concludedRunStart.peek(), std::optional(run.startedAt));
  EXPECT_EQ(analytics->eventNames(), std::vector<std::string>{"raid_run_ended"});
  EXPECT_FALSE(m.raidFightStartedAt);
  EXPECT_FALSE(m.raidFightLowestHealth);
  const RoguelikeLegacy legacy = m.legacy.peek();
  EXPECT_EQ(legacy.runs, 1);
  EXPECT_EQ(legacy.heroRecord("rogue").runs, 1);
  EXPECT_GE(store.writesOf(kRun), 1);

  // Later ticks and strokes find the run ended and concluded.
  clock.advance(2.5);
  m.idleTick(clock.now());
  m.raidStrike();
  m.concludeRun();
  EXPECT_EQ(captures("raid_run_ended"), 1u);
  EXPECT_EQ(m.legacy.peek(), legacy);
}

TEST_F(RaidStrikeTest, ATestRunsPetKillCountsNoDefeat) {
  RoguelikeRun run = fightingRun();
  run.length = RunLength::test;
  run.petStored = "black-cat";
  run.enemyHP = 1;
  GameViewModel& m = raid(run);
  meet(m);
  m.lastIdleTick.set(clock.now().addingSeconds(-60));
  m.idleTick(clock.now());
  ASSERT_EQ(m.petStrikes.peek(), 1);
  EXPECT_EQ(defeats(m), 0);
}

TEST_F(RaidStrikeTest, TheFightsLowestHealthFollowsTheHeroDown) {
  struct Case {
    const char* name;
    std::optional<double> lowest;
    bool difficulty;
    bool lowered;
  };
  for (const Case& c : {Case{"fight on", 1.0, false, true}, Case{"with a difficulty", 1.0, true, true},
                        Case{"no fight noted", std::nullopt, false, false},
                        Case{"already lower", 0.001, false, false}}) {
    SCOPED_TRACE(c.name);
    RoguelikeRun run = brutalFight();
    if (c.difficulty) {
      run.difficultyStored = RaidDifficulty{};
      run.level = 40;
    }
    run.health = run.unroundedMaxHealth();
    GameViewModel& m = raid(run);
    m.raidFightLowestHealth = c.lowest;
    m.lastIdleTick.set(clock.now().addingSeconds(-8));
    m.idleTick(clock.now());
    const RoguelikeRun& after = *m.runStorage;
    ASSERT_LT(after.health, run.health);
    ASSERT_GT(after.health, 0);
    if (c.lowered) {
      ASSERT_TRUE(m.raidFightLowestHealth);
      EXPECT_DOUBLE_EQ(*m.raidFightLowestHealth, after.health / after.unroundedMaxHealth());
    } else {
      EXPECT_EQ(m.raidFightLowestHealth, c.lowest);
    }
    EXPECT_TRUE(m.pendingSave.peek());
  }
}

TEST_F(RaidStrikeTest, AWorldEventFightScalesTheFoesBlowsByThePartysSilence) {
  struct Case {
    std::optional<double> secondsAgo;
    double scale;
  };
  for (const Case& c : {Case{0, 1.15}, Case{9.9, 1.15}, Case{10, 2}, Case{70, 3}, Case{250, 6}, Case{1000, 6},
                        Case{std::nullopt, 1.15}}) {  // no stroke and no fight start counts as no silence
    SCOPED_TRACE(c.secondsAgo.value_or(-1));
    FoeOffer offer = foeOffer(kFoe, 60);
    offer.worldEvent = WorldEventTag{"ev-1", clock.now().addingSeconds(3600)};
    RoguelikeRun run = fightingRun("rogue", offer);
    run.enemyMaxHP = run.enemyHP = 1e12;
    GameViewModel& m = raid(run);
    m.worldEvents->lastStroke =
        c.secondsAgo ? std::optional(clock.now().addingSeconds(-*c.secondsAgo)) : std::nullopt;
    m.lastIdleTick.set(clock.now().addingSeconds(-2.5));
    m.idleTick(clock.now());
    ASSERT_TRUE(m.runStorage->partyBlowScale);
    EXPECT_DOUBLE_EQ(*m.runStorage->partyBlowScale, c.scale);
  }

  GameViewModel& m = raid(brutalFight());
  m.lastIdleTick.set(clock.now().addingSeconds(-2.5));
  m.idleTick(clock.now());
  EXPECT_FALSE(m.runStorage->partyBlowScale);
}

TEST_F(RaidStrikeTest, ACallSilencesTheClockWhileTheBardTunesOrSings) {
  for (const CallStatus status : {CallStatus::none, CallStatus::tuning, CallStatus::singing}) {
    SCOPED_TRACE(static_cast<int>(status));
    RoguelikeRun run = brutalFight("bard");
    run.enemyHP = run.enemyMaxHP;
    GameViewModel& m = raid(run);
    const std::optional<Balladry> kit = m.runStorage->ballad();
    ASSERT_TRUE(kit);
    const double before = m.runStorage->idleSeconds;
    m.advanceIdleFightClock(clock.now(), 10, status);
    const double silence = status == CallStatus::none ? 1 : kit->callSilence;
    EXPECT_DOUBLE_EQ(m.runStorage->idleSeconds, before + 10 * silence);
  }
}

TEST_F(RaidStrikeTest, AnUncountedGapLeavesTheFightAlone) {
  for (const double gap : {0.0, -5.0, 121.0}) {
    SCOPED_TRACE(gap);
    RoguelikeRun run = brutalFight();
    run.petStored = "black-cat";
    GameViewModel& m = raid(run);
    m.lastIdleTick.set(clock.now().addingSeconds(-gap));
    draws = 0;
    m.idleTick(clock.now());
    EXPECT_EQ(draws, 0u);
    EXPECT_TRUE(*m.runStorage == run);
  }
  // Exactly 120 s counts: the pet and the clock both draw.
  RoguelikeRun run = brutalFight();
  run.petStored = "black-cat";
  GameViewModel& m = raid(run);
  m.lastIdleTick.set(clock.now().addingSeconds(-120));
  draws = 0;
  m.idleTick(clock.now());
  EXPECT_EQ(draws, 2 * kRaidStepRolls);
}

}  // namespace
}  // namespace tarnwick::testing_model
