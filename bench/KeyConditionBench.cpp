// The cost of judging one stroke against the key conditions a run carries, and
// proof that it allocates nothing: this file replaces the global allocation
// functions of the benchmark program with counting ones.
#include <benchmark/benchmark.h>

#include "common/AllocationCounter.h"

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "heroes/ItemEffect.h"
#include "heroes/KeyCondition.h"
#include "heroes/KeyContext.h"
#include "heroes/PowerSheet.h"

namespace {

using tarnwick::ItemEffect;
using tarnwick::KeyCondition;
using tarnwick::KeyContext;
using tarnwick::KeyModifier;
using KC = tarnwick::KeyCondition;

// What a well-geared run carries: item, boon and pet conditions, the realm
// rule's and the foe skills'.
std::vector<KeyCondition> representativeConditions() {
  return {
      KC::vowels(),
      KC::consonants(),
      KC::homeRow(),
      KC::topRow(),
      KC::bottomRow(),
      KC::digits(),
      KC::arrows(),
      KC::punctuation(),
      KC::functionKeys(),
      KC::modified(),
      KC::keys({"Space"}),
      KC::keys({"Delete", "Del →"}),
      KC::holding(KeyModifier::shift),
      KC::afterKey({"Return", "Tab"}),
      KC::chord({KeyModifier::command, KeyModifier::control}, "S"),
      KC::sequence("G", "G", KeyModifier::shift),
      KC::flowing(0.15),
      KC::flowing(0.25),
      KC::afterPause(3),
      KC::wounded(35),
      KC::finishing(20),
      KC::opening(10),
      KC::clock(1200, 360),
      KC::anyOf({KC::vowels(), KC::digits(), KC::clock(540, 1020)}),
  };
}

// A varied stream of strokes: letters, named keys, function keys,
// punctuation, arrows, modifiers and a click.
std::vector<KeyContext> representativeStrokes() {
  std::vector<KeyContext> strokes;
  const char* keys[] = {"T", "H", "E", "Space", "Q", "U", "I", "C", "K", "Return", "F5", "!", "←", "7",
                        "Del →", "G", "S", "Tab", "Y", "Page ↓"};
  const char* previous = nullptr;
  int minute = 1190;
  int64_t stroke = 1;
  for (const char* key : keys) {
    KeyContext c;
    c.key = key;
    if (previous) {
      c.previousKey = previous;
      c.secondsSincePrevious = 0.12 + 0.05 * static_cast<double>(stroke % 4);
    }
    c.shift = stroke % 5 == 0;
    c.command = stroke % 7 == 0;
    c.minuteOfDay = minute;
    c.healthPercent = 100 - 4 * static_cast<double>(stroke);
    c.foePercent = 90 - 3 * static_cast<double>(stroke);
    c.fightStroke = stroke;
    strokes.push_back(c);
    previous = key;
    minute += 2;
    ++stroke;
  }
  KeyContext click;
  click.pointer = tarnwick::PointerStroke{tarnwick::PointerStroke::Kind::click, 1.5};
  click.secondsSincePrevious = 4;
  strokes.push_back(click);
  return strokes;
}

void BM_KeyConditionMatches(benchmark::State& state) {
  const auto conditions = representativeConditions();
  const auto strokes = representativeStrokes();
  // Build the shared key sets outside the measurement.
  for (const auto& c : conditions) benchmark::DoNotOptimize(c.matches(strokes.front()));

  std::size_t calls = 0;
  std::size_t next = 0;
  const std::size_t before = tarnwick::testing::allocationCount();
  for (auto _ : state) {
    const KeyContext& stroke = strokes[next];
    next = next + 1 == strokes.size() ? 0 : next + 1;
    int met = 0;
    for (const auto& condition : conditions) met += condition.matches(stroke) ? 1 : 0;
    benchmark::DoNotOptimize(met);
    calls += conditions.size();
  }
  const std::size_t allocations = tarnwick::testing::allocationCount() - before;
  state.counters["counting_live"] = tarnwick::testing::allocationCountingIsLive() ? 1 : 0;
  state.counters["matches_per_iter"] = static_cast<double>(conditions.size());
  state.counters["allocs_per_match"] = calls == 0 ? 0.0 : static_cast<double>(allocations) / static_cast<double>(calls);
  state.counters["allocs_total"] = static_cast<double>(allocations);
  state.SetItemsProcessed(static_cast<int64_t>(calls));
}
BENCHMARK(BM_KeyConditionMatches);

// The three keyed lookups the blow makes per stroke, on a sheet of keyed
// effects.
void BM_PowerSheetKeyedLookups(benchmark::State& state) {
  std::vector<ItemEffect> effects;
  for (const auto& c : representativeConditions()) {
    effects.push_back(ItemEffect::keyedDamage(c, 0.05));
    effects.push_back(ItemEffect::keyedCritical(c, 0.01, 2.5));
  }
  const tarnwick::PowerSheet sheet(effects, 0);
  const auto strokes = representativeStrokes();
  benchmark::DoNotOptimize(sheet.keyedMultiplier(strokes.front()));

  std::size_t next = 0;
  std::size_t iterations = 0;
  const std::size_t before = tarnwick::testing::allocationCount();
  for (auto _ : state) {
    const KeyContext& stroke = strokes[next];
    next = next + 1 == strokes.size() ? 0 : next + 1;
    benchmark::DoNotOptimize(sheet.keyedMultiplier(stroke));
    benchmark::DoNotOptimize(sheet.keyedCriticalChance(stroke));
    benchmark::DoNotOptimize(sheet.keyedCriticalMultiplier(stroke));
    ++iterations;
  }
  const std::size_t allocations = tarnwick::testing::allocationCount() - before;
  state.counters["counting_live"] = tarnwick::testing::allocationCountingIsLive() ? 1 : 0;
  state.counters["allocs_per_stroke"] =
      iterations == 0 ? 0.0 : static_cast<double>(allocations) / static_cast<double>(iterations);
}
BENCHMARK(BM_PowerSheetKeyedLookups);

}  // namespace
