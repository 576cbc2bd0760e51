#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "art/scenery/SceneryTables.h"

namespace tarnwick {
namespace {

TEST(SceneryTables, TheDungeonTableFollowsTheRealmCatalogueInOrder) {
  const auto& realms = RoguelikeDungeon::all();
  ASSERT_EQ(realms.size(), static_cast<std::size_t>(kSceneryDungeonCount));
  for (std::size_t i = 0; i < realms.size(); ++i) {
    const SceneryDungeon& row = sceneryDungeons()[i];
    EXPECT_EQ(row.id, realms[i].id) << i;
    EXPECT_EQ(row.atlas, static_cast<int>(i / 5) + 1) << i;
    EXPECT_EQ(row.band, static_cast<int>(i % 5)) << i;
  }
  EXPECT_DOUBLE_EQ(sceneryDungeons()[13].groundAnchor, 0.82);
  EXPECT_DOUBLE_EQ(*BiomeBackgroundView::groundAnchor(realms[14]), 0.79);
}

TEST(SceneryTables, ClassicLevelsBorrowTheChaptersDungeons) {
  const auto idOf = [](int level) -> std::string {
    const RoguelikeDungeon* d = classicLevelDungeon(level);
    return d ? d->id : "none";
  };
  for (int level : {-5, 0, 1, 2, 3, 10, 11, 12, 13, 20, 30, 40, 50, 60, 70, 80, 90, 91, 92, 93, 99}) {
    EXPECT_EQ(idOf(level), "none") << level;
  }
  EXPECT_EQ(idOf(4), "forgotten-catacomb");
  EXPECT_EQ(idOf(9), "goblin-warrens");
  EXPECT_EQ(idOf(14), "crystal-caverns");
  EXPECT_EQ(idOf(17), "the-underdark");
  EXPECT_EQ(idOf(95), "steaming-jungle");
  EXPECT_EQ(idOf(98), "whispering-savanna");
  EXPECT_EQ(idOf(150), "whispering-savanna");

  // The chapters by positions in the realm catalogue.
  const std::vector<std::pair<int, int>> positions{{0, 7},  {8, 14}, {2, 3},   {9, 6},   {5, 12},
                                                   {15, 18}, {1, 13}, {11, 10}, {19, 16}, {4, 17}};
  const auto& realms = RoguelikeDungeon::all();
  for (int chapter = 0; chapter < 10; ++chapter) {
    EXPECT_EQ(classicLevelDungeon(chapter * 10 + 5), &realms[positions[chapter].first]) << chapter;
    EXPECT_EQ(classicLevelDungeon(chapter * 10 + 8), &realms[positions[chapter].second]) << chapter;
  }
}

TEST(SceneryTables, ChaptersHaveNamesAnchorsAndPictures) {
  ASSERT_EQ(classicChapterNames().size(), 10u);
  EXPECT_EQ(classicChapterNames()[0], "Original Dungeon");
  EXPECT_EQ(classicChapterNames()[9], "Overgrown Temple");
  EXPECT_EQ(classicChapterIndex(0), 0);
  EXPECT_EQ(classicChapterIndex(10), 0);
  EXPECT_EQ(classicChapterIndex(11), 1);
  EXPECT_EQ(classicChapterIndex(150), 9);
  EXPECT_DOUBLE_EQ(classicChapterGroundAnchor(0), 0.69);
  EXPECT_DOUBLE_EQ(classicChapterGroundAnchor(5), 0.88);
  EXPECT_EQ(classicChapterPictureName(0), "dungeon_01");
  EXPECT_EQ(classicChapterPictureName(9), "dungeon_10");
}

TEST(SceneryTables, ArtNamesAndBandsOfTheAtlases) {
  const auto& realms = RoguelikeDungeon::all();
  EXPECT_EQ(BiomeBackgroundView::artName(realms[5], false), "biomes_2");
  EXPECT_EQ(BiomeBackgroundView::artName(realms[19], true), "biome_maps_4");

  using Rows = BiomeBackgroundView::BandRows;
  EXPECT_EQ(BiomeBackgroundView::bandRows(realms[0], false, 1536), (Rows{2, 279}));
  EXPECT_EQ(BiomeBackgroundView::bandRows(realms[9], true, 3072), (Rows{2308, 762}));

  // The crop keeps the atlas's width and the band's rows.
  std::vector<std::uint8_t> pixels(3 * 1536 * 4, 0);
  for (int y = 0; y < 1536; ++y) pixels[static_cast<std::size_t>(y) * 12] = static_cast<std::uint8_t>(y % 251);
  const BitmapRef atlas = Bitmap::make(3, 1536, std::move(pixels));
  const BitmapRef band = BiomeBackgroundView::mapSlice(realms[0], false, *atlas);
  ASSERT_TRUE(band);
  EXPECT_EQ(band->width(), 3);
  EXPECT_EQ(band->height(), 279);
  EXPECT_EQ(band->pixel(0, 0).r, 2);
  EXPECT_EQ(band->pixel(0, 278).r, 280 % 251);
}

TEST(SceneryTables, AShortAtlasOrAStrangeDungeonHasNoBand) {
  const auto& realms = RoguelikeDungeon::all();
  // Band 0 of an atlas 21 rows tall is 3 rows: nothing between the dropped edges.
  EXPECT_EQ(BiomeBackgroundView::bandRows(realms[0], false, 21), std::nullopt);
  std::vector<std::uint8_t> pixels(4 * 8 * 4, 255);
  const BitmapRef shortAtlas = Bitmap::make(4, 8, std::move(pixels));
  for (const RoguelikeDungeon& realm : realms) {
    EXPECT_EQ(BiomeBackgroundView::mapSlice(realm, true, *shortAtlas), nullptr) << realm.id;
  }
  EXPECT_TRUE(BiomeBackgroundView::bandRows(realms[0], false, 40));

  RoguelikeDungeon handMade = realms[3];
  handMade.id = "not-a-realm";
  EXPECT_EQ(BiomeBackgroundView::artName(handMade, false), std::nullopt);
  EXPECT_EQ(BiomeBackgroundView::bandRows(handMade, false, 1536), std::nullopt);
  EXPECT_EQ(BiomeBackgroundView::groundAnchor(handMade), std::nullopt);
}

}  // namespace
}  // namespace tarnwick
