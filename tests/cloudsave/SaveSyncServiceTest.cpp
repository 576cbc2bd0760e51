// The cloud-save sync service in virtual time, with a fake host and a fake
// transport that can hold a request open.

#include <gtest/gtest.h>

#include <memory>

#include "cloudsave/SaveSyncService.h"
#include "common/FakeSaveTransport.h"
#include "support/ManualScheduler.h"

namespace tarnwick {
namespace {

using Fetch = SaveFetchOutcome::Kind;
using Upload = SaveUploadOutcome::Kind;

class FakeHost final : public SaveSyncHost {
 public:
  explicit FakeHost(PreferencesStore& store) : store_(store) {}
  void saveNow() override { store_.setData("Mirefold.savedGame.v1", {'{', '}'}); }
  bool applyCloudSave(const SaveSnapshot& snapshot) override {
    if (!canApplyCloudSave(snapshot)) return false;
    applied.push_back(snapshot);
    if (onApply) onApply();
    return true;
  }
  // Copies whose mode this version does not know do not read (as a newer
  // game's copy would not).
  bool canApplyCloudSave(const SaveSnapshot& snapshot) const override { return snapshot.mode != "future"; }
  bool hasNoProgress() const override { return noProgress; }
  SaveSnapshotSummary saveSummary() const override {
    SaveSnapshotSummary summary;
    summary.classic.bossLevel = 9;
    summary.classic.bossName = "Ogre";
    return summary;
  }
  void refreshSaveSyncState() override { ++refreshes; }
  std::optional<std::string> syncAccountID() const override { return account; }

  bool noProgress = false;
  std::optional<std::string> account = "p-1";
  std::vector<SaveSnapshot> applied;
  std::function<void()> onApply;
  int refreshes = 0;

 private:
  PreferencesStore& store_;
};

class SaveSyncServiceTest : public ::testing::Test {
 protected:
  SaveSyncService& service() {
    if (!service_) {
      service_ = std::make_unique<SaveSyncService>(SaveSyncService::Setup{
          .defaults = &store,
          .suffix = "-test",
          .transport = transport,
          .enabled = [this] { return enabled; },
          .debounce = 20,
          .deviceNameSource = [] { return std::optional<std::string>("This computer"); },
          .scheduler = &clock,
          .host = &host,
          .hostAlive = alive});
    }
    return *service_;
  }
  void run(Async<void> task) {
    scope.spawn(std::move(task));
    clock.runUntilIdle();
  }
  std::optional<Status<SaveSyncError>> resolve(SaveConflictChoice choice) {
    std::optional<Status<SaveSyncError>> out;
    scope.spawn([](SaveSyncService& s, SaveConflictChoice c, std::optional<Status<SaveSyncError>>& o) -> Async<void> {
      o.emplace(co_await s.resolve(c));
    }(service(), choice, out));
    clock.runUntilIdle();
    return out;
  }
  ServerSave other(std::int64_t revision, double at = 100) {
    SaveSnapshot snapshot;
    snapshot.mode = "free";
    return testing::FakeSaveTransport::copyOf(snapshot, revision, Date{at});
  }
  // In step with the server at `revision` (an earlier check's outcome).
  void inStep(std::int64_t revision) {
    SaveSyncService& s = service();
    store.setString(s.key("Mirefold.cloudSave.account"), "p-1");
    store.setInt(s.key("Mirefold.cloudSave.revision"), revision);
    store.setBool(s.key("Mirefold.cloudSave.dirty"), false);
  }

