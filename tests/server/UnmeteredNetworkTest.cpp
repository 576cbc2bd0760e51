#include "server/UnmeteredNetwork.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "common/RunAsync.h"
#include "support/ManualScheduler.h"

namespace tarnwick {
namespace {

// Plays the platform: reports the given paths from a thread of its own when
// started, or nothing at all.
class FakeMonitor final : public NetworkPathMonitor {
 public:
  struct Log {
    int started = 0;
    int cancelled = 0;
    int released = 0;
  };
  FakeMonitor(std::vector<NetworkPath> reports, Log& log) : reports_(std::move(reports)), log_(log) {}
  ~FakeMonitor() override {
    if (reporter_.joinable()) reporter_.join();
    ++log_.released;
  }
  void start(std::function<void(NetworkPath)> onReport) override {
    ++log_.started;
    reporter_ = std::thread([reports = reports_, onReport = std::move(onReport)] {
      for (const NetworkPath& path : reports) onReport(path);
    });
  }
  void cancel() override { ++log_.cancelled; }

 private:
  std::vector<NetworkPath> reports_;
  Log& log_;
  std::thread reporter_;
};

class UnmeteredNetworkTest : public ::testing::Test {
 protected:
  NetworkPathMonitorFactory reporting(std::vector<NetworkPath> reports) {
    return [this, reports] { return std::make_unique<FakeMonitor>(reports, log); };
  }
  // Starts a check and collects every answer it gives.
  void check(const NetworkPathMonitorFactory& monitors) {
    unmeteredNetworkAvailable(clock, monitors, [this](bool available) { answers.push_back(available); });
  }

  ManualScheduler clock;
  FakeMonitor::Log log;
  std::vector<bool> answers;
};

TEST_F(UnmeteredNetworkTest, AnswersOnceFromTheFirstReport) {
  struct Case {
    const char* name;
    NetworkPath path;
    bool expected;
  };
  const std::vector<Case> cases{
      {"wired or wireless, unmetered", {true, false, false}, true},
      {"metered (a hotspot, a mobile link)", {true, true, false}, false},
      {"low-data mode", {true, false, true}, false},
      {"no network", {false, false, false}, false},
  };
  for (const Case& c : cases) {
    answers.clear();
    log = {};
    check(reporting({c.path}));
    ASSERT_TRUE(testing::runUntil(clock, [&] { return !answers.empty(); })) << c.name;
    clock.advance(5);  // the time-out, had it stayed armed, would answer again
    EXPECT_EQ(answers, std::vector<bool>{c.expected}) << c.name;
    EXPECT_EQ(log.cancelled, 1) << c.name;
    EXPECT_EQ(log.released, 1) << c.name;
  }
}

TEST_F(UnmeteredNetworkTest, TwoReportsResumeTheCallerOnceWithTheFirst) {
  check(reporting({{true, false, false}, {false, false, false}}));
  ASSERT_TRUE(testing::runUntil(clock, [&] { return log.released == 1; }));
  clock.advance(5);
  EXPECT_EQ(answers, std::vector<bool>{true});
}

TEST_F(UnmeteredNetworkTest, WithoutAnyReportTheAnswerIsFalseAfterTwoSeconds) {
  check(reporting({}));
  clock.runUntilIdle();
  clock.advance(1.9);
  EXPECT_TRUE(answers.empty());
  clock.advance(0.1);
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_EQ(log.cancelled, 1);
  EXPECT_EQ(log.released, 1);

  answers.clear();
  check(NetworkPathMonitorFactory{[] { return std::unique_ptr<NetworkPathMonitor>(); }});
  clock.runUntilIdle();
  EXPECT_EQ(answers, std::vector<bool>{false});
}

TEST_F(UnmeteredNetworkTest, AllowsPrefetchAwaitsTheAnswer) {
  EXPECT_EQ(testing::runToEnd(clock, allowsPrefetch(clock, reporting({{true, false, false}}))), true);
  EXPECT_EQ(testing::runToEnd(clock, allowsPrefetch(clock, reporting({{true, true, false}}))), false);
}

}  // namespace
}  // namespace tarnwick
