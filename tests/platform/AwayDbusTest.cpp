// The away adaptor on a private bus: this test starts its own dbus-daemon,
// plays logind and the screen saver from a second connection, and checks the
// notices that reach the model's handler.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "cloudsave/SaveSyncService.h"
#include "common/FakeSaveTransport.h"
#include "common/IdleSaveSyncHost.h"
#include "platform/dbus/DbusAwayNotices.h"
#include "support/ManualScheduler.h"
#include "common/EventLoop.h"
#include "common/PrivateBus.h"

namespace tarnwick::platform {
namespace {

const QString kSessionPath = QStringLiteral("/org/freedesktop/login1/session/_342");

using tarnwick::testing::spinUntil;
using tarnwick::testing::PrivateBus;

// Plays logind's manager and our session: where the session is, and its
// properties when asked after an invalidation.
class FakeLogind final : public QDBusVirtualObject {
 public:
  bool active = true;
  int sessionQueries = 0;

  QString introspect(const QString&) const override { return {}; }
  bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
    QDBusConnection bus(connection);
    const QString member = message.member();
    if (member == QLatin1String("GetSessionByPID") || member == QLatin1String("GetSession")) {
      ++sessionQueries;
      bus.send(message.createReply(QVariant::fromValue(QDBusObjectPath(kSessionPath))));
      return true;
    }
    if (member == QLatin1String("Get") && message.path() == kSessionPath) {
      bus.send(message.createReply(QVariant::fromValue(QDBusVariant(active))));
      return true;
    }
    return false;
  }
};

class AwayDbusTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tarnwick::testing::ensureCoreApp();
    if (!bus_.start()) GTEST_SKIP() << "dbus-daemon is not available";
    qunsetenv("XDG_SESSION_ID");
    system_ = std::make_unique<QDBusConnection>(bus_.connect(QStringLiteral("listener")));
    desktop_ = std::make_unique<QDBusConnection>(bus_.connect(QStringLiteral("desktop")));
    ASSERT_TRUE(system_->isConnected());
    ASSERT_TRUE(desktop_->isConnected());
    ASSERT_TRUE(desktop_->registerService(QStringLiteral("org.freedesktop.login1")));
    ASSERT_TRUE(desktop_->registerService(QStringLiteral("org.freedesktop.ScreenSaver")));
    ASSERT_TRUE(desktop_->registerService(QStringLiteral("org.gnome.ScreenSaver")));
    ASSERT_TRUE(desktop_->registerVirtualObject(QStringLiteral("/org/freedesktop/login1"), &logind_,
                                                QDBusConnection::SubPath));
  }

  void emitSignal(const QString& path, const QString& interface, const QString& name,
                  const QVariantList& args, QDBusConnection* from = nullptr) {
    QDBusMessage signal = QDBusMessage::createSignal(path, interface, name);
    signal.setArguments(args);
    ASSERT_TRUE((from ? from : desktop_.get())->send(signal));
  }
  void sessionSignal(const char* name) {
    emitSignal(kSessionPath, QStringLiteral("org.freedesktop.login1.Session"), QString::fromLatin1(name), {});
  }
  void sessionProperty(const char* name, bool value) {
    emitSignal(kSessionPath, QStringLiteral("org.freedesktop.DBus.Properties"),
               QStringLiteral("PropertiesChanged"),
               {QStringLiteral("org.freedesktop.login1.Session"),
                QVariantMap{{QString::fromLatin1(name), value}}, QStringList{}});
  }
  void prepareForSleep(bool on) {
    emitSignal(QStringLiteral("/org/freedesktop/login1"), QStringLiteral("org.freedesktop.login1.Manager"),
               QStringLiteral("PrepareForSleep"), {on});
  }
  void screenSaver(bool on, bool gnome = false) {
    if (gnome) {
      emitSignal(QStringLiteral("/org/gnome/ScreenSaver"), QStringLiteral("org.gnome.ScreenSaver"),
                 QStringLiteral("ActiveChanged"), {on});
    } else {
      emitSignal(QStringLiteral("/org/freedesktop/ScreenSaver"), QStringLiteral("org.freedesktop.ScreenSaver"),
                 QStringLiteral("ActiveChanged"), {on});
    }
  }

  // Starts the adaptor and waits until it follows our session.
  void startListening(DbusAwayNotices& away) {
    away.start([this](const AwayNotice& n) {
      notices_.push_back(n);
      if (n.away) reasons_.insert(n.reason); else reasons_.erase(n.reason);
    });
    ASSERT_TRUE(spinUntil([&] { return !away.sessionPath().isEmpty(); }));
    EXPECT_EQ(away.sessionPath(), kSessionPath);
  }
  bool waitForNotices(std::size_t count) {
    return spinUntil([&] { return notices_.size() >= count; });
  }
  // Lets anything in flight arrive, then checks that nothing more came.
  void expectNoMoreThan(std::size_t count) {
    spinUntil([] { return false; }, 150);
    EXPECT_EQ(notices_.size(), count);
  }

  PrivateBus bus_;
  FakeLogind logind_;  // outlives the connection it is registered on
  std::unique_ptr<QDBusConnection> system_;
  std::unique_ptr<QDBusConnection> desktop_;
  std::vector<AwayNotice> notices_;
  std::set<std::string> reasons_;
};

