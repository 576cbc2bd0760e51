#include "art/layers/RunGauges.h"

#include <algorithm>

#include "art/layers/Palette.h"

namespace tarnwick::layers {

const Color& healthyGaugeColor() {
  static const Color c{0.9, 0.3, 0.35, 1};
  return c;
}

RunGaugeReading runGaugeReading(const RoguelikeRun& run, RunGauge gauge) {
  if (gauge == RunGauge::experience) return {&BattlePalette::gold(), run.experienceFraction(), 0};

  const double d = std::max(run.unroundedMaxHealth(), 1.0);
  RunGaugeReading reading;
  reading.share = std::min(run.health, d) / d;
  if (run.isWounded()) {
    reading.color = &systemColor(SystemColor::red);
  } else if (run.health < d * 0.5) {
    reading.color = &systemColor(SystemColor::orange);
  } else {
    reading.color = &healthyGaugeColor();
  }
  const double stored = std::max(run.barrierStored.value_or(0), 0.0);
  reading.shield = std::min(run.barrierCapacity(), stored) / d;
  return reading;
}

}  // namespace tarnwick::layers
