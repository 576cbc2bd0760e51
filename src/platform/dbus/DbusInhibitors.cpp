#include "platform/dbus/DbusInhibitors.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>

namespace tarnwick::platform {

namespace {

// The GNOME session manager lists inhibitors by object; a few dozen at most
// are read, so a misbehaving peer cannot stall the caller for long.
constexpr int kMaxSessionInhibitors = 32;

}  // namespace

DbusInhibitors::DbusInhibitors(QDBusConnection systemBus, QDBusConnection sessionBus, int timeoutMs)
    : system_(std::move(systemBus)), session_(std::move(sessionBus)), timeoutMs_(timeoutMs) {}

std::vector<CallDetector::PowerAssertion> DbusInhibitors::list() const {
  std::vector<CallDetector::PowerAssertion> all = logindInhibitors();
  std::vector<CallDetector::PowerAssertion> more = sessionManagerInhibitors();
  all.insert(all.end(), more.begin(), more.end());
  return all;
}

std::vector<CallDetector::PowerAssertion> DbusInhibitors::logindInhibitors() const {
  std::vector<CallDetector::PowerAssertion> found;
  if (!system_.isConnected()) return found;
  const QDBusMessage call = QDBusMessage::createMethodCall(
      QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
      QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("ListInhibitors"));
  const QDBusMessage reply = system_.call(call, QDBus::Block, timeoutMs_);
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 1) return found;
  if (reply.signature() != QLatin1String("a(ssssuu)")) return found;

  const QDBusArgument list = reply.arguments().at(0).value<QDBusArgument>();
  list.beginArray();
  while (!list.atEnd()) {
    QString what, who, why, mode;
    uint uid = 0, pid = 0;
    list.beginStructure();
    list >> what >> who >> why >> mode >> uid >> pid;
    list.endStructure();
    CallDetector::PowerAssertion assertion;
    assertion.name = why.toStdString();
    if (pid != 0) assertion.onBehalfOfPid = static_cast<std::int64_t>(pid);
    found.push_back(std::move(assertion));
  }
  list.endArray();
  return found;
}

std::vector<CallDetector::PowerAssertion> DbusInhibitors::sessionManagerInhibitors() const {
  std::vector<CallDetector::PowerAssertion> found;
  if (!session_.isConnected()) return found;
  const QString service = QStringLiteral("org.gnome.SessionManager");
  const QDBusMessage call = QDBusMessage::createMethodCall(
      service, QStringLiteral("/org/gnome/SessionManager"), service, QStringLiteral("GetInhibitors"));
  const QDBusMessage reply = session_.call(call, QDBus::Block, timeoutMs_);
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 1) return found;
  if (reply.signature() != QLatin1String("ao")) return found;

  QList<QDBusObjectPath> paths;
  reply.arguments().at(0).value<QDBusArgument>() >> paths;
  int read = 0;
  for (const QDBusObjectPath& path : paths) {
    if (++read > kMaxSessionInhibitors) break;
    const QDBusMessage ask = QDBusMessage::createMethodCall(
        service, path.path(), QStringLiteral("org.gnome.SessionManager.Inhibitor"),
        QStringLiteral("GetReason"));
    const QDBusMessage answer = session_.call(ask, QDBus::Block, timeoutMs_);
    if (answer.type() != QDBusMessage::ReplyMessage || answer.arguments().size() != 1) continue;
    const QVariant reason = answer.arguments().at(0);
    if (reason.typeId() != QMetaType::QString) continue;
    CallDetector::PowerAssertion assertion;
    assertion.name = reason.toString().toStdString();
    found.push_back(std::move(assertion));
  }
  return found;
}

}  // namespace tarnwick::platform
