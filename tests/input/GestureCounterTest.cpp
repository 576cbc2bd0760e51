#include "input/GestureCounter.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/ManualScheduler.h"

namespace tarnwick {
namespace {

InputEvent scroll(int phase = 0, int momentum = 0) {
  InputEvent e;
  e.type = InputEventType::scrollWheel;
  e.scrollPhase = phase;
  e.momentumPhase = momentum;
  return e;
}

InputEvent gesture(InputEventType type) {
  InputEvent e;
  e.type = type;
  return e;
}

TEST(GestureCounter, WheelTicksCountOncePerBurstInVirtualTime) {
  ManualScheduler clock;
  GestureCounter counter;
  std::vector<bool> counted;
  // Five ticks 0.2 s apart: each restarts the 0.35 s gap, so one stroke.
  for (int i = 0; i < 5; ++i) {
    counted.push_back(counter.count(scroll(), clock.uptime()));
    clock.advance(0.2);
  }
  EXPECT_EQ(counted, (std::vector<bool>{true, false, false, false, false}));
  // The last tick was 0.2 s ago; 0.16 s more makes a gap over 0.35 s.
  clock.advance(0.16);
  EXPECT_TRUE(counter.count(scroll(), clock.uptime()));
  EXPECT_EQ(counter.last, clock.uptime());
}

TEST(GestureCounter, AGapOfExactlyTheBurstGapDoesNotCount) {
  GestureCounter counter;
  EXPECT_TRUE(counter.countGesture(10.0));
  EXPECT_FALSE(counter.countGesture(10.0 + GestureCounter::kBurstGap));
  EXPECT_TRUE(counter.countGesture(10.0 + 2 * GestureCounter::kBurstGap + 0.001));
}

TEST(GestureCounter, ATrackpadScrollCountsAtItsBeganPhaseOnly) {
  GestureCounter counter;
  // began, changed, changed, ended, then momentum began, changed, ended.
  const std::vector<InputEvent> stream{scroll(1), scroll(2), scroll(2), scroll(4),
                                       scroll(0, 1), scroll(0, 2), scroll(0, 3)};
  std::vector<bool> counted;
  double now = 50;
  for (const InputEvent& e : stream) counted.push_back(counter.count(e, now += 0.01));
  EXPECT_EQ(counted, (std::vector<bool>{true, false, false, false, false, false, false}));
  EXPECT_EQ(counter.last, now);
  // A new began phase right after is a new stroke: phases do not wait for a gap.
  EXPECT_TRUE(counter.count(scroll(1), now + 0.01));
}

TEST(GestureCounter, GesturesShareTheDebounceWithScrollsAndOtherEventsLeaveItAlone) {
  GestureCounter counter;
  EXPECT_TRUE(counter.count(gesture(InputEventType::magnify), 1.0));
  // A gesture over the game's window still moves `last` (the monitor counts
  // before it looks where the pointer is), so one elsewhere right after is
  // part of the same burst.
  EXPECT_FALSE(counter.count(gesture(InputEventType::rotate), 1.2));
  EXPECT_FALSE(counter.count(scroll(), 1.5));
  EXPECT_TRUE(counter.count(gesture(InputEventType::swipe), 2.0));

  InputEvent key;
  key.type = InputEventType::keyDown;
  EXPECT_FALSE(counter.count(key, 9.0));
  EXPECT_EQ(counter.last, 2.0);
}

}  // namespace
}  // namespace tarnwick
