// SingleInstanceChannel: one running game per user, over the session bus.
//
// Every instance, once launched, broadcasts the signal
// "quelmarsden.Mirefold.newInstanceLaunched" (interface "quelmarsden.Mirefold",
// member "newInstanceLaunched", object path "/quelmarsden/Mirefold") carrying
// the decimal text of its process id. An instance that hears another id saves
// and quits, so of two copies the older one leaves and the newer one stays;
// each also hears its own notice and ignores it (the caller compares the id).
//
// The newer copy reads nothing before the older one's save is on disk: when
// an instance holds the instance name, it announces itself first and waits
// (`waitForOlderInstance`) until the older one answers with the signal
// "instanceSaved" carrying the newer one's id, or has left the bus, or a few
// seconds have passed. Only then does it build its game from the store.
//
// A process started for an invitation link does not become an instance when
// one is running: it calls "openURLs" on the running instance, which owns the
// bus name "quelmarsden.Mirefold", and ends.
//
// The session bus is the user's own: its daemon admits only connections of
// the same user. Notices and links are still checked against the sender's
// user id, so a bus opened up to others reaches no game.
//
//   SingleInstanceChannel channel(QDBusConnection::sessionBus());
//   channel.listen([&](std::optional<QString> pid) { ... }, [&](QStringList urls) { ... });
//   channel.announce(QString::number(::getpid()));
#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace tarnwick::platform {

inline const QString kInstanceBusName = QStringLiteral("quelmarsden.Mirefold");
inline const QString kInstanceObjectPath = QStringLiteral("/quelmarsden/Mirefold");
inline const QString kInstanceInterface = QStringLiteral("quelmarsden.Mirefold");
inline const QString kNewInstanceSignal = QStringLiteral("newInstanceLaunched");
inline const QString kInstanceSavedSignal = QStringLiteral("instanceSaved");
inline const QString kOpenURLsMethod = QStringLiteral("openURLs");

class SingleInstanceChannel final : public QObject, protected QDBusContext {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "quelmarsden.Mirefold")

 public:
  // The sender's process id text, or none when the notice carried no text.
  using NoticeHandler = std::function<void(std::optional<QString> senderPID)>;
  // Links handed over by a process started for them, in their order.
  using LinksHandler = std::function<void(const QStringList& urls)>;

  enum class HandOver {
    taken,       // the running instance has the links
    noInstance,  // nobody answers under the instance name
    failed,      // no session bus, or the instance did not answer in time
  };

  explicit SingleInstanceChannel(QDBusConnection bus);
  ~SingleInstanceChannel() override;

  // Starts hearing launch notices and handed-over links, and takes the
  // instance name (from an older instance, which allows that). The handlers
  // run on the main thread. False when the bus is not there.
  bool listen(NoticeHandler onNotice, LinksHandler onLinks);
  // Broadcasts this instance's launch with its process id text.
  bool announce(const QString& ownPID);

  // How an older instance let this one go on.
  enum class OlderInstance {
    none,      // nobody held the instance name: nothing to wait for
    saved,     // it answered that its save is written
    gone,      // it left the bus without answering
    noAnswer,  // neither within the wait
    noBus,     // no session bus: nothing can be known
  };
  // Before this instance reads the store: when an older instance is running,
  // announces `ownPID` and waits, at most `timeoutMs`, for its answer or its
  // end. Runs a local event loop while it waits.
  OlderInstance waitForOlderInstance(const QString& ownPID, int timeoutMs);
  // The older instance's answer to a newer one, once its save is written.
  bool answerNewerInstance(const QString& newerPID);

  // In a process started for links: hands them to the running instance.
  static HandOver handOverLinks(QDBusConnection bus, const QStringList& urls, int timeoutMs = 3000);

 public slots:
  // The method a link process calls (exported on the bus, not for callers here).
  Q_SCRIPTABLE void openURLs(const QStringList& urls);

 private slots:
  void onNotice(const QDBusMessage& message);
  void onInstanceSaved(const QDBusMessage& message);

 private:
  bool senderIsOwnUser(const QDBusMessage& message) const;

  QDBusConnection bus_;
  NoticeHandler onNotice_;
  LinksHandler onLinks_;
  bool listening_ = false;
  // While waiting for an older instance: the id its answer must carry, and
  // whether it came.
  QString awaitedPID_;
  QString awaitedSender_;
  bool olderSaved_ = false;
  std::function<void()> olderAnswered_;
};

}  // namespace tarnwick::platform
