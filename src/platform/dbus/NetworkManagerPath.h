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
// NetworkManagerPathSource is the cloud save's network path: the same
// reading of the manager's properties, followed through PropertiesChanged,
// reporting satisfied or not at start and whenever Connectivity or State
// change. Without NetworkManager it reports satisfied once and never again
// (the server exchanges themselves then tell whether it is reachable).
//
//   NetworkManagerPathSource path(QDBusConnection::systemBus());
//   path.start([](bool satisfied) { ... });
//
// Main thread only: the replies and signals arrive on the Qt event loop.
#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <vector>

#include "cloudsave/SyncTriggers.h"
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

class NetworkManagerPathSource final : public QObject, public NetworkPathSource {
  Q_OBJECT

 public:
  explicit NetworkManagerPathSource(QDBusConnection bus);
  ~NetworkManagerPathSource() override;

  void start(std::function<void(bool satisfied)> onReport) override;

 private slots:
  void onPropertiesChanged(const QString& interface, const QVariantMap& changed, const QStringList& invalidated);

 private:
  void report();

  QDBusConnection bus_;
  std::vector<std::function<void(bool)>> handlers_;
  bool subscribed_ = false;
  // Set once the first answer came; changes before it wait for it.
  bool known_ = false;
  bool gone_ = false;  // no NetworkManager: reported satisfied once
  QVariantMap properties_;
};

}  // namespace tarnwick::platform
