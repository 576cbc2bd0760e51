#include "classic/AbilityMeter.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

#include "art/layers/MeterText.h"
#include "art/layers/Palette.h"

namespace tarnwick {

using layers::Color;
using layers::SystemColor;

namespace {

// kind          width (points)
constexpr std::array<double, 8> kWidths{
    110,  // knight
    136,  // wizard
    136,  // evoker
    120,  // archer
    110,  // cleric
    132,  // monk
    136,  // engineer
    148,  // bard
};

std::vector<Color> pipColors(const std::vector<AbilityMeterInk>& pips) {
  std::vector<Color> colors;
  colors.reserve(pips.size());
  for (AbilityMeterInk pip : pips) colors.push_back(inkColor(pip));
  return colors;
}

}  // namespace

const Color& inkColor(AbilityMeterInk ink) {
  switch (ink) {
    case AbilityMeterInk::muted: return layers::Palette::mutedGrey();
    case AbilityMeterInk::yellow: return layers::systemColor(SystemColor::yellow);
    case AbilityMeterInk::cyan: return layers::systemColor(SystemColor::cyan);
    case AbilityMeterInk::purple: return layers::systemColor(SystemColor::purple);
    case AbilityMeterInk::teal: return layers::systemColor(SystemColor::teal);
    case AbilityMeterInk::green: return layers::systemColor(SystemColor::green);
    case AbilityMeterInk::indigo: return layers::systemColor(SystemColor::indigo);
    case AbilityMeterInk::gray: return layers::systemColor(SystemColor::gray);
    case AbilityMeterInk::orange: return layers::systemColor(SystemColor::orange);
  }
  return layers::Palette::mutedGrey();
}

double abilityMeterWidth(AbilityMeterKind kind) { return kWidths.at(static_cast<std::size_t>(kind)); }

std::string abilityMeterLabel(AbilityMeterKind kind) {
  std::string label(rawValue(kind));
  if (!label.empty()) label[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(label[0])));
  return label;
}

AbilityMeter::AbilityMeter(const layers::MediaClock& clock)
    : meter_(clock),
      line1_(layers::TextLayer::make()),
      line2_(layers::TextLayer::make()),
      counter_(layers::TextLayer::make()) {
  setContentsScale(2);
}

void AbilityMeter::addTo(layers::Layer& root) {
  root.addSublayer(meter_.layer());
  root.addSublayer(line1_);
  root.addSublayer(line2_);
  root.addSublayer(counter_);
}

void AbilityMeter::layout(double width) {
  meter_.setFrame(kMeterFrame);
  counter_->setFrame({kCounterX, 0, std::max(0.0, width - kCounterX), kLineHeight});
  line1_->setFrame({0, kLine1Y, width, kLineHeight});
  line2_->setFrame({0, kLine2Y, width, kLineHeight});
}

void AbilityMeter::setContentsScale(double scale) {
  line1_->setContentsScale(scale);
  line2_->setContentsScale(scale);
  counter_->setContentsScale(scale);
}

layers::FillMotion AbilityMeter::fillMotion(const AbilityMeterReading* old, const AbilityMeterReading& now) {
  layers::FillMotion motion{.animated = false, .duration = kGlideSeconds, .timing = layers::TimingFunction::easeOut()};
  if (!old) return motion;
  // A knight's resolve and a monk's stance switch in steps: the bar jumps.
  motion.animated = now.kind != AbilityMeterKind::knight && now.kind != AbilityMeterKind::monk;
  // A rising charge fills at the speed the wizard charges; a full one does not.
  if (now.kind == AbilityMeterKind::wizard && old->fraction < now.fraction && now.fraction < 1) {
    const double span = now.chargeSpan.value_or(0);
    motion.duration = std::clamp((now.fraction - old->fraction) * span, kGlideSeconds, kLongestChargeGlide);
    motion.timing = layers::TimingFunction::linear();
  }
  return motion;
}

AbilityMeter::Changes AbilityMeter::apply(const AbilityMeterReading& reading) {
  if (reading_ && *reading_ == reading) return {};
  const std::optional<AbilityMeterReading> old = std::move(reading_);
  reading_ = reading;
  const AbilityMeterReading& now = *reading_;
  const AbilityMeterReading* before = old ? &*old : nullptr;

  Changes changes{.any = true,
                  .icon = !before || before->icon != now.icon || before->tint != now.tint,
                  .kind = !before || before->kind != now.kind};
  if (!before || before->line1 != now.line1 || before->ink1 != now.ink1)
    line1_->setRuns(layers::meterText(now.line1, inkColor(now.ink1)));
  if (!before || before->line2 != now.line2 || before->ink2 != now.ink2 || before->pips != now.pips)
    line2_->setRuns(layers::meterText(now.line2, inkColor(now.ink2), pipColors(now.pips)));
  line2_->setHidden(now.hidesLine2);
  if (!before || before->counter != now.counter)
    counter_->setRuns(layers::meterText(now.counter, inkColor(AbilityMeterInk::teal)));

  meter_.setFill(now.fraction, 0, inkColor(now.tint), fillMotion(before, now));
  return changes;
}

}  // namespace tarnwick
