#include "social/SharePicture.h"

#include <algorithm>
#include <cmath>

#include "art/store/ImageCodec.h"
#include "support/Base64.h"

namespace tarnwick {

int roundedPixel(double value) { return static_cast<int>(std::round(value)); }

SharePicture::SharePicture(int width, int height) : width_(width), height_(height) {
  const auto fits = [](int side) { return side >= 1 && side <= ImageCodec::kMaxSide; };
  if (!fits(width) || !fits(height)) {
    width_ = height_ = 0;
    return;
  }
  pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4, 0);
}

void SharePicture::draw(const Bitmap& image, int left, int top, int drawnWidth, int drawnHeight) {
  if (!valid() || drawnWidth <= 0 || drawnHeight <= 0) return;
  const int fromX = std::max(left, 0), toX = std::min<int64_t>(int64_t{left} + drawnWidth, width_);
  const int fromY = std::max(top, 0), toY = std::min<int64_t>(int64_t{top} + drawnHeight, height_);
  const std::uint8_t* source = image.data();
  for (int y = fromY; y < toY; ++y) {
    // The source row whose centre is nearest: (y + 0.5) × h / drawn height.
    const int64_t sy = ((2 * int64_t{y - top} + 1) * image.height()) / (2 * int64_t{drawnHeight});
    const std::uint8_t* row = source + static_cast<std::size_t>(sy) * image.bytesPerRow();
    std::uint8_t* out = pixels_.data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                                          static_cast<std::size_t>(fromX)) * 4;
    for (int x = fromX; x < toX; ++x, out += 4) {
      const int64_t sx = ((2 * int64_t{x - left} + 1) * image.width()) / (2 * int64_t{drawnWidth});
      const std::uint8_t* p = row + static_cast<std::size_t>(sx) * 4;
      const unsigned alpha = p[3];
      if (alpha == 0) continue;
      if (alpha == 255) {
        std::copy(p, p + 4, out);
        continue;
      }
      // Source over, both premultiplied: out = source + destination × (1 − αs).
      const unsigned keep = 255 - alpha;
      for (int c = 0; c < 4; ++c) out[c] = static_cast<std::uint8_t>(std::min(255u, p[c] + (out[c] * keep + 127) / 255));
    }
  }
}

BitmapRef SharePicture::bitmap() const { return Bitmap::make(width_, height_, pixels_); }

std::optional<std::string> SharePicture::base64PNG() const {
  const BitmapRef picture = bitmap();
  if (!picture) return std::nullopt;
  const std::optional<std::vector<std::uint8_t>> png = ImageCodec::encode(*picture);
  if (!png) return std::nullopt;
  return base64Encode(*png);
}

}  // namespace tarnwick
