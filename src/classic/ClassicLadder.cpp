#include "classic/ClassicLadder.h"

#include <algorithm>
#include <cmath>

#include "classic/Weapons.h"
#include "support/NumberFormat.h"

namespace tarnwick {

double classicReferenceDamage(int level) {
  const int b = clampClassicLevel(level);
  std::int64_t budget = 100;
  for (int i = 1; i < b; ++i) budget += classicKillReward(i);
  std::optional<double> best;
  for (const Weapon& w : Weapon::catalog())
    if (w.cost <= budget && (!best || w.damage > *best)) best = w.damage;
  return best ? *best + kBaseStrokeDamage : 7.0;
}

double classicBossHitPoints(int level) {
  const int b = clampClassicLevel(level);
  const double first = roundHalfAwayFromZero(500.0 * std::pow(1.15, b - 1));
  const double second = std::ceil(std::ceil(600.0 * std::pow(1.025, b - 1)) * classicReferenceDamage(b));
  return first > second ? first : second;
}

double classicNormalBossMaxHP(int level) { return roundHalfAwayFromZero(classicBossHitPoints(level) * 1.4); }

double classicTestBossMaxHP(int level) {
  const double r = classicNormalBossMaxHP(level);
  return std::max(10.0, roundHalfAwayFromZero(r * 0.03));
}

GuardianPhaseLabel guardianPhaseLabel(GuardianPhase phase) {
  switch (phase) {
    case GuardianPhase::armored:
      return {"I · Armored", "shield.fill", "Half damage · Break armor at 60% HP"};
    case GuardianPhase::unguarded:
      return {"II · Guard broken", "shield.slash.fill", "Full damage · Expose weak point at 25% HP"};
    case GuardianPhase::exposed:
      return {"III · Weak point exposed", "bolt.fill", "Double damage · Finish the chapter boss!"};
  }
  return {};
}

std::optional<GuardianPhase> guardianPhaseFor(int level, double currentHP, double maxHP) {
  if (!isChapterBossLevel(level) || !(currentHP > 0)) return std::nullopt;
  const double f = maxHP >= 1 ? currentHP / maxHP : currentHP;
  if (f > 0.6) return GuardianPhase::armored;
  if (f > 0.25) return GuardianPhase::unguarded;
  return GuardianPhase::exposed;
}

}  // namespace tarnwick
