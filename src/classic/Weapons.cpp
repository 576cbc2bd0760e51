#include "classic/Weapons.h"

#include <vector>

namespace tarnwick {

std::span<const Weapon> Weapon::catalog() {
  static const std::vector<Weapon> rows = {
      {"Rusty Dagger", "Gutter Dagger", 2, 0, "item_gutter_dagger"},
      {"Iron Sword", "Whetstone Blade", 5, 50, "item_whetstone_blade"},
      {"Steel Broadsword", "Penitent's Mace", 12, 200, "item_penitents_mace"},
      {"Mythril Blade", "Punch-Clock Pike", 30, 800, "item_punch_clock_pike"},
      {"Knight's Longsword", "Pathfinder's Bow", 60, 1500, "item_pathfinders_bow"},
      {"Dwarven Waraxe", "Executioner's Axe", 120, 2500, "item_executioners_axe"},
      {"Runebound Greatsword", "Hollow Reaper", 250, 4000, "item_hollow_reaper"},
      {"Obsidian Edge", "Dragon Fang", 500, 6000, "item_dragon_fang"},
      {"Frostbrand", "Raptor Talon", 1000, 8500, "item_raptor_talon"},
      {"Infernal Cleaver", "Cinderbrand", 2000, 11000, "item_cinderbrand"},
      {"Dragonbone Blade", "Kingslayer", 4000, 14000, "item_kingslayer"},
      {"Worldbreaker", "Starfall Greatsword", 8000, 18000, "item_starfall_greatsword"},
  };
  return rows;
}

const Weapon* Weapon::withID(std::string_view id) {
  for (const Weapon& w : catalog())
    if (w.id == id) return &w;
  return nullptr;
}

}  // namespace tarnwick
