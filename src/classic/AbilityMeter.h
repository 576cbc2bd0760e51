// AbilityMeter: a hero's ability meter as layers: a thin bar, a counter at
// the top right and two coloured lines under it, brought up to date from an
// `AbilityMeterReading`. The icon left of the bar is drawn by the host view
// from `reading()->icon` in the ink of `reading()->tint`.
//
// `apply` does nothing for a reading equal to the one shown and otherwise
// touches only what changed. The bar jumps for a first reading and for the
// knight's and monk's meters; other changes glide 0.12 s with ease-out, and
// a wizard's rising charge runs linearly at the speed it charges
// ((new − old) × the seconds of a full charge, held to 0.12 ... 2.5 s).
//
//   AbilityMeter meter;
//   meter.addTo(root);
//   meter.layout(abilityMeterWidth(reading.kind));
//   meter.apply(reading);
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "art/layers/MeterFill.h"
#include "art/layers/TextLayer.h"
#include "classic/AbilityMeterReading.h"

namespace tarnwick {

using AbilityMeterKind = AbilityMeterReading::Kind;
using AbilityMeterInk = AbilityMeterReading::Ink;

// The colour of an ink, made once: muted is the palette's muted grey, the
// others the accent colours of the same names.
const layers::Color& inkColor(AbilityMeterInk ink);

// The meter's width by kind, in points; the height is always `kAbilityMeterHeight`.
double abilityMeterWidth(AbilityMeterKind kind);
inline constexpr double kAbilityMeterHeight = 38;

// "Knight", "Wizard", ...: the kind as the spoken label says it.
std::string abilityMeterLabel(AbilityMeterKind kind);

class AbilityMeter {
 public:
  static constexpr layers::Rect kIconFrame{0, 0, 10, 11};
  static constexpr layers::Rect kMeterFrame{14, 3, 70, 6};
  static constexpr double kCounterX = 88;
  static constexpr double kLine1Y = 13;
  static constexpr double kLine2Y = 26;
  static constexpr double kLineHeight = 12;
  static constexpr double kGlideSeconds = 0.12;
  static constexpr double kLongestChargeGlide = 2.5;

  explicit AbilityMeter(const layers::MediaClock& clock = layers::mediaClock());
  AbilityMeter(const AbilityMeter&) = delete;
  AbilityMeter& operator=(const AbilityMeter&) = delete;

  void addTo(layers::Layer& root);
  void layout(double width);
  void setContentsScale(double scale);
  void setReduceMotion(std::function<bool()> reduceMotion) { meter_.setReduceMotion(std::move(reduceMotion)); }

  // What `apply` changed, for the host view.
  struct Changes {
    bool any = false;
    bool icon = false;  // the symbol name or its tint
    bool kind = false;  // no reading before, or another kind
  };
  Changes apply(const AbilityMeterReading& reading);

  // How the bar moves from `old` to `now` (none: a first reading).
  static layers::FillMotion fillMotion(const AbilityMeterReading* old, const AbilityMeterReading& now);

  const std::optional<AbilityMeterReading>& reading() const { return reading_; }
  const layers::MeterFill& meter() const { return meter_; }
  const layers::TextLayer& line1() const { return *line1_; }
  const layers::TextLayer& line2() const { return *line2_; }
  const layers::TextLayer& counter() const { return *counter_; }

 private:
  layers::MeterFill meter_;
  std::shared_ptr<layers::TextLayer> line1_;
  std::shared_ptr<layers::TextLayer> line2_;
  std::shared_ptr<layers::TextLayer> counter_;
  std::optional<AbilityMeterReading> reading_;
};

}  // namespace tarnwick
