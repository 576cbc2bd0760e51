// What the pet stage shows for a choice, from the legacy alone: the twenty
// options (the nineteen pets in catalogue order, then walking alone), which
// of them may be taken, where a step leads, the chosen option's name,
// description and picture, the two side previews, the grid's cells, the
// found count and whether the art retry is offered. The stage keeps no
// choice: every move hands the new option to its binding, and the stage is
// drawn again from these values. The widget is wardrobe/views/PetStage.h.
//
//   PetStageScreen shown = petStageScreen(choice, legacy, [&](std::string_view art) { return failed(art); });
//   shown.name;                  // "GRAY WOLF", "WALK ALONE" or "???"
//   PetOption next = steppedChoice(choice, +1);
//
// Pets not found yet can be browsed and chosen; they show only as a
// silhouette, "???" and where to look. What such a choice means for the run
// is the setup screen's business.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "raid/engine/RoguelikeLegacy.h"
#include "raid/pets/RaidPets.h"
#include "wardrobe/PetStills.h"

namespace tarnwick {

// A pet, or none: walking alone.
using PetOption = std::optional<RaidPet>;

inline constexpr std::size_t kPetOptionCount = raidPetCount + 1;

// The 19 pets in catalogue order, then walking alone.
const std::array<PetOption, kPetOptionCount>& petStageOptions();

// Walking alone always; a pet once the legacy owns it.
bool isAvailable(PetOption option, const RoguelikeLegacy& legacy);
// The choice's position among the options; 0 for a choice that is none of them.
std::size_t choiceIndex(PetOption choice);
// The option `offset` steps from the choice, wrapping at both ends.
PetOption steppedChoice(PetOption choice, int offset);

// Tooltips and accessibility: "Walk alone", the pet's name, or "A pet not found yet".
std::string shortName(PetOption option, bool available);
// "WALK ALONE", the pet's name in capitals, or "???".
std::string stageName(PetOption option, bool available);
std::string stageDescription(PetOption option, bool available);
// "PETS · 3 OF 19 FOUND · ANY HERO, ANY RUN".
std::string petsFoundCount(const RoguelikeLegacy& legacy);
// The nineteen pets' default art names, in catalogue order.
std::vector<std::string> petStageArtNames();

// What the centre of the stage shows.
enum class PetCentre {
  alone,        // "figure.walk"
  sprite,       // the animated idle sprite, or the placeholder while its sheet is not in memory
  silhouette,   // a pet not found yet
};

struct PetSidePreview {
  PetOption option;
  int offset = 0;
  // The still's shade; none for walking alone ("figure.walk" at 50 %).
  std::optional<PetStillShade> shade;
  bool mirrored = false;  // the previous one
  std::string help;                // its short name
  std::string accessibilityLabel;  // "Previous: Walk alone"
  friend bool operator==(const PetSidePreview&, const PetSidePreview&) = default;
};

struct PetGridCell {
  PetOption option;
  bool selected = false;
  bool available = false;
  // The still's shade; none for walking alone ("circle.slash").
  std::optional<PetStillShade> shade;
  double opacity = 1;  // 70 % when neither selected nor available
  std::string help;    // its short name, also the accessibility label
  friend bool operator==(const PetGridCell&, const PetGridCell&) = default;
};

struct PetStageScreen {
  PetOption choice;
  bool available = true;
  std::string identity;  // "alone" or the pet id: a new one cross-fades the centre
  PetCentre centre = PetCentre::alone;
  std::string name;
  bool nameHidden = false;  // "???" in muted grey
  std::string description;
  // The wardrobe button's pet, for an available pet only.
  std::optional<RaidPet> wardrobePet;
  // The power list's pet: the choice when available, else none (an empty list).
  std::optional<RaidPet> powersPet;
  PetSidePreview previous;
  PetSidePreview next;
  std::vector<PetGridCell> cells;  // one per option, in order
  std::string count;
  bool showsRetry = false;
  friend bool operator==(const PetStageScreen&, const PetStageScreen&) = default;
};

// Whether an art name is among the store's failures.
using ArtFailed = std::function<bool(std::string_view artName)>;

// The retry is offered while any of the nineteen default art names has failed.
bool showsPetArtRetry(const ArtFailed& failed);

PetSidePreview petSidePreview(PetOption choice, int offset, const RoguelikeLegacy& legacy);
std::vector<PetGridCell> petGridCells(PetOption choice, const RoguelikeLegacy& legacy);
PetStageScreen petStageScreen(PetOption choice, const RoguelikeLegacy& legacy, const ArtFailed& failed);

}  // namespace tarnwick
