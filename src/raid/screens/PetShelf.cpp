#include "raid/screens/PetShelf.h"

namespace tarnwick::screens {

PetShelfScreen petShelfScreen(const RoguelikeLegacy& legacy) {
  const std::vector<RaidPet> owned = legacy.pets();
  const std::optional<RaidPet> chosen = legacy.chosenPet();
  PetShelfScreen shelf;
  shelf.count = "PET · " + std::to_string(owned.size()) + " OF " + std::to_string(raidPetCount);
  if (owned.empty()) {
    shelf.hint = "Some runs hide one: found, it is yours for good.";
    return shelf;
  }
  shelf.chips.push_back({std::nullopt, !chosen, "Walk alone", "No pet", "circle.slash"});
  for (RaidPet pet : owned) {
    const std::string name(displayName(pet));
    shelf.chips.push_back({pet, chosen == pet, name, name, "pawprint.fill"});
  }
  shelf.chosenPet = chosen;
  shelf.caption = chosen ? std::string(displayName(*chosen)) : std::string("Alone");
  return shelf;
}

}  // namespace tarnwick::screens
