// The colours of a figure that is not a creature: a hero, a pet skin's
// extras, an item icon. Every material has its own four-shade ramp
// (outline, shadow, base, light) made by `ramp`, so the shading and outline
// rules of `ArtRaster::finish` read the same on every figure of the pack.
//
//   FigurePalette colours;
//   colours.set(Material::body, {210, 0.5, 0.6});
//   canvas.set(x, y, colours.colour(raster.at(x, y)));
#pragma once

#include <array>

#include "ArtRaster.h"
#include "CreaturePalette.h"
#include "art/pixels/PixelCanvas.h"

namespace tarnwick::artgen {

struct FigurePalette {
  std::array<std::array<Rgba8, kShadeCount>, kMaterialCount> ramps{};

  void set(Material material, Hsv base) { ramps[static_cast<std::size_t>(material)] = ramp(base); }
  // A clear colour for an empty cell; the eye is its material's outline
  // shade and a glint its light shade, whatever the cell's own shade.
  Rgba8 colour(const Cell& cell) const;
};

// Paints a finished raster onto a canvas: raster pixel (x, y) becomes the
// `k` × `k` block at (left + x k, top + y k). Clear cells leave the canvas.
void paintRaster(PixelCanvas& canvas, const ArtRaster& raster, const FigurePalette& colours, int left, int top,
                 int k);

// The bounds of a finished figure, for trimming and placing it.
struct PixelBounds {
  int left = 0, top = 0, right = -1, bottom = -1;  // inclusive; empty when right < left
  bool empty() const { return right < left; }
  int width() const { return right - left + 1; }
  int height() const { return bottom - top + 1; }
};
PixelBounds rasterBounds(const ArtRaster& raster);

// The canvas turned to face the other way.
PixelCanvas mirrored(const PixelCanvas& canvas);

}  // namespace tarnwick::artgen
