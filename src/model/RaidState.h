// The raid side of the model as construction, saving and loading need it:
// the mode, the setup draft, the stored run and legacy, the concluded-run
// date, the creature bestiary, and the fight stage with its run mirrors.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "model/ModelRecords.h"
#include "progress/CreatureBestiary.h"
#include "raid/engine/RoguelikeLegacy.h"
#include "raid/engine/RoguelikeRun.h"
#include "support/Date.h"
#include "support/Observable.h"

namespace tarnwick {

class GameViewModel;

inline constexpr std::string_view kModeKey = "Mirefold.mode";
inline constexpr std::string_view kAdventureSetupKey = "Mirefold.adventureSetup.v1";
inline constexpr std::string_view kRunKey = "Mirefold.roguelike.run.v2";
inline constexpr std::string_view kLegacyKey = "Mirefold.roguelike.legacy.v1";
inline constexpr std::string_view kLegacyConcludedKey = "Mirefold.roguelike.legacy.v1.concluded";
inline constexpr std::string_view kCreatureBestiaryKey = "Mirefold.creatureBestiary.v1";

class RaidState {
 public:
  Observable<AdventureSetupDraft> setupDraft;  // did-set stores a changed draft
  Observable<GameMode> mode{GameMode::free};   // did-set rebuilds the stage
  Observable<bool> needsModeSelection{false};
  std::optional<RoguelikeRun> runStorage;  // plain; every change is followed by runChanged
  Observable<std::optional<PetFind>> petFind;
  Observable<std::int64_t> runRevision{0};
  Observable<std::int64_t> runPulse{0};
  bool isOnScreen = true;
  Observable<std::optional<BossFall>> bossFall;
  std::set<std::string> introsShown;
  Observable<FightStage> stage;
  Observable<bool> hasRun{false};
  Observable<std::optional<RoguelikeRun::Phase>> runPhase;
  Observable<bool> runAwaitsChoice{false};
  Observable<RoguelikeLegacy> legacy;  // did-set rebuilds the stage when the chosen pet changed

  Observable<CreatureBestiary> creatureBestiary;
  Observable<std::optional<Date>> concludedRunStart;
  // The concluded-run date last written in this process; the outer none
  // means not yet written.
  std::optional<std::optional<Date>> storedConcludedRunStart;

  // Reads the mode, setup draft, legacy, concluded date and run back.
  void loadRaidState();
  // The player's pick of a mode: ends a classic victory in progress, sets
  // and stores the mode and the draft, leaves the mode picker; raid during
  // the first run ends the first run, classic after a finished rush starts a
  // new one that keeps lifetime data.
  void selectMode(GameMode chosen);
  // Writes the run, the legacy and the concluded-run date.
  void persistRaidState();
  // Rebuilds the fight stage and the run mirrors; writes only on a change.
  void refreshStage();
  // After every change of the stored run.
  void runChanged();
  // The stored run in raid mode, else none.
  const RoguelikeRun* activeRun() const;
  bool isRaidRunActive() const;
  // Notes the current foe in the bestiary.
  void recordBestiaryEncounter();
  // Reads the stored bestiary back, keeping only valid discoveries.
  void loadCreatureBestiary();
  // Writes the bestiary when its bytes differ from the stored ones.
  void saveCreatureBestiary();

  // ---- publication and presentation cues
  // Owes the views one publication of the run, at most one every 2 s of
  // uptime while a window is on screen.
  void scheduleRunPublish();
  // Publishes now.
  void publishRun();
  // After a fight may have been won: notes a fallen realm guardian.
  void announceBossFall();
  // Lights the foe skills a stroke blunted or exploited for 0.7 s.
  void lightFoeSkills(FoeSkillHits hits);
  // Shows the hero hurt for one short step.
  void flashHeroHurt();

 protected:
  void installRaidHooks();

 private:
  GameViewModel& self();
  const GameViewModel& self() const;
  FightStage buildStage() const;
  bool loadingRaidState_ = false;
};

}  // namespace tarnwick
