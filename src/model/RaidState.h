// The raid side of the model: the mode, the setup draft, the stored run and
// legacy, the concluded-run date, the creature bestiary, the fight stage with
// its run mirrors, the throttled publication of the run to the views, the pet
// find, and the short-lived presentation cues (treasure shimmer, hurt flash,
// lit foe skills) with the gauges read from the run.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "classic/AbilityMeterReading.h"
#include "model/ModelRecords.h"
#include "heroes/HeroClassKits.h"
#include "raid/engine/RunPhase.h"
#include "raid/engine/RunValues.h"
#include "support/Date.h"
#include "support/MainTimer.h"
#include "support/Observable.h"
#include "support/Task.h"

namespace tarnwick {

class GameViewModel;
struct CreatureBestiary;
struct RoguelikeLegacy;
struct RoguelikeRun;

inline constexpr std::string_view kModeKey = "Mirefold.mode";
inline constexpr std::string_view kAdventureSetupKey = "Mirefold.adventureSetup.v1";
inline constexpr std::string_view kRunKey = "Mirefold.roguelike.run.v2";
inline constexpr std::string_view kLegacyKey = "Mirefold.roguelike.legacy.v1";
inline constexpr std::string_view kLegacyConcludedKey = "Mirefold.roguelike.legacy.v1.concluded";
inline constexpr std::string_view kCreatureBestiaryKey = "Mirefold.creatureBestiary.v1";

class RaidState {
  // The run, the legacy and the bestiary are held apart, so that only their
  // readers need their headers.
  std::unique_ptr<std::optional<RoguelikeRun>> runStorageHeld_;
  std::unique_ptr<Observable<RoguelikeLegacy>> legacyHeld_;
  std::unique_ptr<Observable<CreatureBestiary>> creatureBestiaryHeld_;

 public:
  RaidState();
  ~RaidState();
  RaidState(const RaidState&) = delete;
  RaidState& operator=(const RaidState&) = delete;

  Observable<AdventureSetupDraft> setupDraft;  // did-set stores a changed draft
  Observable<GameMode> mode{GameMode::free};   // did-set rebuilds the stage
  Observable<bool> needsModeSelection{false};
  std::optional<RoguelikeRun>& runStorage;  // plain; every change is followed by runChanged
  Observable<std::optional<PetFind>> petFind;
  Observable<std::int64_t> runRevision{0};
  Observable<std::int64_t> runPulse{0};
  Observable<std::optional<BossFall>> bossFall;
  std::set<std::string> introsShown;
  Observable<FightStage> stage;
  Observable<bool> hasRun{false};
  Observable<std::optional<RunPhase>> runPhase;
  Observable<bool> runAwaitsChoice{false};
  Observable<RoguelikeLegacy>& legacy;  // did-set rebuilds the stage when the chosen pet changed

  Observable<CreatureBestiary>& creatureBestiary;
  Observable<std::optional<Date>> concludedRunStart;
  // The concluded-run date last written in this process; the outer none
  // means not yet written.
  std::optional<std::optional<Date>> storedConcludedRunStart;

  // Reads the mode, setup draft, legacy, concluded date and run back.
  void loadRaidState();
  // What the loaders accept of stored bytes: a run that decodes and is
  // sound to resume (repaired), a legacy that decodes (migrated), a bestiary
  // that decodes (valid discoveries only); none for anything else.
  static std::optional<RoguelikeRun> readStoredRun(std::string_view bytes);
  static std::optional<RoguelikeLegacy> readStoredLegacy(std::string_view bytes);
  static std::optional<CreatureBestiary> readStoredBestiary(std::string_view bytes);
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
  // Holds a raid stroke's run notices for one: while a hold lives, a change
  // that leaves the fight going is only noted, and the hold's end (or an
  // earlier release) gives the one notice, so the stage is rebuilt once a
  // stroke. A change that ends the fight or the run is announced at once,
  // as without a hold.
  class RunChangeHold {
   public:
    explicit RunChangeHold(RaidState& state) : state_(&state) { ++state.runChangeHolds_; }
    ~RunChangeHold() { release(); }
    RunChangeHold(const RunChangeHold&) = delete;
    RunChangeHold& operator=(const RunChangeHold&) = delete;
    // Ends the hold now: a noted change is announced.
    void release();

