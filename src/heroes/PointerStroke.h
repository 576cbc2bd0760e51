// A click, scroll or trackpad gesture as a stroke of the hero.
#pragma once

#include <optional>

namespace tarnwick {

struct PointerStroke {
  enum class Kind { click, scroll, gesture };

  Kind kind = Kind::click;
  // Seconds since the previous pointer stroke of the same kind (never below 0);
  // none when that kind has no earlier stroke.
  std::optional<double> sinceSpell;

  friend bool operator==(const PointerStroke&, const PointerStroke&) = default;
};

}  // namespace tarnwick
