#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "art/scenery/FightBackground.h"

namespace tarnwick {
namespace {

using FightBackgroundImage::layout;
using layers::Rect;

TEST(FightBackgroundTest, TheGroundLineLandsOnTheFeetLineAtAnyWidthCentred) {
  for (double width : {120.0, 420.0, 900.0, 2000.0}) {
    const auto placed = layout({width, 260}, {300, 200}, 0.85, 200);
    EXPECT_NEAR(placed.rect.y + 0.85 * placed.rect.height, 200, 1e-9) << width;
    EXPECT_NEAR(placed.rect.midX(), width / 2, 1e-9) << width;
    EXPECT_GE(placed.rect.width, width);
    EXPECT_NEAR(placed.anchorY, 0.85, 1e-12);
  }
}

TEST(FightBackgroundTest, ATallPictureInAWideViewCoversTheWidthAndNeedsNoFade) {
  // s = max(400 ÷ 100, 150 ÷ (0.5 × 300)) = 4: the picture runs far below the view.
  const auto placed = layout({400, 200}, {100, 300}, 0.5, 150);
  EXPECT_EQ(placed.rect, (Rect{0, -450, 400, 1200}));
  EXPECT_FALSE(placed.endsAbove);
  EXPECT_EQ(placed.fade, 0);
}

TEST(FightBackgroundTest, AShortPictureFadesItsLastPointsIntoTheBackground) {
  struct Case {
    double anchor, feet, fade;
  };
  // A 400 × 100 picture in a 400 × 300 view: s = 1 while f ÷ (g × 100) stays at most 1.
  for (const Case& c : {Case{0.9, 80, 10}, Case{0.5, 40, 24}, Case{0.99, 99, 1}}) {
    const auto placed = layout({400, 300}, {400, 100}, c.anchor, c.feet);
    ASSERT_DOUBLE_EQ(placed.rect.height, 100) << c.anchor;
    EXPECT_TRUE(placed.endsAbove);
    EXPECT_NEAR(placed.fade, std::min(placed.rect.maxY() - c.feet, 24.0), 1e-9);
    EXPECT_NEAR(placed.fade, c.fade, 1e-9);
  }
}

TEST(FightBackgroundTest, AnchorsAndFeetLinesOutsideTheirRangeAreClamped) {
  EXPECT_EQ(layout({400, 300}, {400, 100}, 0, 150), layout({400, 300}, {400, 100}, 0.01, 150));
  EXPECT_EQ(layout({400, 300}, {400, 100}, 1, 150), layout({400, 300}, {400, 100}, 0.99, 150));
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(layout({400, 300}, {400, 100}, nan, 150), layout({400, 300}, {400, 100}, 0.01, 150));
  // The feet line takes part clamped (1 ... H − 1) in the placement only.
  const auto low = layout({400, 300}, {400, 100}, 0.5, -20);
  EXPECT_DOUBLE_EQ(low.rect.y, 1 - 50);
  EXPECT_DOUBLE_EQ(low.fade, 24);
  const auto high = layout({400, 300}, {400, 100}, 0.5, 500);
  EXPECT_DOUBLE_EQ(high.rect.y + 0.5 * high.rect.height, 299);
  const auto unknown = layout({400, 300}, {400, 100}, 0.5, nan);
  EXPECT_TRUE(std::isfinite(unknown.fade));
  EXPECT_TRUE(std::isfinite(unknown.anchorY));
  // No pixels: nothing to place.
  EXPECT_TRUE(layout({400, 300}, {0, 100}, 0.5, 150).rect.isEmpty());
}

}  // namespace
}  // namespace tarnwick
