// The raid flow: the player's raid decisions as model operations (mode pick,
// run start, realm, foe and loot choices, relics, abandoning, reset), the
// conclusion of a run into the legacy exactly once, and the fight reports.
//
// Every operation checks its guard first and leaves the model untouched when
// it fails; otherwise it draws its rolls up front, changes a copy of the run
// or the legacy, stores it, sends its analytics event (full-length runs only)
// and persists the raid state.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "heroes/RoguelikeHero.h"
#include "raid/catalogue/RelicItem.h"
#include "raid/engine/RaidDifficulty.h"
#include "raid/engine/RunLength.h"
#include "social/WorldEventTag.h"
#include "support/Date.h"
#include "support/Task.h"

namespace tarnwick {

struct RoguelikeRun;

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

  // ---- flow operations
  // Back to the mode picker.
  void requestModePick();
  // Builds, enters and stores a new run; the stored run is concluded first.
  // A difficulty counts only for a full-length run at a rank the hero has
  // unlocked; a test run passes none.
  void startRaidRun(const RoguelikeHero& hero, RunLength length, std::optional<RaidDifficulty> difficulty);
  // Concludes the stored run and stores none.
  void abandonRun();
  // Takes relic `id` from the run's offers (worn when `wear`); a full-length
  // run unlocks it for good.
  void keepOfferedRelic(const std::string& id, bool wear);
  // Leaves every relic on offer; persists only when that changed the run.
  void leaveOfferedRelics();
  // While choosing a realm.
  void chooseRealm(int64_t index);
  // While choosing a foe: an offer with a world-event tag joins the event
  // first (joinWorldEvent) and is chosen once the join succeeds; any other
  // index is chosen now.
  void chooseFoeOffer(int64_t index);
  // While choosing a foe: starts the fight with offer `index`.
  void chooseFoe(int64_t index);
  // While looting: takes `id` (none leaves the loot), worn when `wear`.
  void chooseLoot(const std::optional<std::string>& id, bool wear);
  // Takes relic `id` from the legacy's vault offers.
  void keepVaultRelic(const std::string& id);
  // The relic worn into coming runs (none takes it off); other slots are
  // ignored by the legacy.
  void equipLegacyRelic(const std::optional<std::string>& id, ItemSlot slot);
  // Forgets the draft, the run, the legacy, the bestiary and the classic game.
  void resetAllProgress();

 protected:
  void installRaidFlowHooks() {}

 private:
  GameViewModel& self();
  const GameViewModel& self() const;
  // Swing over, hero and boss idle.
  void resetStances();
  // Stores `run` and tells the model.
  void storeRun(RoguelikeRun run);
};

}  // namespace tarnwick
