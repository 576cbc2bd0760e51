// Scheduler: the main thread's executor.
//
// Everything in the game runs on one main thread. Work reaches it through the
// scheduler: posted closures (from any thread), re-armable one-shot timers,
// and readability watches on file descriptors (the X connection, D-Bus, the
// sound server). The application runs a Qt-backed scheduler; tests run a
// ManualScheduler in virtual time.
//
//   auto timer = scheduler.createTimer([this] { refresh(); });
//   timer->fireAfter(scheduler, 2.5);
//   scheduler.post([] { ... });                        // from any thread
//   DelayedCall call = scheduler.postAfter(60, save);  // call.cancel() stops it
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>

#include "support/Date.h"

namespace tarnwick {

using Closure = std::function<void()>;

// A one-shot timer that can be re-armed and parked without being torn down.
// It fires at most once per arm, on the main thread; destroying it disarms it.
class TimerSource {
 public:
  virtual ~TimerSource() = default;
  // Arms (or moves) the timer to fire once when the uptime clock reaches
  // `uptime`. The wait (`uptime` less the uptime now) is counted on a clock
  // that keeps running through a suspend, so a save due during the sleep is
  // not put off by it.
  virtual void fireAt(double uptime) = 0;
  // Moves the fire date to the distant future: installed, never firing.
  virtual void park() = 0;
  virtual bool isArmed() const = 0;
  // The uptime the timer is armed for; meaningless while parked.
  virtual double fireTime() const = 0;
};

// Keeps a file descriptor watched for as long as it lives.
class FdWatch {
 public:
  virtual ~FdWatch() = default;
  virtual void setEnabled(bool enabled) = 0;
};

class DelayedCall;

class Scheduler {
 public:
  Scheduler();
  virtual ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // Seconds of uptime (a monotonic clock that does not advance while asleep).
  virtual double uptime() const = 0;
  // The wall clock.
  virtual Date now() const = 0;
  // Runs `task` on the main thread after the current work; safe from any thread.
  virtual void post(Closure task) = 0;
  // A parked timer whose firing runs `onFire` on the main thread.
  virtual std::unique_ptr<TimerSource> createTimer(Closure onFire) = 0;
  // Runs `onReadable` on the main thread whenever `fd` has data to read.
  virtual std::unique_ptr<FdWatch> watchReadable(int fd, Closure onReadable) = 0;

  // Runs `task` once, `delay` seconds from now. Dropping the handle does not
  // cancel the call; DelayedCall::cancel() does.
  DelayedCall postAfter(double delaySeconds, Closure task);

  bool isMainThread() const;
  // Aborts when called off the main thread: catches threading mistakes early.
  void assertOnMain() const;

  // The process's main scheduler, set by the application (or a test).
  static Scheduler& main();
  static bool hasMain();
  static void setMain(Scheduler* scheduler);

 protected:
  // The thread that created the scheduler is its main thread.
  void adoptCurrentThreadAsMain();
  // Drops pending postAfter calls; a derived scheduler calls it first thing in
  // its destructor, while its timers can still reach it.
  void dropDelayedCalls() { delayed_.clear(); }

 private:
  friend class DelayedCall;
  void cancelDelayed(uint64_t id);

  struct DelayedEntry {
    std::unique_ptr<TimerSource> timer;
    std::shared_ptr<bool> pending;  // expires once the call ran or was cancelled
  };
  std::unordered_map<uint64_t, DelayedEntry> delayed_;
  uint64_t nextDelayedId_ = 1;
  std::shared_ptr<bool> alive_;
  std::size_t mainThreadHash_ = 0;
};

// Handle of a call made by Scheduler::postAfter.
class DelayedCall {
 public:
  DelayedCall() = default;
  void cancel();
  bool isPending() const;

 private:
  friend class Scheduler;
  DelayedCall(Scheduler* scheduler, std::weak_ptr<bool> alive, uint64_t id,
              std::weak_ptr<bool> pending)
      : scheduler_(scheduler), alive_(std::move(alive)), id_(id), pending_(std::move(pending)) {}

  Scheduler* scheduler_ = nullptr;
  std::weak_ptr<bool> alive_;
  uint64_t id_ = 0;
  std::weak_ptr<bool> pending_;
};

// Arms `timer` to fire `delaySeconds` from the scheduler's current uptime.
inline void fireAfter(TimerSource& timer, const Scheduler& scheduler, double delaySeconds) {
  timer.fireAt(scheduler.uptime() + delaySeconds);
}

}  // namespace tarnwick
