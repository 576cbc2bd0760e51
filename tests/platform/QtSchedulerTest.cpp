#include <gtest/gtest.h>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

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

// Runs the loop for `ms` milliseconds.
void spinFor(int ms) {
  QEventLoop idle;
  QTimer::singleShot(ms, &idle, &QEventLoop::quit);
  idle.exec();
}

TEST(QtSchedulerTest, ATimerFiresOnlyForItsLastDeadlineHoweverItWasParkedOrArmedAgain) {
  app();
  QtScheduler scheduler;
  int fired = 0;
  std::unique_ptr<TimerSource> timer;
  bool armAgainWhenFired = false;
  timer = scheduler.createTimer([&] {
    ++fired;
    // Parked from its own callback and armed again, as the swing's last step does.
    timer->park();
    if (armAgainWhenFired) {
      armAgainWhenFired = false;
      fireAfter(*timer, scheduler, 0.005);
    }
  });

  // A deadline that passed while the loop was busy, parked before the loop
  // saw it: it never fires.
  fireAfter(*timer, scheduler, 0.002);
  std::this_thread::sleep_for(std::chrono::milliseconds(10));
  timer->park();
  spinFor(30);
  EXPECT_EQ(fired, 0) << "a parked timer fired for the deadline it had passed";

  // Armed again over a deadline still due, with no park between: it fires
  // once, for the new deadline.
  fireAfter(*timer, scheduler, 0.002);
  fireAfter(*timer, scheduler, 0.5);
  std::this_thread::sleep_for(std::chrono::milliseconds(10));
  spinFor(5);
  EXPECT_EQ(fired, 0) << "the replaced deadline fired";
  spinUntil([&] { return fired == 1; });
  spinFor(30);
  EXPECT_EQ(fired, 1);

  // Parked in its callback, armed again from it, and parked again after
  // firing: each deadline fires once.
  armAgainWhenFired = true;
  fireAfter(*timer, scheduler, 0.002);
  spinUntil([&] { return fired == 3; });
  spinFor(30);
  EXPECT_EQ(fired, 3);
  EXPECT_FALSE(timer->isArmed());
  timer->park();
  fireAfter(*timer, scheduler, 0.002);
  spinUntil([&] { return fired == 4; });
  EXPECT_EQ(fired, 4);
}

// The process's timerfds: descriptor -> whether it is armed, from /proc.
std::map<int, bool> timerfds() {
  std::map<int, bool> armed;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fdinfo")) {
    std::ifstream info(entry.path());
    std::string line;
    bool isTimer = false;
    bool running = false;
    while (std::getline(info, line)) {
      if (line.rfind("clockid:", 0) == 0) isTimer = true;
      if (line.rfind("it_value:", 0) == 0) running = line.find("(0, 0)") == std::string::npos;
    }
    if (isTimer) armed[std::stoi(entry.path().filename().string())] = running;
  }
  return armed;
}

