// The nineteen raid pets, each in its default look and its two wardrobe
// skins: one 512 × 384 sheet per look, twelve 128 × 128 cells, four columns
// by three rows (idle, the strike, victory).
//
// A pet is drawn by the creature painter from the body plan of its kind
// ("Black Cat" is a quadruped, "Rune Raven" a bird), facing right, its feet
// on the point (64, 120) of every cell, and so tall in cell 0 that the sheet
// scale that gives it its catalogue height stays near 1. A skin recolours the
// pet after its name and dresses it with a mark of its own (frost, embers,
// leaves, a collar, runes, petals...).
//
//   for (const PetLookArt& look : petLooks()) drawPetSheet(look);    // 57 sheets
#pragma once

#include <array>
#include <string>
#include <vector>

#include "art/pixels/PixelCanvas.h"
#include "raid/pets/RaidPets.h"
#include "support/Result.h"
#include "wardrobe/PetWardrobe.h"

namespace tarnwick::artgen {

inline constexpr int kPetCell = 128;
inline constexpr int kPetFeetX = 64;
inline constexpr int kPetFeetY = 120;

// The two wardrobe skins of a pet, in wardrobe order: the pet wardrobe's
// own table, which this generator only dresses and colours.
const std::array<PetSkinRow, 2>& petSkinRows(RaidPet pet);

struct PetLookArt {
  RaidPet pet;
  std::string skinID;  // "default", or a wardrobe skin's id
  std::string asset;   // "raid-pet-<id>" or "raid-pet-<id>-<skin>"
};

// Every look of every pet, pet by pet in catalogue order, the default first.
const std::vector<PetLookArt>& petLooks();

// The pet's opaque height in cell 0, in picture pixels.
int petTargetHeight(RaidPet pet);

Result<PixelCanvas, std::string> drawPetSheet(const PetLookArt& look);

}  // namespace tarnwick::artgen
