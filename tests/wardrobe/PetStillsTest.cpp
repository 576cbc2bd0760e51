// The tinted pet stills and their process-wide cache: the three shades of a
// pet's first idle frame, their keys, and what is (not) cached when the
// sheet is not in memory.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "wardrobe/PetStills.h"

namespace tarnwick {
namespace {

// A pet sheet whose first cell holds an opaque white block, a half-covered
// white pixel and a red one; everything else is clear.
BitmapRef sheetImage() {
  std::vector<std::uint8_t> pixels(std::size_t(RaidPetSheet::kSheetWidth) * RaidPetSheet::kSheetHeight * 4, 0);
  auto set = [&](int x, int y, Rgba8 c) {
    auto* p = &pixels[(std::size_t(y) * RaidPetSheet::kSheetWidth + x) * 4];
    p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
  };
  for (int y = 60; y < 110; ++y)
    for (int x = 40; x < 90; ++x) set(x, y, {255, 255, 255, 255});
  set(10, 10, {128, 128, 128, 128});  // white at half alpha, premultiplied
  set(11, 10, {255, 0, 0, 255});
  return Bitmap::make(RaidPetSheet::kSheetWidth, RaidPetSheet::kSheetHeight, std::move(pixels));
}

class PetStillsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PetStillCache::resetSharedForTesting([this](RaidPet pet) -> std::shared_ptr<const RaidPetSheet> {
      ++lookups;
      return inMemory ? sheetFor(pet) : nullptr;
    });
  }
  void TearDown() override { PetStillCache::resetSharedForTesting(); }

  std::shared_ptr<const RaidPetSheet> sheetFor(RaidPet pet) {
    if (!sheet) sheet = std::make_shared<const RaidPetSheet>(*RaidPetSheet::cut(pet, *sheetImage()));
    return sheet;
  }
  PetStillCache& cache() { return PetStillCache::shared(); }

  bool inMemory = true;
  int lookups = 0;
  std::shared_ptr<const RaidPetSheet> sheet;
};

TEST_F(PetStillsTest, KeysNameThePetAndTheShadesCase) {
  EXPECT_EQ(petStillKey(RaidPet::moth, PetStillShade::none), "moth-none");
  EXPECT_EQ(petStillKey(RaidPet::blackCat, PetStillShade::silhouette), "black-cat-silhouette");
  EXPECT_EQ(petStillKey(RaidPet::winterSprite, PetStillShade::shadow), "winter-sprite-shadow");
  EXPECT_EQ(petDefaultArtName(RaidPet::faerieDragon), "raid-pet-faerie-dragon");
}

TEST_F(PetStillsTest, ASilhouetteFlattensEveryOpaquePixelAndKeepsEveryAlpha) {
  const BitmapRef still = cache().tintedArtwork(RaidPet::wolf, PetStillShade::silhouette);
  ASSERT_TRUE(still);
  const Bitmap& frame = *sheet->frames.front();
  ASSERT_EQ(still->width(), frame.width());
  ASSERT_EQ(still->height(), frame.height());
  const Rgba8 flat{std::uint8_t(std::lround(0.17 * 255)), std::uint8_t(std::lround(0.19 * 255)),
                   std::uint8_t(std::lround(0.25 * 255)), 255};
  for (int y = 0; y < frame.height(); ++y)
    for (int x = 0; x < frame.width(); ++x) {
      const Rgba8 before = frame.pixel(x, y), after = still->pixel(x, y);
      ASSERT_EQ(after.a, before.a) << x << "," << y;
      if (before.a == 255) ASSERT_EQ(after, flat) << x << "," << y;
      if (before.a == 0) ASSERT_EQ(after, Rgba8{}) << x << "," << y;
    }
  // The half-covered pixel is the flat colour at half strength (premultiplied).
  EXPECT_NEAR(still->pixel(10, 10).b, 0.25 * 128, 1);
}

TEST_F(PetStillsTest, AShadowKeepsPartOfEveryColourSoWhiteComesOutLightGrey) {
  const BitmapRef still = cache().tintedArtwork(RaidPet::wolf, PetStillShade::shadow);
  ASSERT_TRUE(still);
  const Rgba8 white = still->pixel(50, 70);
  EXPECT_EQ(white.a, 255);
  // 38 % of white plus the veil: about 100, neither black nor white.
  EXPECT_NEAR(white.r, std::lround(255 * (0.03 * 0.62 + 0.38)), 1);
  EXPECT_NEAR(white.b, std::lround(255 * (0.08 * 0.62 + 0.38)), 1);
  const Rgba8 red = still->pixel(11, 10);
  EXPECT_GT(red.r, red.g + 60) << "still reddish under the veil";
  EXPECT_EQ(still->pixel(0, 0), Rgba8{});
}

TEST_F(PetStillsTest, ThreeShadesMakeThreeEntriesAndNoneIsTheFrameItself) {
  const BitmapRef plain = cache().tintedArtwork(RaidPet::moth, PetStillShade::none);
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain, sheet->frames.front()) << "the sheet's first frame, unchanged";
  ASSERT_TRUE(cache().tintedArtwork(RaidPet::moth, PetStillShade::shadow));
  ASSERT_TRUE(cache().tintedArtwork(RaidPet::moth, PetStillShade::silhouette));
  EXPECT_EQ(cache().size(), 3u);
  EXPECT_TRUE(cache().contains("moth-none"));
  EXPECT_TRUE(cache().contains("moth-shadow"));
  EXPECT_TRUE(cache().contains("moth-silhouette"));

  // Asked again, each comes from the cache: the sheets are not read again.
  const int before = lookups;
  EXPECT_EQ(cache().tintedArtwork(RaidPet::moth, PetStillShade::none), plain);
  cache().tintedArtwork(RaidPet::moth, PetStillShade::silhouette);
  EXPECT_EQ(lookups, before);
}

TEST_F(PetStillsTest, NothingIsCachedWhileTheSheetIsAwayAndAnEntryOutlivesTheArt) {
  inMemory = false;
  EXPECT_FALSE(cache().tintedArtwork(RaidPet::fox, PetStillShade::silhouette));
  EXPECT_EQ(cache().size(), 0u);
  // A sheet without frames gives nothing either.
  PetStillCache empty([](RaidPet) { return std::make_shared<const RaidPetSheet>(); });
  EXPECT_FALSE(empty.tintedArtwork(RaidPet::fox, PetStillShade::none));
  EXPECT_EQ(empty.size(), 0u);

  inMemory = true;
  const BitmapRef made = cache().tintedArtwork(RaidPet::fox, PetStillShade::silhouette);
  ASSERT_TRUE(made);
  // The art goes (the store dropped it, a later download failed): the still stays.
  inMemory = false;
  EXPECT_EQ(cache().tintedArtwork(RaidPet::fox, PetStillShade::silhouette), made);
}

}  // namespace
}  // namespace tarnwick
