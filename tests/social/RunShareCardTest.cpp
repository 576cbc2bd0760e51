// The share card's words and where its figures stand.
#include <gtest/gtest.h>

#include "social/RunShareCard.h"

namespace tarnwick {
namespace {

RunShareCard sample(bool classic) {
  return {.player = "Ann", .heroID = "knight", .heroName = "Knight", .boss = "Lich King", .level = 1234,
          .bosses = 1234, .realms = 2, .journey = "1h 5m", .classic = classic, .pet = std::nullopt};
}

TEST(RunShareCardTexts, RaidAndClassicDifferOnlyInTheirFourWords) {
  const RunShareCard::Texts raid = sample(false).texts("en_US");
  const RunShareCard::Texts classic = sample(true).texts("en_US");
  EXPECT_EQ(raid.title, "Dungeon cleared!");
  EXPECT_EQ(classic.title, "Rush complete!");
  EXPECT_EQ(raid.heroLine, "Ann's Knight returns victorious.");
  EXPECT_EQ(classic.heroLine, "Ann's Knight beat all 99 bosses.");
  // The level stays ungrouped while the tile groups the same number.
  EXPECT_EQ(raid.bossLine, "Lich King defeated · Level 1234");
  EXPECT_EQ(classic.bossLine, "Lich King defeated · Boss 1234");
  EXPECT_EQ(raid.tiles[0], (RunShareCard::Tile{"1,234", "Bosses slain"}));
  EXPECT_EQ(raid.tiles[1], (RunShareCard::Tile{"2", "Realms cleared"}));
  EXPECT_EQ(classic.tiles[1], (RunShareCard::Tile{"2", "Chapters cleared"}));
  EXPECT_EQ(raid.tiles[0], classic.tiles[0]);
  EXPECT_EQ(raid.tiles[2], classic.tiles[2]);
  EXPECT_EQ(raid.tiles[2], (RunShareCard::Tile{"1h 5m", "Journey time"}));
}

TEST(RunShareCardTexts, AnEmptyBossStartsTheLineWithItsVerb) {
  RunShareCard card = sample(false);
  card.boss.clear();
  card.level = 7;
  EXPECT_EQ(card.texts("en_US").bossLine, " defeated · Level 7");
  card.classic = true;
  EXPECT_EQ(card.texts("en_US").bossLine, " defeated · Boss 7");
}

TEST(RunShareCardStage, TheHeroAnchorLandsOnItsMarkBesideOrWithoutAPet) {
  // 10 × 20 pixels at one point per pixel, feet in the middle of the bottom edge.
  HeroSpriteSheet::Frame frame;
  frame.image = Bitmap::make(10, 20, std::vector<std::uint8_t>(10 * 20 * 4, 255));
  frame.anchorX = 5;
  frame.floorY = 20;
  frame.scale = 52.5 / 128;
  for (bool pet : {false, true}) {
    const double x = RunShareCard::heroX(pet);
    EXPECT_EQ(x, pet ? 135 : 115);
    const layers::Rect r = RunShareCard::heroRect(x, frame);
    EXPECT_DOUBLE_EQ(r.x + frame.anchorX, x) << pet;
    EXPECT_DOUBLE_EQ(r.maxY(), 254) << pet;
    EXPECT_DOUBLE_EQ(r.width, 10);
  }
}

TEST(RunShareCardStage, ThePetStandsLeftOfTheHeroButNeverPastTheEdge) {
  const double t = 128 / 47.25;
  // A slim pet stands 46 pt left of the hero, less its half width.
  const layers::Rect slim = RunShareCard::petRect(135, 1, 10);
  EXPECT_NEAR(slim.midX(), 135 - 46 - 10 * t, 1e-9);
  EXPECT_NEAR(slim.width, 64 * t, 1e-9);
  EXPECT_NEAR(slim.midY(), 248 + slim.height / 2 - 60 * t, 1e-9);
  // A wide one is held off the stage's left edge.
  const layers::Rect wide = RunShareCard::petRect(135, 1, 30);
  EXPECT_NEAR(wide.midX(), 8 + 30 * t, 1e-9);
  EXPECT_FALSE(RunShareCard::petSheetUsable(11));
  EXPECT_TRUE(RunShareCard::petSheetUsable(12));
}

}  // namespace
}  // namespace tarnwick
