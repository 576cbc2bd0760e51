#include "platform/qt/MimeContentTypes.h"

#include <gtest/gtest.h>

namespace tarnwick::platform {
namespace {

TEST(MimeContentTypesTest, TheNameAloneTellsImagesMoviesAndTheRest) {
  const std::pair<const char*, std::optional<ContentKind>> cases[] = {
      {"/tmp/shot.png", ContentKind::image},
      {"Photo.JPG", ContentKind::image},
      {"page.webp", ContentKind::image},
      {"IMG_0001.heic", ContentKind::image},
      {"clip.mov", ContentKind::movie},
      {"clip.mp4", ContentKind::movie},
      {"clip.m4v", ContentKind::movie},
      {"notes.txt", ContentKind::other},
      {"song.m4a", ContentKind::other},
      {"screenshot", std::nullopt},
      {"/tmp/folder.d/screenshot", std::nullopt},
      {"data.zzqq", std::nullopt},
  };
  const MimeContentTypes types;
  for (const auto& [name, kind] : cases) EXPECT_EQ(types.contentKind(name), kind) << name;
}

TEST(MimeContentTypesTest, TheContentsAreNotLookedAt) {
  // A file that does not exist still has the type its name gives.
  EXPECT_EQ(MimeContentTypes().contentKind("/nonexistent/folder/clip.mov"), ContentKind::movie);
}

}  // namespace
}  // namespace tarnwick::platform
