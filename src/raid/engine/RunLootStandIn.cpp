// STAND-IN: see RunLootStandIn.h.
#include "raid/engine/RunLootStandIn.h"

#include <algorithm>
#include <cmath>

#include "raid/engine/RunCurves.h"

namespace tarnwick::standin {

int64_t foeExperience(const RoguelikeRun& run, const FoeOffer& foe, int64_t heroLevel) {
  const double base = static_cast<double>(foe.experience());
  const bool difficulty = run.difficultyStored.has_value();
  const double a = difficulty ? 1 : 0.5;
  const double c = difficulty ? 1 : 5.0 / static_cast<double>(std::max<int64_t>(1, run.realmCount() - 1));
  const auto open = run.openNemeses();
  const double nemesis = std::find(open.begin(), open.end(), foe.name) != open.end() ? 1.5 : 1;
  const double x = nemesis * (1 + a * run.powerSheet()->xpBonus) * (c * base) *
                   levelGapFactor(foe.level, heroLevel, difficulty);
  return static_cast<int64_t>(std::round(x));
}

std::optional<RelicItem> dropRelic(RoguelikeRun&, const FoeOffer&, double) { return std::nullopt; }

void resolveLoot(RoguelikeRun&, int, FoeThreat, Rolls) {}

}  // namespace tarnwick::standin

namespace tarnwick {

// STAND-IN until the loot engine: takes nothing and goes on.
void RoguelikeRun::takeLoot(const std::optional<std::string>& /*id*/, bool /*keep*/, Rolls rolls, Date now) {
  if (phase != Phase::looting) return;
  lootIDs.clear();
  nextChoice(rolls, now);
}

void RoguelikeRun::resolveLoot(int64_t tier, FoeThreat threat, Rolls rolls, std::optional<ItemQuality> /*minimum*/) {
  standin::resolveLoot(*this, static_cast<int>(tier), threat, rolls);
  if (lootIDs.empty()) phase = Phase::choosingFoe;
}

int64_t RoguelikeRun::foeExperience(const FoeOffer& foe, std::optional<int64_t> heroLevel) const {
  return standin::foeExperience(*this, foe, heroLevel.value_or(level));
}

std::optional<RelicItem> RoguelikeRun::claimHeirloom(std::string_view /*id*/, bool /*wear*/) { return std::nullopt; }

void RoguelikeRun::leaveRelics() {}

}  // namespace tarnwick
