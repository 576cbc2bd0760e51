// DesktopMotion: the desktop's reduce-motion setting, for the model's
// `reduceMotion`.
//
// Linux desktops publish it through the settings portal
// (org.freedesktop.portal.Desktop, org.freedesktop.portal.Settings):
//   - GNOME and its kin: "org.gnome.desktop.interface" "enable-animations",
//     false when animations are off;
//   - KDE: "org.kde.kdeglobals.KDE" "AnimationDurationFactor", 0 when
//     animations are off.
// Motion is reduced when either says so. Both are read asynchronously after
// start() (ReadOne, else Read for portals before version 2), and the
// portal's SettingChanged signals keep them current; signals from any other
// sender are not taken. Where no portal answers, motion is not reduced.
//
//   DesktopMotion motion(QDBusConnection::sessionBus());
//   motion.start();
//   model.reduceMotion = [&] { return motion.reduceMotion(); };
#pragma once

#include <QDBusConnection>
#include <QDBusVariant>
#include <QObject>
#include <QString>
#include <QVariant>

#include <optional>

namespace tarnwick::platform {

class DesktopMotion final : public QObject {
  Q_OBJECT

 public:
  explicit DesktopMotion(QDBusConnection sessionBus);
  ~DesktopMotion() override;

  void start();
  bool reduceMotion() const;

 private slots:
  void onSettingChanged(const QString& group, const QString& key, const QDBusVariant& value);

 private:
  struct Setting {
    const char* group;
    const char* key;
  };
  void read(const Setting& setting, bool legacyRead);
  void take(const QString& group, const QString& key, const QVariant& value);

  QDBusConnection bus_;
  bool started_ = false;
  std::optional<bool> animationsDisabled_;  // GNOME's switch, inverted
  std::optional<bool> animationsInstant_;   // KDE's duration factor is 0
};

}  // namespace tarnwick::platform
