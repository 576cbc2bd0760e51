#include <benchmark/benchmark.h>

#include "support/NumberFormat.h"
#include "support/Observable.h"

namespace {

void BM_ObservableSetChanged(benchmark::State& state) {
  tarnwick::Observable<int64_t> gold(0);
  int notified = 0;
  auto sub = gold.observe([&] { ++notified; });
  int64_t v = 0;
  for (auto _ : state) gold.set(++v);
  benchmark::DoNotOptimize(notified);
}
BENCHMARK(BM_ObservableSetChanged);

void BM_ObservableSetEqual(benchmark::State& state) {
  tarnwick::Observable<int64_t> gold(7);
  auto sub = gold.observe([] {});
  for (auto _ : state) gold.set(7);
}
BENCHMARK(BM_ObservableSetEqual);

void BM_FormatCompactNumber(benchmark::State& state) {
  double v = 12345.0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(tarnwick::formatCompactNumber(v));
    v = v * 1.37 + 1;
    if (v > 1e18) v = 12345.0;
  }
}
BENCHMARK(BM_FormatCompactNumber);

}  // namespace
