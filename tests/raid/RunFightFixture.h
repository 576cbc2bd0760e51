// A raid run in a fight, for the blow, clock and victory tests.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "raid/engine/RoguelikeRun.h"

namespace tarnwick::testing {

inline constexpr Date kFightNow{800000000};
inline const std::vector<double> kFightRolls{0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.3, 0.9, 0.9, 0.5, 0.5, 0.2, 0.7};

inline FoeOffer fightOffer(std::string name = "Troll", int level = 1, FoeThreat threat = FoeThreat::standard,
                           std::string realmID = "forgotten-catacomb") {
  FoeOffer offer;
  offer.name = std::move(name);
  offer.level = level;
  offer.threat = threat;
  offer.realmID = std::move(realmID);
  offer.reward = FoeReward::none();
  return offer;
}

// A run of `heroID` that has just begun a fight with `offer`.
inline RoguelikeRun fightingRun(std::string heroID = "rogue", FoeOffer offer = fightOffer()) {
  RoguelikeRun run;
  run.heroID = std::move(heroID);
  run.startedAt = Date{1000};
  run.realmsStored = 5;
  run.realmIDs = {offer.realmID};
  run.phase = RoguelikeRun::Phase::choosingFoe;
  run.offers = {std::move(offer)};
  run.chooseFoe(0);
  return run;
}

// A run not begun yet: a five-realm path, with or without a difficulty (its
// band's first level and climb) and a prologue.
inline RoguelikeRun unstartedRun(std::optional<RaidDifficulty> difficulty, bool prologue) {
  RoguelikeRun run;
  run.heroID = "knight";
  run.startedAt = Date{1000};
  run.realmsStored = 5;
  run.prologueStored = prologue;
  run.difficultyStored = difficulty;
  if (difficulty) {
    run.climbStored = difficulty->bandStart();
    run.level = difficulty->bandStart();
  }
  return run;
}

}  // namespace tarnwick::testing
