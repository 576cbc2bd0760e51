#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <memory>
#include <thread>

#include "common/ScopedAnalytics.h"
#include "common/ScopedEnv.h"
#include "common/TempDir.h"
#include "server/BatchFixtures.h"
#include "server/LeaderboardBatcher.h"
#include "server/ServerDate.h"
#include "support/Analytics.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;
using testing::batchEnding;
using testing::kSaturday;
using testing::stroke;

class LeaderboardBatchQueueTest : public ::testing::Test {
 protected:
  fs::path file() const { return folder.path() / "Tarnwick" / "leaderboard-queue.json"; }

  void writeFile(const std::string& text) {
    fs::create_directories(file().parent_path());
    std::ofstream(file(), std::ios::binary) << text;
  }
  std::string readFile(const fs::path& path) const {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // The file as the next launch reads it, once every save has landed.
  std::vector<LeaderboardBatch> onDisk() {
    LeaderboardBatcher::drainWriterQueue();
    return LeaderboardBatcher::loadQueue(file());
  }
  static Json batchJson(int n, double end) {
    return toJsonValue(batchEnding(n, kSaturday.addingSeconds(end)));
  }

  testing::TempDir folder;
};

TEST_F(LeaderboardBatchQueueTest, AClosedWindowReachesTheFileAndTheNextLaunch) {
  LeaderboardBatcher batcher("device-1", file());
  stroke(batcher, kSaturday);
  stroke(batcher, kSaturday.addingSeconds(2), LeaderboardMode::classic, std::nullopt, /*flagged=*/true);
  // What the termination path does: close, save, wait for the writer.
  batcher.closeWindow();
  batcher.save();
  LeaderboardBatcher::drainWriterQueue();

  const std::vector<LeaderboardBatch> stored = LeaderboardBatcher::loadQueue(file());
  ASSERT_EQ(stored, batcher.queue);
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0].flagged, 1);

  // The file's own form: dates as seconds since 2001, the offset kept.
  const Json element = parseJson(readFile(file())).value()[0];
  EXPECT_EQ(element["windowStart"], kSaturday.secondsSinceReference);
  EXPECT_TRUE(element.contains("offset"));
  struct stat info {};
  ASSERT_EQ(::stat(file().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);

  LeaderboardBatcher next("device-1", file());
  EXPECT_EQ(next.queue, stored);
  EXPECT_EQ(next.lastEnd, stored.back().windowEnd);
}

// The writer keeps its own copy and a closed window hands it only the new
// batch: the file must still end as the queue in memory, across a full
// queue dropping its oldest, a restart, and changes made between closes.
TEST_F(LeaderboardBatchQueueTest, TheFileFollowsTheQueueAcrossClosesRestartsAndOtherChanges) {
  Date at = kSaturday;
  auto closeOne = [&](LeaderboardBatcher& batcher) {
    stroke(batcher, at);
    at = at.addingSeconds(130);  // past the longest pause: each stroke its own window
    batcher.closeWindow();
  };
  {
    LeaderboardBatcher batcher("device-1", file());
    for (std::size_t i = 0; i < LeaderboardBatcher::kQueueLimit + 5; ++i) closeOne(batcher);
    ASSERT_EQ(batcher.queue.size(), LeaderboardBatcher::kQueueLimit);
    EXPECT_EQ(onDisk(), batcher.queue);
  }
  LeaderboardBatcher next("device-1", file());
  ASSERT_EQ(next.queue.size(), LeaderboardBatcher::kQueueLimit);
  const std::string oldestKept = next.queue[1].batchId;
  closeOne(next);
  EXPECT_EQ(next.queue.front().batchId, oldestKept);
  EXPECT_EQ(onDisk(), next.queue);

  // Changed from outside, then a close: the file is the whole queue, not
  // the writer's older copy plus one.
  next.queue.erase(next.queue.begin(), next.queue.begin() + 1500);
  closeOne(next);
  EXPECT_EQ(onDisk(), next.queue);
  next.queue.clear();
  closeOne(next);
  EXPECT_EQ(onDisk(), next.queue);
  ASSERT_EQ(next.queue.size(), 1u);

  // A save between closes (an upload's removal) and a close after it.
  next.queue.push_back(batchEnding(1, at));
  next.save();
  closeOne(next);
  closeOne(next);
  EXPECT_EQ(onDisk(), next.queue);
  EXPECT_EQ(LeaderboardBatcher("device-1", file()).queue, next.queue);
}

