// GestureCounter: the debounce that turns a burst of scrolls into one stroke.
//
// A mouse wheel sends a tick per notch, a trackpad a stream of phased scroll
// events, and a pinch a stream of updates; the game wants one stroke per
// burst. Phased (trackpad) scrolling counts once, at its began phase. Every
// other scroll or gesture counts when it comes more than 0.35 s after the
// previous one, so ticks closer than that extend the burst instead.
//
// Time is seconds of uptime, passed in, so tests run in virtual time.
#pragma once

#include <optional>

#include "input/InputEvent.h"

namespace tarnwick {

struct GestureCounter {
  static constexpr double kBurstGap = 0.35;

  // Uptime of the last scroll or gesture seen, counted or not.
  std::optional<double> last;

  // A scroll with its phases (trackpad scrolls have one; wheels and X11
  // scrolls have neither): whether it counts. Always moves `last`.
  bool countScroll(int scrollPhase, int momentumPhase, double now);
  // A magnify, rotate, swipe or smart-magnify gesture: whether it counts.
  bool countGesture(double now);
  // Either, by the event's type; an event that is neither does not count and
  // leaves `last` alone.
  bool count(const InputEvent& event, double now);

  friend bool operator==(const GestureCounter&, const GestureCounter&) = default;
};

}  // namespace tarnwick
