#include "server/UnmeteredNetwork.h"

#include <mutex>
#include <utility>

namespace tarnwick {

namespace {

// One check: the monitor, the time-out and the caller, answered once.
struct NetworkCheck : std::enable_shared_from_this<NetworkCheck> {
  Scheduler& scheduler;
  std::function<void(bool)> completion;
  std::unique_ptr<NetworkPathMonitor> monitor;
  DelayedCall timeout;
  std::mutex mutex;
  bool answered = false;

  NetworkCheck(Scheduler& s, std::function<void(bool)> c) : scheduler(s), completion(std::move(c)) {}

  // True for the first caller only; any thread.
  bool claim() {
    std::lock_guard lock(mutex);
    if (answered) return false;
    answered = true;
    return true;
  }

  // On the main thread, once.
  void answer(bool available) {
    timeout.cancel();
    if (monitor) monitor->cancel();
    monitor.reset();  // also drops the report handler, which held this check
    auto done = std::move(completion);
    done(available);
  }
};

}  // namespace

void unmeteredNetworkAvailable(Scheduler& scheduler, const NetworkPathMonitorFactory& monitors,
                               std::function<void(bool)> completion) {
  auto check = std::make_shared<NetworkCheck>(scheduler, std::move(completion));
  check->monitor = monitors ? monitors() : nullptr;
  // The monitor and its handler are released when the check answers; until
  // then the time-out keeps the check alive.
  check->timeout = scheduler.postAfter(kNetworkCheckTimeout, [check] {
    if (check->claim()) check->answer(false);
  });
  if (!check->monitor) {  // nothing to ask
    if (check->claim()) scheduler.post([check] { check->answer(false); });
    return;
  }
  check->monitor->start([check](NetworkPath path) {
    if (!check->claim()) return;
    const bool available = path.satisfied && !path.expensive && !path.constrained;
    check->scheduler.post([check, available] { check->answer(available); });
  });
}

Async<bool> allowsPrefetch(Scheduler& scheduler, NetworkPathMonitorFactory monitors) {
  auto [promise, future] = makePromise<bool>(scheduler);
  unmeteredNetworkAvailable(scheduler, monitors, [promise = promise](bool available) { promise.fulfill(available); });
  co_return co_await future;
}

}  // namespace tarnwick
