// Cutting a creature's frames out of its sprite sheet.
//
// A creature's row of a sheet (see BossSpriteAtlas.h) holds one cell per pose
// frame. Each cell is cut, cleaned down to the creature alone (fragments of
// neighbouring cells that touch the border and faint pixels that belong to
// nothing are cleared), trimmed with a small margin, mirrored for the few
// creatures drawn facing the wrong way, and given one scale shared by all the
// creature's frames. Frames come in sheet-column order: the standing poses
// (two of four, one of three), then the damaged pose, then the defeated one.
//
// Pure image work on the caller's bitmaps: safe on any thread, any number at
// once. The frame store runs `cutFrames` on a worker thread.
//
//   auto frames = BossSpriteSheet::cutFrames(*sheet, atlas, row, BossSpriteSheet::isMirrored(name));
//   if (frames.empty()) { /* the creature cannot be drawn: a placeholder */ }
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "art/sprites/BossSpriteAtlas.h"
#include "art/store/Bitmap.h"

namespace tarnwick::BossSpriteSheet {

// A width and height in pixels.
struct PixelSize {
  double width = 0;
  double height = 0;
  friend bool operator==(const PixelSize&, const PixelSize&) = default;
};

// One cut frame of a creature.
struct Frame {
  // The cleaned, trimmed frame; its pixels are its own, not the sheet's.
  BitmapRef image;
  // Frame pixels to view units, the same for all the creature's frames: its
  // widest frame fits 108 units and its tallest 86.
  double displayScale = 0;
  // The largest width and height among all the creature's frames.
  PixelSize poseSize;
  // The largest width and height among its standing frames.
  PixelSize standingSize;
};

// Alpha above this makes a pixel solid: it can start a component.
inline constexpr std::uint8_t kSolidAlpha = 96;
// Alpha above this lets a faint pixel join the component that reaches it.
inline constexpr std::uint8_t kFaintAlpha = 4;
// Transparent pixels kept around the creature when a frame is trimmed.
inline constexpr int kTrimMargin = 2;
// The view box a creature's frames are scaled into.
inline constexpr double kViewWidth = 108;
inline constexpr double kViewHeight = 86;

// The cell of `row` in frame column `column`, with the reference boundaries
// scaled to the sheet's size (b × extent ÷ reference, truncating); null when
// the scaled cell is empty. A column or row outside the sheet is a
// programming error and stops the program.
BitmapRef cutCell(std::size_t column, std::int64_t row, const Atlas& atlas, const Bitmap& sheet);

// The pixels of that cell in a sheet of the given size, clipped to the sheet:
// left and top inclusive, right and bottom exclusive (empty when right <= left
// or bottom <= top). The same checks as `cutCell`.
struct CellBounds {
  std::int64_t left = 0, top = 0, right = 0, bottom = 0;
};
CellBounds cellBounds(std::size_t column, std::int64_t row, const Atlas& atlas, std::int64_t sheetWidth,
                      std::int64_t sheetHeight);

// The creature alone, trimmed; null when no pixel of a creature stays.
BitmapRef cleanFrame(const Bitmap& cell);

// All frames of the creature in `row`, or none when any cell cannot be cut
// or cleaned.
std::vector<Frame> cutFrames(const Bitmap& sheet, const Atlas& atlas, std::int64_t row, bool mirrored);

// The same from the creature's cells already cut, one per frame column (null
// for a cell that is empty); each cell is let go once it is cleaned.
std::vector<Frame> framesFromCells(std::vector<BitmapRef> cells, const Atlas& atlas, bool mirrored);

}  // namespace tarnwick::BossSpriteSheet
