// What one stroke's effects cost to draw on the battle tab: a 450 × 446
// scene (the still backdrop, a shading over all of it) under the combat
// effects fed by a real game model, shown in a window of the offscreen
// platform so that every frame goes through Qt's backing store as on a
// desktop. Each iteration is one stroke and the 0.8 s of frames its burst
// and damage number ask for. Counters: the frames drawn, and the pixels the
// effects' repaints covered, per stroke. While the effects view repainted
// all of itself on each frame, each frame also repainted the whole scene
// under it.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEvent>
#include <QPaintEvent>
#include <QWidget>

#include <cstdint>
#include <vector>

#include "BenchGuiApp.h"
#include "BenchBattleScene.h"
#include "KeystrokeGame.h"
#include "art/layers/MediaClock.h"
#include "art/layers/Presentation.h"
#include "art/layers/views/CombatEffectsHostView.h"
#include "support/ManualScheduler.h"

namespace {

using namespace tarnwick;

// Adds up the pixels of each paint of the watched widget.
class PaintedPixels final : public QObject {
 public:
  std::int64_t pixels = 0;
  std::int64_t paints = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      ++paints;
      for (const QRect& r : static_cast<QPaintEvent*>(event)->region()) pixels += std::int64_t{r.width()} * r.height();
    }
    return QObject::eventFilter(watched, event);
  }
};

void BM_BattleTabStrokeEffectFrames(benchmark::State& state) {
  bench::guiApp();
  bench::KeystrokeGame game;
  ManualScheduler scheduler;
  layers::SchedulerMediaClock media(scheduler);

  QWidget window;
  bench::setUpBattleScene(window);
  auto* effects = new render::CombatEffectsView(*game.model, &window, {media, scheduler});
  effects->setGeometry(window.rect());
  effects->raise();
  effects->refresh(std::nullopt);
  PaintedPixels painted;
  effects->view()->installEventFilter(&painted);
  window.show();
  const auto frames = [&](double seconds) {
    for (double t = 0; t < seconds; t += layers::kFrameInterval) {
      scheduler.advance(layers::kFrameInterval);
      QCoreApplication::processEvents();
    }
  };
  frames(1);
  painted.pixels = painted.paints = 0;

  for (auto _ : state) {
    game.stroke();
    scheduler.runUntilIdle();
    frames(0.8);
  }
  const double strokes = static_cast<double>(state.iterations());
  state.counters["frames_per_stroke"] = static_cast<double>(painted.paints) / strokes;
  state.counters["pixels_per_stroke"] = static_cast<double>(painted.pixels) / strokes;
}
BENCHMARK(BM_BattleTabStrokeEffectFrames)->Unit(benchmark::kMillisecond);

}  // namespace
