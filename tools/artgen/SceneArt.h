// The backdrops: the ten classic chapter pictures "dungeon_01" ... "dungeon_10"
// and the biome atlases "biomes_N" (scene) and "biome_maps_N" (map), five
// dungeons a band, top to bottom.
//
// Every scene is layered: a ceiling or sky, a far silhouette, mid-ground
// pieces kept to the sides, the ground and a dark foreground at the bottom
// corners, with a few motes in the air. The ground's top edge is one row of
// its own colour (`groundLipColour`) painted exactly at the anchor the
// scenery tables give, in picture pixels, whatever the art grid; the colours
// near it are close to the ground's, so figures on the feet line stand out.
// A dungeon's colours come from the palette family of its realm, as its
// creatures' do.
//
//   PixelCanvas atlas = drawBiomeAtlas(2, false);     // frozen wastes ... haunted moor
#pragma once

#include <string>
#include <string_view>

#include "art/pixels/PixelCanvas.h"

namespace tarnwick::artgen {

inline constexpr int kAtlasWidth = 640;
inline constexpr int kAtlasHeight = 1536;
inline constexpr int kChapterWidth = 640;
inline constexpr int kChapterHeight = 360;

// A scene atlas (`map` false) or map atlas, 1 ... 4.
PixelCanvas drawBiomeAtlas(int atlas, bool map);
// Chapter picture i (0 ... 9).
PixelCanvas drawChapterPicture(int chapter);

// The colour of the painted ground line of a dungeon's biome, or of a
// chapter picture.
Rgba8 groundLipColour(std::string_view dungeonID);
Rgba8 chapterGroundLipColour(int chapter);

}  // namespace tarnwick::artgen
