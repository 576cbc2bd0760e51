#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>
#include <vector>

#include "art/sprites/HeroSpriteSheet.h"
#include "support/ManualScheduler.h"

namespace tarnwick {
namespace {

using HeroSpriteSheet::Frame;
using HeroSpriteSheet::Sheets;
using Motion = HeroSheetLayout::Motion;

// A sheet image of `columns` × `rows` cells with one opaque pixel at (px, py)
// of every cell.
BitmapRef sheetImage(int width, int height, int cellWidth, int cellHeight, int px, int py) {
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width * height) * 4, 0);
  for (int cy = 0; cy + cellHeight <= height; cy += cellHeight) {
    for (int cx = 0; cx + cellWidth <= width; cx += cellWidth) {
      const std::size_t at = (static_cast<std::size_t>(cy + py) * static_cast<std::size_t>(width) + (cx + px)) * 4;
      pixels[at] = 200;
      pixels[at + 3] = 255;
    }
  }
  return Bitmap::make(width, height, std::move(pixels));
}

HeroSheetLayout oneClipLayout(std::int64_t frames, std::optional<Motion> motion, std::int64_t bodyHeight = 35) {
  return {16, 16, 8, 14, bodyHeight, {{"attack", frames, 0.4, motion}}};
}

// Jobs held until the test runs them.
struct HeldWork {
  std::vector<std::function<void()>> jobs;
  Sheets::WorkLauncher launcher() {
    return [this](std::function<void()> job) { jobs.push_back(std::move(job)); };
  }
  void runAll() {
    auto now = std::move(jobs);
    jobs.clear();
    for (auto& job : now) job();
  }
};

class HeroSpriteSheetTest : public ::testing::Test {
 protected:
  HeroSpriteSheetTest() {
    const HeroSheetLayout knight{16, 16, 8, 14, 35, {{"idle", 2, 0.8, std::nullopt}, {"attack", 3, 0.3, Motion::lunge}}};
    const HeroSheetLayout frost{16, 16, 8, 14, 35, {{"attack", 2, 0.5, std::nullopt}}};
    catalog.sheets = {{"knight-sheet", knight}, {"frost-sheet", frost}};
    catalog.heroes["knight"] = {std::nullopt,
                                {{"default", "Knight", "knight-sheet"},
                                 {"gilded", "Gilded", "knight-sheet"},
                                 {"frost", "Frost", "frost-sheet"}}};
  }

  void prepare(const std::string& sheet, BitmapRef image) {
    tasks.spawn(sheets.prepare(sheet, std::move(image)));
    clock.runUntilIdle();
    work.runAll();
    clock.runUntilIdle();
  }

  ManualScheduler clock;
  HeroSpriteCatalog catalog;
  HeroWardrobe wardrobe;
  HeldWork work;
  Sheets sheets{clock, catalog, wardrobe, work.launcher()};
  TaskScope tasks{clock};
};

TEST_F(HeroSpriteSheetTest, TheSheetListPutsTheChosenSkinFirstWithoutRepeats) {
  using List = std::vector<std::string>;
  EXPECT_EQ(sheets.load("knight", "gilded"), List{"knight-sheet"});
  EXPECT_EQ(sheets.load("knight", "frost"), (List{"frost-sheet", "knight-sheet"}));
  EXPECT_EQ(sheets.load("nobody", "frost"), (List{"frost-sheet", "knight-sheet"}));
  EXPECT_EQ(sheets.load("nobody", std::nullopt), List{"knight-sheet"});

  // Without a skin id the worn skin counts, chosen under the hero id as given.
  wardrobe.selected.set({{"knight", "frost"}});
  EXPECT_EQ(sheets.load("knight", std::nullopt), (List{"frost-sheet", "knight-sheet"}));
  wardrobe.selected.set({{"knight", "lost"}});
  EXPECT_EQ(sheets.load("knight", std::nullopt), List{"knight-sheet"});
}

