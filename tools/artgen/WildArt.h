// Creatures of the non-human plans drawn by their own kind: the horrors each
// by what they are (a heap of mouths, a stalagmite with one eye, a floating
// brain with a beak, a robed king with tentacles at the hem), the one-eyed
// orbs with their great single eye and stalks, and the membrane wings the
// dragons spread.
//
// `drawWildKind` paints a creature whose kind it knows and says so; the
// plan's own painter draws the rest. Coordinates as the plans use them: x
// from -w/2 (the facing side) to w/2, y from -h (top) to 0 (the ground).
//
//   if (!drawWildKind(raster, spec, pose, box)) { /* the plan draws it */ }
#pragma once

#include "ArtRaster.h"
#include "CreatureArt.h"

namespace tarnwick::artgen {

// True when the creature's kind is drawn here (the raster then holds it,
// not yet finished).
bool drawWildKind(ArtRaster& raster, const CreatureSpec& creature, Pose pose, ArtBox box);

// A dragon's wing of skin: an arm to the wrist, four finger bones fanning
// from it and the skin between them cut in scallops along the trailing
// edge. `root` is the shoulder; `span` and `lift` reach back and up (art
// pixels); `fan` in 0..1 spreads the fingers wider; `far` draws the far
// wing a little higher and narrower behind the body.
struct MembraneWing {
  Point root;
  double span = 0;
  double lift = 0;
  double fan = 0.5;
  bool far = false;
  bool torn = false;
};
void drawMembraneWing(ArtRaster& raster, const MembraneWing& wing, Pose pose);

}  // namespace tarnwick::artgen
