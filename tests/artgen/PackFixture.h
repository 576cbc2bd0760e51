// The pack this build drew, as the tests of the pack read it.
#pragma once

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "art/store/ArtworkManifest.h"
#include "art/store/Bitmap.h"
#include "art/store/ImageCodec.h"

namespace tarnwick::artgen::packtest {

inline const std::filesystem::path kPackFolder = TARNWICK_ARTPACK_DIR;
inline const std::filesystem::path kManifestFile = TARNWICK_ARTWORK_MANIFEST;
// The manifest's folder is the build's resource folder.
inline const std::filesystem::path kBuildResources = kManifestFile.parent_path();

inline std::string readText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline ArtworkManifest builtManifest() {
  auto manifest = decodeArtworkManifest(readText(kManifestFile));
  EXPECT_TRUE(manifest.ok()) << kManifestFile;
  return manifest.ok() ? *manifest : ArtworkManifest{};
}

inline BitmapRef decodedFile(const std::filesystem::path& file) {
  std::optional<DecodedImage> image = ImageCodec::decodeFile(file);
  if (!image) return nullptr;
  return Bitmap::make(image->width, image->height, std::move(image->pixels));
}

// The picture the manifest names, as the game decodes it. Every pixel of our
// art is opaque or clear, so the decoded rows are already premultiplied.
inline BitmapRef builtPicture(const ArtworkManifest& manifest, const std::string& name) {
  const auto entry = manifest.assets.find(name);
  if (entry == manifest.assets.end()) return nullptr;
  return decodedFile(kPackFolder / manifest.release / entry->second.path);
}

}  // namespace tarnwick::artgen::packtest
