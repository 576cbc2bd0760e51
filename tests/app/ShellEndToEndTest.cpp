// The game as a person meets it, on a virtual X display with a private
// session bus: the tray icon, the window opening by itself on a first run,
// Ctrl+Q, SIGTERM and SIGINT, a second copy of the game, an invitation link,
// a desktop without a tray, and keys typed into another application striking
// the boss. Each test starts its own Xvfb, bus and tray
// host, runs the built game with its steps written to the standard error
// (TARNWICK_TRACE_LIFECYCLE) and watches its windows from the outside.
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/AppTestSupport.h"
#include "app/XWindows.h"
#include "support/Json.h"
#include "support/SqlitePreferencesStore.h"

namespace tarnwick::testing_app {
namespace {

// Generous: parallel tests share the machine with the build.
constexpr int kPatienceMs = 15000;

const std::vector<std::string> kTermination = {"saveNow", "batcher.closeWindow", "batcher.save", "batcher.drain",
                                               "analytics.flush", "stopMonitoring"};

// One run of the game, its standard error collected as it comes.
class Game {
 public:
  Game(const QProcessEnvironment& environment, const QStringList& arguments = {}) {
    process_.setProcessEnvironment(environment);
    process_.setProcessChannelMode(QProcess::MergedChannels);
    process_.start(QString::fromStdString(gameExecutable().string()), arguments);
    process_.waitForStarted(kPatienceMs);
  }
  ~Game() {
    if (process_.state() != QProcess::NotRunning) {
      process_.kill();
      process_.waitForFinished(2000);
    }
  }

  long pid() const { return static_cast<long>(process_.processId()); }
  bool isRunning() const { return process_.state() == QProcess::Running; }

  const std::string& output() {
    process_.waitForReadyRead(0);
    output_ += process_.readAll().toStdString();
    return output_;
  }
  // The steps the game traced, in order.
  std::vector<std::string> steps() {
    std::vector<std::string> found;
    std::istringstream lines(output());
    for (std::string line; std::getline(lines, line);)
      if (line.rfind("tarnwick: ", 0) == 0) found.push_back(line.substr(10));
    return found;
  }
  bool traced(const std::string& step) {
    const auto all = steps();
    return std::find(all.begin(), all.end(), step) != all.end();
  }

  void signal(int signalNumber) { ::kill(static_cast<pid_t>(pid()), signalNumber); }
  // Waits for the end; the exit code, or none when it did not end in time.
  std::optional<int> waitForExit(int limitMs = kPatienceMs) {
    if (!process_.waitForFinished(limitMs)) return std::nullopt;
    output();
    if (process_.exitStatus() != QProcess::NormalExit) return -1;
    return process_.exitCode();
  }

 private:
  QProcess process_;
  std::string output_;
};

// Whether `part` appears in `all` as one unbroken run, after position `from`.
std::optional<std::size_t> findRun(const std::vector<std::string>& all, const std::vector<std::string>& part,
                                   std::size_t from = 0) {
  for (std::size_t i = from; i + part.size() <= all.size(); ++i)
    if (std::equal(part.begin(), part.end(), all.begin() + static_cast<std::ptrdiff_t>(i))) return i;
  return std::nullopt;
}

std::string joined(const std::vector<std::string>& steps) {
  std::string text;
  for (const auto& step : steps) text += step + "\n";
  return text;
}

class ShellEndToEndTest : public ::testing::Test {
 protected:
  void SetUp() override {
    qtApp();
    if (!std::filesystem::exists(gameExecutable())) GTEST_SKIP() << "the game is not built next to the tests";
    for (const char* tool : {"Xvfb", "dbus-daemon"})
      if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) GTEST_SKIP() << tool << " is missing";
    ASSERT_TRUE(home_.isValid());
    QDir(home_.path()).mkpath(QStringLiteral("data"));
    QDir(home_.path()).mkpath(QStringLiteral("runtime"));
    QFile::setPermissions(home_.path() + QStringLiteral("/runtime"), QFileDevice::ReadOwner |
                                                                          QFileDevice::WriteOwner |
                                                                          QFileDevice::ExeOwner);

