// What the classic setup's pet shelf shows, from the legacy alone: how many of
// the nineteen pets are found, the hint before the first, the chips (walking
// alone, then each found pet in adoption order) with the chosen one selected,
// and the chosen pet's caption. The shelf keeps no choice: a chip's click is
// `choosePet` with the chip's `pet`, and the shelf is drawn again from the
// legacy. The widget (raid/views/PetShelf.h) lays these out.
//
//   PetShelfScreen shelf = petShelfScreen(vm.legacy.get());
//   shelf.count;          // "PET · 3 OF 19"
//   shelf.chips[0].pet;   // none: walking alone
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "raid/engine/RoguelikeLegacy.h"
#include "raid/pets/RaidPets.h"

namespace tarnwick::screens {

struct PetShelfChip {
  std::optional<RaidPet> pet;  // none: walking alone
  bool selected = false;
  std::string help;                // "Walk alone", the pet's name
  std::string accessibilityLabel;  // "No pet", the pet's name
  // The symbol shown while no sprite frame is at hand: "circle.slash" for
  // walking alone, "pawprint.fill" for a pet whose art is not in memory.
  std::string symbol;
  friend bool operator==(const PetShelfChip&, const PetShelfChip&) = default;
};

struct PetShelfScreen {
  std::string count;                // "PET · 0 OF 19"
  std::optional<std::string> hint;  // only before the first pet is found
  std::vector<PetShelfChip> chips;  // empty before the first pet is found
  // "Alone" or the chosen pet's name; none before the first pet is found.
  std::optional<std::string> caption;
  // The chosen pet, whose name is the caption (in gold) and whose compact
  // appearance button shows under it; none while walking alone.
  std::optional<RaidPet> chosenPet;
  friend bool operator==(const PetShelfScreen&, const PetShelfScreen&) = default;
};

// Ids that name no pet are neither counted nor listed, and a choice that names
// no owned pet counts as walking alone.
PetShelfScreen petShelfScreen(const RoguelikeLegacy& legacy);

}  // namespace tarnwick::screens
