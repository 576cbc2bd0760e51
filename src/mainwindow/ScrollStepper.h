// ScrollStepper: turns scroll events over an area into steps of +1 or −1, so
// a row of choices can be browsed with the wheel or a touchpad swipe. A wheel
// gives at most one step per 0.12 s; a touchpad gesture gives exactly one
// step once its net travel reaches 30 points either way. A negative delta
// gives +1, a positive one −1; the axis that moved more counts, a tie takes
// the vertical one. Momentum (coasting) events never step.
//
//   ScrollStepper stepper;
//   stepper.handle({.dy = -40, .precise = true, .began = true, .time = t});  // +1
#pragma once

#include <optional>

namespace tarnwick::mainwindow {

struct ScrollInput {
  double dx = 0, dy = 0;   // the event's deltas (pixels when precise, else wheel units)
  bool precise = false;    // a touchpad or another device with pixel deltas
  bool began = false;      // the gesture's begin phase
  bool momentum = false;   // coasting after a swipe
  double time = 0;         // monotonic seconds
};

class ScrollStepper {
 public:
  static constexpr double kTravel = 30;        // points a swipe travels for its step
  static constexpr double kNotchGap = 0.12;    // seconds between wheel steps
  // Many X11 touchpads report no begin phase; until one has been seen, a
  // pause longer than this between precise events begins a new gesture.
  static constexpr double kGesturePause = 0.3;

  // The step this event gives, if any. Every event given here is consumed by
  // the caller, whether or not it steps.
  std::optional<int> handle(const ScrollInput& e);

 private:
  double travel_ = 0;
  bool gestureStepped_ = false;
  bool phasesSeen_ = false;
  std::optional<double> lastPrecise_;
  std::optional<double> lastNotch_;
};

}  // namespace tarnwick::mainwindow
