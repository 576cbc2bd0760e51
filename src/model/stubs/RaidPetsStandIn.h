// Stand-in for the raid pet catalogue: the nineteen pets by id.
#pragma once

#include <optional>
#include <string_view>

namespace tarnwick::standin {

enum class RaidPet {
  blackCat, guardDog, wolf, mossElk, pocketDragon, wisp, fox, raven, moonOwl, hedgehog,
  turtle, frog, ferret, golem, phoenix, faerieDragon, winterSprite, moth, griffin,
};

// The pet's kebab-case id ("black-cat", ...).
std::string_view raidPetID(RaidPet pet);
// The pet with the id, or none for an unknown id.
std::optional<RaidPet> raidPetNamed(std::string_view id);

}  // namespace tarnwick::standin

namespace tarnwick {
using standin::RaidPet;
using standin::raidPetID;
using standin::raidPetNamed;
}  // namespace tarnwick
