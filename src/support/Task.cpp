#include "support/Task.h"

namespace tarnwick {

TaskState::~TaskState() {
  if (root_) root_.destroy();
}

TaskState::Ticket TaskState::suspend(std::coroutine_handle<> handle, std::function<void()> releasePending) {
  ++generation_;
  releasePending_ = std::move(releasePending);
  return Ticket(weak_from_this(), generation_, handle);
}

void TaskState::Ticket::resume() const {
  auto state = state_.lock();
  if (!state || state->done_ || state->generation_ != generation_) return;
  state->resume(handle_);
}

bool TaskState::Ticket::isCurrent() const {
  auto state = state_.lock();
  return state && !state->done_ && state->generation_ == generation_;
}

void TaskState::start() {
  if (done_ || running_) return;
  resume(root_);
}

void TaskState::resume(std::coroutine_handle<> handle) {
  if (done_) return;
  auto keepAlive = shared_from_this();
  ++generation_;  // a ticket resumes once
  releasePending_ = nullptr;
  running_ = true;
  handle.resume();
  running_ = false;
  if (!done_ && cancelled_) destroyFrame();
  if (done_ && onDone_) {
    auto onDone = std::move(onDone_);
    onDone_ = nullptr;
    onDone();
  }
}

void TaskState::finishFromFinalSuspend() {
  done_ = true;
  releasePending_ = nullptr;
  if (root_) {
    auto root = std::exchange(root_, {});
    root.destroy();
  }
}

void TaskState::destroyFrame() {
  done_ = true;
  ++generation_;
  if (auto release = std::move(releasePending_)) {
    releasePending_ = nullptr;
    release();
  }
  if (root_) {
    auto root = std::exchange(root_, {});
    root.destroy();
  }
}

void TaskState::cancel() {
  if (done_ || cancelled_) return;
  cancelled_ = true;
  if (running_) return;  // it stops at its next suspension
  auto keepAlive = shared_from_this();
  destroyFrame();
  if (onDone_) {
    auto onDone = std::move(onDone_);
    onDone_ = nullptr;
    onDone();
  }
}

void detail::AsyncPromiseBase::FinalAwaiter::finishRoot(TaskState* state) noexcept {
  state->finishFromFinalSuspend();
}

void TaskHandle::cancel() {
  if (auto state = state_.lock()) state->cancel();
}

bool TaskHandle::isRunning() const {
  auto state = state_.lock();
  return state && !state->isDone();
}

TaskHandle TaskScope::adopt(std::coroutine_handle<> root, const std::function<void(TaskState*)>& bind) {
  auto state = std::make_shared<TaskState>(scheduler_);
  state->root_ = root;
  bind(state.get());
  const uint64_t id = nextId_++;
  std::weak_ptr<bool> alive = alive_;
  state->onDone_ = [this, alive, id] {
    if (!alive.expired()) tasks_.erase(id);
  };
  tasks_.emplace(id, state);
  std::weak_ptr<TaskState> weak = state;
  scheduler_.post([weak] {
    if (auto s = weak.lock()) s->start();
  });
  return TaskHandle(weak);
}

void TaskScope::cancelAll() {
  auto tasks = std::move(tasks_);
  tasks_.clear();
  for (auto& [id, state] : tasks) state->cancel();
}

}  // namespace tarnwick
