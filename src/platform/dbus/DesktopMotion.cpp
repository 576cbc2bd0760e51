#include "platform/dbus/DesktopMotion.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace tarnwick::platform {

namespace {

const QString kPortal = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kSettings = QStringLiteral("org.freedesktop.portal.Settings");

constexpr const char* kGnomeGroup = "org.gnome.desktop.interface";
constexpr const char* kGnomeKey = "enable-animations";
constexpr const char* kKdeGroup = "org.kde.kdeglobals.KDE";
constexpr const char* kKdeKey = "AnimationDurationFactor";

// The portal's values come as variants, Read's wrapped in one more.
QVariant unwrapped(QVariant value) {
  for (int depth = 0; depth < 4 && value.metaType() == QMetaType::fromType<QDBusVariant>(); ++depth)
    value = qvariant_cast<QDBusVariant>(value).variant();
  return value;
}

}  // namespace

DesktopMotion::DesktopMotion(QDBusConnection sessionBus) : bus_(std::move(sessionBus)) {}

DesktopMotion::~DesktopMotion() {
  if (started_)
    bus_.disconnect(kPortal, kPortalPath, kSettings, QStringLiteral("SettingChanged"), this,
                    SLOT(onSettingChanged(QString, QString, QDBusVariant)));
}

void DesktopMotion::start() {
  if (started_ || !bus_.isConnected()) return;
  started_ = true;
  // The slot's variant argument must be a known type before the first
  // connect, or QtDBus silently delivers nothing to it.
  qRegisterMetaType<QDBusVariant>();
  // Naming the portal's well-known name lets only its owner's signals in.
  bus_.connect(kPortal, kPortalPath, kSettings, QStringLiteral("SettingChanged"), this,
               SLOT(onSettingChanged(QString, QString, QDBusVariant)));
  read({kGnomeGroup, kGnomeKey}, false);
  read({kKdeGroup, kKdeKey}, false);
}

bool DesktopMotion::reduceMotion() const {
  return animationsDisabled_.value_or(false) || animationsInstant_.value_or(false);
}

void DesktopMotion::read(const Setting& setting, bool legacyRead) {
  QDBusMessage call = QDBusMessage::createMethodCall(kPortal, kPortalPath, kSettings,
                                                     legacyRead ? QStringLiteral("Read") : QStringLiteral("ReadOne"));
  call << QString::fromLatin1(setting.group) << QString::fromLatin1(setting.key);
  auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call, 5000), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, setting, legacyRead] {
    watcher->deleteLater();
    const QDBusMessage reply = watcher->reply();
    if (reply.type() == QDBusMessage::ErrorMessage) {
      // A portal before version 2 has no ReadOne.
      if (!legacyRead && reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.UnknownMethod"))
        read(setting, true);
      return;
    }
    if (reply.arguments().isEmpty()) return;
    take(QString::fromLatin1(setting.group), QString::fromLatin1(setting.key), reply.arguments().front());
  });
}

void DesktopMotion::onSettingChanged(const QString& group, const QString& key, const QDBusVariant& value) {
  take(group, key, value.variant());
}

void DesktopMotion::take(const QString& group, const QString& key, const QVariant& raw) {
  const QVariant value = unwrapped(raw);
  if (group == QLatin1String(kGnomeGroup) && key == QLatin1String(kGnomeKey)) {
    if (value.metaType() == QMetaType::fromType<bool>()) animationsDisabled_ = !value.toBool();
  } else if (group == QLatin1String(kKdeGroup) && key == QLatin1String(kKdeKey)) {
    bool ok = false;
    const double factor = value.toDouble(&ok);
    if (ok) animationsInstant_ = factor == 0;
  }
}

}  // namespace tarnwick::platform
