#include <cmath>
#include <limits>

#include "ModelFixture.h"
#include "cloudsave/SaveSyncService.h"
#include "raid/engine/RoguelikeRun.h"

namespace tarnwick::testing_model {
namespace {

using SavingTest = ModelTest;

constexpr std::string_view kMain = "Mirefold.savedGame.v1";

TEST_F(SavingTest, ChangesEverySecondSaveOncePerBatch) {
  GameViewModel& m = build();
  store.resetCounts();
  std::vector<int> savedAt;
  for (int second = 1; second <= 125; ++second) {
    const int before = store.writesOf(kMain);
    clock.advance(1);
    if (store.writesOf(kMain) != before) savedAt.push_back(second);
    if (second <= 120) {  // a stroke every second for two minutes
      m.totalAttacks.set(second);
      m.scheduleSave();
    }
  }
  // The first stroke (at 1 s) saves at 61 s; the first stroke after that
  // save (also at 61 s) saves at 121 s with everything since.
  EXPECT_EQ(savedAt, (std::vector<int>{61, 121}));
  EXPECT_EQ(json(kMain)["totalAttacks"], 120);
  EXPECT_FALSE(m.pendingSave.peek());
}

TEST_F(SavingTest, SaveNowCancelsThePendingSave) {
  GameViewModel& m = build();
  store.resetCounts();
  m.gold.set(250);
  m.scheduleSave();
  ASSERT_TRUE(m.pendingSave.peek());
  clock.advance(10);
  EXPECT_EQ(store.writesOf(kMain), 0);
  m.saveNow();
  EXPECT_EQ(store.writesOf(kMain), 1);
  EXPECT_FALSE(m.pendingSave.peek());
  m.gold.set(300);  // would ride along with the cancelled save
  clock.advance(120);
  EXPECT_EQ(store.writesOf(kMain), 1);
  EXPECT_EQ(json(kMain)["gold"], 250);
}

TEST_F(SavingTest, PendingSaveNotifiesOnlyWhenItComesAndGoes) {
  GameViewModel& m = build();
  int notified = 0;
  auto sub = m.pendingSave.observe([&] { ++notified; });
  m.scheduleSave();
  m.scheduleSave();
  EXPECT_EQ(notified, 1);
  clock.advance(60);
  EXPECT_EQ(notified, 2);
  m.saveNow();  // nothing pending: nobody is told
  EXPECT_EQ(notified, 2);
}

TEST_F(SavingTest, ReleasedModelLeavesNoSaveBehind) {
  build();
  model->gold.set(7);
  model->scheduleSave();
  model.reset();
  store.resetCounts();
  clock.advance(120);
  EXPECT_EQ(store.writesOf(kMain), 0);
}

TEST_F(SavingTest, UnchangedBytesAreNeitherWrittenNorMarked) {
  GameViewModel& m = build();
  ASSERT_TRUE(m.saveSync);
  store.resetCounts();
  m.saveNow();
  EXPECT_TRUE(store.writes.empty());
  EXPECT_EQ(m.saveSync->dirtyGeneration, 0u);

  m.gold.set(555);
  m.saveNow();
  m.saveNow();
  EXPECT_EQ(store.writesOf(kMain), 1);
  EXPECT_EQ(m.saveSync->dirtyGeneration, 1u);
}

TEST_F(SavingTest, FirstWriteOfAKeyGoesToTheStoreButMarksOnlyRealChanges) {
  GameViewModel& m = build();
  m.storedData.clear();  // as right after launch
  store.resetCounts();
  m.saveNow();
  EXPECT_EQ(store.writesOf(kMain), 1);
  EXPECT_EQ(store.writesOf("Mirefold.roguelike.legacy.v1"), 1);
  EXPECT_EQ(store.removals["Mirefold.roguelike.run.v2"], 1);
  EXPECT_EQ(m.saveSync->dirtyGeneration, 0u);

  m.storedData.clear();
  m.gold.set(1);
  m.saveNow();
  EXPECT_EQ(m.saveSync->dirtyGeneration, 1u);  // the saved game only
}

TEST_F(SavingTest, TestRushSavesUnderItsOwnKeyWithoutMarking) {
  GameViewModel& m = build();
  const auto mainBytes = data(kMain);
  m.classicTest.set(true);
  m.gold.set(9);
  m.concludedRunStart.set(Date{5});
  store.resetCounts();
  m.saveNow();
  EXPECT_EQ(data(kMain), mainBytes);
  EXPECT_EQ(json("Mirefold.savedGame.test")["classicTest"], true);
  EXPECT_EQ(json("Mirefold.savedGame.test")["gold"], 9);
  EXPECT_EQ(store.writesOf("Mirefold.roguelike.legacy.v1.concluded"), 1);
  EXPECT_EQ(m.saveSync->dirtyGeneration, 0u);
}

TEST_F(SavingTest, ConcludedDateIsWrittenStraightToTheStore) {
  GameViewModel& m = build();
  store.resetCounts();
  m.concludedRunStart.set(Date{1234.5});
  m.persistRaidState();
  EXPECT_EQ(store.doubleValue("Mirefold.roguelike.legacy.v1.concluded"), 1234.5);
  m.persistRaidState();
  EXPECT_EQ(store.writesOf("Mirefold.roguelike.legacy.v1.concluded"), 1);
  m.concludedRunStart.set(std::nullopt);
  m.persistRaidState();
  EXPECT_FALSE(store.contains("Mirefold.roguelike.legacy.v1.concluded"));
  EXPECT_EQ(m.saveSync->dirtyGeneration, 0u);
}

TEST_F(SavingTest, EndingARunRemovesItsKeyAndMarksOnce) {
  GameViewModel& m = build();
  RoguelikeRun run;
  run.heroID = "knight";
  m.runStorage = run;
  m.saveNow();
  EXPECT_TRUE(store.contains("Mirefold.roguelike.run.v2"));
  const auto marks = m.saveSync->dirtyGeneration;
  m.runStorage.reset();
  m.saveNow();
  m.saveNow();
  EXPECT_FALSE(store.contains("Mirefold.roguelike.run.v2"));
  EXPECT_EQ(m.saveSync->dirtyGeneration, marks + 1);
}

TEST_F(SavingTest, NonFiniteNumberKeepsTheLastGoodBytes) {
  GameViewModel& m = build();
  m.gold.set(321);
  m.saveNow();
  const auto good = data(kMain);
  m.gold.set(999);
  m.bossCurrentHP.set(std::numeric_limits<double>::quiet_NaN());
  m.saveNow();
  m.saveNow();
  EXPECT_EQ(data(kMain), good);
  EXPECT_EQ(errorCaptures("save_encode"), 1u);  // once per failing streak
  // Once the number is sound again, saving works again.
  m.bossCurrentHP.set(10);
  m.saveNow();
  EXPECT_EQ(json(kMain)["gold"], 999);

  // A run with a bad number keeps the run stored before it.
  RoguelikeRun run;
  run.heroID = "knight";
  run.enemyHP = 3;
  m.runStorage = run;
  m.saveNow();
  const auto goodRun = data("Mirefold.roguelike.run.v2");
  ASSERT_TRUE(goodRun);
  m.runStorage->enemyHP = std::numeric_limits<double>::infinity();
  m.saveNow();
  EXPECT_EQ(data("Mirefold.roguelike.run.v2"), goodRun);
  EXPECT_EQ(errorCaptures("save_encode"), 2u);
}

TEST_F(SavingTest, WrittenSaveCarriesTheHeroFields) {
  GameViewModel& m = build();
  m.setClassicHeroStorage(ClassicHero("bard"));
  m.classicHeroID.set("bard");
  m.classicStartedAt.set(Date{100.25});
  m.classicRecords.set({{"bard", ClassicHeroRecord{3, 0, 3}}});
  m.saveNow();
  const Json saved = json(kMain);
  EXPECT_EQ(saved["classicHero"]["heroID"], "bard");
  EXPECT_EQ(saved["classicHeroes"], true);
  EXPECT_EQ(saved["classicStartedAt"], 100.25);
  EXPECT_FALSE(saved.contains("classicEndedAt"));
  EXPECT_EQ(saved["classicRecords"]["bard"], (Json{{"best", 3}, {"clears", 0}, {"slain", 3}}));
}

}  // namespace
}  // namespace tarnwick::testing_model
