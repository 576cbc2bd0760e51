// Stand-in for the world-event side of the game-server client that the idle
// tick calls: the periodic check, keeping a world-event fight in step, and
// settling it. None of them does anything yet.
#pragma once

#include "support/Date.h"

namespace tarnwick {
class GameViewModel;
}

namespace tarnwick::standin {

// In raid mode, starts the world-event check when one is due (at most every
// 300 s); never waits.
inline void checkWorldEventIfDue(GameViewModel& /*model*/, Date /*now*/) {}

// Ends an expired world-event fight, or reports the player's share in a task.
inline void syncWorldEventFight(GameViewModel& /*model*/, Date /*now*/) {}

// Ends a world-event fight whose boss fell, or withdraws its foe.
inline void settleWorldEventFight(GameViewModel& /*model*/, Date /*now*/) {}

}  // namespace tarnwick::standin

namespace tarnwick {
using standin::checkWorldEventIfDue;
using standin::settleWorldEventFight;
using standin::syncWorldEventFight;
}  // namespace tarnwick
