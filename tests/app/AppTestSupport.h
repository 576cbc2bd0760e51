// What the shell's Qt tests share: one QApplication for the process, a way
// to run its loop until something happens, and a D-Bus daemon of the test's
// own so that parallel tests never hear each other's instances.
#pragma once

#include <QApplication>
#include <QDBusConnection>
#include <QElapsedTimer>
#include <QInputDevice>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QThread>

#include <functional>
#include <vector>

namespace tarnwick::testing_app {

inline QApplication& qtApp() {
  // The tests' own windows never go to the desktop the tests run on; the
  // games the end-to-end tests start get their display of their own.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "tarnwick_tests_app";
  static char* argv[] = {name, nullptr};
  // Qt's list of input devices is made before the application, so that it
  // is still there when the application ends at exit and drops its devices.
  static const bool devicesListed = (QInputDevice::devices(), true);
  (void)devicesListed;
  static QApplication app(argc, argv);
  return app;
}

// Runs the event loop until `done` or the limit; whether `done` came true.
inline bool spinUntil(const std::function<bool()>& done, int limitMs = 5000) {
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() > limitMs) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(1);
  }
  return true;
}

// Runs the event loop for a while.
inline void spinFor(int ms) {
  spinUntil([] { return false; }, ms);
}

class PrivateBus {
 public:
  bool start() {
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    if (daemon.isEmpty()) return false;
    process_.start(daemon, {QStringLiteral("--session"), QStringLiteral("--print-address"),
                            QStringLiteral("--nofork")});
    if (!process_.waitForStarted(5000)) return false;
    while (!process_.canReadLine()) {
      if (!process_.waitForReadyRead(5000)) return false;
    }
    address_ = QString::fromUtf8(process_.readLine()).trimmed();
    return !address_.isEmpty();
  }
  ~PrivateBus() {
    for (const QString& name : names_) QDBusConnection::disconnectFromBus(name);
    process_.kill();
    process_.waitForFinished(2000);
  }
  // A new connection to the bus, under a name unique in this process.
  QDBusConnection connect(const QString& name) {
    names_.push_back(name);
    return QDBusConnection::connectToBus(address_, name);
  }
  void disconnect(const QString& name) { QDBusConnection::disconnectFromBus(name); }
  const QString& address() const { return address_; }

 private:
  QProcess process_;
  QString address_;
  std::vector<QString> names_;
};

}  // namespace tarnwick::testing_app
