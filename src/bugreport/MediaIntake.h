// What turning a player's file into a report attachment stands on.
//
// Linux files carry no type of their own, so the type comes from the file's
// name (`ContentTypeSource`; the game's is platform::MimeContentTypes). The
// pictures are measured, decoded and encoded by a `BugReportImageCodec` (the
// standard one reads PNG, JPEG and WebP and writes JPEG), a video's first
// frame comes from a `VideoFrameSource`, and the file itself is read, and a
// picture decoded and recompressed, on a worker.
//
//   BugReportIntake intake{.scheduler = &scheduler, .reader = &pool, .types = &types};
//   auto media = co_await BugReportMedia::load(path, intake);
//
// Everything the intake points at must outlive the load.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "art/store/Bitmap.h"
#include "support/Scheduler.h"
#include "support/Task.h"
#include "support/WorkerPool.h"

namespace tarnwick {

// What kind of content a file's type conforms to.
enum class ContentKind { image, movie, other };

class ContentTypeSource {
 public:
  virtual ~ContentTypeSource() = default;
  // The kind of the file's type; none when no type can be told.
  virtual std::optional<ContentKind> contentKind(const std::filesystem::path& file) const = 0;
};

class VideoFrameSource {
 public:
  virtual ~VideoFrameSource() = default;
  // The video's first frame, at most `maxSide` pixels on either side; null
  // when none can be made.
  virtual Async<BitmapRef> firstFrame(std::filesystem::path file, int maxSide) = 0;
};

// The game reads no video frames: an accepted video has no preview.
class NoVideoFrames final : public VideoFrameSource {
 public:
  Async<BitmapRef> firstFrame(std::filesystem::path file, int maxSide) override;
};

// A picture's size in pixels.
struct ImageDimensions {
  int width = 0;
  int height = 0;
  friend bool operator==(const ImageDimensions&, const ImageDimensions&) = default;
};

// Any method may be called on a worker thread.
class BugReportImageCodec {
 public:
  virtual ~BugReportImageCodec() = default;
  // The picture's size as its header declares it, read without decoding;
  // none when the bytes are no picture the codec reads.
  virtual std::optional<ImageDimensions> dimensions(std::span<const std::uint8_t> bytes) const = 0;
  // The picture in the bytes (premultiplied RGBA); null when they are not one.
  virtual BitmapRef decode(std::span<const std::uint8_t> bytes) const = 0;
  // JPEG bytes of an opaque bitmap at a quality of 1 to 100; none on failure.
  virtual std::optional<std::vector<std::uint8_t>> encodeJpeg(const Bitmap& bitmap, int quality) const = 0;
};

// PNG (libpng), JPEG (libjpeg-turbo) and WebP (libwebp) in, JPEG out. Other
// picture formats do not decode. Stateless; safe on any thread.
class StandardImageCodec final : public BugReportImageCodec {
 public:
  static const StandardImageCodec& shared();
  std::optional<ImageDimensions> dimensions(std::span<const std::uint8_t> bytes) const override;
  BitmapRef decode(std::span<const std::uint8_t> bytes) const override;
  std::optional<std::vector<std::uint8_t>> encodeJpeg(const Bitmap& bitmap, int quality) const override;
};

struct BugReportIntake {
  Scheduler* scheduler = nullptr;
  // Where the file is read, and a picture decoded and recompressed.
  WorkerPool* reader = nullptr;
  const ContentTypeSource* types = nullptr;
  // None: StandardImageCodec.
  const BugReportImageCodec* codec = nullptr;
  // None: NoVideoFrames.
  VideoFrameSource* frames = nullptr;
};

}  // namespace tarnwick
