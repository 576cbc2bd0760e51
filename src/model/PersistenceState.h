// The game model's persistence: where the game is stored, the batched save,
// the one writer every preference blob goes through, and the loader of the
// saved game.
//
// Every blob is written by `writeStoredData`, which skips bytes it has
// already written under the key and tells the cloud-save service about real
// changes. Stored bytes that fail to load are never lost: before the first
// write over such a key they are copied to the same key plus ".unreadable".
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "model/SavedGame.h"
#include "support/Observable.h"
#include "support/PreferencesStore.h"
#include "support/Scheduler.h"

namespace tarnwick {

class GameViewModel;

// Raw preference bytes as the model handles them.
using StoredBytes = std::string;

inline constexpr std::string_view kUnreadableSuffix = ".unreadable";

class PersistenceState {
 public:
  // --- state (const after construction unless noted)
  PreferencesStore* saveDefaults = nullptr;  // none: nothing is read or written
  double saveBatch = 60;                     // seconds from the first change to its save
  // The waiting save, by its number; none while no save is pending.
  Observable<std::optional<std::uint64_t>> pendingSave;
  // What this process last wrote (bytes) or removed (none) under each key.
  std::map<std::string, std::optional<StoredBytes>, std::less<>> storedData;

  // --- operations
  // Asks for a save in `saveBatch`; nothing when one is already pending.
  void scheduleSave();
  // Cancels the pending save and saves everything now.
  void saveNow();
  // The writer: stores the bytes under the key (none removes it), skipping
  // bytes it wrote last time and marking the cloud copy dirty on a change.
  void writeStoredData(std::optional<StoredBytes> bytes, std::string_view key);
  // Reads, checks and applies the saved game stored under `key`; false when
  // there was nothing there or it could not be read (the game is unchanged).
  bool loadSavedGame(std::string_view key = "Mirefold.savedGame.v1");
  // Checks and applies saved-game bytes as the load does. Bytes read from
  // the store under `sourceKey` that do not make a sound game are noted as
  // unreadable there; bytes from memory have no key.
  bool applySavedGame(std::string_view bytes, std::optional<std::string_view> sourceKey);
  // The saved-game record of the game as it stands.
  SavedGame currentSavedGame() const;
  // Cancels the pending save, if any, without saving.
  void cancelPendingSave();

  // The install's device id: the stored one, else a new lower-case UUID
  // (stored when there is a store).
  static std::string leaderboardDeviceID(PreferencesStore* store);

  // --- helpers shared by the loaders
  std::optional<StoredBytes> storedBytes(std::string_view key) const;
  // Notes that the bytes stored under `key` could not be read back, so that
  // they are kept aside before anything overwrites them.
  void noteUnreadable(std::string_view key, StoredBytes bytes);
  // Removes a key straight from the store (outside the writer), keeping
  // unreadable bytes aside first.
  void removeStoredKey(std::string_view key);
  // A record for `key` could not be encoded: its last good bytes stay, and
  // the failure is captured once until the key encodes again.
  void noteEncodeFailure(std::string_view key, const std::string& message);
  void noteEncoded(std::string_view key);

 protected:
  void startSaveTimer();
  // Before a write over `key`: when this launch found its stored bytes
  // unreadable and they are still there, copies them to key + ".unreadable".
  void setAsideUnreadable(std::string_view key);

  Scheduler* scheduler_ = nullptr;
  DelayedCall pendingSaveCall_;
  std::uint64_t nextSaveNumber_ = 1;
  std::map<std::string, StoredBytes, std::less<>> unreadable_;
  std::set<std::string, std::less<>> encodeFailures_;

 private:
  GameViewModel& self();
  const GameViewModel& self() const;
};

}  // namespace tarnwick
