// The presentation cues: treasure shimmer, hurt flash, lit foe skills, and
// the gauges read from the hero.

#include <vector>

#include "RaidRuns.h"
#include "raid/engine/RoguelikeRun.h"

namespace tarnwick::testing_model {
namespace {

class RaidCuesTest : public ModelTest {
 protected:
  GameViewModel& raid() {
    store.setString("Mirefold.mode", "roguelike");
    return build();
  }
  // The run has won `wins` fights and now waits for the loot choice.
  static void winFight(GameViewModel& m, std::int64_t wins) {
    RoguelikeRun run = fightingRun();
    run.phase = RoguelikeRun::Phase::looting;
    run.wins = wins;
    m.runStorage = run;
    m.runChanged();
  }
  static void nextFight(GameViewModel& m) {
    m.runStorage->phase = RoguelikeRun::Phase::fighting;
    m.runChanged();
  }
  // Records each change of a flag with its time since `start`.
  struct FlagLog {
    std::vector<std::pair<double, bool>> changes;
    Subscription subscription;
  };
  std::unique_ptr<FlagLog> watch(const Observable<bool>& flag) {
    auto log = std::make_unique<FlagLog>();
    const double start = clock.uptime();
    log->subscription = flag.observe([this, &flag, start, raw = log.get()] {
      raw->changes.emplace_back(clock.uptime() - start, flag.peek());
    });
    return log;
  }
};

TEST_F(RaidCuesTest, AWonFightShimmersTenStepsOnceForItsTreasure) {
  GameViewModel& m = raid();
  auto sparkle = watch(m.treasureSparkle);
  winFight(m, 3);
  EXPECT_TRUE(m.treasureWaiting());
  EXPECT_EQ(m.shimmerToken.peek(), 1003);
  clock.advance(5);
  ASSERT_EQ(sparkle->changes.size(), 10u);
  for (std::size_t i = 0; i < sparkle->changes.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(sparkle->changes[i].first, 0.3 * static_cast<double>(i), 1e-9);
    EXPECT_EQ(sparkle->changes[i].second, i % 2 == 0);
  }
  EXPECT_FALSE(m.treasureSparkle.peek());

  // More changes of the same treasure start nothing.
  m.runStorage->hits += 1;
  m.runChanged();
  clock.advance(5);
  EXPECT_EQ(sparkle->changes.size(), 10u);

  // The next win is a new treasure.
  winFight(m, 4);
  clock.advance(0.1);
  EXPECT_TRUE(m.treasureSparkle.peek());
}

TEST_F(RaidCuesTest, TheNextFightStopsAShimmerInFlight) {
  GameViewModel& m = raid();
  winFight(m, 1);
  clock.advance(0.1);
  ASSERT_TRUE(m.treasureSparkle.peek());
  nextFight(m);
  EXPECT_EQ(m.shimmerToken.peek(), 0);
  EXPECT_FALSE(m.treasureWaiting());
  EXPECT_FALSE(m.treasureSparkle.peek());  // cleared at once by the canceller
  auto sparkle = watch(m.treasureSparkle);
  clock.advance(5);
  EXPECT_TRUE(sparkle->changes.empty());
}

TEST_F(RaidCuesTest, TheShimmerSettingStopsItAndWaitsForTheNextTreasure) {
  GameViewModel& m = raid();
  winFight(m, 1);
  clock.advance(0.1);
  ASSERT_TRUE(m.treasureSparkle.peek());
  m.treasureShimmerEnabled.set(false);
  EXPECT_FALSE(m.treasureSparkle.peek());
  m.treasureShimmerEnabled.set(true);  // back on: this treasure stays still
  auto sparkle = watch(m.treasureSparkle);
  clock.advance(5);
  EXPECT_TRUE(sparkle->changes.empty());

  m.treasureShimmerEnabled.set(false);
  winFight(m, 2);  // off: the token moves, nothing shimmers
  EXPECT_EQ(m.shimmerToken.peek(), 1002);
  clock.advance(5);
  EXPECT_TRUE(sparkle->changes.empty());
}

TEST_F(RaidCuesTest, ClassicDefeatsMoveTheTokenWithoutAShimmer) {
  GameViewModel& m = build();
  auto sparkle = watch(m.treasureSparkle);
  m.unreadDefeats.set({BossDefeatNotice{7, "Ogre", 105}, BossDefeatNotice{8, "Troll", 120}});
  EXPECT_TRUE(m.treasureWaiting());
  EXPECT_EQ(m.shimmerToken.peek(), 8);
  clock.advance(5);
  EXPECT_TRUE(sparkle->changes.empty());
  m.unreadDefeats.set({});
  EXPECT_EQ(m.shimmerToken.peek(), 0);
  EXPECT_FALSE(m.treasureWaiting());
}

TEST_F(RaidCuesTest, ReduceMotionStillsTheShimmerAndLengthensTheHurtFlash) {
  struct Case {
    bool reduceMotion;
    double hurtFor;
    std::size_t sparkleChanges;
  };
  for (const Case c : {Case{false, 0.45, 10}, Case{true, 0.8, 0}}) {
    SCOPED_TRACE(c.reduceMotion);
    GameViewModel& m = raid();
    m.reduceMotion = [reduce = c.reduceMotion] { return reduce; };
    auto sparkle = watch(m.treasureSparkle);
    winFight(m, 1);
    EXPECT_EQ(m.shimmerToken.peek(), 1001);
    clock.advance(5);
    EXPECT_EQ(sparkle->changes.size(), c.sparkleChanges);

    auto hurt = watch(m.heroHurt);
    m.flashHeroHurt();
    clock.advance(5);
    ASSERT_EQ(hurt->changes.size(), 2u);
    EXPECT_TRUE(hurt->changes[0].second);
    EXPECT_NEAR(hurt->changes[1].first - hurt->changes[0].first, c.hurtFor, 1e-9);
  }
}

TEST_F(RaidCuesTest, AHurtFlashDuringTheFlashStartsAgain) {
  GameViewModel& m = raid();
  m.flashHeroHurt();
  clock.advance(0.3);
  ASSERT_TRUE(m.heroHurt.peek());
  m.flashHeroHurt();
  clock.advance(0.4);  // 0.7 s after the first: the second still shows
  EXPECT_TRUE(m.heroHurt.peek());
  clock.advance(0.1);
  EXPECT_FALSE(m.heroHurt.peek());
}

TEST_F(RaidCuesTest, LitSkillsGlowUntilAfterTheLatestStrokeWithOneClearingTask) {
  GameViewModel& m = raid();
  winFight(m, 0);
  nextFight(m);
  clock.advance(5);  // let every other cue settle
  const std::size_t timersBefore = clock.armedTimerCount();

  m.lightFoeSkills(FoeSkillHits{0b001, 0});
  clock.advance(0.5);
  m.lightFoeSkills(FoeSkillHits{0b100, 0b010});
  EXPECT_EQ(m.litFoeSkills.peek(), (FoeSkillHits{0b101, 0b010}));
  clock.runUntilIdle();  // a second task would be asleep by now
  EXPECT_EQ(clock.armedTimerCount(), timersBefore + 1);
  m.lightFoeSkills(FoeSkillHits{});  // nothing touched: the glow is not extended
  clock.advance(0.69);
  EXPECT_EQ(m.litFoeSkills.peek(), (FoeSkillHits{0b101, 0b010}));
  clock.advance(0.02);
  EXPECT_EQ(m.litFoeSkills.peek(), FoeSkillHits{});
  EXPECT_EQ(clock.armedTimerCount(), timersBefore);

  // A later lighting starts a fresh task.
  m.lightFoeSkills(FoeSkillHits{0, 0b1});
  clock.advance(0.7);
  EXPECT_EQ(m.litFoeSkills.peek(), FoeSkillHits{});
}

TEST_F(RaidCuesTest, RageGaugeAndAbilityMeterFollowTheHeroOfTheMode) {
  GameViewModel& m = raid();
  EXPECT_FALSE(m.rageGauge());  // between runs
  EXPECT_FALSE(m.abilityMeterReading());

  RoguelikeRun run = fightingRun();  // a wizard
  m.runStorage = run;
  m.runChanged();
  EXPECT_FALSE(m.rageGauge());
  ASSERT_TRUE(m.abilityMeterReading());
  EXPECT_EQ(m.abilityMeterReading()->kind, AbilityMeterReading::Kind::wizard);

  run.heroID = "barbarian";
  run.classState().rageStored = 1e9;  // more than any capacity
  m.runStorage = run;
  m.runChanged();
  const auto gauge = m.rageGauge();
  ASSERT_TRUE(gauge);
  ASSERT_TRUE(run.fury());
  EXPECT_EQ(gauge->kit, *run.fury());
  EXPECT_DOUBLE_EQ(gauge->rage, run.fury()->capacity);
  EXPECT_FALSE(m.abilityMeterReading());  // the barbarian's meter is the gauge

  // Both follow every pulse.
  auto reads = trackReads([&] { (void)m.rageGauge(); }, [] {});
  m.runStorage->hits += 1;
  m.runChanged();
  EXPECT_TRUE(reads->hasFired());

  // Classic mode reads the classic hero, never the stored run.
  m.mode.set(GameMode::free);
  EXPECT_FALSE(m.rageGauge());
  m.startClassicRush(RoguelikeHero::lookup("barbarian"), false);
  ASSERT_TRUE(m.rageGauge());
  EXPECT_EQ(m.rageGauge()->rage, 0);
  m.setClassicHeroStorage(ClassicHero("knight"));
  EXPECT_FALSE(m.rageGauge());
  ASSERT_TRUE(m.abilityMeterReading());
  EXPECT_EQ(m.abilityMeterReading()->kind, AbilityMeterReading::Kind::knight);
}

}  // namespace
}  // namespace tarnwick::testing_model
