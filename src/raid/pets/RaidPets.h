// The raid pets: nineteen companions a hero may walk with. Runs, the legacy
// and the setup draft keep a pet by its kebab-case id; everything else about a
// pet is constant and looked up here.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "heroes/ItemEffect.h"
#include "support/Json.h"

namespace tarnwick {

// In catalogue order: the pet picker lists the pets in it, and a new run
// draws its hidden pet from the unowned pets in it.
enum class RaidPet {
  blackCat,
  guardDog,
  wolf,
  mossElk,
  pocketDragon,
  wisp,
  fox,
  raven,
  moonOwl,
  hedgehog,
  turtle,
  frog,
  ferret,
  golem,
  phoenix,
  faerieDragon,
  winterSprite,
  moth,
  griffin,
};

inline constexpr std::size_t raidPetCount = 19;

// Every pet in catalogue order.
const std::array<RaidPet, raidPetCount>& allRaidPets();

// The stored id: "black-cat", "guard-dog", "wolf" ...
std::string_view rawValue(RaidPet pet);
// The pet with exactly this id (case-sensitive); none for any other text.
std::optional<RaidPet> raidPetFromRawValue(std::string_view id);
// JSON codes a pet as its id; an unknown id fails the value.
std::span<const EnumName<RaidPet>> jsonEnumNames(RaidPet);

// "Black Cat", "Will-o’-Wisp" (with U+2019) ...
std::string_view displayName(RaidPet pet);
// The pet's line of lore.
std::string_view lore(RaidPet pet);

// A pet's timed attack: once every `interval` seconds it strikes with
// `strength` times the strokes the hero would land meanwhile at 4.2 a second.
struct PetAttack {
  double interval = 0;  // seconds
  double strength = 0;
  std::string_view verb;  // "scratches", "breathes fire" ...

  // What one strike is worth in strokes: strength × 4.2 × 60 × interval / 60.
  double strokesPerStrike() const;

  friend bool operator==(const PetAttack&, const PetAttack&) = default;
};

// The pet's attack; none for the wisp, fox, hedgehog, turtle, frog and moth.
std::optional<PetAttack> attack(RaidPet pet);

// The pet's effects as stored, before scaling.
std::vector<ItemEffect> storedEffects(RaidPet pet);
// The passive effects the pet gives a hero: the stored effects scaled by 4.2
// (1.6 for a negative amount), in stored order. Built afresh on every call.
std::vector<ItemEffect> effects(RaidPet pet);

// "Scratches every 7 s for 1.2 hits, even while you rest" (the number in the
// player's locale); none for a pet without an attack.
std::optional<std::string> attackLine(RaidPet pet);
// The pet picker's list: the attack line, when there is one, then the text of
// each effect.
std::vector<std::string> powerLines(RaidPet pet);

// The height in points at which the pet's sprite is drawn.
double spriteHeight(RaidPet pet);

}  // namespace tarnwick

// Hashing a pet hashes its id.
template <>
struct std::hash<tarnwick::RaidPet> {
  std::size_t operator()(tarnwick::RaidPet pet) const noexcept {
    return std::hash<std::string_view>{}(tarnwick::rawValue(pet));
  }
};
