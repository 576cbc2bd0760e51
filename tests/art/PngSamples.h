// PNG files of any colour type and depth, written with libpng for the tests
// of the decoder: the codec itself only writes 8-bit RGBA.
#pragma once

#include <png.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "art/store/Bitmap.h"
#include "art/store/ImageCodec.h"
#include "common/ScratchFolder.h"

namespace tarnwick::testing {

struct PngSpec {
  int width = 1;
  int height = 1;
  int colorType = PNG_COLOR_TYPE_RGB_ALPHA;
  int bitDepth = 8;
  std::vector<std::uint8_t> samples;  // packed rows as the colour type lays them out
  std::vector<png_color> palette;     // for PNG_COLOR_TYPE_PALETTE
  std::vector<std::uint8_t> paletteAlpha;
  std::optional<double> gamma;  // a gAMA chunk, when set
  bool interlaced = false;
};

inline void appendBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

inline std::vector<std::uint8_t> makePng(const PngSpec& spec) {
  std::vector<std::uint8_t> out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_set_write_fn(png, &out, appendBytes, nullptr);
  png_set_IHDR(png, info, spec.width, spec.height, spec.bitDepth, spec.colorType,
               spec.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  if (!spec.palette.empty()) png_set_PLTE(png, info, spec.palette.data(), static_cast<int>(spec.palette.size()));
  if (!spec.paletteAlpha.empty()) {
    png_set_tRNS(png, info, spec.paletteAlpha.data(), static_cast<int>(spec.paletteAlpha.size()), nullptr);
  }
  if (spec.gamma) png_set_gAMA(png, info, *spec.gamma);
  png_write_info(png, info);
  const std::size_t rowBytes = spec.samples.size() / static_cast<std::size_t>(spec.height);
  std::vector<png_bytep> rows;
  for (int y = 0; y < spec.height; ++y) {
    rows.push_back(const_cast<png_bytep>(spec.samples.data()) + rowBytes * static_cast<std::size_t>(y));
  }
  png_write_image(png, rows.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}

// A picture whose every pixel tells where it is: r = x, g = y, b = 7, opaque.
inline BitmapRef coordinateBitmap(int width, int height) {
  std::vector<std::uint8_t> pixels;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      pixels.insert(pixels.end(), {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 7, 255});
    }
  }
  return Bitmap::make(width, height, std::move(pixels));
}

inline std::vector<std::uint8_t> coordinatePng(int width, int height) {
  return ImageCodec::encode(*coordinateBitmap(width, height)).value();
}

}  // namespace tarnwick::testing
