// What letting the kernel take back the code and read-only pages costs: the
// release itself (every read-only segment of the program and its libraries
// advised), and the first classic keystroke after it, whose code and tables
// come back from the file cache as minor page faults. Beside
// BM_ClassicKeystroke/knight (the same stroke with everything mapped) it
// gives what the first key after a release at rest pays.
//
// Reported as the median of repeated runs, with the length of the segments a
// release advised and the page faults of a stroke.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <limits>

#include "platform/desktop/ReadOnlyPages.h"

#include "KeystrokeGame.h"

namespace tarnwick {
namespace {

long minorFaults() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return usage.ru_minflt;
}

void prepare(bench::KeystrokeGame& game) {
  GameViewModel& model = *game.model;
  model.startClassicRush(RoguelikeHero::lookup("knight"), false);
  model.bossMaxHP.set(std::numeric_limits<double>::max());
  model.bossCurrentHP.set(std::numeric_limits<double>::max());
  for (int warmUp = 0; warmUp < 64; ++warmUp) game.stroke();
}

void BM_ReleaseReadOnlyPages(benchmark::State& state) {
  bench::KeystrokeGame game;
  prepare(game);
  double released = 0;
  for (auto _ : state) {
    state.PauseTiming();
    game.stroke();  // maps back what a stroke runs
    state.ResumeTiming();
    released += static_cast<double>(platform::releaseReadOnlyPages().bytes);
  }
  state.counters["KiB advised"] = released / 1024 / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ReleaseReadOnlyPages)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

void BM_ClassicKeystrokeRightAfterPagesReleased(benchmark::State& state) {
  bench::KeystrokeGame game;
  prepare(game);
  long faults = 0;
  for (auto _ : state) {
    state.PauseTiming();
    platform::releaseReadOnlyPages();
    const long before = minorFaults();
    state.ResumeTiming();
    game.stroke();
    state.PauseTiming();
    faults += minorFaults() - before;
    state.ResumeTiming();
  }
  state.counters["faults/stroke"] = static_cast<double>(faults) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ClassicKeystrokeRightAfterPagesReleased)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace tarnwick
