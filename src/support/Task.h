// Async<T>: main-thread coroutines that sleep, await results and are cancelled.
//
// A long-running piece of game logic (the idle clock, a retry loop, a save
// that waits for a transfer) is written as a coroutine returning Async<T>. It
// runs only on the main scheduler and suspends at `co_await`:
//   co_await sleepFor(scheduler, 2.5);        // resume 2.5 s later
//   int n = co_await future;                   // a value from another thread
//   Record r = co_await fetchRecord(id);       // another Async<Record>
//
// A coroutine is started by a TaskScope, which its owner keeps as a member:
//   class IdleClock { TaskScope tasks_{scheduler}; ... };
//   tasks_.spawn(runLoop());                  // returns a TaskHandle
// Destroying the scope cancels its tasks, so a task can never outlive what it
// works for: that is how a task "holds its owner weakly". Cancelling a task
// (TaskHandle::cancel, or the scope going away) destroys its frame at the
// current suspension point; it is never resumed again. A task cancelled while
// it runs stops at its next suspension.
//
// Rules: take coroutine parameters by value (a reference may dangle across a
// suspension); capture `this` only in coroutines whose scope the object owns.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <utility>

#include "support/Scheduler.h"

namespace tarnwick {

template <class T = void>
class Async;
class TaskScope;
namespace detail {
struct AsyncPromiseBase;
}

// What a running task shares between its coroutines and its awaiters.
class TaskState : public std::enable_shared_from_this<TaskState> {
 public:
  explicit TaskState(Scheduler& scheduler) : scheduler_(scheduler) {}
  ~TaskState();

  Scheduler& scheduler() const { return scheduler_; }
  bool isCancelled() const { return cancelled_; }
  bool isDone() const { return done_; }

  void cancel();

  // For awaiters: records that the task is suspended at `handle`, with a way
  // to release what it waits for if the task is cancelled meanwhile. Returns a
  // ticket whose resume() continues the task, at most once, on the main thread.
  class Ticket {
   public:
    Ticket() = default;
    void resume() const;
    bool isCurrent() const;

   private:
    friend class TaskState;
    Ticket(std::weak_ptr<TaskState> state, uint64_t generation, std::coroutine_handle<> handle)
        : state_(std::move(state)), generation_(generation), handle_(handle) {}
    std::weak_ptr<TaskState> state_;
    uint64_t generation_ = 0;
    std::coroutine_handle<> handle_;
  };
  Ticket suspend(std::coroutine_handle<> handle, std::function<void()> releasePending = {});

  // Internal: the root coroutine reached its end (called from its final suspension).
  void finishFromFinalSuspend();

 private:
  friend class TaskScope;

  void start();
  void resume(std::coroutine_handle<> handle);
  void destroyFrame();

  Scheduler& scheduler_;
  std::coroutine_handle<> root_;
  std::function<void()> releasePending_;
  std::function<void()> onDone_;
  uint64_t generation_ = 0;
  bool running_ = false;
  bool cancelled_ = false;
  bool done_ = false;
};

namespace detail {

struct AsyncPromiseBase {
  std::coroutine_handle<> continuation;
  TaskState* state = nullptr;

  std::suspend_always initial_suspend() noexcept { return {}; }
  void unhandled_exception() noexcept { std::terminate(); }

  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> handle) noexcept {
      AsyncPromiseBase& promise = handle.promise();
      if (promise.continuation) return promise.continuation;
      // The root coroutine ended: the whole task is done.
      finishRoot(promise.state);
      return std::noop_coroutine();
    }
    static void finishRoot(TaskState* state) noexcept;
    void await_resume() noexcept {}
  };
  FinalAwaiter final_suspend() noexcept { return {}; }
};

}  // namespace detail

namespace detail {

// What both forms of Async share: owning the coroutine frame, and starting it
// when awaited, with the awaiting coroutine as its continuation.
template <class Promise>
class AsyncFrame {
 public:
  AsyncFrame(AsyncFrame&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  AsyncFrame& operator=(AsyncFrame&&) = delete;
  ~AsyncFrame() {
    if (handle_) handle_.destroy();
  }

  bool await_ready() const noexcept { return false; }
  template <class P>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent) noexcept {
    handle_.promise().continuation = parent;
    handle_.promise().state = parent.promise().state;
    return handle_;
  }

