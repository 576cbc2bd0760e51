// The model's side of the online services: the state read back at
// construction, the start of the online services and the cloud-save switch.

#include "cloudsave/SaveSyncService.h"
#include "leaderboard/LeaderboardGroups.h"
#include "model/GameViewModel.h"
#include "server/FeatureFlags.h"
#include "server/LeaderboardBatcher.h"
#include "server/LeaderboardService.h"
#include "social/WorldEventService.h"

namespace tarnwick {

OnlineState::OnlineState() = default;
OnlineState::~OnlineState() = default;

GameViewModel& OnlineState::self() { return static_cast<GameViewModel&>(*this); }
const GameViewModel& OnlineState::self() const { return static_cast<const GameViewModel&>(*this); }

TaskScope& OnlineState::onlineTasks() {
  if (!onlineTasks_) onlineTasks_ = std::make_unique<TaskScope>(self().scheduler());
  return *onlineTasks_;
}

TaskScope& OnlineState::screenRequests() {
  if (!screenRequests_) screenRequests_ = std::make_unique<TaskScope>(self().scheduler());
  return *screenRequests_;
}

void OnlineState::installOnlineHooks() {
  // The account's change hook is installed only once the account has been
  // read back (followAccountChanges): the launch identifies that one itself.
}

void OnlineState::followAccountChanges() {
  leaderboardAccount.setDidSet([this](const std::optional<LeaderboardAccount>& old) { accountChanged(old); });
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
  GameViewModel& m = self();
  if (m.saveDefaults && !featureFlagTask) featureFlagTask = onlineTasks().spawn(featureFlagLoop());
  // Monitoring starts even without a store; the service ignores a second start.
  if (saveSync) saveSync->startMonitoring();
  if (!m.saveDefaults) return;
  // A registration loop that runs means the services run.
  if (leaderboardSyncTask) return;
  startLeaderboardUpload();
  leaderboardSyncTask = onlineTasks().spawn(registrationRetryLoop());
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

}  // namespace tarnwick
