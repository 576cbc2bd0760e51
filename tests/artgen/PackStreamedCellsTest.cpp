// The frames the tray cuts from a sheet's file, keeping only a creature's
// cells as the rows stream past, are those a full decode of the drawn sheet
// gives, for every creature of the pack.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "PackFixture.h"
#include "art/sprites/BossSpriteAtlas.h"
#include "art/sprites/BossSpriteFrames.h"
#include "art/store/ArtworkStore.h"

namespace tarnwick::artgen::packtest {
namespace {

namespace sheet = BossSpriteSheet;

bool sameFrames(const std::vector<sheet::Frame>& a, const std::vector<sheet::Frame>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].image->width() != b[i].image->width() || a[i].image->height() != b[i].image->height() ||
        !std::ranges::equal(a[i].image->bytes(), b[i].image->bytes()) || a[i].displayScale != b[i].displayScale ||
        a[i].poseSize != b[i].poseSize || a[i].standingSize != b[i].standingSize)
      return false;
  }
  return true;
}

TEST(PackStreamedCells, EveryCreatureCutWhileItsFileStreamsMatchesTheCutFromItsWholeSheet) {
  const ArtworkManifest manifest = builtManifest();
  int creatures = 0;
  for (const sheet::Atlas& atlas : sheet::atlases()) {
    const auto entry = manifest.assets.find(atlas.asset);
    ASSERT_NE(entry, manifest.assets.end()) << atlas.asset;
    const std::filesystem::path file = kPackFolder / manifest.release / entry->second.path;
    const BitmapRef whole = ArtworkStore::decodeFileIfPossible(file);
    ASSERT_TRUE(whole) << file;
    for (const auto& [name, row] : atlas.creatures) {
      const std::vector<sheet::Frame> expected = sheet::cutFrames(*whole, atlas, row, sheet::isMirrored(name));
      EXPECT_FALSE(expected.empty()) << name;
      EXPECT_TRUE(sameFrames(expected, ArtworkStore::cutBossFramesFromFile(file, atlas, row, sheet::isMirrored(name))))
          << name << " on " << atlas.asset << " row " << row;
      ++creatures;
    }
  }
  EXPECT_EQ(creatures, static_cast<int>(sheet::creatureIndex().size()));
}

}  // namespace
}  // namespace tarnwick::artgen::packtest