    xvfb_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    xvfb_.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                         QStringLiteral("0"), QStringLiteral("1280x800x24"),
                                         QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    ASSERT_TRUE(xvfb_.waitForStarted(kPatienceMs));
    while (!xvfb_.canReadLine()) ASSERT_TRUE(xvfb_.waitForReadyRead(kPatienceMs)) << "Xvfb gave no display";
    display_ = QStringLiteral(":") + QString::fromUtf8(xvfb_.readLine()).trimmed();
    x_ = std::make_unique<XDisplay>(display_.toStdString());
    ASSERT_TRUE(x_->isOpen());
    ASSERT_TRUE(bus_.start());
  }
  void TearDown() override {
    games_.clear();
    // Before the server goes: Xlib ends the process when its server vanishes.
    x_.reset();
    for (QProcess* helper : {&tray_, &xvfb_}) {
      if (helper->state() != QProcess::NotRunning) {
        helper->terminate();
        if (!helper->waitForFinished(3000)) helper->kill();
        helper->waitForFinished(2000);
      }
    }
  }

  // The tools a test drives the desktop with; scripts/bootstrap installs them.
  static std::optional<std::string> missingTool(std::initializer_list<const char*> tools) {
    for (const char* tool : tools)
      if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) return std::string(tool);
    return std::nullopt;
  }

  void startTray() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display_);
    tray_.setProcessEnvironment(environment);
    tray_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    tray_.start(QStringLiteral("trayer"), {QStringLiteral("--edge"), QStringLiteral("top"), QStringLiteral("--align"),
                                          QStringLiteral("right"), QStringLiteral("--widthtype"),
                                          QStringLiteral("pixel"), QStringLiteral("--width"), QStringLiteral("100"),
                                          QStringLiteral("--height"), QStringLiteral("24")});
    ASSERT_TRUE(tray_.waitForStarted(kPatienceMs));
    ASSERT_TRUE(spinUntil([&] { return x_->hasTray(); }, kPatienceMs)) << "the tray host did not come up";
  }

  QProcessEnvironment environment() const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display_);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus_.address());
    environment.insert(QStringLiteral("HOME"), home_.path());
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home_.path() + QStringLiteral("/data"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home_.path() + QStringLiteral("/runtime"));
    environment.insert(QStringLiteral("TARNWICK_TRACE_LIFECYCLE"), QStringLiteral("1"));
    return environment;
  }

  Game& launch(const QStringList& arguments = {}) {
    games_.push_back(std::make_unique<Game>(environment(), arguments));
    return *games_.back();
  }

  std::filesystem::path preferencesFile() const {
    return std::filesystem::path(home_.path().toStdString()) / "data" / "Tarnwick" / "preferences.sqlite3";
  }
  std::shared_ptr<SqlitePreferencesStore> preferences() const {
    auto opened = SqlitePreferencesStore::open(preferencesFile());
    return opened ? *opened : nullptr;
  }

  // What the player sees of a game.
  std::optional<XWindowInfo> trayIcon(long pid) const {
    for (const auto& window : x_->windowsOf(pid))
      if (!window.topLevel && window.viewable) return window;
    return std::nullopt;
  }
  std::optional<XWindowInfo> popup(long pid) const {
    for (const auto& window : x_->windowsOf(pid))
      if (window.topLevel && window.viewable && window.overrideRedirect && window.width >= 100) return window;
    return std::nullopt;
  }
  std::optional<XWindowInfo> standIn(long pid) const {
    for (const auto& window : x_->windowsOf(pid))
      if (window.topLevel && window.viewable && !window.overrideRedirect) return window;
    return std::nullopt;
  }

  void xdotool(const QStringList& arguments) {
    QProcess tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display_);
    tool.setProcessEnvironment(environment);
    tool.start(QStringLiteral("xdotool"), arguments);
    ASSERT_TRUE(tool.waitForFinished(kPatienceMs));
    ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
  }

  // The game ends cleanly, having run the termination sequence once, last.
  void expectCleanEnd(Game& game) {
    const auto code = game.waitForExit();
    ASSERT_TRUE(code.has_value()) << "the game did not end\n" << game.output();
    EXPECT_EQ(*code, 0) << game.output();
    const auto steps = game.steps();
    ASSERT_GE(steps.size(), kTermination.size());
    EXPECT_EQ(std::vector<std::string>(steps.end() - static_cast<std::ptrdiff_t>(kTermination.size()), steps.end()),
              kTermination)
        << joined(steps);
  }

  QTemporaryDir home_;
  QProcess xvfb_;
  QProcess tray_;
  QString display_;
  std::unique_ptr<XDisplay> x_;
  PrivateBus bus_;
  std::vector<std::unique_ptr<Game>> games_;
};

