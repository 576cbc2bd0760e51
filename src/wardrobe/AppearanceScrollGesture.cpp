#include "wardrobe/AppearanceScrollGesture.h"

#include <cmath>

namespace tarnwick {

std::optional<int> AppearanceScrollGesture::handle(double dx, double dy, std::uint32_t phase, bool momentum) {
  if (momentum) return std::nullopt;
  if (phase & scrollPhase::began) reset();
  const bool ends = (phase & scrollPhase::ended) != 0;
  if (phase == scrollPhase::none || (phase & scrollPhase::cancelled) || didBrowse || vertical) {
    if (phase & (scrollPhase::ended | scrollPhase::cancelled)) reset();
    return std::nullopt;
  }

  x += dx;
  y += dy;
  const double ax = std::abs(x), ay = std::abs(y);
  if (ay > 8 && ay > ax) {
    vertical = true;
    if (ends) reset();
    return std::nullopt;
  }
  if (ax > 40 && ax > ay) {
    didBrowse = true;
    // The direction of the sum that crossed, also when this event ends the
    // gesture and so clears it.
    const int step = x < 0 ? 1 : -1;
    if (ends) reset();
    return step;
  }
  if (ends) reset();
  return std::nullopt;
}

std::uint32_t PhaselessSwipes::phase(bool precise, std::uint32_t reported, double time) {
  if (!precise) return reported;
  if (reported & scrollPhase::began) phasesSeen_ = true;
  const bool begins = !lastPrecise_ || time - *lastPrecise_ > kPause;
  lastPrecise_ = time;
  if (phasesSeen_) return reported;
  std::uint32_t phase = reported == scrollPhase::none ? scrollPhase::changed : reported;
  if (begins) phase |= scrollPhase::began;
  return phase;
}

}  // namespace tarnwick
