// The unmetered-network check: may the game download artwork in bulk now?
//
// Before a prefetch the artwork store asks once whether the current network
// is usable and neither expensive (a metered link: a phone's hotspot, a mobile
// connection) nor constrained (a low-data setting). Each call starts its own
// monitor of the platform's network path and answers with its first report.
//
//   unmeteredNetworkAvailable(scheduler, monitors, [](bool ok) { ... });
//   bool ok = co_await allowsPrefetch(scheduler, monitors);
//
// The answer comes exactly once, on the main thread, however many reports
// arrive. A platform that never reports (no NetworkManager, a silent bus)
// would otherwise leave the prefetch waiting for ever, so after 2 s without a
// report the answer is false: not knowing the network is no licence to use it.
#pragma once

#include <functional>
#include <memory>

#include "support/Scheduler.h"
#include "support/Task.h"

namespace tarnwick {

// What the platform says about the network the machine uses now.
struct NetworkPath {
  bool satisfied = false;    // connected, with a route to the internet
  bool expensive = false;    // metered
  bool constrained = false;  // a low-data mode is on
};

// The platform's watch on the network path; an adaptor in src/platform.
class NetworkPathMonitor {
 public:
  virtual ~NetworkPathMonitor() = default;
  // Starts watching. `onReport` may run on any thread, and more than once.
  virtual void start(std::function<void(NetworkPath)> onReport) = 0;
  // Stops watching; called on the main thread before the monitor is released.
  virtual void cancel() = 0;
};

using NetworkPathMonitorFactory = std::function<std::unique_ptr<NetworkPathMonitor>()>;

inline constexpr double kNetworkCheckTimeout = 2.0;

// Calls `completion` once, on the main thread: true when the first report
// shows a satisfied path that is neither expensive nor constrained.
void unmeteredNetworkAvailable(Scheduler& scheduler, const NetworkPathMonitorFactory& monitors,
                               std::function<void(bool)> completion);

// The same answer, awaited.
Async<bool> allowsPrefetch(Scheduler& scheduler, NetworkPathMonitorFactory monitors);

}  // namespace tarnwick
