#include "PalettePng.h"

#include <png.h>

#include <csetjmp>

namespace tarnwick::artgen {
namespace {

void appendBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}
void flushNothing(png_structp) {}

struct Handles {
  png_structp png = nullptr;
  png_infop info = nullptr;
  ~Handles() { png_destroy_write_struct(&png, info ? &info : nullptr); }
};

bool write(png_structp png, png_infop info, const PixelCanvas& picture, const std::vector<Rgba8>& colours,
           const std::vector<std::uint8_t>& indices, std::vector<std::uint8_t>* out) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_write_fn(png, out, appendBytes, flushNothing);
  png_set_IHDR(png, info, static_cast<png_uint_32>(picture.width()), static_cast<png_uint_32>(picture.height()), 8,
               PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  std::vector<png_color> palette;
  std::vector<png_byte> alpha;
  for (const Rgba8& c : colours) {
    palette.push_back({c.r, c.g, c.b});
    alpha.push_back(c.a);
  }
  png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
  png_set_tRNS(png, info, alpha.data(), static_cast<int>(alpha.size()), nullptr);
  png_set_sRGB_gAMA_and_cHRM(png, info, PNG_sRGB_INTENT_PERCEPTUAL);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_write_info(png, info);
  for (int y = 0; y < picture.height(); ++y) {
    png_write_row(png, const_cast<png_bytep>(indices.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.width())));
  }
  png_write_end(png, nullptr);
  return true;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> encodePalettePng(const PixelCanvas& picture) {
  std::vector<Rgba8> colours{Rgba8{0, 0, 0, 0}};
  std::vector<std::uint32_t> keys{0u};
  std::uint32_t lastKey = 0;
  std::uint8_t lastIndex = 0;
  std::vector<std::uint8_t> indices(static_cast<std::size_t>(picture.width()) * static_cast<std::size_t>(picture.height()));
  const std::uint8_t* p = picture.bytes().data();
  for (std::size_t i = 0; i < indices.size(); ++i, p += 4) {
    if (p[3] == 0) {
      indices[i] = 0;
      continue;
    }
    const std::uint32_t key = static_cast<std::uint32_t>(p[0]) << 24 | static_cast<std::uint32_t>(p[1]) << 16 |
                              static_cast<std::uint32_t>(p[2]) << 8 | p[3];
    if (key != lastKey) {
      std::size_t found = 0;
      while (found < keys.size() && keys[found] != key) ++found;
      if (found == keys.size()) {
        if (colours.size() == 256) return std::nullopt;
        keys.push_back(key);
        colours.push_back({p[0], p[1], p[2], p[3]});
      }
      lastKey = key;
      lastIndex = static_cast<std::uint8_t>(found);
    }
    indices[i] = lastIndex;
  }
  Handles handles;
  handles.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!handles.png) return std::nullopt;
  handles.info = png_create_info_struct(handles.png);
  if (!handles.info) return std::nullopt;
  std::vector<std::uint8_t> out;
  if (!write(handles.png, handles.info, picture, colours, indices, &out)) return std::nullopt;
  return out;
}

}  // namespace tarnwick::artgen
