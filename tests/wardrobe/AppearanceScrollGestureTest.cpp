// One browse step per horizontal swipe: the gesture's sums, thresholds and
// resets, and the phases given to touchpads that report none.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "wardrobe/AppearanceScrollGesture.h"

namespace tarnwick {
namespace {

using namespace scrollPhase;

struct Event {
  double dx = 0, dy = 0;
  std::uint32_t phase = changed;
  bool momentum = false;
};
Event begin(double dx, double dy = 0) { return {dx, dy, began}; }
Event move(double dx, double dy = 0) { return {dx, dy, changed}; }
Event end() { return {0, 0, ended}; }
Event coast(double dx) { return {dx, 0, none, true}; }
std::vector<Event> times(int n, Event e) { return std::vector<Event>(std::size_t(n), e); }
std::vector<Event> operator+(std::vector<Event> a, const std::vector<Event>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The steps given, each with the index of the event that gave it.
using Steps = std::vector<std::pair<int, int>>;

Steps run(const std::vector<Event>& events) {
  AppearanceScrollGesture gesture;
  Steps steps;
  for (std::size_t i = 0; i < events.size(); ++i) {
    if (auto step = gesture.handle(events[i].dx, events[i].dy, events[i].phase, events[i].momentum))
      steps.emplace_back(int(i), *step);
  }
  return steps;
}

TEST(AppearanceScrollGestureTest, EachSwipeBrowsesAtMostOnceByItsSummedDeltas) {
  struct Case {
    const char* what;
    std::vector<Event> events;
    Steps steps;
  };
  const Case cases[] = {
      {"steady -5 browses on the ninth event, and only there",
       std::vector<Event>{begin(-5)} + times(11, move(-5)) + std::vector<Event>{end()},
       {{8, 1}}},
      {"x -30 y 5 browses nothing; one more -15 browses", {begin(-30, 5), move(-15)}, {{1, 1}}},
      {"a swipe to the right browses back", {begin(25), move(20)}, {{1, -1}}},
      {"exactly 40 is not enough", {begin(-20), move(-20), end()}, {}},
      {"exactly 8 is not vertical", {begin(0, -8), move(-41)}, {{1, 1}}},
      {"a diagonal judged vertical never browses", {begin(-3, -5), move(-3, -5), move(-60), move(-60), end()}, {}},
      {"after a browse, nothing more in that gesture", {begin(-45), move(200), move(-200), end()}, {{0, 1}}},
      {"momentum after a browse changes nothing; the next begin starts afresh",
       {begin(-45), move(-10), end(), coast(-80), coast(-80), begin(-45)},
       {{0, 1}, {5, 1}}},
      {"momentum neither adds nor resets", {begin(-30), coast(-100), coast(100), move(-15)}, {{3, 1}}},
      {"a cancelled gesture resets", {begin(-30), Event{-5, 0, cancelled}, move(-15)}, {}},
      {"an ended gesture resets", {begin(-30), end(), move(-15)}, {}},
      {"the event that ends a swipe may browse it", {begin(-30), Event{-15, 0, ended}, move(-45)}, {{1, 1}, {2, 1}}},
      {"a notched wheel never browses", times(5, Event{-120, 0, none}), {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(run(c.events), c.steps) << c.what;
  }
}

TEST(AppearanceScrollGestureTest, TouchpadsWithoutPhasesBrowseOncePerPauseSeparatedSwipe) {
  // Precise events 20 ms apart with no phase, a pause of 0.5 s, the same
  // again, then a notched wheel, which stays without phases.
  PhaselessSwipes phases;
  AppearanceScrollGesture gesture;
  std::vector<int> steps;
  double t = 0;
  const auto feed = [&](bool precise, double dx) {
    const std::uint32_t phase = phases.phase(precise, none, t);
    if (auto step = gesture.handle(dx, 0, phase, false)) steps.push_back(*step);
    t += 0.02;
  };
  for (int i = 0; i < 8; ++i) feed(true, -10);
  t += 0.5;
  for (int i = 0; i < 8; ++i) feed(true, 10);
  t += 0.5;
  for (int i = 0; i < 8; ++i) feed(false, -1);
  EXPECT_EQ(steps, (std::vector<int>{1, -1}));

  // The first precise event begins; a quarter second is no pause, half a
  // second is.
  PhaselessSwipes edge;
  EXPECT_EQ(edge.phase(true, none, 10), began | changed);
  EXPECT_EQ(edge.phase(true, none, 10.25), changed);
  EXPECT_EQ(edge.phase(true, none, 10.75), began | changed);
  EXPECT_EQ(edge.phase(false, none, 20), none);
}

TEST(AppearanceScrollGestureTest, ADeviceThatReportsPhasesKeepsThem) {
  PhaselessSwipes phases;
  EXPECT_EQ(phases.phase(true, began, 0), began);
  EXPECT_EQ(phases.phase(true, changed, 0.02), changed);
  EXPECT_EQ(phases.phase(true, ended, 0.04), ended);
  // Phaseless precise events after that are not made into a gesture.
  EXPECT_EQ(phases.phase(true, none, 5), none);
}

}  // namespace
}  // namespace tarnwick
