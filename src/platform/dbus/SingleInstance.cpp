#include "platform/dbus/SingleInstance.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QMetaObject>

#include <unistd.h>

namespace tarnwick::platform {

SingleInstanceChannel::SingleInstanceChannel(QDBusConnection bus) : bus_(std::move(bus)) {}

SingleInstanceChannel::~SingleInstanceChannel() {
  if (!listening_) return;
  bus_.disconnect(QString(), kInstanceObjectPath, kInstanceInterface, kNewInstanceSignal, this,
                  SLOT(onNotice(QDBusMessage)));
  bus_.unregisterObject(kInstanceObjectPath);
  if (QDBusConnectionInterface* daemon = bus_.interface()) daemon->unregisterService(kInstanceBusName);
}

bool SingleInstanceChannel::listen(NoticeHandler onNotice, LinksHandler onLinks) {
  if (listening_ || !bus_.isConnected()) return false;
  onNotice_ = std::move(onNotice);
  onLinks_ = std::move(onLinks);
  // Any sender: every instance is an unnamed connection when it announces.
  if (!bus_.connect(QString(), kInstanceObjectPath, kInstanceInterface, kNewInstanceSignal, this,
                    SLOT(onNotice(QDBusMessage)))) {
    return false;
  }
  listening_ = true;
  bus_.registerObject(kInstanceObjectPath, this, QDBusConnection::ExportScriptableSlots);
  if (QDBusConnectionInterface* daemon = bus_.interface()) {
    daemon->registerService(kInstanceBusName, QDBusConnectionInterface::ReplaceExistingService,
                            QDBusConnectionInterface::AllowReplacement);
  }
  return true;
}

bool SingleInstanceChannel::announce(const QString& ownPID) {
  if (!bus_.isConnected()) return false;
  QDBusMessage notice = QDBusMessage::createSignal(kInstanceObjectPath, kInstanceInterface, kNewInstanceSignal);
  notice << ownPID;
  return bus_.send(notice);
}

SingleInstanceChannel::HandOver SingleInstanceChannel::handOverLinks(QDBusConnection bus, const QStringList& urls,
                                                                     int timeoutMs) {
  if (!bus.isConnected()) return HandOver::failed;
  QDBusMessage call =
      QDBusMessage::createMethodCall(kInstanceBusName, kInstanceObjectPath, kInstanceInterface, kOpenURLsMethod);
  call << urls;
  // The game is never started by the bus on a link's behalf.
  call.setAutoStartService(false);
  const QDBusMessage reply = bus.call(call, QDBus::Block, timeoutMs);
  if (reply.type() == QDBusMessage::ReplyMessage) return HandOver::taken;
  const QString error = reply.errorName();
  if (error == QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown") ||
      error == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner")) {
    return HandOver::noInstance;
  }
  return HandOver::failed;
}

void SingleInstanceChannel::openURLs(const QStringList& urls) {
  if (!senderIsOwnUser(message())) {
    sendErrorReply(QDBusError::AccessDenied, QStringLiteral("not this user's game"));
    return;
  }
  // The answer goes out when this returns; the links are handled after it,
  // so the waiting process is never held up by the game's work.
  QMetaObject::invokeMethod(
      this,
      [this, urls] {
        if (onLinks_) onLinks_(urls);
      },
      Qt::QueuedConnection);
}

void SingleInstanceChannel::onNotice(const QDBusMessage& message) {
  if (!onNotice_ || !senderIsOwnUser(message)) return;
  const QList<QVariant> arguments = message.arguments();
  std::optional<QString> pid;
  if (message.signature() == QLatin1String("s") && !arguments.isEmpty()) pid = arguments.first().toString();
  onNotice_(pid);
}

bool SingleInstanceChannel::senderIsOwnUser(const QDBusMessage& message) const {
  QDBusConnectionInterface* daemon = bus_.interface();
  if (!daemon) return false;
  const QDBusReply<uint> uid = daemon->serviceUid(message.service());
  return uid.isValid() && uid.value() == static_cast<uint>(::getuid());
}

}  // namespace tarnwick::platform
