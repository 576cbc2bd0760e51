// The classic weapon catalogue: twelve weapons of rising damage and price.
//
// A weapon is known by its `id`, a stable name-like key that differs from the
// display name (row 1's id is "Rusty Dagger", the shop shows "Gutter Dagger").
// Purchases, the equipped weapon, the saved game and analytics use the id.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tarnwick {

struct Weapon {
  std::string id;
  std::string name;
  double damage = 0;  // added to the base 5 of every stroke
  std::int64_t cost = 0;
  std::optional<std::string> artworkName;

  friend bool operator==(const Weapon&, const Weapon&) = default;

  // The catalogue in shop order (cheapest and weakest first); built once.
  static std::span<const Weapon> catalog();
  // The catalogue row with this id, if any.
  static const Weapon* withID(std::string_view id);
};

// The id of the weapon every game starts with.
inline constexpr std::string_view kStartingWeaponID = "Rusty Dagger";
// The plain damage of a stroke before the weapon's own.
inline constexpr double kBaseStrokeDamage = 5;

}  // namespace tarnwick
