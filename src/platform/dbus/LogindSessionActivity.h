// LogindSessionActivity: whether the game's login session is the active one
// on its seat, from logind on the system bus.
//
// It finds our session as the away notices do (platform/dbus/LogindSession.h),
// follows the session's PropertiesChanged and reads `Active` once after
// subscribing, so no change between the two is missed. Signals are taken
// only from the owner of "org.freedesktop.login1", so no other client can
// switch the reader off or on. Without logind (no system bus, a container,
// a session logind does not know) the session counts as active for good.
//
//   LogindSessionActivity session(QDBusConnection::systemBus());
//   session.start();
//   EvdevInputMonitor monitor(..., kInputDirectory, &session);
//
// Main thread only: replies and signals arrive on the Qt event loop.
#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

#include "input/SessionActivity.h"

namespace tarnwick::platform {

class LogindSessionActivity final : public QObject, public SessionActivity {
  Q_OBJECT

 public:
  struct Options {
    // The logind session object to follow; found from logind when absent.
    std::optional<QString> sessionPath;
  };

  explicit LogindSessionActivity(QDBusConnection systemBus, Options options = {});
  ~LogindSessionActivity() override;

  // Finds the session and starts following it; once only.
  void start();

  bool isActive() const override { return active_; }
  void setListener(Handler onChange) override { listener_ = std::move(onChange); }

  // The session followed, once known (empty before).
  QString sessionPath() const { return sessionPath_; }

 private slots:
  void onPropertiesChanged(const QString& interface, const QVariantMap& changed, const QStringList& invalidated);

 private:
  void resolve(int attempt);
  void follow(const QString& path);
  void fetchActive();
  void setActive(bool active);

  QDBusConnection bus_;
  Options options_;
  bool started_ = false;
  bool active_ = true;
  QString sessionPath_;
  Handler listener_;
};

}  // namespace tarnwick::platform
