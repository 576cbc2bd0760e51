// The keyring adaptor against a real Secret Service: GNOME Keyring on a
// private session bus of the test's own, with its keyring files in a
// scratch folder and unlocked with a throw-away password. The player's own
// keyring is never touched.
#include "platform/secret/SecretServiceKeyring.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QThread>

#include <chrono>
#include <cstdlib>
#include <future>
#include <memory>

#include "common/LoadedLibraries.h"
#include "common/PrivateBus.h"
#include "common/ScratchFolder.h"
#include "server/TokenStores.h"

namespace tarnwick {
namespace {

using platform::SecretServiceKeyring;

// One private bus for the whole process: libsecret keeps its connection to
// the session bus it first met.
class SecretServiceKeyringTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    bus_ = new testing::PrivateBus;
    if (!bus_->start(/*activation=*/false)) return;
    ::setenv("DBUS_SESSION_BUS_ADDRESS", bus_->address().toUtf8().constData(), 1);
  }
  static void TearDownTestSuite() {
    if (daemon_) {
      daemon_->kill();
      daemon_->waitForFinished(2000);
      delete daemon_;
      daemon_ = nullptr;
    }
    delete home_;
    home_ = nullptr;
    delete bus_;
    bus_ = nullptr;
  }

  // Starts GNOME Keyring on the private bus, once; false when it cannot run.
  static bool startSecretService() {
    if (daemon_) return true;
    const QString program = QStandardPaths::findExecutable(QStringLiteral("gnome-keyring-daemon"));
    if (program.isEmpty() || bus_->address().isEmpty()) return false;
    home_ = new testing::ScratchFolder;
    const QString home = QString::fromStdString(home_->path().string());
    ::mkdir((home_->path() / "run").c_str(), 0700);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + QStringLiteral("/run"));
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus_->address());
    daemon_ = new QProcess;
    daemon_->setProcessEnvironment(environment);
    daemon_->start(program, {QStringLiteral("--foreground"), QStringLiteral("--unlock"),
                             QStringLiteral("--components=secrets")});
    if (!daemon_->waitForStarted(5000)) return false;
    daemon_->write("test-only-password");
    daemon_->waitForBytesWritten(5000);  // no event loop runs here to write it later
    daemon_->closeWriteChannel();
    QDBusConnection watcher = bus_->connect(QStringLiteral("secret-service-watcher"));
    QElapsedTimer waited;
    waited.start();
    while (!watcher.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.secrets"))) {
      if (waited.elapsed() > 10000) return false;
      QThread::msleep(20);
    }
    return true;
  }

  void requireSecretService() {
    if (!bus_ || bus_->address().isEmpty()) GTEST_SKIP() << "no dbus-daemon";
    if (!startSecretService()) GTEST_SKIP() << "gnome-keyring-daemon is not installed or did not start";
  }

  static inline testing::PrivateBus* bus_ = nullptr;
  static inline QProcess* daemon_ = nullptr;
  static inline testing::ScratchFolder* home_ = nullptr;
  SecretServiceKeyring keyring;
};

// Declared first: in one process it runs before the service starts.
TEST_F(SecretServiceKeyringTest, WithoutASecretServiceNothingIsFoundAndTheFileCarriesOn) {
  if (!bus_ || bus_->address().isEmpty()) GTEST_SKIP() << "no dbus-daemon";
  if (daemon_) GTEST_SKIP() << "the Secret Service already runs in this process";
  EXPECT_EQ(keyring.find("quelmarsden.Mirefold.leaderboard", "install-token"), std::nullopt);
  EXPECT_FALSE(keyring.store("quelmarsden.Mirefold.leaderboard", "install-token", "token"));

  testing::ScratchFolder folder;
  FallbackTokenStore store(std::make_shared<KeychainTokenStore>("quelmarsden.Mirefold.leaderboard", "install-token",
                                                                std::make_shared<SecretServiceKeyring>()),
                           std::make_shared<FileTokenStore>(folder.path() / "Tarnwick" / "leaderboard-token"));
  EXPECT_TRUE(store.save("token"));
  EXPECT_EQ(store.load(), "token");
}

bool secretLibraryLoaded() { return testing::isLibraryLoaded("libsecret-1.so.0"); }

// What a fresh process does: the code it ends with tells what went wrong.
[[noreturn]] void firstKeyringCallOfAFreshProcess() {
  if (secretLibraryLoaded()) std::_Exit(2);
  // No bus at all: the call fails at once rather than waiting on a service.
  ::setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/tarnwick-test-bus", 1);
  SecretServiceKeyring keyring;
  if (secretLibraryLoaded()) std::_Exit(3);
  if (keyring.find("quelmarsden.Mirefold.leaderboard", "install-token")) std::_Exit(4);
  if (!secretLibraryLoaded()) std::_Exit(5);
  std::_Exit(0);
}

