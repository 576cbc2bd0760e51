// PixelCanvas: a small mutable picture to draw pixel art into, that becomes
// an immutable `Bitmap` when it is done.
//
// Pixels are straight (not premultiplied) RGBA, 8 bits a component, rows top
// to bottom; every pixel drawn here is either fully opaque or fully clear, so
// the two forms agree and `toBitmap` copies the bytes as they are. Drawing
// clips to the canvas. Art is drawn in whole art pixels of `scale` picture
// pixels each: `fillArtPixel` and `stamp` place them without any smoothing.
//
//   PixelCanvas canvas(64, 32);
//   canvas.fillRect(0, 0, 64, 32, {16, 14, 22, 255});
//   canvas.stamp(art, 8, 4, 2);       // another canvas, each pixel as 2 × 2
//   BitmapRef picture = canvas.toBitmap();
//
// A plain value: copy it, move it, use it on one thread at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "art/store/Bitmap.h"

namespace tarnwick {

class PixelCanvas {
 public:
  // A clear canvas; sides below 1 are taken as 1.
  PixelCanvas(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  // Clear outside the canvas.
  Rgba8 at(int x, int y) const;
  void set(int x, int y, Rgba8 colour);
  // The rectangle from (x, y), `width` × `height`, clipped.
  void fillRect(int x, int y, int width, int height, Rgba8 colour);
  // Art pixel (x, y) of an art grid whose pixels are `scale` × `scale`.
  void fillArtPixel(int x, int y, int scale, Rgba8 colour) { fillRect(x * scale, y * scale, scale, scale, colour); }
  // Draws every opaque pixel of `art` as a `scale` × `scale` block with its
  // top left corner at (x, y); clear pixels leave the canvas as it is.
  void stamp(const PixelCanvas& art, int x, int y, int scale = 1);
  // The same for a bitmap, whose opaque pixels (alpha 255) are copied.
  void stamp(const Bitmap& art, int x, int y, int scale = 1);

  // The pixels as a bitmap (premultiplied; identical bytes, see above).
  BitmapRef toBitmap() const;
  const std::vector<std::uint8_t>& bytes() const { return pixels_; }

 private:
  std::size_t offset(int x, int y) const {
    return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) *
           Bitmap::kBytesPerPixel;
  }

  int width_;
  int height_;
  std::vector<std::uint8_t> pixels_;
};

}  // namespace tarnwick
