#include "raid/screens/Paging.h"

#include <cmath>

namespace tarnwick::screens {

void PagingSwipe::press(layers::Point at) {
  start_ = at;
  dragging_ = false;
}

bool PagingSwipe::move(layers::Point to) {
  if (!start_) return false;
  if (!dragging_ && std::hypot(to.x - start_->x, to.y - start_->y) >= kMinimumDistance) dragging_ = true;
  return dragging_;
}

std::optional<int> PagingSwipe::release(layers::Point at) {
  if (!start_) return std::nullopt;
  move(at);
  const bool swiped = dragging_;
  const double translation = at.x - start_->x;
  cancel();
  return swiped ? swipeStep(translation) : std::nullopt;
}

std::optional<int> swipeStep(double translationX) {
  if (translationX < -PagingSwipe::kStepBeyond) return +1;
  if (translationX > PagingSwipe::kStepBeyond) return -1;
  return std::nullopt;
}

std::optional<int> arrowKeyStep(ArrowKey key, bool modifierHeld, bool wardrobeOpen) {
  if (modifierHeld || wardrobeOpen) return std::nullopt;
  return key == ArrowKey::left ? -1 : +1;
}

std::size_t wrappedIndex(std::size_t index, int step, std::size_t count) {
  const auto n = static_cast<long long>(count);
  const long long moved = (static_cast<long long>(index % count) + step % n + n) % n;
  return static_cast<std::size_t>(moved);
}

}  // namespace tarnwick::screens
