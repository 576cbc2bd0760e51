#include "app/TarnwickAppDelegate.h"

#include <QApplication>
#include <QDBusConnection>
#include <QGuiApplication>
#include <QWindow>
#include <QWidget>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "art/seeding/ArtworkCacheSeeding.h"
#include "art/sprites/RaidPetSheet.h"
#include "art/store/ArtworkDiskCache.h"
#include "art/store/ArtworkStore.h"
#include "classic/CallDetector.h"
#include "cloudsave/views/SaveConflictWindow.h"
#include "input/ChosenKeyboardMonitor.h"
#include "input/InputReaderChoice.h"
#include "onboarding/PermissionGuide.h"
#include "platform/dbus/DbusAwayNotices.h"
#include "platform/dbus/NetworkManagerPath.h"
#include "platform/desktop/FrontWindowActivations.h"
#include "platform/desktop/PulseSoundLibrary.h"
#include "platform/evdev/EvdevInputMonitor.h"
#include "platform/evdev/InputAccess.h"
#include "platform/posix/Relaunch.h"
#include "platform/qt/PointerInsideWindows.h"
#include "platform/x11/KeyboardInputMonitor.h"
#include "server/LeaderboardBatcher.h"
#include "services/AppUpdateManager.h"
#include "services/HttpAnalyticsClient.h"
#include "support/Analytics.h"
#include "support/BuildInfo.h"
#include "ui/shell/LocalEventFilter.h"
#include "support/PreferencesStore.h"
#include "support/Scheduler.h"
#include "support/BuildInfo.h"
#include "ui/shell/PopoverOpening.h"

