// The raid flow: the player's raid decisions as model operations (mode pick,
// run start, realm, foe and loot choices, relics, abandoning, reset), the
// conclusion of a run into the legacy exactly once, and the fight reports.
#pragma once

#include <cstdint>
#include <optional>

#include "support/Date.h"

namespace tarnwick {

class GameViewModel;

class RaidFlowState {
 public:
  // Records the stored run's outcome in the legacy once per run (by its
  // start date) and reports its end; the run stays stored. Callers persist.
  void concludeRun();
  // Reports a won fight of a full-length run; `levelBefore` is the hero's
  // level before the fight's experience.
  void reportRaidFightWon(int64_t levelBefore);

  // When the current fight was chosen (system clock) and the hero's lowest
  // health fraction in it; cleared by the fight report and the conclusion.
  std::optional<Date> raidFightStartedAt;
  std::optional<double> raidFightLowestHealth;

 protected:
  void installRaidFlowHooks() {}

 private:
  GameViewModel& self();
  const GameViewModel& self() const;
};

}  // namespace tarnwick