TEST_F(HeroSpriteSheetTest, OnlySwingsFallBackToTheAttack) {
  prepare("knight-sheet", sheetImage(48, 32, 16, 16, 3, 4));
  prepare("frost-sheet", sheetImage(32, 16, 16, 16, 3, 4));
  ASSERT_EQ(sheets.cache().size(), 2u);

  // The frost sheet has no "idle": the knight's is shown behind it.
  EXPECT_EQ(sheets.frame(HeroPose::idle(), "knight", "frost").size(), 2u);
  auto secondary = sheets.clip(HeroPose::secondary(), "knight", "frost");
  ASSERT_TRUE(secondary);
  EXPECT_EQ(secondary->clip.id, "attack");
  EXPECT_EQ(secondary->frames.size(), 2u);

  // A hero with no idle clip anywhere shows nothing idle.
  catalog.heroes["rogue"] = {std::nullopt, {{"default", "Rogue", "frost-sheet"}}};
  EXPECT_FALSE(sheets.clip(HeroPose::idle(), "rogue", std::nullopt));
  EXPECT_TRUE(sheets.frame(HeroPose::victory(), "rogue", std::nullopt).empty());
  EXPECT_EQ(sheets.frame(HeroPose::special(), "rogue", std::nullopt).size(), 2u);
  EXPECT_EQ(sheets.clipDuration(HeroPose::idle(), "rogue", std::nullopt), 0.5);
  EXPECT_EQ(sheets.clipDuration(HeroPose::idle(), "knight", std::nullopt), 0.8);
  catalog.heroes["bare"] = {std::nullopt, {}};
  catalog.heroes.erase("knight");
  EXPECT_EQ(sheets.clipDuration(HeroPose::attack(), "bare", std::nullopt), std::nullopt);
}

TEST_F(HeroSpriteSheetTest, MotionsSetTheFrameOffsets) {
  struct Case {
    Motion motion;
    std::size_t count;
    std::vector<double> offsets;
  };
  const std::vector<Case> cases{
      {Motion::lunge, 5, {0, -1.8, 9.6, 4.8, 0}},
      {Motion::brace, 5, {0, -2.4, -2.4, 0, 0}},
      {Motion::lunge, 1, {0}},
      {Motion::brace, 1, {0}},
  };
  for (const Case& c : cases) {
    for (std::size_t i = 0; i < c.count; ++i) {
      EXPECT_EQ(HeroSpriteSheet::motionOffset(c.motion, i, c.count), c.offsets[i]) << c.count << " " << i;
    }
  }

  // Through the cache: the attack of the knight sheet lunges over 3 frames.
  prepare("knight-sheet", sheetImage(48, 32, 16, 16, 3, 4));
  const std::vector<Frame> attack = sheets.frame(HeroPose::attack(), "knight", std::nullopt);
  ASSERT_EQ(attack.size(), 3u);
  EXPECT_EQ(attack[0].offset, 0);
  EXPECT_EQ(attack[1].offset, 9.6);
  EXPECT_EQ(attack[2].offset, 0);
  // The cache itself keeps the unshifted frames.
  EXPECT_EQ(sheets.cache().at("knight-sheet").at("attack")[1].offset, 0);
}

TEST(HeroSheetCut, ALonePixelGivesAOnePixelFrameAnchoredAtTheFeet) {
  const HeroSheetLayout layout = oneClipLayout(2, std::nullopt);
  const auto frames = HeroSpriteSheet::cut(*sheetImage(32, 16, 16, 16, 3, 4), layout);
  ASSERT_EQ(frames.at("attack").size(), 2u);
  const Frame& second = frames.at("attack")[1];
  EXPECT_EQ(second.image->width(), 1);
  EXPECT_EQ(second.image->height(), 1);
  EXPECT_EQ(second.image->pixel(0, 0), (Rgba8{200, 0, 0, 255}));
  EXPECT_EQ(second.anchorX, 8 - 3);
  EXPECT_EQ(second.floorY, 14 - 4);
  EXPECT_EQ(second.scale, 1.5);
}

TEST(HeroSheetCut, ImagesAndLayoutsThatDoNotMatchGiveNothing) {
  const BitmapRef image = sheetImage(32, 16, 16, 16, 3, 4);
  struct Case {
    const char* what;
    BitmapRef image;
    HeroSheetLayout layout;
  };
  HeroSheetLayout negative = oneClipLayout(2, std::nullopt);
  negative.clips.push_back({"idle", -1, 0.2, std::nullopt});
  HeroSheetLayout zeroCell = oneClipLayout(2, std::nullopt);
  zeroCell.cellWidth = 0;
  HeroSheetLayout hugeCell = oneClipLayout(2, std::nullopt);
  hugeCell.cellWidth = std::int64_t{1} << 62;
  const std::vector<Case> cases{
      {"10 pixels too wide", sheetImage(42, 16, 16, 16, 3, 4), oneClipLayout(2, std::nullopt)},
      {"a row too many", sheetImage(32, 32, 16, 16, 3, 4), oneClipLayout(2, std::nullopt)},
      {"a negative frame count", sheetImage(32, 32, 16, 16, 3, 4), negative},
      {"no body height", image, oneClipLayout(2, std::nullopt, 0)},
      {"a negative body height", image, oneClipLayout(2, std::nullopt, -35)},
      {"no cell width", image, zeroCell},
      {"a cell past any size", image, hugeCell},
      {"no clips", image, HeroSheetLayout{16, 16, 8, 14, 35, {}}},
  };
  for (const Case& c : cases) EXPECT_TRUE(HeroSpriteSheet::cut(*c.image, c.layout).empty()) << c.what;
}

