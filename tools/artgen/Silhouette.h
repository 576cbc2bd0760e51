// A creature's outline at a small square size, for comparing shapes: the
// opaque pixels of a frame, cropped to the figure, scaled (nearest
// neighbour, aspect kept) to fit a `side` × `side` square, standing on its
// bottom edge and centred across it.
//
//   Silhouette a = silhouetteOf(drawIdle("Wolf").idle, 24);
//   overlap(a, silhouetteOf(drawIdle("Dire Wolf").idle, 24));   // near 1
#pragma once

#include <vector>

#include "art/pixels/PixelCanvas.h"

namespace tarnwick::artgen {

struct Silhouette {
  int side = 0;
  std::vector<bool> filled;  // row by row
  bool at(int x, int y) const { return filled[static_cast<std::size_t>(y * side + x)]; }
};

Silhouette silhouetteOf(const PixelCanvas& frame, int side);

// Shared filled pixels over the pixels either fills (0 when both are empty).
double overlap(const Silhouette& a, const Silhouette& b);

}  // namespace tarnwick::artgen
