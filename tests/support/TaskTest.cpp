#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "support/ManualScheduler.h"
#include "support/Task.h"

namespace tarnwick {
namespace {

Async<void> tickEvery(Scheduler& s, double seconds, std::vector<double>* ticks) {
  for (;;) {
    ticks->push_back(s.uptime());
    co_await sleepFor(s, seconds);
  }
}

Async<int> twiceAfter(Scheduler& s, int value) {
  co_await sleepFor(s, 1);
  co_return value * 2;
}

Async<void> sumChildren(Scheduler& s, int* out) {
  const int a = co_await twiceAfter(s, 3);
  const int b = co_await twiceAfter(s, 4);
  *out = a + b;
}

TEST(TaskTest, SpawnedTaskStartsOnTheNextTurnAndSleepsInVirtualTime) {
  ManualScheduler clock(0.0);
  TaskScope scope(clock);
  std::vector<double> ticks;
  TaskHandle handle = scope.spawn(tickEvery(clock, 2.5, &ticks));
  EXPECT_TRUE(ticks.empty());
  clock.runUntilIdle();
  EXPECT_EQ(ticks, std::vector<double>{0.0});
  clock.advance(10);
  EXPECT_EQ(ticks, (std::vector<double>{0, 2.5, 5, 7.5, 10}));
  EXPECT_TRUE(handle.isRunning());
}

TEST(TaskTest, CancelStopsAtTheSuspensionAndReleasesTheTimer) {
  ManualScheduler clock(0.0);
  TaskScope scope(clock);
  std::vector<double> ticks;
  TaskHandle handle = scope.spawn(tickEvery(clock, 1, &ticks));
  clock.advance(2);
  handle.cancel();
  EXPECT_FALSE(handle.isRunning());
  EXPECT_EQ(clock.armedTimerCount(), 0u);
  clock.advance(10);
  EXPECT_EQ(ticks.size(), 3u);
  EXPECT_EQ(scope.runningCount(), 0u);
}

// The manual clock, counting the timers made on it.
class TimerCountingClock final : public Scheduler {
 public:
  explicit TimerCountingClock(ManualScheduler& clock) : clock_(clock) {}
  double uptime() const override { return clock_.uptime(); }
  Date now() const override { return clock_.now(); }
  void post(Closure task) override { clock_.post(std::move(task)); }
  std::unique_ptr<TimerSource> createTimer(Closure onFire) override {
    ++made;
    return clock_.createTimer(std::move(onFire));
  }
  std::unique_ptr<FdWatch> watchReadable(int fd, Closure onReadable) override {
    return clock_.watchReadable(fd, std::move(onReadable));
  }
  int made = 0;

