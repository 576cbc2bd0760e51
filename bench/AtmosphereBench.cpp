// One frame of the heaviest weathers over a battle scene of 452 × 600 points
// drawn at scale 2: snow (about 190 flakes), sand (about 110 fast grains)
// and fog (about 34 huge, faint glows that cover most of the scene), each
// at a dungeon boss's full density over its vignette. The scene draws this
// at up to 60 frames a second beneath the sprites and effects. Fog's cost is
// the filling: each glow is drawn 6 times its size, some 770 pixels across.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "art/layers/MediaClock.h"
#include "art/render/LayerRenderer.h"
#include "art/scenery/AtmosphereLayers.h"
#include "BenchGuiApp.h"

namespace {

using namespace tarnwick;
using namespace tarnwick::layers;
using scenery::BossAtmosphere;

constexpr int kWidth = 452;
constexpr int kHeight = 600;
constexpr double kStart = 1000;

void BM_RenderWeatherAtScale2(benchmark::State& state, BossAtmosphere::Weather weather) {
  bench::guiApp();
  ManualMediaClock clock{kStart};
  auto root = Layer::make();
  root->setFrame({0, 0, kWidth, kHeight});
  scenery::AtmosphereLayers atmosphere(*root, clock, nullptr);
  atmosphere.show({weather, std::nullopt, BossAtmosphere::blueTint, BossRank::dungeon});

  QImage frame(kWidth * 2, kHeight * 2, QImage::Format_ARGB32_Premultiplied);
  frame.setDevicePixelRatio(2);
  render::LayerRenderer renderer;
  double t = kStart + 20;
  for (auto _ : state) {
    frame.fill(Qt::black);
    QPainter painter(&frame);
    renderer.render(painter, *root, t);
    painter.end();
    benchmark::DoNotOptimize(frame.constBits());
    t += 1.0 / 60;
  }
}
BENCHMARK_CAPTURE(BM_RenderWeatherAtScale2, snow, BossAtmosphere::Weather::snow)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RenderWeatherAtScale2, sand, BossAtmosphere::Weather::sand)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RenderWeatherAtScale2, fog, BossAtmosphere::Weather::fog)->Unit(benchmark::kMicrosecond);

}  // namespace
