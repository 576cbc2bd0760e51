// Stand-in for the two services of the raid orchestration that the classic
// strike path calls: the raid strike of one attack, and the throttled
// publication of run and hero changes to the live widgets.
#pragma once

namespace tarnwick {
class GameViewModel;
}

namespace tarnwick::standin {

// One attack in raid mode. The stand-in swings the hero and schedules a
// save; the run takes no blow.
void raidStrike(GameViewModel& model);

// Publishes run and hero changes to the live widgets; there are none yet.
inline void scheduleRunPublish(GameViewModel& /*model*/) {}

}  // namespace tarnwick::standin

namespace tarnwick {
using standin::raidStrike;
using standin::scheduleRunPublish;
}  // namespace tarnwick