TEST(QtSchedulerTest, ANearDeadlineIsKeptOnTheLoopAndAFarOneOnTheTimerfdAndOnlyTheLastOneFires) {
  app();
  QtScheduler scheduler;
  const auto before = timerfds();
  std::vector<double> firedAt;
  std::unique_ptr<TimerSource> timer = scheduler.createTimer([&] { firedAt.push_back(scheduler.uptime()); });
  int fd = -1;
  for (const auto& [descriptor, running] : timerfds())
    if (!before.count(descriptor)) fd = descriptor;
  ASSERT_GE(fd, 0) << "a timerfd of its own";
  EXPECT_FALSE(timerfds()[fd]);

  // Near: on GLib's loop the timerfd stays unarmed (Qt's own dispatcher has
  // no clock of its own to lend), and it fires once, never before its time.
  const bool onGlib = QAbstractEventDispatcher::instance()->inherits("QEventDispatcherGlib");
  timer->fireAt(scheduler.uptime() + 0.02);
  if (onGlib) EXPECT_FALSE(timerfds()[fd]) << "a near deadline armed the timerfd";
  const double due = timer->fireTime();
  spinUntil([&] { return !firedAt.empty(); });
  spinFor(30);
  ASSERT_EQ(firedAt.size(), 1U);
  EXPECT_GE(firedAt[0], due) << "fired before its deadline";

  // Far, then near: the far deadline is taken off the timerfd, the near one fires.
  timer->fireAt(scheduler.uptime() + 30);
  EXPECT_TRUE(timerfds()[fd]) << "a far deadline is counted by the timerfd, through a suspend";
  timer->fireAt(scheduler.uptime() + 0.01);
  if (onGlib) EXPECT_FALSE(timerfds()[fd]) << "the replaced far deadline could still fire";
  spinUntil([&] { return firedAt.size() == 2; });
  EXPECT_EQ(firedAt.size(), 2U);

  // Near, then far: the near deadline does not fire; parked, neither does the far one.
  timer->fireAt(scheduler.uptime() + 0.005);
  timer->fireAt(scheduler.uptime() + 30);
  spinFor(40);
  EXPECT_EQ(firedAt.size(), 2U) << "the replaced near deadline fired";
  timer->park();
  EXPECT_FALSE(timerfds()[fd]);
  EXPECT_FALSE(timer->isArmed());

  // Gone from its own callback on the loop's clock, and a past deadline fires at once.
  timer = scheduler.createTimer([&] {
    firedAt.push_back(scheduler.uptime());
    timer.reset();
  });
  timer->fireAt(scheduler.uptime() - 5);
  spinUntil([&] { return !timer; });
  spinFor(20);
  EXPECT_EQ(firedAt.size(), 3U);
}

TEST(QtSchedulerTest, AWatchReadsWhatArrivesOnlyWhileEnabledAndEvenInANestedLoop) {
  app();
  QtScheduler scheduler;
  int fds[2] = {-1, -1};
  ASSERT_EQ(::pipe(fds), 0);
  std::vector<char> read;
  std::unique_ptr<FdWatch> watch;
  std::function<void()> onRead;
  watch = scheduler.watchReadable(fds[0], [&] {
    char byte = 0;
    if (::read(fds[0], &byte, 1) == 1) read.push_back(byte);
    if (onRead) onRead();
  });

  ASSERT_EQ(::write(fds[1], "a", 1), 1);
  spinUntil([&] { return read.size() == 1; });
  EXPECT_EQ(read, std::vector<char>{'a'});

  // Disabled, neither waiting bytes nor the writer hanging up wake it.
  watch->setEnabled(false);
  ASSERT_EQ(::write(fds[1], "b", 1), 1);
  spinFor(30);
  EXPECT_EQ(read.size(), 1U) << "a disabled watch read";
  watch->setEnabled(true);
  spinUntil([&] { return read.size() == 2; });
  EXPECT_EQ(read, (std::vector<char>{'a', 'b'}));

  // A loop run from the callback itself still reads what arrives meanwhile.
  bool nested = false;
  bool readInside = false;
  onRead = [&] {
    if (nested) return;
    nested = true;
    ASSERT_EQ(::write(fds[1], "d", 1), 1);
    spinUntil([&] { return read.size() == 4; }, 2000);
    readInside = read.size() == 4;
  };
  ASSERT_EQ(::write(fds[1], "c", 1), 1);
  spinUntil([&] { return nested && read.size() >= 4; });
  EXPECT_TRUE(readInside) << "the loop run from the callback did not read";
  EXPECT_EQ(read, (std::vector<char>{'a', 'b', 'c', 'd'}));

  // Gone from its own callback, it reads no more.
  onRead = [&] { watch.reset(); };
  ASSERT_EQ(::write(fds[1], "ef", 2), 2);
  spinUntil([&] { return !watch; });
  spinFor(30);
  EXPECT_EQ(read.size(), 5U);
  ::close(fds[1]);
  spinFor(30);
  ::close(fds[0]);
}

}  // namespace
}  // namespace tarnwick::platform
