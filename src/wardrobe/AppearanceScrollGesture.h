// AppearanceScrollGesture: one horizontal two-finger swipe over a skin
// browser gives exactly one browse step, +1 when it moved left (a negative
// summed delta), −1 when it moved right. Vertical swipes, coasting after a
// swipe (momentum) and plain mouse wheels never browse.
//
//   AppearanceScrollGesture gesture;
//   gesture.handle(-30, 0, scrollPhase::began, false);    // nothing yet
//   gesture.handle(-15, 0, scrollPhase::changed, false);  // +1
//   gesture.handle(-60, 0, scrollPhase::changed, false);  // nothing: this swipe browsed
//
// The sums are in pixels. A swipe is judged vertical once |y| > 8 and
// |y| > |x|, and browses once |x| > 40 and |x| > |y|; both tests are strict,
// and the vertical one comes first. Either ends the swipe's part in
// browsing until a new gesture begins.
//
// `PhaselessSwipes` gives phases to the touchpads that report none.
#pragma once

#include <cstdint>
#include <optional>

#include "mainwindow/ScrollStepper.h"

namespace tarnwick {

// The phase bits of a scroll event.
namespace scrollPhase {
inline constexpr std::uint32_t none = 0;
inline constexpr std::uint32_t began = 1;
inline constexpr std::uint32_t stationary = 2;
inline constexpr std::uint32_t changed = 4;
inline constexpr std::uint32_t ended = 8;
inline constexpr std::uint32_t cancelled = 16;
inline constexpr std::uint32_t mayBegin = 32;
}  // namespace scrollPhase

struct AppearanceScrollGesture {
  double x = 0;  // the summed horizontal delta of the gesture
  double y = 0;  // the summed vertical delta
  bool didBrowse = false;
  bool vertical = false;

  void reset() { *this = {}; }
  // The browse step this event gives, if any. `momentum`: an inertial event
  // after the fingers lifted, which neither adds to nor resets the gesture.
  std::optional<int> handle(double dx, double dy, std::uint32_t phase, bool momentum);

  friend bool operator==(const AppearanceScrollGesture&, const AppearanceScrollGesture&) = default;
};

// Many X11 touchpads report precise deltas with no phase at all. For them
// the main window's stepper rule stands in (mainwindow::ScrollStepper's
// kGesturePause): until a begin phase has been seen, a precise event after a
// pause of more than 0.3 s since the last one (or the very first) begins a
// new gesture, which ends the last one, and every other counts as a change.
// So a swipe browses once on those devices too. Events that are not precise
// (a notched wheel), and every event once a device has shown a begin phase,
// keep the phase they came with.
class PhaselessSwipes {
 public:
  static constexpr double kPause = mainwindow::ScrollStepper::kGesturePause;

  // The phase bits to judge the event by. `time`: monotonic seconds.
  std::uint32_t phase(bool precise, std::uint32_t reported, double time);

 private:
  bool phasesSeen_ = false;
  std::optional<double> lastPrecise_;
};

}  // namespace tarnwick