TEST_F(AwayDbusTest, EachReasonComesAndGoesWithItsSignals) {
  DbusAwayNotices away(*system_, *system_);
  startListening(away);
  EXPECT_EQ(logind_.sessionQueries, 1);  // found by our process id

  // Asleep: the machine sleeps, and the screen saver keeps the displays dark
  // after it woke until it ends too.
  prepareForSleep(true);
  ASSERT_TRUE(waitForNotices(1));
  EXPECT_EQ(notices_.back(), (AwayNotice{true, "asleep"}));
  screenSaver(true);
  prepareForSleep(false);
  screenSaver(false);
  ASSERT_TRUE(waitForNotices(2));
  EXPECT_EQ(notices_.back(), (AwayNotice{false, "asleep"}));

  // Locked: by lock and unlock requests, and by the session's locked hint.
  sessionSignal("Lock");
  ASSERT_TRUE(waitForNotices(3));
  EXPECT_EQ(reasons_, (std::set<std::string>{"locked"}));
  sessionSignal("Unlock");
  ASSERT_TRUE(waitForNotices(4));
  EXPECT_TRUE(reasons_.empty());
  sessionProperty("LockedHint", true);
  ASSERT_TRUE(waitForNotices(5));
  EXPECT_EQ(notices_.back(), (AwayNotice{true, "locked"}));
  sessionProperty("LockedHint", false);
  ASSERT_TRUE(waitForNotices(6));
  EXPECT_EQ(notices_.back(), (AwayNotice{false, "locked"}));

  // Switched: another session holds the seat while ours is inactive.
  sessionProperty("Active", false);
  ASSERT_TRUE(waitForNotices(7));
  EXPECT_EQ(notices_.back(), (AwayNotice{true, "switched"}));
  sessionProperty("Active", true);
  ASSERT_TRUE(waitForNotices(8));
  EXPECT_EQ(notices_.back(), (AwayNotice{false, "switched"}));

  // GNOME's own screen saver name is heard too.
  screenSaver(true, true);
  ASSERT_TRUE(waitForNotices(9));
  EXPECT_EQ(notices_.back(), (AwayNotice{true, "asleep"}));
  expectNoMoreThan(9);
}

