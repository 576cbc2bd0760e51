// Item effects: the one vocabulary of every bonus in raid mode. Items, a
// hero's innate traits, boons and pets all grant lists of effects, which the
// run folds into its power sheet.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "heroes/ItemCategory.h"
#include "heroes/KeyCondition.h"

namespace tarnwick {

// One effect. A share is a fraction (0.15 is 15 percent); an amount is
// absolute (health, barrier, rage, heat, aim or light points).
class ItemEffect {
 public:
  // The 45 cases in declaration order. `burstPower` through `encoreLength`
  // feed one hero class's mechanic each.
  enum class Kind {
    flatDamage,        // amount added to every hit
    damageMultiplier,  // share
    overmatch,         // share of extra damage against foes that are not standard
    thorns,            // share of base damage returned after an enemy blow
    critical,          // chance (share) and multiplier
    keyedDamage,       // condition and share
    keyedCritical,     // condition, chance and multiplier
    blowSlow,          // share; negative: blows come more often
    blowResist,        // share; negative: blows hurt more
    maxHealth,         // amount
    barrierRegen,      // barrier per 1,000 attacks
    overheal,          // share of excess healing turned into barrier
    strokeRegen,       // health per 1,000 keys
    critHeal,          // health per critical hit
    lastStand,         // health kept when a killing blow is survived, once a fight
    skillWard,         // share by which foe skills weaken
    burstPower,
    chargeSpeed,
    spellPower,
    swapRecovery,
    varietyPower,
    rageCapacity,      // rage
    heatGain,          // heat per key
    burnerGrace,       // seconds
    insulation,
    aimGain,
    aimCapacity,
    steadyHand,
    longShotReach,     // foe health points
    sunPower,
    lateDusk,          // minutes
    lightCapacity,     // light
    nightWard,
    insertPower,
    flowPower,
    saveMend,          // health
    meditationGrace,
    songPower,
    quickTuning,       // seconds
    lutePower,
    encoreLength,      // encore keys per call minute
    xpBonus,
    lootLuck,          // a chance
    depthPower,        // share per realm cleared
    scouting,          // no payload
  };
  static constexpr int kindCount = 45;

