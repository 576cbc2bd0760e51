// The queue side of the batcher: the file, pruning, the upload and the
// server's clock.
#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <fstream>
#include <future>
#include <iterator>
#include <set>
#include <string>

#include "server/DataFolder.h"
#include "server/LeaderboardBatcher.h"
#include "server/LeaderboardService.h"
#include "support/Analytics.h"
#include "support/AtomicFile.h"
#include "support/Calendar.h"
#include "support/NumberFormat.h"
#include "support/Saturating.h"
#include "support/WorkerPool.h"

namespace tarnwick {

namespace fs = std::filesystem;

namespace {

// Batches that ended more than this before the server's now are past the
// server's window of acceptance.
constexpr double kKeptHistory = 47 * 3600.0;

// The process's one serial writer of queue files: the last save handed over
// is the last one written, and writes still queued at exit are finished.
WorkerPool& writerQueue() {
  static WorkerPool pool(1);
  static const bool named = [] {
    pool.run([] { ::pthread_setname_np(::pthread_self(), "leaderboard-que"); });
    return true;
  }();
  (void)named;
  return pool;
}

}  // namespace

fs::path LeaderboardBatcher::queueFileURL(std::string_view storageSuffix) {
  return serverDataFolder() / ("leaderboard-queue" + std::string(storageSuffix) + ".json");
}

std::vector<LeaderboardBatch> LeaderboardBatcher::loadQueue(const std::optional<fs::path>& fileURL) {
  if (!fileURL) return {};
  std::ifstream in(*fileURL, std::ios::binary);
  if (!in) return {};
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) return {};
  auto parsed = parseJson(bytes);
  if (!parsed || !parsed->is_array()) {
    fs::path aside = *fileURL;
    aside += ".corrupt";
    moveWithoutReplacing(*fileURL, aside);  // an earlier copy aside stays; the next save replaces this one
    return {};
  }
  std::vector<LeaderboardBatch> batches;
  batches.reserve(std::min(parsed->size(), kQueueLimit));
  for (const Json& element : *parsed) {
    // One element that does not decode is dropped, never the whole file.
    auto decoded = decodeJsonValue<LeaderboardBatch>(element);
    if (decoded) batches.push_back(std::move(decoded).value());
  }
  if (batches.size() > kQueueLimit) batches.erase(batches.begin(), batches.end() - kQueueLimit);
  return batches;
}

void LeaderboardBatcher::writeQueue(const std::vector<LeaderboardBatch>& batches, const fs::path& fileURL) {
  if (!preparePrivateFolder(fileURL.parent_path())) return;
  auto text = encodeJsonText(batches);
  if (!text) return;
  const std::string& bytes = *text;
  writeFileAtomically(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), fileURL,
                      ReplaceExisting::yes, 0600);
}

// Touched on the writer thread only, but for `pending`.
struct LeaderboardBatcher::QueueFile {
  explicit QueueFile(fs::path url) : url(std::move(url)) {}
  const fs::path url;
  std::vector<LeaderboardBatch> batches;
  // Changes handed over and not yet applied: the last one applied writes.
  std::atomic<std::size_t> pending{0};
};

void LeaderboardBatcher::startQueueFile() {
  file_ = std::make_shared<QueueFile>(*fileURL_);
  // The one whole copy, at launch; nothing is written until a change.
  writerQueue().run([file = file_, batches = queue]() mutable { file->batches = std::move(batches); });
  noteHandedOver();
}

void LeaderboardBatcher::handToWriter(std::function<void(std::vector<LeaderboardBatch>&)> change) {
  file_->pending.fetch_add(1);
  writerQueue().run([file = file_, change = std::move(change)] {
    change(file->batches);
    // A later change is queued behind this one: it writes the file then.
    if (file->pending.fetch_sub(1) == 1) writeQueue(file->batches, file->url);
  });
  noteHandedOver();
}

void LeaderboardBatcher::noteHandedOver() {
  handedCount_ = queue.size();
  handedLastID_ = queue.empty() ? std::string() : queue.back().batchId;
}

void LeaderboardBatcher::save() {
  if (!file_) return;
  handToWriter([batches = queue](std::vector<LeaderboardBatch>& kept) mutable { kept = std::move(batches); });
}

void LeaderboardBatcher::saveAppended() {
  if (!file_) return;
  // The writer's copy is the queue without its last batch (less the oldest
  // when the queue was full), unless `queue` was changed from outside.
  const std::size_t count = queue.size();
  const bool follows = count == std::min(handedCount_ + 1, kQueueLimit) &&
                       (handedCount_ == 0 || (count >= 2 && queue[count - 2].batchId == handedLastID_));
  if (!follows) {
    save();
    return;
  }
  handToWriter([batch = queue.back()](std::vector<LeaderboardBatch>& kept) {
    kept.push_back(batch);
    if (kept.size() > kQueueLimit) kept.erase(kept.begin(), kept.end() - kQueueLimit);
  });
}

