// One frame of a layer view that sits as deep in its window as the battle
// tab's figures do (ten widgets down): a small plate fading all the time, so
// every frame the shared clock ticks, the view asks for its repaint and the
// window paints and puts that box on screen, in the offscreen platform.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QWidget>

#include "BenchGuiApp.h"
#include "art/layers/Animation.h"
#include "art/layers/MediaClock.h"
#include "art/layers/Presentation.h"
#include "art/render/LayerHostView.h"
#include "support/ManualScheduler.h"

namespace {

using namespace tarnwick;

void BM_FrameOfALayerViewTenWidgetsDeep(benchmark::State& state) {
  bench::guiApp();
  ManualScheduler scheduler;
  layers::SchedulerMediaClock media(scheduler);
  QWidget window;
  window.resize(480, 480);
  QWidget* parent = &window;
  for (int depth = 0; depth < 10; ++depth) {
    auto* level = new QWidget(parent);
    level->setGeometry(parent->rect());
    parent = level;
  }
  auto* view = new render::LayerHostView(media, scheduler, parent);
  view->setGeometry(200, 200, 48, 48);
  auto plate = layers::Layer::make();
  plate->setFrame({4, 4, 40, 40});
  plate->setBackgroundColor(layers::Color{0.8, 0.3, 0.2, 1});
  view->rootLayer().addSublayer(plate);
  auto fade = layers::Animation::basic(layers::KeyPath::opacity, 1.0, 0.2, 1e6);
  plate->addAnimation("fade", fade, media);
  window.show();
  const auto frame = [&] {
    scheduler.advance(layers::kFrameInterval);
    QCoreApplication::processEvents();
  };
  for (int i = 0; i < 60; ++i) frame();
  for (auto _ : state) frame();
}
BENCHMARK(BM_FrameOfALayerViewTenWidgetsDeep)->Unit(benchmark::kMicrosecond);

}  // namespace
