// Runs an Async task on a ManualScheduler until it ends, for tests whose task
// waits on another thread (a transfer, a disk write): posted work is run as it
// arrives, in real time, up to a generous deadline.
#pragma once

#include <chrono>
#include <optional>
#include <thread>
#include <utility>

#include "support/ManualScheduler.h"
#include "support/Task.h"

namespace tarnwick::testing {

// Runs the scheduler until `done()` holds or `seconds` of real time pass.
template <class Done>
bool runUntil(ManualScheduler& clock, Done done, double seconds = 30) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  for (;;) {
    clock.runUntilIdle();
    if (done()) return true;
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

// Starts `task` and keeps its result in `out` once it ends.
template <class T>
TaskHandle spawnInto(TaskScope& scope, Async<T> task, std::optional<T>& out) {
  return scope.spawn([](Async<T> inner, std::optional<T>& result) -> Async<void> {
    result.emplace(co_await std::move(inner));
  }(std::move(task), out));
}

// The result of `task`, run to its end (nullopt when the deadline passed).
template <class T>
std::optional<T> runToEnd(ManualScheduler& clock, Async<T> task, double seconds = 30) {
  std::optional<T> out;
  TaskScope scope(clock);
  spawnInto(scope, std::move(task), out);
  runUntil(clock, [&] { return out.has_value(); }, seconds);
  return out;
}

}  // namespace tarnwick::testing
