// The windows of the batcher: rolling a window for each stroke and closing
// it into a batch.
#include "server/LeaderboardBatcher.h"

#include <algorithm>

#include "support/Random.h"

namespace tarnwick {

namespace {

constexpr double kLongestPause = 120;     // a longer pause between strokes closes the window
constexpr double kLongestWindow = 600;    // a window this old closes at the next stroke
constexpr double kShortestBatch = 1;      // a batch spans at least this much
constexpr double kLongestBatch = 840;     // and never more than this
constexpr double kLastEndAllowance = 60;  // a previous end further ahead of a stroke is forgotten

}  // namespace

LeaderboardBatcher::LeaderboardBatcher(std::string deviceID, std::optional<std::filesystem::path> fileURL)
    : queue(loadQueue(fileURL)), deviceID_(std::move(deviceID)), fileURL_(std::move(fileURL)) {
  if (!queue.empty()) lastEnd = queue.back().windowEnd;
  if (fileURL_) {
    removeStaleQueueWrites(fileURL_->parent_path());
    startQueueFile();
  }
}

void LeaderboardBatcher::recordAttack(Date date, LeaderboardMode mode) {
  if (openStart && lastAttack) {
    if (mode != openMode || date.secondsSince(*lastAttack) > kLongestPause ||
        date.secondsSince(*openStart) >= kLongestWindow) {
      closeWindow();
    }
  }
  if (!openStart) {
    openMode = mode;
    // A previous end far ahead of the stroke means the clock went back.
    if (lastEnd && *lastEnd > date.addingSeconds(kLastEndAllowance)) lastEnd.reset();
    openStart = lastEnd ? std::max(*lastEnd, date) : date;
  }
  lastAttack = date;
}

void LeaderboardBatcher::closeWindow() {
  const std::optional<LeaderboardBatchStats> stats = openStats.batchStats();
  if (!openStart || (openAttacks < 1 && openFlagged < 1)) {
    resetWindow();
    return;
  }
  const Date start = *openStart;
  const Date last = lastAttack.value_or(start);
  const Date end = std::min(std::max(last, start.addingSeconds(kShortestBatch)), start.addingSeconds(kLongestBatch));
  queue.push_back(LeaderboardBatch{
      .batchId = randomLowercaseUUID(),
      .deviceId = deviceID_,
      .windowStart = start,
      .windowEnd = end,
      .attacks = openAttacks,
      .offset = clockOffset,
      .stats = stats,
      .mode = openMode,
      .flagged = openFlagged >= 1 ? std::optional<std::int64_t>(openFlagged) : std::nullopt,
  });
  lastEnd = end;
  if (queue.size() > kQueueLimit) queue.erase(queue.begin(), queue.end() - kQueueLimit);
  saveAppended();
  resetWindow();
}

void LeaderboardBatcher::resetWindow() {
  openStart.reset();
  lastAttack.reset();
  openAttacks = 0;
  openFlagged = 0;
  openStats = {};
}

}  // namespace tarnwick
