// The model's side of the online services: the state read back at
// construction, the cloud-save switch, and the cloud-save host answers.

#include "model/GameViewModel.h"
#include "support/Analytics.h"

namespace tarnwick {

GameViewModel& OnlineState::self() { return static_cast<GameViewModel&>(*this); }
const GameViewModel& OnlineState::self() const { return static_cast<const GameViewModel&>(*this); }

void OnlineState::refreshFeatureFlagsSoon() {
  if (self().saveDefaults && featureFlags) ++earlyFlagRefreshRequests;
}

void OnlineState::installOnlineHooks() {
  // A new account's follow-up (identifying analytics, refreshing groups)
  // belongs to the server client's flows, which hook in here.
}

void OnlineState::followAccountForAnalytics() {
  auto accountID = [this]() -> std::optional<std::string> {
    const auto& account = leaderboardAccount.peek();
    return account ? std::optional(account->id) : std::nullopt;
  };
  // The launch identifies the account read back here, once analytics is set up.
  analyticsAccountID_ = accountID();
  accountForAnalytics_ = leaderboardAccount.observe([this, accountID] {
    std::optional<std::string> id = accountID();
    if (id == analyticsAccountID_) return;
    analyticsAccountID_ = std::move(id);
    Analytics::identify(analyticsAccountID_ ? std::optional<std::string_view>(*analyticsAccountID_) : std::nullopt);
  });
}

void OnlineState::loadLeaderboardState() {
  GameViewModel& m = self();
  PreferencesStore* store = m.saveDefaults;
  if (!store) {
    dismissedStanding.set(std::nullopt);
    leaderboardRecording = false;
    return;
  }
  if (auto bytes = m.storedBytes(kLeaderboardStandingKey)) {
    auto decoded = decodeJsonText<LeaderboardStanding>(*bytes);
    leaderboardStanding.set(decoded ? std::optional(*decoded) : std::nullopt);
  }
  dismissedStanding.set(store->stringValue(kLeaderboardStandingDismissedKey));
  leaderboardRecording = !leaderboardDeclined();
}

void OnlineState::startOnlineServices() {
  // The feature-flag refresh loop, then the cloud-save monitoring, then the
  // leaderboard sync loop start here, each only when it is not running yet;
  // they come with the server client and the cloud-save service.
}

void OnlineState::completeOnboarding() {
  GameViewModel& m = self();
  m.showOnboarding.set(false);
  if (PreferencesStore* store = m.saveDefaults) store->setBool(kOnboardingCompleteKey, true);
  startOnlineServices();
}

bool OnlineState::leaderboardDeclined() const {
  PreferencesStore* serviceStore = leaderboard ? leaderboard->defaults() : nullptr;
  if (!serviceStore) return false;
  return serviceStore->boolValue(std::string(kLeaderboardDeclinedKey) + leaderboard->storageSuffix()).value_or(false);
}

bool OnlineState::cloudSaveEnabled() const {
  return featureFlags && featureFlags->isOn(FeatureFlag::cloudSaves) && leaderboardAccount.get().has_value() &&
         self().saveDefaults != nullptr && !leaderboardDeclined();
}

bool OnlineState::canInviteToLeaderboard() const {
  if (!self().saveDefaults || leaderboardAccount.get()) return false;
  PreferencesStore* serviceStore = leaderboard ? leaderboard->defaults() : nullptr;
  if (!serviceStore) return true;
  const std::string suffix = leaderboard->storageSuffix();
  if (serviceStore->contains(std::string(kLeaderboardPendingNameKey) + suffix)) return false;
  return !leaderboardDeclined();
}

// ---------------------------------------------------------- cloud-save host

bool GameViewModel::hasNoProgress() const {
  const bool classicUntouched = isFirstRun.peek() || (bossLevel.peek() <= 1 && !isComplete.peek());
  return classicUntouched && !runStorage && legacy.peek() == RoguelikeLegacy{};
}

void GameViewModel::refreshSaveSyncState() {
  const std::optional<SaveConflict> conflict = saveSync ? saveSync->conflict : std::nullopt;
  if (!saveConflict.peek() && conflict) Analytics::capture("save_conflict_raised");
  saveConflict.set(conflict);
  saveSyncOnline.set(saveSync ? saveSync->isOnline : true);
}

std::optional<std::string> GameViewModel::syncAccountID() const {
  const auto& account = leaderboardAccount.peek();
  return account ? std::optional(account->id) : std::nullopt;
}

}  // namespace tarnwick