TEST_F(ShellEndToEndTest, OnAFirstRunTheWindowOpensOnceAndCtrlQSavesAndEnds) {
  if (auto tool = missingTool({"trayer", "xdotool"})) GTEST_SKIP() << *tool << " is missing";
  ASSERT_NO_FATAL_FAILURE(startTray());
  Game& first = launch();
  ASSERT_TRUE(spinUntil([&] { return trayIcon(first.pid()).has_value(); }, kPatienceMs))
      << "no tray icon\n" << first.output();
  ASSERT_TRUE(spinUntil([&] { return popup(first.pid()).has_value(); }, kPatienceMs))
      << "the window did not open by itself\n" << first.output();
  // It hangs from the icon, below the top panel.
  EXPECT_GT(popup(first.pid())->y, trayIcon(first.pid())->y);

  ASSERT_NO_FATAL_FAILURE(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+q")}));
  expectCleanEnd(first);
  const auto steps = first.steps();
  const auto quit = findRun(steps, {"quit", "saveNow", "stopMonitoring", "analytics.flush", "terminate"});
  ASSERT_TRUE(quit) << joined(steps);
  EXPECT_TRUE(findRun(steps, kTermination, *quit + 5)) << joined(steps);

  auto stored = preferences();
  ASSERT_TRUE(stored);
  EXPECT_TRUE(stored->dataValue("Mirefold.savedGame.v1").has_value());
  EXPECT_EQ(stored->boolValue("Mirefold.popoverAutoOpened"), true);
  stored.reset();

  // A later run: the icon comes back, the window stays shut until clicked.
  Game& later = launch();
  ASSERT_TRUE(spinUntil([&] { return trayIcon(later.pid()).has_value(); }, kPatienceMs)) << later.output();
  spinFor(2500);
  EXPECT_FALSE(popup(later.pid()).has_value()) << "the window opened by itself again";
  const XWindowInfo icon = *trayIcon(later.pid());
  ASSERT_NO_FATAL_FAILURE(xdotool({QStringLiteral("mousemove"), QString::number(icon.x + icon.width / 2),
           QString::number(icon.y + icon.height / 2), QStringLiteral("click"), QStringLiteral("1")}));
  EXPECT_TRUE(spinUntil([&] { return popup(later.pid()).has_value(); }, kPatienceMs)) << "a click did not open it";
  ASSERT_NO_FATAL_FAILURE(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+q")}));
  expectCleanEnd(later);
}

TEST_F(ShellEndToEndTest, ASecondCopyMakesTheFirstSaveAndQuitAndNeitherHeedsItsOwnNotice) {
  if (auto tool = missingTool({"trayer"})) GTEST_SKIP() << *tool << " is missing";
  ASSERT_NO_FATAL_FAILURE(startTray());
  Game& older = launch();
  ASSERT_TRUE(spinUntil([&] { return trayIcon(older.pid()).has_value(); }, kPatienceMs)) << older.output();
  ASSERT_TRUE(spinUntil([&] { return older.traced("notice from this instance: ignored"); }, kPatienceMs))
      << older.output();
  EXPECT_TRUE(older.isRunning());

  Game& newer = launch();
  expectCleanEnd(older);
  const auto steps = older.steps();
  EXPECT_TRUE(findRun(steps, {"notice from newer instance " + std::to_string(newer.pid()), "saveNow",
                              "answer newer instance", "terminate"}))
      << joined(steps);

  // The newer copy stays, with its icon, having heard only itself.
  ASSERT_TRUE(spinUntil([&] { return trayIcon(newer.pid()).has_value(); }, kPatienceMs)) << newer.output();
  spinFor(1000);
  EXPECT_TRUE(newer.isRunning());
  EXPECT_TRUE(newer.traced("notice from this instance: ignored")) << newer.output();
  for (const auto& step : newer.steps()) EXPECT_EQ(step.rfind("notice from newer", 0), std::string::npos);

  newer.signal(SIGTERM);
  expectCleanEnd(newer);
  EXPECT_TRUE(newer.traced("signal SIGTERM"));
}

TEST_F(ShellEndToEndTest, ARelaunchKeepsWhatTheOlderCopyPlayedSinceItsLastSave) {
  if (auto tool = missingTool({"xdotool"})) GTEST_SKIP() << *tool << " is missing";
  {
    auto stored = preferences();
    ASSERT_TRUE(stored);
    stored->setBool("Mirefold.popoverAutoOpened", true);
  }
  // Another application's window has the keyboard; the game counts the keys.
  const unsigned long other = x_->openWindow(100, 300, 400, 300);
  ASSERT_NE(other, 0u);
  ASSERT_TRUE(spinUntil([&] { return x_->isViewable(other); }, kPatienceMs));
  auto typeIntoOther = [&](const QString& text) {
    x_->focus(other);
    ASSERT_TRUE(spinUntil([&] { return x_->focusedWindow() == other; }, kPatienceMs));
    ASSERT_NO_FATAL_FAILURE(
        xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("120"), text}));
    spinFor(500);
  };

  Game& older = launch();
  ASSERT_TRUE(spinUntil([&] { return older.traced("updater"); }, kPatienceMs)) << older.output();
  EXPECT_TRUE(older.traced("no older instance")) << older.output();
  // Played within the save batch: nothing of it is stored yet.
  ASSERT_NO_FATAL_FAILURE(typeIntoOther(QStringLiteral("strikes")));

  // Started again from the menu: the older copy saves, says so, and goes;
  // only then does the newer one read the game.
  Game& newer = launch();
  expectCleanEnd(older);
  ASSERT_TRUE(spinUntil([&] { return newer.traced("updater"); }, kPatienceMs)) << newer.output();
  const auto steps = newer.steps();
  ASSERT_FALSE(steps.empty());
  EXPECT_TRUE(steps.front() == "older instance saved" || steps.front() == "older instance gone") << joined(steps);

  ASSERT_NO_FATAL_FAILURE(typeIntoOther(QStringLiteral("ab")));
  newer.signal(SIGTERM);
  expectCleanEnd(newer);

  auto stored = preferences();
  ASSERT_TRUE(stored);
  const auto saved = stored->dataValue("Mirefold.savedGame.v1");
  ASSERT_TRUE(saved.has_value());
  const auto record = parseJson(std::string(saved->begin(), saved->end()));
  ASSERT_TRUE(record);
  ASSERT_TRUE(record->contains("lifetimeKeyCounts")) << record->dump();
  // Both copies' strokes: the older one's seven and the newer one's two.
  EXPECT_EQ((*record)["lifetimeKeyCounts"].value("S", 0), 2) << record->dump();
  EXPECT_EQ((*record)["lifetimeKeyCounts"].value("A", 0), 1) << record->dump();
  EXPECT_GE((*record)["totalAttacks"].get<std::int64_t>(), 9) << record->dump();
}

