// The pet sheets this build drew: every look of every pet at the geometry the
// raid pet sheet loader cuts (512 × 384, twelve 128-pixel cells, the feet at
// (64, 120) of each) and tall enough that its scale stays near 1.
#include "PetArt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "PackFixture.h"
#include "raid/pets/RaidPets.h"

namespace tarnwick::artgen {
namespace {

using namespace packtest;

// The opaque bounds of a cell with the loader's threshold (alpha 41 or more).
struct CellBounds {
  int left = 0, top = 0, right = -1, bottom = -1;
  bool empty() const { return right < left; }
};
CellBounds boundsOf(const Bitmap& sheet, int cell) {
  const int x0 = (cell % 4) * kPetCell, y0 = (cell / 4) * kPetCell;
  CellBounds b{kPetCell, kPetCell, -1, -1};
  for (int y = 0; y < kPetCell; ++y) {
    for (int x = 0; x < kPetCell; ++x) {
      if (sheet.pixel(x0 + x, y0 + y).a < 41) continue;
      b.left = std::min(b.left, x);
      b.right = std::max(b.right, x);
      b.top = std::min(b.top, y);
      b.bottom = std::max(b.bottom, y);
    }
  }
  return b;
}

TEST(PetArtTest, EveryPetHasItsDefaultLookAndTheTwoWardrobeSkins) {
  ASSERT_EQ(petLooks().size(), 3 * raidPetCount);
  std::set<std::string> assets;
  for (const PetLookArt& look : petLooks()) EXPECT_TRUE(assets.insert(look.asset).second) << look.asset;
  for (const char* asset : {"raid-pet-black-cat", "raid-pet-black-cat-moonlit", "raid-pet-wolf-cinderfang",
                            "raid-pet-moss-elk-autumn", "raid-pet-winter-sprite-autumn", "raid-pet-raven-gilded-rune",
                            "raid-pet-griffin-duskmane"}) {
    EXPECT_TRUE(assets.contains(asset)) << asset;
  }
  EXPECT_EQ(petSkinRows(RaidPet::wolf)[0].name, "Frostfang");
}

TEST(PetArtTest, EverySheetHasTwelveCellsStandingOnTheFeetPointAtAScaleNearOne) {
  const ArtworkManifest manifest = builtManifest();
  for (const PetLookArt& look : petLooks()) {
    const BitmapRef sheet = builtPicture(manifest, look.asset);
    ASSERT_TRUE(sheet) << look.asset;
    ASSERT_EQ(sheet->width(), 512) << look.asset;
    ASSERT_EQ(sheet->height(), 384) << look.asset;
    std::set<std::vector<std::uint8_t>> rows;
    for (int cell = 0; cell < 12; ++cell) {
      const CellBounds b = boundsOf(*sheet, cell);
      ASSERT_FALSE(b.empty()) << look.asset << " cell " << cell;
      EXPECT_EQ(b.bottom, kPetFeetY - 1) << look.asset << " cell " << cell << " does not stand on the floor";
      EXPECT_LE(std::abs((b.left + b.right + 1) / 2 - kPetFeetX), 12) << look.asset << " cell " << cell;
      EXPECT_GT(b.left, 0) << look.asset << " cell " << cell;
      EXPECT_LT(b.right, kPetCell - 1) << look.asset << " cell " << cell;
      EXPECT_GT(b.top, 0) << look.asset << " cell " << cell;
    }
    // The loader's scale: the catalogue height over half the opaque height of
    // cell 0.
    const CellBounds first = boundsOf(*sheet, 0);
    const double scale = spriteHeight(look.pet) / std::max(0.5 * (first.bottom - first.top + 1), 1.0);
    EXPECT_GE(scale, 0.8) << look.asset;
    // The moss elk stands 70.9 points tall: twice that does not fit a
    // 128-pixel cell, and its antlers take room across, so it is drawn
    // smaller and scaled up more than the others.
    EXPECT_LE(scale, look.pet == RaidPet::mossElk ? 1.5 : 1.35) << look.asset;
  }
}

TEST(PetArtTest, TheRowsMoveAndTheSkinsDiffer) {
  const ArtworkManifest manifest = builtManifest();
  const auto cellBytes = [](const Bitmap& sheet, int cell) {
    std::vector<std::uint8_t> out;
    for (int y = 0; y < kPetCell; ++y) {
      for (int x = 0; x < kPetCell; ++x) {
        const Rgba8 p = sheet.pixel((cell % 4) * kPetCell + x, (cell / 4) * kPetCell + y);
        out.insert(out.end(), {p.r, p.g, p.b, p.a});
      }
    }
    return out;
  };
  for (const RaidPet pet : allRaidPets()) {
    std::set<std::vector<std::uint8_t>> looks;
    for (const PetLookArt& look : petLooks()) {
      if (look.pet != pet) continue;
      const BitmapRef sheet = builtPicture(manifest, look.asset);
      ASSERT_TRUE(sheet);
      // Within a row the frames change; the strike is not the stance.
      EXPECT_NE(cellBytes(*sheet, 0), cellBytes(*sheet, 1)) << look.asset;
      EXPECT_NE(cellBytes(*sheet, 0), cellBytes(*sheet, 6)) << look.asset;
      EXPECT_NE(cellBytes(*sheet, 0), cellBytes(*sheet, 9)) << look.asset;
      looks.insert(cellBytes(*sheet, 0));
    }
    EXPECT_EQ(looks.size(), 3u) << rawValue(pet) << ": a skin looks like another";
  }
}

}  // namespace
}  // namespace tarnwick::artgen
