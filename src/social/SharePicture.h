// SharePicture: the canvas the share's pictures are drawn on.
//
// A clear premultiplied RGBA picture (the `Bitmap` layout) that takes whole
// images scaled to a whole-pixel size by nearest neighbour, never smoothed
// (the art is pixel art), and composited over what is there. Positions are
// given from the top left; the rules that place frames from the bottom left
// flip with `topFromBottom` after rounding, so a half pixel lands where the
// rule puts it.
//
//   SharePicture picture(640, 128);
//   picture.draw(*icon, 2, 12, 60, 40);
//   std::optional<std::string> text = picture.base64PNG();
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "art/store/Bitmap.h"

namespace tarnwick {

class SharePicture {
 public:
  // A clear picture; `valid()` is false, and nothing is allocated, for a
  // side below 1 or above the largest side the codec reads back.
  SharePicture(int width, int height);

  bool valid() const { return !pixels_.empty(); }
  int width() const { return width_; }
  int height() const { return height_; }

  // `image` drawn `drawnWidth` × `drawnHeight` pixels with its top left
  // corner at (left, top), over what is there; clipped to the picture. A
  // size of 0 or less draws nothing.
  void draw(const Bitmap& image, int left, int top, int drawnWidth, int drawnHeight);

  // The top edge of something `drawnHeight` tall whose bottom edge lies
  // `bottom` pixels above the picture's bottom.
  int topFromBottom(int bottom, int drawnHeight) const { return height_ - drawnHeight - bottom; }

  BitmapRef bitmap() const;
  // The picture as PNG, then as base64 without line breaks; none when the
  // picture is not valid or cannot be written.
  std::optional<std::string> base64PNG() const;

 private:
  int width_;
  int height_;
  std::vector<std::uint8_t> pixels_;
};

// Halves away from zero, as an int; the value must be in int range.
int roundedPixel(double value);

}  // namespace tarnwick
