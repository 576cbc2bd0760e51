// Bitmap: a decoded picture in the one pixel layout every art routine shares.
//
// Four bytes a pixel in the order R, G, B, A, 8 bits per component, colour
// premultiplied by alpha, rows top to bottom with no padding. Downloaded art is
// sRGB; cut sprites, particle pictures and text images use the same layout.
// A Bitmap never changes after it is made and is shared by reference count
// (`BitmapRef`), so caches, layers and worker threads may hold the same one
// without copies or locks. The drawing layer wraps its bytes without copying.
//
//   auto b = Bitmap::make(2, 1, {255, 0, 0, 255,  0, 0, 0, 0});
//   b->pixel(0, 0).r == 255;
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace tarnwick {

struct Rgba8 {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  friend bool operator==(const Rgba8&, const Rgba8&) = default;
};

class Bitmap;
using BitmapRef = std::shared_ptr<const Bitmap>;

class Bitmap {
 public:
  static constexpr std::size_t kBytesPerPixel = 4;

  // `pixels` holds width × height × 4 bytes; any other size, or a side below
  // 1, gives null.
  static BitmapRef make(int width, int height, std::vector<std::uint8_t> pixels) {
    if (width < 1 || height < 1) return nullptr;
    const std::size_t expected =
        static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * kBytesPerPixel;
    if (pixels.size() != expected) return nullptr;
    return BitmapRef(new Bitmap(width, height, std::move(pixels)));
  }

  int width() const { return width_; }
  int height() const { return height_; }
  std::size_t bytesPerRow() const { return static_cast<std::size_t>(width_) * kBytesPerPixel; }
  // The memory it holds, the cost a cache charges for it.
  std::size_t byteCount() const { return pixels_.size(); }
  std::span<const std::uint8_t> bytes() const { return pixels_; }
  const std::uint8_t* data() const { return pixels_.data(); }

  // The pixel at column x, row y (0-based, from the top left); no bounds check.
  Rgba8 pixel(int x, int y) const {
    const std::uint8_t* p = pixels_.data() + static_cast<std::size_t>(y) * bytesPerRow() +
                            static_cast<std::size_t>(x) * kBytesPerPixel;
    return {p[0], p[1], p[2], p[3]};
  }

 private:
  Bitmap(int width, int height, std::vector<std::uint8_t> pixels)
      : width_(width), height_(height), pixels_(std::move(pixels)) {}

  int width_;
  int height_;
  std::vector<std::uint8_t> pixels_;
};

// A copy of the part of `source` inside the rectangle (pixels, from the top
// left), clipped to the image; null when nothing of it lies inside.
BitmapRef cropBitmap(const Bitmap& source, std::int64_t x, std::int64_t y, std::int64_t width,
                     std::int64_t height);

}  // namespace tarnwick
