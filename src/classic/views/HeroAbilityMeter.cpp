#include "classic/views/HeroAbilityMeter.h"

#include <cmath>

namespace tarnwick::ui {

void HeroAbilityMeter::build(GameViewModel& vm, const AbilityMeterReading& reading, render::LiveTiming timing) {
  const int width = static_cast<int>(std::lround(abilityMeterWidth(reading.kind)));
  const int height = static_cast<int>(kAbilityMeterHeight);
  setFixedSize(width, height);
  setToolTip(QString::fromStdString(reading.help));
  live_ = new render::LiveAbilityMeter(vm, reading.kind, reading.help, this, timing);
  live_->setGeometry(0, 0, width, height);
}

}  // namespace tarnwick::ui
