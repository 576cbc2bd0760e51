// PalettePng: writes a picture of few colours as an indexed PNG.
//
// A creature sheet holds a handful of palettes of at most 16 colours each, so
// an indexed PNG (one byte a pixel, a palette and a transparency chunk) is a
// quarter of the RGBA data and compresses faster. The settings are fixed:
// 8-bit indices, no interlacing, no filtering, zlib's default level, an sRGB
// chunk and no time chunk, so the same picture always gives the same bytes.
// Palette entries are numbered in order of first appearance in raster order,
// clear first.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "art/pixels/PixelCanvas.h"

namespace tarnwick::artgen {

// Nothing when the picture holds more than 256 colours (clear counts as one)
// or libpng fails.
std::optional<std::vector<std::uint8_t>> encodePalettePng(const PixelCanvas& picture);

}  // namespace tarnwick::artgen
