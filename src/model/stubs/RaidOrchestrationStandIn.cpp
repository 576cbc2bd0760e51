#include "model/stubs/RaidOrchestrationStandIn.h"

#include "model/GameViewModel.h"

namespace tarnwick::standin {

void raidStrike(GameViewModel& model) {
  model.swingHero();
  model.scheduleSave();
}

}  // namespace tarnwick::standin
