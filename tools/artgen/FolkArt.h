// The two-legged folk and fiends that a common outline would blur, each
// drawn as its own kind: Baphomet's bull head and great horns, Orcus's ram
// head, wings and skull wand, Moloch's raised arms, the knuckle-walking
// Barlgura, the tusked Wereboar, the shaggy long-armed Quaggoth, the
// lizard and snake folk, the eyeless Grimlock, the bear-headed Bearfolk...
//
// `drawFolk` paints such a creature on the raster `drawCreature` set up (its
// transform already places and poses the figure) and says whether it knew
// the name; the caller finishes the raster as for any other creature.
//
//   if (drawFolk(raster, creature, pose, box)) raster.finish();
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "ArtRaster.h"
#include "CreatureArt.h"

namespace tarnwick::artgen {

// True when the creature is one of the kinds drawn here, now painted.
bool drawFolk(ArtRaster& raster, const CreatureSpec& creature, Pose pose, ArtBox box);

// The width ÷ height such a creature is drawn at; nothing for other names.
std::optional<double> folkAspect(const CreatureSpec& creature);

// The names drawn here by their own kind, for tests and review.
std::vector<std::string_view> folkNames();

}  // namespace tarnwick::artgen
