// STAND-IN: the loot, relic and foe-experience steps a victory hands over to,
// until the run's loot engine exists. Replace these with the real run
// operations and delete this file (and its .cpp) when it does.
#pragma once

#include <cstdint>
#include <optional>

#include "raid/catalogue/RelicItem.h"
#include "raid/engine/RoguelikeRun.h"

namespace tarnwick::standin {

// The foe's whole experience for the run at the hero level (rounded): the
// real rule, kept here until the loot engine owns it.
int64_t foeExperience(const RoguelikeRun& run, const FoeOffer& foe, int64_t heroLevel);

// The foe's relic drop for the roll: never drops here.
std::optional<RelicItem> dropRelic(RoguelikeRun& run, const FoeOffer& foe, double roll);

// Loot of the tier for the threat: offers nothing here, so the victory goes
// straight on to the next choice.
void resolveLoot(RoguelikeRun& run, int tier, FoeThreat threat, Rolls rolls);

}  // namespace tarnwick::standin
