// What the input monitor's question "is a window of the game shown?" costs
// for every key typed elsewhere while the window is closed, once the
// window's screens have been made (its first opening builds them all), by
// the number of widgets the game has.
#include <benchmark/benchmark.h>

#include <QWidget>

#include <memory>
#include <vector>

#include "BenchGuiApp.h"
#include "ui/shell/StatusItem.h"

namespace {

void BM_ShowsAnyGameWindowWithTheWindowClosed(benchmark::State& state) {
  tarnwick::bench::guiApp();
  // The window, opened once and closed, holding its screens' widgets, and a
  // few other windows made and hidden again (menus, tooltips).
  auto window = std::make_unique<QWidget>();
  window->resize(400, 600);
  for (int i = 0; i < state.range(0); ++i) new QWidget(window.get());
  std::vector<std::unique_ptr<QWidget>> others;
  for (int i = 0; i < 4; ++i) others.push_back(std::make_unique<QWidget>());
  window->show();
  for (auto& other : others) other->show();
  window->hide();
  for (auto& other : others) other->hide();

  for (auto _ : state) benchmark::DoNotOptimize(tarnwick::shell::showsAnyGameWindow(nullptr));
  if (tarnwick::shell::showsAnyGameWindow(nullptr)) state.SkipWithError("a hidden window counted as shown");
}
BENCHMARK(BM_ShowsAnyGameWindowWithTheWindowClosed)->Arg(50)->Arg(2000);

}  // namespace
