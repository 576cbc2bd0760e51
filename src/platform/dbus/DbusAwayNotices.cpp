#include "platform/dbus/DbusAwayNotices.h"

#include "platform/dbus/LogindSession.h"

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

namespace tarnwick::platform {

namespace {

const QString kLogin1 = QStringLiteral("org.freedesktop.login1");
const QString kLogin1Path = QStringLiteral("/org/freedesktop/login1");
const QString kManager = QStringLiteral("org.freedesktop.login1.Manager");
const QString kSession = QStringLiteral("org.freedesktop.login1.Session");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");

struct ScreenSaverName {
  QString service;
  QString interface;
};
const ScreenSaverName kScreenSavers[] = {
    {QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("org.freedesktop.ScreenSaver")},
    {QStringLiteral("org.gnome.ScreenSaver"), QStringLiteral("org.gnome.ScreenSaver")},
};

}  // namespace

DbusAwayNotices::DbusAwayNotices(QDBusConnection systemBus, QDBusConnection sessionBus)
    : DbusAwayNotices(std::move(systemBus), std::move(sessionBus), Options{}) {}

DbusAwayNotices::DbusAwayNotices(QDBusConnection systemBus, QDBusConnection sessionBus, Options options)
    : system_(std::move(systemBus)), session_(std::move(sessionBus)), options_(std::move(options)) {}

DbusAwayNotices::~DbusAwayNotices() { stop(); }

void DbusAwayNotices::start(Handler onNotice) {
  if (running_) return;
  running_ = true;
  ++generation_;
  handler_ = std::move(onNotice);
  book_ = AwaySignalBook{};

  if (system_.isConnected()) {
    subscribeSleep();
    if (options_.sessionPath) {
      followSession(*options_.sessionPath);
    } else {
      resolveSession(0);
    }
  }
  if (session_.isConnected()) {
    for (const ScreenSaverName& saver : kScreenSavers) {
      session_.connect(saver.service, QString(), saver.interface, QStringLiteral("ActiveChanged"), this,
                       SLOT(onScreenSaverActiveChanged(bool)));
    }
  }
}

void DbusAwayNotices::stop() {
  if (!running_) return;
  running_ = false;
  ++generation_;
  disconnectAll();
  handler_ = nullptr;
  sessionPath_.clear();
}

void DbusAwayNotices::onWake(std::function<void()> handler) {
  wakeHandlers_.push_back(std::move(handler));
  if (system_.isConnected()) subscribeSleep();
}

void DbusAwayNotices::subscribeSleep() {
  if (sleepSubscribed_) return;
  sleepSubscribed_ = system_.connect(kLogin1, kLogin1Path, kManager, QStringLiteral("PrepareForSleep"), this,
                                     SLOT(onPrepareForSleep(bool)));
}

void DbusAwayNotices::unsubscribeSleep() {
  if (!sleepSubscribed_ || !wakeHandlers_.empty()) return;  // the wake handlers still listen
  system_.disconnect(kLogin1, kLogin1Path, kManager, QStringLiteral("PrepareForSleep"), this,
                     SLOT(onPrepareForSleep(bool)));
  sleepSubscribed_ = false;
}

void DbusAwayNotices::disconnectAll() {
  if (system_.isConnected()) {
    unsubscribeSleep();
    if (!sessionPath_.isEmpty()) {
      system_.disconnect(kLogin1, sessionPath_, kSession, QStringLiteral("Lock"), this, SLOT(onLock()));
      system_.disconnect(kLogin1, sessionPath_, kSession, QStringLiteral("Unlock"), this, SLOT(onUnlock()));
      system_.disconnect(kLogin1, sessionPath_, kProperties, QStringLiteral("PropertiesChanged"), this,
                         SLOT(onSessionPropertiesChanged(QString, QVariantMap, QStringList)));
    }
  }
  if (session_.isConnected()) {
    for (const ScreenSaverName& saver : kScreenSavers) {
      session_.disconnect(saver.service, QString(), saver.interface, QStringLiteral("ActiveChanged"),
                          this, SLOT(onScreenSaverActiveChanged(bool)));
    }
  }
}

void DbusAwayNotices::resolveSession(int attempt) {
  const QDBusMessage query = logindSessionQuery(attempt);
  if (query.type() != QDBusMessage::MethodCallMessage) return;  // logind does not know us
  auto* watcher = new QDBusPendingCallWatcher(system_.asyncCall(query, 5000), this);
  const unsigned generation = generation_;
  connect(watcher, &QDBusPendingCallWatcher::finished, this,
          [this, watcher, attempt, generation] {
            watcher->deleteLater();
            if (generation != generation_) return;
            QDBusPendingReply<QDBusObjectPath> reply = *watcher;
            if (reply.isError() || reply.value().path().isEmpty()) {
              resolveSession(attempt + 1);
              return;
            }
            followSession(reply.value().path());
          });
}

void DbusAwayNotices::followSession(const QString& path) {
  sessionPath_ = path;
  system_.connect(kLogin1, path, kSession, QStringLiteral("Lock"), this, SLOT(onLock()));
  system_.connect(kLogin1, path, kSession, QStringLiteral("Unlock"), this, SLOT(onUnlock()));
  system_.connect(kLogin1, path, kProperties, QStringLiteral("PropertiesChanged"), this,
                  SLOT(onSessionPropertiesChanged(QString, QVariantMap, QStringList)));
}

void DbusAwayNotices::onLock() { deliver(AwaySignal::lockRequested, true); }
void DbusAwayNotices::onUnlock() { deliver(AwaySignal::lockRequested, false); }
void DbusAwayNotices::onPrepareForSleep(bool sleeping) {
  if (!sleeping) {
    // Copied first: a handler may register another.
    const std::vector<std::function<void()>> handlers = wakeHandlers_;
    for (const auto& handler : handlers) handler();
  }
  deliver(AwaySignal::preparingForSleep, sleeping);
}
void DbusAwayNotices::onScreenSaverActiveChanged(bool active) {
  deliver(AwaySignal::screenSaverActive, active);
}

void DbusAwayNotices::onSessionPropertiesChanged(const QString& interface, const QVariantMap& changed,
                                                 const QStringList& invalidated) {
  if (interface != kSession) return;
  for (const QString& name : {QStringLiteral("LockedHint"), QStringLiteral("Active")}) {
    const auto value = changed.constFind(name);
    if (value != changed.constEnd()) {
      if (value->typeId() == QMetaType::Bool) sessionPropertyIs(name, value->toBool());
    } else if (invalidated.contains(name)) {
      fetchSessionProperty(name);
    }
  }
}

void DbusAwayNotices::fetchSessionProperty(const QString& name) {
  QDBusMessage get = QDBusMessage::createMethodCall(kLogin1, sessionPath_, kProperties, QStringLiteral("Get"));
  get << kSession << name;
  auto* watcher = new QDBusPendingCallWatcher(system_.asyncCall(get, 5000), this);
  const unsigned generation = generation_;
  connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, name, generation] {
    watcher->deleteLater();
    if (generation != generation_) return;
    QDBusPendingReply<QDBusVariant> reply = *watcher;
    if (reply.isError()) return;
    const QVariant value = reply.value().variant();
    if (value.typeId() == QMetaType::Bool) sessionPropertyIs(name, value.toBool());
  });
}

void DbusAwayNotices::sessionPropertyIs(const QString& name, bool value) {
  if (name == QLatin1String("LockedHint")) {
    deliver(AwaySignal::lockedHint, value);
  } else if (name == QLatin1String("Active")) {
    deliver(AwaySignal::sessionInactive, !value);
  }
}

void DbusAwayNotices::deliver(AwaySignal signal, bool on) {
  // QtDBus may hand over a signal that was already queued when we stopped.
  if (!running_) return;
  const std::optional<AwayNotice> notice = book_.apply(signal, on);
  if (notice && handler_) {
    Handler handler = handler_;  // the handler may stop us
    handler(*notice);
  }
}

}  // namespace tarnwick::platform
