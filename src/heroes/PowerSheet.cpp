#include "heroes/PowerSheet.h"

#include <algorithm>

namespace tarnwick {

namespace {

constexpr double kCriticalChanceCap = 0.75;

// Adds `v` and lowers the total to `cap`, so that a later negative value can
// bring a capped total below the cap again.
void addCapped(double& field, double v, double cap) { field = std::min(field + v, cap); }

double clampChance(double chance) {
  if (chance > kCriticalChanceCap) return kCriticalChanceCap;
  if (chance < 0) return 0;
  return chance;
}

}  // namespace

PowerSheet::PowerSheet(std::span<const ItemEffect> effects, int64_t realmsCleared) {
  using K = ItemEffect::Kind;
  double damageShares = 0;
  for (const ItemEffect& e : effects) {
    const double v = e.value();
    switch (e.kind()) {
      case K::flatDamage: flat += v; break;
      case K::damageMultiplier: damageShares += v; break;
      case K::overmatch: overmatch += v; break;
      case K::thorns:
        if (v >= 0) thorns += v;
        break;
      case K::critical:
        rawCriticalChance += e.chance();
        criticalMultiplier = std::max(criticalMultiplier, e.multiplier());
        break;
      case K::keyedDamage: keyedDamage.push_back({*e.condition(), v}); break;
      case K::keyedCritical: keyedCritical.push_back({*e.condition(), e.chance(), e.multiplier()}); break;
      case K::blowSlow: addCapped(blowSlow, v, 2); break;
      case K::blowResist: addCapped(blowResist, v, 0.9); break;
      case K::maxHealth: maxHealthBonus += v; break;
      case K::barrierRegen:
        if (v >= 0) barrierPer1000 += v;
        break;
      case K::overheal:
        if (v > 0) overheal = 1 - (1 - std::min(v, 1.0)) * (1 - overheal);
        break;
      case K::strokeRegen: strokeRegenPer1000 += v; break;
      case K::critHeal: critHeal += v; break;
      case K::lastStand: lastStand = std::max(lastStand, v); break;
      case K::skillWard: addCapped(skillWard, v, 0.8); break;
      case K::burstPower: burstPower += v; break;
      case K::chargeSpeed: addCapped(chargeSpeed, v, 0.7); break;
      case K::spellPower: spellPower += v; break;
      case K::swapRecovery: addCapped(swapRecovery, v, 0.7); break;
      case K::varietyPower: varietyPower += v; break;
      case K::rageCapacity: rageCapacity += v; break;
      case K::heatGain: heatGain += v; break;
      case K::burnerGrace: burnerGrace += v; break;
      case K::insulation: addCapped(insulation, v, 0.7); break;
      case K::aimGain: aimGain += v; break;
      case K::aimCapacity: aimCapacity += v; break;
      case K::steadyHand: addCapped(steadyHand, v, 0.7); break;
      case K::longShotReach: addCapped(longShotReach, v, 25); break;
      case K::sunPower: sunPower += v; break;
      case K::lateDusk: lateDusk += v; break;
      case K::lightCapacity: lightCapacity += v; break;
      case K::nightWard: nightWard += v; break;
      case K::insertPower: insertPower += v; break;
      case K::flowPower: flowPower += v; break;
      case K::saveMend: saveMend += v; break;
      case K::meditationGrace: meditationGrace += v; break;
      case K::songPower: songPower += v; break;
      case K::quickTuning: quickTuning += v; break;
      case K::lutePower: lutePower += v; break;
      case K::encoreLength: encoreLength += v; break;
      case K::xpBonus: xpBonus += v; break;
      case K::lootLuck: lootLuck += v; break;
      case K::depthPower: depthPower += v; break;
      case K::scouting: scouting = true; break;
    }
  }
  xpBonus = std::min(xpBonus, 0.4);
  multiplier = damageShares + static_cast<double>(realmsCleared) * depthPower;
}

double PowerSheet::keyedMultiplier(const KeyContext& context) const noexcept {
  double total = multiplier;
  for (const auto& entry : keyedDamage)
    if (entry.condition.matches(context)) total += entry.percent;
  return total;
}

double PowerSheet::keyedCriticalChance(const KeyContext& context) const noexcept {
  double chance = rawCriticalChance;
  for (const auto& entry : keyedCritical)
    if (entry.condition.matches(context)) chance += entry.chance;
  return clampChance(chance);
}

double PowerSheet::keyedCriticalMultiplier(const KeyContext& context) const noexcept {
  double largest = criticalMultiplier;
  for (const auto& entry : keyedCritical)
    if (entry.condition.matches(context)) largest = std::max(largest, entry.multiplier);
  return largest;
}

std::vector<KeyCondition> PowerSheet::keyedCriticalConditions() const {
  std::vector<KeyCondition> conditions;
  for (const auto& entry : keyedCritical)
    if (std::find(conditions.begin(), conditions.end(), entry.condition) == conditions.end())
      conditions.push_back(entry.condition);
  return conditions;
}

PowerSheet::Critical PowerSheet::criticalForCondition(const KeyCondition& condition) const {
  double chance = rawCriticalChance;
  double largest = criticalMultiplier;
  for (const auto& entry : keyedCritical) {
    if (!(entry.condition == condition)) continue;
    chance += entry.chance;
    largest = std::max(largest, entry.multiplier);
  }
  return {clampChance(chance), largest};
}

}  // namespace tarnwick
