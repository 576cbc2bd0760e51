// How often one stroke puts the battle tab's window on screen: a 450 × 446
// scene (the still backdrop, a shading) with the hero and the boss playing
// their loops (the hero's strike swing on each stroke) and the combat
// effects fed by a real game model, shown in a window of the offscreen
// platform. Time moves a millisecond at a time with Qt's events between, as
// in a running event loop, so views whose frames fall in different turns
// are painted and put on screen in different turns. Counters, per stroke:
// the turns that painted anything (each a backing store flush, on X11 a
// shared-memory image put and a round trip), and the paint events of all
// the widgets. Strokes land on a frame tick or between two.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <vector>

#include "BenchGuiApp.h"
#include "BenchBattleScene.h"
#include "KeystrokeGame.h"
#include "art/layers/MediaClock.h"
#include "art/layers/views/CombatEffectsHostView.h"
#include "art/render/SpriteHostView.h"
#include "support/ManualScheduler.h"

namespace {

using namespace tarnwick;

// Counts every widget's paint events.
class PaintCount final : public QObject {
 public:
  std::int64_t paints = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return QObject::eventFilter(watched, event);
  }
};

std::vector<layers::SpriteLayerView::Cel> figureCels(int count, std::uint8_t tint, layers::Rect where) {
  std::vector<layers::SpriteLayerView::Cel> cels;
  for (int i = 0; i < count; ++i) {
    const auto shade = static_cast<std::uint8_t>(tint + 20 * i);
    std::vector<std::uint8_t> pixels(64 * 64 * 4);
    for (std::size_t p = 0; p < pixels.size(); p += 4) {
      pixels[p] = shade;
      pixels[p + 1] = static_cast<std::uint8_t>(p % 253);
      pixels[p + 2] = 40;
      pixels[p + 3] = (p / 4) % 7 ? 255 : 0;
    }
    cels.push_back({Bitmap::make(64, 64, std::move(pixels)), where});
  }
  return cels;
}

// Kept out of line, so that a profiler can count the timed strokes alone.
[[gnu::noinline]] void strokeAndItsFrames(const std::function<void()>& stroke) { stroke(); }

// `offset`: how far past a frame tick each stroke lands (strokes 0.1 s
// apart fall on a tick of 1/60 s when the offset is none).
void strokeWindowFlushes(benchmark::State& state, double offset) {
  bench::guiApp();
  bench::KeystrokeGame game;
  ManualScheduler scheduler;
  layers::SchedulerMediaClock media(scheduler);

  QWidget window;
  bench::setUpBattleScene(window);
  auto figure = [&] {
    auto* view = new render::SpriteHostView(media, scheduler, &window);
    view->setGeometry(window.rect());
    return view;
  };
  auto* hero = figure();
  auto* boss = figure();
  const auto heroIdle = figureCels(4, 60, {40, 250, 128, 128});
  const auto heroStrike = figureCels(3, 90, {40, 250, 128, 128});
  const auto bossIdle = figureCels(4, 160, {260, 230, 150, 150});
  layers::SpriteLayerView heroValue{.cels = heroIdle, .frameDuration = 0.18,
                                    .playback = layers::SpriteLayerView::Playback::loop, .synchronizesLoop = true};
  hero->update(heroValue);
  boss->update(layers::SpriteLayerView{.cels = bossIdle, .frameDuration = 0.18,
                                       .playback = layers::SpriteLayerView::Playback::loop,
                                       .synchronizesLoop = true});
  auto* effects = new render::CombatEffectsView(*game.model, &window, {media, scheduler});
  effects->setGeometry(window.rect());
  effects->raise();
  effects->refresh(std::nullopt);
  PaintCount painted;
  QCoreApplication::instance()->installEventFilter(&painted);
  window.show();

  std::int64_t flushes = 0;
  const auto run = [&](double seconds) {
    for (double t = 0; t < seconds; t += 0.001) {
      scheduler.advance(0.001);
      const std::int64_t before = painted.paints;
      QCoreApplication::processEvents();
      if (painted.paints != before) ++flushes;
    }
  };
  run(1 + offset);
  painted.paints = flushes = 0;

  std::int64_t strikes = 0;
  for (auto _ : state) {
    strokeAndItsFrames([&] {
      game.stroke();
      heroValue.swing = layers::SpriteLayerView::Swing{.id = ++strikes, .cels = heroStrike, .frameDuration = 0.1};
      hero->update(heroValue);
      // Ten strokes a second.
      run(0.1);
    });
  }
  QCoreApplication::instance()->removeEventFilter(&painted);
  const double strokes = static_cast<double>(state.iterations());
  state.counters["flushes_per_stroke"] = static_cast<double>(flushes) / strokes;
  state.counters["paints_per_stroke"] = static_cast<double>(painted.paints) / strokes;
}
void BM_BattleTabStrokeWindowFlushes(benchmark::State& state) { strokeWindowFlushes(state, 0); }
BENCHMARK(BM_BattleTabStrokeWindowFlushes)->Unit(benchmark::kMillisecond);

// As a player types: a stroke lands between two frames.
void BM_BattleTabStrokeBetweenFramesWindowFlushes(benchmark::State& state) { strokeWindowFlushes(state, 0.007); }
BENCHMARK(BM_BattleTabStrokeBetweenFramesWindowFlushes)->Unit(benchmark::kMillisecond);

}  // namespace
