// Files and pictures made on the spot for the attachment tests.
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "art/store/Bitmap.h"
#include "bugreport/MediaIntake.h"

namespace tarnwick::testing {

inline void writeFile(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A picture whose every pixel is `colour(x, y)`, straight RGBA, premultiplied here.
inline BitmapRef picture(int width, int height, const std::function<Rgba8(int, int)>& colour) {
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  std::uint8_t* p = pixels.data();
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x, p += 4) {
      const Rgba8 c = colour(x, y);
      const auto pre = [&](std::uint8_t v) { return static_cast<std::uint8_t>((v * c.a + 127) / 255); };
      p[0] = pre(c.r);
      p[1] = pre(c.g);
      p[2] = pre(c.b);
      p[3] = c.a;
    }
  }
  return Bitmap::make(width, height, std::move(pixels));
}

// A movie file's first bytes: a file-type header with `brand`, then padding
// up to `size` bytes.
inline std::vector<std::uint8_t> movieBytes(std::string_view brand, std::size_t size, std::string_view box = "ftyp") {
  std::vector<std::uint8_t> bytes(size, 0);
  const std::string header = std::string("\0\0\0\x18", 4) + std::string(box) + std::string(brand);
  std::copy_n(header.begin(), std::min(header.size(), size), bytes.begin());
  return bytes;
}

// Types by file ending, as the shared MIME database would give them.
class FakeContentTypes final : public ContentTypeSource {
 public:
  std::optional<ContentKind> contentKind(const std::filesystem::path& file) const override {
    static const std::map<std::string, ContentKind> kinds{
        {".png", ContentKind::image}, {".jpg", ContentKind::image}, {".webp", ContentKind::image},
        {".gif", ContentKind::image}, {".mov", ContentKind::movie}, {".mp4", ContentKind::movie},
        {".txt", ContentKind::other}};
    const auto found = kinds.find(file.extension().string());
    if (found == kinds.end()) return std::nullopt;
    return found->second;
  }
};

}  // namespace tarnwick::testing
