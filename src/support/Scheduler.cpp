#include "support/Scheduler.h"

#include <cstdio>
#include <cstdlib>
#include <thread>

namespace tarnwick {

namespace {
Scheduler* gMainScheduler = nullptr;

std::size_t currentThreadHash() { return std::hash<std::thread::id>{}(std::this_thread::get_id()); }
}  // namespace

Scheduler::Scheduler() : alive_(std::make_shared<bool>(true)), mainThreadHash_(currentThreadHash()) {}

Scheduler::~Scheduler() {
  if (gMainScheduler == this) gMainScheduler = nullptr;
}

void Scheduler::adoptCurrentThreadAsMain() { mainThreadHash_ = currentThreadHash(); }

bool Scheduler::isMainThread() const { return currentThreadHash() == mainThreadHash_; }

void Scheduler::assertOnMain() const {
  if (!isMainThread()) {
    std::fputs("tarnwick: main-thread-only code ran on another thread\n", stderr);
    std::abort();
  }
}

Scheduler& Scheduler::main() {
  if (!gMainScheduler) {
    std::fputs("tarnwick: no main scheduler is set\n", stderr);
    std::abort();
  }
  return *gMainScheduler;
}

bool Scheduler::hasMain() { return gMainScheduler != nullptr; }

void Scheduler::setMain(Scheduler* scheduler) { gMainScheduler = scheduler; }

DelayedCall Scheduler::postAfter(double delaySeconds, Closure task) {
  const uint64_t id = nextDelayedId_++;
  auto pending = std::make_shared<bool>(true);
  auto timer = createTimer([this, id, task = std::move(task)]() mutable {
    // Take the entry out before running: the task may post again or cancel
    // other calls, and its handle must already read as done.
    Closure run = std::move(task);
    auto node = delayed_.extract(id);
    node.mapped().pending.reset();
    run();
  });
  fireAfter(*timer, *this, delaySeconds);
  delayed_.emplace(id, DelayedEntry{std::move(timer), pending});
  return DelayedCall(this, alive_, id, pending);
}

void Scheduler::cancelDelayed(uint64_t id) { delayed_.erase(id); }

void DelayedCall::cancel() {
  if (alive_.expired() || pending_.expired() || !scheduler_) return;
  scheduler_->cancelDelayed(id_);
}

bool DelayedCall::isPending() const { return !alive_.expired() && !pending_.expired(); }

}  // namespace tarnwick