 protected:
  friend class tarnwick::TaskScope;
  explicit AsyncFrame(std::coroutine_handle<Promise> handle) : handle_(handle) {}
  std::coroutine_handle<Promise> release() { return std::exchange(handle_, {}); }
  std::coroutine_handle<Promise> handle_;
};

template <class T>
struct AsyncValuePromise;
struct AsyncVoidPromise;

}  // namespace detail

// Awaiting an Async starts it and resumes the awaiting coroutine with its result.
template <class T>
class [[nodiscard]] Async : public detail::AsyncFrame<detail::AsyncValuePromise<T>> {
  using Frame = detail::AsyncFrame<detail::AsyncValuePromise<T>>;

 public:
  using promise_type = detail::AsyncValuePromise<T>;
  explicit Async(std::coroutine_handle<promise_type> handle) : Frame(handle) {}
  T await_resume() { return std::move(*this->handle_.promise().value); }
};

template <>
class [[nodiscard]] Async<void> : public detail::AsyncFrame<detail::AsyncVoidPromise> {
 public:
  using promise_type = detail::AsyncVoidPromise;
  explicit Async(std::coroutine_handle<promise_type> handle) : AsyncFrame(handle) {}
  void await_resume() {}
};

namespace detail {

template <class T>
struct AsyncValuePromise : AsyncPromiseBase {
  std::optional<T> value;
  Async<T> get_return_object() {
    return Async<T>(std::coroutine_handle<AsyncValuePromise>::from_promise(*this));
  }
  template <class U>
  void return_value(U&& v) {
    value.emplace(std::forward<U>(v));
  }
};

struct AsyncVoidPromise : AsyncPromiseBase {
  Async<void> get_return_object() {
    return Async<void>(std::coroutine_handle<AsyncVoidPromise>::from_promise(*this));
  }
  void return_void() {}
};

}  // namespace detail

// A handle on a spawned task. Dropping it does not cancel the task.
class TaskHandle {
 public:
  TaskHandle() = default;
  explicit TaskHandle(std::weak_ptr<TaskState> state) : state_(std::move(state)) {}
  void cancel();
  // True until the task has finished or was cancelled.
  bool isRunning() const;

 private:
  std::weak_ptr<TaskState> state_;
};

// Owns tasks; cancels every one still running when destroyed.
class TaskScope {
 public:
  explicit TaskScope(Scheduler& scheduler) : scheduler_(scheduler) {}
  ~TaskScope() { cancelAll(); }
  TaskScope(const TaskScope&) = delete;
  TaskScope& operator=(const TaskScope&) = delete;

  // Starts `task` on the scheduler's next turn (never synchronously).
  template <class T>
  TaskHandle spawn(Async<T> task) {
    auto handle = task.release();
    return adopt(handle, [&promise = handle.promise()](TaskState* state) { promise.state = state; });
  }
  void cancelAll();
  std::size_t runningCount() const { return tasks_.size(); }
  Scheduler& scheduler() const { return scheduler_; }

 private:
  TaskHandle adopt(std::coroutine_handle<> root, const std::function<void(TaskState*)>& bind);

  Scheduler& scheduler_;
  std::unordered_map<uint64_t, std::shared_ptr<TaskState>> tasks_;
  uint64_t nextId_ = 1;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// ------------------------------------------------------------- awaitables

// Suspends the task for `seconds` (0 or less: until the scheduler's next turn).
// The awaiter lives in the suspended frame and owns the timer, so cancelling
// the task (destroying the frame) also disarms the timer.
class SleepAwaiter {
 public:
  SleepAwaiter(Scheduler& scheduler, double seconds) : scheduler_(scheduler), seconds_(seconds) {}
  bool await_ready() const noexcept { return false; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> handle) {
    auto ticket = handle.promise().state->suspend(handle);
    timer_ = scheduler_.createTimer([ticket] { ticket.resume(); });
    fireAfter(*timer_, scheduler_, seconds_);
  }
  void await_resume() noexcept {}

