#include "art/sprites/BossSpriteFrames.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string_view>

namespace tarnwick::BossSpriteSheet {
namespace {

constexpr std::size_t kBpp = Bitmap::kBytesPerPixel;

// The sheet whose two standing frames are drawn at different widths and are
// padded to one width so that the figure does not jump between them.
constexpr std::string_view kPaddedStandingSheet = "monster_fixes_12";

BitmapRef mirrored(const Bitmap& source) {
  const auto w = static_cast<std::size_t>(source.width());
  const auto h = static_cast<std::size_t>(source.height());
  std::vector<std::uint8_t> pixels(w * h * kBpp);
  for (std::size_t row = 0; row < h; ++row) {
    const std::uint8_t* from = source.data() + row * source.bytesPerRow();
    std::uint8_t* to = pixels.data() + row * w * kBpp;
    for (std::size_t x = 0; x < w; ++x) std::memcpy(to + (w - 1 - x) * kBpp, from + x * kBpp, kBpp);
  }
  return Bitmap::make(source.width(), source.height(), std::move(pixels));
}

// `source` centred on a transparent canvas `width` wide and as high as itself.
BitmapRef paddedToWidth(const Bitmap& source, int width) {
  if (width < source.width()) return nullptr;
  const auto w = static_cast<std::size_t>(width);
  const auto h = static_cast<std::size_t>(source.height());
  const auto offset = static_cast<std::size_t>((width - source.width()) / 2);
  std::vector<std::uint8_t> pixels(w * h * kBpp, 0);
  for (std::size_t row = 0; row < h; ++row) {
    std::memcpy(pixels.data() + (row * w + offset) * kBpp, source.data() + row * source.bytesPerRow(),
                source.bytesPerRow());
  }
  return Bitmap::make(width, source.height(), std::move(pixels));
}

[[noreturn]] void outsideSheet(const Atlas& atlas, std::size_t column, std::int64_t row) {
  std::fprintf(stderr, "tarnwick: cell %zu of row %lld lies outside sprite sheet \"%s\"\n", column,
               static_cast<long long>(row), atlas.asset.c_str());
  std::abort();
}

// The cell's pixels with their component labels: components of solid pixels
// (8-connected), then faint pixels joined to the component that reaches them.
class Components {
 public:
  Components(const std::uint8_t* pixels, int width, int height)
      : pixels_(pixels),
        width_(width),
        height_(height),
        labels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0) {
    work_.reserve(1024);
    seed();
    grow();
  }

  std::int32_t label(std::size_t pixel) const { return labels_[pixel]; }
  std::int64_t solidCount(std::int32_t label) const { return sizes_[static_cast<std::size_t>(label)]; }
  bool touchesEdge(std::int32_t label) const { return edges_[static_cast<std::size_t>(label)]; }
  std::int64_t largest() const { return largest_; }

 private:
  std::uint8_t alpha(std::size_t pixel) const { return pixels_[pixel * kBpp + 3]; }
  bool onBorder(std::size_t pixel) const {
    const auto x = static_cast<int>(pixel % static_cast<std::size_t>(width_));
    const auto y = static_cast<int>(pixel / static_cast<std::size_t>(width_));
    return x == 0 || y == 0 || x == width_ - 1 || y == height_ - 1;
  }
  // Labels every unlabelled neighbour of `pixel` whose alpha is above
  // `floor` and appends it to the work list.
  void claimNeighbours(std::size_t pixel, std::int32_t label, std::uint8_t floor) {
    const auto x = static_cast<int>(pixel % static_cast<std::size_t>(width_));
    const auto y = static_cast<int>(pixel / static_cast<std::size_t>(width_));
    for (int ny = std::max(y - 1, 0); ny <= std::min(y + 1, height_ - 1); ++ny) {
      for (int nx = std::max(x - 1, 0); nx <= std::min(x + 1, width_ - 1); ++nx) {
        const std::size_t neighbour =
            static_cast<std::size_t>(ny) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(nx);
        if (labels_[neighbour] != 0 || alpha(neighbour) <= floor) continue;
        labels_[neighbour] = label;
        work_.push_back(static_cast<std::uint32_t>(neighbour));
      }
    }
  }

  // Flood fills each solid component from its first pixel in raster order,
  // with an explicit stack so that a large creature cannot exhaust the call
  // stack.
  void seed() {
    for (std::size_t start = 0; start < labels_.size(); ++start) {
      if (labels_[start] != 0 || alpha(start) <= kSolidAlpha) continue;
      const auto label = static_cast<std::int32_t>(sizes_.size());
      std::int64_t count = 0;
      bool edge = false;
      labels_[start] = label;
      work_.push_back(static_cast<std::uint32_t>(start));
      while (!work_.empty()) {
        const std::size_t pixel = work_.back();
        work_.pop_back();
        ++count;
        edge = edge || onBorder(pixel);
        claimNeighbours(pixel, label, kSolidAlpha);
      }
      sizes_.push_back(count);
      edges_.push_back(edge);
      largest_ = std::max(largest_, count);
    }
  }

  // Grows every component into the faint pixels around it, first in first
  // out, so that a faint pixel between two components joins whichever
  // reaches it first. Solid counts do not change.
  void grow() {
    work_.clear();
    for (std::size_t pixel = 0; pixel < labels_.size(); ++pixel) {
      if (labels_[pixel] != 0) work_.push_back(static_cast<std::uint32_t>(pixel));
    }
    for (std::size_t next = 0; next < work_.size(); ++next) {
      const std::size_t pixel = work_[next];
      const std::int32_t label = labels_[pixel];
      if (onBorder(pixel)) edges_[static_cast<std::size_t>(label)] = true;
      claimNeighbours(pixel, label, kFaintAlpha);
    }
  }

