// One frame of a battle-sized layer tree drawn at scale 2: the backdrop, the
// vignette, two flickering lights, a snow emitter of about 190 particles,
// three looping sprites, a health fill and a meter, three texts and ten
// effect layers. The battle screen draws this at up to 60 frames a second,
// so a frame should take well under a millisecond or two.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include <cmath>

#include "art/layers/EmitterLayer.h"
#include "art/layers/GradientLayer.h"
#include "art/layers/SpriteHost.h"
#include "art/layers/TextLayer.h"
#include "art/render/LayerRenderer.h"
#include "BenchGuiApp.h"

namespace {

using namespace tarnwick;
using namespace tarnwick::layers;

constexpr double kWidth = 360;
constexpr double kHeight = 240;
constexpr double kStart = 1000;

// A picture with some structure, so scaling does real work.
BitmapRef patterned(int w, int h, std::uint8_t seed, bool round) {
  std::vector<std::uint8_t> px;
  px.reserve(static_cast<std::size_t>(w * h * 4));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const double dx = x - w / 2.0 + 0.5, dy = y - h / 2.0 + 0.5;
      const bool inside = !round || dx * dx + dy * dy <= (w / 2.0) * (h / 2.0);
      const std::uint8_t a = inside ? 255 : 0;
      const auto c = [&](int k) { return static_cast<std::uint8_t>(inside ? (x * 7 + y * 13 + seed * k) & 0xFF : 0); };
      px.insert(px.end(), {c(3), c(5), c(11), a});
    }
  return Bitmap::make(w, h, std::move(px));
}

BitmapRef dot() {
  std::vector<std::uint8_t> px(32 * 32 * 4, 0);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      const double dx = x + 0.5 - 16, dy = y + 0.5 - 16;
      if (dx * dx + dy * dy <= 100) std::fill_n(px.begin() + (y * 32 + x) * 4, 4, 255);
    }
  return Bitmap::make(32, 32, std::move(px));
}

std::shared_ptr<GradientLayer> radialGlow(Color colour, Point start, Point end) {
  auto glow = GradientLayer::make();
  glow->setFrame({0, 0, kWidth, kHeight});
  glow->setType(GradientType::radial);
  glow->setColors({colour, colour.withAlpha(0)});
  glow->setStartPoint(start);
  glow->setEndPoint(end);
  return glow;
}

struct BattleScene {
  ManualMediaClock clock{kStart};
  std::shared_ptr<Layer> root = Layer::make();
  std::vector<std::unique_ptr<SpriteHost>> sprites;

