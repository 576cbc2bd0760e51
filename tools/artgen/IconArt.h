// The item icons: every picture of the relic artwork table, the two slot
// fallbacks and the five difficulty emblems, each 128 × 128 pixels on a
// 32 × 32 art grid so that thumbnails at 88, 96 and 256 pixels stay crisp.
//
// The shape comes from the name's words (blade, axe, bow, ring, tome,
// plate, cloak, banner, lantern, dice, bell, sigil ...; the last shape word
// wins, so "ring_of_the_asp" is a ring), the material from its words (gold,
// silver, iron, bone, crystal, ember, frost, void ...) and the details (gem
// colour, lean, marks) from the name's seed. A name ending in "_ward",
// "_thorns" or "_arcane" carries its overlay: a warding ring, a thorn vine
// or arcane runes.
//
//   PixelCanvas icon = drawIcon("item_whetstone_blade");
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "art/pixels/PixelCanvas.h"

namespace tarnwick::artgen {

inline constexpr int kIconSize = 128;
inline constexpr int kIconGrid = 32;

// The emblems of the five raid difficulty tiers, easiest first.
const std::vector<std::string>& difficultyEmblemNames();

// Every icon name of the pack: the relic artwork table's assets in table
// order, then "equipment_charm", "equipment_ring" and the emblems.
const std::vector<std::string>& iconNames();

// The shape word that decides a name's picture, or "" for the seed's choice.
std::string_view iconShapeWord(std::string_view name);

PixelCanvas drawIcon(std::string_view name);

}  // namespace tarnwick::artgen
