#include <gtest/gtest.h>

#include "art/SpriteCanvas.h"
#include "art/sprites/BossSpriteView.h"

namespace tarnwick {
namespace {

using BossSpriteSheet::Frame;
using layers::Rect;
using layers::SpriteLayerView;

// n frames with distinct pictures; frame i is (20 + i) × 10 pixels.
std::vector<Frame> framesOf(std::size_t n, BossSpriteSheet::PixelSize pose = {360, 200},
                            BossSpriteSheet::PixelSize standing = {300, 180}) {
  std::vector<Frame> frames;
  for (std::size_t i = 0; i < n; ++i) {
    frames.push_back({testing_art::Canvas(20 + static_cast<int>(i), 10).bitmap(), 1, pose, standing});
  }
  return frames;
}

constexpr std::string_view kGargantuan = "Kraken";
constexpr std::string_view kMedium = "Quiet Nobody";

TEST(BossSpriteViewTest, ThePoseChoosesItsFramesAndDropsARepeat) {
  ASSERT_EQ(CreatureSizes::classify(kGargantuan), CreatureSize::gargantuan);
  struct Case {
    std::string_view name;
    std::size_t count;
    BossPose pose;
    std::vector<std::size_t> shown;
  };
  const std::vector<Case> cases{
      {kGargantuan, 4, BossPose::idle, {0, 1}},     {kGargantuan, 3, BossPose::idle, {0}},
      {"Tortle", 4, BossPose::idle, {0}},           {kGargantuan, 4, BossPose::damaged, {2}},
      {kGargantuan, 3, BossPose::damaged, {1}},     {kGargantuan, 4, BossPose::defeated, {3}},
      {kGargantuan, 3, BossPose::defeated, {2}},
  };
  for (const Case& c : cases) {
    const auto frames = framesOf(c.count);
    const auto cels = BossSpriteView::cels(c.name, frames, c.pose);
    ASSERT_TRUE(cels) << c.name << " " << c.count;
    ASSERT_EQ(cels->size(), c.shown.size()) << c.name << " " << c.count << " pose " << int(c.pose);
    for (std::size_t i = 0; i < c.shown.size(); ++i) EXPECT_EQ((*cels)[i].image, frames[c.shown[i]].image);
  }
}

TEST(BossSpriteViewTest, CelsStandCentredOnTheBoxFloorAtTheSizeClassScale) {
  // Gargantuan, pose box 360 × 200: s = min(180 ÷ 360, 130 ÷ 200) = 0.5.
  const auto gargantuan = BossSpriteView::cels(kGargantuan, framesOf(4), BossPose::idle);
  EXPECT_EQ((*gargantuan)[0].rect, (Rect{(180 - 10) / 2.0, 130 - 5, 10, 5}));
  EXPECT_EQ((*gargantuan)[1].rect, (Rect{(180 - 10.5) / 2.0, 130 - 5, 10.5, 5}));

  // Medium: s = min(180 ÷ 360, 47.25 ÷ 189 standing) = 0.25.
  ASSERT_EQ(CreatureSizes::classify(kMedium), CreatureSize::medium);
  ASSERT_DOUBLE_EQ(CreatureSizes::displayHeight(kMedium), 47.25);
  const auto medium = BossSpriteView::cels(kMedium, framesOf(3, {360, 200}, {300, 189}), BossPose::idle);
  EXPECT_EQ((*medium)[0].rect, (Rect{(180 - 5) / 2.0, 130 - 2.5, 5, 2.5}));
}

TEST(BossSpriteViewTest, CreaturesWithoutUsableFramesHaveNoCels) {
  EXPECT_FALSE(BossSpriteView::cels(kGargantuan, framesOf(5), BossPose::idle));
  EXPECT_FALSE(BossSpriteView::cels(kGargantuan, {}, BossPose::idle));
  EXPECT_FALSE(BossSpriteView::cels(kGargantuan, framesOf(4, {0, 200}), BossPose::idle));
  EXPECT_FALSE(BossSpriteView::cels(kGargantuan, framesOf(4, {360, 0}), BossPose::damaged));
  EXPECT_FALSE(BossSpriteView::cels(kMedium, framesOf(4, {360, 200}, {300, 0}), BossPose::idle));
  EXPECT_FALSE(BossSpriteView::sprite(kGargantuan, framesOf(5), BossPose::idle, 1, false, false));
  EXPECT_FALSE(HeroSpriteView::maxFrameHeight(kGargantuan, {}));
  EXPECT_DOUBLE_EQ(*HeroSpriteView::maxFrameHeight(kGargantuan, framesOf(4)), 5);
}

TEST(BossSpriteViewTest, TheSpriteLoopsRecoilsWhenDamagedAndFlashesTheDamagedFrameOnEachHit) {
  const auto frames = framesOf(4);
  const auto idle = BossSpriteView::sprite(kGargantuan, frames, BossPose::idle, 7, false, false);
  ASSERT_TRUE(idle);
  EXPECT_EQ(idle->playback, SpriteLayerView::Playback::loop);
  EXPECT_DOUBLE_EQ(idle->frameDuration, 0.18);
  EXPECT_FALSE(idle->synchronizesLoop);
  EXPECT_FALSE(idle->recoil);
  ASSERT_TRUE(idle->swing);
  EXPECT_EQ(idle->swing->id, 7);
  ASSERT_EQ(idle->swing->cels.size(), 1u);
  EXPECT_EQ(idle->swing->cels[0].image, frames[2].image);
  EXPECT_DOUBLE_EQ(idle->swing->frameDuration, 0.085);
  EXPECT_TRUE(idle->swing->recoil);
  EXPECT_FALSE(idle->swing->finishesBeforeRestart);

  const auto damaged = BossSpriteView::sprite(kGargantuan, frames, BossPose::damaged, 7, false, false);
  EXPECT_TRUE(damaged->recoil);
  EXPECT_TRUE(damaged->swing->cels.empty());
  EXPECT_FALSE(damaged->swing->recoil);

  EXPECT_FALSE(BossSpriteView::sprite(kGargantuan, frames, BossPose::idle, 7, true, false)->swing);
}

TEST(BossSpriteViewTest, ReduceMotionStillsTheBossAndDropsBothRecoils) {
  const auto frames = framesOf(4);
  const auto damaged = BossSpriteView::sprite(kGargantuan, frames, BossPose::damaged, 1, false, true);
  EXPECT_EQ(damaged->playback, SpriteLayerView::Playback::still);
  EXPECT_FALSE(damaged->recoil);
  const auto idle = BossSpriteView::sprite(kGargantuan, frames, BossPose::idle, 1, false, true);
  EXPECT_EQ(idle->playback, SpriteLayerView::Playback::still);
  EXPECT_FALSE(idle->swing->recoil);
}

}  // namespace
}  // namespace tarnwick
