#include "mainwindow/ScrollStepper.h"

#include <cmath>

namespace tarnwick::mainwindow {

std::optional<int> ScrollStepper::handle(const ScrollInput& e) {
  if (e.momentum) return std::nullopt;
  const double delta = std::abs(e.dx) > std::abs(e.dy) ? e.dx : e.dy;

  if (e.precise) {
    if (e.began) phasesSeen_ = true;
    const bool paused = !phasesSeen_ && lastPrecise_ && e.time - *lastPrecise_ > kGesturePause;
    lastPrecise_ = e.time;
    if (e.began || paused) {
      travel_ = 0;
      gestureStepped_ = false;
    }
    if (gestureStepped_) return std::nullopt;
    travel_ -= delta;
    if (std::abs(travel_) < kTravel) return std::nullopt;
    gestureStepped_ = true;
    return travel_ > 0 ? 1 : -1;
  }

  if (delta == 0) return std::nullopt;
  // A hair of slack, so notches exactly 0.12 s apart on a clock in binary
  // seconds still step each time.
  if (lastNotch_ && e.time - *lastNotch_ < kNotchGap - 1e-9) return std::nullopt;
  lastNotch_ = e.time;
  return delta < 0 ? 1 : -1;
}

}  // namespace tarnwick::mainwindow
