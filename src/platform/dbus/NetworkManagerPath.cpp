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

const QString kNetworkManager = QStringLiteral("org.freedesktop.NetworkManager");
const QString kNetworkManagerPath = QStringLiteral("/org/freedesktop/NetworkManager");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");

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

NetworkManagerPathSource::NetworkManagerPathSource(QDBusConnection bus) : bus_(std::move(bus)) {}

NetworkManagerPathSource::~NetworkManagerPathSource() = default;

void NetworkManagerPathSource::start(std::function<void(bool satisfied)> onReport) {
  handlers_.push_back(std::move(onReport));
  if (subscribed_) {
    // A later handler hears the path as it stands.
    if (known_) handlers_.back()(gone_ || NetworkManagerPathMonitor::pathFrom(properties_).satisfied);
    return;
  }
  subscribed_ = true;
  if (!bus_.isConnected()) {
    gone_ = known_ = true;
    report();
    return;
  }
  // Only NetworkManager itself may tell us of a change.
  bus_.connect(kNetworkManager, kNetworkManagerPath, kProperties, QStringLiteral("PropertiesChanged"), this,
               SLOT(onPropertiesChanged(QString, QVariantMap, QStringList)));
  QDBusMessage call = QDBusMessage::createMethodCall(kNetworkManager, kNetworkManagerPath, kProperties,
                                                     QStringLiteral("GetAll"));
  call.setArguments({kNetworkManager});
  auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher] {
    watcher->deleteLater();
    const QDBusPendingReply<QVariantMap> reply = *watcher;
    known_ = true;
    if (reply.isError()) {
      gone_ = true;
    } else {
      // Changes that came before the answer are newer than it.
      QVariantMap all = reply.value();
      for (auto it = properties_.cbegin(); it != properties_.cend(); ++it) all.insert(it.key(), it.value());
      properties_ = all;
    }
    report();
  });
}

void NetworkManagerPathSource::onPropertiesChanged(const QString& interface, const QVariantMap& changed,
                                                   const QStringList&) {
  if (interface != kNetworkManager || gone_) return;
  const QString connectivity = QStringLiteral("Connectivity");
  const QString state = QStringLiteral("State");
  if (!changed.contains(connectivity) && !changed.contains(state)) return;
  for (auto it = changed.cbegin(); it != changed.cend(); ++it) properties_.insert(it.key(), it.value());
  if (known_) report();
}

void NetworkManagerPathSource::report() {
  const bool satisfied = gone_ || NetworkManagerPathMonitor::pathFrom(properties_).satisfied;
  const std::vector<std::function<void(bool)>> handlers = handlers_;
  for (const auto& handler : handlers) handler(satisfied);
}

}  // namespace tarnwick::platform
