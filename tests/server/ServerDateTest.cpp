#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "server/ServerDate.h"

namespace tarnwick {
namespace {

Date unix(double seconds) { return Date::fromUnix(seconds); }

TEST(ServerDateTest, WritesMillisecondsAndZ) {
  struct Row {
    double unixSeconds;
    const char* text;
  };
  const Row rows[] = {
      {0, "1970-01-01T00:00:00.000Z"},
      {978307200, "2001-01-01T00:00:00.000Z"},
      {1797685340.123, "2026-12-19T13:02:20.123Z"},
      {1797685340.9996, "2026-12-19T13:02:21.000Z"},  // rounding carries into the second
      {951782400 - 0.5, "2000-02-28T23:59:59.500Z"},
      {951868800, "2000-03-01T00:00:00.000Z"},  // after a leap day
      {-1, "1969-12-31T23:59:59.000Z"},
      {-62167219200, "0000-01-01T00:00:00.000Z"},
      {253402300799.999, "9999-12-31T23:59:59.999Z"},
      {253402300799.9996, "9999-12-31T23:59:59.999Z"},  // never rounds into year 10000
  };
  for (const Row& row : rows) EXPECT_EQ(formatServerDate(unix(row.unixSeconds)), row.text) << row.unixSeconds;
  EXPECT_EQ(formatServerDate(Date{std::numeric_limits<double>::quiet_NaN()}), "");
  EXPECT_EQ(formatServerDate(Date::distantFuture().addingSeconds(1e12)), "");
}

TEST(ServerDateTest, ReadsWithOrWithoutFractionsAndOffsets) {
  struct Row {
    const char* text;
    double unixSeconds;
  };
  const Row rows[] = {
      {"2026-12-19T13:02:20Z", 1797685340},
      {"2026-12-19T13:02:20.123Z", 1797685340.123},
      {"2026-12-19T13:02:20.5Z", 1797685340.5},
      {"2026-12-19T13:02:20.123456Z", 1797685340.123456},
      {"2026-12-19T14:02:20+01:00", 1797685340},
      {"2026-12-19T08:32:20.250-04:30", 1797685340.25},
      {"2024-02-29T00:00:00Z", 1709164800},
  };
  for (const Row& row : rows) {
    const std::optional<Date> parsed = parseServerDate(row.text);
    ASSERT_TRUE(parsed) << row.text;
    EXPECT_NEAR(parsed->unixSeconds(), row.unixSeconds, 1e-6) << row.text;
  }
}

TEST(ServerDateTest, RefusesAnythingElse) {
  for (const char* text : {"", "2026-12-19", "2026-12-19T13:02:20", "2026-12-19 13:02:20Z", "2026-12-19T13:02:20.Z",
                           "2026-12-19T13:02:20ZZ", "2026-02-30T00:00:00Z", "2025-02-29T00:00:00Z",
                           "2026-13-01T00:00:00Z", "2026-12-19T24:00:00Z", "2026-12-19T13:60:00Z",
                           "2026-12-19T13:02:61Z", "2026-12-19T13:02:20+1:00", "26-12-19T13:02:20Z",
                           " 2026-12-19T13:02:20Z"}) {
    EXPECT_FALSE(parseServerDate(text)) << text;
  }
}

TEST(ServerDateTest, WhatItWritesReadsBackToTheMillisecond) {
  for (double s : {0.0, 1797685340.123, 1797685340.001, 86399.999, 253402300799.9994, -62167219200.0}) {
    const std::optional<Date> back = parseServerDate(formatServerDate(unix(s)));
    ASSERT_TRUE(back);
    EXPECT_NEAR(back->unixSeconds(), s, 0.0005);
    EXPECT_EQ(formatServerDate(*back), formatServerDate(unix(s)));
  }
  // The last half-millisecond of the last year still reads back.
  EXPECT_TRUE(parseServerDate(formatServerDate(unix(253402300799.9996))));
}

}  // namespace
}  // namespace tarnwick