   private:
    RaidState* state_;
  };
  // The stored run in raid mode, else none, for the screens: reading it
  // registers `mode` and, in raid mode, `runRevision`, so a screen sees the
  // run at most once every 2 s.
  const RoguelikeRun* activeRun() const;
  // The stored run in either mode (the mode select summarises a raid from
  // classic play too); registers `runRevision`, so it follows the same 2 s
  // publication.
  const RoguelikeRun* storedRun() const;
  // The same for sprite layers and gauges: registers `runPulse` and `mode`,
  // following every change while a window is on screen.
  const RoguelikeRun* liveRun() const;
  // Raid mode with a stored run; registers `mode` and, in raid mode, `hasRun`.
  bool isRaidRunActive() const;
  // Notes the current foe in the bestiary.
  void recordBestiaryEncounter();
  // Reads the stored bestiary back, keeping only valid discoveries.
  void loadCreatureBestiary();
  // Writes the bestiary when its bytes differ from the stored ones.
  void saveCreatureBestiary();
  // Edits the record of the one creature `name` in place (`edit` returns
  // whether it changed anything) and stores the change: only that record is
  // encoded again, and the stored copy is not read back.
  template <class Edit>
  bool editCreatureRecord(std::string_view name, Edit&& edit) {
    return editCreatureRecordWith(
        name, [](void* e, CreatureBestiary& bestiary) -> bool { return (*static_cast<decltype(&edit)>(e))(bestiary); },
        const_cast<void*>(static_cast<const void*>(&edit)));
  }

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

  // Whether any game window is visible. Written only through setOnScreen,
  // which runs the follow-up: coming on screen bumps the pulse and makes an
  // owed publication at once.
  bool isOnScreen() const { return isOnScreen_; }
  void setOnScreen(bool visible);

  // ---- pet find
  // Adopts the run's found pet into the legacy and shows its card once.
  void syncPetFind();
  // The pet-find card's continue action.
  void acknowledgePetFind();
  // The pet for coming runs; none: the hero walks alone.
  void choosePet(std::optional<RaidPet> pet);

  // ---- presentation cues
  // The flag the treasure views animate on, and the treasure it last
  // shimmered (or declined to shimmer) for.
  Observable<bool> treasureSparkle{false};
  Observable<std::int64_t> shimmerToken{0};
  Observable<bool> heroHurt{false};
  // Foe skills to show lit; bit i is skill i of the current foe.
  Observable<FoeSkillHits> litFoeSkills;
  // Uptime until which the lit skills stay lit.
  double litFoeSkillsUntil = 0;
  // The desktop's reduce-motion setting, read when an effect starts; the
  // application fills it from the desktop (off where nothing answers).
  std::function<bool()> reduceMotion = [] { return false; };

  // Starts the shimmer once per waiting treasure, in raid mode only.
  void refreshTreasureShimmer();
  // Stops a running shimmer and clears the sparkle (the shimmer setting
  // turned off).
  void stopTreasureShimmer();
  // A choice or a reward is waiting: the run awaits a choice (raid), or a
  // classic defeat is unread.
  bool treasureWaiting() const;
  // The identity of the waiting treasure; 0 when none waits.
  std::int64_t treasureToken() const;
  // The rage now and the hero's fury kit, for heroes with one.
  struct RageGauge {
    double rage = 0;
    Fury kit;
    friend bool operator==(const RageGauge&, const RageGauge&) = default;
  };
  std::optional<RageGauge> rageGauge() const;
  // The hero's ability meter now, without the long help; none: no meter.
  std::optional<AbilityMeterReading> abilityMeterReading() const;

 protected:
  void installRaidHooks();

 private:
  GameViewModel& self();
  const GameViewModel& self() const;
  FightStage buildStage() const;
  std::int64_t currentTreasureToken(bool tracked) const;
  bool currentTreasureWaiting(bool tracked) const;
  MainTimer& runPublisher();
  TaskScope& cueTasks();
  Async<void> flagPattern(Observable<bool>* flag, std::vector<bool> values, double step);
  Async<void> clearLitFoeSkillsWhenDue();

  // editCreatureRecord's work, with the edit called through `call(edit, bestiary)`.
  bool editCreatureRecordWith(std::string_view name, bool (*call)(void*, CreatureBestiary&), void* edit);
  // Stores the bestiary after a change of `name`'s record alone.
  void saveCreatureRecord(std::string_view name);
  // Encodes every record again; false when one does not encode.
  bool encodeCreatureRecords();
  // The stored bytes, joined from the encoded records.
  std::string joinedCreatureRecords() const;

  bool loadingRaidState_ = false;
  // The bestiary's stored form, one `"name":{...}` text per creature, so a
  // change encodes only its own record. Any write of `creatureBestiary`
  // other than editCreatureRecord (a load, a reset) makes them stale; the
  // next save encodes them all again.
  std::map<std::string, std::string, std::less<>> creatureRecordTexts_;
  bool creatureRecordTextsFresh_ = false;
  bool editingCreatureRecord_ = false;
  Subscription creatureBestiaryWatch_;
  bool isOnScreen_ = true;
  // Uptime of the last publication; minus infinity: never published.
  double lastRunPublish_ = -std::numeric_limits<double>::infinity();
  bool runPublishPending_ = false;
  // Live run-change holds, and whether a change waits for their end.
  int runChangeHolds_ = 0;
  bool runChangeNoted_ = false;
  std::unique_ptr<MainTimer> runPublisher_;
  TaskHandle shimmerTask_;
  TaskHandle hurtTask_;
  TaskHandle litFoeSkillsTask_;
  // Last, so that its tasks are cancelled before the flags they write go.
  std::unique_ptr<TaskScope> cueTasks_;
};

}  // namespace tarnwick
