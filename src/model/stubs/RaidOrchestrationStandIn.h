// Stand-in for the raid strike of one attack, which the strike path calls
// in raid mode.
#pragma once

namespace tarnwick {
class GameViewModel;
}

namespace tarnwick::standin {

// One attack in raid mode. The stand-in swings the hero and schedules a
// save; the run takes no blow.
void raidStrike(GameViewModel& model);

}  // namespace tarnwick::standin

namespace tarnwick {
using standin::raidStrike;
}  // namespace tarnwick
