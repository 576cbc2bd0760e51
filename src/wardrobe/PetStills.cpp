#include "wardrobe/PetStills.h"

#include <utility>

#include "art/pixels/TintedImage.h"

namespace tarnwick {

namespace {

std::shared_ptr<const RaidPetSheet> processSheet(RaidPet pet) { return RaidPetSheet::load(pet, std::nullopt); }

std::unique_ptr<PetStillCache>& sharedSlot() {
  static std::unique_ptr<PetStillCache> cache;
  return cache;
}

}  // namespace

std::string_view name(PetStillShade shade) {
  switch (shade) {
    case PetStillShade::none:
      return "none";
    case PetStillShade::shadow:
      return "shadow";
    case PetStillShade::silhouette:
      return "silhouette";
  }
  return "none";
}

std::optional<UnitColour> tint(PetStillShade shade) {
  switch (shade) {
    case PetStillShade::none:
      return std::nullopt;
    case PetStillShade::shadow:
      return UnitColour{0.03, 0.04, 0.08, 0.62};
    case PetStillShade::silhouette:
      return UnitColour{0.17, 0.19, 0.25, 1.0};
  }
  return std::nullopt;
}

std::string petStillKey(RaidPet pet, PetStillShade shade) {
  return std::string(rawValue(pet)) + "-" + std::string(name(shade));
}

std::string petDefaultArtName(RaidPet pet) { return "raid-pet-" + std::string(rawValue(pet)); }

PetStillCache::PetStillCache(SheetLookup lookup) : lookup_(lookup ? std::move(lookup) : SheetLookup(processSheet)) {}

PetStillCache& PetStillCache::shared() {
  std::unique_ptr<PetStillCache>& slot = sharedSlot();
  if (!slot) slot = std::make_unique<PetStillCache>(processSheet);
  return *slot;
}

void PetStillCache::resetSharedForTesting(SheetLookup lookup) {
  sharedSlot() = std::make_unique<PetStillCache>(std::move(lookup));
}

BitmapRef PetStillCache::tintedArtwork(RaidPet pet, PetStillShade shade) {
  std::string key = petStillKey(pet, shade);
  if (auto found = entries_.find(key); found != entries_.end()) return found->second;
  const std::shared_ptr<const RaidPetSheet> sheet = lookup_(pet);
  if (!sheet || sheet->frames.empty() || !sheet->frames.front()) return nullptr;
  const BitmapRef& frame = sheet->frames.front();
  const std::optional<UnitColour> colour = tint(shade);
  BitmapRef made = colour ? tintedImage(*frame, *colour) : frame;
  if (!made) return nullptr;
  entries_.emplace(std::move(key), made);
  return made;
}

}  // namespace tarnwick
