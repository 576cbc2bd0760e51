#include "art/scenery/FightBackground.h"

#include <algorithm>
#include <cmath>

namespace tarnwick::FightBackgroundImage {

namespace {

// Clamps to [low, high], with NaN and anything below `low` becoming `low`
// before the upper bound applies.
double clampLowFirst(double value, double low, double high) {
  const double raised = std::isnan(value) || value < low ? low : value;
  return std::min(raised, high);
}

}  // namespace

Layout layout(layers::Size view, layers::Size picture, double groundAnchor, double feetY) {
  Layout out;
  const double w = view.width, h = view.height;
  const double iw = picture.width, ih = picture.height;
  if (!(iw > 0) || !(ih > 0)) return out;
  const double g = clampLowFirst(groundAnchor, 0.01, 0.99);
  const double f = clampLowFirst(feetY, 1, h - 1);
  const double s = std::max(w / iw, f / (g * ih));
  out.rect = {(w - iw * s) / 2, f - g * ih * s, iw * s, ih * s};
  // The fade and the drift's anchor follow the feet line as given; only a
  // NaN, which would spread into every rectangle, takes the clamped line.
  const double feet = std::isnan(feetY) ? f : feetY;
  out.endsAbove = h > out.rect.maxY();
  if (out.endsAbove) out.fade = std::min(std::max(out.rect.maxY() - feet, 0.0), kMaxFade);
  out.anchorY = out.rect.height > 0 ? (feet - out.rect.minY()) / out.rect.height : 1;
  return out;
}

}  // namespace tarnwick::FightBackgroundImage
