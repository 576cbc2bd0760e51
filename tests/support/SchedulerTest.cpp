#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "support/MainTimer.h"
#include "support/ManualScheduler.h"

namespace tarnwick {
namespace {

TEST(ManualSchedulerTest, DelayedCallRunsAtItsDateAndCancelledOneNever) {
  ManualScheduler clock;
  int ran = 0;
  int cancelledRan = 0;
  DelayedCall call = clock.postAfter(60, [&] { ++ran; });
  DelayedCall cancelled = clock.postAfter(60, [&] { ++cancelledRan; });
  cancelled.cancel();
  EXPECT_FALSE(cancelled.isPending());
  EXPECT_TRUE(call.isPending());

  clock.advance(59.999);
  EXPECT_EQ(ran, 0);
  clock.advance(0.001);
  EXPECT_EQ(ran, 1);
  EXPECT_FALSE(call.isPending());
  clock.advance(3600);
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(cancelledRan, 0);
  EXPECT_EQ(clock.armedTimerCount(), 0u);
}

TEST(ManualSchedulerTest, TimersFireInDateOrderWithTheClockAtTheirDate) {
  ManualScheduler clock(0.0);
  std::vector<std::pair<int, double>> fired;
  auto c3 = clock.postAfter(3, [&] { fired.emplace_back(3, clock.uptime()); });
  auto c1 = clock.postAfter(1, [&] {
    fired.emplace_back(1, clock.uptime());
    // Work posted by a firing runs before the next timer.
    clock.post([&] { fired.emplace_back(10, clock.uptime()); });
  });
  auto c2 = clock.postAfter(2, [&] { fired.emplace_back(2, clock.uptime()); });
  clock.advance(10);
  std::vector<std::pair<int, double>> expected{{1, 1.0}, {10, 1.0}, {2, 2.0}, {3, 3.0}};
  EXPECT_EQ(fired, expected);
  EXPECT_DOUBLE_EQ(clock.uptime(), 10.0);
}

TEST(ManualSchedulerTest, WallClockMovesWithVirtualTime) {
  ManualScheduler clock(5.0, Date{1000.0});
  clock.advance(90);
  EXPECT_DOUBLE_EQ(clock.now().secondsSinceReference, 1090.0);
}

TEST(ManualSchedulerTest, PostFromAnotherThreadRunsOnTheNextTurn) {
  ManualScheduler clock;
  int ran = 0;
  std::thread worker([&] { clock.post([&] { ++ran; }); });
  worker.join();
  EXPECT_EQ(ran, 0);
  EXPECT_EQ(clock.runUntilIdle(), 1);
  EXPECT_EQ(ran, 1);
}

TEST(ManualSchedulerTest, FileWatchesRunWhileEnabled) {
  ManualScheduler clock;
  int reads = 0;
  auto watch = clock.watchReadable(7, [&] { ++reads; });
  clock.signalReadable(7);
  clock.signalReadable(8);
  watch->setEnabled(false);
  clock.signalReadable(7);
  EXPECT_EQ(reads, 1);
}

TEST(MainTimerTest, ArmedTwiceFiresOnceAtTheLaterDate) {
  ManualScheduler clock(0.0);
  std::vector<double> firings;
  MainTimer timer(clock, [&] { firings.push_back(clock.uptime()); });
  EXPECT_FALSE(timer.isInstalled());
  timer.schedule(2);
  timer.schedule(5);
  clock.advance(20);
  EXPECT_EQ(firings, std::vector<double>{5.0});
}

TEST(MainTimerTest, ParkedTimerNeverFiresUntilArmedAgain) {
  ManualScheduler clock(0.0);
  int firings = 0;
  MainTimer timer(clock, [&] { ++firings; });
  timer.schedule(1);
  timer.park();
  EXPECT_TRUE(timer.isInstalled());
  clock.advance(1e6);
  EXPECT_EQ(firings, 0);
  timer.schedule(1);
  clock.advance(1);
  EXPECT_EQ(firings, 1);
}

TEST(MainTimerTest, ActionMayRearmItsOwnTimer) {
  ManualScheduler clock(0.0);
  std::vector<double> firings;
  std::unique_ptr<MainTimer> timer;
  timer = std::make_unique<MainTimer>(clock, [&] {
    firings.push_back(clock.uptime());
    if (firings.size() < 3) timer->schedule(4);
  });
  timer->schedule(1);
  clock.advance(100);
  EXPECT_EQ(firings, (std::vector<double>{1, 5, 9}));
}

TEST(MainTimerTest, DestroyedTimerNeverFires) {
  ManualScheduler clock(0.0);
  int firings = 0;
  {
    MainTimer timer(clock, [&] { ++firings; });
    timer.schedule(1);
  }
  clock.advance(10);
  EXPECT_EQ(firings, 0);
}

}  // namespace
}  // namespace tarnwick
