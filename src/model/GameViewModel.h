// GameViewModel: the whole game's state, one observable object on the main
// thread, built once by the application and kept for the life of the process.
//
// The model is split by concern. Each concern is a base class with its own
// state header and source file (persistence, classic, settings, first run and
// missions, raid state and publication, raid flow, online services, attack
// registration, classic combat, the rush and new game, input monitoring, key,
// click and gesture handling, the idle clock and away detection, the raid
// strike); this class joins them, owns the
// construction order and answers the cloud-save host protocol. A concern's
// operations reach the rest of the model through the joined class.
//
//   MemoryPreferencesStore store;
//   ManualScheduler clock;
//   GameViewModel game({.saveDefaults = &store,
//                       .missionDate = [&] { return clock.now(); },
//                       .scheduler = &clock});
//   game.gold.get();   // 100 on a fresh install; the game is already saved
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "cloudsave/SaveSyncHost.h"
#include "model/ClassicState.h"
#include "model/CombatState.h"
#include "model/FirstRunState.h"
#include "model/IdleClockState.h"
#include "model/InputGateState.h"
#include "model/InputHandlingState.h"
#include "model/MonitoringState.h"
#include "model/OnlineState.h"
#include "model/PersistenceState.h"
#include "model/ProgressState.h"
#include "model/RaidFlowState.h"
#include "model/RaidState.h"
#include "model/RaidStrikeState.h"
#include "model/SettingsState.h"
#include "model/TestRushState.h"
#include "support/BuildInfo.h"
#include "support/Date.h"
#include "support/Scheduler.h"

namespace tarnwick {

class LeaderboardBatcher;
class LeaderboardService;
class NetworkPathSource;
class SaveSyncTransport;
class WakeSource;
class WorldEventTransport;

class GameViewModel final : public SaveSyncHost,
                            public PersistenceState,
                            public ClassicState,
                            public SettingsState,
                            public FirstRunState,
                            public RaidState,
                            public RaidFlowState,
                            public OnlineState,
                            public ProgressState,
                            public InputGateState,
                            public CombatState,
                            public TestRushState,
                            public MonitoringState,
                            public InputHandlingState,
                            public IdleClockState,
                            public RaidStrikeState {
 public:
  struct Arguments {
    // Where the game is stored; none: nothing is read or written at all.
    PreferencesStore* saveDefaults = nullptr;
    // How that store was opened (PreferencesStore::standardOpening()), for
    // what the player is told about it.
    StoreOpening storeOpening;
    // The global input monitor and the check whether it may run; the
    // application passes the desktop's. Without a monitor nothing is
    // captured; without a check access counts as missing.
    std::shared_ptr<KeyboardMonitoring> keyboardMonitor;
    std::function<bool()> keyboardAccessCheck;
    // The application's own input events and its notices of other
    // applications becoming active; none: not watched.
    std::shared_ptr<LocalEventMonitoring> localEvents;
    std::shared_ptr<ApplicationActivations> appActivations;
    // The application id the desktop reports for the game's own windows.
    std::optional<std::string> ownApplicationID{std::string(kGameApplicationID)};
    // The model's clock for missions, minutes of the day and first-launch dates.
    WallClock missionDate = systemNow;
    // The delay of a scheduled save, in seconds.
    double saveBatch = 60;
    // Substitute services; the model makes its own when none is given.
    std::shared_ptr<LeaderboardService> leaderboard;
    std::shared_ptr<LeaderboardBatcher> leaderboardBatcher;
    // The short first boss of a first run.
    bool shortFirstBoss = true;
    std::shared_ptr<SaveSyncTransport> cloudSaveTransport;
    double cloudSaveDebounce = 20;
    // What wakes the cloud-save checks; either may be absent.
    std::shared_ptr<WakeSource> wakeSource;
    std::shared_ptr<NetworkPathSource> networkPathSource;
    std::shared_ptr<WorldEventTransport> worldEventTransport;
    // The build's release channel; only "beta" may choose its server.
    std::optional<std::string> releaseChannel = bundleReleaseChannel();
    // Starts the game again (the server choice); none: it is not started.
    std::function<void()> relaunchApp;
    // The main thread's scheduler; Scheduler::main() when none.
    Scheduler* scheduler = nullptr;
    // The desktop's senses; each may be absent. Without away notices the
    // player is never away, without a front-window reader no front window is
    // known, and without a call reader no call is ever heard.
    std::shared_ptr<AwayNoticeSource> awayNotices;
    FrontWindowSource frontWindow;
    CallReader readCall;
  };

  // The records the model hands to the screens.
  using FightStage = tarnwick::FightStage;
  using BossRank = tarnwick::BossRank;
  using BossFall = tarnwick::BossFall;
  using PetFind = tarnwick::PetFind;

  explicit GameViewModel(Arguments arguments);
  ~GameViewModel() override;
  GameViewModel(const GameViewModel&) = delete;
  GameViewModel& operator=(const GameViewModel&) = delete;

  Scheduler& scheduler() const { return *scheduler_; }

  // The model's roll source: uniform doubles in [0, 1). Replaceable.
  std::function<double()> roguelikeRoll;

  // --- cloud-save host
  void saveNow() override { PersistenceState::saveNow(); }
  // Installs a server copy whole, or nothing (false) when a blob of it does
  // not read (OnlineState+CloudHost.cpp).
  bool applyCloudSave(const SaveSnapshot& snapshot) override;
  bool canApplyCloudSave(const SaveSnapshot& snapshot) const override;
  bool hasNoProgress() const override;
  SaveSnapshotSummary saveSummary() const override;
  void refreshSaveSyncState() override;
  std::optional<std::string> syncAccountID() const override;

  // A token that lives exactly as long as the model: closures handed out
  // hold it weakly and do nothing once the model is gone.
  std::weak_ptr<void> lifetimeToken() const { return alive_; }

 private:
  void wireServices(Arguments& arguments);
  void wireInput(Arguments& arguments);
  void attachCloudSave(Arguments& arguments);

  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace tarnwick
