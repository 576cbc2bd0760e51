// What a pet's power list shows: one line per entry of the pet's power lines,
// each with its icon and the icon's colour. The first line of a pet with a
// timed attack is that attack and carries the gold bolt; every other line (a
// passive effect) carries the steel-blue paw print. No pet, no lines.
//
//   for (const PetPowerLine& line : petPowerLines(RaidPet::wolf))
//     row(line.symbol, line.tint, line.text);
//
// The widget (wardrobe/views/PetPowerList.h) lays these out; the pet stage
// and the run pet card show it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "art/layers/Geometry.h"
#include "raid/pets/RaidPets.h"

namespace tarnwick {

struct PetPowerLine {
  std::string symbol;  // "bolt.fill" or "pawprint.fill"
  layers::Color tint;  // gold or steel blue
  std::string text;
  friend bool operator==(const PetPowerLine&, const PetPowerLine&) = default;
};

std::vector<PetPowerLine> petPowerLines(std::optional<RaidPet> pet);

// The texts of the lines as one spoken element: the lines joined by ", ";
// empty for no pet.
std::string petPowersSpoken(const std::vector<PetPowerLine>& lines);

}  // namespace tarnwick
