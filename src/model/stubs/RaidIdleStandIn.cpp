#include "model/stubs/RaidIdleStandIn.h"

#include "classic/HeroClassKit.h"

namespace tarnwick::standin {

std::optional<Balladry> runBallad(const RoguelikeRun& run) { return heroDefinition(run.heroID).ballad; }

void checkWorldEventIfDue(GameViewModel& /*model*/, Date /*now*/) {}

void idleRaidFight(GameViewModel& /*model*/, Date /*now*/, double /*gap*/, CallStatus /*status*/) {}

}  // namespace tarnwick::standin
