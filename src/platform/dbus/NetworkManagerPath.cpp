#include "platform/dbus/NetworkManagerPath.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace tarnwick::platform {

namespace {

// NetworkManager's numbers (NMConnectivityState, NMState, NMMetered).
constexpr uint kConnectivityUnknown = 0;
constexpr uint kConnectivityFull = 4;
constexpr uint kStateConnectedGlobal = 70;
constexpr uint kMeteredYes = 1;
constexpr uint kMeteredGuessYes = 3;

// The check gives up after 2 s; the call need not outlive it by much.
constexpr int kCallTimeoutMs = 3000;

}  // namespace

NetworkManagerPathMonitor::NetworkManagerPathMonitor(QDBusConnection bus) : bus_(std::move(bus)) {}

NetworkManagerPathMonitor::~NetworkManagerPathMonitor() = default;

NetworkPath NetworkManagerPathMonitor::pathFrom(const QVariantMap& properties) {
  const uint connectivity = properties.value(QStringLiteral("Connectivity")).toUInt();
  const uint state = properties.value(QStringLiteral("State")).toUInt();
  const uint metered = properties.value(QStringLiteral("Metered")).toUInt();
  NetworkPath path;
  path.satisfied = connectivity == kConnectivityFull ||
                   (connectivity == kConnectivityUnknown && state == kStateConnectedGlobal);
  path.expensive = metered == kMeteredYes || metered == kMeteredGuessYes;
  return path;
}

void NetworkManagerPathMonitor::start(std::function<void(NetworkPath)> onReport) {
  QDBusMessage call = QDBusMessage::createMethodCall(
      QStringLiteral("org.freedesktop.NetworkManager"), QStringLiteral("/org/freedesktop/NetworkManager"),
      QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("GetAll"));
  call.setArguments({QStringLiteral("org.freedesktop.NetworkManager")});
  watcher_ = std::make_unique<QDBusPendingCallWatcher>(bus_.asyncCall(call, kCallTimeoutMs));
  QObject::connect(watcher_.get(), &QDBusPendingCallWatcher::finished, watcher_.get(),
                   [onReport = std::move(onReport)](QDBusPendingCallWatcher* watcher) {
                     const QDBusPendingReply<QVariantMap> reply = *watcher;
                     if (reply.isError()) {
                       // A timed-out call is no answer; the check's time-out speaks.
                       if (reply.error().type() != QDBusError::Timeout &&
                           reply.error().type() != QDBusError::NoReply) {
                         onReport(NetworkPath{});
                       }
                       return;
                     }
                     onReport(pathFrom(reply.value()));
                   });
}

void NetworkManagerPathMonitor::cancel() { watcher_.reset(); }

NetworkPathMonitorFactory networkManagerPathMonitors() {
  return [] { return std::make_unique<NetworkManagerPathMonitor>(QDBusConnection::systemBus()); };
}

}  // namespace tarnwick::platform