TEST_F(LeaderboardBatchQueueTest, ClosingWithoutStrokesWritesNothing) {
  LeaderboardBatcher batcher("device-1", file());
  batcher.closeWindow();
  batcher.recordAttack(kSaturday, LeaderboardMode::raid);
  batcher.closeWindow();
  LeaderboardBatcher::drainWriterQueue();
  EXPECT_FALSE(fs::exists(file()));
}

TEST_F(LeaderboardBatchQueueTest, LoadingKeepsTheNewest2000ThatDecode) {
  Json many = Json::array();
  for (int i = 0; i < 2500; ++i) many.push_back(batchJson(i, i));
  writeFile(many.dump());
  const std::vector<LeaderboardBatch> loaded = LeaderboardBatcher::loadQueue(file());
  ASSERT_EQ(loaded.size(), 2000u);
  EXPECT_EQ(loaded.front().batchId, "b500");
  EXPECT_EQ(loaded.back().batchId, "b2499");

  Json mixed = Json::array();
  mixed.push_back(batchJson(1, 1));
  Json noOffset = batchJson(2, 2);
  noOffset.erase("offset");
  mixed.push_back(noOffset);
  Json otherMode = batchJson(3, 3);
  otherMode["mode"] = "arcade";
  mixed.push_back(otherMode);
  mixed.push_back("not a batch");
  Json noMode = batchJson(4, 4);
  noMode.erase("mode");
  mixed.push_back(noMode);
  writeFile(mixed.dump());
  std::vector<std::string> ids;
  for (const LeaderboardBatch& b : LeaderboardBatcher::loadQueue(file())) ids.push_back(b.batchId);
  EXPECT_EQ(ids, (std::vector<std::string>{"b1", "b4"}));
}

TEST_F(LeaderboardBatchQueueTest, AFileThatIsNoArrayIsSetAside) {
  fs::path aside = file();
  aside += ".corrupt";
  for (const char* text : {R"({"batches":[]})", "[{\"batchId\":", ""}) {
    fs::remove(aside);
    writeFile(text);
    LeaderboardBatcher batcher("device-1", file());
    EXPECT_TRUE(batcher.queue.empty()) << text;
    EXPECT_FALSE(fs::exists(file())) << text;
    EXPECT_EQ(readFile(aside), text);
  }

  // An earlier copy aside is kept; the unreadable file stays until a save replaces it.
  writeFile("42");
  LeaderboardBatcher batcher("device-1", file());
  EXPECT_EQ(readFile(aside), "");
  EXPECT_EQ(readFile(file()), "42");
  stroke(batcher, kSaturday);
  batcher.closeWindow();
  EXPECT_EQ(onDisk().size(), 1u);

  EXPECT_TRUE(LeaderboardBatcher::loadQueue(folder.path() / "missing.json").empty());
  EXPECT_TRUE(LeaderboardBatcher::loadQueue(std::nullopt).empty());
}

