// STAND-IN until the run's song and world-event steps: the song strikes
// nothing and no world-event foe is ever fought. Delete this file when they
// land.
#include "raid/engine/RoguelikeRun.h"

namespace tarnwick {

std::optional<StrokeOutcome> RoguelikeRun::songStrike(Date /*now*/, Rolls /*rolls*/, double /*seconds*/) {
  return std::nullopt;
}

bool RoguelikeRun::isFightingWorldEventFoe() const { return phase == Phase::fighting && foe && foe->worldEvent.has_value(); }

}  // namespace tarnwick
