// What the main loop spends to hand a readable descriptor to its watch (a
// key on the input monitor's connection, a swing step's timer) while the
// window's screens have their application-wide event filters installed,
// as they do once the window has been opened.
#include <benchmark/benchmark.h>

#include <QAbstractEventDispatcher>
#include <QEvent>
#include <QObject>

#include <unistd.h>

#include <memory>
#include <vector>

#include "BenchGuiApp.h"
#include "platform/qt/QtScheduler.h"

namespace {

// Looks at every event of the application, as a screen's input filter does.
class EveryEventFilter final : public QObject {
 public:
  EveryEventFilter() { QCoreApplication::instance()->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::Wheel) return watched == nullptr;
    return false;
  }
};

void BM_SchedulerWatchWakeUp(benchmark::State& state) {
  tarnwick::bench::guiApp();
  tarnwick::platform::QtScheduler scheduler;
  std::vector<std::unique_ptr<EveryEventFilter>> filters;
  for (int i = 0; i < state.range(0); ++i) filters.push_back(std::make_unique<EveryEventFilter>());
  int fds[2] = {-1, -1};
  if (::pipe(fds) != 0) {
    state.SkipWithError("no pipe");
    return;
  }
  int read = 0;
  auto watch = scheduler.watchReadable(fds[0], [&] {
    char byte = 0;
    if (::read(fds[0], &byte, 1) == 1) ++read;
  });
  QAbstractEventDispatcher* loop = QAbstractEventDispatcher::instance();
  for (auto _ : state) {
    const int before = read;
    if (::write(fds[1], "k", 1) != 1) break;
    while (read == before) loop->processEvents(QEventLoop::AllEvents);
  }
  watch.reset();
  ::close(fds[0]);
  ::close(fds[1]);
}
BENCHMARK(BM_SchedulerWatchWakeUp)->Arg(0)->Arg(7);

}  // namespace
