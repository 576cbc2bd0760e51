// Small raid runs for the model's tests, built in code rather than JSON.
#pragma once

#include <string>

#include "ModelFixture.h"
#include "raid/catalogue/Bestiary.h"
#include "raid/catalogue/RealmCatalogue.h"
#include "raid/engine/RoguelikeRun.h"

namespace tarnwick::testing_model {

// The id of realm `index` in catalogue order.
inline std::string realmID(std::size_t index) { return RoguelikeDungeon::all().at(index).id; }

// The classic ladder's boss of `level`: a name whose classic level is known.
inline std::string ladderName(int level) { return std::string(Bestiary::legacyBosses()[level - 1]); }

inline FoeOffer offer(std::string name, int level, FoeThreat threat, std::string realm) {
  FoeOffer foe;
  foe.name = std::move(name);
  foe.level = level;
  foe.threat = threat;
  foe.realmID = std::move(realm);
  return foe;
}

// A wizard fighting a standard foe at half health in the first realm.
inline RoguelikeRun fightingRun() {
  RoguelikeRun run;
  run.heroID = "wizard";
  run.startedAt = Date{12.5};
  run.realmIDs = {realmID(0)};
  run.phase = RoguelikeRun::Phase::fighting;
  run.level = 3;
  run.foe = offer(ladderName(42), 5, FoeThreat::standard, realmID(0));
  run.enemyMaxHP = 100;
  run.enemyHP = 50;
  run.health = 80;
  return run;
}

}  // namespace tarnwick::testing_model
