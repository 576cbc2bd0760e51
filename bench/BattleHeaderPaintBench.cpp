// What the battle tab repaints outside its scene on each stroke, and under
// every figure's frame: the boss's bar where its live fill moved, the line
// of health points drawn again, and the tab's rounded panel under a
// figure's box. Each repaint is rendered into a picture of the window's
// kind, as Qt's backing store would be painted.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QRegion>

#include <vector>

#include "BenchGuiApp.h"
#include "art/layers/TextLayer.h"
#include "art/render/TextDrawing.h"
#include "battle/views/FightHeader.h"
#include "mainwindow/views/WindowParts.h"
#include "support/ManualScheduler.h"

namespace {

using namespace tarnwick;

QImage backing(QSize size) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(QColor(12, 12, 16));
  return image;
}

// Times `widget` repainting `region` of itself into a picture of its size.
void timeRepaints(benchmark::State& state, QWidget& widget, const QRegion& region,
                  QWidget::RenderFlags flags = QWidget::RenderFlags()) {
  QImage image = backing(widget.size());
  for (auto _ : state) {
    widget.render(&image, region.boundingRect().topLeft(), region, flags);
    benchmark::DoNotOptimize(image.constBits());
  }
}

// The tab's content panel, translucent near-black with its border, under a
// figure's 46 × 34 box well inside it.
void BM_BattlePanelRepaintUnderAFigure(benchmark::State& state) {
  bench::guiApp();
  mainwindow::RoundedBox panel(QColor::fromRgbF(0.05f, 0.05f, 0.07f, 0.92f), QColor::fromRgbF(0.25f, 0.20f, 0.17f),
                               12, 1.5);
  panel.resize(470, 640);
  timeRepaints(state, panel, QRegion(120, 300, 46, 34));
}
BENCHMARK(BM_BattlePanelRepaintUnderAFigure)->Unit(benchmark::kMicrosecond);

// The boss's bar under its live fill, as a stroke repaints it: the track's
// inside and its rounded ends.
void BM_BossBarRepaintUnderItsLiveFill(benchmark::State& state) {
  bench::guiApp();
  battle::BossHealthBar bar(nullptr, nullptr);
  bar.setArguments({.name = "Golem", .isGuardian = true, .badge = "GUARDIAN", .thresholds = true});
  bar.resize(424, bar.height());
  timeRepaints(state, bar, QRegion(bar.barRect().adjusted(3, 3, -3, -2)));
}
BENCHMARK(BM_BossBarRepaintUnderItsLiveFill)->Unit(benchmark::kMicrosecond);

// The header over the line of health points, which a stroke repaints on
// its own: the bar, its frame's ring and phase marks and the chapter box
// lie above or below that line and put no pixel in it.
void BM_BossBarRepaintUnderItsHealthPointsLine(benchmark::State& state) {
  bench::guiApp();
  ManualScheduler clock;
  battle::FightHeader header(nullptr, nullptr, {layers::mediaClock(), clock});
  header.resize(418, 10);
  header.setState(battle::fightHeaderState(FightStage{}, 10, "Golem", GuardianPhase::armored, false, "Goal"));
  const QRect bar = header.healthBar()->barRect();
  timeRepaints(state, header, QRegion(0, bar.bottom() + 11, header.width(), 16), QWidget::DrawChildren);
}
BENCHMARK(BM_BossBarRepaintUnderItsHealthPointsLine)->Unit(benchmark::kMicrosecond);

// A line of health points drawn again with its text unchanged (a repaint
// across it), and with a new text each time (a stroke that lowered them).
void textRepaint(benchmark::State& state, bool sameText) {
  bench::guiApp();
  QImage image = backing({394, 15});
  std::vector<layers::TextRun> runs{{.text = "12.3K / 40K",
                                     .font = layers::FontKind::monospaced,
                                     .size = 12,
                                     .weight = layers::FontWeight::bold,
                                     .color = {0.82, 0.82, 0.82, 1},
                                     .letterSpacing = 1}};
  int hp = 40000;
  for (auto _ : state) {
    if (!sameText) runs.front().text = std::to_string(--hp) + " / 40000";
    QPainter p(&image);
    render::drawText(p, runs, layers::TextAlignment::center, QRectF(0, 0, 394, 15));
  }
}
void BM_HealthPointsLineRepaintSameText(benchmark::State& state) { textRepaint(state, true); }
BENCHMARK(BM_HealthPointsLineRepaintSameText)->Unit(benchmark::kMicrosecond);
void BM_HealthPointsLineRepaintNewText(benchmark::State& state) { textRepaint(state, false); }
BENCHMARK(BM_HealthPointsLineRepaintNewText)->Unit(benchmark::kMicrosecond);

}  // namespace
