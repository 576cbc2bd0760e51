// The media clock: steady seconds that every layer animation is timed by.
//
// Animations are added with begin times on this clock, the host views paint
// their trees at its current time, and the sprite host compares swing ends
// with it. It is the scheduler's uptime (monotonic, not advancing while the
// machine sleeps), so a test that drives a ManualScheduler drives the media
// clock with it; tests of the core alone can use ManualMediaClock.
//
//   const MediaClock& clock = mediaClock();
//   layer.addAnimation("pulse", pulse, clock.now());
#pragma once

namespace tarnwick {
class Scheduler;
}

namespace tarnwick::layers {

class MediaClock {
 public:
  virtual ~MediaClock() = default;
  virtual double now() const = 0;
};

// Reads a scheduler's uptime.
class SchedulerMediaClock final : public MediaClock {
 public:
  explicit SchedulerMediaClock(const Scheduler& scheduler) : scheduler_(scheduler) {}
  double now() const override;

 private:
  const Scheduler& scheduler_;
};

// A clock that moves only when told; for tests.
class ManualMediaClock final : public MediaClock {
 public:
  explicit ManualMediaClock(double start = 100.0) : now_(start) {}
  double now() const override { return now_; }
  void set(double seconds) { now_ = seconds; }
  void advance(double seconds) { now_ += seconds; }

 private:
  double now_;
};

// The process's media clock: the main scheduler's uptime.
const MediaClock& mediaClock();

}  // namespace tarnwick::layers
