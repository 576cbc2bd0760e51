// One repaint of the battle tab's still backdrop at the scene's size
// (450 × 446 points) under a drawn picture: the box of a figure's or an
// effect's frame (what a stroke repaints), and the whole scene. Before the
// composed picture was cached, each repaint scaled, faded and laid the
// whole picture again, whatever it exposed.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QRegion>

#include <cstdint>
#include <vector>

#include "BenchGuiApp.h"
#include "BenchPictures.h"
#include "art/scenery/views/FightBackgroundViews.h"

namespace {

using namespace tarnwick;

void repaint(benchmark::State& state, const QRect& exposed) {
  bench::guiApp();
  render::FightBackgroundImage view([] { return false; });
  view.resize(450, 446);
  view.set(bench::noisyScenePicture(), 0.78, 300, false);
  QImage target(view.size(), QImage::Format_ARGB32_Premultiplied);
  const QRegion region(exposed);
  view.render(&target, QPoint(), region);  // the first paint composes
  for (auto _ : state) {
    view.render(&target, QPoint(), region);
    benchmark::ClobberMemory();
  }
}

void BM_BattleBackdropRepaintFigureBox(benchmark::State& state) { repaint(state, QRect(290, 180, 120, 120)); }
BENCHMARK(BM_BattleBackdropRepaintFigureBox);

void BM_BattleBackdropRepaintWholeScene(benchmark::State& state) { repaint(state, QRect(0, 0, 450, 446)); }
BENCHMARK(BM_BattleBackdropRepaintWholeScene);

}  // namespace
