// Typing at a steady rate into another application through X11, end to end:
// the built game on a virtual X display of the test's own, keys injected
// through XTEST at a schedule the X server itself keeps, and the saved game
// read afterwards. Every key must reach the game's key handler (the key
// counts say so, whatever the timing), and the attack cap of 20 in any
// second must let through what the schedule allows.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "app/AppTestSupport.h"
#include "app/XWindows.h"
#include "support/Json.h"
#include "support/SqlitePreferencesStore.h"

// Xlib's macros clash with ordinary names: its headers come last.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace tarnwick::testing_app {
namespace {

constexpr int kPatienceMs = 15000;

// The schedule: 100 keys, one every 40 ms (25 a second), over 3.96 s.
constexpr int kKeys = 100;
constexpr unsigned long kGapMs = 40;
// The letters typed in turn; each is counted under its own label.
constexpr const char* kLetters = "asdfjkl";

// Types through XTEST on a connection of its own. The X server keeps the
// schedule: each press waits `kGapMs` after the event before it, measured
// by the server, so a busy test process cannot bunch the keys together.
class XTestTypist {
 public:
  explicit XTestTypist(const std::string& display) : display_(XOpenDisplay(display.c_str())) {}
  ~XTestTypist() {
    if (display_) XCloseDisplay(display_);
  }
  bool canType() const {
    int event = 0, error = 0, major = 0, minor = 0;
    return display_ && XTestQueryExtension(display_, &event, &error, &major, &minor);
  }
  // Presses and releases `count` letters, `gapMs` apart; returns once the
  // server has played them all.
  void type(int count, unsigned long gapMs) {
    for (int i = 0; i < count; ++i) {
      const char name[2] = {kLetters[i % 7], '\0'};
      const KeyCode code = XKeysymToKeycode(display_, XStringToKeysym(name));
      XTestFakeKeyEvent(display_, code, True, i == 0 ? CurrentTime : gapMs);
      XTestFakeKeyEvent(display_, code, False, CurrentTime);
    }
    XSync(display_, False);
  }

 private:
  Display* display_;
};

class TypingRateEndToEndTest : public ::testing::Test {
 protected:
  void SetUp() override {
    qtApp();
    if (!std::filesystem::exists(gameExecutable())) GTEST_SKIP() << "the game is not built next to the tests";
    for (const char* tool : {"Xvfb", "dbus-daemon"})
      if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) GTEST_SKIP() << tool << " is missing";
    ASSERT_TRUE(home_.isValid());
    QDir(home_.path()).mkpath(QStringLiteral("data"));
    QDir(home_.path()).mkpath(QStringLiteral("runtime"));
    QFile::setPermissions(home_.path() + QStringLiteral("/runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    xvfb_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    xvfb_.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                         QStringLiteral("0"), QStringLiteral("1280x800x24"),
                                         QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    if (!xvfb_.waitForStarted(kPatienceMs)) GTEST_SKIP() << "Xvfb did not start";
    while (!xvfb_.canReadLine())
      if (!xvfb_.waitForReadyRead(kPatienceMs)) GTEST_SKIP() << "Xvfb gave no display";
    display_ = QStringLiteral(":") + QString::fromUtf8(xvfb_.readLine()).trimmed();
    x_ = std::make_unique<XDisplay>(display_.toStdString());
    ASSERT_TRUE(x_->isOpen());
    typist_ = std::make_unique<XTestTypist>(display_.toStdString());
    if (!typist_->canType()) GTEST_SKIP() << "the X server has no XTEST";
    ASSERT_TRUE(bus_.start());
  }
  void TearDown() override {
    if (game_.state() != QProcess::NotRunning) {
      game_.kill();
      game_.waitForFinished(2000);
    }
    // Before the server goes: Xlib ends the process when its server vanishes.
    typist_.reset();
    x_.reset();
    if (xvfb_.state() != QProcess::NotRunning) {
      xvfb_.terminate();
      if (!xvfb_.waitForFinished(3000)) xvfb_.kill();
      xvfb_.waitForFinished(2000);
    }
  }

  void launch() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display_);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus_.address());
    environment.insert(QStringLiteral("HOME"), home_.path());
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home_.path() + QStringLiteral("/data"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home_.path() + QStringLiteral("/runtime"));
    environment.insert(QStringLiteral("TARNWICK_TRACE_LIFECYCLE"), QStringLiteral("1"));
    // The X11 reader, whatever session the tests run in.
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("x11"));
    game_.setProcessEnvironment(environment);
    game_.setProcessChannelMode(QProcess::MergedChannels);
    game_.start(QString::fromStdString(gameExecutable().string()), {});
    ASSERT_TRUE(game_.waitForStarted(kPatienceMs));
  }
  const std::string& output() {
    game_.waitForReadyRead(0);
    output_ += game_.readAll().toStdString();
    return output_;
  }
  bool traced(const std::string& step) { return output().find("tarnwick: " + step + "\n") != std::string::npos; }

  std::filesystem::path preferencesFile() const {
    return std::filesystem::path(home_.path().toStdString()) / "data" / "Tarnwick" / "preferences.sqlite3";
  }

  QTemporaryDir home_;
  QProcess xvfb_;
  QProcess game_;
  QString display_;
  std::unique_ptr<XDisplay> x_;
  std::unique_ptr<XTestTypist> typist_;
  PrivateBus bus_;
  std::string output_;
};