  ManualScheduler clock;
  MemoryPreferencesStore store;
  FakeHost host{store};
  std::shared_ptr<bool> aliveToken = std::make_shared<bool>(true);
  std::weak_ptr<void> alive = aliveToken;
  std::shared_ptr<testing::FakeSaveTransport> transport = std::make_shared<testing::FakeSaveTransport>(clock);
  bool enabled = true;
  TaskScope scope{clock};
  std::unique_ptr<SaveSyncService> service_;
};

TEST_F(SaveSyncServiceTest, UnforcedChecksShareOneFetchAndAForcedOneFetchesAfterIt) {
  SaveSyncService& s = service();
  transport->holdFetches = true;
  run(s.check(false));
  run(s.check(false));
  run(s.check(true));
  EXPECT_EQ(transport->fetches, 1);
  transport->releaseFetch(SaveFetchOutcome::of(Fetch::rejected));
  clock.runUntilIdle();
  EXPECT_EQ(transport->fetches, 2);
  transport->releaseFetch(SaveFetchOutcome::of(Fetch::rejected));
  clock.runUntilIdle();
  EXPECT_EQ(scope.runningCount(), 0u);
}

TEST_F(SaveSyncServiceTest, TheSixtySecondRuleCountsOnlyFetchesThatReachedTheServer) {
  SaveSyncService& s = service();
  transport->fetchAnswer = SaveFetchOutcome::of(Fetch::unreachable);
  run(s.check(false));
  EXPECT_FALSE(s.isOnline);
  run(s.check(false));  // right after an unreachable fetch: fetches
  EXPECT_EQ(transport->fetches, 2);
  transport->fetchAnswer = SaveFetchOutcome::of(Fetch::rejected);
  run(s.check(false));
  EXPECT_TRUE(s.isOnline);
  clock.advance(30);
  run(s.check(false));
  EXPECT_EQ(transport->fetches, 3);
  run(s.check(true));
  EXPECT_EQ(transport->fetches, 4);
  clock.advance(61);
  run(s.check(false));
  EXPECT_EQ(transport->fetches, 5);
}

TEST_F(SaveSyncServiceTest, AFreshInstallTakesTheServerCopySilentlyAndProgressRaisesAConflict) {
  host.noProgress = true;
  transport->fetchAnswer = SaveFetchOutcome::withCopy(other(5));
  run(service().check(true));
  ASSERT_EQ(host.applied.size(), 1u);
  EXPECT_EQ(host.applied[0].mode, "free");
  EXPECT_FALSE(service().conflict);
  EXPECT_EQ(service().storedRevision(), 5);
  EXPECT_FALSE(service().dirtyFlag());

  // Progress that never synced with this account: the reset made it dirty at 0.
  store.remove(service().key("Mirefold.cloudSave.account"));
  host.noProgress = false;
  run(service().check(true));
  EXPECT_EQ(host.applied.size(), 1u);
  ASSERT_TRUE(service().conflict);
  EXPECT_EQ(service().storedRevision(), 0);
  EXPECT_EQ(service().conflict->local.deviceName, "This computer");
  EXPECT_EQ(service().conflict->remote.deviceName, "Other computer");
  EXPECT_TRUE(service().conflict->local.isFurther);  // level 9 against the placeholder's 1
  // The placeholder summary of a copy that carries none.
  EXPECT_EQ(service().conflict->remote.summary.classic.bossLevel, 1);
  EXPECT_EQ(service().conflict->remote.summary.classic.bossName, "Unknown");
  EXPECT_EQ(service().conflict->remote.summary.classic.gold, 0);
  EXPECT_FALSE(service().conflict->remote.summary.raid);
  EXPECT_EQ(service().conflict->remote.summary.updatedAt, Date{100});
}

TEST_F(SaveSyncServiceTest, ASecondRaiseOfOneCopyKeepsTheIdAndANewerCopyGetsANewOne) {
  SaveSyncService& s = service();
  transport->fetchAnswer = SaveFetchOutcome::withCopy(other(5));
  run(s.check(true));
  ASSERT_TRUE(s.conflict);
  const std::string id = s.conflict->id;
  run(s.check(true));
  EXPECT_EQ(s.conflict->id, id);
  EXPECT_EQ(s.conflict->raised, 1);
  transport->fetchAnswer = SaveFetchOutcome::withCopy(other(6, 200));
  run(s.check(true));
  EXPECT_NE(s.conflict->id, id);
  EXPECT_EQ(s.conflict->raised, 0);

  // Changes during a conflict start no upload; a copy at the stored
  // revision clears it and uploads the changes on that revision.
  s.markDirty();
  clock.advance(30);
  clock.runUntilIdle();
  EXPECT_TRUE(transport->uploads.empty());
  store.setInt(s.key("Mirefold.cloudSave.revision"), 6);
  run(s.check(true));
  EXPECT_FALSE(s.conflict);
  ASSERT_EQ(transport->uploads.size(), 1u);
  EXPECT_EQ(transport->uploads[0].baseRevision, 6);
  EXPECT_FALSE(transport->uploads[0].force);
}

TEST_F(SaveSyncServiceTest, AChangeGoesUpOnceTwentySecondsAfterTheFirstOfABurst) {
  inStep(3);
  SaveSyncService& s = service();
  s.markDirty();
  clock.advance(10);
  s.markDirty();
  clock.advance(9.9);
  clock.runUntilIdle();
  EXPECT_TRUE(transport->uploads.empty());
  clock.advance(0.1);
  clock.runUntilIdle();
  ASSERT_EQ(transport->uploads.size(), 1u);
  EXPECT_EQ(transport->uploads[0].baseRevision, 3);
  EXPECT_EQ(transport->uploads[0].summary.classic.bossName, "Ogre");
  EXPECT_EQ(s.storedRevision(), 1);
  EXPECT_FALSE(s.dirtyFlag());
  EXPECT_FALSE(s.sentFingerprint());

  // Applying a copy marks nothing dirty, even when the host writes meanwhile.
  host.onApply = [&] { s.markDirty(); };
  EXPECT_TRUE(s.applyServerCopy(other(8)));
  EXPECT_FALSE(s.dirtyFlag());
  EXPECT_FALSE(s.uploadPending());
}

TEST_F(SaveSyncServiceTest, OwnCopiesAreRecognisedByTheSentFingerprint) {
  inStep(3);
  SaveSyncService& s = service();
  // A lost answer: the next check finds our copy, takes its revision and
  // uploads once more on it (the flag is still set).
  transport->uploadAnswers = {SaveUploadOutcome::of(Upload::unreachable)};
  s.markDirty();
  clock.advance(20);
  clock.runUntilIdle();
  ASSERT_EQ(transport->uploads.size(), 1u);
  EXPECT_TRUE(s.sentFingerprint());
  transport->fetchAnswer = SaveFetchOutcome::withCopy(testing::FakeSaveTransport::copyOf(transport->uploads[0], 4));
  transport->nextRevision = 5;
  run(s.check(true));
  EXPECT_FALSE(s.conflict);
  ASSERT_EQ(transport->uploads.size(), 2u);
  EXPECT_EQ(transport->uploads[1].baseRevision, 4);
  EXPECT_EQ(s.storedRevision(), 5);

  // A 409 holding our own copy re-uploads without a conflict, but only once.
  const auto ownConflict = [&] {
    return SaveUploadOutcome::conflictWith(testing::FakeSaveTransport::copyOf(transport->uploads.back(), 7));
  };
  transport->holdUploads = true;
  s.markDirty();
  clock.advance(20);
  clock.runUntilIdle();
  ASSERT_EQ(transport->heldUploads.size(), 1u);
  transport->releaseUpload(ownConflict());
  clock.runUntilIdle();
  ASSERT_EQ(transport->uploads.size(), 4u);
  ASSERT_EQ(transport->heldUploads.size(), 1u);
  EXPECT_EQ(transport->uploads[3].baseRevision, 7);
  transport->releaseUpload(ownConflict());
  clock.runUntilIdle();
  EXPECT_EQ(transport->uploads.size(), 4u);  // no third request
  EXPECT_FALSE(s.conflict);
  EXPECT_TRUE(s.dirtyFlag());
}

TEST_F(SaveSyncServiceTest, AVanishedCopyResetsTheRevisionAndTooLargeBlocksOnlyUnforcedUploads) {
  inStep(6);
  SaveSyncService& s = service();
  transport->uploadAnswers = {SaveUploadOutcome::of(Upload::tooLarge)};
  run(s.check(true));  // none: revision 0, dirty, upload on 0
  ASSERT_EQ(transport->uploads.size(), 1u);
  EXPECT_EQ(transport->uploads[0].baseRevision, 0);
  EXPECT_TRUE(s.isUploadBlocked());
  s.markDirty();
  clock.advance(30);
  clock.runUntilIdle();
  EXPECT_EQ(transport->uploads.size(), 1u);

  // A resolve still force-uploads; changes made during it leave the flag set.
  transport->fetchAnswer = SaveFetchOutcome::withCopy(other(9));
  run(s.check(true));
  ASSERT_TRUE(s.conflict);
  transport->holdUploads = true;
  std::optional<Status<SaveSyncError>> out;
  scope.spawn([](SaveSyncService& sync, std::optional<Status<SaveSyncError>>& o) -> Async<void> {
    o.emplace(co_await sync.resolve(SaveConflictChoice::keepThisMac));
  }(s, out));
  clock.runUntilIdle();
  ASSERT_EQ(transport->uploads.size(), 2u);
  EXPECT_TRUE(transport->uploads[1].force);
  EXPECT_EQ(transport->uploads[1].baseRevision, 9);
  s.markDirty();
  transport->releaseUpload(SaveUploadOutcome::saved(10, Date{}));
  clock.runUntilIdle();
  ASSERT_TRUE(out && out->ok());
  EXPECT_FALSE(s.conflict);
  EXPECT_EQ(s.storedRevision(), 10);
  EXPECT_TRUE(s.dirtyFlag());
}

TEST_F(SaveSyncServiceTest, ResolveOutcomes) {
  SaveSyncService& s = service();
  // Without a conflict: nothing happens.
  EXPECT_TRUE(resolve(SaveConflictChoice::keepOtherMac)->ok());
  EXPECT_EQ(transport->fetches, 0);

  transport->fetchAnswer = SaveFetchOutcome::withCopy(other(5));
  run(s.check(true));
  ASSERT_TRUE(s.conflict);
  // Keeping the other copy when the server has none any more fails; the
  // conflict stays. Offline is its own failure.
  transport->fetchAnswer = SaveFetchOutcome::of(Fetch::none);
  auto gone = resolve(SaveConflictChoice::keepOtherMac);
  ASSERT_TRUE(gone && !gone->ok());
  EXPECT_EQ(gone->error(), SaveSyncError::server);
  EXPECT_TRUE(s.conflict);
  transport->fetchAnswer = SaveFetchOutcome::of(Fetch::unreachable);
  EXPECT_EQ(resolve(SaveConflictChoice::keepOtherMac)->error(), SaveSyncError::offline);

  transport->fetchAnswer = SaveFetchOutcome::withCopy(other(6));
  EXPECT_TRUE(resolve(SaveConflictChoice::keepOtherMac)->ok());
  EXPECT_FALSE(s.conflict);
  EXPECT_EQ(host.applied.size(), 1u);
  EXPECT_EQ(s.storedRevision(), 6);
}

// A copy the game cannot read (a newer version wrote it, or it is damaged)
// is never recorded as agreed, so no upload replaces it: it stands as a
// conflict, marked as not opening here, until the player keeps this copy.
TEST_F(SaveSyncServiceTest, ACopyThisVersionCannotOpenIsNeverOverwrittenWithoutThePlayersChoice) {
  SaveSnapshot future;
  future.mode = "future";
  const ServerSave newer = testing::FakeSaveTransport::copyOf(future, 5, Date{300});
  ServerSave undecodable = newer;
  const std::string schema2 = R"({"schema":"two","run":[[[]]]})";
  undecodable.payload.assign(schema2.begin(), schema2.end());

  struct Case {
    const char* name;
    ServerSave copy;
    bool progress;  // dirty with progress: a conflict either way
  };
  for (const Case& c : {Case{"in step, a newer game's copy", newer, false},
                        Case{"in step, a payload that does not decode", undecodable, false},
                        Case{"with progress of its own", newer, true}}) {
    SCOPED_TRACE(c.name);
    service_.reset();
    for (const std::string& key : store.keys()) store.remove(key);
    transport = std::make_shared<testing::FakeSaveTransport>(clock);
    host.applied.clear();
    inStep(4);
    SaveSyncService& s = service();
    if (c.progress) s.markDirty();
    transport->fetchAnswer = SaveFetchOutcome::withCopy(c.copy);
    run(s.check(true));

    EXPECT_TRUE(host.applied.empty());
    ASSERT_TRUE(s.conflict);
    EXPECT_FALSE(s.conflict->remote.opensHere);
    EXPECT_TRUE(s.conflict->local.opensHere);
    EXPECT_EQ(s.storedRevision(), 4);
    EXPECT_EQ(s.dirtyFlag(), c.progress);

    // Play goes on; nothing goes up, whatever the checks find.
    s.markDirty();
    clock.advance(60);
    run(s.check(true));
    EXPECT_TRUE(transport->uploads.empty());
    EXPECT_EQ(s.conflict->raised, 1);
    EXPECT_EQ(s.storedRevision(), 4);

    // Keeping the other copy cannot work here and changes nothing.
    EXPECT_EQ(resolve(SaveConflictChoice::keepOtherMac)->error(), SaveSyncError::server);
    EXPECT_TRUE(s.conflict);
    EXPECT_TRUE(transport->uploads.empty());

    // Started again, the first check finds it again before any upload.
    service_.reset();
    SaveSyncService& again = service();
    again.markDirty();
    run(again.check(false));
    EXPECT_TRUE(again.conflict);
    clock.advance(60);
    clock.runUntilIdle();
    EXPECT_TRUE(transport->uploads.empty());

    // The player's choice of this copy replaces it.
    EXPECT_TRUE(resolve(SaveConflictChoice::keepThisMac)->ok());
    ASSERT_EQ(transport->uploads.size(), 1u);
    EXPECT_TRUE(transport->uploads[0].force);
    EXPECT_EQ(transport->uploads[0].baseRevision, 5);
    EXPECT_FALSE(again.conflict);
  }

  // An empty game that meets such a copy in a 409 raises it too, rather
  // than taking it as agreed and uploading over it next time.
  service_.reset();
  for (const std::string& key : store.keys()) store.remove(key);
  transport = std::make_shared<testing::FakeSaveTransport>(clock);
  inStep(4);
  host.noProgress = true;
  transport->uploadAnswers = {SaveUploadOutcome::conflictWith(newer)};
  SaveSyncService& s = service();
  s.markDirty();
  clock.advance(20);
  clock.runUntilIdle();
  ASSERT_EQ(transport->uploads.size(), 1u);
  ASSERT_TRUE(s.conflict);
  EXPECT_FALSE(s.conflict->remote.opensHere);
  EXPECT_EQ(s.storedRevision(), 4);
  s.markDirty();
  clock.advance(60);
  clock.runUntilIdle();
  EXPECT_EQ(transport->uploads.size(), 1u);
}

TEST_F(SaveSyncServiceTest, AnAccountSwitchResetsBeforeTalkingToTheServer) {
  inStep(4);
  SaveSyncService& s = service();
  s.markDirty();
  transport->fetchAnswer = SaveFetchOutcome::withCopy(other(5));
  run(s.check(true));
  ASSERT_TRUE(s.conflict);
  host.account = "p-2";
  transport->holdFetches = true;
  run(s.check(true));
  // The fetch is in flight: the reset already happened.
  EXPECT_FALSE(s.conflict);
  EXPECT_EQ(s.storedRevision(), 0);
  EXPECT_TRUE(s.dirtyFlag());
  EXPECT_EQ(s.storedAccount(), "p-2");
  transport->releaseFetch(SaveFetchOutcome::of(Fetch::rejected));
  clock.runUntilIdle();
}

// ---------------------------------------------------------------- triggers

class FakeWake final : public WakeSource {
 public:
  void onWake(std::function<void()> handler) override { handlers.push_back(std::move(handler)); }
  void wake() {
    for (auto& handler : handlers) handler();
  }
  std::vector<std::function<void()>> handlers;
};

class FakePath final : public NetworkPathSource {
 public:
  void start(std::function<void(bool)> onReport) override { reports.push_back(std::move(onReport)); }
  void report(bool satisfied) {
    for (auto& handler : reports) handler(satisfied);
  }
  std::vector<std::function<void(bool)>> reports;
};

TEST_F(SaveSyncServiceTest, MonitoringChecksAtStartOnWakeAndWhenTheNetworkReturns) {
  auto wake = std::make_shared<FakeWake>();
  auto path = std::make_shared<FakePath>();
  service_ = std::make_unique<SaveSyncService>(SaveSyncService::Setup{
      .defaults = &store, .suffix = "", .transport = transport, .enabled = [] { return true; },
      .scheduler = &clock, .host = &host, .hostAlive = alive, .wake = wake, .networkPath = path});
  SaveSyncService& s = *service_;
  transport->fetchAnswer = SaveFetchOutcome::of(Fetch::rejected);
  s.startMonitoring();
  s.startMonitoring();
  EXPECT_EQ(wake->handlers.size(), 1u);
  EXPECT_EQ(path->reports.size(), 1u);
  clock.runUntilIdle();
  EXPECT_EQ(transport->fetches, 1);
  // The start check was unforced: an unforced one now is held back.
  run(s.check(false));
  EXPECT_EQ(transport->fetches, 1);

  path->report(true);  // online and never lost: nothing
  clock.runUntilIdle();
  EXPECT_EQ(transport->fetches, 1);
  path->report(false);
  path->report(true);
  path->report(true);
  clock.runUntilIdle();
  EXPECT_EQ(transport->fetches, 2);  // one forced check

  // While offline every satisfied report forces a check.
  transport->fetchAnswer = SaveFetchOutcome::of(Fetch::unreachable);
  wake->wake();
  clock.runUntilIdle();
  EXPECT_EQ(transport->fetches, 3);
  path->report(true);
  clock.runUntilIdle();
  path->report(true);
  clock.runUntilIdle();
  EXPECT_EQ(transport->fetches, 5);

  // A wake during a running check fetches again after it.
  transport->holdFetches = true;
  run(s.check(true));
  wake->wake();
  clock.runUntilIdle();
  EXPECT_EQ(transport->fetches, 6);
  transport->releaseFetch(SaveFetchOutcome::of(Fetch::rejected));
  clock.runUntilIdle();
  EXPECT_EQ(transport->fetches, 7);
  transport->releaseFetch(SaveFetchOutcome::of(Fetch::rejected));
  clock.runUntilIdle();
}

}  // namespace
}  // namespace tarnwick