TEST_F(LeaderboardBatchQueueTest, PruningKeeps47HoursOrTheWeekWhicheverIsShorter) {
  struct Row {
    const char* now;
    const char* firstKept;  // the earliest end that stays
  };
  const Row rows[] = {
      {"2026-12-16T12:00:00Z", "2026-12-14T13:00:00Z"},  // a Wednesday: 47 h back
      {"2026-12-14T10:00:00Z", "2026-12-14T00:00:00Z"},  // a Monday: the week's start
  };
  for (const Row& row : rows) {
    const Date now = *parseServerDate(row.now);
    const Date kept = *parseServerDate(row.firstKept);
    LeaderboardBatcher batcher("device-1", file());
    batcher.queue = {batchEnding(1, kept.addingSeconds(-0.001)), batchEnding(2, kept), batchEnding(3, now)};
    batcher.prune(now);
    ASSERT_EQ(batcher.queue.size(), 2u) << row.now;
    EXPECT_EQ(batcher.queue[0].batchId, "b2") << row.now;
    EXPECT_EQ(onDisk(), batcher.queue) << row.now;
  }
}

TEST_F(LeaderboardBatchQueueTest, TheServerClockRestampsTheQueueOnlyBeyondOneSecond) {
  const Date flushStart = kSaturday;
  LeaderboardBatcher batcher("device-1", file());
  batcher.queue = {batchEnding(1, kSaturday.addingSeconds(-100)), batchEnding(2, kSaturday.addingSeconds(-10))};
  batcher.queue[1].offset = 5;  // made after an earlier correction
  const std::vector<LeaderboardBatch> before = batcher.queue;

  batcher.applyServerTime(flushStart.addingSeconds(0.8), flushStart);
  EXPECT_EQ(batcher.clockOffset, 0);
  EXPECT_EQ(batcher.queue, before);
  EXPECT_FALSE(fs::exists(file()));

  batcher.applyServerTime(flushStart.addingSeconds(5), flushStart);
  EXPECT_EQ(batcher.clockOffset, 5);
  EXPECT_EQ(batcher.queue[0].windowStart, before[0].windowStart.addingSeconds(5));
  EXPECT_EQ(batcher.queue[0].windowEnd, before[0].windowEnd.addingSeconds(5));
  EXPECT_EQ(batcher.queue[0].offset, 5);
  EXPECT_EQ(batcher.queue[1], before[1]);  // already in that offset
  EXPECT_EQ(batcher.lastEnd, before[1].windowEnd);
  EXPECT_EQ(onDisk(), batcher.queue);

  // Back to the device clock: every batch moves back.
  batcher.applyServerTime(flushStart.addingSeconds(-2), flushStart);
  EXPECT_EQ(batcher.clockOffset, -2);
  EXPECT_EQ(batcher.queue[0].windowEnd, before[0].windowEnd.addingSeconds(-2));
  EXPECT_EQ(batcher.queue[1].windowEnd, before[1].windowEnd.addingSeconds(-7));
}

TEST_F(LeaderboardBatchQueueTest, DiscardingForgetsQueueWindowAndFile) {
  LeaderboardBatcher batcher("device-1", file());
  stroke(batcher, kSaturday);
  batcher.closeWindow();
  stroke(batcher, kSaturday.addingSeconds(5));
  batcher.discardAll();
  EXPECT_TRUE(batcher.queue.empty());
  EXPECT_FALSE(batcher.openStart);
  EXPECT_EQ(batcher.openAttacks, 0);
  EXPECT_FALSE(batcher.lastEnd);
  LeaderboardBatcher::drainWriterQueue();
  EXPECT_EQ(readFile(file()), "[]");
}

