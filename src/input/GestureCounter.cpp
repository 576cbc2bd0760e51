#include "input/GestureCounter.h"

namespace tarnwick {

bool GestureCounter::countScroll(int scrollPhase, int momentumPhase, double now) {
  if (scrollPhase != 0 || momentumPhase != 0) {
    last = now;
    // Only the began phase of a phased scroll counts; its changes, its end
    // and the momentum that follows belong to the same stroke.
    return scrollPhase == 1 && momentumPhase == 0;
  }
  return countGesture(now);
}

bool GestureCounter::countGesture(double now) {
  const std::optional<double> previous = last;
  last = now;
  return !previous || now - *previous > kBurstGap;
}

bool GestureCounter::count(const InputEvent& event, double now) {
  if (event.type == InputEventType::scrollWheel) {
    return countScroll(event.scrollPhase, event.momentumPhase, now);
  }
  if (isScrollOrGesture(event)) return countGesture(now);
  return false;
}

}  // namespace tarnwick
