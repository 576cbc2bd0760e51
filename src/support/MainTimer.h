// MainTimer: a reusable one-shot timer on the main loop.
//
// Re-arming costs one fire-date change, never a new timer, so a throttle can
// re-arm it on every change. A firing parks the timer first and then runs the
// action, so it fires once per arm and the action may arm it again. Parking
// keeps the timer installed without firing. Destroying the MainTimer disarms
// it: an owner that holds its MainTimer by value can never be reached by a
// late firing.
//
//   MainTimer publish{scheduler, [this] { publishRun(); }};
//   publish.schedule(2.0);   // again before it fires: moves the date
//   publish.park();          // never fires until scheduled again
#pragma once

#include <functional>
#include <memory>

#include "support/Scheduler.h"

namespace tarnwick {

class MainTimer {
 public:
  MainTimer(Scheduler& scheduler, std::function<void()> action);
  MainTimer(const MainTimer&) = delete;
  MainTimer& operator=(const MainTimer&) = delete;

  // Arms the timer to fire once, `delaySeconds` from now.
  void schedule(double delaySeconds);
  // Moves the fire date to the distant future.
  void park();
  bool isArmed() const { return timer_ && timer_->isArmed(); }
  // Whether the platform timer exists (created by the first schedule()).
  bool isInstalled() const { return timer_ != nullptr; }

 private:
  void fire();

  Scheduler& scheduler_;
  std::function<void()> action_;
  std::unique_ptr<TimerSource> timer_;
};

}  // namespace tarnwick
