#include "art/layers/HealthFillBar.h"

#include <algorithm>
#include <cmath>

#include "art/layers/Palette.h"

namespace tarnwick::layers {

double healthShare(double current, double maximum) {
  const double share = maximum >= 1 ? current / maximum : current;
  if (std::isnan(share)) return 0;
  return std::clamp(share, 0.0, 1.0);
}

HealthFillBar::HealthFillBar() : fill_(GradientLayer::make()) {
  // No stop locations: the three colours spread evenly.
  fill_->setColors({Color{0.79, 0.08, 0.12, 1}, Color{1.0, 0.24, 0.18, 1}, systemColor(SystemColor::standardOrange)});
  fill_->setStartPoint({0, 0.5});
  fill_->setEndPoint({1, 0.5});
  fill_->setCornerRadius(kCornerRadius);
}

void HealthFillBar::setFraction(double share, Size bounds) {
  if (share == fraction_) return;
  fraction_ = share;
  layout(bounds);
}

void HealthFillBar::layout(Size bounds) { fill_->setFrame({0, 0, bounds.width * fraction_, bounds.height}); }

}  // namespace tarnwick::layers
