// Seeded draws run on every stroke of a raid fight and name hashes on every
// skill lookup, so both should stay a few nanoseconds.
#include "support/Random.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using tarnwick::SplitMix64;

void BM_SplitMix64Next(benchmark::State& state) {
  SplitMix64 generator(0x5EED);
  for (auto _ : state) benchmark::DoNotOptimize(generator.next());
}
BENCHMARK(BM_SplitMix64Next);

void BM_UniformDoubleSeeded(benchmark::State& state) {
  SplitMix64 generator(0x5EED);
  for (auto _ : state) benchmark::DoNotOptimize(tarnwick::uniformDouble(0.0, 1.0, generator));
}
BENCHMARK(BM_UniformDoubleSeeded);

void BM_Fnv1a64ShortName(benchmark::State& state) {
  std::string name = "Giant Fire Beetle";
  for (auto _ : state) {
    benchmark::DoNotOptimize(name.data());
    benchmark::DoNotOptimize(tarnwick::fnv1a64(name));
  }
}
BENCHMARK(BM_Fnv1a64ShortName);

}  // namespace
