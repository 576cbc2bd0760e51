#include "ui/shell/AppLifecycle.h"

#include <csignal>

#include "leaderboard/LeaderboardGroups.h"
#include "raid/engine/RoguelikeLegacy.h"
#include "server/FeatureFlags.h"
#include "support/Analytics.h"
#include "wardrobe/PetWardrobe.h"

namespace tarnwick::shell {

namespace {

// Artwork downloads at a time while prefetching.
constexpr int kPrefetchDownloads = 3;
// Everything but the heroes waits this long, so start-up is not slowed down.
constexpr double kPrefetchDelay = 10;

}  // namespace

AppLifecycle::AppLifecycle(GameViewModel& game, std::string ownPID, LifecycleHost& host,
                           AnalyticsSettings analytics)
    : game_(game),
      ownPID_(std::move(ownPID)),
      host_(host),
      analytics_(std::move(analytics)),
      tasks_(game.scheduler()) {}

void AppLifecycle::step(std::string_view name) {
  if (trace) trace(name);
}

void AppLifecycle::didFinishLaunching() {
  if (launched_) return;
  launched_ = true;

  step("analytics.configure");
  Analytics::configure(analytics_.projectKey, analytics_.host, analytics_.releaseChannel);
  identifyAccount();

  step("accessory");
  host_.becomeAccessory();

  // No window is open yet.
  step("isOnScreen=false");
  game_.setOnScreen(false);

  step("terminationSignals");
  host_.watchTerminationSignals();

  step("instanceHandshake");
  host_.startInstanceHandshake(ownPID_);

  step("startMonitoring");
  game_.startMonitoring();

  step("startOnlineServices");
  host_.startOnlineServices();

  step("saveConflictWindow");
  host_.watchSaveConflicts();

  step("artworkPrefetch");
  host_.startHeroPrefetch(kPrefetchDownloads);
  host_.startPrefetch(kPrefetchDelay, kPrefetchDownloads);

  step("petSheets");
  warmUpPetSheets();

  if (game_.isFirstRun.get()) {
    step("autoOpenPopoverOnce");
    host_.autoOpenWindowOnce();
  }

  step("updater");
  std::weak_ptr<int> alive = alive_;
  host_.startUpdater([this, alive] {
    if (!alive.expired()) game_.saveNow();
  });
}

void AppLifecycle::identifyAccount() {
  const auto& account = game_.leaderboardAccount.get();
  if (!account || !Analytics::isEnabled()) return;
  if (Analytics::hashedIdentity(account->id) == Analytics::distinctId()) return;
  step("analytics.identify");
  Analytics::identify(account->id);
}

void AppLifecycle::warmUpPetSheets() {
  std::vector<RaidPet> pets = game_.legacy.get().pets();
  if (pets.empty()) return;
  tasks_.spawn(loadPetSheets(std::move(pets)));
}

Async<void> AppLifecycle::loadPetSheets(std::vector<RaidPet> pets) {
  std::vector<std::string> names;
  names.reserve(pets.size());
  for (RaidPet pet : pets) names.push_back(PetWardrobe::defaultAsset(pet));
  co_await host_.loadArtwork(std::move(names));
  for (RaidPet pet : pets) host_.loadPetSheet(pet);
}

void AppLifecycle::willTerminate() {
  if (terminated_) return;
  terminated_ = true;

  step("saveNow");
  game_.saveNow();
  step("batcher.closeWindow");
  host_.closeBatchWindow();
  step("batcher.save");
  host_.saveBatchQueue();
  step("batcher.drain");
  host_.drainBatchQueue();
  if (Analytics::isEnabled()) {
    // The last send waits for its answer: no event loop runs after this.
    step("analytics.flush");
    Analytics::close();
  }
  step("stopMonitoring");
  game_.stopMonitoring();
}

void AppLifecycle::quit() {
  step("quit");
  step("saveNow");
  game_.saveNow();
  step("stopMonitoring");
  game_.stopMonitoring();
  if (Analytics::isEnabled()) {
    step("analytics.flush");
    Analytics::flush();
  }
  step("terminate");
  host_.terminate();
}

void AppLifecycle::terminationSignal(int signalNumber) {
  step(signalNumber == SIGINT ? "signal SIGINT" : signalNumber == SIGTERM ? "signal SIGTERM" : "signal");
  step("terminate");
  host_.terminate();
}

void AppLifecycle::newInstanceNotice(const std::optional<std::string>& senderPID) {
  if (!senderPID) {
    step("notice without text: ignored");
    return;
  }
  if (*senderPID == ownPID_) {
    step("notice from this instance: ignored");
    return;
  }
  step("notice from newer instance " + *senderPID);
  step("saveNow");
  game_.saveNow();
  step("answer newer instance");
  host_.answerNewerInstance(*senderPID);
  step("terminate");
  host_.terminate();
}

bool AppLifecycle::workspacesOn() const {
  return game_.featureFlags->isOn(FeatureFlag::workspaces);
}

bool AppLifecycle::takeJoinLink(const std::string& url) {
  const std::optional<WebURL> link = WebURL::parse(url);
  return link && game_.leaderboardGroups->handleJoinLink(*link);
}

void AppLifecycle::openURLs(const std::vector<std::string>& urls) {
  for (const std::string& url : urls) {
    if (!workspacesOn()) {
      step("link ignored: workspaces off");
      continue;
    }
    step("link handed to the groups");
    if (takeJoinLink(url)) {
      step("openPopover");
      host_.openWindow();
    }
  }
}

bool AppLifecycle::continueUserActivity(const UserActivity& activity) {
  if (activity.kind != UserActivity::Kind::webBrowsing || !activity.webPageURL || !workspacesOn()) return false;
  step("link handed to the groups");
  if (!takeJoinLink(*activity.webPageURL)) return false;
  step("openPopover");
  host_.openWindow();
  return true;
}

}  // namespace tarnwick::shell