  BattleScene() {
    root->setFrame({0, 0, kWidth, kHeight});
    auto backdrop = Layer::make();
    backdrop->setFrame(root->bounds());
    backdrop->setContents(patterned(180, 120, 3, false));
    backdrop->setMagnificationFilter(ContentsFilter::nearest);
    root->addSublayer(backdrop);

    auto vignette = GradientLayer::make();
    vignette->setFrame(root->bounds());
    vignette->setType(GradientType::radial);
    vignette->setColors({Color::clear(), Color::clear(), Color{0.3, 0.1, 0.5, 0.42}});
    vignette->setLocations({0, 0.45, 1});
    vignette->setStartPoint({0.5, 0.55});
    vignette->setEndPoint({1.15, 1.15});
    root->addSublayer(vignette);

    const std::array<std::pair<Point, Point>, 2> lights{{{{0, 0.5}, {0.6, 1.1}}, {{1, 0.45}, {0.4, 1.05}}}};
    for (const auto& [start, end] : lights) {
      auto torch = radialGlow({1, 0.55, 0.2, 0.32}, start, end);
      auto flicker = Animation::keyframes(KeyPath::opacity, {0.8, 0.55, 1.0, 0.65, 0.95, 0.6, 0.8},
                                          {0, 0.18, 0.31, 0.52, 0.7, 0.86, 1}, 2.6);
      flicker.repeatCount = Animation::kForever;
      torch->addAnimation("torch", flicker, clock);
      root->addSublayer(torch);
    }

    auto snow = EmitterLayer::make();
    snow->setFrame(root->bounds());
    snow->setShape(EmitterShape::line);
    snow->setEmitterPosition({kWidth / 2, -10});
    snow->setEmitterSize({1.3 * kWidth, 1});
    snow->setCell({.contents = dot(), .color = Color::white(0.8), .birthRate = 16, .lifetime = 12,
                   .lifetimeRange = 3.6, .velocity = 22, .velocityRange = 10, .emissionLongitude = M_PI / 2,
                   .emissionRange = 0.35, .xAcceleration = -3, .scale = 0.14, .scaleRange = 0.08,
                   .alphaRange = 0.3});
    snow->setBeginTime(kStart - 12);
    root->addSublayer(snow);

    for (int i = 0; i < 3; ++i) {
      auto host = std::make_unique<SpriteHost>(*root, clock);
      std::vector<SpriteLayerView::Cel> cels;
      for (int c = 0; c < 4; ++c)
        cels.push_back({patterned(48, 48, static_cast<std::uint8_t>(i * 4 + c), true),
                        Rect{40.0 + 110 * i, 90, 96, 96}});
      host->update({.cels = cels, .frameDuration = 0.18, .playback = SpriteLayerView::Playback::loop,
                    .synchronizesLoop = true, .recoil = false, .swing = std::nullopt});
      sprites.push_back(std::move(host));
    }

    auto health = GradientLayer::make();
    health->setFrame({20, 12, 200, 10});
    health->setColors({{0.79, 0.08, 0.12, 1}, {1, 0.24, 0.18, 1}, {1, 0.58, 0, 1}});
    health->setStartPoint({0, 0.5});
    health->setEndPoint({1, 0.5});
    health->setCornerRadius(5);
    root->addSublayer(health);

    auto track = Layer::make();
    track->setFrame({20, 28, 120, 8});
    track->setBackgroundColor({1, 1, 1, 0.15});
    track->setCornerRadius(4);
    auto coverage = Layer::make();
    coverage->setFrame({20, 28, 120, 8});
    coverage->setCornerRadius(4);
    coverage->setMasksToBounds(true);
    auto fill = Layer::make();
    fill->setFrame({0, 0, 80, 8});
    fill->setBackgroundColor({0.9, 0.2, 0.2, 1});
    auto shield = Layer::make();
    shield->setFrame({80, 0, 20, 8});
    shield->setBackgroundColor({0.7, 0.8, 0.9, 1});
    coverage->addSublayer(fill);
    coverage->addSublayer(shield);
    root->addSublayer(track);
    root->addSublayer(coverage);

    const std::array<const char*, 3> texts{"1.25M / 2.5M", "RAGE 12/40", "TYPE TO BUILD RAGE"};
    for (std::size_t i = 0; i < texts.size(); ++i) {
      auto text = TextLayer::make();
      text->setFrame({230, 10.0 + 14 * static_cast<double>(i), 120, 14});
      text->setRuns({{.text = texts[i], .font = FontKind::monospaced, .size = 9, .weight = FontWeight::heavy,
                      .color = {1, 0.6, 0.1, 1}, .letterSpacing = 0}});
      text->setAlignment(TextAlignment::right);
      root->addSublayer(text);
    }

    for (int i = 0; i < 10; ++i) {
      auto effect = Layer::make();
      effect->setFrame({20.0 + 32 * i, 150, 60, 60});
      effect->setContents(patterned(120, 120, static_cast<std::uint8_t>(40 + i), true));
      effect->setOpacity(0);
      auto fade = Animation::keyframes(KeyPath::opacity, {0.75, 0.0}, {0, 1}, 0.65);
      fade.repeatCount = Animation::kForever;
      fade.beginTime = kStart - 0.05 * i;
      effect->addAnimation("fade", fade, clock);
      root->addSublayer(effect);
    }
  }
};

void BM_RenderBattleFrameAtScale2(benchmark::State& state) {
  bench::guiApp();
  BattleScene scene;
  QImage frame(static_cast<int>(kWidth * 2), static_cast<int>(kHeight * 2), QImage::Format_ARGB32_Premultiplied);
  frame.setDevicePixelRatio(2);
  tarnwick::render::LayerRenderer renderer;
  double t = kStart;
  for (auto _ : state) {
    frame.fill(Qt::transparent);
    QPainter painter(&frame);
    renderer.render(painter, *scene.root, t);
    painter.end();
    benchmark::DoNotOptimize(frame.constBits());
    t += 1.0 / 60;
  }
}
BENCHMARK(BM_RenderBattleFrameAtScale2)->Unit(benchmark::kMicrosecond);

}  // namespace
