// SaveSyncService: keeps the local game in step with the one cloud copy of
// the player's leaderboard account.
//
// A change (`markDirty`) schedules an upload `debounce` seconds after the
// first change that found none pending; later changes ride along. A check
// fetches the server copy and takes it silently when that is safe (nothing
// unsent here, or nothing worth keeping), else raises a `SaveConflict` that
// the player settles with `resolve`. A copy the game cannot read (a newer
// version's, or a damaged one) is never taken as agreed: it stands as a
// conflict whose other side does not open here, so no upload replaces it
// unless the player keeps this computer's copy. One side always wins whole; nothing is
// ever merged. The service's own state lives in six preference keys with
// the server's storage suffix.
//
//   SaveSyncService sync({.defaults = &prefs, .suffix = suffix, .transport = transport,
//                         .enabled = [] { return true; }, .scheduler = &scheduler,
//                         .host = &game, .hostAlive = game.lifetimeToken()});
//   sync.startMonitoring();        // the start check, wake and network triggers
//   sync.markDirty();              // after every write of the synced state
//   co_await sync.check(true);     // forced: no 60 s rule, no joining
//
// Every exchange with the server runs in one exclusive section, so at most
// one request is in flight; unforced checks that arrive during a check join
// it. Threads: main thread only, destruction included.
#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cloudsave/SaveConflict.h"
#include "cloudsave/SaveSnapshot.h"
#include "cloudsave/SaveSyncHost.h"
#include "cloudsave/SaveTransport.h"
#include "cloudsave/SyncTriggers.h"
#include "support/PreferencesStore.h"
#include "support/Result.h"
#include "support/Scheduler.h"
#include "support/Task.h"

namespace tarnwick {

class SaveSyncService {
 public:
  struct Setup {
    PreferencesStore* defaults = nullptr;
    std::string suffix;
    std::shared_ptr<SaveSyncTransport> transport;
    // Whether sync may run now; asked afresh before every check and upload.
    std::function<bool()> enabled;
    double debounce = 20;
    std::function<std::optional<std::string>()> deviceNameSource;
    // The main thread's scheduler; Scheduler::main() when none.
    Scheduler* scheduler = nullptr;
    // The host and a token that expires with it (the service never keeps
    // the host alive and never reaches it once it is gone).
    SaveSyncHost* host = nullptr;
    std::weak_ptr<void> hostAlive;
    // The platform's triggers; either may be absent (nothing then fires).
    std::shared_ptr<WakeSource> wake;
    std::shared_ptr<NetworkPathSource> networkPath;
  };

  explicit SaveSyncService(Setup setup);
  ~SaveSyncService();
  SaveSyncService(const SaveSyncService&) = delete;
  SaveSyncService& operator=(const SaveSyncService&) = delete;

  const Setup& setup() const { return setup_; }
  bool isEnabled() const { return setup_.enabled && setup_.enabled(); }
  SaveSyncHost* host() const { return setup_.hostAlive.expired() ? nullptr : setup_.host; }

  // Fetches the server copy and reconciles. An unforced check joins a
  // running one, and is skipped within 60 s of the last fetch that reached
  // the server; a forced one always fetches (after a running one).
  Async<void> check(bool force);
  // Records that the local save changed and schedules the upload; ignored
  // while a server copy is being applied. Does not ask `enabled`.
  void markDirty();
  // Settles the pending conflict: `keepOtherMac` applies the current server
  // copy, `keepThisMac` force-uploads the local one. Without a pending
  // conflict nothing happens. A failure leaves the conflict pending.
  Async<Status<SaveSyncError>> resolve(SaveConflictChoice choice);
  bool hasConflict() const { return conflict.has_value(); }
  // The start check and the wake and network triggers; once only.
  void startMonitoring();

  // Applies a server copy whole, with dirty marking suspended; false (and
  // nothing written or recorded) when its payload does not decode or the
  // host cannot read it.
  bool applyServerCopy(const ServerSave& save);

  // The key `name` ("Mirefold.cloudSave.dirty", …) with the suffix.
  std::string key(std::string_view name) const;
  // The stored state, as its keys read.
  bool dirtyFlag() const;
  std::int64_t storedRevision() const;
  std::optional<std::string> sentFingerprint() const;
  std::optional<std::string> storedAccount() const;
  bool uploadPending() const { return uploadTask_.has_value() && uploadTask_->isRunning(); }
  bool isUploadBlocked() const { return uploadBlocked_; }
  bool isMonitoring() const { return monitoring_; }

  // Observed by the host's `refreshSaveSyncState`.
  std::optional<SaveConflict> conflict;
  bool isOnline = true;
  bool suspended = false;
  std::uint64_t dirtyGeneration = 0;

 private:
  class Section;
  class WaitGuard;
  class CheckRun;
  struct Waiter;

  // Returns once the exclusive section is free; the caller then takes it
  // with a `Section` before its next suspension.
  Async<void> waitForSection();
  // Hands a free section to the first waiter, if any.
  void handOn();
  Async<void> fetchAndReconcile();
  void reconcileCopy(const ServerSave& save, bool& uploadAfter);
  Async<void> uploadIfDirty();
  void scheduleUpload();
  Async<void> debouncedUpload();
  // Applies a server copy that is safe to take silently; one this version
  // cannot open is never taken as agreed: it raises a conflict instead, so
  // that nothing replaces it without the player's choice.
  void takeServerCopy(const ServerSave& save);
  // Whether the host could apply the copy: its payload decodes and reads.
  bool opensHere(const ServerSave& save) const;
  void raiseConflict(const ServerSave& save);
  void reconcileAccount();
  void clearConflict();
  void setOnline(bool online);
  std::optional<SaveUpload> makeUpload(std::int64_t baseRevision, bool force);
  bool matchesSent(const ServerSave& save) const;
  const std::optional<std::string>& deviceName();
  std::string deviceId();
  Async<void> wakeCheck();
  Async<void> pathReport(bool satisfied);

  void setDirty(bool dirty);
  void setRevision(std::int64_t revision);
  void setSent(const std::optional<std::string>& fingerprint);

  Setup setup_;
  Scheduler& scheduler_;
  std::optional<std::optional<std::string>> deviceName_;
  std::optional<ServerSave> pendingRemote_;
  bool busy_ = false;
  std::list<std::shared_ptr<Waiter>> waiting_;
  bool checking_ = false;
  std::vector<Promise<bool>> joiners_;
  std::optional<double> lastCheck_;
  std::optional<TaskHandle> uploadTask_;
  bool uploadBlocked_ = false;
  bool monitoring_ = false;
  bool pathLost_ = false;
  // Expires with the service; the platform sources' handlers check it.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  TaskScope tasks_;
};

}  // namespace tarnwick
