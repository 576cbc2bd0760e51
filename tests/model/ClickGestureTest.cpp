// Clicks and gestures: a click both sources report counts once, clicks in
// the game's window count without attacking, background clicks attack with
// a pointer stroke, and scrolls and gestures attack only for the hero whose
// class casts with them.

#include <vector>

#include "InputAccessFixture.h"
#include "server/LeaderboardBatcher.h"

namespace tarnwick::testing_model {
namespace {

using Kind = PointerStroke::Kind;

class ClickGestureTest : public InputModelTest {
 protected:
  void watchPointerStrokes(GameViewModel& m) {
    watch_ = m.strikeContext.observe([this, &m] {
      if (const auto& pointer = m.strikeContext.peek().pointer) strokes.push_back(*pointer);
    });
  }
  void gesture(GestureKind kind, bool posted = false) {
    clock.advance(0.06);
    monitor->gesture(kind, posted);
  }

  std::vector<PointerStroke> strokes;

 private:
  Subscription watch_;
};

TEST_F(ClickGestureTest, AClickReportedByBothSourcesCountsOnceAndAttacksOnce) {
  GameViewModel& m = monitoring();
  monitor->click(leftClick(10.000));
  local->deliver(leftClick(10.003));
  EXPECT_EQ(m.keyStatistics.totalClicks().peek(), 1);
  EXPECT_EQ(m.totalAttacks.peek(), 1);
  EXPECT_TRUE(m.unmatchedClicks.peek().empty());

  // The other way round: the local one counts, the monitor's is dropped.
  clock.advance(1);
  local->deliver(leftClick(20.000));
  monitor->click(leftClick(19.996));
  EXPECT_EQ(m.keyStatistics.totalClicks().peek(), 2);
  EXPECT_EQ(m.totalAttacks.peek(), 1);
}

TEST_F(ClickGestureTest, OnlyTheSameButtonFromTheOtherSourceWithinFiveMillisecondsIsADuplicate) {
  struct Case {
    const char* name;
    InputEvent second;
    bool secondIsLocal;
    std::int64_t clicks;
  };
  const Case cases[] = {
      {"the other source, 3 ms later", leftClick(10.003), true, 1},
      {"the other source, 6 ms later", leftClick(10.006), true, 2},
      {"the same source, 1 ms later", leftClick(10.001), false, 2},
      {"another button", mouseDown(InputEventType::rightMouseDown, 10.001, 1), true, 2},
  };
  for (const Case& c : cases) {
    monitor = std::make_shared<FakeKeyboardMonitor>();
    local = std::make_shared<FakeLocalEvents>();
    GameViewModel& m = monitoring();
    monitor->click(leftClick(10.000));
    if (c.secondIsLocal) {
      local->deliver(c.second);
    } else {
      monitor->click(c.second);
    }
    EXPECT_EQ(m.keyStatistics.totalClicks().peek(), c.clicks) << c.name;
  }
}

TEST_F(ClickGestureTest, AtMostEightUnmatchedClicksAreKeptOldestGoingFirst) {
  GameViewModel& m = monitoring();
  for (int i = 0; i < 10; ++i) local->deliver(leftClick(100.0 + i));
  const auto& clicks = m.unmatchedClicks.peek();
  ASSERT_EQ(clicks.size(), 8u);
  EXPECT_EQ(clicks.front().timestamp, 102.0);
  EXPECT_EQ(clicks.back().timestamp, 109.0);
  EXPECT_TRUE(clicks.back().local);

  // The oldest are forgotten: their duplicate counts again.
  monitor->click(leftClick(100.001));
  EXPECT_EQ(m.keyStatistics.totalClicks().peek(), 11);
  monitor->click(leftClick(105.001));
  EXPECT_EQ(m.keyStatistics.totalClicks().peek(), 11);
}

TEST_F(ClickGestureTest, ClicksInTheGameWindowCountButNeverAttack) {
  GameViewModel& m = monitoringWithHero("wizard");
  EXPECT_EQ(localEvent(leftClick(1)), LocalEventFate::pass);
  EXPECT_EQ(localEvent(mouseDown(InputEventType::otherMouseDown, 2, 2)), LocalEventFate::pass);
  EXPECT_EQ(m.keyStatistics.totalClicks().peek(), 2);
  EXPECT_EQ(m.keyStatistics.mouseCounts().peek().at("Middle"), 1);
  EXPECT_EQ(m.totalAttacks.peek(), 0);
}

TEST_F(ClickGestureTest, BackgroundClicksAttackWithAClickStrokeTimedFromTheLastOne) {
  GameViewModel& m = monitoringWithHero("wizard");
  watchPointerStrokes(m);
  backgroundClick(leftClick(1));
  clock.advance(1.94);
  backgroundClick(mouseDown(InputEventType::rightMouseDown, 3, 1));
  EXPECT_EQ(m.totalAttacks.peek(), 2);
  ASSERT_EQ(strokes.size(), 2u);
  EXPECT_EQ(strokes[0].kind, Kind::click);
  EXPECT_FALSE(strokes[0].sinceSpell);
  ASSERT_TRUE(strokes[1].sinceSpell);
  EXPECT_NEAR(*strokes[1].sinceSpell, 2.0, 1e-9);
  EXPECT_EQ(m.strikeContext.peek(), KeyContext::neutral());
  // Clicks are not keys.
  EXPECT_EQ(m.lifetimeKeyPresses.peek(), 0);
  EXPECT_FALSE(m.previousKeyLabel.peek());
}

TEST_F(ClickGestureTest, BackgroundClicksNeedAccessAndARunningMonitor) {
  monitor->canStart = false;
  GameViewModel& m = monitoring();
  monitor->click(leftClick(1));
  EXPECT_EQ(m.keyStatistics.totalClicks().peek(), 0);
  EXPECT_EQ(m.totalAttacks.peek(), 0);
}

TEST_F(ClickGestureTest, WhileTheNewGameConfirmationShowsClicksCountForNothing) {
  GameViewModel& m = monitoring();
  m.isNewGameConfirmationPresented.set(true);
  backgroundClick(leftClick(1));
  localEvent(leftClick(2));
  EXPECT_EQ(m.keyStatistics.totalClicks().peek(), 0);
  EXPECT_TRUE(m.unmatchedClicks.peek().empty());
}

TEST_F(ClickGestureTest, AClickPostedByAProcessIsFlagged) {
  GameViewModel& m = monitoring();
  m.leaderboardRecording = true;
  InputEvent posted = leftClick(1);
  posted.postedByProcess = true;
  backgroundClick(posted);
  EXPECT_EQ(m.leaderboardBatcher->openFlagged, 1);
  EXPECT_EQ(m.leaderboardBatcher->openAttacks, 0);
}

TEST_F(ClickGestureTest, ScrollsAndGesturesAttackOnlyForTheArcaneHero) {
  GameViewModel& m = monitoringWithHero("knight");
  EXPECT_FALSE(m.heroTakesPointerStrokes());
  gesture(GestureKind::scroll);
  gesture(GestureKind::gesture);
  EXPECT_EQ(m.totalAttacks.peek(), 0);

  m.startNewGame(false);
  m.startClassicRush(RoguelikeHero::lookup("wizard"), false);
  ASSERT_TRUE(m.heroTakesPointerStrokes());
  watchPointerStrokes(m);
  gesture(GestureKind::scroll);
  clock.advance(0.94);
  gesture(GestureKind::gesture);
  gesture(GestureKind::scroll, true);
  EXPECT_EQ(m.totalAttacks.peek(), 3);
  ASSERT_EQ(strokes.size(), 3u);
  EXPECT_EQ(strokes[0].kind, Kind::scroll);
  EXPECT_FALSE(strokes[0].sinceSpell);
  EXPECT_EQ(strokes[1].kind, Kind::gesture);
  EXPECT_FALSE(strokes[1].sinceSpell);  // each kind is timed on its own
  EXPECT_EQ(strokes[2].kind, Kind::scroll);
  ASSERT_TRUE(strokes[2].sinceSpell);
  EXPECT_NEAR(*strokes[2].sinceSpell, 1.06, 1e-9);
  // Gestures are not counted as keys or clicks.
  EXPECT_EQ(m.keyStatistics.totalPresses().peek(), 0);
  EXPECT_EQ(m.keyStatistics.totalClicks().peek(), 0);
}

TEST_F(ClickGestureTest, GesturesNeedAccessARunningMonitorAndNoConfirmation) {
  access = false;
  GameViewModel& m = monitoringWithHero("wizard");
  gesture(GestureKind::scroll);
  EXPECT_EQ(m.totalAttacks.peek(), 0);

  access = true;
  m.refreshKeyboardMonitoring();
  m.isNewGameConfirmationPresented.set(true);
  gesture(GestureKind::scroll);
  EXPECT_EQ(m.totalAttacks.peek(), 0);
  m.isNewGameConfirmationPresented.set(false);
  gesture(GestureKind::scroll);
  EXPECT_EQ(m.totalAttacks.peek(), 1);
}

TEST_F(ClickGestureTest, APointerStrokeNeverReportsANegativeGap) {
  GameViewModel& m = monitoring();
  m.pointerStroke(Kind::click, 50);
  const PointerStroke earlier = m.pointerStroke(Kind::click, 49);
  ASSERT_TRUE(earlier.sinceSpell);
  EXPECT_EQ(*earlier.sinceSpell, 0.0);
  EXPECT_EQ(m.lastSpellTimes.at(Kind::click), 49);
}

}  // namespace
}  // namespace tarnwick::testing_model
