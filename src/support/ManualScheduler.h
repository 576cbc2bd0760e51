// ManualScheduler: a scheduler in virtual time, for tests.
//
// Nothing runs until the test says so. `runUntilIdle()` runs posted work and
// timers that are due now; `advance(seconds)` moves the clocks forward and
// fires every timer on the way in date order, so a 60 s delay costs
// microseconds.
//
//   ManualScheduler clock;
//   auto call = clock.postAfter(60, [&] { saved = true; });
//   clock.advance(59.9);  // not yet
//   clock.advance(0.1);   // saved == true
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <vector>

#include "support/Scheduler.h"

namespace tarnwick {

class ManualScheduler final : public Scheduler {
 public:
  // Uptime starts at `startUptime`; the wall clock at `startDate`.
  explicit ManualScheduler(double startUptime = 1000.0,
                           Date startDate = Date{800'000'000.0});
  ~ManualScheduler() override;

  double uptime() const override { return uptime_; }
  Date now() const override { return Date{startDate_.secondsSinceReference + (uptime_ - startUptime_)}; }
  void post(Closure task) override;
  std::unique_ptr<TimerSource> createTimer(Closure onFire) override;
  std::unique_ptr<FdWatch> watchReadable(int fd, Closure onReadable) override;

  // Runs posted tasks and due timers until nothing is left to do now.
  // Returns how many callbacks ran.
  int runUntilIdle();
  // Moves time forward by `seconds`, firing timers on the way in date order.
  void advance(double seconds);
  // Moves time forward to `uptime`.
  void advanceTo(double uptime);
  // Runs the watch callbacks registered for `fd`, as if it became readable.
  void signalReadable(int fd);

  std::size_t armedTimerCount() const;
  // The uptime of the earliest armed timer, if any.
  bool nextFireTime(double& out) const;

 private:
  class ManualTimer;
  class ManualWatch;
  friend class ManualTimer;
  friend class ManualWatch;

  using TimerKey = std::pair<double, uint64_t>;
  void arm(ManualTimer* timer, double at);
  void disarm(ManualTimer* timer);
  bool fireOneDue();
  bool runOnePosted();

  double startUptime_;
  Date startDate_;
  double uptime_;
  uint64_t nextSequence_ = 1;
  std::map<TimerKey, ManualTimer*> timers_;
  std::vector<ManualWatch*> watches_;

  mutable std::mutex postedMutex_;
  std::deque<Closure> posted_;
};

}  // namespace tarnwick
