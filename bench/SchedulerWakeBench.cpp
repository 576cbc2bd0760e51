// What the main loop spends to hand a readable descriptor to its watch (a
// key on the input monitor's connection, a swing step's timer) while the
// window's screens have their application-wide event filters installed,
// as they do once the window has been opened; and what a swing step's timer
// costs to arm and to fire on the loop.
#include <benchmark/benchmark.h>

#include <QAbstractEventDispatcher>
#include <QEvent>
#include <QObject>

#include <unistd.h>

#include <fstream>
#include <memory>
#include <string>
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

// Read and write system calls of the process so far (/proc/self/io).
double readsAndWrites() {
  std::ifstream io("/proc/self/io");
  std::string key;
  double value = 0;
  double total = 0;
  while (io >> key >> value)
    if (key == "syscr:" || key == "syscw:") total += value;
  return total;
}

// A swing step: the timer armed from its own callback for a deadline already
// due, and the loop run until it fires. Counts the read and write system
// calls of each step (a timerfd is read when it fires; a loop woken through
// its eventfd writes and reads it).
void BM_SchedulerSwingStepTimer(benchmark::State& state) {
  tarnwick::bench::guiApp();
  tarnwick::platform::QtScheduler scheduler;
  int fired = 0;
  std::unique_ptr<tarnwick::TimerSource> timer = scheduler.createTimer([&] { ++fired; });
  QAbstractEventDispatcher* loop = QAbstractEventDispatcher::instance();
  const double before = readsAndWrites();
  for (auto _ : state) {
    const int was = fired;
    timer->fireAt(scheduler.uptime());
    while (fired == was) loop->processEvents(QEventLoop::AllEvents);
  }
  state.counters["reads_writes_per_step"] =
      benchmark::Counter(readsAndWrites() - before, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SchedulerSwingStepTimer);

}  // namespace
