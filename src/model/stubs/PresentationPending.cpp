// STAND-IN until run publication and the raid presentation cues land:
// nothing is published or lit. Delete this file when they do.
#include "model/GameViewModel.h"

namespace tarnwick {

void RaidState::scheduleRunPublish() {}
void RaidState::publishRun() {}
void RaidState::announceBossFall() {}
void RaidState::lightFoeSkills(FoeSkillHits /*hits*/) {}
void RaidState::flashHeroHurt() {}

}  // namespace tarnwick
