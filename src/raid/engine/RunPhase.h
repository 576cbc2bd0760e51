// Where a raid run stands: the one choice or fight it waits on, or its end.
// Apart from the run itself, so that a reader of the phase alone (the model's
// mirror of it) needs none of the run's header.
#pragma once

namespace tarnwick {

enum class RunPhase {
  choosingRealm,  // picking the next realm from `realmOffers` (runs without a difficulty)
  choosingFoe,    // picking a foe from `offers`
  fighting,       // a fight with `foe` is on
  looting,        // deciding on the loot in `lootIDs`
  dead,           // the hero fell; the run is over
  cleared,        // the last guardian fell, or no realm was left; the run is over
};

}  // namespace tarnwick
