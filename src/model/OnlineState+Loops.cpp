// The model's online loops: the registration retry of a name kept for
// later, the batch upload at start and every 300 s, and the standing notice
// the upload's answer may bring.

#include "model/BusyFlag.h"
#include "model/GameViewModel.h"
#include "raid/engine/RoguelikeRun.h"
#include "server/LeaderboardBatcher.h"
#include "server/LeaderboardService.h"
#include "support/Analytics.h"

namespace tarnwick {

namespace {

// Both loops sleep on the scheduler's timers, which count through a suspend.
constexpr double kRegistrationRetryInterval = 300;
constexpr double kUploadInterval = 300;

constexpr std::string_view kLoginLostText = "Your leaderboard login was lost. Paste your recovery code to continue.";

// Empties a task's handle when the task ends, however it ends, so that the
// task can be started again; never once the model is gone.
class ClearsHandleAtEnd {
 public:
  ClearsHandleAtEnd(std::optional<TaskHandle>& handle, std::weak_ptr<void> alive)
      : handle_(handle), alive_(std::move(alive)) {}
  ~ClearsHandleAtEnd() {
    if (!alive_.expired()) handle_.reset();
  }
  ClearsHandleAtEnd(const ClearsHandleAtEnd&) = delete;
  ClearsHandleAtEnd& operator=(const ClearsHandleAtEnd&) = delete;

