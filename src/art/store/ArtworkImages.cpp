// The artwork store's stateless image routines and download validation.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <exception>
#include <vector>

#include "art/store/ArtworkStore.h"
#include "support/Hashing.h"

namespace tarnwick {

namespace {

std::uint8_t premultiplied(std::uint8_t component, std::uint8_t alpha) {
  return static_cast<std::uint8_t>((static_cast<unsigned>(component) * alpha + 127u) / 255u);
}

void premultiplyPixel(const std::uint8_t* straight, std::uint8_t* out) {
  const std::uint8_t alpha = straight[3];
  out[0] = premultiplied(straight[0], alpha);
  out[1] = premultiplied(straight[1], alpha);
  out[2] = premultiplied(straight[2], alpha);
  out[3] = alpha;
}

// The source index that destination index `i` samples when `source` pixels
// shrink to `target`: the pixel under the destination pixel's centre.
int nearestSource(int i, int source, int target) {
  const double centre = (static_cast<double>(i) + 0.5) * static_cast<double>(source) / static_cast<double>(target);
  return std::min(source - 1, static_cast<int>(std::floor(centre)));
}

std::vector<int> nearestSources(int source, int target) {
  std::vector<int> map(static_cast<std::size_t>(target));
  for (int i = 0; i < target; ++i) map[static_cast<std::size_t>(i)] = nearestSource(i, source, target);
  return map;
}

std::size_t pixelBytes(int width, int height) {
  return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * Bitmap::kBytesPerPixel;
}

// Keeps the sampled rows and columns of a picture as it streams past.
class ThumbnailSink final : public PngRowSink {
 public:
  explicit ThumbnailSink(int limit) : limit_(limit) {}

  bool begin(int width, int height) override {
    const ScaledSize size = scaledSize(width, height, limit_);
    width_ = size.width;
    height_ = size.height;
    columns_ = nearestSources(width, size.width);
    rows_ = nearestSources(height, size.height);
    pixels_.resize(pixelBytes(size.width, size.height));
    return true;
  }

  void row(int y, const std::uint8_t* rgba) override {
    while (nextRow_ < height_ && rows_[static_cast<std::size_t>(nextRow_)] == y) {
      std::uint8_t* out = pixels_.data() + static_cast<std::size_t>(nextRow_) * static_cast<std::size_t>(width_) * 4;
      for (int x = 0; x < width_; ++x, out += 4) {
        premultiplyPixel(rgba + static_cast<std::size_t>(columns_[static_cast<std::size_t>(x)]) * 4, out);
      }
      ++nextRow_;
    }
  }

  BitmapRef finish() { return Bitmap::make(width_, height_, std::move(pixels_)); }

 private:
  int limit_;
  int width_ = 0;
  int height_ = 0;
  int nextRow_ = 0;
  std::vector<int> columns_;
  std::vector<int> rows_;
  std::vector<std::uint8_t> pixels_;
};

// Copies, premultiplied, the pixels of one creature's cells straight out of
// the rows of its sheet as they stream past, and asks for no row below its
// last cell: neither the sheet nor the band of rows around the cells is ever
// held.
class CellsSink final : public PngRowSink {
 public:
  CellsSink(const BossSpriteSheet::Atlas& atlas, std::int64_t row) : atlas_(atlas), row_(row) {}

  bool begin(int width, int height) override {
    for (std::size_t column = 0; column < atlas_.frameCount(); ++column) {
      const BossSpriteSheet::CellBounds bounds = BossSpriteSheet::cellBounds(column, row_, atlas_, width, height);
      if (bounds.right <= bounds.left || bounds.bottom <= bounds.top) return false;  // an empty cell: no frames
      bounds_.push_back(bounds);
      pixels_.emplace_back(pixelBytes(static_cast<int>(bounds.right - bounds.left),
                                      static_cast<int>(bounds.bottom - bounds.top)));
      lastRow_ = std::max(lastRow_, bounds.bottom - 1);
    }
    return !bounds_.empty();
  }

  void row(int y, const std::uint8_t* rgba) override {
    next_ = y + 1;
    for (std::size_t c = 0; c < bounds_.size(); ++c) {
      const BossSpriteSheet::CellBounds& cell = bounds_[c];
      if (y < cell.top || y >= cell.bottom) continue;
      const auto width = static_cast<std::size_t>(cell.right - cell.left);
      const std::uint8_t* from = rgba + static_cast<std::size_t>(cell.left) * 4;
      std::uint8_t* out = pixels_[c].data() + static_cast<std::size_t>(y - cell.top) * width * 4;
      for (std::size_t x = 0; x < width; ++x, from += 4, out += 4) premultiplyPixel(from, out);
    }
  }

