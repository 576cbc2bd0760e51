// Generated sprite pictures for the sprite tests: a canvas to paint alpha
// shapes on, and sheets with a figure in each cell of one creature's row.
#pragma once

#include <cstdint>
#include <vector>

#include "art/sprites/BossSpriteAtlas.h"
#include "art/store/Bitmap.h"

namespace tarnwick::testing_art {

class Canvas {
 public:
  Canvas(int width, int height)
      : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height * 4, 0) {}

  // A premultiplied pixel whose colour depends on its place, so that moved or
  // mirrored pixels are told apart.
  void set(int x, int y, std::uint8_t alpha) {
    std::uint8_t* p = pixels_.data() + (static_cast<std::size_t>(y) * width_ + x) * 4;
    p[0] = static_cast<std::uint8_t>((x * 7 + y) % 256 * alpha / 255);
    p[1] = static_cast<std::uint8_t>((y * 3) % 256 * alpha / 255);
    p[2] = static_cast<std::uint8_t>(alpha / 2);
    p[3] = alpha;
  }
  void fill(int x, int y, int w, int h, std::uint8_t alpha = 255) {
    for (int row = y; row < y + h; ++row)
      for (int col = x; col < x + w; ++col) set(col, row, alpha);
  }

  BitmapRef bitmap() const { return Bitmap::make(width_, height_, pixels_); }

 private:
  int width_;
  int height_;
  std::vector<std::uint8_t> pixels_;
};

// The pixel rectangle of a cell in a sheet of the given size.
struct CellRect {
  int left, top, width, height;
};
inline CellRect cellRect(const BossSpriteSheet::Atlas& atlas, std::size_t column, std::int64_t row,
                         int sheetWidth, int sheetHeight) {
  const auto& rows = atlas.rows[column];
  const auto r = static_cast<std::size_t>(row);
  const auto scaleX = [&](std::int64_t b) { return static_cast<int>(b * sheetWidth / atlas.columns.back()); };
  const auto scaleY = [&](std::int64_t b) { return static_cast<int>(b * sheetHeight / rows.back()); };
  const int left = scaleX(atlas.columns[column]);
  const int top = scaleY(rows[r]);
  return {left, top, scaleX(atlas.columns[column + 1]) - left, scaleY(rows[r + 1]) - top};
}

// A sheet of the atlas at the given size with a solid figure in the middle of
// every cell of `row`: frame f is 8 + 2 f pixels wide (plus `extraWidth[f]`)
// and 10 high, with a notch in its top left corner so that mirroring shows.
inline BitmapRef sheetWithFigures(const BossSpriteSheet::Atlas& atlas, std::int64_t row, int width,
                                  int height, std::vector<int> extraWidth = {}) {
  Canvas canvas(width, height);
  for (std::size_t f = 0; f < atlas.frameCount(); ++f) {
    const CellRect cell = cellRect(atlas, f, row, width, height);
    const int w = 8 + 2 * static_cast<int>(f) + (f < extraWidth.size() ? extraWidth[f] : 0);
    const int x = cell.left + (cell.width - w) / 2;
    const int y = cell.top + (cell.height - 10) / 2;
    canvas.fill(x, y, w, 10);
    canvas.fill(x, y, 2, 2, 0);
  }
  return canvas.bitmap();
}

}  // namespace tarnwick::testing_art
