// The game model's persistence: where the game is stored, the batched save,
// the one writer every preference blob goes through, and the loader of the
// saved game.
//
// Every blob is written by `writeStoredData`, which skips bytes it has
// already written under the key and tells the cloud-save service about real
// changes to the keys its snapshot carries. Stored bytes that fail to load
// are never lost: before the first write over such a key they are copied to
// the same key plus ".unreadable" (".unreadable.2" and on when an earlier,
// different copy is already kept there).
//
// One save is one transaction: the writes made while a SaveTransaction is
// open reach the store together when the outermost one closes, so a crash
// leaves all of them or none. The writer remembers bytes as written only
// once the store has them; a failed save is tried again by the next one, and
// a save is scheduled after every failure so that one comes.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "support/Observable.h"
#include "support/PreferencesStore.h"
#include "support/Scheduler.h"
#include "support/StorageNotice.h"
#include "support/UnreadableCopy.h"

namespace tarnwick {

class GameViewModel;
struct SavedGame;

// Raw preference bytes as the model handles them.
using StoredBytes = std::string;

class PersistenceState {
 public:
  // Gathers the writes made while it lives into one transaction of the
  // store, committed when the outermost transaction ends. Nests.
  class SaveTransaction {
   public:
    explicit SaveTransaction(PersistenceState& state) : state_(state) { ++state_.openTransactions_; }
    ~SaveTransaction() { state_.closeTransaction(); }
    SaveTransaction(const SaveTransaction&) = delete;
    SaveTransaction& operator=(const SaveTransaction&) = delete;

   private:
    PersistenceState& state_;
  };

  // --- state (const after construction unless noted)
  PreferencesStore* saveDefaults = nullptr;  // none: nothing is read or written
  double saveBatch = 60;                     // seconds from the first change to its save
  // The waiting save, by its number; none while no save is pending.
  Observable<std::optional<std::uint64_t>> pendingSave;
  // What this process last wrote (bytes) or removed (none) under each key.
  std::map<std::string, std::optional<StoredBytes>, std::less<>> storedData;
  // What the player is told about the store (the tray and the window's
  // banner); none without a store.
  std::unique_ptr<StorageNotice> storageNotice;

  // --- operations
  // Asks for a save in `saveBatch`; nothing when one is already pending.
  void scheduleSave();
  // Cancels the pending save and saves everything now.
  void saveNow();
  // The writer: stores the bytes under the key (none removes it), skipping
  // bytes it wrote last time and marking the cloud copy dirty on a change.
  void writeStoredData(std::optional<StoredBytes> bytes, std::string_view key);
  // A value written straight to the store (none removes it), not through the
  // writer: it is neither remembered nor marks the cloud copy. It joins the
  // open transaction; `onWritten` runs once the store has it.
  void writeStoredValue(std::string_view key, std::optional<PrefValue> value, std::function<void()> onWritten = {});
  // Reads, checks and applies the saved game stored under `key`; false when
  // there was nothing there or it could not be read (the game is unchanged).
  bool loadSavedGame(std::string_view key = "Mirefold.savedGame.v1");
  // Checks and applies saved-game bytes as the load does. Bytes read from
  // the store under `sourceKey` that do not make a sound game are noted as
  // unreadable there; bytes from memory have no key.
  bool applySavedGame(std::string_view bytes, std::optional<std::string_view> sourceKey);
  // The saved game in `bytes` when it decodes (old creature names migrated)
  // and makes a sound fight; else none, with the decoder's complaint in
  // `decodeError` when it did not decode.
  static std::optional<SavedGame> readSavedGame(std::string_view bytes, std::string* decodeError = nullptr);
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
  // unreadable and they are still there, copies them to key + ".unreadable"
  // (support/UnreadableCopy.h has the rule) in the same transaction.
  void setAsideUnreadable(std::string_view key);

  Scheduler* scheduler_ = nullptr;
  DelayedCall pendingSaveCall_;
  std::uint64_t nextSaveNumber_ = 1;
  std::map<std::string, StoredBytes, std::less<>> unreadable_;
  std::set<std::string, std::less<>> encodeFailures_;

 private:
  // One write of the open transaction, with what to note once it is stored.
  struct PendingWrite {
    enum class Kind {
      blob,         // through the writer: remembered in storedData, may mark the cloud copy
      unreadable,   // the aside copy of the unreadable bytes noted under `sourceKey`
      value,        // writeStoredValue
    };
    Kind kind = Kind::value;
    std::string key;
    std::optional<PrefValue> value;
    std::optional<StoredBytes> bytes;  // blob: what storedData remembers
    bool changed = false;              // blob: differs from what was stored before
    std::string sourceKey;             // unreadable
    StoredBytes unreadableBytes;       // unreadable
    std::function<void()> onWritten;   // value
  };

  void queueWrite(PendingWrite write);
  void closeTransaction();
  GameViewModel& self();
  const GameViewModel& self() const;

  int openTransactions_ = 0;
  std::vector<PendingWrite> pendingWrites_;
};

}  // namespace tarnwick
