// The model's online services and their state: the one leaderboard service
// and everything built over it, the cached account and standing, and the
// cloud-save service attached after the first save.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "leaderboard/LeaderboardGroups.h"
#include "model/stubs/CloudSaveStandIn.h"
#include "model/stubs/WorldEventsStandIn.h"
#include "server/FeatureFlags.h"
#include "server/LeaderboardBatcher.h"
#include "social/RunShareOutcome.h"
#include "support/Observable.h"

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
  // Asks the feature flags for an early refresh (a mode change), when the
  // model has a store. Until the flag task comes, the request is counted.
  void refreshFeatureFlagsSoon();
  int earlyFlagRefreshRequests = 0;

 protected:
  void installOnlineHooks();
  // Whether the leaderboard was declined in the service's own store.
  bool leaderboardDeclined() const;
  // From the account read back at construction on, every change of the
  // account's id identifies analytics anew (or resets it when removed).
  void followAccountForAnalytics();

 private:
  GameViewModel& self();
  const GameViewModel& self() const;

  Subscription accountForAnalytics_;
  std::optional<std::string> analyticsAccountID_;
};

}  // namespace tarnwick
