// A figure's frame as its layer view draws it: a 64 × 64 cel of pixel art
// magnified to 128 × 128 points without smoothing, the next of four cels
// each frame, over a 450 × 446 window picture at device scale 1 and 2.
// Landing on whole device pixels, the renderer copies its kept magnified
// cel; a quarter point over, Qt scales the cel on every frame, as before.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include <vector>

#include "BenchGuiApp.h"
#include "art/layers/Layer.h"
#include "art/render/LayerRenderer.h"

namespace {

using namespace tarnwick;

BitmapRef figureCel(std::uint8_t tint) {
  std::vector<std::uint8_t> pixels(64 * 64 * 4);
  for (std::size_t p = 0; p < pixels.size(); p += 4) {
    pixels[p] = tint;
    pixels[p + 1] = static_cast<std::uint8_t>(p % 253);
    pixels[p + 2] = 40;
    pixels[p + 3] = (p / 4) % 7 ? 255 : 0;
  }
  return Bitmap::make(64, 64, std::move(pixels));
}

void magnifiedCelFrames(benchmark::State& state, double offset) {
  bench::guiApp();
  const double scale = static_cast<double>(state.range(0));
  QImage window(static_cast<int>(450 * scale), static_cast<int>(446 * scale), QImage::Format_ARGB32_Premultiplied);
  window.setDevicePixelRatio(scale);
  window.fill(QColor(30, 40, 50));
  auto root = layers::Layer::make();
  root->setFrame({0, 0, 450, 446});
  auto sprite = layers::Layer::make();
  sprite->setFrame({40 + offset, 250 + offset, 128, 128});
  sprite->setMagnificationFilter(layers::ContentsFilter::nearest);
  root->addSublayer(sprite);
  const std::vector<BitmapRef> cels = {figureCel(60), figureCel(80), figureCel(100), figureCel(120)};
  render::LayerRenderer renderer;
  std::size_t frame = 0;
  for (auto _ : state) {
    sprite->setContents(cels[frame++ % cels.size()]);
    QPainter painter(&window);
    painter.setClipRect(QRectF(38, 248, 132, 132));
    renderer.render(painter, *root, 0);
  }
  benchmark::DoNotOptimize(window.constBits());
}

void BM_FigureCelMagnifiedOntoWholePixels(benchmark::State& state) { magnifiedCelFrames(state, 0); }
BENCHMARK(BM_FigureCelMagnifiedOntoWholePixels)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_FigureCelMagnifiedBetweenPixels(benchmark::State& state) { magnifiedCelFrames(state, 0.25); }
BENCHMARK(BM_FigureCelMagnifiedBetweenPixels)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
