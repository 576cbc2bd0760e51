#include <gtest/gtest.h>

#include "art/ArtworkStoreFixture.h"
#include "art/SpriteCanvas.h"
#include "art/sprites/RaidPetSheet.h"

namespace tarnwick {
namespace {

using layers::Rect;
using layers::SpriteLayerView;
using testing_art::Canvas;

// A sheet image with a 10 × 40 figure standing in every cell (cell i is
// offset i pixels to the right, so cells are told apart).
BitmapRef sheetImage(int width = 512, int height = 384) {
  Canvas canvas(width, height);
  for (int cell = 0; cell < 12 && width >= 512 && height >= 384; ++cell) {
    canvas.fill((cell % 4) * 128 + 50 + cell, (cell / 4) * 128 + 70, 10, 40);
  }
  return canvas.bitmap();
}

TEST(RaidPetSheetTest, OnlyAnImageOfExactly512By384IsASheet) {
  for (auto [w, h, ok] : {std::tuple{512, 384, true}, {512, 385, false}, {511, 384, false}, {1024, 768, false}}) {
    EXPECT_EQ(RaidPetSheet::cut(RaidPet::wolf, *sheetImage(w, h)).has_value(), ok) << w << " x " << h;
  }
}

TEST(RaidPetSheetTest, CuttingGivesTwelveCellsAndTheScaleThatMakesCellZeroTheSpriteHeight) {
  const BitmapRef image = sheetImage();
  const auto sheet = RaidPetSheet::cut(RaidPet::turtle, *image);
  ASSERT_TRUE(sheet);
  ASSERT_EQ(sheet->frames.size(), 12u);
  // Cell 5 (row 1, column 1) holds the sheet's pixels at (128, 128) onwards.
  EXPECT_EQ(sheet->frames[5]->width(), 128);
  EXPECT_EQ(sheet->frames[5]->pixel(55, 70), image->pixel(128 + 55, 128 + 70));
  EXPECT_EQ(sheet->frames[5]->pixel(54, 70).a, 0);

  EXPECT_DOUBLE_EQ(spriteHeight(RaidPet::turtle), 17.4453125);
  EXPECT_DOUBLE_EQ(sheet->scale, 17.4453125 / 20);
  EXPECT_DOUBLE_EQ(sheet->halfWidth, 10 * 0.5 * sheet->scale * 0.5);
  EXPECT_EQ(sheet->name, "Amber Turtle");
  EXPECT_TRUE(sheet->restsInCombat);
  EXPECT_FALSE(RaidPetSheet::cut(RaidPet::wolf, *image)->restsInCombat);
  EXPECT_EQ(sheet->offsets, std::vector<layers::Point>(12));
  // The idle row's cells reach one pixel further right each.
  EXPECT_EQ(sheet->idleBounds, (Rect{50, 70, 13, 40}));
}

TEST(RaidPetSheetTest, OpaqueBoundsCountAlpha41AndAboveAndFallBackToTheWholeImage) {
  Canvas canvas(20, 10);
  canvas.fill(2, 1, 3, 2, 40);  // too faint
  canvas.fill(6, 4, 5, 3, 41);
  EXPECT_EQ(opaqueBounds(*canvas.bitmap()), (Rect{6, 4, 5, 3}));
  EXPECT_EQ(opaqueBounds(*Canvas(20, 10).bitmap()), (Rect{0, 0, 20, 10}));

  // A blank cell 0 uses the whole cell: the scale stays finite.
  Canvas blank(512, 384);
  const auto sheet = RaidPetSheet::cut(RaidPet::turtle, *blank.bitmap());
  ASSERT_TRUE(sheet);
  EXPECT_DOUBLE_EQ(sheet->scale, 17.4453125 / 64);
}

class RaidPetSheetLoadTest : public testing::ArtworkStoreFixture {};

TEST_F(RaidPetSheetLoadTest, ASheetIsCutOnceFromTheStoreAndAMissingOrMalformedImageIsAskedForAgain) {
  ArtworkStore& store = makeStore();
  RaidPetSheetCache cache;
  EXPECT_EQ(RaidPetSheet::artName(RaidPet::blackCat, std::nullopt), "raid-pet-black-cat");
  EXPECT_EQ(RaidPetSheet::artName(RaidPet::blackCat, "shadow"), "raid-pet-black-cat");

  EXPECT_FALSE(cache.load(RaidPet::blackCat, std::nullopt, store));
  const BitmapRef wrong = sheetImage(512, 385);
  store.images().insert("raid-pet-black-cat", {wrong}, wrong->byteCount());
  EXPECT_FALSE(cache.load(RaidPet::blackCat, std::nullopt, store));
  EXPECT_EQ(cache.size(), 0u);

  const BitmapRef good = sheetImage();
  store.images().insert("raid-pet-black-cat", {good}, good->byteCount());
  const auto first = cache.load(RaidPet::blackCat, std::nullopt, store);
  ASSERT_TRUE(first);
  store.images().removeAll();
  EXPECT_EQ(cache.load(RaidPet::blackCat, "any", store), first);
  EXPECT_EQ(cache.size(), 1u);
}

// Cels scaled about the feet may differ from the table in the last bit.
void expectNear(const Rect& actual, const Rect& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-9);
  EXPECT_NEAR(actual.y, expected.y, 1e-9);
  EXPECT_NEAR(actual.width, expected.width, 1e-9);
  EXPECT_NEAR(actual.height, expected.height, 1e-9);
}

class RaidPetCelsTest : public ::testing::Test {
 protected:
  BitmapRef image = sheetImage();
  RaidPetSheet striking = *RaidPetSheet::cut(RaidPet::wolf, *image);
  RaidPetSheet resting = *RaidPetSheet::cut(RaidPet::turtle, *image);
};

TEST_F(RaidPetCelsTest, EachClipPlaysItsRowAtItsOwnPace) {
  struct Case {
    RaidPetClip clip;
    std::size_t firstCell;
    double duration;
    SpriteLayerView::Playback playback;
  };
  for (const Case& c : {Case{RaidPetClip::idle, 0, 0.18, SpriteLayerView::Playback::loop},
                        Case{RaidPetClip::activation, 4, 0.075, SpriteLayerView::Playback::once},
                        Case{RaidPetClip::victory, 8, 0.15, SpriteLayerView::Playback::once},
                        Case{RaidPetClip::defeat, 0, 0.105, SpriteLayerView::Playback::once}}) {
    const SpriteLayerView v = striking.spriteCels(c.clip, 0, true, 1, false);
    ASSERT_EQ(v.cels.size(), 4u);
    const std::size_t step = c.clip == RaidPetClip::defeat ? 0 : 1;
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(v.cels[i].image, striking.frames[c.firstCell + i * step]);
    EXPECT_DOUBLE_EQ(v.frameDuration, c.duration);
    EXPECT_EQ(v.playback, c.playback);
    EXPECT_EQ(v.synchronizesLoop, c.clip == RaidPetClip::idle);
    EXPECT_FALSE(v.recoil);
    EXPECT_FALSE(v.swing);
  }
  EXPECT_DOUBLE_EQ(resting.spriteCels(RaidPetClip::idle, 0, false, 1, false).frameDuration, 0.36);
}

TEST_F(RaidPetCelsTest, CelsScaleAboutTheFeetAndDefeatSquashesTowardTheGround) {
  const SpriteLayerView idle = striking.spriteCels(RaidPetClip::idle, 0, true, 2, false);
  EXPECT_EQ(idle.cels[0].rect, (Rect{-32, -60, 128, 128}));
  const SpriteLayerView defeat = striking.spriteCels(RaidPetClip::defeat, 0, true, 1, false);
  const std::vector<Rect> squash{{0, 0, 64, 64}, {0, 2.4, 64, 61.44}, {0, 8.4, 64, 55.04}, {0, 10.2, 64, 53.12}};
  for (std::size_t i = 0; i < 4; ++i) expectNear(defeat.cels[i].rect, squash[i]);
}

TEST_F(RaidPetCelsTest, OnlyAStrikingPetIdlingWithMotionSwingsItsStrikeRow) {
  const SpriteLayerView idle = striking.spriteCels(RaidPetClip::idle, 7, false, 0.5, false);
  ASSERT_TRUE(idle.swing);
  EXPECT_EQ(idle.swing->id, 7);
  ASSERT_EQ(idle.swing->cels.size(), 4u);
  EXPECT_EQ(idle.swing->cels[0].image, striking.frames[4]);
  EXPECT_EQ(idle.swing->cels[0].rect, (Rect{16, 30, 32, 32}));
  EXPECT_DOUBLE_EQ(idle.swing->frameDuration, 0.075);
  EXPECT_TRUE(idle.swing->finishesBeforeRestart);
  EXPECT_FALSE(idle.swing->recoil);

  EXPECT_FALSE(striking.spriteCels(RaidPetClip::idle, 7, true, 1, false).swing);         // still
  EXPECT_FALSE(striking.spriteCels(RaidPetClip::victory, 7, false, 1, false).swing);     // not idle
  EXPECT_FALSE(resting.spriteCels(RaidPetClip::idle, 7, false, 1, false).swing);         // rests in combat
  EXPECT_FALSE(striking.spriteCels(RaidPetClip::idle, 7, false, 1, true).swing);         // reduce motion
}

TEST_F(RaidPetCelsTest, ReduceMotionShowsOneStillCel) {
  const SpriteLayerView defeat = striking.spriteCels(RaidPetClip::defeat, 0, true, 1, true);
  ASSERT_EQ(defeat.cels.size(), 1u);
  expectNear(defeat.cels[0].rect, Rect{0, 10.2, 64, 53.12});
  EXPECT_EQ(defeat.playback, SpriteLayerView::Playback::still);
  const SpriteLayerView idle = striking.spriteCels(RaidPetClip::idle, 0, false, 1, true);
  ASSERT_EQ(idle.cels.size(), 1u);
  EXPECT_EQ(idle.cels[0].image, striking.frames[0]);
  EXPECT_EQ(idle.playback, SpriteLayerView::Playback::still);
}

TEST_F(RaidPetCelsTest, ThePreviewCentresTheIdleRowInItsBox) {
  // Idle bounds 13 × 40 at (50, 70): 80 high fits by height, E = 2.
  const SpriteLayerView animated = striking.preview(true, 100, 80, false);
  ASSERT_EQ(animated.cels.size(), 4u);
  EXPECT_EQ(animated.cels[0].rect, (Rect{50 - 56.5 * 2, 40 - 90 * 2, 256, 256}));
  EXPECT_EQ(animated.playback, SpriteLayerView::Playback::loop);
  EXPECT_TRUE(animated.synchronizesLoop);
  // A narrow box fits by width: E = 13 ÷ 13 = 1.
  EXPECT_DOUBLE_EQ(striking.preview(false, 13, 80, false).cels[0].rect.width, 128);
  for (const SpriteLayerView& still : {striking.preview(false, 100, 80, false), striking.preview(true, 100, 80, true)}) {
    EXPECT_EQ(still.cels.size(), 1u);
    EXPECT_EQ(still.playback, SpriteLayerView::Playback::still);
    EXPECT_FALSE(still.synchronizesLoop);
  }
}

}  // namespace
}  // namespace tarnwick
