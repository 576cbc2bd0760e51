// The scroll stepper's state machine: swipe travel, the wheel's time gate,
// the axis rule, momentum and the pause that begins a gesture on desktops
// that report no begin phase.

#include <gtest/gtest.h>

#include <vector>

#include "mainwindow/ScrollStepper.h"

namespace tarnwick::mainwindow {
namespace {

std::vector<int> run(ScrollStepper& s, const std::vector<ScrollInput>& events) {
  std::vector<int> steps;
  for (const ScrollInput& e : events)
    if (auto step = s.handle(e)) steps.push_back(*step);
  return steps;
}

ScrollInput swipe(double dy, double t, bool began = false) {
  return {.dy = dy, .precise = true, .began = began, .time = t};
}
ScrollInput notch(double dy, double t) { return {.dy = dy, .time = t}; }

TEST(ScrollStepperTest, SwipeStepsOnceAtThirtyPoints) {
  struct Case { const char* name; std::vector<ScrollInput> events; std::vector<int> steps; };
  const std::vector<Case> cases = {
      {"29 points", {swipe(-10, 0, true), swipe(-10, 0.01), swipe(-9, 0.02)}, {}},
      {"a long swipe steps once", {swipe(-10, 0, true), swipe(-25, 0.01), swipe(-90, 0.02)}, {1}},
      {"positive delta steps back", {swipe(15, 0, true), swipe(15, 0.01)}, {-1}},
      {"-20 then +50 steps back at -30", {swipe(-20, 0, true), swipe(50, 0.01), swipe(-200, 0.02)}, {-1}},
      {"a new begin steps again", {swipe(-40, 0, true), swipe(-40, 0.01, true)}, {1, 1}},
      {"momentum never steps",
       {swipe(-10, 0, true), {.dy = -500, .precise = true, .momentum = true, .time = 0.05}}, {}},
  };
  for (const Case& c : cases) {
    ScrollStepper s;
    EXPECT_EQ(run(s, c.events), c.steps) << c.name;
  }
}

TEST(ScrollStepperTest, TravelSignFollowsSummedDeltas) {
  // Deltas first summing to +20 and then -50 leave a travel of +30: a step of +1.
  ScrollStepper s;
  EXPECT_EQ(run(s, {swipe(20, 0, true), swipe(-50, 0.01)}), std::vector<int>{1});
}

TEST(ScrollStepperTest, WheelStepsAtMostOncePerGap) {
  ScrollStepper burst;
  std::vector<ScrollInput> five;
  for (int i = 0; i < 5; ++i) five.push_back(notch(-1, 10 + i * 0.025));
  EXPECT_EQ(run(burst, five), std::vector<int>{1});

  ScrollStepper spaced;
  EXPECT_EQ(run(spaced, {notch(1, 10), notch(1, 10.12), notch(-1, 10.24), notch(0, 10.5)}),
            (std::vector<int>{-1, -1, 1}));

  // Events inside the gap do not move it.
  ScrollStepper gated;
  EXPECT_EQ(run(gated, {notch(-1, 10), notch(-1, 10.1), notch(-1, 10.13)}), (std::vector<int>{1, 1}));
}

TEST(ScrollStepperTest, TheAxisThatMovedMoreCountsAndATieIsVertical) {
  struct Case { double dx, dy; int step; };
  for (const Case& c : {Case{-3, 1, 1}, Case{1, -3, 1}, Case{2, -2, 1}, Case{-2, 2, -1}}) {
    ScrollStepper s;
    EXPECT_EQ(s.handle({.dx = c.dx, .dy = c.dy, .time = 1}), c.step) << c.dx << "," << c.dy;
  }
}

TEST(ScrollStepperTest, APauseBeginsAGestureOnlyWhenNoBeginPhaseIsReported) {
  ScrollStepper noPhases;
  EXPECT_EQ(run(noPhases, {swipe(-40, 0), swipe(-40, 0.1), swipe(-40, 0.5)}), (std::vector<int>{1, 1}));

  ScrollStepper withPhases;
  EXPECT_EQ(run(withPhases, {swipe(-40, 0, true), swipe(-40, 0.5)}), std::vector<int>{1});
}

}  // namespace
}  // namespace tarnwick::mainwindow