TEST(HeroSheetCut, EmptyCellsAreLeftOutOfTheirClip) {
  std::vector<std::uint8_t> pixels(32 * 16 * 4, 0);
  pixels[(5 * 32 + 20) * 4 + 3] = 1;  // the faintest pixel counts, in the second cell only
  const auto frames = HeroSpriteSheet::cut(*Bitmap::make(32, 16, std::move(pixels)), oneClipLayout(2, Motion::lunge));
  ASSERT_EQ(frames.at("attack").size(), 1u);
  EXPECT_EQ(frames.at("attack")[0].anchorX, 16 + 8 - 20);
  EXPECT_EQ(frames.at("attack")[0].floorY, 14 - 5);
}

TEST_F(HeroSpriteSheetTest, PreparesOfOneSheetShareOneCutAndAFailedCutIsTriedAgain) {
  const BitmapRef image = sheetImage(48, 32, 16, 16, 3, 4);
  tasks.spawn(sheets.prepare("knight-sheet", image));
  tasks.spawn(sheets.prepare("knight-sheet", image));
  clock.runUntilIdle();
  EXPECT_EQ(work.jobs.size(), 1u);
  EXPECT_TRUE(sheets.isPending("knight-sheet"));
  work.runAll();
  clock.runUntilIdle();
  EXPECT_FALSE(sheets.isPending("knight-sheet"));
  EXPECT_EQ(tasks.runningCount(), 0u);
  EXPECT_TRUE(sheets.cache().contains("knight-sheet"));
  prepare("knight-sheet", image);  // already cut: no new work
  EXPECT_TRUE(work.jobs.empty());

  // A sheet the catalogue lacks, and a sheet that does not fit, stay uncut.
  prepare("stranger", image);
  EXPECT_TRUE(work.jobs.empty());
  prepare("frost-sheet", image);
  EXPECT_FALSE(sheets.cache().contains("frost-sheet"));
  EXPECT_FALSE(sheets.isPending("frost-sheet"));
  prepare("frost-sheet", sheetImage(32, 16, 16, 16, 3, 4));
  EXPECT_TRUE(sheets.cache().contains("frost-sheet"));
}

// The process's sheets live on the scheduler they were made over until they
// are released (a test's fixture does it before its clock goes): the next
// use makes new ones over the scheduler given then, and cuts there.
TEST(HeroSheetsShared, AreReleasedWithTheirSchedulerAndMadeAnewOverTheNext) {
  const HeroSpriteCatalog& catalog = HeroSpriteCatalog::shared();
  ASSERT_FALSE(catalog.sheets.empty());
  const auto& [name, layout] = *catalog.sheets.begin();
  std::int64_t columns = 0;
  for (const auto& clip : layout.clips) columns = std::max(columns, clip.frames);
  const BitmapRef image = sheetImage(static_cast<int>(layout.cellWidth * columns),
                                     static_cast<int>(layout.cellHeight * static_cast<std::int64_t>(layout.clips.size())),
                                     static_cast<int>(layout.cellWidth), static_cast<int>(layout.cellHeight), 1, 1);
  // The cut runs on a thread of its own; its answer comes through the clock.
  const auto cutOn = [&](ManualScheduler& clock) {
    TaskScope tasks{clock};
    tasks.spawn(Sheets::shared().prepare(name, image));
    for (int i = 0; i < 500 && !Sheets::shared().cache().contains(name); ++i) {
      clock.runUntilIdle();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return Sheets::shared().cache().contains(name);
  };
  {
    ManualScheduler first;
    Sheets::configureShared(&first);
    EXPECT_TRUE(cutOn(first));
    Sheets::releaseShared();
  }
  ManualScheduler second;
  Sheets::configureShared(&second);
  EXPECT_FALSE(Sheets::shared().cache().contains(name)) << "made anew";
  EXPECT_TRUE(cutOn(second));
  Sheets::releaseShared();
  Sheets::configureShared(nullptr);
}

}  // namespace
}  // namespace tarnwick
