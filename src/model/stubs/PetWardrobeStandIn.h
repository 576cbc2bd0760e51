// Stand-in for the pet wardrobe: every pet wears its one default skin, whatever
// id is asked for, so its sheet is always "raid-pet-" followed by its id.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "raid/pets/RaidPets.h"

namespace tarnwick::standin {

// One skin of one pet; `asset` is the artwork name of its sprite sheet.
struct PetSkin {
  std::string id;
  std::string name;
  std::string asset;
  friend bool operator==(const PetSkin&, const PetSkin&) = default;
};

class PetWardrobe {
 public:
  static PetWardrobe& shared() {
    static PetWardrobe wardrobe;
    return wardrobe;
  }
  // The pet's default skin for any id (or none).
  PetSkin skin(RaidPet pet, std::optional<std::string_view> /*skinID*/) const {
    return {"default", "Original", "raid-pet-" + std::string(rawValue(pet))};
  }
};

}  // namespace tarnwick::standin

namespace tarnwick {
using standin::PetSkin;
using standin::PetWardrobe;
}  // namespace tarnwick
