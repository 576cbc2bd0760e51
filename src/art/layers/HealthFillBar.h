// The layers of the boss health bar: one horizontal gradient, dark red to
// orange, as wide as the share of health left. The gradient spans only the
// filled width, so it compresses as the bar empties. No animation: a stroke
// moves the bar at once.
//
//   HealthFillBar bar;
//   root->addSublayer(bar.layer());
//   bar.setFraction(healthShare(boss.current, boss.maximum), root->bounds().size());
#pragma once

#include <memory>

#include "art/layers/GradientLayer.h"

namespace tarnwick::layers {

// The share of health left: current ÷ maximum when the maximum is at least 1,
// else the current value itself (a tiny foe shows its points as the share);
// held to 0...1, 0 for a value that is not a number.
double healthShare(double current, double maximum);

class HealthFillBar {
 public:
  static constexpr double kCornerRadius = 5;

  HealthFillBar();
  const std::shared_ptr<GradientLayer>& layer() const { return fill_; }
  double fraction() const { return fraction_; }

  // Stores the share; the frame changes only when the share did.
  void setFraction(double share, Size bounds);
  // The frame for the current share in `bounds` (the view's layout pass).
  void layout(Size bounds);

 private:
  std::shared_ptr<GradientLayer> fill_;
  double fraction_ = 0;
};

}  // namespace tarnwick::layers
