// LeaderboardBatcher: counts the player's accepted strokes into windows of
// time and keeps the closed windows in an upload queue on disk.
//
// One window is open at a time, tagged with its mode of play. It closes when
// strokes pause for more than 120 s, when it is 600 s old, when the mode
// changes, or when the owner asks (before each upload, at termination and
// before a relaunch on another server). A closed window becomes a
// LeaderboardBatch at the end of `queue` (at most 2000, oldest first), and
// the queue file is written whole on the process's one writer thread from
// the writer's own copy of the list: a closed window hands it just the new
// batch, so closing a window costs the main thread the same whatever the
// queue holds; other changes hand it the whole list.
// `flush` uploads the queue in chunks of 10 and settles each batch by the
// server's verdict; the server's clock moves `clockOffset`; a ban forgets
// everything pending.
//
//   LeaderboardBatcher batcher(deviceID, LeaderboardBatcher::queueFileURL(service.storageSuffix()));
//   batcher.recordAttack(now.addingSeconds(batcher.clockOffset), LeaderboardMode::classic);
//   ++batcher.openAttacks;                          // the caller counts the stroke
//   batcher.openStats.record(at, "A");
//   auto outcome = co_await batcher.flush(now, service, heroes);
//   batcher.closeWindow(); batcher.save(); LeaderboardBatcher::drainWriterQueue();   // at the end
//
// Threads: main thread only. The queue file is written on the writer thread
// from the writer's copy of the list; the batcher must outlive a running
// flush. A change made to `queue` from outside reaches the file with the
// next `save`.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/LeaderboardBatch.h"
#include "support/Date.h"
#include "support/Task.h"

namespace tarnwick {

class LeaderboardService;

// The name of the queue writer. Its thread shows "leaderboard-que": a
// thread's name holds 15 bytes.
inline constexpr std::string_view kLeaderboardQueueLabel = "quelmarsden.Mirefold.leaderboard-queue";
inline constexpr std::string_view kLeaderboardInputFlaggedEvent = "leaderboard_input_flagged";

class LeaderboardBatcher {
 public:
  static constexpr std::size_t kQueueLimit = 2000;
  static constexpr std::size_t kChunkSize = 10;

  // Loads the queue from `fileURL`; none persists nothing.
  LeaderboardBatcher(std::string deviceID, std::optional<std::filesystem::path> fileURL);
  LeaderboardBatcher(const LeaderboardBatcher&) = delete;
  LeaderboardBatcher& operator=(const LeaderboardBatcher&) = delete;

  const std::string& deviceID() const { return deviceID_; }
  const std::optional<std::filesystem::path>& fileURL() const { return fileURL_; }

  // ------------------------------------------------------------ windows
  // Rolls the window for a stroke at `date` (server time) and sets
  // `lastAttack`; the caller counts the stroke right after.
  void recordAttack(Date date, LeaderboardMode mode);
  // The open window as a batch at the end of the queue, which is then
  // saved; nothing happens without a window or strokes.
  void closeWindow();
  // Empties the open window; keeps the mode, `lastEnd`, the queue and the offset.
  void resetWindow();

  // -------------------------------------------------------------- queue
  // "<server data folder>/leaderboard-queue<suffix>.json".
  static std::filesystem::path queueFileURL(std::string_view storageSuffix);
  // The newest 2000 batches that decode. A file that is no JSON array is
  // moved aside to "<file>.corrupt" (unless one is there already).
  static std::vector<LeaderboardBatch> loadQueue(const std::optional<std::filesystem::path>& fileURL);
  // Writes the whole list: a new private file, synced, renamed over the
  // old one. Failures leave the old file. Blocks on the disk.
  static void writeQueue(const std::vector<LeaderboardBatch>& batches, const std::filesystem::path& fileURL);
  // Hands a copy of the queue to the writer thread.
  void save();
  // Returns once every write handed over before the call has finished.
  static void drainWriterQueue();

  // Drops the batches that ended before the later of `serverTime` − 47 h
  // and the start of its ISO week (UTC).
  void prune(Date serverTime);
  // Uploads the queue from `deviceTime`, one chunk at a time. The last
  // outcome, or none when nothing was sent or a flush was running.
  Async<std::optional<LeaderboardSendOutcome>> flush(Date deviceTime, std::shared_ptr<LeaderboardService> service,
                                                     LeaderboardHeroFields heroes);
  // Follows the server's clock: an offset that moved more than 1 s
  // re-stamps every queued batch.
  void applyServerTime(Date serverTime, Date flushDeviceTime);
  // After a ban: no queue, no window, no last end, an empty file.
  void discardAll();
  // The share of flagged strokes among the accepted batches of a chunk.
  void reportFlaggedInput(const std::vector<LeaderboardBatch>& chunk,
                          const std::map<std::string, LeaderboardBatchStatus>& results) const;

  std::vector<LeaderboardBatch> queue;
  std::optional<Date> openStart;
  std::optional<Date> lastAttack;
  std::int64_t openAttacks = 0;
  std::int64_t openFlagged = 0;
  LeaderboardMode openMode = LeaderboardMode::classic;
  LeaderboardStatsAccumulator openStats;
  std::optional<Date> lastEnd;
  bool isFlushing = false;
  double clockOffset = 0;  // server clock minus device clock, in seconds

 private:
  void removeBatches(const std::vector<std::string>& ids);
  // Hands the writer the removal of the temporary files that killed writes
  // left in the queue's folder (AtomicFile.h: those older than 10 s, so a
  // write still running in another copy of the game is left alone).
  static void removeStaleQueueWrites(const std::filesystem::path& folder);

  // The queue file as the writer thread keeps it.
  struct QueueFile;
  // Gives the writer its copy of the loaded queue.
  void startQueueFile();
  // Hands the writer one change of its copy; the file is written after the
  // last change handed over so far, once for a run of them.
  void handToWriter(std::function<void(std::vector<LeaderboardBatch>&)> change);
  // The new last batch to the writer, or the whole queue when `queue` was
  // changed from outside since the writer last heard of it.
  void saveAppended();
  void noteHandedOver();

  std::string deviceID_;
  std::optional<std::filesystem::path> fileURL_;
  std::shared_ptr<QueueFile> file_;
  // What the writer's copy holds after the changes handed over: its size
  // and its last batch's id.
  std::size_t handedCount_ = 0;
  std::string handedLastID_;
};

}  // namespace tarnwick
