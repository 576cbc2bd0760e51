// The browsing rules the choice screens share: when a drag becomes a swipe
// and which way it steps, the arrow keys with their modifier and wardrobe
// conditions, and the wrap-around of a step.

#include <gtest/gtest.h>

#include <optional>

#include "raid/screens/Paging.h"

namespace tarnwick::screens {
namespace {

struct SwipeCase {
  const char* what;
  layers::Point end;
  bool swipes;  // took the press from the buttons under it
  std::optional<int> step;
};

TEST(PagingTest, ASwipeStepsOnlyBeyondThirtyPointsAndStartsAtTwenty) {
  const SwipeCase cases[] = {
      {"a short nudge stays a click", {-19, 0}, false, std::nullopt},
      {"twenty points make a drag", {-20, 0}, true, std::nullopt},
      {"exactly 30 to the left does nothing", {-30, 0}, true, std::nullopt},
      {"exactly 30 to the right does nothing", {30, 0}, true, std::nullopt},
      {"31 to the left shows the next", {-31, 0}, true, +1},
      {"31 to the right shows the previous", {31, 0}, true, -1},
      {"a steep drag counts its horizontal part", {-31, 80}, true, +1},
      {"a vertical drag never steps", {0, 80}, true, std::nullopt},
  };
  for (const auto& c : cases) {
    PagingSwipe swipe;
    swipe.press({100, 50});
    const layers::Point end{100 + c.end.x, 50 + c.end.y};
    EXPECT_EQ(swipe.move(end), c.swipes) << c.what;
    EXPECT_EQ(swipe.release(end), c.step) << c.what;
    EXPECT_FALSE(swipe.isPressed()) << c.what;
  }
}

TEST(PagingTest, OnlyWhereTheSwipeEndsCounts) {
  PagingSwipe swipe;
  swipe.press({0, 0});
  EXPECT_TRUE(swipe.move({-60, 0}));
  EXPECT_TRUE(swipe.move({-5, 0}));  // once a swipe, always a swipe
  EXPECT_EQ(swipe.release({-5, 0}), std::nullopt);

  // A release far off that no move announced still swipes.
  swipe.press({0, 0});
  EXPECT_EQ(swipe.release({45, 0}), -1);
  // Without a press there is nothing to release, and a cancel forgets the press.
  EXPECT_EQ(swipe.release({-90, 0}), std::nullopt);
  swipe.press({0, 0});
  swipe.cancel();
  EXPECT_FALSE(swipe.move({-90, 0}));
  EXPECT_EQ(swipe.release({-90, 0}), std::nullopt);
}

TEST(PagingTest, ArrowKeysStepOnlyBareAndWithNoWardrobeOpen) {
  EXPECT_EQ(arrowKeyStep(ArrowKey::left, false, false), -1);
  EXPECT_EQ(arrowKeyStep(ArrowKey::right, false, false), +1);
  EXPECT_EQ(arrowKeyStep(ArrowKey::right, true, false), std::nullopt);
  EXPECT_EQ(arrowKeyStep(ArrowKey::left, false, true), std::nullopt);
}

TEST(PagingTest, StepsWrapAroundBothEnds) {
  EXPECT_EQ(wrappedIndex(0, -1, 12), 11u);
  EXPECT_EQ(wrappedIndex(11, +1, 12), 0u);
  EXPECT_EQ(wrappedIndex(4, +1, 12), 5u);
  EXPECT_EQ(wrappedIndex(0, -1, 1), 0u);
  EXPECT_EQ(wrappedIndex(1, +1, 2), 0u);
  EXPECT_EQ(wrappedIndex(2, -7, 5), 0u);  // longer jumps wrap too
}

}  // namespace
}  // namespace tarnwick::screens