TEST_F(LeaderboardBatchQueueTest, FlaggedInputIsReportedForAcceptedBatchesOnly) {
  auto client = std::make_shared<RecordingAnalyticsClient>();
  testing::ScopedAnalytics analytics(std::make_shared<MemoryPreferencesStore>(), client);
  LeaderboardBatcher batcher("device-1", std::nullopt);
  std::vector<LeaderboardBatch> chunk = {batchEnding(1, kSaturday, 500), batchEnding(2, kSaturday, 400),
                                         batchEnding(3, kSaturday, 1000), batchEnding(4, kSaturday, 7)};
  chunk[0].flagged = 60;
  chunk[1].flagged = 40;
  chunk[2].flagged = 1000;
  batcher.reportFlaggedInput(chunk, {{"b1", LeaderboardBatchStatus::ok},
                                     {"b2", LeaderboardBatchStatus::clippedDaily},
                                     {"b3", LeaderboardBatchStatus::duplicate},
                                     {"b4", LeaderboardBatchStatus::clippedRate}});
  ASSERT_EQ(client->calls().size(), 1u);
  const auto& call = client->calls()[0];
  EXPECT_EQ(call.name, "leaderboard_input_flagged");
  EXPECT_EQ(*call.properties, (Json{{"flagged", 100}, {"attacks", 907}, {"share_pct", 10}}));

  // Nothing flagged among the accepted: no event.
  batcher.reportFlaggedInput(chunk, {{"b3", LeaderboardBatchStatus::ok}, {"b4", LeaderboardBatchStatus::ok}});
  batcher.reportFlaggedInput(chunk, {{"b1", LeaderboardBatchStatus::rejectedFuture}});
  EXPECT_EQ(client->calls().size(), 2u);
}

// A writer killed in the middle of a burst of saves leaves a file that loads.
TEST_F(LeaderboardBatchQueueTest, AKilledWriterLeavesAWholeQueue) {
  std::vector<LeaderboardBatch> big;
  for (int i = 0; i < 2000; ++i) big.push_back(batchEnding(i, kSaturday.addingSeconds(i)));
  LeaderboardBatcher::writeQueue(big, file());

  for (int round = 0; round < 3; ++round) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Writes directly: the writer thread of the parent does not exist here.
      for (std::size_t n = 1;; n = n % 2000 + 1) {
        LeaderboardBatcher::writeQueue(std::vector<LeaderboardBatch>(big.begin(), big.begin() + n), file());
      }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(30 + 20 * round));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));

    const Json parsed = parseJson(readFile(file())).value();
    ASSERT_TRUE(parsed.is_array());
    const std::vector<LeaderboardBatch> loaded = LeaderboardBatcher::loadQueue(file());
    ASSERT_FALSE(loaded.empty());
    EXPECT_EQ(loaded.size(), parsed.size());
    EXPECT_EQ(loaded.front(), big.front());
  }

  // What the kills left beside the queue goes at the next start, and only
  // that: a write younger than a few seconds may still be running.
  const fs::path folder = file().parent_path();
  const auto aged = [](const fs::path& path) {
    fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::hours(1));
  };
  for (const fs::directory_entry& entry : fs::directory_iterator(folder))
    if (entry.path().extension() == ".tmp") aged(entry.path());
  const fs::path stale = folder / "0b7e3c1a-5d2f-4e8a-9c6b-1f2e3d4c5b6a.tmp";
  const fs::path running = folder / "6F1C2B3A-4D5E-4F60-8172-93A4B5C6D7E8.tmp";
  const std::vector<fs::path> others = {folder / "notes.tmp", folder / "leaderboard-token.Ab12Cd",
                                        folder / "0b7e3c1a-5d2f-4e8a-9c6b-1f2e3d4c5b6a.tmp.json"};
  std::ofstream(stale) << "[";
  aged(stale);
  std::ofstream(running) << "[";
  for (const fs::path& other : others) {
    std::ofstream(other) << "kept";
    aged(other);
  }

  LeaderboardBatcher started("device-1", file());
  LeaderboardBatcher::drainWriterQueue();
  std::vector<std::string> left;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) left.push_back(entry.path().filename());
  std::sort(left.begin(), left.end());
  std::vector<std::string> expected = {running.filename(), file().filename()};
  for (const fs::path& other : others) expected.push_back(other.filename());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(left, expected);
  EXPECT_EQ(started.queue.size(), LeaderboardBatcher::loadQueue(file()).size());
}

}  // namespace
}  // namespace tarnwick
