#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "art/SpriteCanvas.h"
#include "art/sprites/HeroSpriteView.h"
#include "support/ManualScheduler.h"

namespace tarnwick {
namespace {

using HeroSpriteSheet::Frame;
using layers::Point;
using layers::Rect;
using layers::SpriteLayerView;

Frame frameOf(int w, int h, double anchorX, double floorY, double scale, double offset = 0) {
  return {testing_art::Canvas(w, h).bitmap(), anchorX, floorY, scale, offset};
}

TEST(HeroSpriteViewTest, AFrameStandsItsAnchorOnTheCanvasFloorPoint) {
  const auto cels = HeroSpriteView::placedFrames({frameOf(30, 45, 20, 40, 2)}, false, HeroPose::idle());
  ASSERT_EQ(cels.size(), 1u);
  EXPECT_EQ(cels[0].rect, (Rect{14, 28, 60, 90}));
  EXPECT_EQ(HeroSpriteView::placedFrames({frameOf(30, 45, 20, 40, 2, 5)}, false, HeroPose::idle())[0].rect.x, 19);
}

TEST(HeroSpriteViewTest, AStillPoseKeepsTheLastVictoryFrameAndTheFirstOfAnyOther) {
  const std::vector<Frame> frames{frameOf(4, 4, 0, 0, 1), frameOf(5, 5, 0, 0, 1), frameOf(6, 6, 0, 0, 1)};
  const auto victory = HeroSpriteView::placedFrames(frames, true, HeroPose::victory());
  ASSERT_EQ(victory.size(), 1u);
  EXPECT_EQ(victory[0].image, frames[2].image);
  const auto idle = HeroSpriteView::placedFrames(frames, true, HeroPose::idle());
  ASSERT_EQ(idle.size(), 1u);
  EXPECT_EQ(idle[0].image, frames[0].image);
  EXPECT_EQ(HeroSpriteView::placedFrames(frames, false, HeroPose::victory()).size(), 3u);
  EXPECT_TRUE(HeroSpriteView::placedFrames({}, true, HeroPose::victory()).empty());
}

TEST(HeroSpriteViewTest, BoundsCentringAndPortraitScale) {
  // Two idle frames: (14, 28, 60, 90) and one reaching 10 points further right.
  const std::vector<Frame> idle{frameOf(30, 45, 20, 40, 2), frameOf(30, 45, 15, 40, 2)};
  const auto bounds = HeroSpriteView::idleBounds(idle);
  EXPECT_EQ(bounds, (Rect{14, 28, 70, 90}));
  EXPECT_FALSE(HeroSpriteView::idleBounds({}));

  // The first frame's middle (44, 73) moves to (63, 55).
  EXPECT_EQ(HeroSpriteView::centringOffset(idle), (Point{19, -18}));
  EXPECT_EQ(HeroSpriteView::centringOffset({}), (Point{0, 0}));

  const HeroSpriteCatalog::Portrait portrait{1.2, std::nullopt};
  EXPECT_DOUBLE_EQ(HeroSpriteView::portraitScale(layers::Size{40, 40}, Rect{0, 0, 80, 100}, portrait), 0.48);
  EXPECT_DOUBLE_EQ(HeroSpriteView::portraitScale(layers::Size{40, 40}, Rect{0, 0, 80, 100}, {}), 0.4);
  EXPECT_DOUBLE_EQ(HeroSpriteView::portraitScale(std::nullopt, Rect{0, 0, 80, 100}, portrait), 1);
  EXPECT_DOUBLE_EQ(HeroSpriteView::portraitScale(layers::Size{40, 40}, std::nullopt, portrait), 1);
  EXPECT_DOUBLE_EQ(HeroSpriteView::portraitScale(layers::Size{40, 40}, Rect{0, 0, 0, 100}, portrait), 1);
}

TEST(HeroSpriteViewTest, FrameDurationsFollowTheClipTimes) {
  struct Case {
    HeroPose pose;
    std::size_t cels;
    bool skin;
    std::optional<double> poseClip, attackClip;
    double expected;
  };
  const std::vector<Case> cases{
      {HeroPose::attack(), 4, false, std::nullopt, 0.6, 0.15},
      {HeroPose::attack(), 3, false, std::nullopt, std::nullopt, 0.1},
      {HeroPose::attack(), 0, false, std::nullopt, 0.6, 0.6},
      {HeroPose::victory(), 5, false, std::nullopt, 0.6, 0.20},
      {HeroPose::idle(), 4, false, std::nullopt, 0.6, 0.18},
      {HeroPose::special(), 4, false, std::nullopt, 0.6, 0.18},
      // With a skin the pose's own clip sets the pace, for idle and victory too.
      {HeroPose::idle(), 4, true, 1.2, 0.6, 0.3},
      {HeroPose::victory(), 2, true, 1.0, 0.6, 0.5},
      {HeroPose::special(), 3, true, std::nullopt, 0.6, 0.2},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(HeroSpriteView::frameDuration(c.pose, c.cels, c.skin, c.poseClip, c.attackClip), c.expected)
        << c.pose.rawValue << " " << c.cels << " " << c.skin;
  }
}

// Jobs held until the test runs them.
struct HeldWork {
  std::vector<std::function<void()>> jobs;
  HeroSpriteSheet::Sheets::WorkLauncher launcher() {
    return [this](std::function<void()> job) { jobs.push_back(std::move(job)); };
  }
};

class HeroFigureTest : public ::testing::Test {
 protected:
  HeroFigureTest() {
    // 16-pixel cells, feet at (8, 14), a body of 35 pixels: 1.5 points a pixel.
    catalog.sheets = {{"knight-sheet", {16, 16, 8, 14, 35, {{"idle", 2, 0.8, std::nullopt},
                                                            {"attack", 3, 0.45, std::nullopt},
                                                            {"victory", 2, 0.6, std::nullopt}}}}};
    catalog.heroes["knight"] = {HeroSpriteCatalog::Portrait{2.0, 3.0}, {{"default", "Knight", "knight-sheet"}}};
    testing_art::Canvas canvas(48, 48);
    for (int row = 0; row < 3; ++row)
      for (int col = 0; col < 3; ++col) canvas.fill(col * 16 + 6, row * 16 + 4, 4, 10);
    tasks.spawn(sheets.prepare("knight-sheet", canvas.bitmap()));
    clock.runUntilIdle();
    for (auto& job : work.jobs) job();
    clock.runUntilIdle();
  }

