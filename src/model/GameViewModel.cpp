// Construction of the game model: starting values, service wiring, reading
// the stored game back, the first save, and only then the cloud-save service.

#include "model/GameViewModel.h"

#include "art/store/ArtworkStore.h"
#include "cloudsave/ComputerName.h"
#include "cloudsave/SaveSyncService.h"
#include "cloudsave/SaveTransport.h"
#include "leaderboard/LeaderboardGroups.h"
#include "model/SavedGame.h"
#include "progress/MissionBoard.h"
#include "raid/catalogue/Bestiary.h"
#include "server/FeatureFlags.h"
#include "server/LeaderboardBatcher.h"
#include "server/LeaderboardService.h"
#include "social/WorldEventService.h"
#include "social/WorldEventTransport.h"
#include "support/Analytics.h"
#include "support/Random.h"
#include "wardrobe/HeroWardrobe.h"

namespace tarnwick {

namespace {

// The wardrobe's way to the process's artwork store: a new skin's sheets are
// prepared and every view of artwork redraws.
HeroWardrobe::Artwork wardrobeArtwork(Scheduler& scheduler) {
  HeroWardrobe::Artwork artwork;
  artwork.scheduler = &scheduler;
  artwork.prepareHero = [](std::string heroID) {
    return ArtworkStore::shared().prepareHero(std::move(heroID), std::nullopt);
  };
  artwork.raiseRevision = [] { ArtworkStore::shared().revisions().raise(); };
  return artwork;
}

}  // namespace

GameViewModel::GameViewModel(Arguments arguments) {
  // Starting values.
  scheduler_ = arguments.scheduler ? arguments.scheduler : &Scheduler::main();
  shortFirstBoss = arguments.shortFirstBoss;
  roguelikeRoll = [generator = SplitMix64(systemRandom64())]() mutable { return generator.nextUnit(); };
  encounterNames.set(Bestiary::completeRoster({}));
  analyticsEnabled.set(Analytics::isEnabled());
  wireSenses(std::move(arguments.awayNotices), std::move(arguments.frontWindow), std::move(arguments.readCall));

  installClassicHooks();
  installSettingsHooks();
  installFirstRunHooks();
  installRaidHooks();
  installRaidFlowHooks();
  installOnlineHooks();
  installIdleClockHooks();
  installRaidStrikeHooks();

  wireServices(arguments);
  wireInput(arguments);
  HeroWardrobe::shared().attach(saveDefaults, wardrobeArtwork(*scheduler_));

  PreferencesStore* store = saveDefaults;
  bool onboarded = false;
  if (store) {
    loadCreatureBestiary();
    onboarded = store->boolOr(kOnboardingCompleteKey, false);
  }

  leaderboardAccount.set(leaderboard->account());
  followAccountChanges();

  loadLeaderboardState();
  if (store) {
    loadOnboardingMetrics();
    deriveFirstRun(onboarded);
  }

  showOnboarding.set(onboarded ? false : !isFirstRun.peek());
  needsLeaderboardAccount.set(onboarded && canInviteToLeaderboard() && asksForAccountBeforePlay());
  if (store) {
    readBackTreasureShimmer();
    loadUnreadDefeats();
  }
  readBackFeedbackSwitches();

  bossMaxHP.set(classicBossMaxHP(bossLevel.peek()));
  bossCurrentHP.set(bossMaxHP.peek());

  loadSavedGame(kSavedGameKey);
  if (storedBytes(kSavedGameTestKey)) {
    loadSavedGame(kSavedGameTestKey);
    if (!classicTest.peek()) {
      removeStoredKey(kSavedGameTestKey);
      loadSavedGame(kSavedGameKey);
    }
  }

  loadRaidState();
  refreshCurrentDamage();
  bringMissionsUpToDate();
  checkAchievements(std::nullopt, false);
  readBackAutoBuy();
  autoBuyWeapons();
  refreshStage();
  updateGuardianPhase();
  refreshMissionsReady();
  if (!needsModeSelection.peek()) recordBestiaryEncounter();

  // The first save runs before the cloud-save service exists, so it never
  // marks the cloud copy as changed.
  PersistenceState::saveNow();
  if (store) attachCloudSave(arguments);
}

GameViewModel::~GameViewModel() {
  pendingSaveCall_.cancel();
  // The process's wardrobe outlives the model; it must not keep writing to
  // this model's store or running on its scheduler.
  HeroWardrobe::shared().letGo(saveDefaults);
}

void GameViewModel::wireServices(Arguments& arguments) {
  PreferencesStore* store = arguments.saveDefaults;
  if (arguments.leaderboard) {
    leaderboard = std::move(arguments.leaderboard);
  } else if (store) {
    leaderboard = std::make_shared<LeaderboardService>(*scheduler_, LeaderboardService::Setup{.defaults = store});
  } else {
    leaderboard = std::make_shared<LeaderboardService>(
        *scheduler_, LeaderboardService::Setup{.tokens = std::make_shared<InMemoryTokenStore>()});
  }
  leaderboardGroups = std::make_unique<LeaderboardGroups>(leaderboard, store);
  featureFlags = std::make_unique<FeatureFlags>(leaderboard, store);
  worldEvents = std::make_unique<WorldEventService>(
      arguments.worldEventTransport ? std::move(arguments.worldEventTransport)
                                    : std::make_shared<LeaderboardEventTransport>(leaderboard),
      *scheduler_);
  if (arguments.leaderboardBatcher) {
    leaderboardBatcher = std::move(arguments.leaderboardBatcher);
  } else {
    std::optional<std::filesystem::path> queueFile;
    if (store) queueFile = LeaderboardBatcher::queueFileURL(leaderboard->storageSuffix());
    leaderboardBatcher = std::make_shared<LeaderboardBatcher>(leaderboardDeviceID(store), std::move(queueFile));
  }
  releaseChannel_ = std::move(arguments.releaseChannel);
  relaunchApp_ = std::move(arguments.relaunchApp);
  missionDate = arguments.missionDate ? arguments.missionDate : WallClock(systemNow);
  saveBatch = arguments.saveBatch;
  missions.set(freshMissionBoard(1, 7));
  saveDefaults = store;
  if (store) storageNotice = std::make_unique<StorageNotice>(*store, std::move(arguments.storeOpening));
}

void GameViewModel::wireInput(Arguments& arguments) {
  if (arguments.keyboardMonitor) keyboardMonitor = std::move(arguments.keyboardMonitor);
  if (arguments.keyboardAccessCheck) keyboardAccessCheck = std::move(arguments.keyboardAccessCheck);
  localEvents = std::move(arguments.localEvents);
  appActivations = std::move(arguments.appActivations);
  ownApplicationID = std::move(arguments.ownApplicationID);
}

void GameViewModel::attachCloudSave(Arguments& arguments) {
  SaveSyncService::Setup setup;
  setup.defaults = saveDefaults;
  setup.suffix = leaderboard->storageSuffix();
  setup.transport = arguments.cloudSaveTransport ? std::move(arguments.cloudSaveTransport)
                                                 : std::make_shared<LeaderboardSaveTransport>(leaderboard);
  std::weak_ptr<void> alive = lifetimeToken();
  setup.enabled = [this, alive] { return !alive.expired() && cloudSaveEnabled(); };
  setup.debounce = arguments.cloudSaveDebounce;
  setup.deviceNameSource = [] { return computerName(); };
  setup.scheduler = &scheduler();
  setup.host = this;
  setup.hostAlive = alive;
  setup.wake = std::move(arguments.wakeSource);
  setup.networkPath = std::move(arguments.networkPathSource);
  saveSync = std::make_unique<SaveSyncService>(std::move(setup));
}

}  // namespace tarnwick
