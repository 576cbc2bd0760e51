// The model's side of the leaderboard account: the change hook that every
// write of the account runs, the operations of the account screens with
// their busy flags and failure texts, and the choice of server.

#include <cstdlib>

#include "cloudsave/SaveSyncService.h"
#include "leaderboard/LeaderboardGroups.h"
#include "model/BusyFlag.h"
#include "model/GameViewModel.h"
#include "server/FeatureFlags.h"
#include "server/LeaderboardBatcher.h"
#include "social/WorldEventService.h"
#include "support/Analytics.h"

namespace tarnwick {

namespace {

constexpr std::string_view kLeaderboardJoinedEvent = "leaderboard_joined";
constexpr std::string_view kUnreachableText = "Could not reach the Tarnwick server. Check your connection and retry.";

}  // namespace

// ------------------------------------------------------------ failure texts

std::string OnlineState::leaderboardFailureText(const std::optional<LeaderboardError>& error) {
  if (!error) return std::string(kUnreachableText);
  using Kind = LeaderboardError::Kind;
  switch (error->kind) {
    case Kind::invalidUsername:
    case Kind::rejected:
      return error->message;
    case Kind::unauthorized:
      return "This install is no longer registered.";
    case Kind::banned:
      return "This install cannot use the leaderboard.";
    case Kind::rateLimited:
      return "Too many registrations right now. Try again in a minute.";
    case Kind::unreachable:
      return std::string(kUnreachableText);
    case Kind::server:
      return "The Tarnwick server had a problem. Try again in a moment.";
  }
  return std::string(kUnreachableText);
}

std::string OnlineState::codeReplacementFailureText(const std::optional<LeaderboardError>& error) {
  if (!error) {
    return "Could not replace the recovery code. Your current code still works unless this keeps failing; try again.";
  }
  return leaderboardFailureText(error);
}

bool OnlineState::allowsDeferral(const std::optional<LeaderboardError>& error) {
  if (!error) return true;
  using Kind = LeaderboardError::Kind;
  switch (error->kind) {
    case Kind::rateLimited:
    case Kind::unreachable:
    case Kind::server:
      return true;
    case Kind::invalidUsername:
    case Kind::rejected:
    case Kind::unauthorized:
    case Kind::banned:
      return false;
  }
  return true;
}

// -------------------------------------------------------------- change hook

void OnlineState::accountChanged(const std::optional<LeaderboardAccount>& old) {
  const std::optional<LeaderboardAccount>& account = leaderboardAccount.peek();
  const std::optional<std::string> oldID = old ? std::optional(old->id) : std::nullopt;
  const std::optional<std::string> newID = account ? std::optional(account->id) : std::nullopt;
  if (oldID == newID) return;

  Analytics::identify(newID ? std::optional<std::string_view>(*newID) : std::nullopt);

  if (old) {
    // What belonged to the old account goes with it.
    leaderboardGroups->reset();
    if (worldEvents) {
      worldEvents->today.reset();
      worldEvents->endFight();
    }
    worldEventToday.set(std::nullopt);
    worldEventParty.set(std::nullopt);
  }
  if (!account) return;
  if (featureFlags && featureFlags->isOn(FeatureFlag::workspaces)) onlineTasks().spawn(refreshGroups());
  onlineTasks().spawn(forcedCloudCheck());
}

Async<void> OnlineState::refreshGroups() { co_await leaderboardGroups->refresh(); }

Async<void> OnlineState::forcedCloudCheck() {
  if (saveSync) co_await saveSync->check(true);
}

// --------------------------------------------------------------- operations

Async<bool> OnlineState::registerLeaderboard(std::string username) {
  if (isRegisteringLeaderboard.peek()) co_return false;
  BusyFlag busy(isRegisteringLeaderboard, self().lifetimeToken());
  leaderboardError.set(std::nullopt);
  canDeferLeaderboard.set(false);

  Result<LeaderboardAccount, LeaderboardError> joined = co_await leaderboard->registerPlayer(std::move(username));
  if (!joined) {
    leaderboardError.set(leaderboardFailureText(joined.error()));
    canDeferLeaderboard.set(allowsDeferral(joined.error()));
    co_return false;
  }
  leaderboardAccount.set(*joined);
  needsLeaderboardAccount.set(false);
  Analytics::capture(kLeaderboardJoinedEvent);
  co_return true;
}

Async<bool> OnlineState::restoreLeaderboard(std::string recoveryCode) {
  if (isRegisteringLeaderboard.peek()) co_return false;
  BusyFlag busy(isRegisteringLeaderboard, self().lifetimeToken());
  leaderboardError.set(std::nullopt);

  Result<LeaderboardAccount, LeaderboardError> restored = co_await leaderboard->restore(std::move(recoveryCode));
  if (!restored) {
    leaderboardError.set(leaderboardFailureText(restored.error()));
    co_return false;
  }
  leaderboardAccount.set(*restored);
  needsLeaderboardAccount.set(false);
  leaderboardRecording = self().saveDefaults != nullptr;
  co_return true;
}

Async<std::optional<std::string>> OnlineState::rotateLeaderboardCode() {
  if (isRotatingLeaderboardCode.peek() || isRegisteringLeaderboard.peek()) co_return std::nullopt;
  BusyFlag busy(isRotatingLeaderboardCode, self().lifetimeToken());
  leaderboardError.set(std::nullopt);

  Result<std::string, LeaderboardError> rotated = co_await leaderboard->rotateToken();
  if (!rotated) {
    leaderboardError.set(codeReplacementFailureText(rotated.error()));
    co_return std::nullopt;
  }
  co_return std::move(*rotated);
}

void OnlineState::deferLeaderboard(std::string_view username) {
  if (!canDeferLeaderboard.peek()) return;
  if (LeaderboardService::validateUsername(username)) return;
  if (PreferencesStore* serviceStore = leaderboard->defaults()) {
    serviceStore->setString(std::string(kLeaderboardPendingNameKey) + leaderboard->storageSuffix(),
                            LeaderboardService::cleanUsername(username));
  }
  needsLeaderboardAccount.set(false);
  leaderboardError.set(std::nullopt);
  startOnlineServices();
}

void OnlineState::rejoinLeaderboard() {
  const bool keepsPreferences = self().saveDefaults != nullptr;
  if (PreferencesStore* serviceStore = leaderboard->defaults()) {
    serviceStore->setBool(std::string(kLeaderboardDeclinedKey) + leaderboard->storageSuffix(), false);
  }
  leaderboardRecording = keepsPreferences;
  leaderboardError.set(std::nullopt);
  needsLeaderboardAccount.set(keepsPreferences);
}

// ----------------------------------------------------------- server choice

WebURL OnlineState::configuredServerURL() const {
  const char* environment = std::getenv(std::string(kLeaderboardURLVariable).c_str());
  return LeaderboardService::chooseBaseURL(environment ? std::optional<std::string>(environment) : std::nullopt,
                                           releaseChannel_, self().saveDefaults);
}

void OnlineState::relaunchOnServer(const std::optional<WebURL>& url) {
  if (releaseChannel_ != "beta") return;
  GameViewModel& m = self();
  setServerOverride(url, m.saveDefaults);
  m.saveNow();
  // The open window and the queue reach the disk before the new process
  // starts reading them.
  leaderboardBatcher->closeWindow();
  leaderboardBatcher->save();
  LeaderboardBatcher::drainWriterQueue();
  if (relaunchApp_) relaunchApp_();
}

}  // namespace tarnwick
