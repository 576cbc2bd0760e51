#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "classic/CadenceGuard.h"

namespace tarnwick {
namespace {

// Feeds strokes at the given intervals after a first stroke at 1000 s and
// returns every verdict, the first stroke's included.
std::vector<bool> verdicts(CadenceGuard& guard, const std::vector<double>& intervals, double start = 1000.0) {
  std::vector<bool> out;
  double t = start;
  out.push_back(guard.check(t));
  for (double gap : intervals) {
    t += gap;
    out.push_back(guard.check(t));
  }
  return out;
}

std::vector<double> repeated(double gap, int count) { return std::vector<double>(static_cast<std::size_t>(count), gap); }

TEST(CadenceGuardTest, EvenStrokesTurnRoboticOnTheTwentyFifth) {
  CadenceGuard guard;
  EXPECT_FALSE(guard.check(1000.0));
  EXPECT_TRUE(guard.gaps().empty());
  EXPECT_EQ(guard.last(), 1000.0);

  // 0.125 s is exact in binary, so every interval is the same number.
  const auto out = verdicts(guard, repeated(0.125, 26), 2000.0);
  for (std::size_t i = 0; i < 24; ++i) EXPECT_FALSE(out[i]) << "stroke " << i + 1;
  EXPECT_TRUE(out[24]);  // 25th stroke: 24 intervals held
  EXPECT_TRUE(out[25]);
  EXPECT_TRUE(out[26]);
  EXPECT_EQ(guard.gaps().size(), 24u);  // the oldest interval makes way
}

TEST(CadenceGuardTest, AlternatingIntervalsStayHuman) {
  CadenceGuard guard;
  std::vector<double> gaps;
  for (int i = 0; i < 40; ++i) gaps.push_back(i % 2 == 0 ? 0.1 : 0.2);
  for (bool robotic : verdicts(guard, gaps)) EXPECT_FALSE(robotic);
}

TEST(CadenceGuardTest, APauseOrATimeThatDoesNotAdvanceStartsOver) {
  struct Case {
    const char* name;
    double breakGap;  // the interval that breaks the rhythm
  };
  const Case cases[] = {
      {"pause of 0.6 s", 0.6},
      {"just over 0.5 s", 0.5000001},
      {"the same time again", 0.0},
      {"an earlier time", -0.25},
      {"not a number", std::numeric_limits<double>::quiet_NaN()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CadenceGuard guard;
    ASSERT_TRUE(verdicts(guard, repeated(0.125, 24)).back());
    const double last = *guard.last();
    const double broken = last + c.breakGap;
    EXPECT_FALSE(guard.check(broken));
    EXPECT_TRUE(guard.gaps().empty());
    if (std::isnan(c.breakGap)) continue;
    EXPECT_EQ(guard.last(), broken);
    // The next 24 intervals are collected again before any verdict.
    const auto again = verdicts(guard, repeated(0.125, 23), broken + 0.125);
    for (std::size_t i = 0; i < 23; ++i) EXPECT_FALSE(again[i]) << "interval " << i + 1;
    EXPECT_TRUE(again[23]);
  }
}

TEST(CadenceGuardTest, AnIntervalOfExactlyHalfASecondIsCollected) {
  CadenceGuard guard;
  const auto out = verdicts(guard, repeated(0.5, 24));
  EXPECT_EQ(guard.gaps().size(), 24u);
  EXPECT_TRUE(out.back());
}

TEST(CadenceGuardTest, TheMedianOfTheTwentyThreeDifferencesDecides) {
  // Twelve differences of zero among the 23 make the median zero; eleven
  // leave it at the large alternating difference.
  auto mixed = [](int evenGaps) {
    std::vector<double> gaps = repeated(0.125, evenGaps);
    while (gaps.size() < 24) gaps.push_back((gaps.size() - static_cast<std::size_t>(evenGaps)) % 2 == 0 ? 0.25 : 0.125);
    return gaps;
  };
  CadenceGuard twelve;
  EXPECT_TRUE(verdicts(twelve, mixed(13)).back());  // 13 even gaps: 12 zero differences
  CadenceGuard eleven;
  EXPECT_FALSE(verdicts(eleven, mixed(12)).back());  // 12 even gaps: 11 zero differences
}

TEST(CadenceGuardTest, AMedianOfExactlyFivePercentIsNotRobotic) {
  // Intervals 20.5 and 19.5 units of 2^-10 s: the difference is one unit and
  // the mean twenty, so every relative difference is exactly 0.05.
  const double unit = 1.0 / 1024;
  std::vector<double> atLimit;
  std::vector<double> below;
  for (int i = 0; i < 24; ++i) {
    atLimit.push_back((i % 2 == 0 ? 20.5 : 19.5) * unit);
    below.push_back((i % 2 == 0 ? 21.0 : 20.0) * unit);  // 1 / 20.5
  }
  CadenceGuard limit;
  EXPECT_FALSE(verdicts(limit, atLimit).back());
  CadenceGuard robotic;
  EXPECT_TRUE(verdicts(robotic, below).back());
}

}  // namespace
}  // namespace tarnwick