  const std::uint8_t* pixels_;
  int width_;
  int height_;
  std::vector<std::int32_t> labels_;
  std::vector<std::uint32_t> work_;
  // Entry 0 stands for the pixels of no component.
  std::vector<std::int64_t> sizes_{0};
  std::vector<bool> edges_{false};
  std::int64_t largest_ = 0;
};

PixelSize largestSize(const std::vector<BitmapRef>& images, std::size_t count) {
  int width = 0;
  int height = 0;
  for (std::size_t i = 0; i < count; ++i) {
    width = std::max(width, images[i]->width());
    height = std::max(height, images[i]->height());
  }
  return {static_cast<double>(width), static_cast<double>(height)};
}

}  // namespace

CellBounds cellBounds(std::size_t column, std::int64_t row, const Atlas& atlas, std::int64_t sheetWidth,
                      std::int64_t sheetHeight) {
  if (column >= atlas.frameCount() || row < 0 || static_cast<std::size_t>(row) >= atlas.rowCount()) {
    outsideSheet(atlas, column, row);
  }
  const std::vector<std::int64_t>& rows = atlas.rows[column];
  const auto r = static_cast<std::size_t>(row);
  const std::int64_t left = atlas.columns[column] * sheetWidth / atlas.columns.back();
  const std::int64_t right = atlas.columns[column + 1] * sheetWidth / atlas.columns.back();
  const std::int64_t top = rows[r] * sheetHeight / rows.back();
  const std::int64_t bottom = rows[r + 1] * sheetHeight / rows.back();
  return {std::max<std::int64_t>(left, 0), std::max<std::int64_t>(top, 0), std::min(right, sheetWidth),
          std::min(bottom, sheetHeight)};
}

BitmapRef cutCell(std::size_t column, std::int64_t row, const Atlas& atlas, const Bitmap& sheet) {
  const CellBounds cell = cellBounds(column, row, atlas, sheet.width(), sheet.height());
  return cropBitmap(sheet, cell.left, cell.top, cell.right - cell.left, cell.bottom - cell.top);
}

BitmapRef cleanFrame(const Bitmap& cell) {
  const int w = cell.width();
  const int h = cell.height();
  const std::size_t count = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
  // Labels are 32-bit and so are the pixel indices of the work list.
  if (count > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) return nullptr;

  std::vector<std::uint8_t> pixels(cell.bytes().begin(), cell.bytes().end());
  const Components components(pixels.data(), w, h);
  const std::int64_t threshold = components.largest() < 18 ? 6 : components.largest() / 3;

  int minX = w, minY = h, maxX = -1, maxY = -1;
  for (std::size_t pixel = 0; pixel < count; ++pixel) {
    const std::int32_t label = components.label(pixel);
    const bool stray =
        label == 0 || (components.touchesEdge(label) && components.solidCount(label) < threshold);
    if (stray) {
      std::memset(pixels.data() + pixel * kBpp, 0, kBpp);
      continue;
    }
    const auto x = static_cast<int>(pixel % static_cast<std::size_t>(w));
    const auto y = static_cast<int>(pixel / static_cast<std::size_t>(w));
    minX = std::min(minX, x);
    maxX = std::max(maxX, x);
    minY = std::min(minY, y);
    maxY = std::max(maxY, y);
  }
  if (maxX < 0) return nullptr;

  const int x0 = std::max(minX - kTrimMargin, 0);
  const int x1 = std::min(maxX + kTrimMargin, w - 1);
  const int y0 = std::max(minY - kTrimMargin, 0);
  const int y1 = std::min(maxY + kTrimMargin, h - 1);
  const BitmapRef cleaned = Bitmap::make(w, h, std::move(pixels));
  if (!cleaned) return nullptr;
  return cropBitmap(*cleaned, x0, y0, x1 - x0 + 1, y1 - y0 + 1);
}

std::vector<Frame> cutFrames(const Bitmap& sheet, const Atlas& atlas, std::int64_t row, bool mirror) {
  const std::size_t n = atlas.frameCount();
  std::vector<BitmapRef> cells;
  cells.reserve(n);
  for (std::size_t column = 0; column < n; ++column) {
    BitmapRef cell = cutCell(column, row, atlas, sheet);
    if (!cell) return {};
    cells.push_back(std::move(cell));
  }
  return framesFromCells(std::move(cells), atlas, mirror);
}

std::vector<Frame> framesFromCells(std::vector<BitmapRef> cells, const Atlas& atlas, bool mirror) {
  const std::size_t n = atlas.frameCount();
  if (cells.size() != n || std::ranges::any_of(cells, [](const BitmapRef& cell) { return !cell; })) return {};

  std::vector<BitmapRef> images;
  images.reserve(n);
  for (BitmapRef& cell : cells) {
    BitmapRef image = cleanFrame(*cell);
    cell.reset();  // the cell's pixels are not needed again
    if (image && mirror) image = mirrored(*image);
    if (image) images.push_back(std::move(image));
  }
  if (images.size() < n) return {};

  if (atlas.asset == kPaddedStandingSheet) {
    const int width = std::max(images[0]->width(), images[1]->width());
    for (std::size_t i = 0; i < 2; ++i) {
      images[i] = paddedToWidth(*images[i], width);
      if (!images[i]) return {};
    }
  }

  const PixelSize poseSize = largestSize(images, n);
  const PixelSize standingSize = largestSize(images, n == 4 ? 2 : 1);
  const double displayScale = std::min(kViewHeight / poseSize.height, kViewWidth / poseSize.width);

  std::vector<Frame> frames;
  frames.reserve(n);
  for (BitmapRef& image : images) frames.push_back({std::move(image), displayScale, poseSize, standingSize});
  return frames;
}

}  // namespace tarnwick::BossSpriteSheet
