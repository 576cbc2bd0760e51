// The browsing gestures every choice screen shares (the shop's weapons, the
// hero carousel, the pets, realms, foes and loot): a swipe across the
// screen's stage, the left and right arrow keys, and the wrap-around of a
// step through the list. Plain rules; raid/views/PagingInput.h hooks them to
// the widgets.
//
//   PagingSwipe swipe;
//   swipe.press({10, 50});
//   swipe.move({-25, 52});                 // dragging: buttons under it lose the click
//   auto step = swipe.release({-25, 52});  // +1: it ended more than 30 pt to the left
//   auto key = arrowKeyStep(ArrowKey::right, /*modifierHeld=*/false, /*wardrobeOpen=*/false);  // +1
//   std::size_t next = wrappedIndex(0, -1, 12);  // 11
#pragma once

#include <cstddef>
#include <optional>

#include "art/layers/Geometry.h"

namespace tarnwick::screens {

// A drag over a stage. It becomes a swipe once it has moved 20 pt from where
// it was pressed, and when released it steps +1 if it ends more than 30 pt to
// the left, −1 more than 30 pt to the right; exactly 30 does nothing. Only
// the horizontal translation at the release counts.
class PagingSwipe {
 public:
  static constexpr double kMinimumDistance = 20;
  static constexpr double kStepBeyond = 30;

  void press(layers::Point at);
  // True from the move that takes the drag 20 pt away on.
  bool move(layers::Point to);
  // The step, if any; the drag is over either way.
  std::optional<int> release(layers::Point at);
  // The press was let go without a release (the window lost the mouse).
  void cancel() {
    start_.reset();
    dragging_ = false;
  }

  bool isPressed() const { return start_.has_value(); }
  bool isDragging() const { return dragging_; }

 private:
  std::optional<layers::Point> start_;
  bool dragging_ = false;
};

// The step of a horizontal translation at the end of a swipe.
std::optional<int> swipeStep(double translationX);

enum class ArrowKey { left, right };
// Left −1, right +1, only with no modifier key held and while no wardrobe
// is open over the screen (the wardrobe browses with the same keys).
std::optional<int> arrowKeyStep(ArrowKey key, bool modifierHeld, bool wardrobeOpen);

// (index + step + n) mod n for any whole step; `count` must not be 0.
std::size_t wrappedIndex(std::size_t index, int step, std::size_t count);

}  // namespace tarnwick::screens
