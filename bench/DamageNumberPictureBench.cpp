// Drawing one floating damage number's picture, as each stroke of a combo
// asks for: the total and the count grow with every stroke, so no two
// pictures in a row are alike and the effects' own picture cache never
// answers. The painter has drawn a fight's first numbers before the timing
// starts, as the battle tab's painter has after its first strokes.
// Argument: the backing scale (1 on most X11 desktops, 2 on a high-density
// screen). Every fourth number is a critical one and every third a blunted
// or exploited hit with its symbol, as in a mixed fight. The process_time
// runs count the CPU of every thread: Qt's raster engine hands large
// translucent fills to its thread pool, whose work the main thread's CPU
// time leaves out.
// One foe's combo: the hit's kind stays the foe's, a critical hit joins
// and stays, the count and total grow by one stroke each time, as the
// battle tab asks while a player types at one foe; the painter may keep
// what the last picture of the look shares with the next.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "BenchGuiApp.h"
#include "art/layers/CombatEffects.h"
#include "art/render/EffectImages.h"

namespace {

using namespace tarnwick;
using namespace tarnwick::layers;

DamageNumberLook lookOfStroke(std::int64_t stroke) {
  const std::int64_t count = 1 + stroke % 60;
  const HitKind kind = stroke % 3 == 0 ? (stroke % 2 ? HitKind::exploited : HitKind::blunted) : HitKind::plain;
  return damageNumberLook(count, stroke % 4 == 0, kind, 37.0 * static_cast<double>(stroke));
}

// Kept out of line and not ending in a tail call, so that a profiler can
// count the timed strokes alone.
[[gnu::noinline]] BitmapRef drawStrokeNumber(render::EffectImages& images, std::int64_t stroke, double scale) {
  BitmapRef picture = images.number(lookOfStroke(stroke), scale);
  benchmark::DoNotOptimize(picture);
  return picture;
}

void BM_DamageNumberPictureOfAGrowingCombo(benchmark::State& state) {
  bench::guiApp();
  const double scale = static_cast<double>(state.range(0));
  render::EffectImages images;
  // A fight's first strokes, with other totals than the timed ones.
  for (std::int64_t stroke = 1; stroke <= 120; ++stroke) images.number(lookOfStroke(stroke * 7919), scale);
  std::int64_t stroke = 0;
  for (auto _ : state) {
    BitmapRef picture = drawStrokeNumber(images, ++stroke, scale);
    benchmark::DoNotOptimize(picture);
  }
}
BENCHMARK(BM_DamageNumberPictureOfAGrowingCombo)->Arg(1)->Arg(2);
BENCHMARK(BM_DamageNumberPictureOfAGrowingCombo)->Arg(1)->Arg(2)->MeasureProcessCPUTime();

DamageNumberLook lookOfComboStroke(std::int64_t stroke, HitKind kind) {
  const std::int64_t count = 1 + stroke % 60;
  return damageNumberLook(count, count > 20, kind, 37.0 * static_cast<double>(count) + 500.0);
}

[[gnu::noinline]] BitmapRef drawComboNumber(render::EffectImages& images, std::int64_t stroke, HitKind kind,
                                            double scale) {
  BitmapRef picture = images.number(lookOfComboStroke(stroke, kind), scale);
  benchmark::DoNotOptimize(picture);
  return picture;
}

// Arguments: the backing scale, and the foe's kind (0 plain, 1 blunted
// with its symbol).
void BM_DamageNumberPictureOfOneFoesCombo(benchmark::State& state) {
  bench::guiApp();
  const double scale = static_cast<double>(state.range(0));
  const HitKind kind = state.range(1) ? HitKind::blunted : HitKind::plain;
  render::EffectImages images;
  for (std::int64_t stroke = 1; stroke <= 120; ++stroke) images.number(lookOfStroke(stroke * 7919), scale);
  std::int64_t stroke = 0;
  for (auto _ : state) {
    BitmapRef picture = drawComboNumber(images, ++stroke, kind, scale);
    benchmark::DoNotOptimize(picture);
  }
}
BENCHMARK(BM_DamageNumberPictureOfOneFoesCombo)->Args({1, 0})->Args({2, 0})->Args({1, 1})->Args({2, 1});

// A fight's foes one after another, each falling to a combo of 24 strokes:
// each foe's combo counts through the same numbers, its totals a little
// apart from the last foe's (the hero's damage varies by foe), a critical
// hit joining every third foe's combo. The painter has drawn the fight's
// first four foes before the timing starts.
DamageNumberLook lookOfFoeStroke(std::int64_t stroke) {
  const std::int64_t foe = stroke / 24, count = 1 + stroke % 24;
  const double damage = 41.0 + 3.0 * static_cast<double>(foe % 5);
  return damageNumberLook(count, foe % 3 == 2 && count > 12, HitKind::plain, damage * static_cast<double>(count));
}

[[gnu::noinline]] BitmapRef drawFoeNumber(render::EffectImages& images, std::int64_t stroke, double scale) {
  BitmapRef picture = images.number(lookOfFoeStroke(stroke), scale);
  benchmark::DoNotOptimize(picture);
  return picture;
}

// Argument: the backing scale.
void BM_DamageNumberPictureOfAFightsFoes(benchmark::State& state) {
  bench::guiApp();
  const double scale = static_cast<double>(state.range(0));
  render::EffectImages images;
  std::int64_t stroke = 0;
  for (; stroke < 4 * 24; ++stroke) images.number(lookOfFoeStroke(stroke), scale);
  for (auto _ : state) {
    BitmapRef picture = drawFoeNumber(images, stroke++, scale);
    benchmark::DoNotOptimize(picture);
  }
}
BENCHMARK(BM_DamageNumberPictureOfAFightsFoes)->Arg(1)->Arg(2);

// The live measure's fight: a fresh game's second foe takes 200 strokes as
// one combo, its total growing by the hero's damage to past 8,000 and its
// count to 200, so no total comes back and the digits' pairs are met for
// the first time; every 200 numbers the painter starts afresh, as a new
// game does (not timed).
DamageNumberLook lookOfLongComboStroke(std::int64_t stroke) {
  const std::int64_t count = 1 + stroke % 200;
  return damageNumberLook(count, false, HitKind::plain, 43.0 * static_cast<double>(count));
}

[[gnu::noinline]] BitmapRef drawLongComboNumber(render::EffectImages& images, std::int64_t stroke, double scale) {
  BitmapRef picture = images.number(lookOfLongComboStroke(stroke), scale);
  benchmark::DoNotOptimize(picture);
  return picture;
}

// Argument: the backing scale.
void BM_DamageNumberPictureOfAFreshGamesLongCombo(benchmark::State& state) {
  bench::guiApp();
  const double scale = static_cast<double>(state.range(0));
  auto images = std::make_unique<render::EffectImages>();
  std::int64_t stroke = 0;
  for (auto _ : state) {
    if (stroke > 0 && stroke % 200 == 0) {
      state.PauseTiming();
      images = std::make_unique<render::EffectImages>();
      state.ResumeTiming();
    }
    BitmapRef picture = drawLongComboNumber(*images, stroke++, scale);
    benchmark::DoNotOptimize(picture);
  }
}
BENCHMARK(BM_DamageNumberPictureOfAFreshGamesLongCombo)->Arg(1)->Arg(2);

}  // namespace
