// The idle clock in virtual time: when it ticks, which gaps count, and what
// counted time does to the classic heroes that wait (wizards, engineers).

#include <string>

#include "ModelFixture.h"
#include "model/SavedGame.h"

namespace tarnwick::testing_model {
namespace {

class IdleClockTest : public ModelTest {
 protected:
  // A game after the first run, climbing with the hero of `heroID`.
  GameViewModel& game(std::string_view heroID, GameViewModel::Arguments args) {
    model.reset();
    for (const std::string& key : store.keys()) store.remove(key);
    store.setBool(kFirstRunCompleteKey, true);
    store.setString(kModeKey, "free");
    GameViewModel& m = build(std::move(args));
    m.startClassicRush(RoguelikeHero::lookup(heroID), false);
    return m;
  }
  GameViewModel& game(std::string_view heroID = "wizard") { return game(heroID, arguments(&store)); }

  double idleSeconds(const GameViewModel& m) const { return m.classicHeroStorage->idleSeconds; }
  Date at(double secondsFromNow) const { return clock.now().addingSeconds(secondsFromNow); }
};

TEST_F(IdleClockTest, TheFirstTickComesTwoAndAHalfSecondsAfterTheStartAndCountsItsGap) {
  GameViewModel& m = game();
  const Date start = clock.now();
  m.startIdleClock();
  EXPECT_EQ(m.lastIdleTick.peek(), start);
  EXPECT_TRUE(m.idleClockTask.peek());

  clock.advance(2.4);
  EXPECT_EQ(idleSeconds(m), 0);
  clock.advance(0.1);
  EXPECT_DOUBLE_EQ(idleSeconds(m), 2.5);
  EXPECT_EQ(m.lastIdleTick.peek(), start.addingSeconds(2.5));

  // A second start while it runs starts no second clock.
  m.startIdleClock();
  clock.advance(10);
  EXPECT_DOUBLE_EQ(idleSeconds(m), 12.5);
}

TEST_F(IdleClockTest, AStoppedClockTicksNoMoreAndAStartAfterItBeginsAfresh) {
  GameViewModel& m = game();
  m.startIdleClock();
  clock.advance(5);
  m.stopIdleClock();
  EXPECT_FALSE(m.idleClockTask.peek());
  clock.advance(30);
  EXPECT_DOUBLE_EQ(idleSeconds(m), 5);
  EXPECT_EQ(clock.armedTimerCount(), 0u);

  // The 30 s while stopped are not counted: the new clock starts from now.
  m.startIdleClock();
  EXPECT_EQ(m.lastIdleTick.peek(), clock.now());
  clock.advance(2.5);
  EXPECT_DOUBLE_EQ(idleSeconds(m), 7.5);
}

TEST_F(IdleClockTest, AReleasedModelLeavesNoClockBehind) {
  GameViewModel& m = game();
  m.startIdleClock();
  clock.advance(2.5);
  model.reset();
  EXPECT_EQ(clock.armedTimerCount(), 0u);
  clock.advance(10);  // nothing left to run
}

TEST_F(IdleClockTest, AGapCountsAboveZeroUpToAndIncludingTwoMinutes) {
  struct Case {
    double gap;
    bool counts;
  };
  const Case cases[] = {{0.5, true}, {2.5, true}, {120, true}, {120.001, false},
                        {121, false}, {0, false}, {-30, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gap);
    GameViewModel& m = game();
    const Date last = clock.now();
    m.lastIdleTick.set(last);
    m.idleTick(last.addingSeconds(c.gap));
    EXPECT_DOUBLE_EQ(idleSeconds(m), c.counts ? c.gap : 0);
    // The tick time moves on every path; a gap that did not count is dropped.
    EXPECT_EQ(m.lastIdleTick.peek(), last.addingSeconds(c.gap));
  }
}

TEST_F(IdleClockTest, WithoutAnEarlierTickTheGapIsZero) {
  GameViewModel& m = game();
  m.idleTick(clock.now());
  EXPECT_EQ(idleSeconds(m), 0);
  EXPECT_EQ(m.lastIdleTick.peek(), clock.now());
}

TEST_F(IdleClockTest, OnlyWizardsAndEngineersGainIdleSeconds) {
  struct Case {
    std::string_view hero;
    bool waits;
  };
  const Case cases[] = {{"wizard", true}, {"engineer", true}, {"knight", false},
                        {"bard", false},  {"monk", false},    {"barbarian", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hero);
    GameViewModel& m = game(c.hero);
    m.lastIdleTick.set(clock.now());
    m.idleTick(at(40));
    EXPECT_DOUBLE_EQ(idleSeconds(m), c.waits ? 40 : 0);
  }
}

TEST_F(IdleClockTest, IdleTimeWaitsWhenTheFightCannotGoOn) {
  struct Case {
    const char* name;
    std::function<void(GameViewModel&)> arrange;
  };
  const Case cases[] = {
      {"away", [](GameViewModel& m) { m.awayReasons.set({"locked"}); }},
      {"rush complete", [](GameViewModel& m) { m.isComplete.set(true); }},
      {"boss down", [](GameViewModel& m) { m.bossCurrentHP.set(0); }},
      {"raid mode", [](GameViewModel& m) { m.mode.set(GameMode::roguelike); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameViewModel& m = game();
    m.lastIdleTick.set(clock.now());
    c.arrange(m);
    m.idleTick(at(10));
    EXPECT_EQ(idleSeconds(m), 0);
    EXPECT_EQ(m.lastIdleTick.peek(), at(10));
  }
}

TEST_F(IdleClockTest, TheWizardsChargeFillsWhileTheClockRuns) {
  GameViewModel& m = game();
  const ArcaneCraft& kit = *m.classicHeroStorage->arcane();
  m.startIdleClock();
  EXPECT_EQ(m.classicHeroStorage->spellCharge(), 0);
  // Ticks every 2.5 s carry the silence all the way to a full charge.
  clock.advance(kit.fullChargeSeconds + 2.5);
  EXPECT_TRUE(m.classicHeroStorage->spellReady());
}

TEST_F(IdleClockTest, TheEngineersHeatCoolsOverCountedTime) {
  GameViewModel& m = game("engineer");
  const Flamecraft& kit = *m.classicHeroStorage->flame();
  ClassicHero hot = *m.classicHeroStorage;
  hot.heatStored = kit.capacity;
  m.setClassicHeroStorage(hot);

  m.lastIdleTick.set(clock.now());
  m.idleTick(at(kit.grace + 10));
  EXPECT_DOUBLE_EQ(m.classicHeroStorage->currentHeat(), kit.capacity - kit.coolPerSecond * 10);
  // A gap that does not count leaves the heat where it was.
  m.idleTick(at(kit.grace + 10 + 500));
  EXPECT_DOUBLE_EQ(m.classicHeroStorage->currentHeat(), kit.capacity - kit.coolPerSecond * 10);
}

TEST_F(IdleClockTest, TheClassicTickNeitherSavesNorTouchesTheBoss) {
  GameViewModel& m = game();
  const double health = m.bossCurrentHP.peek();
  store.resetCounts();
  m.lastIdleTick.set(clock.now());
  m.idleTick(at(30));
  EXPECT_FALSE(m.pendingSave.peek());
  EXPECT_EQ(store.writesOf(kSavedGameKey), 0);
  EXPECT_EQ(m.bossCurrentHP.peek(), health);
}

}  // namespace
}  // namespace tarnwick::testing_model
