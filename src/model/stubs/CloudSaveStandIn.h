// Stand-in for the cloud-save service: its construction fields, the host
// protocol the model answers, dirty marking, checks, the start of
// monitoring, the pending conflict and its settling (all counted or
// scripted; nothing is fetched or uploaded).
// The transport it is given is the real one (cloudsave/SaveTransport.h).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cloudsave/SaveConflict.h"
#include "cloudsave/SaveSnapshot.h"
#include "cloudsave/SaveTransport.h"
#include "server/LeaderboardService.h"
#include "support/Date.h"
#include "support/Json.h"
#include "support/Observable.h"
#include "support/PreferencesStore.h"
#include "support/Result.h"
#include "support/Task.h"

namespace tarnwick::standin {

// What the service asks of the game.
class SaveSyncHost {
 public:
  virtual ~SaveSyncHost() = default;
  virtual void saveNow() = 0;
  virtual void applyCloudSave(const SaveSnapshot& snapshot) = 0;
  virtual bool hasNoProgress() const = 0;
  virtual SaveSnapshotSummary saveSummary() const = 0;
  virtual void refreshSaveSyncState() = 0;
  virtual std::optional<std::string> syncAccountID() const = 0;
};

class SaveSyncService {
 public:
  struct Setup {
    PreferencesStore* defaults = nullptr;
    std::string suffix;
    std::shared_ptr<SaveSyncTransport> transport;
    std::function<bool()> enabled;
    double debounce = 20;
    std::function<std::optional<std::string>()> deviceNameSource;
    // The host and a token that expires with it (the service never keeps
    // the host alive and never reaches it once it is gone).
    SaveSyncHost* host = nullptr;
    std::weak_ptr<void> hostAlive;
  };

  explicit SaveSyncService(Setup setup) : setup_(std::move(setup)) {}

  const Setup& setup() const { return setup_; }
  bool isEnabled() const { return setup_.enabled && setup_.enabled(); }
  SaveSyncHost* host() const { return setup_.hostAlive.expired() ? nullptr : setup_.host; }

  // Records that the local save changed; ignored while suspended.
  void markDirty() {
    if (!suspended) ++dirtyGeneration;
  }

  // Fetches the server copy and reconciles; an unforced check is skipped
  // within 60 s of the last one. Here each call only notes its `force`.
  Async<void> check(bool force) {
    checks.push_back(force);
    co_return;
  }
  // Watches wake-ups and the network for checks; here only counted.
  void startMonitoring() { ++monitoringStarts; }

  bool hasConflict() const { return conflict.has_value(); }
  // Settles the pending conflict with the player's choice. Here it fails
  // with `resolveFailure` when a test set one (the conflict stays);
  // otherwise the conflict goes and the host is told.
  Async<Status<SaveSyncError>> resolve(SaveConflictChoice choice) {
    resolutions.push_back(choice);
    if (resolveFailure) co_return fail(*resolveFailure);
    conflict.reset();
    if (SaveSyncHost* game = host()) game->refreshSaveSyncState();
    co_return Status<SaveSyncError>{};
  }

  // Installs a server copy through the host, with dirty marking suspended
  // around it, as the service does when a newer copy arrives.
  void install(const SaveSnapshot& snapshot) {
    SaveSyncHost* game = host();
    if (!game) return;
    suspended = true;
    game->applyCloudSave(snapshot);
    suspended = false;
  }

  std::vector<bool> checks;  // the `force` of every check, in order
  int monitoringStarts = 0;
  std::vector<SaveConflictChoice> resolutions;
  std::optional<SaveSyncError> resolveFailure;

  std::optional<SaveConflict> conflict;
  bool isOnline = true;
  bool suspended = false;
  std::uint64_t dirtyGeneration = 0;

 private:
  Setup setup_;
};

}  // namespace tarnwick::standin

namespace tarnwick {
using standin::SaveSyncHost;
using standin::SaveSyncService;
}  // namespace tarnwick
