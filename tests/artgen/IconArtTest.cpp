// The item icons this build drew: one per name, on the 32 × 32 art grid, the
// shape read from the name's words and each suffix with its own overlay.
#include "IconArt.h"

#include <gtest/gtest.h>

#include <set>

#include "PackFixture.h"

namespace tarnwick::artgen {
namespace {

using namespace packtest;

TEST(IconArtTest, TheShapeComesFromTheNamesLastShapeWord) {
  const struct {
    const char* name;
    const char* word;
  } cases[] = {
      {"item_whetstone_blade", "blade"},
      {"item_gutter_dagger", "dagger"},
      {"item_pathfinders_bow", "bow"},
      {"item_hookthorn_ring_thorns", "ring"},
      {"item_sigil_of_worlds", "sigil"},
      {"item_travelers_compass", "compass"},
      {"item_cloak_of_the_last_clan", "cloak"},  // the last shape word: "clan" is none
      {"item_punch_clock_pike", "pike"},         // a clock word before the pike
      {"equipment_book", "book"},
      {"equipment_charm", "charm"},
      {"item_kingpins_ledger", "ledger"},
      {"item_dreaming_egg", "egg"},
      {"item_siesta", ""},  // no shape word: the seed chooses
  };
  for (const auto& c : cases) EXPECT_EQ(iconShapeWord(c.name), c.word) << c.name;
}

TEST(IconArtTest, EveryIconIsItsOwnPictureOnTheArtGrid) {
  const ArtworkManifest manifest = builtManifest();
  EXPECT_EQ(iconNames().size(), 387u + 2u + 5u);
  std::set<std::vector<std::uint8_t>> pictures;
  for (const std::string& name : iconNames()) {
    const BitmapRef icon = builtPicture(manifest, name);
    ASSERT_TRUE(icon) << name;
    ASSERT_EQ(icon->width(), kIconSize) << name;
    ASSERT_EQ(icon->height(), kIconSize) << name;
    EXPECT_TRUE(pictures.insert({icon->bytes().begin(), icon->bytes().end()}).second) << name << " repeats a picture";
    // Whole art pixels only, so every thumbnail scale keeps hard edges; and a
    // picture that fills a fair part of its square.
    const int block = kIconSize / kIconGrid;
    bool whole = true;
    int opaque = 0;
    for (int y = 0; y < kIconSize && whole; ++y) {
      for (int x = 0; x < kIconSize; ++x) {
        const Rgba8 p = icon->pixel(x, y);
        opaque += p.a != 0;
        if (!(p == icon->pixel(x - x % block, y - y % block))) {
          whole = false;
          break;
        }
      }
    }
    EXPECT_TRUE(whole) << name << " is not on the art grid";
    EXPECT_GE(opaque, kIconSize * kIconSize / 16) << name << " is too small";
  }
}

TEST(IconArtTest, SuffixedNamesCarryTheirOverlay) {
  for (const char* base : {"item_glassward_vest", "item_mirrorplate", "item_penitents_eraser"}) {
    const PixelCanvas plain = drawIcon(base);
    for (const char* suffix : {"_ward", "_thorns", "_arcane"}) {
      const PixelCanvas dressed = drawIcon(std::string(base) + suffix);
      // The overlay adds pixels the plain picture lacks.
      int added = 0;
      for (int y = 0; y < kIconSize; ++y) {
        for (int x = 0; x < kIconSize; ++x) added += dressed.at(x, y).a != 0 && plain.at(x, y).a == 0;
      }
      EXPECT_GT(added, 0) << base << suffix;
    }
  }
}

}  // namespace
}  // namespace tarnwick::artgen