TEST_F(TypingRateEndToEndTest, EveryKeyReachesTheGameAndTheCapLetsTwentyASecondThrough) {
  {
    // A later run: the window does not open by itself over the typing.
    auto opened = SqlitePreferencesStore::open(preferencesFile());
    ASSERT_TRUE(opened);
    (*opened)->setBool("Mirefold.popoverAutoOpened", true);
  }
  // Another application's window has the keyboard.
  const unsigned long other = x_->openWindow(100, 300, 400, 300);
  ASSERT_NE(other, 0u);
  ASSERT_TRUE(spinUntil([&] { return x_->isViewable(other); }, kPatienceMs));

  ASSERT_NO_FATAL_FAILURE(launch());
  ASSERT_TRUE(spinUntil([&] { return traced("updater"); }, kPatienceMs)) << output();
  ASSERT_TRUE(traced("startMonitoring")) << output();
  x_->focus(other);
  ASSERT_TRUE(spinUntil([&] { return x_->focusedWindow() == other; }, kPatienceMs));
  // Time for the game to see that it is not the active application.
  spinFor(1000);

  typist_->type(kKeys, kGapMs);
  spinFor(1000);
  game_.terminate();
  ASSERT_TRUE(game_.waitForFinished(kPatienceMs)) << output();
  EXPECT_EQ(game_.exitCode(), 0) << output();

  auto opened = SqlitePreferencesStore::open(preferencesFile());
  ASSERT_TRUE(opened);
  const auto saved = (*opened)->dataValue("Mirefold.savedGame.v1");
  ASSERT_TRUE(saved.has_value()) << output();
  const auto parsed = parseJson(std::string(saved->begin(), saved->end()));
  ASSERT_TRUE(parsed);
  const Json& record = *parsed;

  // Not one key lost before the attack cap: every press is in the counts.
  ASSERT_TRUE(record.contains("lifetimeKeyCounts")) << record.dump();
  std::int64_t counted = 0;
  std::ostringstream perLetter;
  for (const auto& [label, count] : record["lifetimeKeyCounts"].items()) {
    counted += count.get<std::int64_t>();
    perLetter << label << "=" << count.get<std::int64_t>() << " ";
  }
  EXPECT_EQ(counted, kKeys) << perLetter.str();
  EXPECT_EQ(record["lifetimeKeyCounts"].value("A", 0), (kKeys + 6) / 7) << perLetter.str();

  // 25 keys a second against a cap of 20 in any second: 80 attacks when the
  // keys are handled as they come (the first 20 of each second of the
  // schedule). A key handled late (a busy machine) counts at the moment it
  // is handled, which can bunch several into one second; the margin allows
  // for a second of such delay. A reader that lost keys before the cap
  // (half of them, as once reported) lands near 47.
  ASSERT_TRUE(record.contains("totalAttacks")) << record.dump();
  const std::int64_t attacks = record["totalAttacks"].get<std::int64_t>();
  RecordProperty("attacks", static_cast<int>(attacks));
  EXPECT_GE(attacks, 60) << output();
  EXPECT_LE(attacks, kKeys);
}

}  // namespace
}  // namespace tarnwick::testing_app
