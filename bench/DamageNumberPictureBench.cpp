// Drawing one floating damage number's picture, as each stroke of a combo
// asks for: the total and the count grow with every stroke, so no two
// pictures in a row are alike and the effects' own picture cache never
// answers. Argument: the backing scale (1 on most X11 desktops, 2 on a
// high-density screen). Every fourth number is a critical one and every
// third a blunted or exploited hit with its symbol, as in a mixed fight.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "BenchGuiApp.h"
#include "art/layers/CombatEffects.h"
#include "art/render/EffectImages.h"

namespace {

using namespace tarnwick;
using namespace tarnwick::layers;

void BM_DamageNumberPictureOfAGrowingCombo(benchmark::State& state) {
  bench::guiApp();
  const double scale = static_cast<double>(state.range(0));
  render::EffectImages images;
  std::int64_t stroke = 0;
  for (auto _ : state) {
    ++stroke;
    const std::int64_t count = 1 + stroke % 60;
    const HitKind kind = stroke % 3 == 0 ? (stroke % 2 ? HitKind::exploited : HitKind::blunted) : HitKind::plain;
    const DamageNumberLook look = damageNumberLook(count, stroke % 4 == 0, kind, 37.0 * static_cast<double>(stroke));
    BitmapRef picture = images.number(look, scale);
    benchmark::DoNotOptimize(picture);
  }
}
BENCHMARK(BM_DamageNumberPictureOfAGrowingCombo)->Arg(1)->Arg(2);

}  // namespace
