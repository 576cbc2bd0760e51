#include <gtest/gtest.h>

#include <algorithm>

#include "SpriteCanvas.h"
#include "art/sprites/BossSpriteFrames.h"

namespace tarnwick {
namespace {

namespace sheet = BossSpriteSheet;
using testing_art::Canvas;
using testing_art::cellRect;
using testing_art::sheetWithFigures;

const sheet::Atlas& atlasOf(std::string_view name) { return sheet::atlases()[sheet::cellIndex(name)->sheet]; }
std::int64_t rowOf(std::string_view name) { return sheet::cellIndex(name)->row; }

bool samePixels(const Bitmap& a, const Bitmap& b) {
  return a.width() == b.width() && a.height() == b.height() && std::ranges::equal(a.bytes(), b.bytes());
}

BitmapRef flipped(const Bitmap& image) {
  std::vector<std::uint8_t> pixels(image.byteCount());
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const Rgba8 p = image.pixel(image.width() - 1 - x, y);
      std::uint8_t* to = pixels.data() + (static_cast<std::size_t>(y) * image.width() + x) * 4;
      to[0] = p.r, to[1] = p.g, to[2] = p.b, to[3] = p.a;
    }
  return Bitmap::make(image.width(), image.height(), std::move(pixels));
}

TEST(BossSpriteFrames, CutsCellsAtScaledTruncatedBoundaries) {
  struct Case {
    int sheetSide;
    std::size_t column;
    std::int64_t row;
    int left, top, width, height;
  };
  const Case cases[] = {
      {1254, 0, 0, 0, 0, 313, 134},
      {1254, 3, 9, 940, 1139, 314, 115},
      {627, 0, 0, 0, 0, 156, 67},     // 313 becomes 156
      {627, 1, 1, 156, 67, 157, 55},  // 627 becomes 313, 244 becomes 122
  };
  const sheet::Atlas& atlas = atlasOf("Wolf");
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.sheetSide << " column " << c.column << " row " << c.row);
    Canvas canvas(c.sheetSide, c.sheetSide);
    canvas.fill(0, 0, c.sheetSide, c.sheetSide);
    const BitmapRef sheetImage = canvas.bitmap();
    const BitmapRef cell = sheet::cutCell(c.column, c.row, atlas, *sheetImage);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->width(), c.width);
    EXPECT_EQ(cell->height(), c.height);
    EXPECT_EQ(cell->pixel(0, 0), sheetImage->pixel(c.left, c.top));
    EXPECT_EQ(cell->pixel(c.width - 1, c.height - 1),
              sheetImage->pixel(c.left + c.width - 1, c.top + c.height - 1));
  }
  // A sheet too small for the cell to keep a pixel gives no cell.
  const BitmapRef tiny = Canvas(3, 3).bitmap();
  EXPECT_EQ(sheet::cutCell(0, 0, atlas, *tiny), nullptr);
}

TEST(BossSpriteFramesDeathTest, StopsOnACellOutsideTheSheet) {
  const BitmapRef image = Canvas(16, 16).bitmap();
  const sheet::Atlas& atlas = atlasOf("Wolf");
  EXPECT_DEATH(sheet::cutCell(4, 0, atlas, *image), "outside");
  EXPECT_DEATH(sheet::cutCell(0, 10, atlas, *image), "outside");
}

TEST(BossSpriteFrames, CellWithoutSolidPixelsGivesNothing) {
  Canvas cell(20, 20);
  cell.fill(0, 0, 20, 20, 96);
  EXPECT_EQ(sheet::cleanFrame(*cell.bitmap()), nullptr);

  const sheet::Atlas& atlas = atlasOf("Wolf");
  Canvas faint(627, 627);
  faint.fill(0, 0, 627, 627, 96);
  EXPECT_TRUE(sheet::cutFrames(*faint.bitmap(), atlas, 0, false).empty());
}

