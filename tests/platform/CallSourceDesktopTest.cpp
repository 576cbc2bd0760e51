// The call detector's desktop side: sound streams as assertions, who a
// process is from /proc, and the inhibitors of logind and the GNOME session
// manager on a private bus (served from a thread of their own, since the
// listing calls block).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVirtualObject>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "common/EventLoop.h"
#include "platform/dbus/DbusInhibitors.h"
#include "platform/desktop/DesktopCallSource.h"

// One row of logind's inhibitor list, "(ssssuu)".
namespace fake {
struct InhibitorRow {
  QString what, who, why, mode;
  uint uid = 0, pid = 0;
};
inline QDBusArgument& operator<<(QDBusArgument& out, const InhibitorRow& row) {
  out.beginStructure();
  out << row.what << row.who << row.why << row.mode << row.uid << row.pid;
  out.endStructure();
  return out;
}
inline const QDBusArgument& operator>>(const QDBusArgument& in, InhibitorRow& row) {
  in.beginStructure();
  in >> row.what >> row.who >> row.why >> row.mode >> row.uid >> row.pid;
  in.endStructure();
  return in;
}
}  // namespace fake
Q_DECLARE_METATYPE(fake::InhibitorRow)

namespace tarnwick::platform {
namespace {

using CallDetector::PowerAssertion;

SoundStream stream(bool recording, std::int64_t pid, bool corked = false, bool monitor = false) {
  SoundStream s;
  s.recording = recording;
  s.pid = pid;
  s.corked = corked;
  s.fromMonitor = monitor;
  return s;
}

TEST(CallSourceDesktopTest, FlowingStreamsBecomeAudioAssertions) {
  SoundStream anonymous = stream(false, 0);
  anonymous.pid.reset();
  const std::vector<PowerAssertion> got = assertionsFromStreams({
      stream(true, 10),                // microphone
      stream(false, 10),               // speakers
      stream(true, 11, true),          // paused recording
      stream(false, 12, true),         // paused playback
      stream(true, 13, false, true),   // records the speakers' monitor
      anonymous,                       // no process id
  });
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[0].resourcesUsed, (std::vector<std::string>{"audio-in"}));
  EXPECT_EQ(got[0].onBehalfOfPid, 10);
  EXPECT_EQ(got[1].resourcesUsed, (std::vector<std::string>{"audio-out"}));
  EXPECT_FALSE(got[2].onBehalfOfPid.has_value());

  // Through the detector: 10 is on a call; the paused and monitor streams are not.
  struct Apps final : CallDetector::RunningApplications {
    std::optional<CallDetector::RunningApplication> application(std::int32_t) override {
      return CallDetector::RunningApplication{"us.zoom.Zoom", "Zoom"};
    }
  } apps;
  EXPECT_EQ(CallDetector::readingFrom(got, apps).callApp, "Zoom");
}

TEST(CallSourceDesktopTest, FlatpakInfoNamesTheApplication) {
  EXPECT_EQ(appIdFromFlatpakInfo("[Application]\nname=com.google.Chrome\nruntime=runtime/x\n"),
            "com.google.Chrome");
  EXPECT_EQ(appIdFromFlatpakInfo("[Instance]\nname=other\n[Application]\r\nname = \r\n"), "");
  EXPECT_EQ(appIdFromFlatpakInfo("[Runtime]\nname=org.freedesktop.Platform\n"), "");
  EXPECT_EQ(appIdFromFlatpakInfo(""), "");
}

TEST(CallSourceDesktopTest, ProcessesAreNamedFromProc) {
  // A /proc of our own making: a sandboxed browser, a plain process seen only
  // by its command name, and our own process through the real /proc.
  const std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("tarnwick-proc-" + std::to_string(::getpid()));
  std::filesystem::remove_all(root);
  std::filesystem::create_directories(root / "200" / "root");
  std::ofstream(root / "200" / "root" / ".flatpak-info") << "[Application]\nname=org.chromium.Chromium\n";
  std::ofstream(root / "200" / "comm") << "chrome\n";
  std::filesystem::create_directories(root / "300");
  std::ofstream(root / "300" / "comm") << "zoom\n";

  ProcApplications apps(root);
  apps.setNameHints({{300, "Zoom Meetings"}});
  auto sandboxed = apps.application(200);
  ASSERT_TRUE(sandboxed);
  EXPECT_EQ(sandboxed->appId, "org.chromium.Chromium");
  EXPECT_TRUE(CallDetector::isBrowserId(sandboxed->appId));
  EXPECT_EQ(sandboxed->name, "chrome");
  auto hinted = apps.application(300);
  ASSERT_TRUE(hinted);
  EXPECT_EQ(hinted->appId, "zoom");
  EXPECT_EQ(hinted->name, "Zoom Meetings");
  EXPECT_FALSE(apps.application(400));
  EXPECT_FALSE(apps.application(-1));
  std::filesystem::remove_all(root);

  ProcApplications real;
  auto self = real.application(static_cast<std::int32_t>(::getpid()));
  ASSERT_TRUE(self);
  EXPECT_EQ(self->appId, "tarnwick_tests_platform_qt");
}

TEST(CallSourceDesktopTest, WithoutASoundServerTheSourceCannotBeAsked) {
  DesktopCallSource source(nullptr, nullptr);
  EXPECT_EQ(source.assertionsByProcess(), std::nullopt);
  EXPECT_EQ(CallDetector::read(source, source.applications()), CallDetector::Reading{});
}

// logind's manager and the GNOME session manager, with a few inhibitors.
class FakeInhibitors final : public QDBusVirtualObject {
 public:
  QString introspect(const QString&) const override { return {}; }
  bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
    QDBusConnection bus(connection);
    const QString member = message.member();
    if (member == QLatin1String("ListInhibitors")) {
      const QList<fake::InhibitorRow> rows{
          {"sleep", "NetworkManager", "NetworkManager needs to turn off networks", "delay", 0, 812},
          {"idle", "Google Chrome", "WebRTC has active PeerConnections", "block", 1000, 4242}};
      QDBusMessage reply = message.createReply();
      reply << QVariant::fromValue(rows);
      bus.send(reply);
      return true;
    }
    if (member == QLatin1String("GetInhibitors")) {
      const QList<QDBusObjectPath> paths{QDBusObjectPath("/org/gnome/SessionManager/Inhibitor1"),
                                         QDBusObjectPath("/org/gnome/SessionManager/Inhibitor2")};
      QDBusMessage reply = message.createReply();
      reply << QVariant::fromValue(paths);
      bus.send(reply);
      return true;
    }
    if (member == QLatin1String("GetReason")) {
      if (message.path().endsWith(QLatin1Char('2'))) {
        bus.send(message.createErrorReply(QDBusError::UnknownObject, QStringLiteral("gone")));
      } else {
        bus.send(message.createReply(QStringLiteral("Playing a video")));
      }
      return true;
    }
    return false;
  }
};

