// The model's online services and their state: the one leaderboard service
// and everything built over it, the cached account and standing, the
// cloud-save service attached after the first save, the feature-flag,
// upload and registration loops, the account operations the account screens
// call, and the world-event glue of raid runs.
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

#include "cloudsave/SaveConflict.h"
#include "server/FlagRecords.h"
#include "server/LeaderboardAccount.h"
#include "server/LeaderboardBatch.h"
#include "server/WebURL.h"
#include "social/RunShareOutcome.h"
#include "social/WorldEventSnapshot.h"
#include "social/WorldEventTag.h"
#include "support/Date.h"
#include "support/Observable.h"
#include "support/Result.h"
#include "support/Task.h"

namespace tarnwick {

class FeatureFlags;
class GameViewModel;
class LeaderboardBatcher;
class LeaderboardGroups;
class LeaderboardService;
class SaveSyncService;
class WorldEventService;
enum class SaveSyncError;

inline constexpr std::string_view kLeaderboardStandingKey = "Mirefold.leaderboardStanding.v1";
inline constexpr std::string_view kLeaderboardStandingDismissedKey = "Mirefold.leaderboardStandingDismissed.v1";

class OnlineState {
 public:
  // Out of line, where the services held by pointer are complete.
  OnlineState();
  ~OnlineState();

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
  std::optional<TaskHandle> leaderboardSyncTask;    // the registration retry; cleared when it ends
  std::optional<TaskHandle> leaderboardUploadTask;  // once per process, never cleared

  Observable<std::optional<SaveConflict>> saveConflict;
  Observable<bool> saveSyncOnline{true};
  std::unique_ptr<SaveSyncService> saveSync;  // attached once, after the first save

  // The world event of the player's group (+WorldEvents.cpp).
  Observable<std::optional<WorldEventSnapshot>> worldEventToday;  // from the last check
  Observable<std::optional<WorldEventSnapshot>> worldEventParty;  // of the event joined or fought
  Observable<bool> worldEventJoining{false};
  Observable<std::optional<std::string>> worldEventNotice;  // why the last join did not succeed
  Observable<std::optional<Date>> worldEventCheckedAt;      // when the last check started
  Observable<bool> worldEventChecking{false};

  // Whether the cloud-save service may run: the "cloud-saves" flag is on,
  // an account exists, the model has a store, and the leaderboard was not
  // declined.
  bool cloudSaveEnabled() const;
  // Whether a leaderboard invitation may be offered at all.
  bool canInviteToLeaderboard() const;

  // Work a screen starts that must finish after the screen is gone (a
  // registration, a restore, a code shown or replaced, a share): it lives as
  // long as the model. A completion reaches its view only through a weak handle.
  TaskScope& screenRequests();

  // Reads the standing, the dismissed standing and the recording switch.
  void loadLeaderboardState();

  // Starts the background work of the online services, each part only when
  // it is not running yet.
  void startOnlineServices();
  // The end of onboarding: hides the panel, remembers it for good and starts
  // the online services.
  void completeOnboarding();

  // ------------------------------------------------- the loops (+Loops.cpp)
  // Registers the name kept for later, or, with an account or no pending
  // name, checks the account with the server; never fails.
  Async<void> registerPendingName();
  // The upload loop: an upload now, then every 300 s with the open window
  // closed first. Once per process, with a store only.
  void startLeaderboardUpload();
  // One upload of the queued batches and what the answer means for the
  // player: the standing, a ban (recording stops), a lost registration.
  Async<void> uploadLeaderboardBatches();
  // The server's standing; good counts as none. Stored, and captured when
  // it changed.
  void applyLeaderboardStanding(const LeaderboardStanding& standing);
  // The warned or suspended standing unless the player dismissed exactly
  // this one ("<state>:<strikes>"). Reads are observed.
  std::optional<LeaderboardStanding> standingNotice() const;
  void dismissStandingNotice();
  // "warned:2"
  static std::string standingKey(const LeaderboardStanding& standing);

  // ----------------------------------- world events (+WorldEvents.cpp)
  // A store, the flags "workspaces" and "world-event", and an account.
  bool worldEventsAvailable() const;
  // The selected cached guild, else the first cached guild, else none.
  std::optional<std::string> worldEventGroupID() const;
  // From the idle tick: in raid mode starts a check at most every 300 s
  // (counted from the start of the last one); never waits.
  void checkWorldEventIfDue(Date now);
  // Fetches the group's event of the day and offers its boss to a run that
  // is choosing a foe, or takes event offers away when there is none to fight.
  Async<void> checkWorldEvent(Date now);
  // The foe choice of an event offer: joins, then chooses the offer that
  // still carries the event; a refused join leaves a notice.
  void joinWorldEvent(WorldEventTag tag);
  // From the idle tick: withdraws the event foe once its day is over, else
  // reports the player's share while fighting it or dead.
  void syncWorldEventFight(Date now);
  // The party's snapshot: the boss's fall, the day's end, or the foe's
  // health scaled to what the whole party has left.
  void applyWorldEventParty(WorldEventSnapshot snapshot);

  // --------------------------------------- save conflicts (+CloudHost.cpp)
  // Settles the service's pending conflict with the player's choice; a
  // failure comes back unchanged. Without a pending conflict it only clears
  // `saveConflict`.
  Async<Status<SaveSyncError>> resolveSaveConflict(SaveConflictChoice choice);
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
  Async<void> registrationRetryLoop();
  Async<void> uploadLoop();
  // Registers again under the known name after the token went missing.
  Async<void> registerAgain();
  Async<void> joinThenChoose(WorldEventTag tag);
  Async<void> reportWorldEventShare(std::string eventID, bool fallen, Date now, double contribution);
  // The event foe leaves: 13 rolls, the run's withdrawal, the service's
  // fight ended, no party, the raid state stored.
  void withdrawWorldEventFoe();

  std::unique_ptr<TaskScope> onlineTasks_;
  std::unique_ptr<TaskScope> screenRequests_;
};

}  // namespace tarnwick
