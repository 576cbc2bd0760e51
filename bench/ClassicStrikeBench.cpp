// The cost of one accepted keystroke in classic mode: registerAttack through
// the input gate and the cadence guard, the leaderboard's count, and the
// classic strike with the hero's class kit, the floating hit and the
// missions. The boss never falls, so no kill and no save is measured; the
// one batched save is pending from the first stroke on.
//
// Reported as the median of repeated runs, with the heap allocations of a
// stroke in steady state (after a warm-up that fills the hit list and the
// first-use tables).

#include <benchmark/benchmark.h>

#include <limits>

#include "common/AllocationCounter.h"

#include "KeystrokeGame.h"

namespace tarnwick {
namespace {

void BM_ClassicKeystroke(benchmark::State& state, const char* heroID, bool longBossName) {
  bench::KeystrokeGame game;
  GameViewModel& model = *game.model;
  model.startClassicRush(RoguelikeHero::lookup(heroID), false);
  if (longBossName) {
    // A name too long for a string's own buffer: any copy of it allocates.
    const auto& names = model.encounterNames.peek();
    for (std::size_t i = 0; i < names.size(); ++i)
      if (names[i].size() >= 16) {
        model.bossLevel.set(static_cast<int>(i) + 1);
        break;
      }
  }
  model.bossMaxHP.set(std::numeric_limits<double>::max());
  model.bossCurrentHP.set(std::numeric_limits<double>::max());

  for (int warmUp = 0; warmUp < 64; ++warmUp) game.stroke();

  const std::size_t strokesBefore = game.strokes();
  const std::size_t allocationsBefore = testing::allocationCount();
  for (auto _ : state) game.stroke();
  const std::size_t measured = game.strokes() - strokesBefore;
  if (measured > 0 && testing::allocationCountingIsLive())
    state.counters["allocs/stroke"] =
        static_cast<double>(testing::allocationCount() - allocationsBefore) / static_cast<double>(measured);
  state.counters["attacks"] = static_cast<double>(model.totalAttacks.peek());
  if (model.totalAttacks.peek() != static_cast<std::int64_t>(game.strokes())) state.SkipWithError("a stroke was refused");
}
BENCHMARK_CAPTURE(BM_ClassicKeystroke, knight, "knight", false)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_ClassicKeystroke, monk, "monk", false)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_ClassicKeystroke, knight_long_boss_name, "knight", true)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace tarnwick
