// PetWardrobe: the skins of the raid pets. Every pet has its default look,
// worn everywhere in the game, and two skins of a fixed table that can only
// be previewed; only the default is unlocked, and no pet skin choice is kept.
//
//   PetWardrobe::shared().skin(RaidPet::wolf).asset;                // "raid-pet-wolf"
//   PetWardrobe::shared().skin(RaidPet::wolf, "cinderfang").asset;  // "raid-pet-wolf-cinderfang"
//
// The table is the one list of pet skins: our art generator draws a sheet
// for every look listed here, so the pack and the wardrobe always agree.
// It keeps no state: its operations read only the table and the pet.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "raid/pets/RaidPets.h"

namespace tarnwick {

// One skin of one pet; `asset` is the artwork name of its sprite sheet.
struct PetSkin {
  std::string id;
  std::string name;
  std::string asset;
  friend bool operator==(const PetSkin&, const PetSkin&) = default;
};

// One skin of the table: its id (unique within its pet only) and its name.
struct PetSkinRow {
  std::string_view id;
  std::string_view name;
};

class PetWardrobe {
 public:
  static constexpr std::string_view kDefaultSkin = "default";

  static PetWardrobe& shared();

  // The pet's two table skins, in table order.
  static const std::array<PetSkinRow, 2>& skinRow(RaidPet pet);
  // "raid-pet-" and the pet's id: the default look's artwork.
  static std::string defaultAsset(RaidPet pet);

  // The default skin ("default", "Original"), then the table's skins, each
  // drawn as "raid-pet-<pet>-<skin>".
  std::vector<PetSkin> skins(RaidPet pet) const;
  // The skin with that id, else (no id, or one the pet lacks) the default.
  PetSkin skin(RaidPet pet, std::optional<std::string_view> skinID = std::nullopt) const;
  // Only "default" may be worn.
  bool isUnlocked(std::string_view skinID, RaidPet pet) const;
};

}  // namespace tarnwick
