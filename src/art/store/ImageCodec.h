// ImageCodec: PNG in and out, on libpng.
//
// All of the game's art is PNG, so PNG is the one format the art code reads
// and writes. The codec reads a PNG from bytes or from a file row by row, in
// one layout whatever the file holds: straight (not premultiplied) RGBA, 8 bits
// a component, sRGB-encoded (palettes, grey, 16-bit samples and transparency
// chunks are expanded; a gamma chunk other than sRGB's is converted). Callers
// that want the whole picture take `decode`; the thumbnail code keeps only the
// rows it samples, so the full picture never sits in memory (an interlaced
// file is the exception: its rows are complete only after the last pass, so
// it is read whole first; our art is not interlaced).
//
//   std::optional<DecodedImage> image = ImageCodec::decode(bytes);
//   bool ok = ImageCodec::canDecode(bytes);            // reads every row, keeps none
//   std::optional<std::vector<std::uint8_t>> png = ImageCodec::encode(*bitmap);
//
// No function throws; a broken or truncated file is a value (nullopt, false).
// Stateless and safe on any thread.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "art/store/Bitmap.h"

namespace tarnwick {

// A decoded picture before it is drawn: straight RGBA rows, top to bottom.
struct DecodedImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // width × height × 4
};

// Receives a PNG row by row, in the layout above.
class PngRowSink {
 public:
  virtual ~PngRowSink() = default;
  // The picture's size, before any row; false stops the read (it then fails).
  virtual bool begin(int width, int height) = 0;
  // Row `y` (0 at the top), width × 4 bytes, valid only during the call.
  virtual void row(int y, const std::uint8_t* rgba) = 0;
  // True once the sink wants no further row: the read stops after this row
  // and counts as complete (the rest of the file is left unread).
  virtual bool hasAllRows() const { return false; }
};

class ImageCodec {
 public:
  // The largest side read: no art of ours comes near it, and a header that
  // claims more would ask for gigabytes before a single row is checked.
  static constexpr int kMaxSide = 16384;

  // Streams every row to `sink` (or up to the row after which the sink has
  // all it wants); true when every row asked for was read.
  static bool readRows(std::span<const std::uint8_t> png, PngRowSink& sink);
  static bool readFileRows(const std::filesystem::path& file, PngRowSink& sink);

  static std::optional<DecodedImage> decode(std::span<const std::uint8_t> png);
  static std::optional<DecodedImage> decodeFile(const std::filesystem::path& file);
  // True when the bytes are a whole, readable PNG of at least 1 × 1.
  static bool canDecode(std::span<const std::uint8_t> png);

  // The PNG of a premultiplied bitmap (alpha is divided out again, as PNG
  // stores it straight), marked as sRGB.
  static std::optional<std::vector<std::uint8_t>> encode(const Bitmap& bitmap);
};

}  // namespace tarnwick
