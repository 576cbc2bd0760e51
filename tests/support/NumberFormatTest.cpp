#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "support/NumberFormat.h"

namespace tarnwick {
namespace {

struct CompactCase {
  double value;
  const char* shortForm;
  const char* longForm;
};

TEST(NumberFormatTest, CompactNumbers) {
  const double inf = std::numeric_limits<double>::infinity();
  const CompactCase cases[] = {
      {0, "0", "0"},
      {0.04, "0", "0"},
      {0.05, "0.1", "0.1"},
      {7, "7", "7"},
      {7.25, "7.3", "7.3"},
      {99.96, "100", "100"},
      {100, "100", "100"},
      {1234.5, "1,235", "1,235"},
      {1500, "1,500", "1,500"},
      {9999.5, "10,000", "10,000"},
      {10000, "10K", "10 thousand"},
      {12345, "12.3K", "12.3 thousand"},
      {99999, "100K", "100 thousand"},
      {999999, "1M", "1 million"},
      {999500, "1M", "1 million"},
      {5000000, "5M", "5 million"},
      {-25000, "-25K", "-25 thousand"},
      {1e12, "1T", "1 trillion"},
      {2.5e18, "2,500Q", "2,500 quadrillion"},
      {inf, "0", "0"},
      {-inf, "0", "0"},
      {std::nan(""), "0", "0"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(formatCompactNumber(c.value), c.shortForm) << c.value;
    EXPECT_EQ(formatCompactNumber(c.value, true), c.longForm) << c.value;
  }
}

TEST(NumberFormatTest, FixedRoundsHalvesAwayAndDropsTrailingZeros) {
  EXPECT_EQ(formatFixed(7.25, 1), "7.3");
  EXPECT_EQ(formatFixed(2.0, 2), "2");
  EXPECT_EQ(formatFixed(2.50, 2), "2.5");
  EXPECT_EQ(formatFixed(1.005, 3), "1.005");
  EXPECT_EQ(formatFixed(0.5, 0), "1");
  EXPECT_EQ(formatFixed(1234567.891, 2), "1,234,567.89");
  EXPECT_EQ(formatFixed(1.09, 2), "1.09");
}

TEST(NumberFormatTest, GroupingAndSaturatingRounding) {
  EXPECT_EQ(groupThousands(int64_t{0}), "0");
  EXPECT_EQ(groupThousands(int64_t{-1234567}), "-1,234,567");
  EXPECT_EQ(groupThousands(std::numeric_limits<int64_t>::min()), "-9,223,372,036,854,775,808");
  EXPECT_EQ(roundToInt64(2.5), 3);
  EXPECT_EQ(roundToInt64(-2.5), -3);
  EXPECT_EQ(roundToInt64(1e300), std::numeric_limits<int64_t>::max());
  EXPECT_EQ(roundToInt64(std::nan("")), 0);
  // The truncating twin cuts toward zero and saturates the same way.
  EXPECT_EQ(truncateToInt64(2.9), 2);
  EXPECT_EQ(truncateToInt64(-0.5), 0);
  EXPECT_EQ(truncateToInt64(std::numeric_limits<double>::infinity()), 0);
  EXPECT_EQ(truncateToInt64(-1e19), std::numeric_limits<int64_t>::min());
}

}  // namespace
}  // namespace tarnwick