TEST_F(ShellEndToEndTest, AnInvitationLinkWithWorkspacesOffDoesNothing) {
  {
    auto stored = preferences();
    ASSERT_TRUE(stored);
    const std::string flags = R"({"workspaces":false})";
    stored->setData("Mirefold.featureFlags", PrefValue::Data(flags.begin(), flags.end()));
    stored->setBool("Mirefold.popoverAutoOpened", true);
  }
  if (auto tool = missingTool({"trayer"})) GTEST_SKIP() << *tool << " is missing";
  ASSERT_NO_FATAL_FAILURE(startTray());
  Game& game = launch();
  ASSERT_TRUE(spinUntil([&] { return trayIcon(game.pid()).has_value(); }, kPatienceMs)) << game.output();
  ASSERT_TRUE(spinUntil([&] { return game.traced("updater"); }, kPatienceMs)) << game.output();

  // The link's own process hands it over and ends; the game stays as it was.
  Game& link = launch({QStringLiteral("tarnwick://join/ABCD2345")});
  const auto linkCode = link.waitForExit();
  ASSERT_TRUE(linkCode.has_value()) << "the link's process became a game of its own\n" << link.output();
  EXPECT_EQ(*linkCode, 0);
  EXPECT_TRUE(link.steps().empty()) << link.output();
  ASSERT_TRUE(spinUntil([&] { return game.traced("link ignored: workspaces off"); }, kPatienceMs)) << game.output();
  spinFor(1000);
  EXPECT_TRUE(game.isRunning());
  EXPECT_FALSE(popup(game.pid()).has_value());
  EXPECT_FALSE(game.traced("link handed to the groups"));

  game.signal(SIGINT);
  expectCleanEnd(game);
  EXPECT_TRUE(game.traced("signal SIGINT"));
  auto stored = preferences();
  ASSERT_TRUE(stored);
  // The groups write their keys back at every launch (with the server's
  // storage suffix): no pending code is stored as null.
  for (const std::string& name : stored->keys()) {
    if (!name.starts_with("Mirefold.leaderboard.invite")) continue;
    const auto invite = stored->dataValue(name);
    ASSERT_TRUE(invite) << name;
    EXPECT_EQ(std::string(invite->begin(), invite->end()), "null") << name;
  }
}