  static ItemEffect flatDamage(double amount) { return {Kind::flatDamage, amount}; }
  static ItemEffect damageMultiplier(double share) { return {Kind::damageMultiplier, share}; }
  static ItemEffect overmatch(double share) { return {Kind::overmatch, share}; }
  static ItemEffect thorns(double share) { return {Kind::thorns, share}; }
  static ItemEffect critical(double chance, double multiplier) {
    return {Kind::critical, chance, multiplier, std::nullopt};
  }
  static ItemEffect keyedDamage(KeyCondition condition, double share) {
    return {Kind::keyedDamage, share, 0, std::move(condition)};
  }
  static ItemEffect keyedCritical(KeyCondition condition, double chance, double multiplier) {
    return {Kind::keyedCritical, chance, multiplier, std::move(condition)};
  }
  static ItemEffect blowSlow(double share) { return {Kind::blowSlow, share}; }
  static ItemEffect blowResist(double share) { return {Kind::blowResist, share}; }
  static ItemEffect maxHealth(double amount) { return {Kind::maxHealth, amount}; }
  static ItemEffect barrierRegen(double amount) { return {Kind::barrierRegen, amount}; }
  static ItemEffect overheal(double share) { return {Kind::overheal, share}; }
  static ItemEffect strokeRegen(double amount) { return {Kind::strokeRegen, amount}; }
  static ItemEffect critHeal(double amount) { return {Kind::critHeal, amount}; }
  static ItemEffect lastStand(double amount) { return {Kind::lastStand, amount}; }
  static ItemEffect skillWard(double share) { return {Kind::skillWard, share}; }
  static ItemEffect burstPower(double share) { return {Kind::burstPower, share}; }
  static ItemEffect chargeSpeed(double share) { return {Kind::chargeSpeed, share}; }
  static ItemEffect spellPower(double share) { return {Kind::spellPower, share}; }
  static ItemEffect swapRecovery(double share) { return {Kind::swapRecovery, share}; }
  static ItemEffect varietyPower(double share) { return {Kind::varietyPower, share}; }
  static ItemEffect rageCapacity(double amount) { return {Kind::rageCapacity, amount}; }
  static ItemEffect heatGain(double amount) { return {Kind::heatGain, amount}; }
  static ItemEffect burnerGrace(double seconds) { return {Kind::burnerGrace, seconds}; }
  static ItemEffect insulation(double share) { return {Kind::insulation, share}; }
  static ItemEffect aimGain(double share) { return {Kind::aimGain, share}; }
  static ItemEffect aimCapacity(double share) { return {Kind::aimCapacity, share}; }
  static ItemEffect steadyHand(double share) { return {Kind::steadyHand, share}; }
  static ItemEffect longShotReach(double points) { return {Kind::longShotReach, points}; }
  static ItemEffect sunPower(double share) { return {Kind::sunPower, share}; }
  static ItemEffect lateDusk(double minutes) { return {Kind::lateDusk, minutes}; }
  static ItemEffect lightCapacity(double amount) { return {Kind::lightCapacity, amount}; }
  static ItemEffect nightWard(double share) { return {Kind::nightWard, share}; }
  static ItemEffect insertPower(double share) { return {Kind::insertPower, share}; }
  static ItemEffect flowPower(double share) { return {Kind::flowPower, share}; }
  static ItemEffect saveMend(double amount) { return {Kind::saveMend, amount}; }
  static ItemEffect meditationGrace(double share) { return {Kind::meditationGrace, share}; }
  static ItemEffect songPower(double share) { return {Kind::songPower, share}; }
  static ItemEffect quickTuning(double seconds) { return {Kind::quickTuning, seconds}; }
  static ItemEffect lutePower(double share) { return {Kind::lutePower, share}; }
  static ItemEffect encoreLength(double keys) { return {Kind::encoreLength, keys}; }
  static ItemEffect xpBonus(double share) { return {Kind::xpBonus, share}; }
  static ItemEffect lootLuck(double share) { return {Kind::lootLuck, share}; }
  static ItemEffect depthPower(double share) { return {Kind::depthPower, share}; }
  static ItemEffect scouting() { return {Kind::scouting, 0}; }

  Kind kind() const noexcept { return kind_; }
  // The number of a one-number case, the share of `keyedDamage`, the chance of
  // `critical` and `keyedCritical`; 0 for `scouting`.
  double value() const noexcept { return value_; }
  // The chance of `critical` and `keyedCritical` (the same as `value`).
  double chance() const noexcept { return value_; }
  // The critical multiplier of `critical` and `keyedCritical`; 0 otherwise.
  double multiplier() const noexcept { return multiplier_; }
  // The condition of `keyedDamage` and `keyedCritical`; null otherwise.
  const KeyCondition* condition() const noexcept { return condition_ ? &*condition_ : nullptr; }

  // Whether the case feeds a class mechanic (`burstPower` ... `encoreLength`).
  static bool isClassMechanic(Kind kind) noexcept;

  // The player text: "+15% damage", "+5% crit chance · crits ×2".
  std::string summary() const;
  // The summaries joined by ", "; the empty list gives the empty text.
  static std::string listSummary(std::span<const ItemEffect> effects);

  // The effect scaled by `up` for a payload of 0 or more and by `down` for a
  // negative one (an item's tier factors).
  ItemEffect scaled(double up, double down) const;
  // The effect raised by the factor k (an item's quality and rank factor);
  // chances never pass 1 and class mechanics grow by k^0.75 only.
  ItemEffect boosted(double k) const;

  // The category the effect is shown under.
  ItemCategory category() const;

  friend bool operator==(const ItemEffect&, const ItemEffect&) = default;

 private:
  ItemEffect(Kind kind, double value, double multiplier = 0, std::optional<KeyCondition> condition = std::nullopt)
      : kind_(kind), value_(value), multiplier_(multiplier), condition_(std::move(condition)) {}

  ItemEffect withValue(double value) const;

  Kind kind_;
  double value_;
  double multiplier_;
  std::optional<KeyCondition> condition_;
};

}  // namespace tarnwick
