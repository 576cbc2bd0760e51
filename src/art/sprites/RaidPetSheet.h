// Raid pet sheets: one 512 × 384 image per pet skin, twelve 128-pixel cells in
// three rows (idle, the pet's strike, victory), cut once per art name for the
// life of the process and turned into sprite values for the layer renderer.
//
// A cell is drawn at 64 × 64 points before the sheet's scale, which makes the
// opaque height of cell 0 the pet's catalogue sprite height. Sprite values
// scale about the pet's foot point (32, 60) of that 64-point cell.
//
//   if (auto sheet = RaidPetSheet::load(RaidPet::turtle, std::nullopt)) {
//     host.update(sheet->spriteCels(RaidPetClip::idle, strikes, false, sheet->scale, reduceMotion));
//   }
//
// `cut` is pure image work (any thread); `load` and the cache run on the main
// thread and never start a download: a sheet whose image is not in memory
// yet is no sheet, and asking again after the store's revision rises finds it.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "art/layers/Geometry.h"
#include "art/layers/SpriteLayerView.h"
#include "art/store/Bitmap.h"
#include "raid/pets/RaidPets.h"

namespace tarnwick {

class ArtworkStore;

// What a pet shows; the integer is its row-based raw value.
enum class RaidPetClip : int { idle = 0, activation = 1, victory = 2, defeat = 3 };
// The clip with that raw value; none for any other integer.
std::optional<RaidPetClip> raidPetClipFromRawValue(int rawValue);
// idle, activation, victory, defeat.
const std::array<RaidPetClip, 4>& allRaidPetClips();

// The rectangle of the image's pixels whose alpha is 41 or more, in pixels
// from the top left; the whole image when none is.
layers::Rect opaqueBounds(const Bitmap& image);

struct RaidPetSheet {
  static constexpr int kSheetWidth = 512;
  static constexpr int kSheetHeight = 384;
  static constexpr int kCellPixels = 128;
  static constexpr int kCellCount = 12;
  static constexpr double kCellPoints = 64;
  // The pet's feet in its 64-point cell: sprite values scale about it.
  static constexpr layers::Point kFootPoint{32, 60};

  std::string name;                // the pet's display name
  std::vector<BitmapRef> frames;   // the twelve cells in cell order
  double scale = 1;                // opaque height of cell 0 to the catalogue sprite height
  double halfWidth = 0;            // half the drawn opaque width of cell 0, in points
  bool restsInCombat = false;      // a pet without an attack never strikes
  std::vector<layers::Point> offsets;  // per-cell drawing offsets in pixels
  layers::Rect idleBounds;         // union of the idle cells' opaque bounds (pixels), for previews

  // The art name of the pet's skin (the default skin for none or an unknown id).
  static std::string artName(RaidPet pet, std::optional<std::string_view> skinID);
  // A sheet cut from `image`; none unless it is exactly 512 × 384. Uncached.
  static std::optional<RaidPetSheet> cut(RaidPet pet, const Bitmap& image);
  // The process's sheet for the pet and skin: from the cache, else cut from
  // the image the process's artwork store holds now (and cached); none when
  // the store lacks it or it is malformed. Never downloads.
  static std::shared_ptr<const RaidPetSheet> load(RaidPet pet, std::optional<std::string> skinID);

  // The clip as a sprite value at scale `s`. `still` leaves out the strike
  // swing (which only the idle clip of a striking pet has); reduce motion
  // keeps one cel and plays nothing.
  layers::SpriteLayerView spriteCels(RaidPetClip clip, std::int64_t swingID, bool still, double s,
                                     bool reduceMotion) const;
  // The idle row fitted and centred in a width × height box (points).
  layers::SpriteLayerView preview(bool animating, double width, double height, bool reduceMotion) const;
};

// The sheets cut so far by art name: only grows, and a failed load leaves
// nothing behind, so a later load tries the store again.
class RaidPetSheetCache {
 public:
  static RaidPetSheetCache& shared();
  std::shared_ptr<const RaidPetSheet> load(RaidPet pet, std::optional<std::string> skinID, ArtworkStore& store);
  std::size_t size() const { return sheets_.size(); }
  // Forgets every kept sheet, for a process that starts over with another
  // artwork store (each test brings its own).
  void clear() { sheets_.clear(); }

 private:
  std::map<std::string, std::shared_ptr<const RaidPetSheet>, std::less<>> sheets_;
};

}  // namespace tarnwick