void LeaderboardBatcher::removeStaleQueueWrites(const fs::path& folder) {
  // On the writer, so that it never races one of this process's own writes.
  writerQueue().run([folder] { removeStaleTemporaryFiles(folder, std::chrono::seconds(10)); });
}

void LeaderboardBatcher::drainWriterQueue() {
  std::promise<void> done;
  std::future<void> finished = done.get_future();
  writerQueue().run([&done] { done.set_value(); });
  finished.wait();
}

void LeaderboardBatcher::prune(Date serverTime) {
  const std::optional<DateInterval> week = LocalCalendar::utc().isoWeekInterval(serverTime);
  const Date cutoff = std::max(serverTime.addingSeconds(-kKeptHistory), week ? week->start : Date::distantPast());
  const auto removed = std::erase_if(queue, [&](const LeaderboardBatch& b) { return b.windowEnd < cutoff; });
  if (removed > 0) save();
}

void LeaderboardBatcher::removeBatches(const std::vector<std::string>& ids) {
  const std::set<std::string, std::less<>> gone(ids.begin(), ids.end());
  std::erase_if(queue, [&](const LeaderboardBatch& b) { return gone.contains(b.batchId); });
  save();
}

Async<std::optional<LeaderboardSendOutcome>> LeaderboardBatcher::flush(Date deviceTime,
                                                                      std::shared_ptr<LeaderboardService> service,
                                                                      LeaderboardHeroFields heroes) {
  if (isFlushing) co_return std::nullopt;
  isFlushing = true;
  // Cleared on every way out, a cancelled task's included.
  struct Flushing {
    bool& flag;
    ~Flushing() { flag = false; }
  } flushing{isFlushing};

  prune(deviceTime.addingSeconds(clockOffset));
  std::optional<LeaderboardSendOutcome> result;
  while (!queue.empty()) {
    const std::vector<LeaderboardBatch> chunk(queue.begin(),
                                              queue.begin() + static_cast<std::ptrdiff_t>(std::min(kChunkSize, queue.size())));
    LeaderboardSendOutcome outcome = co_await service->uploadBatches(chunk, heroes);
    result = outcome;
    using Kind = LeaderboardSendOutcome::Kind;
    if (outcome.kind == Kind::delivered) {
      reportFlaggedInput(chunk, outcome.results);
      if (outcome.serverTime) applyServerTime(*outcome.serverTime, deviceTime);
      std::vector<std::string> done;
      for (const LeaderboardBatch& batch : chunk) {
        auto verdict = outcome.results.find(batch.batchId);
        if (verdict != outcome.results.end() && verdict->second != LeaderboardBatchStatus::rejectedFuture)
          done.push_back(batch.batchId);
      }
      removeBatches(done);
      if (done.size() < chunk.size()) break;  // the rest waits for a later upload
    } else if (outcome.kind == Kind::rejectedFormat) {
      std::vector<std::string> ids;
      for (const LeaderboardBatch& batch : chunk) ids.push_back(batch.batchId);
      removeBatches(ids);
    } else if (outcome.kind == Kind::banned) {
      discardAll();
      break;
    } else {
      break;  // retryLater, notRegistered: nothing changes
    }
  }
  co_return result;
}

void LeaderboardBatcher::applyServerTime(Date serverTime, Date flushDeviceTime) {
  // Measured from the flush's start, so the offset includes the wait for the server.
  const double offset = serverTime.secondsSince(flushDeviceTime);
  if (std::abs(offset - clockOffset) <= 1) return;
  clockOffset = offset;
  for (LeaderboardBatch& batch : queue) {
    if (batch.offset == offset) continue;
    const double shift = offset - batch.offset;
    batch.windowStart = batch.windowStart.addingSeconds(shift);
    batch.windowEnd = batch.windowEnd.addingSeconds(shift);
    batch.offset = offset;
  }
  if (!queue.empty()) lastEnd = queue.back().windowEnd;
  save();
}

void LeaderboardBatcher::discardAll() {
  queue.clear();
  resetWindow();
  lastEnd.reset();
  save();
}

void LeaderboardBatcher::reportFlaggedInput(const std::vector<LeaderboardBatch>& chunk,
                                            const std::map<std::string, LeaderboardBatchStatus>& results) const {
  std::int64_t flagged = 0;
  std::int64_t attacks = 0;
  for (const LeaderboardBatch& batch : chunk) {
    auto verdict = results.find(batch.batchId);
    if (verdict == results.end() || !countsAsAccepted(verdict->second)) continue;
    flagged = saturatingAdd(flagged, batch.flagged.value_or(0));
    attacks = saturatingAdd(attacks, batch.attacks);
  }
  if (flagged <= 0) return;
  const double share = static_cast<double>(flagged) / (static_cast<double>(flagged) + static_cast<double>(attacks)) * 100;
  Analytics::capture(kLeaderboardInputFlaggedEvent,
                     {{"flagged", flagged}, {"attacks", attacks}, {"share_pct", roundToInt64(share)}});
}

}  // namespace tarnwick