 private:
  std::optional<TaskHandle>& handle_;
  std::weak_ptr<void> alive_;
};

std::string_view stateText(LeaderboardStanding::State state) {
  for (const auto& entry : jsonEnumNames(state))
    if (entry.value == state) return entry.name;
  return "good";
}

}  // namespace

// ---------------------------------------------------------- registration

Async<void> OnlineState::registrationRetryLoop() {
  ClearsHandleAtEnd clears(leaderboardSyncTask, self().lifetimeToken());
  Sleeper sleeper(self().scheduler());
  for (;;) {
    co_await registerPendingName();
    if (leaderboardAccount.peek()) co_return;
    if (!leaderboard->defaults() || !leaderboard->pendingName()) co_return;
    co_await sleeper.sleep(kRegistrationRetryInterval);
  }
}

Async<void> OnlineState::registerPendingName() {
  GameViewModel& m = self();
  if (!m.saveDefaults) co_return;
  if (leaderboardDeclined()) co_return;
  if (isRegisteringLeaderboard.peek() || isRotatingLeaderboardCode.peek()) co_return;

  if (!leaderboardAccount.peek())
    if (std::optional<std::string> name = leaderboard->pendingName()) {
      BusyFlag busy(isRegisteringLeaderboard, m.lifetimeToken());
      Result<LeaderboardAccount, LeaderboardError> joined = co_await leaderboard->registerPlayer(std::move(*name));
      if (joined) {
        leaderboardAccount.set(*joined);
      } else if (!allowsDeferral(joined.error())) {
        // The name or the install is not accepted: stop trying it.
        if (PreferencesStore* serviceStore = leaderboard->defaults())
          serviceStore->remove(std::string(kLeaderboardPendingNameKey) + leaderboard->storageSuffix());
        needsLeaderboardAccount.set(true);
        leaderboardError.set(leaderboardFailureText(joined.error()));
      }
      // A failure that may pass keeps the name for the next try.
      co_return;
    }

  const LeaderboardRefreshOutcome outcome = co_await leaderboard->refreshAccount();
  using Kind = LeaderboardRefreshOutcome::Kind;
  switch (outcome.kind) {
    case Kind::account:
      leaderboardAccount.set(outcome.account);
      needsLeaderboardAccount.set(false);
      break;
    case Kind::notRegistered:
      leaderboard->forgetAccount();
      leaderboardAccount.set(std::nullopt);
      needsLeaderboardAccount.set(true);
      break;
    case Kind::noToken:
      co_await registerAgain();
      break;
    case Kind::banned:
    case Kind::failed:
      break;
  }
}

Async<void> OnlineState::registerAgain() {
  std::optional<std::string> name;
  if (const auto& account = leaderboardAccount.peek()) {
    name = account->name;
  } else if (auto cached = leaderboard->account()) {
    name = cached->name;
  }
  if (!name) {
    // No token and no name: a player who never joined. Only a legacy install
    // past its first run is asked to join before play. A new player is never
    // sent to the join screen from here, not even when this check ends after
    // the first run did (the first kill's card starts the services again):
    // the leaderboard's prompt card invites them later.
    if (self().asksForAccountBeforePlay()) needsLeaderboardAccount.set(true);
    co_return;
  }
  Result<LeaderboardAccount, LeaderboardError> joined = co_await leaderboard->registerPlayer(std::move(*name));
  if (joined) {
    leaderboardAccount.set(*joined);
  } else if (!allowsDeferral(joined.error())) {
    leaderboard->forgetAccount();
    leaderboardAccount.set(std::nullopt);
    needsLeaderboardAccount.set(true);
    leaderboardError.set(std::string(kLoginLostText));
  }
}

// ---------------------------------------------------------------- upload

void OnlineState::startLeaderboardUpload() {
  if (!self().saveDefaults || leaderboardUploadTask) return;
  leaderboardUploadTask = onlineTasks().spawn(uploadLoop());
}

Async<void> OnlineState::uploadLoop() {
  // The batcher outlives every flush it runs.
  const std::shared_ptr<LeaderboardBatcher> batcher = leaderboardBatcher;
  Sleeper sleeper(self().scheduler());
  // The first upload sends what earlier launches queued; the open window
  // stays open.
  co_await uploadLeaderboardBatches();
  for (;;) {
    co_await sleeper.sleep(kUploadInterval);
    batcher->closeWindow();
    batcher->save();
    co_await uploadLeaderboardBatches();
  }
}

Async<void> OnlineState::uploadLeaderboardBatches() {
  GameViewModel& m = self();
  if (!m.saveDefaults || !leaderboardRecording || !leaderboardAccount.peek() || isRotatingLeaderboardCode.peek())
    co_return;
  LeaderboardHeroFields heroes;
  heroes.classicHero = m.classicHeroID.peek();
  if (m.runStorage) {
    heroes.raidHero = m.runStorage->heroID;
    heroes.raidLevel = m.runStorage->level;
  }
  const std::shared_ptr<LeaderboardBatcher> batcher = leaderboardBatcher;
  const std::optional<LeaderboardSendOutcome> outcome =
      co_await batcher->flush(m.missionDate(), leaderboard, std::move(heroes));
  if (!outcome) co_return;
  using Kind = LeaderboardSendOutcome::Kind;
  switch (outcome->kind) {
    case Kind::delivered:
      if (outcome->standing) applyLeaderboardStanding(*outcome->standing);
      break;
    case Kind::banned:
      // The batcher has dropped everything pending; nothing is counted again.
      leaderboardRecording = false;
      break;
    case Kind::notRegistered:
      co_await registerPendingName();
      break;
    case Kind::retryLater:
    case Kind::rejectedFormat:
      break;
  }
}

// -------------------------------------------------------------- standing

std::string OnlineState::standingKey(const LeaderboardStanding& standing) {
  return std::string(stateText(standing.state)) + ":" + std::to_string(standing.strikes);
}

void OnlineState::applyLeaderboardStanding(const LeaderboardStanding& standing) {
  PreferencesStore* store = self().saveDefaults;
  std::optional<LeaderboardStanding> next;
  if (standing.state != LeaderboardStanding::State::good) next = standing;
  if (next == leaderboardStanding.peek()) return;
  leaderboardStanding.set(next);

  if (!next) {
    if (store) store->remove(kLeaderboardStandingKey);
    dismissedStanding.set(std::nullopt);
    if (store) store->remove(kLeaderboardStandingDismissedKey);
    return;
  }
  if (store) {
    if (auto encoded = encodeJsonText(*next)) {
      store->setData(kLeaderboardStandingKey, PrefValue::Data(encoded->begin(), encoded->end()));
    } else {
      store->remove(kLeaderboardStandingKey);
    }
  }
  Analytics::capture("leaderboard_standing_changed",
                     {{"state", std::string(stateText(next->state))}, {"strikes", next->strikes}});
}

std::optional<LeaderboardStanding> OnlineState::standingNotice() const {
  const std::optional<LeaderboardStanding>& standing = leaderboardStanding.get();
  if (!standing || standing->state == LeaderboardStanding::State::good) return std::nullopt;
  if (dismissedStanding.get() == standingKey(*standing)) return std::nullopt;
  return standing;
}

void OnlineState::dismissStandingNotice() {
  const std::optional<LeaderboardStanding>& standing = leaderboardStanding.peek();
  if (!standing) return;
  const std::string key = standingKey(*standing);
  dismissedStanding.set(key);
  if (PreferencesStore* store = self().saveDefaults) store->setString(kLeaderboardStandingDismissedKey, key);
  Analytics::capture("leaderboard_standing_dismissed",
                     {{"state", std::string(stateText(standing->state))}, {"strikes", standing->strikes}});
}

}  // namespace tarnwick
