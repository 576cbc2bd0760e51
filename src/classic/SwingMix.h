// Which of the hero's attack animations a swing shows. The model, the menu-bar
// swing and the sprite views each keep a mix of their own, in memory only.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tarnwick {

enum class HeroAttack { primary, secondary, special };

// "primary", "secondary", "special".
std::string_view rawValue(HeroAttack attack);
// The attack whose raw value is exactly `raw` ("Special" is none).
std::optional<HeroAttack> heroAttackFromRawValue(std::string_view raw);
// Every attack, in declaration order.
const std::array<HeroAttack, 3>& allHeroAttacks();

struct SwingMix {
  HeroAttack last = HeroAttack::secondary;  // the attack shown last
  int64_t streak = 0;                       // swings in a row that showed `last`

  // The attack of the next swing for a uniform roll in 0...1: the other of
  // primary and secondary when the roll is below 0.5 or `last` has already
  // shown twice, else `last` again. Never `special`, which callers pick
  // themselves.
  HeroAttack next(double roll);

  friend bool operator==(const SwingMix&, const SwingMix&) = default;
};

}  // namespace tarnwick