TEST(BossSpriteFrames, ClearsSmallFragmentsOnTheBorderOnly) {
  // A creature of 15 x 20 = 300 solid pixels: fragments below 100 that touch
  // the border go.
  for (const bool touching : {true, false}) {
    SCOPED_TRACE(touching ? "touching" : "inside");
    Canvas cell(40, 40);
    cell.fill(12, 10, 15, 20);
    cell.fill(touching ? 0 : 3, 2, 2, 5);  // 10 solid pixels
    const BitmapRef source = cell.bitmap();
    const BitmapRef frame = sheet::cleanFrame(*source);
    ASSERT_TRUE(frame);
    if (touching) {
      EXPECT_EQ(frame->width(), 15 + 4);
      EXPECT_EQ(frame->height(), 20 + 4);
      EXPECT_EQ(frame->pixel(2, 2), source->pixel(12, 10));
      EXPECT_EQ(frame->pixel(0, 0).a, 0);
    } else {
      EXPECT_EQ(frame->width(), 28 - 1 + 1);   // columns 1 ... 28
      EXPECT_EQ(frame->height(), 31 - 0 + 1);  // rows 0 ... 31
      EXPECT_EQ(frame->pixel(2, 2), source->pixel(3, 2));
    }
  }
}

TEST(BossSpriteFrames, FragmentThresholdFollowsTheLargestComponent) {
  struct Case {
    int largest;
    int fragment;
    bool kept;
  };
  // Below 18 solid pixels the threshold is 6, otherwise a third of the largest.
  const Case cases[] = {{17, 5, false}, {17, 6, true},  {30, 9, false},
                        {30, 10, true}, {18, 5, false}, {18, 6, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.largest << " / " << c.fragment);
    Canvas cell(40, 30);
    cell.fill(4, 15, c.largest, 1);  // inside, the largest
    cell.fill(2, 0, c.fragment, 1);  // on the top row
    const BitmapRef frame = sheet::cleanFrame(*cell.bitmap());
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->height(), c.kept ? 15 + 3 : 1 + 4);
  }
}

TEST(BossSpriteFrames, FaintPixelsStayOnlyWhenTheyReachASolidOne) {
  Canvas cell(40, 20);
  cell.fill(10, 8, 5, 5);       // solid, rows 8 ... 12, columns 10 ... 14
  cell.set(15, 13, 5);          // faint, touching it diagonally
  cell.set(16, 13, 30);         // faint, reaching it through the one before
  cell.set(9, 7, 4);            // too faint to join
  cell.fill(30, 10, 3, 1, 96);  // faint, reaching nothing solid
  const BitmapRef source = cell.bitmap();
  const BitmapRef frame = sheet::cleanFrame(*source);
  ASSERT_TRUE(frame);
  // Columns 10 ... 16 and rows 8 ... 13, with the margin.
  EXPECT_EQ(frame->width(), 16 + 2 - (10 - 2) + 1);
  EXPECT_EQ(frame->height(), 13 + 2 - (8 - 2) + 1);
  EXPECT_EQ(frame->pixel(15 - 8, 13 - 6), source->pixel(15, 13));
  EXPECT_EQ(frame->pixel(16 - 8, 13 - 6), source->pixel(16, 13));
  EXPECT_EQ(frame->pixel(9 - 8, 7 - 6), Rgba8{});
}

TEST(BossSpriteFrames, FaintPixelsCarryTheBorderToTheirComponent) {
  for (const bool bridged : {false, true}) {
    SCOPED_TRACE(bridged ? "bridged" : "alone");
    Canvas cell(40, 30);
    cell.fill(10, 20, 17, 1);  // the largest: threshold 6
    cell.fill(2, 5, 5, 1);     // 5 solid pixels, off the border
    if (bridged) cell.fill(0, 5, 2, 1, 40);
    const BitmapRef frame = sheet::cleanFrame(*cell.bitmap());
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->height(), bridged ? 1 + 4 : 20 - 5 + 1 + 4);
  }
}

TEST(BossSpriteFrames, TrimMarginStopsAtTheCellEdges) {
  Canvas cell(20, 10);
  cell.fill(1, 3, 19, 4);  // columns 1 ... 19, the last one included
  const BitmapRef source = cell.bitmap();
  const BitmapRef frame = sheet::cleanFrame(*source);
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->width(), 20);
  EXPECT_EQ(frame->height(), 4 + 4);
  EXPECT_EQ(frame->pixel(1, 2), source->pixel(1, 3));
}

