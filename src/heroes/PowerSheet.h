// A hero's strength: a list of item effects folded into one flat record with
// one field per kind of effect, read on every stroke. The classic hero reads
// the sheet of its innate effects; a raid run folds its gear, pet, boons,
// level and difficulty in as well (raid/engine/RunPowerSheet.h).
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "heroes/ItemEffect.h"
#include "heroes/KeyCondition.h"
#include "heroes/KeyContext.h"

namespace tarnwick {

struct PowerSheet {
  // A damage bonus for strokes that meet the condition.
  struct KeyedDamage {
    KeyCondition condition;
    double percent = 0;  // a share
    friend bool operator==(const KeyedDamage&, const KeyedDamage&) = default;
  };
  // A critical chance and multiplier for strokes that meet the condition.
  struct KeyedCritical {
    KeyCondition condition;
    double chance = 0;
    double multiplier = 1;
    friend bool operator==(const KeyedCritical&, const KeyedCritical&) = default;
  };
  // A critical chance with its multiplier.
  struct Critical {
    double chance = 0;
    double multiplier = 1;
    friend bool operator==(const Critical&, const Critical&) = default;
  };

  double flat = 0;
  double multiplier = 0;  // summed damageMultiplier + realms cleared × depthPower
  double overmatch = 0;
  double thorns = 0;                // values of 0 or more only
  double criticalMultiplier = 1;    // the largest, never below 1
  double blowSlow = 0;              // running sum capped at 2
  double blowResist = 0;            // running sum capped at 0.9
  double maxHealthBonus = 0;
  double barrierPer1000 = 0;        // values of 0 or more only
  double overheal = 0;              // 1 − Π(1 − v), v clamped to 0...1
  double strokeRegenPer1000 = 0;
  double critHeal = 0;
  double lastStand = 0;             // the largest
  double skillWard = 0;             // running sum capped at 0.8
  double burstPower = 0;
  double chargeSpeed = 0;           // running sum capped at 0.7
  double spellPower = 0;
  double swapRecovery = 0;          // running sum capped at 0.7
  double varietyPower = 0;
  double rageCapacity = 0;
  double heatGain = 0;
  double burnerGrace = 0;
  double insulation = 0;            // running sum capped at 0.7
  double aimGain = 0;
  double aimCapacity = 0;
  double steadyHand = 0;            // running sum capped at 0.7
  double longShotReach = 0;         // running sum capped at 25
  double sunPower = 0;
  double lateDusk = 0;
  double lightCapacity = 0;
  double nightWard = 0;
  double insertPower = 0;
  double flowPower = 0;
  double saveMend = 0;
  double meditationGrace = 0;
  double songPower = 0;
  double quickTuning = 0;
  double lutePower = 0;
  double encoreLength = 0;
  double xpBonus = 0;               // at most 0.4
  double lootLuck = 0;
  bool scouting = false;
  double depthPower = 0;
  double rawCriticalChance = 0;
  std::vector<KeyedDamage> keyedDamage;      // in effect order
  std::vector<KeyedCritical> keyedCritical;  // in effect order

  // The empty sheet: zeros, a critical multiplier of 1, no keyed entries.
  PowerSheet() = default;
  // Folds the effects in order; `realmsCleared` multiplies the summed depth power.
  PowerSheet(std::span<const ItemEffect> effects, int64_t realmsCleared);

  // Keyed lookups for one stroke. None of them allocates.
  // `multiplier` plus the shares of the keyed damage entries the stroke meets.
  double keyedMultiplier(const KeyContext& context) const noexcept;
  // `rawCriticalChance` plus the chances of the keyed critical entries the
  // stroke meets, clamped to 0...0.75.
  double keyedCriticalChance(const KeyContext& context) const noexcept;
  // The largest of `criticalMultiplier` and the multipliers of the keyed
  // critical entries the stroke meets.
  double keyedCriticalMultiplier(const KeyContext& context) const noexcept;

  // The distinct conditions of the keyed critical entries, first occurrences
  // in order.
  std::vector<KeyCondition> keyedCriticalConditions() const;
  // The chance and multiplier of the entries whose condition equals
  // `condition` (not the entries a stroke under it would meet).
  Critical criticalForCondition(const KeyCondition& condition) const;

  friend bool operator==(const PowerSheet&, const PowerSheet&) = default;
};

}  // namespace tarnwick
