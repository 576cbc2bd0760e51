// The model's online services and their state: the one leaderboard service
// and everything built over it, the cached account and standing, the
// cloud-save service attached after the first save, the feature-flag loop
// and the account operations the account screens call.
//
// Every account operation keeps a busy flag and ends a failure as one short
// text in `leaderboardError`; none of them fails towards its caller:
//   bool joined = co_await game.registerLeaderboard("Ann Lee");
//   if (!joined) show(*game.leaderboardError.get());
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "leaderboard/LeaderboardGroups.h"
#include "model/stubs/CloudSaveStandIn.h"
#include "model/stubs/WorldEventsStandIn.h"
#include "server/FeatureFlags.h"
#include "server/LeaderboardBatcher.h"
#include "server/LeaderboardService.h"
#include "social/RunShareOutcome.h"
#include "support/Observable.h"
#include "support/Task.h"

namespace tarnwick {

class GameViewModel;

inline constexpr std::string_view kLeaderboardStandingKey = "Mirefold.leaderboardStanding.v1";
inline constexpr std::string_view kLeaderboardStandingDismissedKey = "Mirefold.leaderboardStandingDismissed.v1";

class OnlineState {
 public:
  // Services, const after construction. All of them share `leaderboard`.
  std::shared_ptr<LeaderboardService> leaderboard;
  std::unique_ptr<LeaderboardGroups> leaderboardGroups;
  std::unique_ptr<FeatureFlags> featureFlags;
  std::unique_ptr<WorldEventService> worldEvents;
  std::shared_ptr<LeaderboardBatcher> leaderboardBatcher;

  Observable<std::optional<LeaderboardAccount>> leaderboardAccount;  // did-set reacts to a new account
  Observable<std::optional<LeaderboardStanding>> leaderboardStanding;
  Observable<std::optional<std::string>> dismissedStanding;
  Observable<bool> needsLeaderboardAccount{false};
  // The link of the raid run shared last; in memory only, never saved.
  Observable<std::optional<RunShareLink>> sharedRunLink;
  bool leaderboardRecording = false;

  // The account operations' state (LeaderboardError texts, OnlineState+Account.cpp).
  Observable<bool> isRegisteringLeaderboard{false};  // a registration or a restore runs
  Observable<bool> isRotatingLeaderboardCode{false};
  Observable<std::optional<std::string>> leaderboardError;
  // "Play now, register later" may be offered: the last registration failed
  // for a cause that may pass.
  Observable<bool> canDeferLeaderboard{false};

  // The online loops; none until started. Plain handles, not observed.
  std::optional<TaskHandle> featureFlagTask;  // the 6-hour flag refresh
  std::optional<TaskHandle> featureFlagSoon;  // the pending early refresh
  std::optional<TaskHandle> leaderboardSyncTask;
  std::optional<TaskHandle> leaderboardUploadTask;

  Observable<std::optional<SaveConflict>> saveConflict;
  Observable<bool> saveSyncOnline{true};
  std::unique_ptr<SaveSyncService> saveSync;  // attached once, after the first save

  // Whether the cloud-save service may run: the "cloud-saves" flag is on,
  // an account exists, the model has a store, and the leaderboard was not
  // declined.
  bool cloudSaveEnabled() const;
  // Whether a leaderboard invitation may be offered at all.
  bool canInviteToLeaderboard() const;

  // Reads the standing, the dismissed standing and the recording switch.
  void loadLeaderboardState();

  // Starts the background work of the online services, each part only when
  // it is not running yet.
  void startOnlineServices();
  // The end of onboarding: hides the panel, remembers it for good and starts
  // the online services.
  void completeOnboarding();
  // ------------------------------------------ feature flags (+Flags.cpp)
  // What the server is told of the player with each flag request: the
  // bundle's part, then the model's progress. Reads are observed.
  FlagContext flagContext() const;
  // One refresh 5 s after the last of a burst of requests (a mode change),
  // once the flag task runs and only with a store; no cloud check.
  void refreshFeatureFlagsSoon();

  // ----------------------------------------- the account (+Account.cpp)
  // Registers `username`; true when registered. False at once while a
  // registration or restore runs, without touching the error text.
  Async<bool> registerLeaderboard(std::string username);
  // Takes over the account that `recoveryCode` belongs to; true when done.
  Async<bool> restoreLeaderboard(std::string recoveryCode);
  // A new recovery code (the old one stops working), or none.
  Async<std::optional<std::string>> rotateLeaderboardCode();
  // "Play now, register later": keeps a valid name for the registration
  // retry and starts the online services. Only while deferring is allowed.
  void deferLeaderboard(std::string_view username);
  // Joins again after the leaderboard was declined.
  void rejoinLeaderboard();
  // The server this launch talks to, by the service's own precedence: a
  // usable "MIREFOLD_LEADERBOARD_URL", then on the beta channel a valid
  // stored override, then production.
  WebURL configuredServerURL() const;
  // Beta channel only: stores the choice (none or production: removes it),
  // saves the game and the batch queue to disk, and starts the game again;
  // the new server applies in the new process.
  void relaunchOnServer(const std::optional<WebURL>& url);

  // The player's text for a failed registration or restore (`error` none:
  // a failure of another kind), for a failed code replacement, and whether
  // a failed registration may be deferred.
  static std::string leaderboardFailureText(const std::optional<LeaderboardError>& error);
  static std::string codeReplacementFailureText(const std::optional<LeaderboardError>& error);
  static bool allowsDeferral(const std::optional<LeaderboardError>& error);

 protected:
  void installOnlineHooks();
  // Whether the leaderboard was declined in the service's own store.
  bool leaderboardDeclined() const;
  // From the account read back at construction on, every write of the
  // account runs the change hook (accountChanged).
  void followAccountChanges();
  // The build's release channel and how to start the game again, from the
  // model's arguments.
  std::optional<std::string> releaseChannel_;
  std::function<void()> relaunchApp_;

 private:
  GameViewModel& self();
  const GameViewModel& self() const;

  TaskScope& onlineTasks();
  // A new account id re-identifies analytics; a replaced or removed one
  // drops what belonged to it; a present one refreshes groups and forces a
  // cloud check. A new name alone does nothing.
  void accountChanged(const std::optional<LeaderboardAccount>& old);
  Async<void> featureFlagLoop();
  Async<void> earlyFlagRefresh();
  Async<void> refreshGroups();
  Async<void> forcedCloudCheck();

  std::unique_ptr<TaskScope> onlineTasks_;
};

}  // namespace tarnwick
