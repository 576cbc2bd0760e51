#include "support/MainTimer.h"

namespace tarnwick {

MainTimer::MainTimer(Scheduler& scheduler, std::function<void()> action)
    : scheduler_(scheduler), action_(std::move(action)) {}

void MainTimer::schedule(double delaySeconds) {
  const double fireTime = scheduler_.uptime() + delaySeconds;
  if (!timer_) timer_ = scheduler_.createTimer([this] { fire(); });
  timer_->fireAt(fireTime);
}

void MainTimer::park() {
  if (timer_) timer_->park();
}

void MainTimer::fire() {
  if (timer_) timer_->park();
  if (action_) action_();
}

}  // namespace tarnwick
