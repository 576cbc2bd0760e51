// Stand-in for the raid side of the idle tick: what the run engine and the
// raid orchestration give the clock. The tick itself, the call check and the
// song phases are the model's; these are the calls it makes into the run.
//
// The bard's kit is the roster kit of the run's hero (the run's power sheet
// does not adjust it yet). The world-event check does nothing, and the run
// takes no idle time: its song, its pet and its fight clock do not move.
#pragma once

#include <optional>

#include "model/IdleClockState.h"
#include "raid/engine/RoguelikeRun.h"
#include "raid/rules/HeroClassKits.h"
#include "support/Date.h"

namespace tarnwick {
class GameViewModel;
}

namespace tarnwick::standin {

// The run hero's bard kit as the run adjusts it; none for another class.
std::optional<Balladry> runBallad(const RoguelikeRun& run);

// In raid mode, starts the world-event check when one is due (at most every
// 300 s); never waits.
void checkWorldEventIfDue(GameViewModel& model, Date now);

// The raid fight over a counted gap, while the run fights: the song strike
// when the bard sings, the pet strike, then the fight clock (the gap scaled
// by the bard's call silence while a call is on), with their kills, deaths,
// hits, saves and the world-event report.
void idleRaidFight(GameViewModel& model, Date now, double gap, CallStatus status);

}  // namespace tarnwick::standin

namespace tarnwick {
using standin::checkWorldEventIfDue;
using standin::idleRaidFight;
using standin::runBallad;
}  // namespace tarnwick
