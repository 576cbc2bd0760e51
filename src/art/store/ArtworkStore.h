// ArtworkStore: pictures by asset name, from the verified download cache.
//
// This header holds the store's stateless operations, which the disk cache,
// prefetch and the thumbnail code share: the download URL rule, validation of
// downloaded bytes, and the image routines that turn files into bitmaps, make
// small copies and thumbnails. They touch no store state and may run on any
// thread; callers run the decoding ones off the main thread.
//
//   auto url = ArtworkStore::assetURL(manifest, manifest.assets.at("knight"));
//   bool good = ArtworkStore::validate(body, resource.sha256, resource.byteCount);
//   Result<BitmapRef, ArtworkError> sheet = ArtworkStore::decodeFile(file);
//   BitmapRef icon = ArtworkStore::scaled(*sheet, 64);
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "art/store/ArtworkManifest.h"
#include "art/store/Bitmap.h"
#include "art/store/ImageCodec.h"
#include "support/Result.h"

namespace tarnwick {

class ArtworkStore {
 public:
  // The one download URL that `resource` may be fetched from: the base URL,
  // then the release and the path appended as path components (exactly one
  // "/" between each, characters a path cannot hold percent-escaped, "/"
  // inside them kept as separators). Nothing unless the scheme is exactly
  // "https" and the URL carries no user and no password.
  static std::optional<std::string> assetURL(const ArtworkManifest& manifest, const ArtworkResource& resource);

  // Whether downloaded bytes are the resource: checked in this order, the
  // cheap test first: the length equals `byteCount`; the SHA-256 in lower-case
  // hex equals `sha256` exactly (so an upper-case digest never matches); the
  // bytes decode as a picture of at least 1 × 1.
  static bool validate(std::span<const std::uint8_t> data, std::string_view sha256, std::int64_t byteCount);

  // A fully decoded bitmap of the picture's own size: premultiplied RGBA,
  // sRGB, 8 bits a component. Nothing for an empty picture.
  static BitmapRef rasterize(DecodedImage image);

  // Reads, decodes and rasterizes a file: `invalidImage` when any step fails.
  static Result<BitmapRef, ArtworkError> decodeFile(const std::filesystem::path& file);
  // The same, with null in place of the error.
  static BitmapRef decodeFileIfPossible(const std::filesystem::path& file);

  // A copy whose longest side is at most `limit`, by nearest neighbour so that
  // pixel-art edges stay hard. Never enlarged; each side is rounded with halves
  // away from zero and is never below 1. Null for a limit below 1.
  static BitmapRef scaled(const Bitmap& image, int limit);

  // What `scaled(decodeFile(file), limit)` gives, read row by row so that only
  // the rows and columns the thumbnail samples are ever held. Null when the
  // file is not a readable picture.
  static BitmapRef fileThumbnail(const std::filesystem::path& file, int limit);
};

// The side lengths `scaled` gives a width × height picture at `limit`.
struct ScaledSize {
  int width;
  int height;
};
ScaledSize scaledSize(int width, int height, int limit);

}  // namespace tarnwick
