// The backdrops this build drew: each dungeon's band cut from its atlas the
// way the game cuts it, and each chapter picture, with the painted ground
// line found by its colour and compared with the anchor the game places the
// feet at.
#include "SceneArt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "PackFixture.h"
#include "art/scenery/SceneryTables.h"
#include "raid/catalogue/RealmCatalogue.h"

namespace tarnwick::artgen {
namespace {

using namespace packtest;

// The first row from the top most of whose pixels are the ground's lip
// colour; -1 when none is.
int groundRow(const Bitmap& picture, Rgba8 lip) {
  for (int y = 0; y < picture.height(); ++y) {
    int count = 0;
    for (int x = 0; x < picture.width(); ++x) count += picture.pixel(x, y) == lip;
    if (count * 4 >= picture.width() * 3) return y;
  }
  return -1;
}

TEST(SceneArtTest, EveryBandIsCutNonEmptyWithItsGroundLineAtTheAnchor) {
  const ArtworkManifest manifest = builtManifest();
  int bands = 0;
  for (const bool map : {false, true}) {
    for (const RoguelikeDungeon& dungeon : RoguelikeDungeon::all()) {
      const std::optional<std::string> name = BiomeBackgroundView::artName(dungeon, map);
      ASSERT_TRUE(name) << dungeon.id;
      const BitmapRef atlas = builtPicture(manifest, *name);
      ASSERT_TRUE(atlas) << *name;
      EXPECT_EQ(atlas->width(), kAtlasWidth);
      EXPECT_EQ(atlas->height(), kAtlasHeight);
      const BitmapRef band = BiomeBackgroundView::mapSlice(dungeon, map, *atlas);
      ASSERT_TRUE(band) << dungeon.id;
      ASSERT_GT(band->height(), 0);
      const int row = groundRow(*band, groundLipColour(dungeon.id));
      const double anchor = *BiomeBackgroundView::groundAnchor(dungeon) * band->height();
      EXPECT_LE(std::abs(row - anchor), 2.0) << *name << " " << dungeon.id << ": ground at " << row;
      ++bands;
    }
  }
  EXPECT_EQ(bands, 40);
}

TEST(SceneArtTest, EveryChapterPictureHasItsGroundLineAtTheAnchor) {
  const ArtworkManifest manifest = builtManifest();
  for (int chapter = 0; chapter < kClassicChapterCount; ++chapter) {
    const BitmapRef picture = builtPicture(manifest, classicChapterPictureName(chapter));
    ASSERT_TRUE(picture) << chapter;
    const int row = groundRow(*picture, chapterGroundLipColour(chapter));
    const double anchor = classicChapterGroundAnchor(chapter) * picture->height();
    EXPECT_LE(std::abs(row - anchor), 2.0) << classicChapterPictureName(chapter) << ": ground at " << row;
  }
}

TEST(SceneArtTest, RealmsLookApartAndTheStageStaysCalm) {
  // Each band's own colours; no two realms share a ground.
  std::set<std::uint32_t> lips;
  for (const SceneryDungeon& dungeon : sceneryDungeons()) {
    const Rgba8 lip = groundLipColour(dungeon.id);
    EXPECT_TRUE(lips.insert(lip.r << 16 | lip.g << 8 | lip.b).second) << dungeon.id;
  }
  // Around the feet line in the middle of the stage the picture is quiet:
  // the rows just above the ground differ little in brightness.
  const PixelCanvas atlas = drawBiomeAtlas(1, false);
  const int top = bandBoundaries(1, false)[0], bottom = bandBoundaries(1, false)[1];
  const int ground = 2 + static_cast<int>(std::lround(0.85 * (bottom - top - 4)));
  const auto luma = [](Rgba8 p) { return 0.299 * p.r + 0.587 * p.g + 0.114 * p.b; };
  double least = 255, most = 0;
  for (int y = ground - 12; y < ground; ++y) {
    for (int x = kAtlasWidth / 3; x < 2 * kAtlasWidth / 3; ++x) {
      least = std::min(least, luma(atlas.at(x, y)));
      most = std::max(most, luma(atlas.at(x, y)));
    }
  }
  EXPECT_LT(most - least, 70);
}

}  // namespace
}  // namespace tarnwick::artgen
