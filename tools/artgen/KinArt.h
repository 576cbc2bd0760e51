// Four-legged kin of one family told apart by their own build and pose:
// the frogs and toads by how they sit, leap and call, the cattle and
// rhinoceroses by their horns, humps and coats, and the great cats by
// their manes, tails, fangs and stance.
//
// `drawKin` paints a creature whose kind it knows and says so; the family's
// own painter draws the rest. Coordinates as the plans use them: x from
// -w/2 (the facing side) to w/2, y from -h (top) to 0 (the ground).
#pragma once

#include "ArtRaster.h"
#include "CreatureArt.h"

namespace tarnwick::artgen {

// True when the creature's kind is drawn here (the raster then holds it,
// not yet finished).
bool drawKin(ArtRaster& raster, const CreatureSpec& creature, Pose pose, ArtBox box);

}  // namespace tarnwick::artgen
