// The cost of one accepted keystroke in classic mode: registerAttack through
// the input gate and the cadence guard, the leaderboard's count, and the
// classic strike with the hero's class kit, the floating hit and the
// missions. The boss never falls, so no kill and no save is measured; the
// one batched save is pending from the first stroke on.
//
// Reported as the median of repeated runs.

#include <benchmark/benchmark.h>

#include <limits>

#include "model/GameViewModel.h"
#include "support/ManualScheduler.h"
#include "support/PreferencesStore.h"
#include "support/Random.h"

namespace tarnwick {
namespace {

void BM_ClassicKeystroke(benchmark::State& state, const char* heroID) {
  ManualScheduler clock;
  MemoryPreferencesStore store;
  store.setBool(kFirstRunCompleteKey, true);
  // The wall clock moves with every stroke (hits age, the minute of the day
  // turns), while the scheduler stays put so the batched save never fires.
  Date wallClock = clock.now();
  GameViewModel::Arguments args;
  args.saveDefaults = &store;
  args.scheduler = &clock;
  args.missionDate = [&wallClock] { return wallClock; };
  GameViewModel model(std::move(args));
  model.roguelikeRoll = [generator = SplitMix64(1)]() mutable { return generator.nextUnit(); };
  model.swingRoll = [generator = SplitMix64(2)]() mutable { return generator.nextUnit(); };
  model.leaderboardRecording = true;
  model.startClassicRush(RoguelikeHero::lookup(heroID), false);
  model.bossMaxHP.set(std::numeric_limits<double>::max());
  model.bossCurrentHP.set(std::numeric_limits<double>::max());

  static constexpr const char* kLabels[] = {"T", "H", "E", "Space", "Q", "U", "I", "C", "K", "Return"};
  KeyContext context;
  double uptime = 1000;
  std::size_t stroke = 0;
  for (auto _ : state) {
    // 0.07 s apart: about 14 strokes a second, inside the gate's cap.
    uptime += 0.07;
    wallClock = wallClock.addingSeconds(0.07);
    const char* label = kLabels[stroke++ % std::size(kLabels)];
    context.key = label;
    model.strikeContext.set(context);
    model.registerAttack(false, label, false, false, uptime);
    model.strikeContext.set(KeyContext::neutral());
  }
  state.counters["attacks"] = static_cast<double>(model.totalAttacks.peek());
  if (model.totalAttacks.peek() != static_cast<std::int64_t>(stroke)) state.SkipWithError("a stroke was refused");
}
BENCHMARK_CAPTURE(BM_ClassicKeystroke, knight, "knight")->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_ClassicKeystroke, monk, "monk")->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace tarnwick
