// One accepted stroke as the leaderboard counts it: the window rolled by
// `recordAttack`, then the stroke counted into the open window and its
// rhythm figures with its key label, as the model's attack path does.
// Strokes come 50 ms apart (the most the input gate lets through) over the
// 26 letter keys, so a window closes into a batch every 600 s of strokes;
// the batcher keeps no file, so closing writes nothing.
//
// Reported as the median of repeated runs, with the heap allocations of one
// stroke.

#include <benchmark/benchmark.h>

#include <array>
#include <string>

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

}  // namespace
}  // namespace tarnwick
