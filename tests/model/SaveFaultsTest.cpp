// Saving under faults: a process killed between the writes of one save, a
// store whose writes fail for a while, a second unreadable saved game, and
// writes the cloud copy does not carry.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "InputAccessFixture.h"
#include "ModelFixture.h"
#include "RaidRuns.h"
#include "cloudsave/SaveSyncService.h"
#include "common/FailingStore.h"
#include "raid/engine/RoguelikeLegacy.h"
#include "raid/engine/RoguelikeRun.h"
#include "support/SqlitePreferencesStore.h"

namespace tarnwick::testing_model {
namespace {

constexpr std::string_view kMain = "Mirefold.savedGame.v1";

// A store that lets `allowed` more transactions reach its disk and then
// drops every later one, as a process killed at that moment would. What
// reached the disk is what the next start reads.
class KilledStore final : public PreferencesStore {
 public:
  int allowed = 1 << 30;
  MemoryPreferencesStore disk;

  std::optional<PrefValue> object(std::string_view key) const override { return disk.object(key); }
  bool contains(std::string_view key) const override { return disk.contains(key); }
  std::vector<std::string> keys() const override { return disk.keys(); }
  bool isPersistent() const override { return true; }

 protected:
  Status<PreferencesError> storeValue(std::string_view key, PrefValue value) override {
    if (reachesDisk()) (void)disk.trySet(key, std::move(value));
    return {};
  }
  Status<PreferencesError> removeValue(std::string_view key) override {
    if (reachesDisk()) (void)disk.tryRemove(key);
    return {};
  }
  Status<PreferencesError> applyChanges(std::vector<PreferenceChange> changes) override {
    if (reachesDisk()) (void)disk.tryApply(std::move(changes));
    return {};
  }