TEST(CallSourceDesktopTest, InhibitorReasonsAreReadFromLogindAndTheSessionManager) {
  tarnwick::testing::ensureCoreApp();
  qDBusRegisterMetaType<QList<QDBusObjectPath>>();
  qDBusRegisterMetaType<fake::InhibitorRow>();
  qDBusRegisterMetaType<QList<fake::InhibitorRow>>();
  const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
  if (daemon.isEmpty()) GTEST_SKIP() << "dbus-daemon is not available";
  QProcess bus;
  bus.start(daemon, {QStringLiteral("--session"), QStringLiteral("--print-address"), QStringLiteral("--nofork")});
  ASSERT_TRUE(bus.waitForStarted(5000));
  while (!bus.canReadLine()) ASSERT_TRUE(bus.waitForReadyRead(5000));
  const QString address = QString::fromUtf8(bus.readLine()).trimmed();

  {
    QDBusConnection caller = QDBusConnection::connectToBus(address, QStringLiteral("inhibit-caller"));
    ASSERT_TRUE(caller.isConnected());

    // Nobody serves the names yet: empty lists, at once.
    DbusInhibitors inhibitors(caller, caller);
    EXPECT_TRUE(inhibitors.list().empty());

    QThread serverThread;
    serverThread.start();
    FakeInhibitors fake;
    QDBusConnection server = QDBusConnection::connectToBus(address, QStringLiteral("inhibit-server"));
    ASSERT_TRUE(server.registerService(QStringLiteral("org.freedesktop.login1")));
    ASSERT_TRUE(server.registerService(QStringLiteral("org.gnome.SessionManager")));
    ASSERT_TRUE(server.registerVirtualObject(QStringLiteral("/org/freedesktop/login1"), &fake));
    ASSERT_TRUE(server.registerVirtualObject(QStringLiteral("/org/gnome/SessionManager"), &fake,
                                             QDBusConnection::SubPath));
    fake.moveToThread(&serverThread);  // answers while this thread blocks in the calls

    const std::vector<PowerAssertion> held = inhibitors.list();
    ASSERT_EQ(held.size(), 3u);
    EXPECT_EQ(held[0].name, "NetworkManager needs to turn off networks");
    EXPECT_EQ(held[0].onBehalfOfPid, 812);
    EXPECT_EQ(held[1].name, "WebRTC has active PeerConnections");
    EXPECT_EQ(held[1].onBehalfOfPid, 4242);
    EXPECT_FALSE(held[1].resourcesUsed.has_value());
    EXPECT_EQ(held[2].name, "Playing a video");  // the vanished second one is skipped

    // The marker sets webRTC, so a browser that records and plays is a call.
    std::vector<PowerAssertion> all = held;
    all.push_back({std::nullopt, std::vector<std::string>{"audio-in", "audio-out"}, 4242});
    struct Apps final : CallDetector::RunningApplications {
      std::optional<CallDetector::RunningApplication> application(std::int32_t) override {
        return CallDetector::RunningApplication{"google-chrome", "Google Chrome"};
      }
    } apps;
    const CallDetector::Reading reading = CallDetector::readingFrom(all, apps);
    EXPECT_TRUE(reading.webRTC);
    EXPECT_EQ(reading.callApp, "Google Chrome");

    server.unregisterObject(QStringLiteral("/org/freedesktop/login1"));
    server.unregisterObject(QStringLiteral("/org/gnome/SessionManager"), QDBusConnection::UnregisterTree);
    serverThread.quit();
    serverThread.wait();
  }
  QDBusConnection::disconnectFromBus(QStringLiteral("inhibit-server"));
  QDBusConnection::disconnectFromBus(QStringLiteral("inhibit-caller"));
  bus.kill();
  bus.waitForFinished(2000);
}

}  // namespace
}  // namespace tarnwick::platform
