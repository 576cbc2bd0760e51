// NetworkManagerPath: the network path monitor of the unmetered-network check,
// from NetworkManager on the system bus.
//
// One asynchronous Properties.GetAll on /org/freedesktop/NetworkManager gives
// the answer: the path is satisfied when "Connectivity" is full (or, where
// the connectivity check is turned off and reads unknown, when "State" is
// connected globally); it is expensive when "Metered" says yes or guesses
// yes. Linux has no low-data setting, so the path is never constrained. An
// error reply (NetworkManager not running) is reported as no network; a bus
// that does not answer at all is left to the check's own time-out.
//
//   unmeteredNetworkAvailable(scheduler, platform::networkManagerPathMonitors(), done);
//
// Main thread only: the reply arrives on the Qt event loop.
#pragma once

#include <QDBusConnection>
#include <QVariantMap>

#include <memory>

#include "server/UnmeteredNetwork.h"

class QDBusPendingCallWatcher;

namespace tarnwick::platform {

class NetworkManagerPathMonitor final : public NetworkPathMonitor {
 public:
  explicit NetworkManagerPathMonitor(QDBusConnection bus);
  ~NetworkManagerPathMonitor() override;

  void start(std::function<void(NetworkPath)> onReport) override;
  void cancel() override;

  // The path that NetworkManager's manager properties describe.
  static NetworkPath pathFrom(const QVariantMap& properties);

 private:
  QDBusConnection bus_;
  std::unique_ptr<QDBusPendingCallWatcher> watcher_;
};

// Monitors on the system bus.
NetworkPathMonitorFactory networkManagerPathMonitors();

}  // namespace tarnwick::platform
