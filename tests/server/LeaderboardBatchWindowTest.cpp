#include <gtest/gtest.h>

#include <cmath>

#include "server/BatchFixtures.h"
#include "server/LeaderboardBatcher.h"

namespace tarnwick {
namespace {

using testing::kSaturday;
using testing::stroke;

Date at(double seconds) { return kSaturday.addingSeconds(seconds); }

class LeaderboardBatchWindowTest : public ::testing::Test {
 protected:
  LeaderboardBatcher batcher{"device-1", std::nullopt};
};

TEST_F(LeaderboardBatchWindowTest, PausesAndAgeCloseTheWindowAtTheirLimits) {
  struct Row {
    const char* what;
    double second;  // the second stroke, after one at 0 s
    std::size_t batches;
  };
  const Row rows[] = {
      {"a pause of exactly 120 s", 120, 0},
      {"a pause just above 120 s", 120.001, 1},
  };
  for (const Row& row : rows) {
    LeaderboardBatcher b("device-1", std::nullopt);
    stroke(b, at(0));
    stroke(b, at(row.second));
    EXPECT_EQ(b.queue.size(), row.batches) << row.what;
  }

  // Strokes every 100 s keep the window open until it is 600 s old.
  for (double s = 0; s < 600; s += 100) stroke(batcher, at(s));
  EXPECT_TRUE(batcher.queue.empty());
  stroke(batcher, at(600));
  ASSERT_EQ(batcher.queue.size(), 1u);
  EXPECT_EQ(batcher.queue[0].windowStart, at(0));
  EXPECT_EQ(batcher.queue[0].windowEnd, at(500));
  EXPECT_EQ(batcher.queue[0].attacks, 6);
  EXPECT_EQ(batcher.openStart, at(600));
  EXPECT_EQ(batcher.openAttacks, 1);
}

TEST_F(LeaderboardBatchWindowTest, AModeChangeClosesAndTheNextWindowStartsAtTheOldEnd) {
  stroke(batcher, at(0));
  stroke(batcher, at(1));
  stroke(batcher, at(1), LeaderboardMode::raid);
  ASSERT_EQ(batcher.queue.size(), 1u);
  const LeaderboardBatch& first = batcher.queue[0];
  EXPECT_EQ(first.mode, LeaderboardMode::classic);
  EXPECT_EQ(first.windowStart, at(0));
  EXPECT_EQ(first.windowEnd, at(1));
  EXPECT_EQ(batcher.openMode, LeaderboardMode::raid);
  EXPECT_EQ(batcher.openStart, at(1));

  // A window of one stroke is stretched to 1 s; the next window may not
  // start before that end, even though its stroke came earlier.
  stroke(batcher, at(1.2), LeaderboardMode::classic);
  ASSERT_EQ(batcher.queue.size(), 2u);
  EXPECT_EQ(batcher.queue[1].windowStart, at(1));
  EXPECT_EQ(batcher.queue[1].windowEnd, at(2));
  EXPECT_EQ(batcher.openStart, at(2));
  EXPECT_EQ(batcher.lastAttack, at(1.2));
}

TEST_F(LeaderboardBatchWindowTest, OneStrokeMakesABatchOfOneSecond) {
  stroke(batcher, at(30), LeaderboardMode::raid, "Q");
  batcher.closeWindow();
  ASSERT_EQ(batcher.queue.size(), 1u);
  const LeaderboardBatch& b = batcher.queue[0];
  EXPECT_EQ(b.windowStart, at(30));
  EXPECT_EQ(b.windowEnd, at(31));
  EXPECT_EQ(b.attacks, 1);
  EXPECT_EQ(b.mode, LeaderboardMode::raid);
  EXPECT_EQ(b.deviceId, "device-1");
  EXPECT_FALSE(b.flagged);
  EXPECT_EQ(b.stats, (LeaderboardBatchStats{0, 1, 1}));
  EXPECT_EQ(b.batchId.size(), 36u);
  for (char c : b.batchId) EXPECT_TRUE((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || c == '-') << b.batchId;
  EXPECT_EQ(batcher.lastEnd, at(31));
  EXPECT_FALSE(batcher.openStart);
  EXPECT_EQ(batcher.openAttacks, 0);
  EXPECT_EQ(batcher.openStats.keyed, 0);
}

TEST_F(LeaderboardBatchWindowTest, ABatchNeverSpansMoreThan840Seconds) {
  stroke(batcher, at(0));
  batcher.lastAttack = at(2000);  // beyond what the 600 s rule lets happen
  batcher.closeWindow();
  ASSERT_EQ(batcher.queue.size(), 1u);
  EXPECT_EQ(batcher.queue[0].windowEnd, at(840));
}

TEST_F(LeaderboardBatchWindowTest, OnlyFlaggedStrokesGiveAttacksZeroAndNoStats) {
  for (int i = 0; i < 5; ++i) stroke(batcher, at(i), LeaderboardMode::classic, "A", /*flagged=*/true);
  batcher.closeWindow();
  ASSERT_EQ(batcher.queue.size(), 1u);
  EXPECT_EQ(batcher.queue[0].attacks, 0);
  EXPECT_EQ(batcher.queue[0].flagged, 5);
  EXPECT_FALSE(batcher.queue[0].stats);
}

TEST_F(LeaderboardBatchWindowTest, NoWindowOrNoStrokesMakeNoBatch) {
  batcher.closeWindow();
  batcher.recordAttack(at(0), LeaderboardMode::classic);  // rolled, never counted
  batcher.closeWindow();
  EXPECT_TRUE(batcher.queue.empty());
  EXPECT_FALSE(batcher.lastEnd);
  EXPECT_FALSE(batcher.openStart);
}

TEST_F(LeaderboardBatchWindowTest, AClockThatWentBackStartsTheWindowAtTheStroke) {
  stroke(batcher, at(1000));
  batcher.closeWindow();  // ends at 1001
  stroke(batcher, at(941));  // 60 s before the end: the window waits for it
  EXPECT_EQ(batcher.openStart, at(1001));
  batcher.closeWindow();
  EXPECT_EQ(batcher.lastEnd, at(1002));

  stroke(batcher, at(900));  // 102 s before the end
  EXPECT_EQ(batcher.openStart, at(900));
  EXPECT_FALSE(batcher.lastEnd);
}

TEST_F(LeaderboardBatchWindowTest, The2001stBatchPushesOutTheOldest) {
  for (int i = 0; i < 2001; ++i) {
    stroke(batcher, at(i * 10.0));
    batcher.closeWindow();
  }
  ASSERT_EQ(batcher.queue.size(), 2000u);
  EXPECT_EQ(batcher.queue.front().windowStart, at(10));
  EXPECT_EQ(batcher.queue.back().windowStart, at(20000));
}

// ------------------------------------------------------------ statistics

LeaderboardStatsAccumulator strokesAt(std::initializer_list<double> seconds, std::initializer_list<const char*> keys) {
  LeaderboardStatsAccumulator stats;
  auto key = keys.begin();
  for (double s : seconds) {
    std::optional<std::string_view> label;
    if (key != keys.end()) {
      if (*key) label = *key;
      ++key;
    }
    stats.record(at(s), label);
  }
  return stats;
}

// Sixteen different keys at one instant: each gap is 0 s.
LeaderboardStatsAccumulator sixteenKeys() {
  LeaderboardStatsAccumulator stats;
  for (char c = 'a'; c < 'a' + 16; ++c) stats.record(at(0), std::string(1, c));
  return stats;
}

TEST(LeaderboardStatsTest, SummariesOfTheRhythm) {
  struct Row {
    const char* what;
    LeaderboardStatsAccumulator stats;
    std::optional<LeaderboardBatchStats> expected;
  };
  const Row rows[] = {
      {"three strokes a second apart, two on one key", strokesAt({0, 1, 2}, {"A", "A", "B"}), {{0, 0.667, 2}}},
      {"gaps of 1, 1 and 1 s", strokesAt({0, 1, 2, 3}, {"A", "B", "C", "D"}), {{0, 0.25, 4}}},
      {"gaps of 1, 2 and 3 s", strokesAt({0, 1, 3, 6}, {"A", "A", "A", "A"}), {{0.408, 1, 1}}},
      {"clicks only, too few gaps", strokesAt({0, 1, 2}, {nullptr, nullptr, nullptr}), std::nullopt},
      {"clicks only, enough gaps", strokesAt({0, 1, 3, 6}, {}), {{0.408, 0, 0}}},
      {"no strokes", LeaderboardStatsAccumulator{}, std::nullopt},
      {"a share of 0.0625 rounds half away from zero", sixteenKeys(), {{0, 0.063, 16}}},
  };
  for (const Row& row : rows) EXPECT_EQ(row.stats.batchStats(), row.expected) << row.what;
}

TEST(LeaderboardStatsTest, LongAndNegativeGapsMoveLastWithoutCounting) {
  LeaderboardStatsAccumulator stats = strokesAt({0, 1, 13, 14, 10}, {"A", "A", "A", "A", "A"});
  // 0→1 counts, 1→13 is a pause, 13→14 counts, 14→10 went back.
  EXPECT_EQ(stats.gaps, 2);
  EXPECT_DOUBLE_EQ(stats.mean, 1);
  EXPECT_EQ(stats.last, at(10));
  EXPECT_EQ(stats.keyed, 5);

  // A gap of exactly 10 s still counts.
  EXPECT_EQ(strokesAt({0, 10}, {}).gaps, 1);
}

}  // namespace
}  // namespace tarnwick
