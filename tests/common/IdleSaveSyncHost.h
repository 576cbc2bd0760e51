// A cloud-save host with nothing to save: an account "p-1", a game without
// progress unless told otherwise, and no state to mirror.
#pragma once

#include <optional>
#include <string>

#include "cloudsave/SaveSyncService.h"

namespace tarnwick::testing {

class IdleSaveSyncHost final : public SaveSyncHost {
 public:
  void saveNow() override {}
  bool applyCloudSave(const SaveSnapshot&) override { return true; }
  bool canApplyCloudSave(const SaveSnapshot&) const override { return true; }
  bool hasNoProgress() const override { return noProgress; }
  SaveSnapshotSummary saveSummary() const override { return {}; }
  void refreshSaveSyncState() override {}
  std::optional<std::string> syncAccountID() const override { return "p-1"; }

  bool noProgress = true;
};

}  // namespace tarnwick::testing
