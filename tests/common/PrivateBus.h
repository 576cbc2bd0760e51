// A D-Bus session bus of the test's own, started from dbus-daemon and gone
// with the test, for adaptors that must be tried against real bus traffic.
// Qt tests only.
#pragma once

#include <QDBusConnection>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryFile>

namespace tarnwick::testing {

class PrivateBus {
 public:
  // With `activation` off, the bus starts no service on demand from the
  // system's service files: a name is there only when a test puts it there
  // (a Secret Service the test did not start would use the real keyring).
  bool start(bool activation = true) {
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    if (daemon.isEmpty()) return false;
    QStringList arguments = {QStringLiteral("--print-address"), QStringLiteral("--nofork")};
    if (activation) {
      arguments.prepend(QStringLiteral("--session"));
    } else {
      if (!config_.open()) return false;
      config_.write(
          "<busconfig><type>session</type><listen>unix:tmpdir=/tmp</listen><auth>EXTERNAL</auth>"
          "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
          "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>");
      config_.flush();
      arguments.prepend(QStringLiteral("--config-file=") + config_.fileName());
    }
    process_.start(daemon, arguments);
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
  QTemporaryFile config_;
  QProcess process_;
  QString address_;
  std::vector<QString> names_;
};

}  // namespace tarnwick::testing
