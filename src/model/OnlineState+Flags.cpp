// The model's side of the feature flags: the context the server is told of
// the player, the 6-hour refresh loop with its cloud check, and the early
// refresh after a change of mode.

#include <cmath>

#include "cloudsave/SaveSyncService.h"
#include "model/GameViewModel.h"
#include "raid/engine/RoguelikeLegacy.h"
#include "raid/engine/RoguelikeRun.h"
#include "server/FeatureFlags.h"
#include "support/BuildInfo.h"

namespace tarnwick {

namespace {

// The loop sleeps on the scheduler's timers, which count through a suspend.
constexpr double kFlagRefreshInterval = 6 * 60 * 60;
constexpr double kEarlyRefreshDelay = 5;
constexpr double kSecondsPerDay = 86'400;

}  // namespace

FlagContext OnlineState::flagContext() const {
  const GameViewModel& m = self();
  FlagContext context = FlagContext::forBundle(BundleInfo::main());

  // A stored run counts only in raid mode.
  const bool raid = m.mode.get() == GameMode::roguelike;
  const RoguelikeRun* run = raid && m.runStorage ? &*m.runStorage : nullptr;

  if (!m.needsModeSelection.get()) {
    context.mode = raid ? "raid" : "classic";
    if (run) {
      context.level = run->level;
    } else if (!raid) {
      context.level = m.bossLevel.get();
    }
    context.hero = run ? std::optional(run->heroID) : m.classicHeroID.get();
  }
  context.classicLevel = m.bossLevel.get();
  context.classicComplete = m.isComplete.get();
  if (run) {
    context.raidLevel = run->level;
    context.raidRealms = static_cast<std::int64_t>(run->realmIDs.size());
  }

  const RoguelikeLegacy& legacy = m.legacy.get();
  context.raidRuns = legacy.runs;
  context.raidBestLevel = legacy.bestDepth;
  context.raidDungeonsCleared = legacy.retirements.value_or(0);

  const auto& reached = m.onboardingMetrics.get().reached;
  if (auto firstLaunch = reached.find(std::string(onboardingMilestoneName(OnboardingMilestone::firstLaunch))); firstLaunch != reached.end()) {
    const double days = std::trunc(m.missionDate().secondsSince(firstLaunch->second) / kSecondsPerDay);
    // A launch date in the future (a clock set back) counts as today.
    context.daysSinceInstall = days < 1 ? 0 : static_cast<std::int64_t>(days);
  }

  context.totalAttacks = m.totalAttacks.get();
  context.achievements = static_cast<std::int64_t>(m.unlockedAchievementIDs.get().size());
  context.keyboardAccess = m.hasKeyboardAccess.get();
  context.onboarded = !m.isFirstRun.get();
  return context;
}

// The model's scope owns the task, so it never runs once the model is gone;
// cancelling it ends it at its next suspension.
Async<void> OnlineState::featureFlagLoop() {
  Sleeper sleeper(self().scheduler());
  for (;;) {
    co_await featureFlags->refresh(flagContext());
    if (saveSync) co_await saveSync->check(false);
    co_await sleeper.sleep(kFlagRefreshInterval);
  }
}

void OnlineState::refreshFeatureFlagsSoon() {
  if (!self().saveDefaults || !featureFlagTask) return;
  if (featureFlagSoon) featureFlagSoon->cancel();
  featureFlagSoon = onlineTasks().spawn(earlyFlagRefresh());
}

Async<void> OnlineState::earlyFlagRefresh() {
  co_await sleepFor(self().scheduler(), kEarlyRefreshDelay);
  co_await featureFlags->refresh(flagContext());
}

}  // namespace tarnwick
