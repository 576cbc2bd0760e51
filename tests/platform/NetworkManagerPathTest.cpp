// The NetworkManager adaptor on a private bus: a second connection plays
// NetworkManager's manager properties, or is not there at all.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QElapsedTimer>
#include <QThread>

#include <optional>
#include <vector>

#include "common/PrivateBus.h"
#include "common/EventLoop.h"
#include "platform/dbus/NetworkManagerPath.h"
#include "platform/qt/QtScheduler.h"

namespace tarnwick::platform {
namespace {

using tarnwick::testing::ensureCoreApp;
using tarnwick::testing::spinUntil;

class FakeNetworkManager final : public QDBusVirtualObject {
 public:
  QVariantMap properties;
  QString introspect(const QString&) const override { return {}; }
  bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
    if (message.member() != QLatin1String("GetAll")) return false;
    QDBusConnection(connection).send(message.createReply(QVariant::fromValue(properties)));
    return true;
  }
};

TEST(NetworkManagerPath, ReadsConnectivityStateAndMetering) {
  struct Case {
    const char* name;
    uint connectivity, state, metered;
    bool satisfied, expensive;
  };
  const std::vector<Case> cases{
      {"full, unmetered", 4, 70, 2, true, false},
      {"full, metered", 4, 70, 1, true, true},
      {"full, guessed metered", 4, 70, 3, true, true},
      {"full, guessed unmetered", 4, 70, 4, true, false},
      {"captive portal", 2, 60, 0, false, false},
      {"no connectivity check, connected", 0, 70, 0, true, false},
      {"no connectivity check, disconnected", 0, 20, 0, false, false},
      {"none", 1, 20, 0, false, false},
  };
  for (const Case& c : cases) {
    const NetworkPath path = NetworkManagerPathMonitor::pathFrom(
        {{QStringLiteral("Connectivity"), c.connectivity}, {QStringLiteral("State"), c.state},
         {QStringLiteral("Metered"), c.metered}});
    EXPECT_EQ(path.satisfied, c.satisfied) << c.name;
    EXPECT_EQ(path.expensive, c.expensive) << c.name;
    EXPECT_FALSE(path.constrained) << c.name;
  }
}

TEST(NetworkManagerPath, AsksTheBusAndAnswersTheCheckOnce) {
  ensureCoreApp();
  testing::PrivateBus bus;
  if (!bus.start()) GTEST_SKIP() << "dbus-daemon is not available";
  QDBusConnection listener = bus.connect(QStringLiteral("listener"));
  QDBusConnection service = bus.connect(QStringLiteral("network-manager"));
  FakeNetworkManager manager;
  manager.properties = {{QStringLiteral("Connectivity"), 4u}, {QStringLiteral("State"), 70u},
                        {QStringLiteral("Metered"), 2u}};
  QtScheduler scheduler;

  const auto ask = [&] {
    std::vector<bool> answers;
    unmeteredNetworkAvailable(
        scheduler, [&] { return std::make_unique<NetworkManagerPathMonitor>(listener); },
        [&](bool available) { answers.push_back(available); });
    EXPECT_TRUE(spinUntil([&] { return !answers.empty(); }));
    return answers;
  };

  // No NetworkManager on the bus: the error reply is an answer, at once.
  EXPECT_EQ(ask(), std::vector<bool>{false});

  ASSERT_TRUE(service.registerService(QStringLiteral("org.freedesktop.NetworkManager")));
  ASSERT_TRUE(service.registerVirtualObject(QStringLiteral("/org/freedesktop/NetworkManager"), &manager));
  EXPECT_EQ(ask(), std::vector<bool>{true});
  manager.properties[QStringLiteral("Metered")] = 1u;
  EXPECT_EQ(ask(), std::vector<bool>{false});
  service.unregisterObject(QStringLiteral("/org/freedesktop/NetworkManager"));
}

TEST(NetworkManagerPath, TheSyncPathFollowsConnectivityChanges) {
  ensureCoreApp();
  testing::PrivateBus bus;
  if (!bus.start()) GTEST_SKIP() << "dbus-daemon is not available";
  QDBusConnection listener = bus.connect(QStringLiteral("listener"));
  QDBusConnection service = bus.connect(QStringLiteral("network-manager"));

  // Without NetworkManager: satisfied once, and never again.
  {
    NetworkManagerPathSource path(listener);
    std::vector<bool> reports;
    path.start([&](bool satisfied) { reports.push_back(satisfied); });
    ASSERT_TRUE(spinUntil([&] { return !reports.empty(); }));
    testing::spinFor(100);
    EXPECT_EQ(reports, std::vector<bool>{true});
  }

  FakeNetworkManager manager;
  manager.properties = {{QStringLiteral("Connectivity"), 1u}, {QStringLiteral("State"), 20u}};
  ASSERT_TRUE(service.registerService(QStringLiteral("org.freedesktop.NetworkManager")));
  ASSERT_TRUE(service.registerVirtualObject(QStringLiteral("/org/freedesktop/NetworkManager"), &manager));
  NetworkManagerPathSource path(listener);
  std::vector<bool> reports;
  path.start([&](bool satisfied) { reports.push_back(satisfied); });
  ASSERT_TRUE(spinUntil([&] { return reports.size() == 1; }));
  EXPECT_FALSE(reports.back());

  const auto changed = [&](const QString& interface, QVariantMap properties) {
    QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/NetworkManager"),
                                                     QStringLiteral("org.freedesktop.DBus.Properties"),
                                                     QStringLiteral("PropertiesChanged"));
    signal.setArguments({interface, properties, QStringList{}});
    ASSERT_TRUE(service.send(signal));
  };
  const QString nmInterface = QStringLiteral("org.freedesktop.NetworkManager");
  changed(nmInterface, {{QStringLiteral("Connectivity"), 4u}});
  ASSERT_TRUE(spinUntil([&] { return reports.size() == 2; }));
  EXPECT_TRUE(reports.back());
  // Another interface's change, and changes of other properties, say nothing.
  changed(QStringLiteral("org.freedesktop.NetworkManager.Device"), {{QStringLiteral("Connectivity"), 1u}});
  changed(nmInterface, {{QStringLiteral("Metered"), 1u}});
  changed(nmInterface, {{QStringLiteral("Connectivity"), 2u}});
  ASSERT_TRUE(spinUntil([&] { return reports.size() == 3; }));
  testing::spinFor(100);
  EXPECT_EQ(reports, (std::vector<bool>{false, true, false}));
  service.unregisterObject(QStringLiteral("/org/freedesktop/NetworkManager"));
}

}  // namespace
}  // namespace tarnwick::platform
