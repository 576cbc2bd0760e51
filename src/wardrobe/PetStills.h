// Still pictures of the raid pets for the pet stage: the first idle frame of
// a pet's default art in its own colours (`none`), darkened under a navy
// veil (`shadow`, the stage's side previews) or flattened to one grey-blue
// shape (`silhouette`, a pet not found yet). A tinted frame is made once per
// pet and shade and kept for the life of the process, so the stage can
// redraw its 22 stills as often as it likes without tinting again.
//
//   BitmapRef art = PetStillCache::shared().tintedArtwork(RaidPet::moth, PetStillShade::silhouette);
//   if (!art) showSpinner();   // the sheet is not in memory yet: nothing was cached
//
// The cache answers only from sheets already in memory (`RaidPetSheet::load`
// with the default skin) and never starts a download; an entry, once made,
// outlives the art it came from. Main thread only, no lock.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "art/pixels/UnitCanvas.h"
#include "art/sprites/RaidPetSheet.h"
#include "art/store/Bitmap.h"
#include "raid/pets/RaidPets.h"

namespace tarnwick {

enum class PetStillShade { none, shadow, silhouette };

// "none", "shadow", "silhouette": part of the cache key.
std::string_view name(PetStillShade shade);
// The colour painted over the frame; none for `none` (the frame unchanged).
std::optional<UnitColour> tint(PetStillShade shade);
// "<pet id>-<shade>": "black-cat-silhouette", "moth-none".
std::string petStillKey(RaidPet pet, PetStillShade shade);
// "raid-pet-<pet id>": the pet's default art, which every still draws.
std::string petDefaultArtName(RaidPet pet);

class PetStillCache {
 public:
  // The pet's sheet in its default art, from memory only; null when absent.
  using SheetLookup = std::function<std::shared_ptr<const RaidPetSheet>(RaidPet)>;

  explicit PetStillCache(SheetLookup lookup);

  // The process's cache, over the process's pet sheets.
  static PetStillCache& shared();
  // Empties the process's cache and, for tests, lets it read `lookup`
  // (none: the process's sheets again).
  static void resetSharedForTesting(SheetLookup lookup = {});

  // The pet's first idle frame in the shade; null, and nothing cached, while
  // the sheet is not in memory or has no frames.
  BitmapRef tintedArtwork(RaidPet pet, PetStillShade shade);

  std::size_t size() const { return entries_.size(); }
  bool contains(std::string_view key) const { return entries_.find(key) != entries_.end(); }

 private:
  SheetLookup lookup_;
  std::map<std::string, BitmapRef, std::less<>> entries_;
};

}  // namespace tarnwick
