#include "art/layers/MediaClock.h"

#include "support/Scheduler.h"

namespace tarnwick::layers {

double SchedulerMediaClock::now() const { return scheduler_.uptime(); }

namespace {

// Follows whichever scheduler is main at the moment of reading, so a test
// that installs its own scheduler gets its virtual time here too.
class MainSchedulerClock final : public MediaClock {
 public:
  double now() const override { return Scheduler::main().uptime(); }
};

}  // namespace

const MediaClock& mediaClock() {
  static const MainSchedulerClock clock;
  return clock;
}

}  // namespace tarnwick::layers