  bool hasAllRows() const override { return next_ > lastRow_; }

  std::vector<BossSpriteSheet::Frame> cut(bool mirror) {
    std::vector<BitmapRef> cells;
    for (std::size_t c = 0; c < bounds_.size(); ++c) {
      const BossSpriteSheet::CellBounds& cell = bounds_[c];
      cells.push_back(Bitmap::make(static_cast<int>(cell.right - cell.left), static_cast<int>(cell.bottom - cell.top),
                                   std::move(pixels_[c])));
    }
    return BossSpriteSheet::framesFromCells(std::move(cells), atlas_, mirror);
  }

 private:
  const BossSpriteSheet::Atlas& atlas_;
  std::int64_t row_;
  std::vector<BossSpriteSheet::CellBounds> bounds_;
  std::vector<std::vector<std::uint8_t>> pixels_;
  std::int64_t lastRow_ = -1;
  std::int64_t next_ = 0;
};

}  // namespace

ScaledSize scaledSize(int width, int height, int limit) {
  // A limit of 0 or less scales every side to nothing, which the rule below
  // makes 1: the copy is one pixel.
  const double scale = std::min(1.0, static_cast<double>(limit) / static_cast<double>(std::max(width, height)));
  // std::round takes halves away from zero; no side ever drops to 0.
  const auto side = [scale](int length) {
    return std::max(1, static_cast<int>(std::round(static_cast<double>(length) * scale)));
  };
  return {side(width), side(height)};
}

bool ArtworkStore::validate(std::span<const std::uint8_t> data, std::string_view sha256, std::int64_t byteCount) {
  if (byteCount < 0 || data.size() != static_cast<std::uint64_t>(byteCount)) return false;
  const auto digest = sha256Hex(data);
  if (!digest || *digest != sha256) return false;
  return ImageCodec::canDecode(data);
}

BitmapRef ArtworkStore::rasterize(DecodedImage image) {
  if (image.width < 1 || image.height < 1 || image.pixels.size() != pixelBytes(image.width, image.height)) {
    return nullptr;
  }
  for (std::size_t i = 0; i < image.pixels.size(); i += 4) premultiplyPixel(&image.pixels[i], &image.pixels[i]);
  return Bitmap::make(image.width, image.height, std::move(image.pixels));
}

Result<BitmapRef, ArtworkError> ArtworkStore::decodeFile(const std::filesystem::path& file) {
  BitmapRef bitmap = decodeFileIfPossible(file);
  if (!bitmap) return fail(ArtworkError::invalidImage);
  return bitmap;
}

BitmapRef ArtworkStore::decodeFileIfPossible(const std::filesystem::path& file) {
  std::optional<DecodedImage> decoded = ImageCodec::decodeFile(file);
  if (!decoded) return nullptr;
  return rasterize(std::move(*decoded));
}

BitmapRef ArtworkStore::scaled(const Bitmap& image, int limit) {
  try {
    const ScaledSize size = scaledSize(image.width(), image.height(), limit);
    const std::vector<int> columns = nearestSources(image.width(), size.width);
    std::vector<std::uint8_t> pixels(pixelBytes(size.width, size.height));
    std::uint8_t* out = pixels.data();
    for (int y = 0; y < size.height; ++y) {
      const std::uint8_t* row = image.data() + image.bytesPerRow() * static_cast<std::size_t>(
                                                                         nearestSource(y, image.height(), size.height));
      for (int x = 0; x < size.width; ++x, out += 4) {
        std::memcpy(out, row + static_cast<std::size_t>(columns[static_cast<std::size_t>(x)]) * 4, 4);
      }
    }
    return Bitmap::make(size.width, size.height, std::move(pixels));
  } catch (const std::exception&) {
    return nullptr;
  }
}

std::vector<BossSpriteSheet::Frame> ArtworkStore::cutBossFramesFromFile(const std::filesystem::path& file,
                                                                        const BossSpriteSheet::Atlas& atlas,
                                                                        std::int64_t row, bool mirror) {
  CellsSink sink(atlas, row);
  if (!ImageCodec::readFileRows(file, sink)) return {};
  return sink.cut(mirror);
}

BitmapRef ArtworkStore::fileThumbnail(const std::filesystem::path& file, int limit) {
  ThumbnailSink sink(limit);
  if (!ImageCodec::readFileRows(file, sink)) return nullptr;
  return sink.finish();
}

}  // namespace tarnwick
