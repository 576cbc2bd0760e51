// The reduce-motion setting from a settings portal played on a private bus.
#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDBusVirtualObject>

#include <map>
#include <memory>
#include <utility>

#include "common/EventLoop.h"
#include "common/PrivateBus.h"
#include "platform/dbus/DesktopMotion.h"

namespace tarnwick::platform {
namespace {

using tarnwick::testing::PrivateBus;

const QString kPortal = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kSettings = QStringLiteral("org.freedesktop.portal.Settings");

using tarnwick::testing::spinUntil;

// Plays the settings portal: ReadOne (from version 2) and Read, whose value
// comes wrapped in one more variant.
class FakePortal final : public QDBusVirtualObject {
 public:
  std::map<std::pair<QString, QString>, QVariant> values;
  bool hasReadOne = true;
  int reads = 0;

  QString introspect(const QString&) const override { return {}; }
  bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
    QDBusConnection bus(connection);
    const QString member = message.member();
    if (member != QLatin1String("ReadOne") && member != QLatin1String("Read")) return false;
    ++reads;
    if (member == QLatin1String("ReadOne") && !hasReadOne) {
      bus.send(message.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod"), "no ReadOne"));
      return true;
    }
    const auto args = message.arguments();
    const auto found = values.find({args.value(0).toString(), args.value(1).toString()});
    if (found == values.end()) {
      bus.send(message.createErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"), "no such key"));
      return true;
    }
    QVariant value = QVariant::fromValue(QDBusVariant(found->second));
    if (member == QLatin1String("Read")) value = QVariant::fromValue(QDBusVariant(value));
    bus.send(message.createReply(value));
    return true;
  }
};

class DesktopMotionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tarnwick::testing::ensureCoreApp();
    if (!bus_.start()) GTEST_SKIP() << "dbus-daemon is not available";
    game_ = std::make_unique<QDBusConnection>(bus_.connect(QStringLiteral("game")));
    desktop_ = std::make_unique<QDBusConnection>(bus_.connect(QStringLiteral("desktop")));
    ASSERT_TRUE(game_->isConnected() && desktop_->isConnected());
  }
  void servePortal() {
    ASSERT_TRUE(desktop_->registerService(kPortal));
    ASSERT_TRUE(desktop_->registerVirtualObject(kPath, &portal_));
  }
  void settingChanged(const char* group, const char* key, const QVariant& value, QDBusConnection* from = nullptr) {
    QDBusMessage signal = QDBusMessage::createSignal(kPath, kSettings, QStringLiteral("SettingChanged"));
    signal << QString::fromLatin1(group) << QString::fromLatin1(key) << QVariant::fromValue(QDBusVariant(value));
    ASSERT_TRUE((from ? from : desktop_.get())->send(signal));
  }
  // Lets what is in flight arrive.
  void settle() { tarnwick::testing::spinFor(150); }

  PrivateBus bus_;
  FakePortal portal_;  // outlives the connection it is registered on
  std::unique_ptr<QDBusConnection> game_;
  std::unique_ptr<QDBusConnection> desktop_;
};

TEST_F(DesktopMotionTest, GnomesAnimationSwitchIsReadAndFollowed) {
  portal_.values[{QStringLiteral("org.gnome.desktop.interface"), QStringLiteral("enable-animations")}] = false;
  servePortal();
  DesktopMotion motion(*game_);
  EXPECT_FALSE(motion.reduceMotion()) << "nothing is known before the answer";
  motion.start();
  ASSERT_TRUE(spinUntil([&] { return motion.reduceMotion(); }));

  settingChanged("org.gnome.desktop.interface", "enable-animations", true);
  EXPECT_TRUE(spinUntil([&] { return !motion.reduceMotion(); }));
  settingChanged("org.gnome.desktop.interface", "enable-animations", false);
  EXPECT_TRUE(spinUntil([&] { return motion.reduceMotion(); }));

  // Another client cannot pose as the portal; other keys change nothing.
  auto impostor = std::make_unique<QDBusConnection>(bus_.connect(QStringLiteral("impostor")));
  settingChanged("org.gnome.desktop.interface", "enable-animations", true, impostor.get());
  settingChanged("org.gnome.desktop.interface", "gtk-theme", QStringLiteral("Adwaita"));
  settle();
  EXPECT_TRUE(motion.reduceMotion());
}

TEST_F(DesktopMotionTest, AnOlderPortalIsReadWithRead) {
  portal_.hasReadOne = false;
  portal_.values[{QStringLiteral("org.gnome.desktop.interface"), QStringLiteral("enable-animations")}] = false;
  servePortal();
  DesktopMotion motion(*game_);
  motion.start();
  EXPECT_TRUE(spinUntil([&] { return motion.reduceMotion(); }));
}

TEST_F(DesktopMotionTest, KdesAnimationSpeedOfZeroReducesMotion) {
  portal_.values[{QStringLiteral("org.kde.kdeglobals.KDE"), QStringLiteral("AnimationDurationFactor")}] = 0.0;
  servePortal();
  DesktopMotion motion(*game_);
  motion.start();
  ASSERT_TRUE(spinUntil([&] { return motion.reduceMotion(); }));
  settingChanged("org.kde.kdeglobals.KDE", "AnimationDurationFactor", 0.5);
  EXPECT_TRUE(spinUntil([&] { return !motion.reduceMotion(); }));
}

TEST_F(DesktopMotionTest, WhereNothingAnswersMotionIsNotReduced) {
  DesktopMotion withoutPortal(*game_);
  withoutPortal.start();
  settle();
  EXPECT_FALSE(withoutPortal.reduceMotion());

  servePortal();  // a portal that knows neither key
  DesktopMotion unknown(*game_);
  unknown.start();
  EXPECT_TRUE(spinUntil([&] { return portal_.reads >= 2; }));
  settle();
  EXPECT_FALSE(unknown.reduceMotion());
}

}  // namespace
}  // namespace tarnwick::platform
