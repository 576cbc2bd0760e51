// RageMeter: the barbarian's gauge as layers: a thin bar, a caption that says
// what to do next and the count "RAGE 12/40". The flame icon beside the bar
// is drawn by the host view, in the tint this gives.
//
// `render` compares the four numbers with the ones it showed last (a value
// that is not a number never equals) and does nothing when none changed; the
// first render jumps the bar, later ones glide for 0.12 s with ease-out.
//
//   RageMeter rage;
//   root->addSublayer(rage.caption()); ...
//   rage.layout(110);
//   rage.render(12.9, 1, 40, 2);   // "DELETE · CTRL+Z · ESC", "RAGE 12/40"
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "art/layers/MeterFill.h"
#include "art/layers/TextLayer.h"
#include "heroes/HeroClassKits.h"

namespace tarnwick::layers {

class RageMeter {
 public:
  // The layout, in points of the host (y down); W is the host's width.
  static constexpr Rect kFlameFrame{0, 0, 10, 11};
  static constexpr Rect kMeterFrame{14, 3, 70, 6};
  static constexpr double kCaptionY = 13;
  static constexpr double kCountY = 26;
  static constexpr double kLineHeight = 12;
  static constexpr double kGlideSeconds = 0.12;

  // The caption by state: full, building (rage above 0), empty.
  static constexpr std::string_view kFullCaption = "FULL · SMASH IT";
  // Delete, Ctrl+Z or Escape release the rage.
  static constexpr std::string_view kReleaseCaption = "DELETE · CTRL+Z · ESC";
  static constexpr std::string_view kEmptyCaption = "TYPE TO BUILD RAGE";

  explicit RageMeter(const MediaClock& clock = mediaClock());
  RageMeter(const RageMeter&) = delete;
  RageMeter& operator=(const RageMeter&) = delete;

  // Adds the bar and the two lines to the host's tree.
  void addTo(Layer& root);
  void layout(double width);
  // Brings the meter up to date; false when nothing changed.
  bool render(double rage, double gain, double capacity, double smashStrokes);

  void setReduceMotion(std::function<bool()> reduceMotion) { meter_.setReduceMotion(std::move(reduceMotion)); }
  void setContentsScale(double scale);
  // Extra points between the caption's characters (negative: tighter), so
  // that a caption wider than the meter still fits it.
  void setCaptionTracking(double letterSpacing);
  double captionTracking() const { return captionTracking_; }

  const MeterFill& meter() const { return meter_; }
  const TextLayer& caption() const { return *caption_; }
  const TextLayer& count() const { return *count_; }
  const std::string& captionText() const { return captionText_; }
  // None before the first render.
  const Color* flameTint() const { return flameTint_; }
  // "12 of 40": the whole parts of the rage and capacity shown; none before
  // the first render.
  std::optional<std::string> accessibilityValue() const;

 private:
  MeterFill meter_;
  std::shared_ptr<TextLayer> caption_;
  std::shared_ptr<TextLayer> count_;
  std::string captionText_;
  std::optional<double> shownValue_;
  std::optional<Fury> shownRules_;
  const Color* flameTint_ = nullptr;
  double captionTracking_ = 0;

  void setCaptionRuns();
};

}  // namespace tarnwick::layers
