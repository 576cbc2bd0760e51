// What the raid hero's two bars show: health (with the barrier as a shield
// segment after it) and experience toward the next level.
//
//   const RunGaugeReading r = runGaugeReading(run, RunGauge::health);
//   meter.setFill(r.share, r.shield, *r.color);   // never animated
#pragma once

#include "art/layers/Geometry.h"
#include "raid/engine/RoguelikeRun.h"

namespace tarnwick::layers {

enum class RunGauge { health, experience };

struct RunGaugeReading {
  const Color* color = nullptr;  // an entry made once, so identity tells a change
  double share = 0;
  double shield = 0;
};

// Health: share = min(health, D) ÷ D with D = max(1, the unrounded maximum
// health); red while wounded in a fight, orange below half of D, else a soft
// red; the shield is the stored barrier (at least 0, at most the capacity)
// ÷ D. Experience: the gathered share of the next level (full at the cap of a
// run with a difficulty), in gold, no shield.
RunGaugeReading runGaugeReading(const RoguelikeRun& run, RunGauge gauge);

// The health bar's colour while the hero is neither wounded nor below half.
const Color& healthyGaugeColor();

}  // namespace tarnwick::layers
