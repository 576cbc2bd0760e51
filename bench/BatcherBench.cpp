// One accepted stroke as the leaderboard counts it: the window rolled by
// `recordAttack`, then the stroke counted into the open window and its
// rhythm figures with its key label, as the model's attack path does.
// Strokes come 50 ms apart (the most the input gate lets through) over the
// 26 letter keys, so a window closes into a batch every 600 s of strokes;
// the batcher keeps no file, so closing writes nothing.
//
// Reported as the median of repeated runs, with the heap allocations of one
// stroke.
//
// And one window closed into a full queue of 2000 batches that has a file,
// as for a player without an account, whose batches are never uploaded: the
// main thread's time and allocations for the close, the writer's own work on
// the file left out (it is waited for outside the timing).

#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <array>
#include <filesystem>
#include <string>
#include <system_error>

#include "common/AllocationCounter.h"
#include "server/LeaderboardBatcher.h"

namespace tarnwick {
namespace {

void BM_RecordAndCountOneStroke(benchmark::State& state) {
  LeaderboardBatcher batcher("device", std::nullopt);
  std::array<std::string, 26> keys;
  for (std::size_t i = 0; i < keys.size(); ++i) keys[i] = std::string(1, static_cast<char>('A' + i));
  Date at{800'000'000.0};
  std::size_t stroke = 0;
  const std::size_t allocationsBefore = testing::allocationCount();
  for (auto _ : state) {
    at = at.addingSeconds(0.05);
    batcher.recordAttack(at, LeaderboardMode::classic);
    ++batcher.openAttacks;
    batcher.openStats.record(at, keys[stroke % keys.size()]);
    ++stroke;
  }
  const std::size_t allocations = testing::allocationCount() - allocationsBefore;
  benchmark::DoNotOptimize(batcher.queue.size());
  if (stroke > 0) state.counters["allocs/stroke"] = static_cast<double>(allocations) / static_cast<double>(stroke);
}
BENCHMARK(BM_RecordAndCountOneStroke)->Repetitions(9)->ReportAggregatesOnly(true);

void closeWindowsIntoFullQueue(benchmark::State& state, bool withFile) {
  std::string pattern = (std::filesystem::temp_directory_path() / "tarnwick-bench-queue-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const std::filesystem::path folder = pattern;
  const std::filesystem::path file = folder / "leaderboard-queue.json";
  Date at{800'000'000.0};
  {
    LeaderboardBatcher filler("device", std::nullopt);
    for (std::size_t i = 0; i < LeaderboardBatcher::kQueueLimit; ++i) {
      filler.recordAttack(at, LeaderboardMode::classic);
      ++filler.openAttacks;
      filler.openStats.record(at, "A");
      filler.closeWindow();
      at = at.addingSeconds(200);
    }
    LeaderboardBatcher::writeQueue(filler.queue, file);
  }
  {
    LeaderboardBatcher batcher("device", withFile ? std::optional(file) : std::nullopt);
    if (!withFile) batcher.queue = LeaderboardBatcher::loadQueue(file);
    std::size_t closes = 0;
    std::size_t allocations = 0;
    for (auto _ : state) {
      state.PauseTiming();
      at = at.addingSeconds(200);
      batcher.recordAttack(at, LeaderboardMode::classic);
      ++batcher.openAttacks;
      batcher.openStats.record(at, "A");
      const std::size_t before = testing::allocationCount();
      state.ResumeTiming();
      batcher.closeWindow();
      state.PauseTiming();
      allocations += testing::allocationCount() - before;
      ++closes;
      LeaderboardBatcher::drainWriterQueue();
      state.ResumeTiming();
    }
    if (closes > 0 && testing::allocationCountingIsLive())
      state.counters["allocs/close"] = static_cast<double>(allocations) / static_cast<double>(closes);
    state.counters["queued"] = static_cast<double>(batcher.queue.size());
  }
  LeaderboardBatcher::drainWriterQueue();
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
}
void BM_CloseWindowIntoFullQueueFile(benchmark::State& state) { closeWindowsIntoFullQueue(state, true); }
BENCHMARK(BM_CloseWindowIntoFullQueueFile)->Iterations(300)->Repetitions(5)->ReportAggregatesOnly(true);
// The same queue kept in memory only: what the close costs without the file.
void BM_CloseWindowIntoFullQueueInMemory(benchmark::State& state) { closeWindowsIntoFullQueue(state, false); }
BENCHMARK(BM_CloseWindowIntoFullQueueInMemory)->Iterations(300)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace tarnwick
