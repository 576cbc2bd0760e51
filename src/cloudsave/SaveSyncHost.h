// What the cloud-save service asks of the game (cloudsave/SaveSyncService.h);
// the game model answers it.
#pragma once

#include <optional>
#include <string>

#include "cloudsave/SaveSnapshot.h"

namespace tarnwick {

// What the service asks of the game.
class SaveSyncHost {
 public:
  virtual ~SaveSyncHost() = default;
  // Writes the game's current state into its preferences at once.
  virtual void saveNow() = 0;
  // Writes the snapshot into the preferences and reloads the game from them;
  // false, with nothing written, when the game cannot read the snapshot (a
  // newer version's, or a damaged one).
  virtual bool applyCloudSave(const SaveSnapshot& snapshot) = 0;
  // Whether applyCloudSave would take the snapshot; nothing is written.
  virtual bool canApplyCloudSave(const SaveSnapshot& snapshot) const = 0;
  // The local game holds nothing worth keeping.
  virtual bool hasNoProgress() const = 0;
  // The local game's summary, dated now.
  virtual SaveSnapshotSummary saveSummary() const = 0;
  // Called whenever `conflict` or `isOnline` changed.
  virtual void refreshSaveSyncState() = 0;
  // The leaderboard account's id, if any.
  virtual std::optional<std::string> syncAccountID() const = 0;
};

}  // namespace tarnwick
