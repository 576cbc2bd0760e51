// The fixed data behind a fight's backdrop, and the small lookups over it.
//
// A classic level borrows the scenery of a raid dungeon (or shows its
// chapter's picture); each raid dungeon's biome is one band of a shared atlas
// image, top to bottom, five dungeons an atlas, in the order of
// `RoguelikeDungeon::all()`. Every atlas comes as a scene atlas "biomes_N"
// and a map atlas "biome_maps_N" with band boundaries of their own, measured
// in 1/1536 of the atlas image's height.
//
//   const RoguelikeDungeon* d = classicLevelDungeon(14);      // crystal-caverns
//   auto atlas = BiomeBackgroundView::artName(*d, false);     // "biomes_2"
//   BitmapRef band = BiomeBackgroundView::mapSlice(*d, false, ArtworkStore::shared());
//
// Plain values and pure functions, except that `mapSlice` reads the artwork
// store's memory (main thread).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "art/store/Bitmap.h"
#include "raid/catalogue/RealmCatalogue.h"

namespace tarnwick {

class ArtworkStore;

// The biome data of one dungeon of the table, by its position in it.
struct SceneryDungeon {
  std::string_view id;
  int atlas;  // 1 ... 4
  int band;   // 0 ... 4, top to bottom
  double groundAnchor;  // the painted ground line, as a fraction of the band's height from its top
};
inline constexpr int kSceneryDungeonCount = 20;
const std::array<SceneryDungeon, kSceneryDungeonCount>& sceneryDungeons();

// Six boundaries per atlas (band k runs from boundary k to k + 1), in units
// of 1/1536 of the atlas's height.
inline constexpr int kBandBoundaryUnits = 1536;
using BandBoundaries = std::array<int, 6>;
const BandBoundaries& bandBoundaries(int atlas, bool map);

// The ten classic chapters of ten levels, in chapter order.
inline constexpr int kClassicChapterCount = 10;
const std::array<std::string_view, kClassicChapterCount>& classicChapterNames();
// The chapter index of a level, 0 ... 9 (levels clamped to 1 ... 99).
int classicChapterIndex(int level);
// The ground anchor of chapter picture i (0 ... 9); 0.87 outside that range.
double classicChapterGroundAnchor(int chapter);
// "dungeon_%02d" of chapter i + 1.
std::string classicChapterPictureName(int chapter);

// The raid dungeon whose scenery a classic level shows, or null on the
// chapter boss levels (10, 20 ... 90), on 99 and on the first three levels
// of every chapter. A level above 99 shows the last chapter's second dungeon.
// The pointer is into `RoguelikeDungeon::all()`.
const RoguelikeDungeon* classicLevelDungeon(int level);

namespace BiomeBackgroundView {

// A band of an atlas in pixel rows.
struct BandRows {
  int top;     // first row of the crop
  int height;  // rows of the crop, always at least 1
  friend bool operator==(const BandRows&, const BandRows&) = default;
};

// "biomes_N" or "biome_maps_N" for the dungeon's atlas; nothing for a dungeon
// the table lacks (matched by id).
std::optional<std::string> artName(const RoguelikeDungeon& dungeon, bool map);
// The rows of the dungeon's band in an atlas `atlasHeight` pixels tall, with
// two rows dropped at each end. Nothing when the dungeon is not in the table,
// or the atlas is too short to leave a row.
std::optional<BandRows> bandRows(const RoguelikeDungeon& dungeon, bool map, int atlasHeight);
// The dungeon's band cut from its atlas, if the store holds the atlas now.
BitmapRef mapSlice(const RoguelikeDungeon& dungeon, bool map, ArtworkStore& store);
// The same from a given atlas image.
BitmapRef mapSlice(const RoguelikeDungeon& dungeon, bool map, const Bitmap& atlas);
// The painted ground line of the dungeon's biome; nothing outside the table.
std::optional<double> groundAnchor(const RoguelikeDungeon& dungeon);

}  // namespace BiomeBackgroundView

}  // namespace tarnwick