  ManualScheduler clock;
  HeroSpriteCatalog catalog;
  HeroWardrobe wardrobe;
  HeldWork work;
  HeroSpriteSheet::Sheets sheets{clock, catalog, wardrobe, work.launcher()};
  TaskScope tasks{clock};
};

TEST_F(HeroFigureTest, TheFigurePlaysItsPoseStandsCentresOrFitsAPortrait) {
  HeroSpriteView::Options options;
  options.pose = HeroPose::attack();
  options.heroID = "knight";
  auto attack = HeroSpriteView::figure(options, false, sheets, catalog);
  ASSERT_EQ(attack.sprite.cels.size(), 3u);
  EXPECT_DOUBLE_EQ(attack.sprite.frameDuration, 0.15);
  EXPECT_EQ(attack.sprite.playback, SpriteLayerView::Playback::loop);
  EXPECT_FALSE(attack.sprite.synchronizesLoop);
  // The 4 × 10 figure's feet (2, 10) of the trimmed picture on (54, 108).
  EXPECT_EQ(attack.sprite.cels[0].rect, (Rect{51, 93, 6, 15}));

  options.pose = HeroPose::victory();
  const auto victory = HeroSpriteView::figure(options, false, sheets, catalog);
  EXPECT_EQ(victory.sprite.playback, SpriteLayerView::Playback::once);
  EXPECT_DOUBLE_EQ(victory.sprite.frameDuration, 0.20);
  const auto stillVictory = HeroSpriteView::figure(options, true, sheets, catalog);
  EXPECT_EQ(stillVictory.sprite.playback, SpriteLayerView::Playback::still);
  ASSERT_EQ(stillVictory.sprite.cels.size(), 1u);
  EXPECT_EQ(stillVictory.sprite.cels[0].image, sheets.frame(HeroPose::victory(), "knight", std::nullopt).back().image);

  options.pose = HeroPose::idle();
  options.centeredInFrame = true;
  const auto centred = HeroSpriteView::figure(options, false, sheets, catalog);
  EXPECT_TRUE(centred.sprite.synchronizesLoop);
  EXPECT_DOUBLE_EQ(centred.sprite.cels[0].rect.midX(), 63);
  EXPECT_DOUBLE_EQ(centred.sprite.cels[0].rect.midY(), 55);

  // Portrait: bounds 6 × 15 fit 30 × 30 at 2, times the catalogue's 2; the
  // centre column is 54 + 3 points.
  options.centeredInFrame = false;
  options.portraitSize = layers::Size{30, 30};
  const auto portrait = HeroSpriteView::figure(options, false, sheets, catalog);
  EXPECT_DOUBLE_EQ(portrait.scale, 4);
  EXPECT_EQ(portrait.offset, (Point{63 - 57, 55 - 100.5}));
  EXPECT_EQ(portrait.sprite.cels[0].rect, (Rect{(51 + 6 - 63) * 4 + 63, (93 - 45.5 - 55) * 4 + 55, 24, 60}));

  // No frames (an unknown sheet's hero): nothing to draw, no offset, scale 1.
  HeroSpriteCatalog empty;
  HeroWardrobe noWardrobe;
  HeroSpriteSheet::Sheets none{clock, empty, noWardrobe, work.launcher()};
  const auto blank = HeroSpriteView::figure(options, false, none, empty);
  EXPECT_TRUE(blank.sprite.cels.empty());
  EXPECT_EQ(blank.offset, (Point{0, 0}));
  EXPECT_DOUBLE_EQ(blank.scale, 1);
}

}  // namespace
}  // namespace tarnwick
