#include "wardrobe/PetStage.h"

#include <algorithm>
#include <set>

#include "raid/screens/Paging.h"

namespace tarnwick {

namespace {

// Display names are ASCII letters with the odd typographic mark, which
// stays as it is.
std::string capitals(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  return out;
}

std::optional<PetStillShade> stillShade(PetOption option, bool available, PetStillShade whenAvailable) {
  if (!option) return std::nullopt;
  return available ? whenAvailable : PetStillShade::silhouette;
}

}  // namespace

const std::array<PetOption, kPetOptionCount>& petStageOptions() {
  static const std::array<PetOption, kPetOptionCount> options = [] {
    std::array<PetOption, kPetOptionCount> list{};
    for (std::size_t i = 0; i < raidPetCount; ++i) list[i] = allRaidPets()[i];
    list[raidPetCount] = std::nullopt;
    return list;
  }();
  return options;
}

bool isAvailable(PetOption option, const RoguelikeLegacy& legacy) {
  if (!option) return true;
  const std::vector<RaidPet> owned = legacy.pets();
  return std::find(owned.begin(), owned.end(), *option) != owned.end();
}

std::size_t choiceIndex(PetOption choice) {
  const auto& options = petStageOptions();
  const auto found = std::find(options.begin(), options.end(), choice);
  return found == options.end() ? 0 : std::size_t(found - options.begin());
}

PetOption steppedChoice(PetOption choice, int offset) {
  return petStageOptions()[screens::wrappedIndex(choiceIndex(choice), offset, kPetOptionCount)];
}

std::string shortName(PetOption option, bool available) {
  if (!option) return "Walk alone";
  if (!available) return "A pet not found yet";
  return std::string(displayName(*option));
}

std::string stageName(PetOption option, bool available) {
  if (!option) return "WALK ALONE";
  if (!available) return "???";
  return capitals(displayName(*option));
}

std::string stageDescription(PetOption option, bool available) {
  if (!option) return "No companion this run. A Dungeon Boss may be guarding one.";
  if (!available) return "Not found yet. A Dungeon Boss may be guarding it: beat one to find out.";
  return std::string(lore(*option));
}

std::string petsFoundCount(const RoguelikeLegacy& legacy) {
  // A stored list that names a pet twice still found it once.
  const std::vector<RaidPet> owned = legacy.pets();
  const std::set<RaidPet> distinct(owned.begin(), owned.end());
  return "PETS · " + std::to_string(distinct.size()) + " OF " + std::to_string(raidPetCount) +
         " FOUND · ANY HERO, ANY RUN";
}

std::vector<std::string> petStageArtNames() {
  std::vector<std::string> names;
  names.reserve(raidPetCount);
  for (const RaidPet pet : allRaidPets()) names.push_back(petDefaultArtName(pet));
  return names;
}

bool showsPetArtRetry(const ArtFailed& failed) {
  if (!failed) return false;
  for (const RaidPet pet : allRaidPets())
    if (failed(petDefaultArtName(pet))) return true;
  return false;
}

PetSidePreview petSidePreview(PetOption choice, int offset, const RoguelikeLegacy& legacy) {
  PetSidePreview preview;
  preview.option = steppedChoice(choice, offset);
  preview.offset = offset;
  const bool available = isAvailable(preview.option, legacy);
  preview.shade = stillShade(preview.option, available, PetStillShade::shadow);
  preview.mirrored = offset < 0;
  preview.help = shortName(preview.option, available);
  preview.accessibilityLabel = (offset < 0 ? "Previous: " : "Next: ") + preview.help;
  return preview;
}

std::vector<PetGridCell> petGridCells(PetOption choice, const RoguelikeLegacy& legacy) {
  std::vector<PetGridCell> cells;
  cells.reserve(kPetOptionCount);
  for (const PetOption& option : petStageOptions()) {
    PetGridCell cell;
    cell.option = option;
    cell.selected = option == choice;
    cell.available = isAvailable(option, legacy);
    cell.shade = stillShade(option, cell.available, PetStillShade::none);
    cell.opacity = cell.selected || cell.available ? 1.0 : 0.7;
    cell.help = shortName(option, cell.available);
    cells.push_back(std::move(cell));
  }
  return cells;
}

PetStageScreen petStageScreen(PetOption choice, const RoguelikeLegacy& legacy, const ArtFailed& failed) {
  PetStageScreen s;
  s.choice = choice;
  s.available = isAvailable(choice, legacy);
  s.identity = choice ? std::string(rawValue(*choice)) : std::string("alone");
  s.centre = !choice ? PetCentre::alone : s.available ? PetCentre::sprite : PetCentre::silhouette;
  s.name = stageName(choice, s.available);
  s.nameHidden = choice && !s.available;
  s.description = stageDescription(choice, s.available);
  if (choice && s.available) {
    s.wardrobePet = *choice;
    s.powersPet = *choice;
  }
  s.previous = petSidePreview(choice, -1, legacy);
  s.next = petSidePreview(choice, +1, legacy);
  s.cells = petGridCells(choice, legacy);
  s.count = petsFoundCount(legacy);
  s.showsRetry = showsPetArtRetry(failed);
  return s;
}

}  // namespace tarnwick