namespace tarnwick::app {

namespace {

// With TARNWICK_TRACE_LIFECYCLE set, each launch and termination step is
// written to the standard error as it runs.
bool tracesLifecycle() {
  const char* value = std::getenv("TARNWICK_TRACE_LIFECYCLE");
  return value && *value && std::string_view(value) != "0";
}

void traceLine(std::string_view step) {
  std::fprintf(stderr, "tarnwick: %.*s\n", static_cast<int>(step.size()), step.data());
}

// How long a newer copy waits for the older one's save before it reads the
// store anyway.
constexpr int kOlderCopyWaitMs = 5000;

}  // namespace

GameViewModel::Arguments TarnwickAppDelegate::modelArguments() {
  GameViewModel::Arguments arguments;
  arguments.saveDefaults = &PreferencesStore::standard();
  arguments.storeOpening = PreferencesStore::standardOpening();
  arguments.missionDate = systemNow;
  arguments.saveBatch = 60;
  arguments.shortFirstBoss = true;
  arguments.cloudSaveDebounce = 20;
  arguments.scheduler = &Scheduler::main();
  arguments.relaunchApp = [] {
    if (!platform::relaunchApp()) std::fputs("tarnwick: the game could not be started again.\n", stderr);
  };

  // Keys and clicks in other applications: the X server's where a real one
  // shows them, the kernel's input devices everywhere else (Wayland,
  // Xwayland, a text console).
  auto gameIsActive = [] {
    // Qt can stay "active" after its last focused window, a popup, has gone;
    // a game with no window shown takes no keys.
    if (QGuiApplication::applicationState() != Qt::ApplicationActive) return false;
    const QWindow* focus = QGuiApplication::focusWindow();
    return focus && focus->isVisible();
  };
  // Which reader hears them is asked of the X server at the monitor's first
  // start or access check, after the tray icon is up.
  arguments.keyboardMonitor = std::make_shared<ChosenKeyboardMonitor>(
      [this, gameIsActive]() -> std::shared_ptr<KeyboardMonitoring> {
        if (inputReader() == InputReader::x11) {
          return std::make_shared<platform::KeyboardInputMonitor>(
              Scheduler::main(),
              platform::GameWindows{gameIsActive, [this](std::uint64_t windowId) { return ownsWindow(windowId); },
                                    [this] { return showsAnyWindow(); }});
        }
        keymap_ = platform::XkbKeymap::forPlayer();
        pointerInside_ = std::make_unique<platform::PointerInsideWindows>();
        platform::PointerInsideWindows* pointer = pointerInside_.get();
        // The devices hear whoever sits at the machine: they are read only
        // while this session is the one in front.
        session_ = std::make_unique<platform::LogindSessionActivity>(QDBusConnection::systemBus());
        session_->start();
        return std::make_shared<platform::EvdevInputMonitor>(
            Scheduler::main(), deviceOpener_, *keymap_,
            platform::OwnWindows{gameIsActive, [pointer] { return pointer->isInside(); }}, platform::kInputDirectory,
            session_.get());
      });
  arguments.keyboardAccessCheck = [this] {
    if (inputReader() == InputReader::x11) return platform::inputMonitoringAvailable();
    return platform::canReadKeyboard(deviceOpener_);
  };
  // The permission guide words its advice by the reader's report, read
  // afresh at each start and poll.
  onboarding::PermissionGuide::shared().setSources(
      [this]() -> std::optional<InputAccessReport> {
        const InputReader reader = inputReader();
        if (reader == InputReader::x11) return platform::currentInputAccessReport(reader, true);
        return platform::currentInputAccessReport(reader, platform::canReadKeyboard(deviceOpener_));
      },
      platform::currentAccount().name);
  // Keys and clicks in the game's own windows.
  arguments.localEvents = std::make_shared<shell::LocalEventFilter>();

  // The front window, and from the window manager's notices the switches
  // between windows. Its X connection is opened at the first reading, or
  // once the icon is up, whichever comes first.
  arguments.frontWindow = [this] { return frontWindow().readFrontWindow(); };
  auto activations = std::make_shared<platform::FrontWindowActivations>(
      Scheduler::main(), arguments.frontWindow, [this] { return frontWindow().windowManagerAnswers(); });
  activations_ = activations;
  arguments.appActivations = std::move(activations);

  // Locks, sleep and the screen saver; the same listener tells the cloud
  // save of every wake.
  auto away = std::make_shared<platform::DbusAwayNotices>(QDBusConnection::systemBus(), QDBusConnection::sessionBus());
  arguments.awayNotices = away;
  arguments.wakeSource = away;
  arguments.networkPathSource = std::make_shared<platform::NetworkManagerPathSource>(QDBusConnection::systemBus());

  // Calls: the sound server's streams and the desktop's inhibitors.
  pulse_ = platform::PulseClient::create("Tarnwick");
  inhibitors_ = std::make_unique<platform::DbusInhibitors>(QDBusConnection::systemBus(), QDBusConnection::sessionBus());
  callSource_ = std::make_unique<platform::DesktopCallSource>(pulse_, inhibitors_.get());
  arguments.readCall = CallDetector::reader(*callSource_, callSource_->applications());
  return arguments;
}

InputReader TarnwickAppDelegate::inputReader() {
  if (!inputReader_) {
    inputReader_ = chooseInputReader(sessionFromEnvironment(std::getenv), [](const std::string& display) {
      return platform::inputMonitoringAvailable(display);
    });
  }
  return *inputReader_;
}

platform::EwmhFrontWindow& TarnwickAppDelegate::frontWindow() {
  if (!frontWindow_) {
    frontWindow_ = std::make_unique<platform::EwmhFrontWindow>(Scheduler::main());
    frontWindow_->setChangeNotice([weak = activations_] {
      if (auto strong = weak.lock()) strong->frontMayHaveChanged();
    });
  }
  return *frontWindow_;
}

bool TarnwickAppDelegate::showsAnyWindow() const {
  // The windows ownsWindow knows but the tray's icon, without asking the X
  // server anything: with every window closed, a key typed elsewhere costs
  // no round trip to find out whose window has the focus.
  return shell::showsAnyGameWindow(statusItem_);
}

bool TarnwickAppDelegate::ownsWindow(std::uint64_t windowId) const {
  if (windowId == 0) return false;
  // The status window and the stand-in window, and any other window the game
  // shows; a window never made native has no id and cannot match.
  for (const QWidget* window : QApplication::topLevelWidgets())
    if (static_cast<std::uint64_t>(window->internalWinId()) == windowId) return true;
  if (statusItem_) {
    if (static_cast<std::uint64_t>(statusItem_->window().internalWinId()) == windowId) return true;
    if (const QWidget* standIn = statusItem_->standInWindow())
      if (static_cast<std::uint64_t>(standIn->internalWinId()) == windowId) return true;
  }
  return false;
}

TarnwickAppDelegate::TarnwickAppDelegate() : ownPID_(std::to_string(::getpid())) {
  waitForOlderCopy();
  // Only a build with an analytics key sends anything; any other keeps the
  // no-op client, whatever the player chose. The client reads the store, so
  // it comes after the older copy has saved.
  analyticsTransport_ = std::make_unique<HttpTransport>(Scheduler::main());
  if (auto client = analyticsClientForBuild(AnalyticsBuildSettings::fromBuildInfo(), Scheduler::main(),
                                            *analyticsTransport_, PreferencesStore::standard())) {
    Analytics::setClient(std::move(client));
  } else {
    analyticsTransport_.reset();
  }
  motion_ = std::make_unique<platform::DesktopMotion>(QDBusConnection::sessionBus());
  motion_->start();
  game_ = std::make_unique<GameViewModel>(modelArguments());
  game_->reduceMotion = [motion = motion_.get()] { return motion->reduceMotion(); };
  game_->setSoundLibrary(std::make_shared<platform::PulseSoundLibrary>(pulse_, platform::soundsFolder()));
  lifecycle_ = std::make_unique<shell::AppLifecycle>(
      *game_, ownPID_, *this,
      shell::AnalyticsSettings{buildInfoValue(BuildInfoKey::analyticsProjectKey).value_or(""),
                               buildInfoValue(BuildInfoKey::analyticsHost).value_or(""), bundleReleaseChannel()});
  if (tracesLifecycle()) lifecycle_->trace = traceLine;
}

TarnwickAppDelegate::~TarnwickAppDelegate() {
  // The client holds the transport; neither outlives the delegate.
  if (analyticsTransport_) Analytics::setClient(nullptr);
}

void TarnwickAppDelegate::attachStatusItem(shell::StatusItem* item) {
  statusItem_ = item;
  storageNoticeShown_.reset();
  if (!statusItem_) return;
  statusItem_->onQuit = [this] { quit(); };
  const StorageNotice& notice = *game_->storageNotice;
  statusItem_->setNotice(notice.text().peek());
  storageNoticeShown_ = notice.text().observe([this, &notice] {
    if (statusItem_) statusItem_->setNotice(notice.text().peek());
  });
}

namespace {

// The creature art that ships with the game goes into the artwork cache
// before anything reads art, so battles have art with no network.
void seedArtworkFromPack() {
  std::error_code error;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return;
  const std::optional<ArtworkPack> pack = locateArtworkPack(exe.parent_path());
  if (!pack) {
    std::fputs("tarnwick: the game's artwork pack is not installed; creature art will be downloaded\n", stderr);
    return;
  }
  const ArtworkSeedReport report = seedArtworkCache(*pack, ArtworkDiskCache::defaultDirectory());
  for (const std::string& failure : report.failures) std::fprintf(stderr, "tarnwick: artwork pack: %s\n", failure.c_str());
}

}  // namespace

void TarnwickAppDelegate::applicationDidFinishLaunching() {
  // The sound server's client loads and connects once the icon is up, so
  // the first cue finds it ready.
  if (pulse_) pulse_->start();
  // The window manager's notices are heard from here on; nothing before
  // asked which window is in front.
  (void)frontWindow();
  seedArtworkFromPack();
  lifecycle_->didFinishLaunching();
}

void TarnwickAppDelegate::applicationWillTerminate() { lifecycle_->willTerminate(); }

void TarnwickAppDelegate::applicationOpenURLs(const std::vector<std::string>& urls) { lifecycle_->openURLs(urls); }

bool TarnwickAppDelegate::applicationContinueUserActivity(const shell::UserActivity& activity) {
  return lifecycle_->continueUserActivity(activity);
}

void TarnwickAppDelegate::quit() { lifecycle_->quit(); }

// ------------------------------------------------------------ the desktop

void TarnwickAppDelegate::becomeAccessory() {
  // The game has no main window: closing its windows never ends it.
  QApplication::setQuitOnLastWindowClosed(false);
}

void TarnwickAppDelegate::watchTerminationSignals() {
  terminationSource_ = platform::TerminationSignalWatch::start(
      Scheduler::main(), [this](int signalNumber) { lifecycle_->terminationSignal(signalNumber); });
  if (!terminationSource_) std::fputs("tarnwick: cannot watch for SIGTERM; a kill ends the game unsaved.\n", stderr);
}

void TarnwickAppDelegate::waitForOlderCopy() {
  instances_ = std::make_unique<platform::SingleInstanceChannel>(QDBusConnection::sessionBus());
  using Older = platform::SingleInstanceChannel::OlderInstance;
  const Older older = instances_->waitForOlderInstance(QString::fromStdString(ownPID_), kOlderCopyWaitMs);
  if (older == Older::noAnswer)
    std::fputs("tarnwick: the running copy of the game did not say it had saved; going on without it.\n", stderr);
  if (!tracesLifecycle()) return;
  switch (older) {
    case Older::none: traceLine("no older instance"); break;
    case Older::saved: traceLine("older instance saved"); break;
    case Older::gone: traceLine("older instance gone"); break;
    case Older::noAnswer: traceLine("older instance did not answer"); break;
    case Older::noBus: traceLine("no session bus"); break;
  }
}

void TarnwickAppDelegate::startInstanceHandshake(const std::string& ownPID) {
  const bool listening = instances_->listen(
      [this](const std::optional<QString>& senderPID) {
        lifecycle_->newInstanceNotice(senderPID ? std::optional<std::string>(senderPID->toStdString())
                                                : std::nullopt);
      },
      [this](const QStringList& urls) {
        std::vector<std::string> links;
        for (const QString& url : urls) links.push_back(url.toStdString());
        lifecycle_->openURLs(links);
      });
  if (!listening) {
    std::fputs("tarnwick: no session bus; other copies of the game will not be noticed.\n", stderr);
    return;
  }
  instances_->announce(QString::fromStdString(ownPID));
}

void TarnwickAppDelegate::answerNewerInstance(const std::string& newerPID) {
  if (instances_) instances_->answerNewerInstance(QString::fromStdString(newerPID));
}

// ------------------------------------------------- services of the launch

void TarnwickAppDelegate::startOnlineServices() { game_->startOnlineServices(); }

void TarnwickAppDelegate::watchSaveConflicts() {
  SaveConflictWindow& conflicts = SaveConflictWindow::shared();
  conflicts.game = game_.get();
  conflicts.sync();
}

void TarnwickAppDelegate::startHeroPrefetch(int maxConcurrentDownloads) {
  ArtworkStore::shared().startHeroPrefetch(maxConcurrentDownloads);
}

void TarnwickAppDelegate::startPrefetch(double delaySeconds, int maxConcurrentDownloads) {
  ArtworkStore::shared().startPrefetch(delaySeconds, maxConcurrentDownloads);
}

Async<void> TarnwickAppDelegate::loadArtwork(std::vector<std::string> names) {
  return ArtworkStore::shared().load(std::move(names));
}

void TarnwickAppDelegate::loadPetSheet(RaidPet pet) { (void)RaidPetSheet::load(pet, std::nullopt); }

void TarnwickAppDelegate::autoOpenWindowOnce() {
  if (statusItem_) shell::autoOpenPopoverOnce(*statusItem_, PreferencesStore::standard(), Scheduler::main());
}

void TarnwickAppDelegate::openWindow() {
  if (statusItem_) shell::openPopover(*statusItem_, Scheduler::main());
}

void TarnwickAppDelegate::startUpdater(std::function<void()> saveBeforeRelaunch) {
  AppUpdateManager& updater = AppUpdateManager::shared();
  if (!updateWindow_) updateWindow_ = std::make_unique<ui::UpdateWindow>();
  updater.window = updateWindow_.get();
  updater.saveBeforeRelaunch = std::move(saveBeforeRelaunch);
  updater.start();
}

void TarnwickAppDelegate::closeBatchWindow() { game_->leaderboardBatcher->closeWindow(); }

void TarnwickAppDelegate::saveBatchQueue() { game_->leaderboardBatcher->save(); }

void TarnwickAppDelegate::drainBatchQueue() {
  // The queue file is written on a thread of its own; waiting for it here
  // puts the last batch on the disk before the process ends.
  LeaderboardBatcher::drainWriterQueue();
}

void TarnwickAppDelegate::terminate() { QCoreApplication::exit(0); }

}  // namespace tarnwick::app
