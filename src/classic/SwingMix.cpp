#include "classic/SwingMix.h"

namespace tarnwick {

namespace {

constexpr std::array<HeroAttack, 3> kAttacks{HeroAttack::primary, HeroAttack::secondary, HeroAttack::special};
constexpr std::array<std::string_view, 3> kRawValues{"primary", "secondary", "special"};

}  // namespace

std::string_view rawValue(HeroAttack attack) { return kRawValues[static_cast<std::size_t>(attack)]; }

std::optional<HeroAttack> heroAttackFromRawValue(std::string_view raw) {
  for (HeroAttack attack : kAttacks)
    if (rawValue(attack) == raw) return attack;
  return std::nullopt;
}

const std::array<HeroAttack, 3>& allHeroAttacks() { return kAttacks; }

HeroAttack SwingMix::next(double roll) {
  const HeroAttack other = last == HeroAttack::primary ? HeroAttack::secondary : HeroAttack::primary;
  // A roll that is not a number fails the comparison and repeats `last`.
  const HeroAttack result = (streak >= 2 || roll < 0.5) ? other : last;
  if (result == last) {
    ++streak;
  } else {
    streak = 1;
  }
  last = result;
  return result;
}

}  // namespace tarnwick
