// QtScheduler: the main scheduler on the Qt event loop.
//
// Posted closures are queued events on the main thread's event loop (safe from
// any thread), timers are boot-time timerfds, and timers and file watches are
// watched by sources of GLib's main context where Qt's loop runs on it (its
// callbacks called directly, not delivered as events), else QSocketNotifiers. Uptime is CLOCK_MONOTONIC, which like the
// game's notion of uptime does not advance while the machine sleeps; timers
// count continuous time (CLOCK_BOOTTIME), so a delay that spans a suspend
// ends on time, and at the latest right after the wake. A deadline within a
// second is kept on the GLib loop's own clock instead (no system call to arm
// or fire it); a suspend can make it late by that second at most.
#pragma once

#include <QObject>

#include "support/Scheduler.h"

namespace tarnwick::platform {

class QtScheduler final : public QObject, public Scheduler {
 public:
  // Must be created on the thread that runs the Qt event loop.
  explicit QtScheduler(QObject* parent = nullptr);
  ~QtScheduler() override;

  double uptime() const override;
  Date now() const override;
  void post(Closure task) override;
  std::unique_ptr<TimerSource> createTimer(Closure onFire) override;
  std::unique_ptr<FdWatch> watchReadable(int fd, Closure onReadable) override;
};

// Seconds of monotonic uptime.
double monotonicUptime();
// Seconds on the continuous clock, which keeps counting while suspended.
double continuousTime();

}  // namespace tarnwick::platform
