#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "SpriteCanvas.h"
#include "art/sprites/BossSpriteFrames.h"
#include "art/store/ArtworkStore.h"
#include "common/ScratchFolder.h"
#include "common/RunAsync.h"

namespace tarnwick {
namespace {

namespace sheet = BossSpriteSheet;

// A sheet busy everywhere: a figure in every cell of every row, faint specks
// and strokes that cross the cell borders, colours that differ by place and
// partly transparent pixels, so that a cut reading the wrong rows, a row off
// by one or a colour premultiplied otherwise cannot give the same frames.
BitmapRef busySheet(const sheet::Atlas& atlas, int width, int height) {
  testing_art::Canvas canvas(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const unsigned hash = (static_cast<unsigned>(x) * 2654435761u) ^ (static_cast<unsigned>(y) * 40503u);
      const auto speck = static_cast<std::uint8_t>(hash % 13 == 0 ? 150 + hash % 100 : hash % 9);
      canvas.set(x, y, speck);
    }
  }
  for (std::size_t f = 0; f < atlas.frameCount(); ++f) {
    for (std::int64_t row = 0; row < static_cast<std::int64_t>(atlas.rowCount()); ++row) {
      const testing_art::CellRect cell = testing_art::cellRect(atlas, f, row, width, height);
      if (cell.width < 6 || cell.height < 6) continue;
      canvas.fill(cell.left + cell.width / 4, cell.top + cell.height / 4, cell.width / 2, cell.height / 2, 230);
      // A stroke over the cell's lower border into the next row.
      canvas.fill(cell.left + cell.width / 3, cell.top + cell.height - 2, 2, std::min(4, height - cell.top - cell.height + 2));
    }
  }
  return canvas.bitmap();
}

void expectSameFrames(const std::vector<sheet::Frame>& expected, const std::vector<sheet::Frame>& actual) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE("frame " + std::to_string(i));
    ASSERT_TRUE(expected[i].image && actual[i].image);
    EXPECT_EQ(actual[i].image->width(), expected[i].image->width());
    EXPECT_EQ(actual[i].image->height(), expected[i].image->height());
    EXPECT_TRUE(std::ranges::equal(actual[i].image->bytes(), expected[i].image->bytes()));
    EXPECT_EQ(actual[i].displayScale, expected[i].displayScale);
    EXPECT_EQ(actual[i].poseSize, expected[i].poseSize);
    EXPECT_EQ(actual[i].standingSize, expected[i].standingSize);
  }
}

// The sheets to try: three and four frames a creature, columns whose rows
// lie at different heights, the sheet whose standing frames are padded, and
// one with a mirrored creature.
std::vector<std::size_t> sheetsToTry() {
  const auto& all = sheet::atlases();
  std::vector<std::size_t> picked;
  const auto pick = [&](auto&& wanted) {
    for (std::size_t i = 0; i < all.size(); ++i) {
      if (!wanted(all[i])) continue;
      if (std::ranges::find(picked, i) == picked.end()) picked.push_back(i);
      return;
    }
    ADD_FAILURE() << "no sheet of the kind wanted";
  };
  pick([](const sheet::Atlas& a) { return a.frameCount() == 3; });
  pick([](const sheet::Atlas& a) { return a.frameCount() == 4; });
  pick([](const sheet::Atlas& a) { return std::ranges::any_of(a.rows, [&](const auto& r) { return r != a.rows[0]; }); });
  pick([](const sheet::Atlas& a) { return a.asset == "monster_fixes_12"; });
  picked.push_back(sheet::cellIndex("Smoke Mephit")->sheet);
  return picked;
}

TEST(StreamedCellsCut, FramesCutWhileTheFileStreamsEqualThoseCutFromTheWholeDecodedSheet) {
  testing::ScratchFolder folder;
  int tried = 0;
  for (const std::size_t index : sheetsToTry()) {
    const sheet::Atlas& atlas = sheet::atlases()[index];
    const auto referenceWidth = static_cast<int>(atlas.columns.back());
    const auto referenceHeight = static_cast<int>(atlas.rows[0].back());
    // The reference size, and sizes whose width is no multiple of a cell's.
    const std::vector<std::pair<int, int>> sizes{
        {referenceWidth / 2, referenceHeight / 2},
        {referenceWidth / 3 + 1, referenceHeight / 3 + 2},
        {referenceWidth / 2 + 3, referenceHeight / 2 - 1},
    };
    for (const auto& [width, height] : sizes) {
      const std::filesystem::path file = folder.path() / (atlas.asset + "-" + std::to_string(width) + ".png");
      testing::writeBytes(file, *ImageCodec::encode(*busySheet(atlas, width, height)));
      const BitmapRef whole = ArtworkStore::decodeFileIfPossible(file);
      ASSERT_TRUE(whole);

      std::vector<std::int64_t> rows{0, static_cast<std::int64_t>(atlas.rowCount()) - 1};
      if (atlas.rowCount() > 2) rows.push_back(static_cast<std::int64_t>(atlas.rowCount()) / 2);
      for (const std::int64_t row : rows) {
        for (const bool mirror : {false, true}) {
          SCOPED_TRACE(atlas.asset + " " + std::to_string(width) + "x" + std::to_string(height) + " row " +
                       std::to_string(row) + (mirror ? " mirrored" : ""));
          const std::vector<sheet::Frame> expected = sheet::cutFrames(*whole, atlas, row, mirror);
          ASSERT_FALSE(expected.empty());
          expectSameFrames(expected, ArtworkStore::cutBossFramesFromFile(file, atlas, row, mirror));
          ++tried;
        }
      }
    }
  }
  EXPECT_GE(tried, 60);
}

TEST(StreamedCellsCut, AFileThatIsNoPictureGivesNoFrames) {
  testing::ScratchFolder folder;
  const sheet::Atlas& atlas = sheet::atlases()[sheet::cellIndex("Wolf")->sheet];
  testing::writeBytes(folder.path() / "broken.png", std::vector<std::uint8_t>{0x89, 'P', 'N', 'G', 1, 2, 3});
  EXPECT_TRUE(ArtworkStore::cutBossFramesFromFile(folder.path() / "broken.png", atlas, 0, false).empty());
  EXPECT_TRUE(ArtworkStore::cutBossFramesFromFile(folder.path() / "missing.png", atlas, 0, false).empty());
}

}  // namespace
}  // namespace tarnwick
