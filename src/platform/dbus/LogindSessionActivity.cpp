#include "platform/dbus/LogindSessionActivity.h"

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

#include "platform/dbus/LogindSession.h"

namespace tarnwick::platform {

namespace {

const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");
const QString kActive = QStringLiteral("Active");
constexpr int kReplyTimeoutMs = 5000;

}  // namespace

LogindSessionActivity::LogindSessionActivity(QDBusConnection systemBus, Options options)
    : bus_(std::move(systemBus)), options_(std::move(options)) {}

LogindSessionActivity::~LogindSessionActivity() {
  listener_ = nullptr;
  if (!sessionPath_.isEmpty()) {
    bus_.disconnect(kLogindService, sessionPath_, kProperties, QStringLiteral("PropertiesChanged"), this,
                    SLOT(onPropertiesChanged(QString, QVariantMap, QStringList)));
  }
}

void LogindSessionActivity::start() {
  if (started_ || !bus_.isConnected()) return;
  started_ = true;
  if (options_.sessionPath) {
    follow(*options_.sessionPath);
  } else {
    resolve(0);
  }
}

void LogindSessionActivity::resolve(int attempt) {
  const QDBusMessage query = logindSessionQuery(attempt);
  if (query.type() != QDBusMessage::MethodCallMessage) return;  // logind does not know us: active for good
  // Parented to this object: a reply after it is gone is never delivered.
  auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(query, kReplyTimeoutMs), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, attempt] {
    watcher->deleteLater();
    QDBusPendingReply<QDBusObjectPath> reply = *watcher;
    if (reply.isError() || reply.value().path().isEmpty()) {
      resolve(attempt + 1);
      return;
    }
    follow(reply.value().path());
  });
}

void LogindSessionActivity::follow(const QString& path) {
  sessionPath_ = path;
  bus_.connect(kLogindService, path, kProperties, QStringLiteral("PropertiesChanged"), this,
               SLOT(onPropertiesChanged(QString, QVariantMap, QStringList)));
  // After subscribing, so a change between the answer and the signal is
  // never lost.
  fetchActive();
}

void LogindSessionActivity::fetchActive() {
  QDBusMessage get = QDBusMessage::createMethodCall(kLogindService, sessionPath_, kProperties, QStringLiteral("Get"));
  get << kLogindSession << kActive;
  auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(get, kReplyTimeoutMs), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher] {
    watcher->deleteLater();
    QDBusPendingReply<QDBusVariant> reply = *watcher;
    if (reply.isError()) return;
    const QVariant value = reply.value().variant();
    if (value.typeId() == QMetaType::Bool) setActive(value.toBool());
  });
}

void LogindSessionActivity::onPropertiesChanged(const QString& interface, const QVariantMap& changed,
                                                const QStringList& invalidated) {
  if (interface != kLogindSession) return;
  const auto value = changed.constFind(kActive);
  if (value != changed.constEnd()) {
    if (value->typeId() == QMetaType::Bool) setActive(value->toBool());
  } else if (invalidated.contains(kActive)) {
    fetchActive();
  }
}

void LogindSessionActivity::setActive(bool active) {
  if (active == active_) return;
  active_ = active;
  if (listener_) {
    Handler listener = listener_;  // the listener may replace itself
    listener(active);
  }
}

}  // namespace tarnwick::platform