// The game starts without libsecret and the GIO stack beneath it: the
// keyring opens the library at its first call, which is then answered.
TEST(SecretServiceKeyringLoadingTest, TheFirstCallOfAFreshProcessLoadsTheLibrary) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(firstKeyringCallOfAFreshProcess(), ::testing::ExitedWithCode(0), "");
}

// A Secret Service that takes every call and never answers one, as a
// keyring does while its unlock prompt waits for a player who is not there.
class SilentSecretService final : public QDBusVirtualObject {
 public:
  QString introspect(const QString&) const override { return {}; }
  bool handleMessage(const QDBusMessage&, const QDBusConnection&) override { return true; }
};

// Also before the real service starts: this one takes its name for a while.
TEST_F(SecretServiceKeyringTest, AServiceThatNeverAnswersFailsEachCallByTheDeadline) {
  if (!bus_ || bus_->address().isEmpty()) GTEST_SKIP() << "no dbus-daemon";
  if (daemon_) GTEST_SKIP() << "the Secret Service already runs in this process";
  const QString name = QStringLiteral("silent-secret-service");
  QDBusConnection silent = bus_->connect(name);
  SilentSecretService service;
  ASSERT_TRUE(silent.registerVirtualObject(QStringLiteral("/"), &service, QDBusConnection::SubPath));
  ASSERT_TRUE(silent.registerService(QStringLiteral("org.freedesktop.secrets")));

  SecretServiceKeyring hasty(/*deadline=*/0.2);
  auto calls = std::async(std::launch::async, [&] {
    const bool stored = hasty.store("quelmarsden.Mirefold.leaderboard", "install-token", "token");
    const std::optional<std::string> found = hasty.find("quelmarsden.Mirefold.leaderboard", "install-token");
    hasty.erase("quelmarsden.Mirefold.leaderboard", "install-token");
    return !stored && !found;
  });
  const std::future_status ended = calls.wait_for(std::chrono::seconds(30));
  // Gone from the bus, the service's callers get their answer (an error)
  // from the bus itself, so a failure cannot hang the test as well.
  silent.unregisterService(QStringLiteral("org.freedesktop.secrets"));
  silent.unregisterObject(QStringLiteral("/"));
  bus_->disconnect(name);
  ASSERT_EQ(ended, std::future_status::ready) << "a call waited past its deadline";
  EXPECT_TRUE(calls.get()) << "an unanswered call counts as failed";
}

TEST_F(SecretServiceKeyringTest, StoresReplacesFindsAndErasesOneItem) {
  requireSecretService();
  const std::string service = "quelmarsden.Mirefold.leaderboard";
  EXPECT_EQ(keyring.find(service, "install-token"), std::nullopt);
  ASSERT_TRUE(keyring.store(service, "install-token", "first"));
  EXPECT_EQ(keyring.find(service, "install-token"), "first");
  ASSERT_TRUE(keyring.store(service, "install-token", "second"));
  EXPECT_EQ(keyring.find(service, "install-token"), "second");

  // Items of another server or account are apart.
  ASSERT_TRUE(keyring.store(service + ".localhost:1337", "install-token", "local"));
  EXPECT_EQ(keyring.find(service, "install-token"), "second");
  EXPECT_EQ(keyring.find(service, "other-account"), std::nullopt);

  keyring.erase(service, "install-token");
  EXPECT_EQ(keyring.find(service, "install-token"), std::nullopt);
  EXPECT_EQ(keyring.find(service + ".localhost:1337", "install-token"), "local");
  keyring.erase(service, "install-token");  // nothing there: nothing happens
}

TEST_F(SecretServiceKeyringTest, ASecretThatIsNotTextReadsAsNoToken) {
  requireSecretService();
  ASSERT_TRUE(keyring.store("quelmarsden.Mirefold.leaderboard.bytes", "install-token", std::string("\xFF\xFE", 2)));
  KeychainTokenStore store("quelmarsden.Mirefold.leaderboard.bytes", "install-token",
                           std::make_shared<SecretServiceKeyring>());
  EXPECT_EQ(store.load(), std::nullopt);
  EXPECT_TRUE(store.save("tw_token"));
  EXPECT_EQ(store.load(), "tw_token");
}

}  // namespace
}  // namespace tarnwick
