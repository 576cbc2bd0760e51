#include "art/store/Bitmap.h"

#include <algorithm>
#include <cstring>

namespace tarnwick {

BitmapRef cropBitmap(const Bitmap& source, std::int64_t x, std::int64_t y, std::int64_t width,
                     std::int64_t height) {
  constexpr std::size_t bpp = Bitmap::kBytesPerPixel;
  const std::int64_t left = std::max<std::int64_t>(x, 0);
  const std::int64_t top = std::max<std::int64_t>(y, 0);
  const std::int64_t right = std::min<std::int64_t>(x + width, source.width());
  const std::int64_t bottom = std::min<std::int64_t>(y + height, source.height());
  if (right <= left || bottom <= top) return nullptr;
  const auto w = static_cast<std::size_t>(right - left);
  const auto h = static_cast<std::size_t>(bottom - top);
  std::vector<std::uint8_t> pixels(w * h * bpp);
  for (std::size_t row = 0; row < h; ++row) {
    const std::uint8_t* from = source.data() + (static_cast<std::size_t>(top) + row) * source.bytesPerRow() +
                               static_cast<std::size_t>(left) * bpp;
    std::memcpy(pixels.data() + row * w * bpp, from, w * bpp);
  }
  return Bitmap::make(static_cast<int>(w), static_cast<int>(h), std::move(pixels));
}

}  // namespace tarnwick
