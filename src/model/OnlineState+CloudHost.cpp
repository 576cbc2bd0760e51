// The model as the cloud-save service's host: installing a server copy of
// the game, describing the local game, whether it holds progress, mirroring
// the service's state, and settling a save conflict.

#include <cmath>

#include "cloudsave/SaveSyncService.h"
#include "model/GameViewModel.h"
#include "model/SavedGame.h"
#include "progress/CreatureBestiary.h"
#include "raid/catalogue/RealmCatalogue.h"
#include "raid/engine/RoguelikeLegacy.h"
#include "raid/engine/RoguelikeRun.h"
#include "support/Analytics.h"

namespace tarnwick {

namespace {

std::optional<StoredBytes> asStored(const std::optional<SaveSnapshot::Bytes>& bytes) {
  if (!bytes) return std::nullopt;
  return StoredBytes(bytes->begin(), bytes->end());
}

std::optional<PrefValue> dataValue(const std::optional<SaveSnapshot::Bytes>& bytes) {
  if (!bytes) return std::nullopt;
  return PrefValue(PrefValue::Data(bytes->begin(), bytes->end()));
}

// The first blob of the snapshot that the loaders would not take, by key;
// none when every present one reads.
std::optional<std::string_view> unreadableBlob(const SaveSnapshot& snapshot) {
  if (auto bytes = asStored(snapshot.classic); bytes && !PersistenceState::readSavedGame(*bytes)) return kSavedGameKey;
  if (auto bytes = asStored(snapshot.run); bytes && !RaidState::readStoredRun(*bytes)) return kRunKey;
  if (auto bytes = asStored(snapshot.legacy); bytes && !RaidState::readStoredLegacy(*bytes)) return kLegacyKey;
  if (auto bytes = asStored(snapshot.bestiary); bytes && !RaidState::readStoredBestiary(*bytes))
    return kCreatureBestiaryKey;
  return std::nullopt;
}

}  // namespace

bool GameViewModel::canApplyCloudSave(const SaveSnapshot& snapshot) const {
  return saveDefaults && !unreadableBlob(snapshot);
}

bool GameViewModel::applyCloudSave(const SaveSnapshot& snapshot) {
  PreferencesStore* store = saveDefaults;
  if (!store) return false;
  // A copy this version cannot read (a newer game's, or a damaged one)
  // would replace the local run, legacy or bestiary with nothing: it
  // installs nothing, and the sync service leaves it on the server for the
  // player to decide.
  if (auto key = unreadableBlob(snapshot)) {
    Analytics::captureError("save_decode", "cloud copy: " + std::string(*key) + " does not read");
    return false;
  }

  cancelPendingSave();
  cancelVictorySequence();

  {
    // Straight to the store, in one transaction; a copy without a saved
    // game keeps the local one.
    SaveTransaction transaction(*this);
    if (snapshot.classic) writeStoredValue(kSavedGameKey, dataValue(snapshot.classic));
    writeStoredValue(kRunKey, dataValue(snapshot.run));
    writeStoredValue(kLegacyKey, dataValue(snapshot.legacy));
    writeStoredValue(kLegacyConcludedKey,
                     snapshot.legacyConcluded ? std::optional(PrefValue(*snapshot.legacyConcluded)) : std::nullopt);
    writeStoredValue(kCreatureBestiaryKey, dataValue(snapshot.bestiary));
    writeStoredValue(kModeKey, snapshot.mode ? std::optional(PrefValue(*snapshot.mode)) : std::nullopt);
  }
  // The next save compares with what the store holds now.
  storedData.clear();
  storedConcludedRunStart.reset();

  defeatInProgress.set(false);
  combatHits.set({});
  inputGate.set(CombatInputGate{});
  markDefeatsRead();
  stopCombatCue();

  runStorage.reset();
  runChanged();
  legacy.set(RoguelikeLegacy{});
  concludedRunStart.set(std::nullopt);
  needsModeSelection.set(false);
  mode.set(GameMode::free);

  creatureBestiary.set(CreatureBestiary{});
  loadCreatureBestiary();

  swingEnd = -std::numeric_limits<double>::infinity();
  heroStance.set(HeroPose::idle());
  bossStance.set(BossPose::idle);

  // A test rush in progress is abandoned.
  writeStoredValue(kSavedGameTestKey, std::nullopt);
  classicTest.set(false);

  loadSavedGame(kSavedGameKey);
  loadRaidState();

  // A first run that receives a game with progress leaves onboarding.
  if (isFirstRun.peek() && !hasNoProgress() && hasKeyboardAccess.peek()) {
    store->setBool(kFirstKillSeenKey, true);
    completeFirstRun();
  }
  refreshCurrentDamage();
  bringMissionsUpToDate();
  checkAchievements(std::nullopt, false);
  autoBuyWeapons();
  refreshStage();
  updateGuardianPhase();
  refreshMissionsReady();
  if (!needsModeSelection.peek()) recordBestiaryEncounter();
  saveNow();
  return true;
}

SaveSnapshotSummary GameViewModel::saveSummary() const {
  SaveSnapshotSummary summary;
  summary.classic.bossLevel = bossLevel.peek();
  summary.classic.bossName = currentEncounterName();
  summary.classic.creatureID = currentEncounterName();
  summary.classic.gold = gold.peek();
  summary.classic.heroID = classicHeroID.peek();
  if (runStorage) {
    const RoguelikeRun& run = *runStorage;
    SaveSnapshotSummary::Raid raid;
    raid.heroClass = run.heroID;
    const std::string realmID = run.foe ? run.foe->realmID : run.realmIDs.empty() ? std::string() : run.realmIDs.back();
    raid.realm = RoguelikeDungeon::named(realmID).title;
    if (run.phase == RoguelikeRun::Phase::fighting) {
      if (run.foe) {
        raid.foeName = run.foe->name;
      } else if (!run.offers.empty()) {
        raid.foeName = run.offers.front().name;
      }
    }
    raid.heirlooms = static_cast<std::int64_t>(legacy.peek().unlockedIDs.size());
    summary.raid = std::move(raid);
  }
  summary.updatedAt = missionDate();
  return summary;
}

bool GameViewModel::hasNoProgress() const {
  const bool classicUntouched = isFirstRun.peek() || (bossLevel.peek() <= 1 && !isComplete.peek());
  return classicUntouched && !runStorage && legacy.peek() == RoguelikeLegacy{};
}

void GameViewModel::refreshSaveSyncState() {
  const std::optional<SaveConflict> conflict = saveSync ? saveSync->conflict : std::nullopt;
  if (!saveConflict.peek() && conflict) Analytics::capture("save_conflict_raised");
  saveConflict.set(conflict);
  saveSyncOnline.set(saveSync ? saveSync->isOnline : true);
}

std::optional<std::string> GameViewModel::syncAccountID() const {
  const auto& account = leaderboardAccount.peek();
  return account ? std::optional(account->id) : std::nullopt;
}

Async<Status<SaveSyncError>> OnlineState::resolveSaveConflict(SaveConflictChoice choice) {
  if (saveSync && saveSync->hasConflict()) {
    Status<SaveSyncError> settled = co_await saveSync->resolve(choice);
    if (settled)
      Analytics::capture("save_conflict_resolved",
                         {{"choice", choice == SaveConflictChoice::keepThisMac ? "this_mac" : "other_mac"}});
    co_return settled;
  }
  saveConflict.set(std::nullopt);
  co_return Status<SaveSyncError>{};
}

}  // namespace tarnwick
