// DbusAwayNotices: the desktop's away notices, from D-Bus.
//
// The player is away while the session is locked, while the machine sleeps or
// the screen saver has blanked the displays, and while another user's session
// holds the seat. On Linux these are told by:
//   - logind (system bus): the session's Lock and Unlock signals, its
//     LockedHint and Active properties (PropertiesChanged), and the manager's
//     PrepareForSleep(bool);
//   - the screen saver (session bus): ActiveChanged(bool) of
//     org.freedesktop.ScreenSaver or org.gnome.ScreenSaver.
// Signals are only taken from the owners of those well-known names, so no
// other client can fake them. AwaySignalBook folds them into notices.
//
// Our own logind session is found asynchronously after start(): by
// $XDG_SESSION_ID, else by our process id, else logind's "auto" session.
// Until it is known, only sleep and the screen saver are heard.
//
//   DbusAwayNotices away(QDBusConnection::systemBus(), QDBusConnection::sessionBus());
//   away.start([&](const AwayNotice& n) { model.handleAwayNotice(n); });
//
// It is also the cloud save's wake source: the same PrepareForSleep
// subscription reports PrepareForSleep(false) to every `onWake` handler,
// whether or not the away notices run. Without logind nothing fires.
#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

#include <functional>
#include <vector>

#include "cloudsave/SyncTriggers.h"
#include "model/senses/AwayReasons.h"

namespace tarnwick::platform {

class DbusAwayNotices final : public QObject, public AwayNoticeSource, public WakeSource {
  Q_OBJECT

 public:
  struct Options {
    // The logind session object to follow; found from logind when absent.
    std::optional<QString> sessionPath;
  };

  DbusAwayNotices(QDBusConnection systemBus, QDBusConnection sessionBus);
  DbusAwayNotices(QDBusConnection systemBus, QDBusConnection sessionBus, Options options);
  ~DbusAwayNotices() override;

  void start(Handler onNotice) override;
  void stop() override;
  bool isRunning() const override { return running_; }

  // `handler` runs after every wake from sleep, for the adaptor's life.
  void onWake(std::function<void()> handler) override;

  // The session followed, once known (empty before).
  QString sessionPath() const { return sessionPath_; }

 private slots:
  void onLock();
  void onUnlock();
  void onPrepareForSleep(bool sleeping);
  void onSessionPropertiesChanged(const QString& interface, const QVariantMap& changed,
                                  const QStringList& invalidated);
  void onScreenSaverActiveChanged(bool active);

 private:
  void resolveSession(int attempt);
  void followSession(const QString& path);
  void fetchSessionProperty(const QString& name);
  void sessionPropertyIs(const QString& name, bool value);
  void deliver(AwaySignal signal, bool on);
  void disconnectAll();
  // The one PrepareForSleep subscription, shared by the notices and the
  // wake handlers.
  void subscribeSleep();
  void unsubscribeSleep();

  QDBusConnection system_;
  QDBusConnection session_;
  Options options_;
  Handler handler_;
  bool running_ = false;
  // Bumped by every start and stop, so a late reply of an earlier run is
  // recognised and dropped.
  unsigned generation_ = 0;
  QString sessionPath_;
  AwaySignalBook book_;
  bool sleepSubscribed_ = false;
  std::vector<std::function<void()>> wakeHandlers_;
};

}  // namespace tarnwick::platform
