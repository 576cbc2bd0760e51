// MeterFill: the layers of a thin meter bar and the one way to change them.
//
// A full-width track (white at 14 %), and over it a clipping container that
// holds the fill and, right after it, a shield segment (a barrier on top of
// health). The owner places `layer()` in its tree and calls `setFill` with
// shares in 0...1; values that are not finite or lie outside are cleaned
// first. `setFill` compares the shield share, the colour and the fill share
// before it writes, so a repeated reading costs nothing. Asked to animate, the
// fill glides from where it shows now to its new width under the key "fill",
// unless the bar has no width or motion is reduced; otherwise it jumps.
//
//   MeterFill bar;
//   root->addSublayer(bar.layer());
//   bar.setFrame({14, 3, 70, 6});
//   bar.setFill(0.4, 0, systemColor(SystemColor::red),
//               {.animated = true, .duration = 0.12, .timing = TimingFunction::easeOut()});
//
// Main thread only.
#pragma once

#include <functional>
#include <memory>

#include "art/layers/Layer.h"
#include "art/layers/MediaClock.h"

namespace tarnwick::layers {

struct FillMotion {
  bool animated = false;
  double duration = 0;  // seconds; only when animated
  TimingFunction timing = TimingFunction::linear();
};

// A share for a bar: 0 for a value that is not finite or is negative, at
// most 1.
double cleanShare(double share);

class MeterFill {
 public:
  explicit MeterFill(const MediaClock& clock = mediaClock());
  MeterFill(const MeterFill&) = delete;
  MeterFill& operator=(const MeterFill&) = delete;

  // The container of the bar's layers, to be placed in the owner's tree.
  const std::shared_ptr<Layer>& layer() const { return root_; }
  // Places the container and lays the bars out for its new size.
  void setFrame(Rect frame);

  // Lays the four layers out from the container's bounds and the two shares.
  void layoutBars();
  void setFill(double fraction, double shield, const Color& color, const FillMotion& motion = {});

  // Whether motion is reduced now; read whenever a change would animate.
  void setReduceMotion(std::function<bool()> reduceMotion) { reduceMotion_ = std::move(reduceMotion); }

  double fraction() const { return fraction_; }
  double shieldFraction() const { return shieldFraction_; }
  const Layer& track() const { return *track_; }
  const Layer& coverage() const { return *coverage_; }
  const Layer& fill() const { return *fill_; }
  const Layer& shield() const { return *shield_; }

 private:
  const MediaClock& clock_;
  std::shared_ptr<Layer> root_;
  std::shared_ptr<Layer> track_;
  std::shared_ptr<Layer> coverage_;
  std::shared_ptr<Layer> fill_;
  std::shared_ptr<Layer> shield_;
  double fraction_ = 0;
  double shieldFraction_ = 0;
  bool fillColored_ = false;
  std::function<bool()> reduceMotion_;
};

}  // namespace tarnwick::layers