 private:
  bool reachesDisk() { return allowed-- > 0; }
};

class SaveFaultsTest : public ModelTest {};

// A run 15 won fights in, and the same run ended by the foe's next blow.
RoguelikeRun runOfFifteenWins() {
  RoguelikeRun run = fightingRun();
  run.wins = 15;
  return run;
}
RoguelikeRun deadRun() {
  RoguelikeRun run = runOfFifteenWins();
  run.phase = RoguelikeRun::Phase::dead;
  run.health = 0;
  return run;
}

TEST_F(SaveFaultsTest, AKillAtAnyMomentOfAConclusionCountsTheRunOnce) {
  // Kill points from before the first write to after the last one the
  // conclusion would make, one transaction at a time.
  for (int kept = 0; kept <= 4; ++kept) {
    SCOPED_TRACE("transactions that reached the disk: " + std::to_string(kept));
    KilledStore killed;
    {
      GameViewModel& first = build(arguments(&killed));
      first.selectMode(GameMode::roguelike);
      first.runStorage = runOfFifteenWins();
      first.runChanged();
      first.saveNow();
      killed.allowed = kept;
      // A blow ends the run: the strike concludes it and writes the raid state.
      first.runStorage = deadRun();
      first.runChanged();
      first.concludeRun();
      first.persistRaidState();
      ASSERT_EQ(first.legacy.peek().runs, 1);
    }
    // The next start, from what reached the disk; leaving the ended run
    // concludes it if it was not.
    auto disk = std::make_unique<MemoryPreferencesStore>(killed.disk);
    GameViewModel& next = build(arguments(disk.get()));
    next.abandonRun();
    EXPECT_EQ(next.legacy.peek().runs, 1);
    EXPECT_EQ(next.legacy.peek().foesSlain, 15);
    model.reset();
  }
}

TEST_F(SaveFaultsTest, AKill9AtAnyMomentLeavesEveryRunCountedExactlyOnce) {
  std::string folder = (std::filesystem::path(::testing::TempDir()) / "tarnwick-kill-XXXXXX").string();
  ASSERT_NE(::mkdtemp(folder.data()), nullptr);
  const std::filesystem::path file = std::filesystem::path(folder) / "preferences.sqlite3";

  // Each round: a child plays run after run, each ended by a blow and
  // written as the strike writes it, and is killed at a moment of its own.
  for (int round = 0; round < 4; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    int acks[2];
    ASSERT_EQ(::pipe(acks), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(acks[0]);
      auto opened = SqlitePreferencesStore::open(file);
      if (!opened) ::_exit(2);
      GameViewModel game(arguments(opened->get()));
      game.selectMode(GameMode::roguelike);
      for (int i = game.legacy.peek().runs;; ++i) {
        RoguelikeRun run = deadRun();
        run.startedAt = Date{1000.0 + i};
        run.wins = 1;
        game.runStorage = run;
        game.runChanged();
        game.concludeRun();
        game.persistRaidState();
        if (i % 3 == 0) game.saveNow();
        if (::write(acks[1], &i, sizeof i) != sizeof i) ::_exit(3);
      }
    }
    ::close(acks[1]);
    int last = -1;
    for (int seen = 0; seen < 20 + 7 * round && ::read(acks[0], &last, sizeof last) == sizeof last; ++seen) {
    }
    ::usleep(static_cast<useconds_t>(137 * round));
    ::kill(child, SIGKILL);
    ::close(acks[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended on its own: " << status;

    // The next start: the stored run was counted, once, and so was every one before it.
    auto opened = SqlitePreferencesStore::open(file);
    ASSERT_TRUE(opened.ok());
    GameViewModel& next = build(arguments(opened->get()));
    ASSERT_TRUE(next.runStorage);
    const auto runNumber = static_cast<std::int64_t>(next.runStorage->startedAt.secondsSinceReference - 1000.0);
    EXPECT_GE(runNumber, last);
    next.abandonRun();
    EXPECT_EQ(next.legacy.peek().runs, runNumber + 1);
    EXPECT_EQ(next.legacy.peek().foesSlain, runNumber + 1);
    model.reset();
  }
  std::filesystem::remove_all(folder);
}

TEST_F(SaveFaultsTest, OneSaveIsOneTransaction) {
  testing::FailingStore failing;
  GameViewModel& m = build(arguments(&failing));
  m.runStorage = deadRun();
  m.runChanged();
  m.concludeRun();
  m.gold.set(321);
  const int before = failing.transactions;
  const std::size_t batches = failing.batches.size();
  m.saveNow();
  // The game's keys in one transaction; then the cloud copy's change time.
  EXPECT_EQ(failing.transactions, before + 2);
  ASSERT_GT(failing.batches.size(), batches);
  EXPECT_EQ(failing.batches[batches],
            (std::vector<std::string>{"Mirefold.roguelike.run.v2", "Mirefold.roguelike.legacy.v1",
                                      "Mirefold.roguelike.legacy.v1.concluded", "Mirefold.savedGame.v1"}));
  model.reset();  // before the store it writes to goes
}

TEST_F(SaveFaultsTest, AFailedSaveIsWrittenByTheNextOneAndNotMarkedTwice) {
  testing::FailingStore failing;
  GameViewModel& m = build(arguments(&failing));
  ASSERT_TRUE(m.saveSync);
  m.gold.set(777);
  m.concludedRunStart.set(Date{99});
  failing.failing = true;
  m.saveNow();
  EXPECT_NE(failing.intValue("gold"), 777);
  EXPECT_NE(failing.dataValue(kMain), std::nullopt);
  EXPECT_EQ(failing.doubleValue("Mirefold.roguelike.legacy.v1.concluded"), std::nullopt);
  EXPECT_EQ(m.saveSync->dirtyGeneration, 0u);
  ASSERT_TRUE(failing.writeFailure().peek().has_value());

  // Nothing changed in between, yet the next save stores what the failed one could not.
  failing.failing = false;
  m.saveNow();
  auto stored = failing.dataValue(kMain);
  ASSERT_TRUE(stored);
  EXPECT_NE(std::string(stored->begin(), stored->end()).find("\"gold\":777"), std::string::npos);
  EXPECT_EQ(failing.doubleValue("Mirefold.roguelike.legacy.v1.concluded"), 99);
  EXPECT_EQ(m.saveSync->dirtyGeneration, 1u);
  EXPECT_EQ(failing.writeFailure().peek(), std::nullopt);
  const int transactions = failing.transactions;
  m.saveNow();
  EXPECT_EQ(failing.transactions, transactions);
  model.reset();  // before the store it writes to goes
}

class UnwritableStoreTest : public InputModelTest {};

// A store that reads but takes no writes from the start (a read-only file, a
// full disk): the saved game is played, saves are tried again while they
// fail, and a stroke typed meanwhile is stored once a write gets through.
TEST_F(UnwritableStoreTest, TheSavedGameIsPlayedAndAStrokeTypedMeanwhileIsStoredOnceWritesGetThrough) {
  testing::FailingStore failing;
  failing.setData(kMain, [] {
    const std::string text = savedGameText({{"bossLevel", 5}, {"bossCurrentHP", 700}, {"gold", 300}});
    return PrefValue::Data(text.begin(), text.end());
  }());
  failing.setBool(kFirstRunCompleteKey, true);
  failing.failing = true;
  GameViewModel::Arguments args = arguments(&failing);
  args.keyboardMonitor = monitor;
  args.keyboardAccessCheck = [] { return true; };
  const StoreOpening opening{StoreOpening::Outcome::readOnly, "/data/Tarnwick/preferences.sqlite3", {},
                             "Read-only file system"};
  args.storeOpening = opening;
  GameViewModel& m = build(std::move(args));
  m.startMonitoring();
  clock.runUntilIdle();
  EXPECT_EQ(m.bossLevel.peek(), 5);
  EXPECT_EQ(m.gold.peek(), 300);
  ASSERT_TRUE(m.storageNotice);
  EXPECT_EQ(m.storageNotice->text().peek(), StorageNotice::openingText(opening));

  backgroundKey(letterA());
  ASSERT_EQ(m.totalAttacks.peek(), 1);
  clock.advance(600);  // every save meanwhile fails
  const auto stored = [&] {
    const auto data = failing.dataValue(kMain);
    return parseJson(std::string(data->begin(), data->end())).value();
  };
  EXPECT_FALSE(stored().contains("totalAttacks"));
  EXPECT_EQ(stored()["bossLevel"], 5);

  failing.failing = false;
  clock.advance(60);
  EXPECT_EQ(stored()["totalAttacks"], 1);
  EXPECT_EQ(stored()["bossLevel"], 5);
  EXPECT_EQ(m.storageNotice->text().peek(), std::nullopt);
  model.reset();  // before the store it writes to goes
}

TEST_F(SaveFaultsTest, ASecondUnreadableSavedGameIsKeptBesideTheFirst) {
  putData(kMain, "{first broken save");
  build();
  EXPECT_EQ(data("Mirefold.savedGame.v1.unreadable"), "{first broken save");

  // Another copy of the game, or a newer one, leaves a different one.
  model.reset();
  putData(kMain, "{second broken save");
  build();
  EXPECT_EQ(data("Mirefold.savedGame.v1.unreadable"), "{first broken save");
  EXPECT_EQ(data("Mirefold.savedGame.v1.unreadable.2"), "{second broken save");

  // The same bytes again are kept once.
  model.reset();
  putData(kMain, "{first broken save");
  build();
  EXPECT_FALSE(store.contains("Mirefold.savedGame.v1.unreadable.3"));
  EXPECT_EQ(data("Mirefold.savedGame.v1.unreadable.2"), "{second broken save");
}

TEST_F(SaveFaultsTest, AnUnreadableCopyIsKeptAsideOnlyOnceTheSaveOverItIsStored) {
  testing::FailingStore failing;
  failing.setData(kMain, PrefValue::Data{'{', 'x'});
  failing.failing = true;
  GameViewModel& m = build(arguments(&failing));
  EXPECT_FALSE(failing.contains("Mirefold.savedGame.v1.unreadable"));
  failing.failing = false;
  m.gold.set(5);
  m.saveNow();
  EXPECT_EQ(failing.dataValue("Mirefold.savedGame.v1.unreadable"), (PrefValue::Data{'{', 'x'}));
  model.reset();  // before the store it writes to goes
}

TEST_F(SaveFaultsTest, DefeatNoticesNeverMarkTheCloudCopy) {
  GameViewModel& m = build();
  ASSERT_TRUE(m.saveSync);
  for (bool rush : {false, true}) {
    SCOPED_TRACE(rush ? "in a test rush" : "in the classic game");
    m.classicTest.set(rush);
    const auto marks = m.saveSync->dirtyGeneration;
    m.recordBossDefeat();
    EXPECT_TRUE(store.contains("Mirefold.unreadDefeats"));
    m.markDefeatsRead();
    EXPECT_FALSE(store.contains("Mirefold.unreadDefeats"));
    EXPECT_EQ(m.saveSync->dirtyGeneration, marks);
  }
}

}  // namespace
}  // namespace tarnwick::testing_model
