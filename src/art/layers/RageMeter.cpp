#include "art/layers/RageMeter.h"

#include "art/layers/MeterText.h"
#include "art/layers/Palette.h"
#include "support/NumberFormat.h"

namespace tarnwick::layers {

RageMeter::RageMeter(const MediaClock& clock)
    : meter_(clock), caption_(TextLayer::make()), count_(TextLayer::make()) {
  setContentsScale(2);
}

void RageMeter::addTo(Layer& root) {
  root.addSublayer(meter_.layer());
  root.addSublayer(caption_);
  root.addSublayer(count_);
}

void RageMeter::layout(double width) {
  meter_.setFrame(kMeterFrame);
  caption_->setFrame({0, kCaptionY, width, kLineHeight});
  count_->setFrame({0, kCountY, width, kLineHeight});
}

void RageMeter::setContentsScale(double scale) {
  caption_->setContentsScale(scale);
  count_->setContentsScale(scale);
}

bool RageMeter::render(double rage, double gain, double capacity, double smashStrokes) {
  const Fury rules{gain, capacity, smashStrokes};
  // Fury compares its numbers with ==, so a NaN never counts as unchanged.
  if (shownValue_ && *shownValue_ == rage && shownRules_ && *shownRules_ == rules) return false;
  const bool shownBefore = shownValue_.has_value();
  shownValue_ = rage;
  shownRules_ = rules;

  const bool full = rage >= capacity;
  const Color& accent = systemColor(full ? SystemColor::yellow : SystemColor::red);
  flameTint_ = &accent;

  const std::string_view caption = full ? kFullCaption : rage > 0 ? kReleaseCaption : kEmptyCaption;
  if (caption != captionText_) {
    captionText_ = std::string(caption);
    setCaptionRuns();
  }
  count_->setRuns(meterText("RAGE " + std::to_string(truncateToInt64(rage)) + "/" +
                                std::to_string(truncateToInt64(capacity)),
                            systemColor(SystemColor::orange)));

  const double share = capacity >= 1 ? rage / capacity : rage;
  meter_.setFill(share, 0, accent,
                 {.animated = shownBefore, .duration = kGlideSeconds, .timing = TimingFunction::easeOut()});
  return true;
}

void RageMeter::setCaptionRuns() {
  const bool full = captionText_ == kFullCaption;
  std::vector<TextRun> runs = meterText(captionText_, full ? systemColor(SystemColor::yellow) : BattlePalette::slateGrey());
  for (TextRun& run : runs) run.letterSpacing = captionTracking_;
  caption_->setRuns(std::move(runs));
}

void RageMeter::setCaptionTracking(double letterSpacing) {
  if (letterSpacing == captionTracking_) return;
  captionTracking_ = letterSpacing;
  if (!captionText_.empty()) setCaptionRuns();
}

std::optional<std::string> RageMeter::accessibilityValue() const {
  if (!shownValue_ || !shownRules_) return std::nullopt;
  return std::to_string(truncateToInt64(*shownValue_)) + " of " + std::to_string(truncateToInt64(shownRules_->capacity));
}

}  // namespace tarnwick::layers
