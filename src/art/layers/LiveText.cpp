#include "art/layers/LiveText.h"

#include <cmath>

#include "art/layers/Palette.h"
#include "support/NumberFormat.h"

namespace tarnwick::layers {

const LiveTextStyle& healthPointsStyle() {
  static const LiveTextStyle style{12, FontWeight::bold, Color::grey(0.82, 1), 1, TextAlignment::center};
  return style;
}

const LiveTextStyle& runHealthStyle(bool barrier) {
  static const LiveTextStyle health{10, FontWeight::bold, Color::white(), 0, TextAlignment::right};
  static const LiveTextStyle shield{10, FontWeight::bold, systemColor(SystemColor::cyan), 0, TextAlignment::right};
  return barrier ? shield : health;
}

const LiveTextStyle& runExperienceStyle() {
  static const LiveTextStyle style{10, FontWeight::medium, Color::white(), 0, TextAlignment::right};
  return style;
}

LiveLine healthPointsLine(double current, double maximum) {
  const double cur = std::floor(current);
  const double max = std::floor(maximum);
  return {formatCompactNumber(cur) + " / " + formatCompactNumber(max),
          formatCompactNumber(cur, true) + " of " + formatCompactNumber(max, true) + " hit points"};
}

LiveLine runHealthLine(const RoguelikeRun& run, bool barrier) {
  if (barrier) {
    const std::string value = std::to_string(run.barrier());
    const std::string of = std::to_string(roundToInt64(run.barrierCapacity()));
    return {value, "Barrier " + value + " of " + of};
  }
  const std::string value = std::to_string(roundToInt64(run.health));
  const std::string of = std::to_string(run.maxHealth());
  return {value + "/" + of, "Health " + value + " of " + of};
}

LiveLine runExperienceLine(const RoguelikeRun& run) { return {run.experienceShort(), run.experienceLine()}; }

LiveText::LiveText(const LiveTextStyle& style) : style_(style), text_(TextLayer::make()) {
  text_->setAlignment(style.alignment);
}

void LiveText::show(const std::string& text, const std::string& label) {
  if (shown_ == text) return;
  shown_ = text;
  text_->setRuns({TextRun{.text = text,
                          .font = FontKind::monospaced,
                          .size = style_.size,
                          .weight = style_.weight,
                          .color = style_.color,
                          .letterSpacing = style_.letterSpacing}});
  label_ = label;
}

}  // namespace tarnwick::layers
