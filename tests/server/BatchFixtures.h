// Small helpers for the batcher's tests: strokes at chosen times and batches
// made by hand.
#pragma once

#include <string>

#include "server/LeaderboardBatcher.h"

namespace tarnwick::testing {

// A fixed instant on a Saturday, 2026-12-19 13:00:00 UTC.
inline constexpr Date kSaturday = Date::fromUnix(1797685200);

// One accepted stroke as the model counts it.
inline void stroke(LeaderboardBatcher& batcher, Date at, LeaderboardMode mode = LeaderboardMode::classic,
                   std::optional<std::string_view> key = "A", bool flagged = false) {
  batcher.recordAttack(at, mode);
  if (flagged) {
    ++batcher.openFlagged;
  } else {
    ++batcher.openAttacks;
    batcher.openStats.record(at, key);
  }
}

// A closed batch "b<n>" from `end` − 60 s to `end`.
inline LeaderboardBatch batchEnding(int n, Date end, std::int64_t attacks = 10) {
  return LeaderboardBatch{.batchId = "b" + std::to_string(n),
                          .deviceId = "device",
                          .windowStart = end.addingSeconds(-60),
                          .windowEnd = end,
                          .attacks = attacks,
                          .offset = 0,
                          .stats = std::nullopt,
                          .mode = LeaderboardMode::classic,
                          .flagged = std::nullopt};
}

}  // namespace tarnwick::testing