TEST_F(AwayDbusTest, AnInvalidatedPropertyIsFetched) {
  DbusAwayNotices away(*system_, *system_);
  startListening(away);
  logind_.active = false;
  emitSignal(kSessionPath, QStringLiteral("org.freedesktop.DBus.Properties"),
             QStringLiteral("PropertiesChanged"),
             {QStringLiteral("org.freedesktop.login1.Session"), QVariantMap{}, QStringList{"Active"}});
  ASSERT_TRUE(waitForNotices(1));
  EXPECT_EQ(notices_.back(), (AwayNotice{true, "switched"}));
}

TEST_F(AwayDbusTest, SignalsFromOtherSendersAndOtherSessionsAreIgnored) {
  DbusAwayNotices away(*system_, *system_);
  startListening(away);
  QDBusConnection intruder = bus_.connect(QStringLiteral("intruder"));
  emitSignal(kSessionPath, QStringLiteral("org.freedesktop.login1.Session"), QStringLiteral("Lock"), {},
             &intruder);
  emitSignal(QStringLiteral("/org/freedesktop/ScreenSaver"), QStringLiteral("org.freedesktop.ScreenSaver"),
             QStringLiteral("ActiveChanged"), {true}, &intruder);
  // Another user's session locking is not ours.
  emitSignal(QStringLiteral("/org/freedesktop/login1/session/c7"), QStringLiteral("org.freedesktop.login1.Session"),
             QStringLiteral("Lock"), {});
  expectNoMoreThan(0);
  sessionSignal("Lock");
  ASSERT_TRUE(waitForNotices(1));
  expectNoMoreThan(1);
}

TEST_F(AwayDbusTest, AfterStopNothingIsDeliveredAndAStartListensAfresh) {
  DbusAwayNotices away(*system_, *system_, DbusAwayNotices::Options{kSessionPath});
  startListening(away);
  EXPECT_EQ(logind_.sessionQueries, 0);  // the given session is followed as is
  sessionSignal("Lock");
  ASSERT_TRUE(waitForNotices(1));
  away.stop();
  EXPECT_FALSE(away.isRunning());
  sessionSignal("Unlock");
  prepareForSleep(true);
  expectNoMoreThan(1);

  startListening(away);
  prepareForSleep(true);
  ASSERT_TRUE(waitForNotices(2));
  EXPECT_EQ(notices_.back(), (AwayNotice{true, "asleep"}));
}

// The cloud save's wake: the sync service hears PrepareForSleep(false)
// through the same listener, also while the away notices are off, and checks
// at once (forced: within 60 s of the last fetch).
TEST_F(AwayDbusTest, AWakeForcesACloudSaveCheck) {
  tarnwick::testing::IdleSaveSyncHost host;
  ManualScheduler clock;
  MemoryPreferencesStore store;
  auto transport = std::make_shared<tarnwick::testing::FakeSaveTransport>(clock);
  transport->fetchAnswer = SaveFetchOutcome::of(SaveFetchOutcome::Kind::rejected);
  auto away = std::make_shared<DbusAwayNotices>(*system_, *system_);
  auto token = std::make_shared<int>(0);
  SaveSyncService sync({.defaults = &store,
                        .transport = transport,
                        .enabled = [] { return true; },
                        .scheduler = &clock,
                        .host = &host,
                        .hostAlive = token,
                        .wake = away});
  sync.startMonitoring();
  clock.runUntilIdle();
  ASSERT_EQ(transport->fetches, 1);  // the start check

  prepareForSleep(true);
  tarnwick::testing::spinFor(100);
  clock.runUntilIdle();
  EXPECT_EQ(transport->fetches, 1);
  prepareForSleep(false);
  EXPECT_TRUE(spinUntil([&] {
    clock.runUntilIdle();
    return transport->fetches == 2;
  }));

  // Started and stopped, the notices leave the wake subscription in place.
  startListening(*away);
  away->stop();
  prepareForSleep(false);
  EXPECT_TRUE(spinUntil([&] {
    clock.runUntilIdle();
    return transport->fetches == 3;
  }));
  EXPECT_TRUE(notices_.empty());
}

}  // namespace
}  // namespace tarnwick::platform
