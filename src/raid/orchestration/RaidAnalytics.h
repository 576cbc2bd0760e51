// The property dictionaries of the six raid analytics events. Pure builders:
// they read the run and what the calling model operation hands over, change
// nothing and never fail. Deciding whether an event is sent (full-length
// runs only, analytics enabled) is the caller's.
//
// A dictionary is a JSON object whose values are Strings, Ints, Doubles,
// Bools, lists of Strings or lists of Ints, as the analytics facade takes it.
// Every dictionary starts from the common run properties; an event's own keys
// are set after them.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "raid/engine/RoguelikeRun.h"
#include "raid/rules/FoeOffer.h"
#include "support/Date.h"
#include "support/Json.h"

namespace tarnwick::RaidAnalytics {

// "run_id", "hero", "difficulty", "hero_level", "realm", "realm_index",
// "in_prologue", "wins".
Json runProperties(const RoguelikeRun& run);

// The foe's keys ("foe", "foe_level", "foe_threat", "foe_realm", "foe_gap",
// "foe_nemesis", "foe_dungeon_boss"), the gap measured from `referenceLevel`.
Json foeProperties(const FoeOffer& foe, int64_t referenceLevel, const RoguelikeRun& run);

// "raid_run_started", of the new run.
Json runStartedProperties(const RoguelikeRun& run);

// "raid_realm_chosen": the run after the choice and the realm ids offered.
Json realmChosenProperties(const RoguelikeRun& run, std::span<const std::string> offered);

// "raid_foe_chosen": the run after the choice, the offers before it and the
// chosen index. An index outside the offers gives the run properties only.
Json foeChosenProperties(const RoguelikeRun& run, std::span<const FoeOffer> offers, int64_t index);

// "raid_loot_chosen": the run after taking, the offered ids, the id taken
// (none: skipped) and the id worn in the taken item's slot before.
Json lootChosenProperties(const RoguelikeRun& run, std::span<const std::string> offered,
                          const std::optional<std::string>& taken, const std::optional<std::string>& replaced);

// "raid_fight_won": the run after the victory, the beaten foe, the hero's
// level before the fight's experience, the fight's seconds and its lowest
// health share (each none when not recorded).
Json fightWonProperties(const RoguelikeRun& run, const FoeOffer& beaten, int64_t levelBefore,
                        std::optional<double> fightSeconds, std::optional<double> lowestHealth);

// "raid_run_ended": the run as it ends, the level it started at and now.
Json runEndedProperties(const RoguelikeRun& run, int64_t startLevel, Date now);

// The hero's remaining health as a whole percentage of the unrounded maximum.
int64_t healthPercent(const RoguelikeRun& run);
// Seconds as minutes with one decimal; negatives count as 0.
double minutesWithOneDecimal(double seconds);

}  // namespace tarnwick::RaidAnalytics
