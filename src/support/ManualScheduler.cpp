#include "support/ManualScheduler.h"

#include <algorithm>
#include <limits>

namespace tarnwick {

class ManualScheduler::ManualTimer final : public TimerSource {
 public:
  ManualTimer(ManualScheduler& owner, Closure onFire)
      : owner_(owner), onFire_(std::make_shared<Closure>(std::move(onFire))) {}
  ~ManualTimer() override { owner_.disarm(this); }

  void fireAt(double uptime) override { owner_.arm(this, uptime); }
  void park() override { owner_.disarm(this); }
  bool isArmed() const override { return armed_; }
  double fireTime() const override { return key_.first; }

  // The callback may destroy this timer, so nothing here is touched after it.
  void fire() {
    auto callback = onFire_;
    (*callback)();
  }

 private:
  friend class ManualScheduler;
  ManualScheduler& owner_;
  std::shared_ptr<Closure> onFire_;
  bool armed_ = false;
  TimerKey key_{std::numeric_limits<double>::infinity(), 0};
};

class ManualScheduler::ManualWatch final : public FdWatch {
 public:
  ManualWatch(ManualScheduler& owner, int fd, Closure onReadable)
      : owner_(owner), fd_(fd), onReadable_(std::make_shared<Closure>(std::move(onReadable))) {
    owner_.watches_.push_back(this);
  }
  ~ManualWatch() override {
    auto& list = owner_.watches_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
  }
  void setEnabled(bool enabled) override { enabled_ = enabled; }

 private:
  friend class ManualScheduler;
  ManualScheduler& owner_;
  int fd_;
  std::shared_ptr<Closure> onReadable_;
  bool enabled_ = true;
};

ManualScheduler::ManualScheduler(double startUptime, Date startDate)
    : startUptime_(startUptime), startDate_(startDate), uptime_(startUptime) {}

ManualScheduler::~ManualScheduler() {
  dropDelayedCalls();
  // Timers outliving the scheduler must not reach back into it.
  for (auto& [key, timer] : timers_) timer->armed_ = false;
  timers_.clear();
}

void ManualScheduler::post(Closure task) {
  std::lock_guard lock(postedMutex_);
  posted_.push_back(std::move(task));
}

std::unique_ptr<TimerSource> ManualScheduler::createTimer(Closure onFire) {
  return std::make_unique<ManualTimer>(*this, std::move(onFire));
}

std::unique_ptr<FdWatch> ManualScheduler::watchReadable(int fd, Closure onReadable) {
  return std::make_unique<ManualWatch>(*this, fd, std::move(onReadable));
}

void ManualScheduler::arm(ManualTimer* timer, double at) {
  disarm(timer);
  timer->key_ = {at, nextSequence_++};
  timer->armed_ = true;
  timers_.emplace(timer->key_, timer);
}

void ManualScheduler::disarm(ManualTimer* timer) {
  if (!timer->armed_) return;
  timers_.erase(timer->key_);
  timer->armed_ = false;
}

bool ManualScheduler::runOnePosted() {
  Closure task;
  {
    std::lock_guard lock(postedMutex_);
    if (posted_.empty()) return false;
    task = std::move(posted_.front());
    posted_.pop_front();
  }
  task();
  return true;
}

bool ManualScheduler::fireOneDue() {
  if (timers_.empty()) return false;
  auto first = timers_.begin();
  if (first->first.first > uptime_) return false;
  ManualTimer* timer = first->second;
  timers_.erase(first);
  timer->armed_ = false;
  timer->fire();
  return true;
}

int ManualScheduler::runUntilIdle() {
  int ran = 0;
  for (;;) {
    if (runOnePosted() || fireOneDue()) {
      ++ran;
      continue;
    }
    return ran;
  }
}

void ManualScheduler::advance(double seconds) { advanceTo(uptime_ + seconds); }

void ManualScheduler::advanceTo(double target) {
  runUntilIdle();
  while (!timers_.empty() && timers_.begin()->first.first <= target) {
    uptime_ = std::max(uptime_, timers_.begin()->first.first);
    runUntilIdle();
  }
  uptime_ = std::max(uptime_, target);
  runUntilIdle();
}

void ManualScheduler::signalReadable(int fd) {
  std::vector<std::shared_ptr<Closure>> callbacks;
  for (ManualWatch* watch : watches_)
    if (watch->fd_ == fd && watch->enabled_) callbacks.push_back(watch->onReadable_);
  for (auto& callback : callbacks) (*callback)();
}

std::size_t ManualScheduler::armedTimerCount() const { return timers_.size(); }

bool ManualScheduler::nextFireTime(double& out) const {
  if (timers_.empty()) return false;
  out = timers_.begin()->first.first;
  return true;
}

}  // namespace tarnwick