 private:
  Scheduler& scheduler_;
  double seconds_;
  std::unique_ptr<TimerSource> timer_;
};

inline SleepAwaiter sleepFor(Scheduler& scheduler, double seconds) { return SleepAwaiter(scheduler, seconds); }

// One timer for all the sleeps of a task that sleeps in a loop:
//   Sleeper sleeper(scheduler);
//   for (;;) { co_await sleeper.sleep(2.5); tick(); }
// Each sleep re-arms the same timer. A new timer per sleep (sleepFor) is
// registered with the main loop and dropped from it every time, and on the
// desktop each of those wakes the loop once more. Keep the sleeper in the
// task's frame: cancelling the task destroys it with its timer.
class Sleeper {
 public:
  explicit Sleeper(Scheduler& scheduler) : scheduler_(scheduler) {}
  Sleeper(const Sleeper&) = delete;
  Sleeper& operator=(const Sleeper&) = delete;

  class Awaiter {
   public:
    Awaiter(Sleeper& sleeper, double seconds) : sleeper_(sleeper), seconds_(seconds) {}
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> handle) {
      sleeper_.ticket_ = handle.promise().state->suspend(handle);
      if (!sleeper_.timer_) {
        sleeper_.timer_ = sleeper_.scheduler_.createTimer([&sleeper = sleeper_] {
          // Copied first: the task may sleep again, or end, while it runs.
          const TaskState::Ticket ticket = sleeper.ticket_;
          ticket.resume();
        });
      }
      fireAfter(*sleeper_.timer_, sleeper_.scheduler_, seconds_);
    }
    void await_resume() noexcept {}

   private:
    Sleeper& sleeper_;
    double seconds_;
  };

  // Suspends the task for `seconds` (0 or less: until the scheduler's next turn).
  Awaiter sleep(double seconds) { return Awaiter(*this, seconds); }

 private:
  Scheduler& scheduler_;
  TaskState::Ticket ticket_;
  std::unique_ptr<TimerSource> timer_;
};

// A value delivered once, possibly from another thread, to one awaiting task.
//   auto [promise, future] = makePromise<Bytes>(scheduler);
//   worker.run([promise] { promise.fulfill(load()); });
//   Bytes b = co_await future;
template <class T>
class Future;

template <class T>
class Promise {
 public:
  void fulfill(T value) const;
  bool isFulfilled() const;

 private:
  template <class U>
  friend std::pair<Promise<U>, Future<U>> makePromise(Scheduler&);
  struct Shared;
  template <class U>
  friend class Future;
  std::shared_ptr<Shared> shared_;
};

template <class T>
struct Promise<T>::Shared {
  explicit Shared(Scheduler& s) : scheduler(s) {}
  Scheduler& scheduler;
  std::mutex mutex;
  std::optional<T> value;
  std::function<void()> waiter;  // posted to the scheduler when the value arrives
};

template <class T>
class Future {
 public:
  bool await_ready() const {
    std::lock_guard lock(shared_->mutex);
    return shared_->value.has_value();
  }
  template <class P>
  bool await_suspend(std::coroutine_handle<P> handle) {
    TaskState* state = handle.promise().state;
    auto shared = shared_;
    auto ticket = state->suspend(handle, [shared] {
      std::lock_guard lock(shared->mutex);
      shared->waiter = nullptr;
    });
    std::lock_guard lock(shared_->mutex);
    if (shared_->value) return false;  // arrived meanwhile: carry on now
    shared_->waiter = [ticket] { ticket.resume(); };
    return true;
  }
  T await_resume() {
    std::lock_guard lock(shared_->mutex);
    return std::move(*shared_->value);
  }

 private:
  template <class U>
  friend std::pair<Promise<U>, Future<U>> makePromise(Scheduler&);
  std::shared_ptr<typename Promise<T>::Shared> shared_;
};

template <class T>
std::pair<Promise<T>, Future<T>> makePromise(Scheduler& scheduler) {
  auto shared = std::make_shared<typename Promise<T>::Shared>(scheduler);
  Promise<T> promise;
  promise.shared_ = shared;
  Future<T> future;
  future.shared_ = shared;
  return {promise, future};
}

template <class T>
void Promise<T>::fulfill(T value) const {
  std::function<void()> waiter;
  {
    std::lock_guard lock(shared_->mutex);
    if (shared_->value) return;  // only the first value counts
    shared_->value.emplace(std::move(value));
    waiter = std::move(shared_->waiter);
    shared_->waiter = nullptr;
  }
  if (waiter) shared_->scheduler.post(std::move(waiter));
}

template <class T>
bool Promise<T>::isFulfilled() const {
  std::lock_guard lock(shared_->mutex);
  return shared_->value.has_value();
}

}  // namespace tarnwick
