// Short-lived flags and readings that exist only to animate the screens, the
// sprite layers and the menu-bar item: the treasure shimmer, the hero-hurt
// flash, the lit foe skills, the rage gauge and the ability meter.
//
// Timed flags are switched back by small tasks on the model's scheduler. The
// tasks live in a scope the model owns, so none of them outlives the model;
// cancelling one leaves its flag as it was, and the canceller clears it.

#include <algorithm>

#include "model/GameViewModel.h"
#include "raid/engine/RunKitReadings.h"

namespace tarnwick {

namespace {

// The shimmer: on, off, five times over, 0.3 s each.
constexpr int kShimmerBlinks = 5;
constexpr double kShimmerStep = 0.3;
constexpr double kHurtStep = 0.45;
constexpr double kHurtStepReducedMotion = 0.8;
// How long a foe skill stays lit after the latest stroke that touched it.
constexpr double kLitFoeSkillsGlow = 0.7;
// A treasure of the raid: its win count, lifted clear of the classic levels.
constexpr std::int64_t kRaidTreasureBase = 1000;

}  // namespace

TaskScope& RaidState::cueTasks() {
  if (!cueTasks_) cueTasks_ = std::make_unique<TaskScope>(self().scheduler());
  return *cueTasks_;
}

Async<void> RaidState::flagPattern(Observable<bool>* flag, std::vector<bool> values, double step) {
  // Cancelling destroys this frame at a sleep: nothing below runs any more.
  for (const bool value : values) {
    flag->set(value);
    co_await sleepFor(self().scheduler(), step);
  }
  flag->set(false);
}

// ------------------------------------------------------------ treasure

bool RaidState::currentTreasureWaiting(bool tracked) const {
  const GameViewModel& m = self();
  const auto read = [tracked](const auto& observable) -> const auto& {
    return tracked ? observable.get() : observable.peek();
  };
  if (read(mode) == GameMode::roguelike) return read(runAwaitsChoice);
  return !read(m.unreadDefeats).empty();
}

std::int64_t RaidState::currentTreasureToken(bool tracked) const {
  const GameViewModel& m = self();
  const auto read = [tracked](const auto& observable) -> const auto& {
    return tracked ? observable.get() : observable.peek();
  };
  if (read(mode) == GameMode::roguelike) {
    if (!read(runAwaitsChoice)) return 0;
    return runStorage ? runStorage->wins + kRaidTreasureBase : kRaidTreasureBase;
  }
  const auto& notices = read(m.unreadDefeats);
  return notices.empty() ? 0 : notices.back().level;
}

bool RaidState::treasureWaiting() const { return currentTreasureWaiting(true); }

std::int64_t RaidState::treasureToken() const { return currentTreasureToken(true); }

void RaidState::refreshTreasureShimmer() {
  const GameViewModel& m = self();
  const std::int64_t token = currentTreasureToken(false);
  // One treasure shimmers once, however often the run changes meanwhile.
  if (token == shimmerToken.peek()) return;
  shimmerToken.set(token);
  shimmerTask_.cancel();
  treasureSparkle.set(false);
  if (mode.peek() != GameMode::roguelike || !currentTreasureWaiting(false) || !m.treasureShimmerEnabled.peek() ||
      (reduceMotion && reduceMotion()))
    return;
  std::vector<bool> pattern;
  for (int i = 0; i < kShimmerBlinks; ++i) {
    pattern.push_back(true);
    pattern.push_back(false);
  }
  shimmerTask_ = cueTasks().spawn(flagPattern(&treasureSparkle, std::move(pattern), kShimmerStep));
}

void RaidState::stopTreasureShimmer() {
  shimmerTask_.cancel();
  treasureSparkle.set(false);
}

// ------------------------------------------------------------ hurt flash

void RaidState::flashHeroHurt() {
  hurtTask_.cancel();
  const double step = reduceMotion && reduceMotion() ? kHurtStepReducedMotion : kHurtStep;
  hurtTask_ = cueTasks().spawn(flagPattern(&heroHurt, {true}, step));
}

// ------------------------------------------------------------ lit foe skills

void RaidState::lightFoeSkills(FoeSkillHits hits) {
  if (hits.blunted == 0 && hits.exploited == 0) return;
  litFoeSkillsUntil = self().scheduler().uptime() + kLitFoeSkillsGlow;
  FoeSkillHits merged = litFoeSkills.peek();
  merged.blunted |= hits.blunted;
  merged.exploited |= hits.exploited;
  litFoeSkills.set(merged);
  // One clearing task at a time; it re-reads the deadline each time it wakes.
  if (!litFoeSkillsTask_.isRunning()) litFoeSkillsTask_ = cueTasks().spawn(clearLitFoeSkillsWhenDue());
}

Async<void> RaidState::clearLitFoeSkillsWhenDue() {
  for (;;) {
    const double remaining = litFoeSkillsUntil - self().scheduler().uptime();
    if (!(remaining > 0)) break;
    co_await sleepFor(self().scheduler(), remaining);
  }
  litFoeSkills.set(FoeSkillHits{});
  litFoeSkillsTask_ = TaskHandle();
}

// ------------------------------------------------------------ gauges

std::optional<RaidState::RageGauge> RaidState::rageGauge() const {
  const GameViewModel& m = self();
  runPulse.get();
  if (mode.get() == GameMode::roguelike) {
    if (!runStorage) return std::nullopt;
    // Only the fury kit is needed here: the gauge follows every stroke.
    auto kit = runStorage->fury();
    if (!kit) return std::nullopt;
    const double rage = std::min(runStorage->classState().rageStored.value_or(0), kit->capacity);
    return RageGauge{rage, std::move(*kit)};
  }
  if (!m.classicHeroStorage) return std::nullopt;
  const auto& kit = m.classicHeroStorage->fury();
  if (!kit) return std::nullopt;
  return RageGauge{m.classicHeroStorage->currentRage(), *kit};
}

std::optional<AbilityMeterReading> RaidState::abilityMeterReading() const {
  const GameViewModel& m = self();
  runPulse.get();
  if (mode.get() == GameMode::roguelike) {
    if (!runStorage) return std::nullopt;
    return AbilityMeterReading::make(RunKitReadings(*runStorage), m.missionDate(), false);
  }
  if (!m.classicHeroStorage) return std::nullopt;
  return AbilityMeterReading::make(*m.classicHeroStorage, m.missionDate(), false);
}

}  // namespace tarnwick
