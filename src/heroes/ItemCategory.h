// The group an effect or a key condition is shown under on screen.
#pragma once

#include <array>
#include <string_view>

namespace tarnwick {

enum class ItemCategory { power, crit, typing, tempo, vitality, guarding, journey, mechanic };

// Every category, in declaration order.
inline constexpr std::array<ItemCategory, 8> allItemCategories{
    ItemCategory::power,    ItemCategory::crit,     ItemCategory::typing,  ItemCategory::tempo,
    ItemCategory::vitality, ItemCategory::guarding, ItemCategory::journey, ItemCategory::mechanic,
};

// The category's raw value, its case name ("power", "crit", ...).
constexpr std::string_view rawValue(ItemCategory category) {
  switch (category) {
    case ItemCategory::power: return "power";
    case ItemCategory::crit: return "crit";
    case ItemCategory::typing: return "typing";
    case ItemCategory::tempo: return "tempo";
    case ItemCategory::vitality: return "vitality";
    case ItemCategory::guarding: return "guarding";
    case ItemCategory::journey: return "journey";
    case ItemCategory::mechanic: return "mechanic";
  }
  return "power";
}

}  // namespace tarnwick
