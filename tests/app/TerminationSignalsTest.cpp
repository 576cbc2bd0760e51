// SIGTERM and SIGINT read from a signalfd on the Qt loop. The signals are
// sent to this thread alone, so no other thread of the test can take them.
#include <gtest/gtest.h>

#include <pthread.h>

#include <csignal>
#include <vector>

#include "app/AppTestSupport.h"
#include "platform/posix/TerminationSignals.h"
#include "platform/qt/QtScheduler.h"

namespace tarnwick::platform {
namespace {

using testing_app::spinUntil;

TEST(TerminationSignalsTest, BlockedSignalsAreReadOnTheLoopIncludingOnesSentBeforeTheWatchStarted) {
  testing_app::qtApp();
  ASSERT_TRUE(blockTerminationSignals());
  sigset_t mask;
  ASSERT_EQ(pthread_sigmask(SIG_BLOCK, nullptr, &mask), 0);
  EXPECT_TRUE(sigismember(&mask, SIGTERM));
  EXPECT_TRUE(sigismember(&mask, SIGINT));

  QtScheduler scheduler;
  std::vector<int> received;
  // Sent during start-up, before anyone listens: held, not lost.
  ASSERT_EQ(pthread_kill(pthread_self(), SIGTERM), 0);
  auto watch = TerminationSignalWatch::start(scheduler, [&](int signalNumber) { received.push_back(signalNumber); });
  ASSERT_TRUE(watch);
  ASSERT_TRUE(spinUntil([&] { return received.size() == 1; }));
  EXPECT_EQ(received[0], SIGTERM);

  ASSERT_EQ(pthread_kill(pthread_self(), SIGINT), 0);
  ASSERT_TRUE(spinUntil([&] { return received.size() == 2; }));
  EXPECT_EQ(received[1], SIGINT);

  // Once the watch is gone its descriptor is closed; the signals stay blocked.
  watch.reset();
  ASSERT_EQ(pthread_kill(pthread_self(), SIGTERM), 0);
  testing_app::spinFor(50);
  EXPECT_EQ(received.size(), 2u);
  sigset_t pending;
  sigpending(&pending);
  EXPECT_TRUE(sigismember(&pending, SIGTERM));
  // Take it back out, so it is not left pending for the rest of the process.
  siginfo_t info;
  const timespec none{0, 0};
  sigset_t term;
  sigemptyset(&term);
  sigaddset(&term, SIGTERM);
  EXPECT_EQ(sigtimedwait(&term, &info, &none), SIGTERM);
}

}  // namespace
}  // namespace tarnwick::platform
