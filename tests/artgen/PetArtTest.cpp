// The pet sheets this build drew: every look of every pet through the raid
// pet sheet cutter (512 × 384, twelve 128-pixel cells), standing with its feet
// at (64, 120) of each cell, tall enough that its scale stays near 1, and
// fitting the defeat squash and the wardrobe preview.
#include "PetArt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "PackFixture.h"
#include "art/sprites/RaidPetSheet.h"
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
    // The game's cutter: twelve crops and a finite scale near 1.
    const std::optional<RaidPetSheet> cut = RaidPetSheet::cut(look.pet, *sheet);
    ASSERT_TRUE(cut) << look.asset;
    EXPECT_EQ(cut->frames.size(), 12u) << look.asset;
    EXPECT_GE(cut->scale, 0.8) << look.asset;
    // The moss elk stands 70.9 points tall: twice that does not fit a
    // 128-pixel cell, and its breadth takes room across, so it is drawn
    // smaller and scaled up more than the others.
    EXPECT_LE(cut->scale, look.pet == RaidPet::mossElk ? 1.5 : 1.35) << look.asset;
    EXPECT_GT(cut->halfWidth, 0) << look.asset;
    // The defeat squashes towards the ground: its cels keep their feet on the
    // floor of the 64-point cell (scaled about the foot point) and shrink.
    const layers::SpriteLayerView defeat = cut->spriteCels(RaidPetClip::defeat, 0, true, cut->scale, false);
    ASSERT_FALSE(defeat.cels.empty()) << look.asset;
    EXPECT_LE(defeat.cels.back().rect.height, defeat.cels.front().rect.height) << look.asset;
    // The wardrobe preview fits the pet's drawn idle into its box.
    const double box = 120;
    const layers::SpriteLayerView preview = cut->preview(false, box, box, false);
    ASSERT_EQ(preview.cels.size(), 1u) << look.asset;
    const layers::Rect& square = preview.cels.front().rect;
    const double e = square.width / RaidPetSheet::kCellPixels;
    const layers::Rect& u = cut->idleBounds;
    EXPECT_GE(square.x + u.x * e, -1e-9) << look.asset;
    EXPECT_LE(square.x + u.maxX() * e, box + 1e-9) << look.asset;
    EXPECT_GE(square.y + u.y * e, -1e-9) << look.asset;
    EXPECT_LE(square.y + u.maxY() * e, box + 1e-9) << look.asset;
    EXPECT_GT(u.width * e, box / 3) << look.asset << " is lost in its preview";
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
