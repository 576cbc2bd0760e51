#include "art/pixels/PixelCanvas.h"

#include <algorithm>

namespace tarnwick {

PixelCanvas::PixelCanvas(int width, int height)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * Bitmap::kBytesPerPixel, 0) {}

Rgba8 PixelCanvas::at(int x, int y) const {
  if (!contains(x, y)) return {};
  const std::uint8_t* p = pixels_.data() + offset(x, y);
  return {p[0], p[1], p[2], p[3]};
}

void PixelCanvas::set(int x, int y, Rgba8 colour) {
  if (!contains(x, y)) return;
  std::uint8_t* p = pixels_.data() + offset(x, y);
  p[0] = colour.r;
  p[1] = colour.g;
  p[2] = colour.b;
  p[3] = colour.a;
}

void PixelCanvas::fillRect(int x, int y, int width, int height, Rgba8 colour) {
  const int left = std::max(x, 0);
  const int top = std::max(y, 0);
  const int right = std::min(x + std::max(width, 0), width_);
  const int bottom = std::min(y + std::max(height, 0), height_);
  for (int row = top; row < bottom; ++row) {
    for (int column = left; column < right; ++column) set(column, row, colour);
  }
}

void PixelCanvas::stamp(const PixelCanvas& art, int x, int y, int scale) {
  for (int row = 0; row < art.height(); ++row) {
    for (int column = 0; column < art.width(); ++column) {
      const Rgba8 colour = art.at(column, row);
      if (colour.a == 0) continue;
      fillRect(x + column * scale, y + row * scale, scale, scale, colour);
    }
  }
}

void PixelCanvas::stamp(const Bitmap& art, int x, int y, int scale) {
  for (int row = 0; row < art.height(); ++row) {
    for (int column = 0; column < art.width(); ++column) {
      const Rgba8 colour = art.pixel(column, row);
      if (colour.a != 255) continue;
      fillRect(x + column * scale, y + row * scale, scale, scale, colour);
    }
  }
}

BitmapRef PixelCanvas::toBitmap() const { return Bitmap::make(width_, height_, pixels_); }

}  // namespace tarnwick
