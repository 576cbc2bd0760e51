// The session's activity from logind, on a private bus: this test starts its
// own dbus-daemon, plays logind from a second connection and checks what the
// evdev reader's session says.
#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDBusVirtualObject>

#include <memory>
#include <vector>

#include "common/EventLoop.h"
#include "common/PrivateBus.h"
#include "platform/dbus/LogindSessionActivity.h"

namespace tarnwick::platform {
namespace {

const QString kSessionPath = QStringLiteral("/org/freedesktop/login1/session/_342");

using tarnwick::testing::PrivateBus;
using tarnwick::testing::spinUntil;

// Plays logind's manager and our session's Active property.
class FakeLogind final : public QDBusVirtualObject {
 public:
  bool active = true;
  bool knowsUs = true;
  int gets = 0;

  QString introspect(const QString&) const override { return {}; }
  bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
    QDBusConnection bus(connection);
    const QString member = message.member();
    if (member == QLatin1String("GetSessionByPID") || member == QLatin1String("GetSession")) {
      if (!knowsUs) {
        bus.send(message.createErrorReply(QStringLiteral("org.freedesktop.login1.NoSessionForPID"), {}));
        return true;
      }
      bus.send(message.createReply(QVariant::fromValue(QDBusObjectPath(kSessionPath))));
      return true;
    }
    if (member == QLatin1String("Get") && message.path() == kSessionPath) {
      ++gets;
      bus.send(message.createReply(QVariant::fromValue(QDBusVariant(active))));
      return true;
    }
    return false;
  }
};

class LogindSessionActivityTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tarnwick::testing::ensureCoreApp();
    if (!bus_.start()) GTEST_SKIP() << "dbus-daemon is not available";
    qunsetenv("XDG_SESSION_ID");
    listener_ = std::make_unique<QDBusConnection>(bus_.connect(QStringLiteral("listener")));
    logindBus_ = std::make_unique<QDBusConnection>(bus_.connect(QStringLiteral("logind")));
    ASSERT_TRUE(listener_->isConnected());
    ASSERT_TRUE(logindBus_->registerService(QStringLiteral("org.freedesktop.login1")));
    ASSERT_TRUE(logindBus_->registerVirtualObject(QStringLiteral("/org/freedesktop/login1"), &logind_,
                                                  QDBusConnection::SubPath));
  }

  void activeChanged(bool active, QDBusConnection* from = nullptr) {
    QDBusMessage signal = QDBusMessage::createSignal(kSessionPath, QStringLiteral("org.freedesktop.DBus.Properties"),
                                                     QStringLiteral("PropertiesChanged"));
    signal.setArguments({QStringLiteral("org.freedesktop.login1.Session"),
                         QVariantMap{{QStringLiteral("Active"), active}}, QStringList{}});
    ASSERT_TRUE((from ? from : logindBus_.get())->send(signal));
  }

  // Starts following, with the changes heard kept.
  void follow(LogindSessionActivity& session) {
    session.setListener([this](bool active) { heard_.push_back(active); });
    session.start();
    ASSERT_TRUE(spinUntil([&] { return logind_.gets > 0; }));
    EXPECT_EQ(session.sessionPath(), kSessionPath);
  }

  PrivateBus bus_;
  FakeLogind logind_;  // outlives the connection it is registered on
  std::unique_ptr<QDBusConnection> listener_;
  std::unique_ptr<QDBusConnection> logindBus_;
  std::vector<bool> heard_;
};

TEST_F(LogindSessionActivityTest, FollowsTheSessionsActiveProperty) {
  LogindSessionActivity session(*listener_);
  EXPECT_TRUE(session.isActive());  // until told otherwise
  follow(session);
  activeChanged(false);
  ASSERT_TRUE(spinUntil([&] { return !session.isActive(); }));
  activeChanged(false);  // no change: no call
  activeChanged(true);
  ASSERT_TRUE(spinUntil([&] { return session.isActive(); }));
  EXPECT_EQ(heard_, (std::vector<bool>{false, true}));
}

TEST_F(LogindSessionActivityTest, ASessionAlreadyInTheBackgroundIsReadAtTheStart) {
  logind_.active = false;
  LogindSessionActivity session(*listener_);
  follow(session);
  ASSERT_TRUE(spinUntil([&] { return !session.isActive(); }));
  EXPECT_EQ(heard_, (std::vector<bool>{false}));
}

TEST_F(LogindSessionActivityTest, OnlyLogindSwitchesIt) {
  LogindSessionActivity session(*listener_);
  follow(session);
  QDBusConnection intruder = bus_.connect(QStringLiteral("intruder"));
  activeChanged(false, &intruder);
  tarnwick::testing::spinFor(150);
  EXPECT_TRUE(session.isActive());
  EXPECT_TRUE(heard_.empty());
}

TEST_F(LogindSessionActivityTest, WithoutASessionOfOursItStaysActive) {
  logind_.knowsUs = false;
  LogindSessionActivity session(*listener_);
  session.setListener([this](bool active) { heard_.push_back(active); });
  session.start();
  tarnwick::testing::spinFor(200);
  EXPECT_TRUE(session.sessionPath().isEmpty());
  EXPECT_TRUE(session.isActive());
  EXPECT_TRUE(heard_.empty());
}

}  // namespace
}  // namespace tarnwick::platform
