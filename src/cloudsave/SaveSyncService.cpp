#include "cloudsave/SaveSyncService.h"

#include <algorithm>
#include <string_view>

#include "support/Json.h"
#include "support/Random.h"

namespace tarnwick {

namespace {

constexpr std::string_view kDirtyKey = "Mirefold.cloudSave.dirty";
constexpr std::string_view kChangedKey = "Mirefold.cloudSave.changed";
constexpr std::string_view kSentKey = "Mirefold.cloudSave.sent";
constexpr std::string_view kRevisionKey = "Mirefold.cloudSave.revision";
constexpr std::string_view kDeviceKey = "Mirefold.cloudSave.device";
constexpr std::string_view kAccountKey = "Mirefold.cloudSave.account";

// Unforced checks reach the server at most this often.
constexpr double kCheckSpacing = 60;

std::string_view textOf(const std::vector<std::uint8_t>& bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace

// A caller waiting for the section.
struct SaveSyncService::Waiter {
  Promise<bool> promise;
  bool handedOver = false;  // resumed by the section's release, not yet running
};

// Holds the section; leaving it, also when the task is cancelled inside,
// hands it to the first waiter.
class SaveSyncService::Section {
 public:
  explicit Section(SaveSyncService& service) : service_(service) { service_.busy_ = true; }
  ~Section() {
    service_.busy_ = false;
    service_.handOn();
  }
  Section(const Section&) = delete;
  Section& operator=(const Section&) = delete;

 private:
  SaveSyncService& service_;
};

// A waiter's place in line. A waiter whose task is cancelled leaves the line,
// or, when the section was already handed to it, hands it on.
class SaveSyncService::WaitGuard {
 public:
  WaitGuard(SaveSyncService& service, std::shared_ptr<Waiter> waiter)
      : service_(service), waiter_(std::move(waiter)) {}
  ~WaitGuard() {
    if (resumed_) return;
    auto& line = service_.waiting_;
    if (auto it = std::find(line.begin(), line.end(), waiter_); it != line.end()) {
      line.erase(it);
    } else if (waiter_->handedOver) {
      service_.handOn();
    }
  }
  WaitGuard(const WaitGuard&) = delete;
  WaitGuard& operator=(const WaitGuard&) = delete;
  void resumed() { resumed_ = true; }

 private:
  SaveSyncService& service_;
  std::shared_ptr<Waiter> waiter_;
  bool resumed_ = false;
};

// A running check: ending it, however it ends, releases the checks that
// joined it.
class SaveSyncService::CheckRun {
 public:
  explicit CheckRun(SaveSyncService& service) : service_(service) { service_.checking_ = true; }
  ~CheckRun() {
    service_.checking_ = false;
    std::vector<Promise<bool>> joiners = std::exchange(service_.joiners_, {});
    for (const Promise<bool>& joiner : joiners) joiner.fulfill(true);
  }
  CheckRun(const CheckRun&) = delete;
  CheckRun& operator=(const CheckRun&) = delete;

 private:
  SaveSyncService& service_;
};

SaveSyncService::SaveSyncService(Setup setup)
    : setup_(std::move(setup)),
      scheduler_(setup_.scheduler ? *setup_.scheduler : Scheduler::main()),
      tasks_(scheduler_) {}

SaveSyncService::~SaveSyncService() {
  // The tasks' guards still reach the members, so they end first.
  tasks_.cancelAll();
}

// ------------------------------------------------------------------ keys

std::string SaveSyncService::key(std::string_view name) const {
  std::string text(name);
  text += setup_.suffix;
  return text;
}

bool SaveSyncService::dirtyFlag() const {
  if (!setup_.defaults) return true;
  const std::optional<PrefValue> value = setup_.defaults->object(key(kDirtyKey));
  if (value) {
    if (const bool* flag = value->getIf<bool>()) return *flag;
  }
  return true;
}

std::int64_t SaveSyncService::storedRevision() const {
  if (!setup_.defaults) return 0;
  return setup_.defaults->intValue(key(kRevisionKey)).value_or(0);
}

std::optional<std::string> SaveSyncService::sentFingerprint() const {
  if (!setup_.defaults) return std::nullopt;
  return setup_.defaults->stringValue(key(kSentKey));
}

std::optional<std::string> SaveSyncService::storedAccount() const {
  if (!setup_.defaults) return std::nullopt;
  return setup_.defaults->stringValue(key(kAccountKey));
}

void SaveSyncService::setDirty(bool dirty) {
  if (setup_.defaults) setup_.defaults->setBool(key(kDirtyKey), dirty);
}

void SaveSyncService::setRevision(std::int64_t revision) {
  if (setup_.defaults) setup_.defaults->setInt(key(kRevisionKey), revision);
}

void SaveSyncService::setSent(const std::optional<std::string>& fingerprint) {
  if (!setup_.defaults) return;
  if (fingerprint) {
    setup_.defaults->setString(key(kSentKey), *fingerprint);
  } else {
    setup_.defaults->remove(key(kSentKey));
  }
}

std::string SaveSyncService::deviceId() {
  if (setup_.defaults) {
    if (std::optional<std::string> stored = setup_.defaults->stringValue(key(kDeviceKey))) return *stored;
  }
  std::string id = randomLowercaseUUID();
  if (setup_.defaults) setup_.defaults->setString(key(kDeviceKey), id);
  return id;
}

const std::optional<std::string>& SaveSyncService::deviceName() {
  if (!deviceName_) {
    deviceName_.emplace(setup_.deviceNameSource ? setup_.deviceNameSource() : std::nullopt);
  }
  return *deviceName_;
}

bool SaveSyncService::matchesSent(const ServerSave& save) const {
  const std::optional<std::string> sent = sentFingerprint();
  if (!sent) return false;
  const std::optional<std::string> print = SaveSnapshot::fingerprint(save.payload);
  return print && *print == *sent;
}

// --------------------------------------------------------- the section

Async<void> SaveSyncService::waitForSection() {
  while (busy_) {
    auto [promise, future] = makePromise<bool>(scheduler_);
    auto waiter = std::make_shared<Waiter>(Waiter{promise});
    waiting_.push_back(waiter);
    WaitGuard guard(*this, waiter);
    co_await future;
    guard.resumed();
  }
}

void SaveSyncService::handOn() {
  if (busy_ || waiting_.empty()) return;
  std::shared_ptr<Waiter> first = waiting_.front();
  waiting_.pop_front();
  first->handedOver = true;
  first->promise.fulfill(true);
}

// ---------------------------------------------------------------- checks

Async<void> SaveSyncService::check(bool force) {
  if (!isEnabled()) co_return;
  if (checking_ && !force) {
    auto [promise, future] = makePromise<bool>(scheduler_);
    joiners_.push_back(promise);
    co_await future;
    co_return;
  }
  if (!checking_ && !force && lastCheck_ && scheduler_.uptime() - *lastCheck_ < kCheckSpacing) co_return;
  co_await waitForSection();
  Section section(*this);
  CheckRun run(*this);
  co_await fetchAndReconcile();
}

Async<void> SaveSyncService::fetchAndReconcile() {
  reconcileAccount();
  const SaveFetchOutcome fetched = co_await setup_.transport->fetch();
  if (fetched.kind != SaveFetchOutcome::Kind::unreachable) lastCheck_ = scheduler_.uptime();
  switch (fetched.kind) {
    case SaveFetchOutcome::Kind::copy: {
      setOnline(true);
      bool uploadAfter = false;
      if (fetched.save) reconcileCopy(*fetched.save, uploadAfter);
      if (uploadAfter) co_await uploadIfDirty();
      break;
    }
    case SaveFetchOutcome::Kind::none:
      setOnline(true);
      clearConflict();
      if (storedRevision() != 0) {
        setRevision(0);
        setDirty(true);
      }
      co_await uploadIfDirty();
      break;
    case SaveFetchOutcome::Kind::unreachable:
      setOnline(false);
      break;
    case SaveFetchOutcome::Kind::rejected:
      setOnline(true);
      break;
  }
}

void SaveSyncService::reconcileCopy(const ServerSave& save, bool& uploadAfter) {
  // Our own upload whose answer never arrived.
  if (save.revision != storedRevision() && matchesSent(save)) {
    setRevision(save.revision);
    setSent(std::nullopt);
  }
  if (save.revision == storedRevision()) {
    clearConflict();
    uploadAfter = true;
    return;
  }
  if (!dirtyFlag()) {
    takeServerCopy(save);
  } else if (SaveSyncHost* game = host(); game && game->hasNoProgress()) {
    takeServerCopy(save);
  } else {
    raiseConflict(save);
  }
}

// --------------------------------------------------------------- uploads

Async<void> SaveSyncService::uploadIfDirty() {
  // A 409 that holds our own copy is answered by one more upload on its
  // revision; a server that keeps answering so is not followed further.
  for (int attempt = 0; attempt < 2; ++attempt) {
    reconcileAccount();
    SaveSyncHost* game = host();
    if (!isEnabled() || conflict || !dirtyFlag() || uploadBlocked_ || !game) co_return;
    // An empty game never replaces a server copy this install has not seen.
    if (game->hasNoProgress() && storedRevision() == 0) co_return;
    std::optional<SaveUpload> upload = makeUpload(storedRevision(), false);
    if (!upload) co_return;
    const std::uint64_t generation = dirtyGeneration;
    setSent(SaveSnapshot::fingerprint(upload->payload));
    const SaveUploadOutcome sent = co_await setup_.transport->upload(std::move(*upload));
    switch (sent.kind) {
      case SaveUploadOutcome::Kind::saved:
        setOnline(true);
        setRevision(sent.revision);
        setSent(std::nullopt);
        if (dirtyGeneration == generation) {
          setDirty(false);
        } else {
          scheduleUpload();
        }
        co_return;
      case SaveUploadOutcome::Kind::conflict: {
        setOnline(true);
        if (!sent.save) co_return;
        const ServerSave& remote = *sent.save;
        if (matchesSent(remote)) {
          if (attempt > 0) co_return;  // as if rejected: the flag stays set
          setRevision(remote.revision);
          setSent(std::nullopt);
          continue;
        }
        if (SaveSyncHost* now = host(); now && now->hasNoProgress()) {
          takeServerCopy(remote);
        } else {
          raiseConflict(remote);
        }
        co_return;
      }
      case SaveUploadOutcome::Kind::tooLarge:
        uploadBlocked_ = true;
        co_return;
      case SaveUploadOutcome::Kind::unreachable:
        setOnline(false);
        co_return;
      case SaveUploadOutcome::Kind::rejected:
        co_return;
    }
  }
}

void SaveSyncService::scheduleUpload() {
  if (uploadTask_ || conflict || !isEnabled()) return;
  uploadTask_ = tasks_.spawn(debouncedUpload());
}

Async<void> SaveSyncService::debouncedUpload() {
  co_await sleepFor(scheduler_, setup_.debounce);
  uploadTask_.reset();
  co_await waitForSection();
  Section section(*this);
  co_await uploadIfDirty();
}

void SaveSyncService::markDirty() {
  if (suspended) return;
  ++dirtyGeneration;
  if (setup_.defaults) {
    if (!dirtyFlag()) setDirty(true);
    setup_.defaults->setDouble(key(kChangedKey), scheduler_.now().secondsSinceReference);
  }
  scheduleUpload();
}

std::optional<SaveUpload> SaveSyncService::makeUpload(std::int64_t baseRevision, bool force) {
  SaveSyncHost* game = host();
  if (!game) return std::nullopt;
  game->saveNow();
  const std::optional<std::string> text = SaveSnapshot::capture(setup_.defaults).canonicalText();
  if (!text) return std::nullopt;
  SaveUpload upload;
  upload.baseRevision = baseRevision;
  upload.deviceId = deviceId();
  upload.deviceName = deviceName();
  upload.summary = game->saveSummary();
  upload.payload.assign(text->begin(), text->end());
  upload.force = force;
  return upload;
}

// ------------------------------------------------------ copies, conflicts

bool SaveSyncService::applyServerCopy(const ServerSave& save) {
  Result<SaveSnapshot, DecodeError> snapshot = decodeJsonText<SaveSnapshot>(textOf(save.payload));
  if (!snapshot) return false;
  SaveSyncHost* game = host();
  if (!game) return false;
  suspended = true;
  const bool applied = game->applyCloudSave(*snapshot);
  suspended = false;
  // A copy the game could not read is not the one the local game is based
  // on: its revision is not recorded, so the next upload meets it as a
  // conflict instead of replacing it.
  if (!applied) return false;
  setRevision(save.revision);
  setDirty(false);
  setSent(std::nullopt);
  ++dirtyGeneration;
  clearConflict();
  return true;
}

void SaveSyncService::takeServerCopy(const ServerSave& save) {
  if (!applyServerCopy(save)) raiseConflict(save);
}

bool SaveSyncService::opensHere(const ServerSave& save) const {
  SaveSyncHost* game = host();
  if (!game) return false;
  Result<SaveSnapshot, DecodeError> snapshot = decodeJsonText<SaveSnapshot>(textOf(save.payload));
  return snapshot && game->canApplyCloudSave(*snapshot);
}

void SaveSyncService::raiseConflict(const ServerSave& save) {
  SaveSyncHost* game = host();
  if (!game) return;
  SaveSnapshotSummary local = game->saveSummary();
  if (setup_.defaults) {
    if (std::optional<double> changed = setup_.defaults->doubleValue(key(kChangedKey))) {
      local.updatedAt = Date{*changed};
    }
  }
  SaveSnapshotSummary remote;
  if (save.summary) {
    remote = *save.summary;
  } else {
    remote.classic.bossLevel = 1;
    remote.classic.bossName = "Unknown";
    remote.updatedAt = save.updatedAt;
  }
  const bool localFurther = local.isFurther(remote);

  pendingRemote_ = save;
  if (uploadTask_) {
    uploadTask_->cancel();
    uploadTask_.reset();
  }

  SaveConflict next;
  if (conflict && conflict->remote.updatedAt == save.updatedAt) {
    next.id = conflict->id;
    next.raised = conflict->raised + 1;
  } else {
    next.id = randomUUID();
    next.raised = 0;
  }
  next.local = SaveCopy{deviceName(), local.updatedAt, local, localFurther};
  next.remote = SaveCopy{save.deviceName, save.updatedAt, remote, !localFurther, opensHere(save)};
  conflict = std::move(next);
  game->refreshSaveSyncState();
}

void SaveSyncService::reconcileAccount() {
  SaveSyncHost* game = host();
  const std::optional<std::string> account = game ? game->syncAccountID() : std::nullopt;
  if (account == storedAccount()) return;
  setRevision(0);
  setDirty(true);
  setSent(std::nullopt);
  clearConflict();
  if (!setup_.defaults) return;
  if (account) {
    setup_.defaults->setString(key(kAccountKey), *account);
  } else {
    setup_.defaults->remove(key(kAccountKey));
  }
}

void SaveSyncService::clearConflict() {
  if (!conflict && !pendingRemote_) return;
  conflict.reset();
  pendingRemote_.reset();
  if (SaveSyncHost* game = host()) game->refreshSaveSyncState();
}

void SaveSyncService::setOnline(bool online) {
  if (isOnline == online) return;
  isOnline = online;
  if (SaveSyncHost* game = host()) game->refreshSaveSyncState();
}

// --------------------------------------------------------------- resolve

Async<Status<SaveSyncError>> SaveSyncService::resolve(SaveConflictChoice choice) {
  co_await waitForSection();
  std::optional<SaveSyncError> failure;
  {
    Section section(*this);
    reconcileAccount();
    if (!pendingRemote_ || !conflict) co_return Status<SaveSyncError>{};
    if (choice == SaveConflictChoice::keepOtherMac) {
      const SaveFetchOutcome fetched = co_await setup_.transport->fetch();
      switch (fetched.kind) {
        case SaveFetchOutcome::Kind::copy:
          setOnline(true);
          if (!fetched.save || !applyServerCopy(*fetched.save)) failure = SaveSyncError::server;
          break;
        case SaveFetchOutcome::Kind::unreachable:
          setOnline(false);
          failure = SaveSyncError::offline;
          break;
        case SaveFetchOutcome::Kind::none:
        case SaveFetchOutcome::Kind::rejected:
          failure = SaveSyncError::server;
          break;
      }
    } else {
      std::optional<SaveUpload> upload = makeUpload(pendingRemote_->revision, true);
      if (!upload) {
        failure = SaveSyncError::server;
      } else {
        const std::uint64_t generation = dirtyGeneration;
        const SaveUploadOutcome sent = co_await setup_.transport->upload(std::move(*upload));
        switch (sent.kind) {
          case SaveUploadOutcome::Kind::saved:
            setOnline(true);
            setRevision(sent.revision);
            setDirty(dirtyGeneration != generation);
            clearConflict();
            break;
          case SaveUploadOutcome::Kind::unreachable:
            setOnline(false);
            failure = SaveSyncError::offline;
            break;
          case SaveUploadOutcome::Kind::conflict:
          case SaveUploadOutcome::Kind::tooLarge:
          case SaveUploadOutcome::Kind::rejected:
            failure = SaveSyncError::server;
            break;
        }
      }
    }
  }
  if (failure) co_return fail(*failure);
  co_return Status<SaveSyncError>{};
}

// -------------------------------------------------------------- triggers

void SaveSyncService::startMonitoring() {
  if (monitoring_) return;
  monitoring_ = true;
  const std::weak_ptr<bool> alive = alive_;
  if (setup_.wake) {
    setup_.wake->onWake([this, alive] {
      if (!alive.expired()) tasks_.spawn(wakeCheck());
    });
  }
  if (setup_.networkPath) {
    setup_.networkPath->start([this, alive](bool satisfied) {
      if (!alive.expired()) tasks_.spawn(pathReport(satisfied));
    });
  }
  tasks_.spawn(check(false));
}

Async<void> SaveSyncService::wakeCheck() { co_await check(true); }

Async<void> SaveSyncService::pathReport(bool satisfied) {
  if (!satisfied) {
    pathLost_ = true;
    co_return;
  }
  if (!pathLost_ && isOnline) co_return;
  pathLost_ = false;
  co_await check(true);
}

}  // namespace tarnwick
