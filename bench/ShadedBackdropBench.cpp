// One repaint of a figure's box (46 × 34 points, what the hero's cels
// repaint) over the battle tab's still backdrop and the scene's shading, at
// the scene's size (450 × 446 points): with the shading a widget of its own
// over the picture, filling its gradient under every repaint, and with the
// shading composed into the picture, so that the repaint copies it.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPaintEvent>
#include <QRegion>
#include <QWidget>

#include "BenchGuiApp.h"
#include "BenchPictures.h"
#include "art/scenery/views/FightBackgroundViews.h"

namespace {

using namespace tarnwick;

void drawShading(QPainter& p, const QRect& area) {
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient shading(0, 0, 0, area.height());
  shading.setColorAt(0, QColor::fromRgbF(0, 0, 0, 0.95f));
  shading.setColorAt(0.25, QColor::fromRgbF(0, 0, 0, 0.70f));
  shading.setColorAt(0.55, QColor::fromRgbF(0, 0, 0, 0));
  shading.setColorAt(1, QColor::fromRgbF(0, 0, 0, 0.65f));
  p.fillRect(area, shading);
}

class Shading final : public QWidget {
 public:
  explicit Shading(QWidget* parent) : QWidget(parent) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    drawShading(p, rect());
  }
};

void repaintFigureBox(benchmark::State& state, bool composed) {
  bench::guiApp();
  QWidget scene;
  scene.resize(450, 446);
  auto* backdrop = new render::FightBackgroundImage([] { return false; }, &scene);
  backdrop->setGeometry(scene.rect());
  backdrop->set(bench::noisyScenePicture(), 0.78, 300, false);
  if (composed)
    backdrop->setOverlay("shading", [&scene](QPainter& p) { drawShading(p, scene.rect()); });
  else
    (new Shading(&scene))->setGeometry(scene.rect());
  QImage target(scene.size(), QImage::Format_RGB32);
  const QRegion box(QRect(57, 300, 46, 34));
  scene.render(&target, QPoint(), box);  // the first paint composes
  for (auto _ : state) {
    scene.render(&target, QPoint(), box);
    benchmark::ClobberMemory();
  }
}

void BM_BattleFigureBoxRepaintUnderAShadingWidget(benchmark::State& state) { repaintFigureBox(state, false); }
BENCHMARK(BM_BattleFigureBoxRepaintUnderAShadingWidget);

void BM_BattleFigureBoxRepaintOverTheShadedPicture(benchmark::State& state) { repaintFigureBox(state, true); }
BENCHMARK(BM_BattleFigureBoxRepaintOverTheShadedPicture);

}  // namespace
