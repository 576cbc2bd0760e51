#include "platform/dbus/SingleInstance.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusServiceWatcher>
#include <QEventLoop>
#include <QMetaObject>
#include <QTimer>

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

SingleInstanceChannel::OlderInstance SingleInstanceChannel::waitForOlderInstance(const QString& ownPID,
                                                                               int timeoutMs) {
  if (!bus_.isConnected()) return OlderInstance::noBus;
  QDBusConnectionInterface* daemon = bus_.interface();
  if (!daemon) return OlderInstance::noBus;
  const QDBusReply<QString> owner = daemon->serviceOwner(kInstanceBusName);
  if (!owner.isValid() || owner.value().isEmpty()) return OlderInstance::none;

  QEventLoop loop;
  // The older instance's own connection: when it closes, the instance is gone.
  QDBusServiceWatcher watcher(owner.value(), bus_, QDBusServiceWatcher::WatchForUnregistration);
  bool gone = false;
  QObject::connect(&watcher, &QDBusServiceWatcher::serviceUnregistered, &loop, [&] {
    gone = true;
    loop.quit();
  });
  awaitedPID_ = ownPID;
  awaitedSender_ = owner.value();
  olderSaved_ = false;
  bus_.connect(QString(), kInstanceObjectPath, kInstanceInterface, kInstanceSavedSignal, this,
               SLOT(onInstanceSaved(QDBusMessage)));
  QTimer deadline;
  deadline.setSingleShot(true);
  QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
  QObject::connect(this, &SingleInstanceChannel::destroyed, &loop, &QEventLoop::quit);
  olderAnswered_ = [&loop] { loop.quit(); };

  // It may have ended between the look-up and the watch.
  const QDBusReply<bool> stillThere = daemon->isServiceRegistered(owner.value());
  if (stillThere.isValid() && !stillThere.value()) {
    gone = true;
  } else if (announce(ownPID)) {
    deadline.start(timeoutMs);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
  }

  olderAnswered_ = nullptr;
  bus_.disconnect(QString(), kInstanceObjectPath, kInstanceInterface, kInstanceSavedSignal, this,
                  SLOT(onInstanceSaved(QDBusMessage)));
  awaitedPID_.clear();
  awaitedSender_.clear();
  if (olderSaved_) return OlderInstance::saved;
  if (gone) return OlderInstance::gone;
  return OlderInstance::noAnswer;
}

bool SingleInstanceChannel::answerNewerInstance(const QString& newerPID) {
  if (!bus_.isConnected()) return false;
  QDBusMessage answer = QDBusMessage::createSignal(kInstanceObjectPath, kInstanceInterface, kInstanceSavedSignal);
  answer << newerPID;
  return bus_.send(answer);
}

void SingleInstanceChannel::onInstanceSaved(const QDBusMessage& message) {
  // Only the instance that held the name answers for it.
  if (awaitedPID_.isEmpty() || message.service() != awaitedSender_ || !senderIsOwnUser(message)) return;
  const QList<QVariant> arguments = message.arguments();
  if (message.signature() != QLatin1String("s") || arguments.isEmpty()) return;
  if (arguments.first().toString() != awaitedPID_) return;
  olderSaved_ = true;
  if (olderAnswered_) olderAnswered_();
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
