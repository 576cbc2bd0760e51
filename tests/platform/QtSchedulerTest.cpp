#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/qt/QtScheduler.h"
#include "support/MainTimer.h"
#include "support/Task.h"

namespace tarnwick::platform {
namespace {

QCoreApplication& app() {
  static int argc = 1;
  static char name[] = "tarnwick_tests";
  static char* argv[] = {name, nullptr};
  static QCoreApplication instance(argc, argv);
  return instance;
}

// Runs the event loop until `done` or the safety limit.
void spinUntil(const std::function<bool()>& done, int limitMs = 5000) {
  QEventLoop loop;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (done()) loop.quit();
  });
  poll.start(1);
  QTimer::singleShot(limitMs, &loop, &QEventLoop::quit);
  loop.exec();
}

Async<void> sleeper(Scheduler& s, std::vector<int>* steps) {
  steps->push_back(1);
  co_await sleepFor(s, 0.02);
  steps->push_back(2);
}

TEST(QtSchedulerTest, PostsFromOtherThreadsTimersAndTasksRunOnTheLoop) {
  app();
  QtScheduler scheduler;
  int posted = 0;
  std::thread worker([&] { scheduler.post([&] { ++posted; }); });
  worker.join();

  int timerFirings = 0;
  MainTimer timer(scheduler, [&] { ++timerFirings; });
  timer.schedule(0.05);
  timer.schedule(0.01);  // re-armed: fires once

  std::vector<int> steps;
  TaskScope scope(scheduler);
  scope.spawn(sleeper(scheduler, &steps));

  bool delayedRan = false;
  scheduler.postAfter(0.03, [&] { delayedRan = true; });
  auto cancelled = scheduler.postAfter(0.01, [] { FAIL() << "cancelled call ran"; });
  cancelled.cancel();

  spinUntil([&] { return posted == 1 && timerFirings == 1 && steps.size() == 2 && delayedRan; });
  EXPECT_EQ(posted, 1);
  EXPECT_EQ(timerFirings, 1);
  EXPECT_EQ(steps, (std::vector<int>{1, 2}));
  EXPECT_TRUE(delayedRan);
  EXPECT_TRUE(scheduler.isMainThread());
}

// The clocks of the process's timerfds, from /proc: 7 is CLOCK_BOOTTIME.
std::vector<int> timerClocks() {
  std::vector<int> clocks;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fdinfo")) {
    std::ifstream info(entry.path());
    std::string line;
    while (std::getline(info, line))
      if (line.rfind("clockid:", 0) == 0) clocks.push_back(std::stoi(line.substr(8)));
  }
  return clocks;
}

TEST(QtSchedulerTest, TimersCountOnTheClockThatRunsThroughASuspend) {
  app();
  QtScheduler scheduler;
  const auto before = timerClocks();
  int fired = 0;
  auto timer = scheduler.createTimer([&] { ++fired; });
  const auto after = timerClocks();
  ASSERT_EQ(after.size(), before.size() + 1) << "a timer of its own";
  EXPECT_EQ(std::count(after.begin(), after.end(), CLOCK_BOOTTIME),
            std::count(before.begin(), before.end(), CLOCK_BOOTTIME) + 1);

  // A 20 ms wait ends once, a parked timer never fires, and a fire time
  // already past fires at once.
  fireAfter(*timer, scheduler, 0.02);
  spinUntil([&] { return fired == 1; });
  EXPECT_EQ(fired, 1);
  EXPECT_FALSE(timer->isArmed());
  fireAfter(*timer, scheduler, 0.01);
  timer->park();
  QEventLoop idle;
  QTimer::singleShot(40, &idle, &QEventLoop::quit);
  idle.exec();
  EXPECT_EQ(fired, 1);
  timer->fireAt(scheduler.uptime() - 5);
  spinUntil([&] { return fired == 2; });
  EXPECT_EQ(fired, 2);
  EXPECT_GE(continuousTime(), monotonicUptime() - 0.001) << "the continuous clock has counted every suspend";
}

}  // namespace
}  // namespace tarnwick::platform