 private:
  ManualScheduler& clock_;
};

Async<void> tickWithOneSleeper(Scheduler& s, double seconds, int count, std::vector<double>* ticks) {
  Sleeper sleeper(s);
  for (int i = 0; i < count; ++i) {
    ticks->push_back(s.uptime());
    co_await sleeper.sleep(seconds);
  }
}

// A sleeper keeps the times of a loop of sleeps with one timer, and the timer
// goes when the task ends or is cancelled at a sleep.
TEST(TaskTest, ASleeperSleepsInALoopOnOneTimer) {
  ManualScheduler clock(0.0);
  TimerCountingClock counting(clock);
  TaskScope scope(counting);
  std::vector<double> ticks;
  TaskHandle endless = scope.spawn(tickWithOneSleeper(counting, 2.5, 1000, &ticks));
  clock.advance(10);
  EXPECT_EQ(ticks, (std::vector<double>{0, 2.5, 5, 7.5, 10}));
  EXPECT_EQ(counting.made, 1);
  endless.cancel();
  EXPECT_EQ(clock.armedTimerCount(), 0u);
  clock.advance(10);
  EXPECT_EQ(ticks.size(), 5u);

  std::vector<double> few;
  TaskHandle ending = scope.spawn(tickWithOneSleeper(counting, 1, 3, &few));
  clock.advance(5);
  EXPECT_EQ(few, (std::vector<double>{20, 21, 22}));
  EXPECT_FALSE(ending.isRunning());
  EXPECT_EQ(clock.armedTimerCount(), 0u);
  EXPECT_EQ(scope.runningCount(), 0u);
}

TEST(TaskTest, DestroyingTheScopeCancelsItsTasks) {
  ManualScheduler clock(0.0);
  std::vector<double> ticks;
  TaskHandle handle;
  {
    TaskScope scope(clock);
    handle = scope.spawn(tickEvery(clock, 1, &ticks));
    clock.advance(1);
  }
  EXPECT_FALSE(handle.isRunning());
  clock.advance(10);
  EXPECT_EQ(ticks.size(), 2u);
}

TEST(TaskTest, CancelBeforeStartNeverRuns) {
  ManualScheduler clock(0.0);
  TaskScope scope(clock);
  std::vector<double> ticks;
  scope.spawn(tickEvery(clock, 1, &ticks)).cancel();
  clock.advance(5);
  EXPECT_TRUE(ticks.empty());
}

TEST(TaskTest, AwaitedCoroutinesReturnValuesAndTheTaskFinishes) {
  ManualScheduler clock(0.0);
  TaskScope scope(clock);
  int sum = 0;
  TaskHandle handle = scope.spawn(sumChildren(clock, &sum));
  clock.advance(1.5);
  EXPECT_EQ(sum, 0);
  clock.advance(1);
  EXPECT_EQ(sum, 14);
  EXPECT_FALSE(handle.isRunning());
  EXPECT_EQ(scope.runningCount(), 0u);
}

Async<void> cancelSelfThenSleep(Scheduler& s, TaskHandle* self, int* steps) {
  ++*steps;
  self->cancel();  // stops at the next suspension
  ++*steps;
  co_await sleepFor(s, 1);
  ++*steps;
}

TEST(TaskTest, TaskCancelledWhileRunningStopsAtItsNextSuspension) {
  ManualScheduler clock(0.0);
  TaskScope scope(clock);
  int steps = 0;
  TaskHandle handle;
  handle = scope.spawn(cancelSelfThenSleep(clock, &handle, &steps));
  clock.advance(5);
  EXPECT_EQ(steps, 2);
  EXPECT_FALSE(handle.isRunning());
}

Async<void> awaitFuture(Future<std::string> future, std::string* out) { *out = co_await future; }

TEST(TaskTest, FutureFulfilledFromAnotherThreadResumesOnTheScheduler) {
  ManualScheduler clock(0.0);
  TaskScope scope(clock);
  auto [promise, future] = makePromise<std::string>(clock);
  std::string got;
  scope.spawn(awaitFuture(future, &got));
  clock.runUntilIdle();
  std::thread worker([p = promise] { p.fulfill("bytes"); });
  worker.join();
  EXPECT_EQ(got, "");  // not until the main thread runs
  clock.runUntilIdle();
  EXPECT_EQ(got, "bytes");
}

TEST(TaskTest, FutureAlreadyFulfilledDoesNotSuspend) {
  ManualScheduler clock(0.0);
  TaskScope scope(clock);
  auto [promise, future] = makePromise<std::string>(clock);
  promise.fulfill("early");
  promise.fulfill("ignored");
  std::string got;
  scope.spawn(awaitFuture(future, &got));
  clock.runUntilIdle();
  EXPECT_EQ(got, "early");
}

TEST(TaskTest, CancelledWaiterIgnoresALateValue) {
  ManualScheduler clock(0.0);
  std::string got = "untouched";
  auto [promise, future] = makePromise<std::string>(clock);
  {
    TaskScope scope(clock);
    scope.spawn(awaitFuture(future, &got));
    clock.runUntilIdle();
  }
  promise.fulfill("late");
  clock.runUntilIdle();
  EXPECT_EQ(got, "untouched");
}

}  // namespace
}  // namespace tarnwick
