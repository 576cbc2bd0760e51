// One run of the combat effects for a full list of 8 fresh hits (the most
// the model keeps), images already cached: bursts, a banner and a combo
// number. A strike runs this once, so it should stay far below a frame.
#include <benchmark/benchmark.h>

#include "art/layers/CombatEffects.h"
#include "art/render/EffectImages.h"
#include "BenchGuiApp.h"

namespace {

using namespace tarnwick;
using namespace tarnwick::layers;

void BM_CombatEffectsApplyEightFreshHits(benchmark::State& state) {
  bench::guiApp();
  ManualMediaClock media(1000);
  Date wallNow{800000000};
  render::EffectImages images;
  auto root = Layer::make();
  CombatEffects effects(*root, images, media, [&] { return wallNow; });
  const EffectsStage stage{.level = 20, .name = "Goblin", .isBoss = true};
  auto batch = [&] {
    std::vector<CombatHit> hits;
    for (int i = 0; i < 8; ++i)
      hits.push_back(makeCombatHit(wallNow, {.level = 20, .damage = 100, .critical = i == 3, .defeated = i == 7,
                                             .reward = 300}));
    return hits;
  };
  // Warm the caches with the same images once.
  effects.apply(stage, batch(), {}, 480, 300, std::nullopt, false, 2);
  for (auto _ : state) {
    state.PauseTiming();
    media.advance(2);
    const std::vector<CombatHit> hits = batch();
    state.ResumeTiming();
    effects.apply(stage, hits, {}, 480, 300, std::nullopt, false, 2);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_CombatEffectsApplyEightFreshHits);

}  // namespace
