// First-run and onboarding state, the daily and weekly missions, and the
// unread boss-defeat notices (the treasure shimmer follows them).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/ModelRecords.h"
#include "support/Date.h"
#include "support/Observable.h"

namespace tarnwick {

class GameViewModel;
struct MissionBoard;

inline constexpr std::string_view kFirstRunCompleteKey = "Mirefold.firstRunComplete";
inline constexpr std::string_view kLegacyInstallKey = "Mirefold.legacyInstall";
inline constexpr std::string_view kOnboardingCompleteKey = "Mirefold.onboardingComplete";
inline constexpr std::string_view kFirstKillSeenKey = "Mirefold.firstKillSeen";
inline constexpr std::string_view kFirstKillPendingKey = "Mirefold.firstKillPending";
inline constexpr std::string_view kOnboardingMetricsKey = "Mirefold.onboardingMetrics";
inline constexpr std::string_view kLeaderboardPromptSnoozesKey = "Mirefold.leaderboardPromptSnoozes";
inline constexpr std::string_view kUnreadDefeatsKey = "Mirefold.unreadDefeats";

class FirstRunState {
  // The board is held apart, so that only its readers need its header.
  std::unique_ptr<Observable<MissionBoard>> missionsHeld_;

 public:
  FirstRunState();
  ~FirstRunState();
  FirstRunState(const FirstRunState&) = delete;
  FirstRunState& operator=(const FirstRunState&) = delete;

  // --- missions
  Observable<MissionBoard>& missions;  // every write recounts missionsReady
  Observable<int> missionsReady{0};
  WallClock missionDate;  // the model's clock; const after construction

  // --- onboarding and first run
  Observable<bool> isNewGameConfirmationPresented{false};
  Observable<std::int64_t> newGameCount{0};
  Observable<bool> showOnboarding{false};
  Observable<bool> isFirstRun{false};
  Observable<bool> firstKillPending{false};
  Observable<OnboardingMetrics> onboardingMetrics;
  Observable<bool> modePickRequested{false};
  Observable<bool> firstKillKeyboardResolved{false};
  Observable<bool> setupAccessAsked{false};
  Observable<std::int64_t> leaderboardPromptSnoozes{0};
  Observable<bool> leaderboardPromptHidden{false};
  Observable<std::optional<std::string>> menuBarPreviewHeroID;

  // --- notices
  Observable<std::vector<BossDefeatNotice>> unreadDefeats;  // every write refreshes the shimmer

  // Records a milestone once, with the clock's date; stores the metrics and
  // sends "onboarding_<name>" the first time.
  void recordOnboardingMilestone(OnboardingMilestone milestone);
  // The continue action of the first-kill card: clears the pending card,
  // settles on classic mode when no mode was chosen and none was asked for,
  // and ends the first run. Nothing while no first-kill card is pending.
  void acknowledgeFirstKill();
  // Ends the first run: onboarding is complete, no card is pending, the
  // first run is over for good, and the milestone is recorded.
  void completeFirstRun();
  // Whether a player without an account is asked to join before play: only
  // an install older than the first-run flag, and only past its first run.
  // Everyone else meets the leaderboard through its small prompt card.
  bool asksForAccountBeforePlay() const;
  // Recounts the missions ready to claim; writes only a different count.
  void refreshMissionsReady();
  // Brings both mission periods up to date (rebalance, renew expired ones)
  // and recounts; returns whether anything changed. Does not save.
  bool bringMissionsUpToDate();
  // A fresh board of balance version 2 for the clock's date.
  MissionBoard freshMissionBoard(int bossLevel, double damage) const;

  // Construction steps that read the stored first-run state back.
  void deriveFirstRun(bool onboarded);
  void loadOnboardingMetrics();
  void loadUnreadDefeats();

 protected:
  void installFirstRunHooks();

 private:
  GameViewModel& self();
  const GameViewModel& self() const;
};

}  // namespace tarnwick