TEST_F(ShellEndToEndTest, WithoutATrayASmallWindowStandsInAndSaysSoOnce) {
  Game& game = launch();
  ASSERT_TRUE(spinUntil([&] { return standIn(game.pid()).has_value(); }, kPatienceMs)) << game.output();
  const XWindowInfo window = *standIn(game.pid());
  EXPECT_TRUE(window.above);
  EXPECT_LT(window.width, 300);
  EXPECT_FALSE(trayIcon(game.pid()).has_value());
  ASSERT_TRUE(spinUntil([&] { return game.traced("updater"); }, kPatienceMs)) << game.output();

  game.signal(SIGTERM);
  expectCleanEnd(game);
  const std::string& said = game.output();
  const std::string notice = "this desktop has no system tray; showing a small window instead.";
  const auto first = said.find(notice);
  ASSERT_NE(first, std::string::npos) << said;
  EXPECT_EQ(said.find(notice, first + 1), std::string::npos);
}

TEST_F(ShellEndToEndTest, KeysTypedIntoAnotherApplicationStrikeTheBossAndAreSaved) {
  if (auto tool = missingTool({"trayer", "xdotool"})) GTEST_SKIP() << *tool << " is missing";
  ASSERT_NO_FATAL_FAILURE(startTray());
  Game& game = launch();
  ASSERT_TRUE(spinUntil([&] { return popup(game.pid()).has_value(); }, kPatienceMs))
      << "the window did not open by itself\n" << game.output();
  ASSERT_TRUE(spinUntil([&] { return game.traced("updater"); }, kPatienceMs)) << game.output();

  // Another application's window, away from the tray; a click on it closes
  // the game's window, and it takes the keyboard.
  const unsigned long other = x_->openWindow(100, 300, 400, 300);
  ASSERT_NE(other, 0u);
  ASSERT_TRUE(spinUntil([&] { return x_->isViewable(other); }, kPatienceMs));
  ASSERT_NO_FATAL_FAILURE(xdotool({QStringLiteral("mousemove"), QStringLiteral("300"), QStringLiteral("450"),
                                   QStringLiteral("click"), QStringLiteral("1")}));
  ASSERT_TRUE(spinUntil([&] { return !popup(game.pid()).has_value(); }, kPatienceMs)) << "the window stayed open";
  x_->focus(other);
  ASSERT_TRUE(spinUntil([&] { return x_->focusedWindow() == other; }, kPatienceMs));
  // Time for the game to see that it is no longer the active application.
  spinFor(1500);

  ASSERT_NO_FATAL_FAILURE(xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("250"),
                                   QStringLiteral("strikes")}));
  spinFor(1000);

  // The normal quit: the window opened from the icon, then Ctrl+Q.
  const XWindowInfo icon = *trayIcon(game.pid());
  ASSERT_NO_FATAL_FAILURE(xdotool({QStringLiteral("mousemove"), QString::number(icon.x + icon.width / 2),
                                   QString::number(icon.y + icon.height / 2), QStringLiteral("click"),
                                   QStringLiteral("1")}));
  ASSERT_TRUE(spinUntil([&] { return popup(game.pid()).has_value(); }, kPatienceMs)) << "a click did not open it";
  ASSERT_NO_FATAL_FAILURE(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+q")}));
  expectCleanEnd(game);
  EXPECT_TRUE(game.traced("quit")) << game.output();

  auto stored = preferences();
  ASSERT_TRUE(stored);
  const auto saved = stored->dataValue("Mirefold.savedGame.v1");
  ASSERT_TRUE(saved.has_value());
  const auto parsed = parseJson(std::string(saved->begin(), saved->end()));
  ASSERT_TRUE(parsed);
  const Json& record = *parsed;
  // A fresh game has struck nothing: no attacks and the first boss unhurt.
  ASSERT_TRUE(record.contains("totalAttacks")) << record.dump();
  // Each letter of "strikes" struck once; only the other window saw them.
  EXPECT_GE(record["totalAttacks"].get<std::int64_t>(), 7) << record.dump();
  ASSERT_TRUE(record.contains("lifetimeKeyCounts")) << record.dump();
  EXPECT_EQ(record["lifetimeKeyCounts"].value("S", 0), 2) << record.dump();
  EXPECT_EQ(record["lifetimeKeyCounts"].value("K", 0), 1) << record.dump();
  const bool bossHurt = record.value("bossLevel", 1) > 1 ||
                        (record.contains("bossMaxHP") &&
                         record["bossCurrentHP"].get<double>() < record["bossMaxHP"].get<double>());
  EXPECT_TRUE(bossHurt) << record.dump();
}

}  // namespace
}  // namespace tarnwick::testing_app