TEST(BossSpriteFrames, CreatureFramesShareOneScale) {
  struct Case {
    const char* name;
    int sheetWidth, sheetHeight;
    std::size_t frames;
    sheet::PixelSize standing, pose;
    double scale;
  };
  // Figure f is 8 + 2f wide and 10 high; trimming adds 2 on every side.
  const Case cases[] = {
      {"Giant Fire Beetle", 971, 1619, 3, {12, 14}, {16, 14}, 86.0 / 14},
      {"Wolf", 627, 627, 4, {14, 14}, {18, 14}, 108.0 / 18},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const sheet::Atlas& atlas = atlasOf(c.name);
    const BitmapRef image = sheetWithFigures(atlas, rowOf(c.name), c.sheetWidth, c.sheetHeight);
    const auto frames = sheet::cutFrames(*image, atlas, rowOf(c.name), false);
    ASSERT_EQ(frames.size(), c.frames);
    for (std::size_t f = 0; f < frames.size(); ++f) {
      EXPECT_EQ(frames[f].image->width(), 12 + 2 * static_cast<int>(f));
      EXPECT_EQ(frames[f].standingSize, c.standing);
      EXPECT_EQ(frames[f].poseSize, c.pose);
      EXPECT_DOUBLE_EQ(frames[f].displayScale, c.scale);
    }
  }
}

TEST(BossSpriteFrames, AnEmptyCellLeavesTheCreatureWithoutFrames) {
  const sheet::Atlas& atlas = atlasOf("Wolf");
  Canvas canvas(627, 627);
  for (std::size_t f = 0; f < 3; ++f) {
    const auto cell = cellRect(atlas, f, 0, 627, 627);
    canvas.fill(cell.left + 20, cell.top + 20, 10, 10);
  }
  EXPECT_TRUE(sheet::cutFrames(*canvas.bitmap(), atlas, 0, false).empty());
}

TEST(BossSpriteFrames, MirroredCreaturesAreFlippedAfterCleaning) {
  EXPECT_TRUE(sheet::isMirrored("Swarm of Rats"));
  EXPECT_FALSE(sheet::isMirrored("Wolf"));
  const sheet::Atlas& atlas = atlasOf("Swarm of Rats");
  const std::int64_t row = rowOf("Swarm of Rats");
  const BitmapRef image = sheetWithFigures(atlas, row, 627, 627);
  const auto frames = sheet::cutFrames(*image, atlas, row, true);
  ASSERT_EQ(frames.size(), 4u);
  for (std::size_t f = 0; f < 4; ++f) {
    SCOPED_TRACE(f);
    const BitmapRef cleaned = sheet::cleanFrame(*sheet::cutCell(f, row, atlas, *image));
    ASSERT_TRUE(cleaned);
    EXPECT_FALSE(samePixels(*frames[f].image, *cleaned));
    EXPECT_TRUE(samePixels(*frames[f].image, *flipped(*cleaned)));
  }
}

TEST(BossSpriteFrames, PadsTheStandingFramesOfTheFlyingSwordToOneWidth) {
  const sheet::Atlas& atlas = atlasOf("Flying Sword");
  ASSERT_EQ(atlas.asset, "monster_fixes_12");
  const BitmapRef image = sheetWithFigures(atlas, 0, 1086, 362, {20, 0});
  const auto frames = sheet::cutFrames(*image, atlas, 0, false);
  ASSERT_EQ(frames.size(), 4u);
  EXPECT_EQ(frames[0].image->width(), 32);
  EXPECT_EQ(frames[1].image->width(), 32);
  EXPECT_EQ(frames[2].image->width(), 16);
  EXPECT_EQ(frames[3].image->width(), 18);
  EXPECT_EQ(frames[0].standingSize, (sheet::PixelSize{32, 14}));

  // Frame 1 (14 wide) sits 9 pixels in, on transparent columns.
  const BitmapRef narrow = sheet::cleanFrame(*sheet::cutCell(1, 0, atlas, *image));
  ASSERT_EQ(narrow->width(), 14);
  ASSERT_EQ(frames[1].image->height(), narrow->height());
  for (int y = 0; y < narrow->height(); ++y) {
    for (int x = 0; x < 32; ++x) {
      const Rgba8 expected = x >= 9 && x < 23 ? narrow->pixel(x - 9, y) : Rgba8{};
      ASSERT_EQ(frames[1].image->pixel(x, y), expected) << x << ", " << y;
    }
  }
  const BitmapRef wide = sheet::cleanFrame(*sheet::cutCell(0, 0, atlas, *image));
  EXPECT_TRUE(samePixels(*frames[0].image, *wide));
}

}  // namespace
}  // namespace tarnwick
