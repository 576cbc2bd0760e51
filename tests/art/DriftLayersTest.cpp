#include <gtest/gtest.h>

#include <cmath>

#include "art/layers/Presentation.h"
#include "art/scenery/DriftLayers.h"

namespace tarnwick::scenery {
namespace {

using namespace tarnwick::layers;

constexpr double kStart = 100;

BitmapRef picture() { return Bitmap::make(2, 2, std::vector<std::uint8_t>(16, 255)); }

struct DriftFixture : ::testing::Test {
  ManualMediaClock clock{kStart};
  std::shared_ptr<Layer> root = [] {
    auto root = Layer::make();
    root->setFrame({0, 0, 400, 300});
    return root;
  }();
  bool reduceMotion = false;
  DriftLayers drift{*root, clock, [this] { return reduceMotion; }};
  const Layer& painting() const { return drift.painting(); }
};

TEST_F(DriftFixture, ThePaintingIsTheRootsOnlySublayerAndTheRootClips) {
  ASSERT_EQ(root->sublayers().size(), 1u);
  EXPECT_EQ(root->sublayers()[0].get(), &painting());
  EXPECT_TRUE(root->masksToBounds());
  EXPECT_EQ(painting().minificationFilter(), ContentsFilter::smoothed);
}

TEST_F(DriftFixture, OnlyARealChangeAsksForALayout) {
  const BitmapRef image = picture();
  EXPECT_TRUE(drift.show(image, {10, 20, 200, 100}, 0.8));
  EXPECT_EQ(painting().contents(), image);
  EXPECT_FALSE(drift.show(image, {10, 20, 200, 100}, 0.8)) << "same image object, equal rectangle and anchor";
  EXPECT_TRUE(drift.show(picture(), {10, 20, 200, 100}, 0.8)) << "a new image object, even with equal pixels";
  EXPECT_TRUE(drift.show(painting().contents(), {10, 20, 200, 101}, 0.8));
  EXPECT_TRUE(drift.show(painting().contents(), {10, 20, 200, 101}, 0.5));
  EXPECT_TRUE(drift.show(painting().contents(), {10, 20, 200, 101}, std::nan("")));
  EXPECT_TRUE(drift.show(painting().contents(), {10, 20, 200, 101}, std::nan(""))) << "NaN never equals";
}

TEST_F(DriftFixture, TheAnchorIsClampedAndThePaintingCoversItsTarget) {
  struct Case {
    double anchorY;
    double used;
  };
  for (Case c : {Case{0.8, 0.8}, Case{1.7, 1}, Case{-0.2, 0}, Case{std::nan(""), 0}}) {
    drift.show(picture(), {10, 20, 200, 100}, c.anchorY);
    drift.layout();
    EXPECT_EQ(painting().anchorPoint(), (Point{0.5, c.used})) << c.anchorY;
    EXPECT_EQ(painting().bounds(), (Rect{0, 0, 200, 100}));
    EXPECT_EQ(painting().frame(), (Rect{10, 20, 200, 100})) << c.anchorY;
  }
}

TEST_F(DriftFixture, AnEmptyRectangleFillsTheBounds) {
  for (Rect empty : {Rect{}, Rect{10, 10, 0, 50}, Rect{10, 10, 50, 0}}) {
    drift.show(picture(), empty, 1);
    drift.layout();
    EXPECT_EQ(painting().frame(), (Rect{0, 0, 400, 300}));
  }
}

TEST_F(DriftFixture, TheDriftBreathesAndSwaysAboutTheAnchorAndRestartsAtEveryLayout) {
  drift.show(picture(), {}, 1);
  drift.layout();
  const Animation* group = painting().animation("drift");
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->duration, 28);
  EXPECT_TRUE(group->autoreverses);
  EXPECT_EQ(group->repeatCount, Animation::kForever);
  EXPECT_EQ(group->timingFunction, TimingFunction::easeInEaseOut());

  const LayerState start = presentation(painting(), kStart);
  EXPECT_EQ(start.scale, 1);
  EXPECT_EQ(start.translationX, -5);
  const LayerState middle = presentation(painting(), kStart + 14);
  EXPECT_NEAR(middle.scale, 1.0175, 1e-9);
  EXPECT_NEAR(middle.translationX, 0, 1e-9);
  const LayerState far = presentation(painting(), kStart + 28);
  EXPECT_NEAR(far.scale, 1.035, 1e-9);
  EXPECT_NEAR(far.translationX, 5, 1e-9);
  EXPECT_NEAR(presentation(painting(), kStart + 56).translationX, -5, 1e-9) << "and back";
  // The ground line at the bottom keeps its place while the picture grows.
  const AffineTransform map = layerToParent(painting(), far);
  EXPECT_NEAR(map.apply({200, 300}).y, 300, 1e-9);

  clock.advance(10);
  drift.layout();
  EXPECT_EQ(painting().animation("drift")->beginTime, kStart + 10);
}

TEST_F(DriftFixture, ReducedMotionOrAZeroWidthTargetPlacesThePaintingStill) {
  drift.show(picture(), {}, 1);
  drift.layout();
  ASSERT_TRUE(painting().hasAnimations());
  reduceMotion = true;
  drift.layout();
  EXPECT_FALSE(painting().hasAnimations()) << "the drift is removed";
  EXPECT_EQ(painting().frame(), (Rect{0, 0, 400, 300}));

  reduceMotion = false;
  root->setFrame({0, 0, 0, 300});
  drift.layout();
  EXPECT_FALSE(painting().hasAnimations());
  EXPECT_EQ(painting().frame(), (Rect{0, 0, 0, 300}));
}

}  // namespace
}  // namespace tarnwick::scenery
