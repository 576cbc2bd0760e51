// Stand-in for what the model uses of the raid run engine and is not built
// yet: the load-time repair of a stored run, which repairs nothing here.
#pragma once

#include "raid/engine/RoguelikeLegacy.h"
#include "raid/engine/RoguelikeRun.h"

namespace tarnwick::standin {

// The load-time repair of a decoded run; returns the run unchanged.
inline RoguelikeRun repairStoredRun(RoguelikeRun run) { return run; }

}  // namespace tarnwick::standin

namespace tarnwick {
using standin::repairStoredRun;
}  // namespace tarnwick
