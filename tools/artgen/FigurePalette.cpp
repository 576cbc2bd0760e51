#include "FigurePalette.h"

#include <algorithm>

namespace tarnwick::artgen {

Rgba8 FigurePalette::colour(const Cell& cell) const {
  if (cell.empty()) return {};
  const auto& shades = ramps[static_cast<std::size_t>(cell.material)];
  if (cell.material == Material::eye) return shades[0];
  if (cell.material == Material::glint) return shades[3];
  return shades[cell.shade < kShadeCount ? cell.shade : kShadeCount - 1];
}

void paintRaster(PixelCanvas& canvas, const ArtRaster& raster, const FigurePalette& colours, int left, int top,
                 int k) {
  for (int y = 0; y < raster.height(); ++y) {
    for (int x = 0; x < raster.width(); ++x) {
      const Cell& cell = raster.at(x, y);
      if (!cell.empty()) canvas.fillRect(left + x * k, top + y * k, k, k, colours.colour(cell));
    }
  }
}

namespace {

// The smallest rectangle of a region holding every pixel that counts.
template <typename Counts>
PixelBounds boundsWhere(int x0, int y0, int width, int height, Counts counts) {
  PixelBounds b{x0 + width, y0 + height, -1, -1};
  for (int y = y0; y < y0 + height; ++y) {
    for (int x = x0; x < x0 + width; ++x) {
      if (!counts(x, y)) continue;
      b.left = std::min(b.left, x);
      b.right = std::max(b.right, x);
      b.top = std::min(b.top, y);
      b.bottom = std::max(b.bottom, y);
    }
  }
  return b;
}

}  // namespace

PixelBounds rasterBounds(const ArtRaster& raster) {
  return boundsWhere(0, 0, raster.width(), raster.height(), [&](int x, int y) { return !raster.at(x, y).empty(); });
}

PixelCanvas mirrored(const PixelCanvas& canvas) {
  PixelCanvas out(canvas.width(), canvas.height());
  for (int y = 0; y < canvas.height(); ++y) {
    for (int x = 0; x < canvas.width(); ++x) out.set(canvas.width() - 1 - x, y, canvas.at(x, y));
  }
  return out;
}

}  // namespace tarnwick::artgen
