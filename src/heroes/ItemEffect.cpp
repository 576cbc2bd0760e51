#include "heroes/ItemEffect.h"

#include <cmath>
#include <cstdint>

#include "heroes/RunTexts.h"
#include "support/NumberFormat.h"

namespace tarnwick {

namespace {

constexpr const char* kMinusSign = "\u2212";

uint64_t magnitudeOf(int64_t n) {
  return n < 0 ? uint64_t(0) - static_cast<uint64_t>(n) : static_cast<uint64_t>(n);
}

// The number forms of the effect texts. S, P, D and G follow the player's
// locale; R is plain digits.
std::string S(double share) { return formatSignedPercent(share); }
std::string P(double share) { return formatPercent(share); }
std::string D(double value) { return formatOneDecimalCurrentLocale(value); }
std::string R(double value) { return std::to_string(roundToInt64(value)); }

// "+" and a number, for the texts that state a gain. A negative payload reads
// with the minus sign rather than as "+-5".
std::string plusD(double value) {
  const std::string magnitude = D(std::fabs(value));
  return (value < 0 && magnitude != "0" ? kMinusSign : "+") + magnitude;
}

std::string plusR(double value) {
  const int64_t n = roundToInt64(value);
  return (n < 0 ? kMinusSign : "+") + std::to_string(magnitudeOf(n));
}

std::string plusG(double value) {
  const NumberMarks& marks = currentNumberMarks();
  const int64_t n = roundToInt64(value);
  if (n < 0) return kMinusSign + formatGroupedInteger(n, marks).substr(marks.minus.size());
  return "+" + formatGroupedInteger(n, marks);
}

// 1 − (1 − v)^k, with v taken at most 1: a share that already covers
// everything stays whole instead of turning into a power of a negative base.
double compounded(double v, double k) { return 1 - std::pow(1 - std::fmin(v, 1), k); }

}  // namespace

bool ItemEffect::isClassMechanic(Kind kind) noexcept {
  return kind >= Kind::burstPower && kind <= Kind::encoreLength;
}

ItemEffect ItemEffect::withValue(double value) const {
  ItemEffect copy = *this;
  copy.value_ = value;
  return copy;
}

std::string ItemEffect::summary() const {
  const double v = value_;
  switch (kind_) {
    case Kind::flatDamage: return plusD(v) + " damage per hit";
    case Kind::damageMultiplier: return S(v) + " damage";
    case Kind::overmatch: return S(v) + " damage vs elites, challengers and realm bosses";
    case Kind::thorns: return "Thorns: return " + P(v) + " base damage after an enemy blow";
    case Kind::critical:
      if (multiplier_ > 1 && v > 0) return S(v) + " crit chance · crits ×" + D(multiplier_);
      return S(v) + " crit chance";
    case Kind::keyedDamage: return S(v) + " damage " + condition_->summary();
    case Kind::keyedCritical:
      return S(v) + " crit chance " + condition_->summary() + " · crits ×" + D(multiplier_) + " there";
    case Kind::blowSlow:
      if (v >= 0) return "Enemies strike " + P(v) + " less often";
      return "Enemies strike " + P(std::fabs(v)) + " more often";
    case Kind::blowResist:
      if (v >= 0) return "Enemy blows hurt " + P(v) + " less";
      return "Enemy blows hurt " + P(std::fabs(v)) + " more";
    case Kind::maxHealth: return plusR(v) + " max health";
    case Kind::barrierRegen: return "Barrier: gain " + D(v) + " per 1,000 attacks";
    case Kind::overheal: return "Overheal: convert " + P(v) + " excess healing into Barrier";
    case Kind::strokeRegen: return "Heal " + D(v) + " per 1,000 keys";
    case Kind::critHeal: return "Heal " + D(v) + " on every crit";
    case Kind::lastStand: return "Once a fight, survive a killing blow with " + R(v) + " health";
    case Kind::skillWard: return "Enemy skills " + P(v) + " weaker";
    case Kind::burstPower: return S(v) + " burst damage";
    case Kind::chargeSpeed: return "Charge fills " + P(v) + " sooner";
    case Kind::spellPower: return S(v) + " spell damage (clicks and gestures)";
    case Kind::swapRecovery: return "Swap re-arms " + P(v) + " sooner";
    case Kind::varietyPower: return S(v) + " burst on new doors";
    case Kind::rageCapacity: return plusD(v) + " max rage";
    case Kind::heatGain: return plusD(v) + " heat per key";
    case Kind::burnerGrace: return "Burner cools " + D(v) + "s later";
    case Kind::insulation: return "Burner cools " + P(v) + " slower";
    case Kind::aimGain: return "Aim builds " + P(v) + " faster";
    case Kind::aimCapacity: return S(v) + " max aim";
    case Kind::steadyHand: return "Delete costs " + P(v) + " less aim";
    case Kind::longShotReach: return "Long shots start " + D(v) + " enemy health points sooner";
    case Kind::sunPower: return S(v) + " to the sun's bonuses";
    case Kind::lateDusk: return "Dusk falls " + R(v) + " min later";
    case Kind::lightCapacity: return plusG(v) + " max light";
    case Kind::nightWard: return "After dusk, keys lose " + P(v) + " less";
    case Kind::insertPower: return S(v) + " damage in insert mode";
    case Kind::flowPower: return S(v) + " flow per kata";
    case Kind::saveMend: return ":w heals " + D(v) + " more";
    case Kind::meditationGrace: return "Meditation slows the enemy " + P(v) + " more";
    case Kind::songPower: return S(v) + " song damage";
    case Kind::quickTuning: return "Song starts " + R(v) + "s sooner on a call";
    case Kind::lutePower: return S(v) + " damage on typed keys";
    case Kind::encoreLength: return plusD(v) + " encore keys per call minute";
    case Kind::xpBonus: return S(v) + " experience";
    case Kind::lootLuck: return P(v) + " chance of a richer chest";
    case Kind::depthPower: return plusD(v * 100) + "% damage per realm cleared";
    case Kind::scouting: return "See every enemy's reward in advance";
  }
  return "";
}

std::string ItemEffect::listSummary(std::span<const ItemEffect> effects) {
  std::string text;
  for (std::size_t i = 0; i < effects.size(); ++i) {
    if (i > 0) text += ", ";
    text += effects[i].summary();
  }
  return text;
}

ItemEffect ItemEffect::scaled(double up, double down) const {
  const double v = value_;
  const double bySign = v < 0 ? down : up;
  switch (kind_) {
    case Kind::critical:
    case Kind::keyedCritical:
    case Kind::scouting:
      return *this;
    case Kind::overheal:
      return withValue(v > 0 ? compounded(v, up) : 0);
    case Kind::critHeal:
      return withValue(v * up);
    default:
      // Every other case, keyedDamage's share included.
      return withValue(v * bySign);
  }
}

ItemEffect ItemEffect::boosted(double k) const {
  if (k == 1) return *this;
  const double v = value_;
  if (isClassMechanic(kind_)) return withValue(v * std::pow(k, 0.75));
  switch (kind_) {
    case Kind::critical:
    case Kind::keyedCritical:
      // The chance compounds; the multiplier (and the condition) stay.
      return withValue(v > 0 ? compounded(v, k) : v * k);
    case Kind::blowSlow:
    case Kind::maxHealth:
      return v < 0 ? *this : withValue(v * k);
    case Kind::blowResist:
      if (v < 0) return *this;
      return withValue(v > 0 ? compounded(v, k) : 0);
    case Kind::overheal:
    case Kind::skillWard:
      return withValue(v > 0 ? compounded(v, k) : v * k);
    case Kind::xpBonus:
    case Kind::lootLuck:
    case Kind::depthPower:
    case Kind::scouting:
      return *this;
    default:
      // flatDamage, damageMultiplier, overmatch, thorns, keyedDamage,
      // barrierRegen, strokeRegen, critHeal, lastStand.
      return withValue(v * k);
  }
}

ItemCategory ItemEffect::category() const {
  switch (kind_) {
    case Kind::flatDamage:
    case Kind::damageMultiplier:
    case Kind::overmatch:
    case Kind::thorns:
      return ItemCategory::power;
    case Kind::critical:
      return ItemCategory::crit;
    case Kind::keyedDamage:
      return condition_->category();
    case Kind::keyedCritical: {
      const ItemCategory c = condition_->category();
      return c == ItemCategory::typing ? ItemCategory::crit : c;
    }
    case Kind::blowSlow:
    case Kind::blowResist:
    case Kind::barrierRegen:
    case Kind::overheal:
    case Kind::skillWard:
      return ItemCategory::guarding;
    case Kind::maxHealth:
    case Kind::strokeRegen:
    case Kind::critHeal:
    case Kind::lastStand:
      return ItemCategory::vitality;
    case Kind::xpBonus:
    case Kind::lootLuck:
    case Kind::depthPower:
    case Kind::scouting:
      return ItemCategory::journey;
    default:
      return ItemCategory::mechanic;
  }
}

}  // namespace tarnwick
