// The model as the cloud-save service's host: a server copy installed
// whole (or refused whole when damaged), and the summary of the local game.

#include <limits>

#include "../raid/RunFightFixture.h"
#include "ModelFixture.h"
#include "cloudsave/SaveSyncService.h"
#include "common/FakeSaveTransport.h"
#include "RaidRuns.h"
#include "progress/CreatureBestiary.h"
#include "raid/engine/RoguelikeLegacy.h"
#include "server/FeatureFlags.h"

namespace tarnwick::testing_model {
namespace {

using Phase = RoguelikeRun::Phase;

constexpr std::string_view kSaved = "Mirefold.savedGame.v1";
constexpr std::string_view kTest = "Mirefold.savedGame.test";
constexpr std::string_view kRun = "Mirefold.roguelike.run.v2";
constexpr std::string_view kLegacy = "Mirefold.roguelike.legacy.v1";
constexpr std::string_view kConcluded = "Mirefold.roguelike.legacy.v1.concluded";
constexpr std::string_view kBestiary = "Mirefold.creatureBestiary.v1";
constexpr std::string_view kMode = "Mirefold.mode";

SaveSnapshot::Bytes bytes(std::string_view text) { return SaveSnapshot::Bytes(text.begin(), text.end()); }
template <class T>
SaveSnapshot::Bytes encoded(const T& value) {
  return bytes(*encodeJsonText(value));
}

class CloudHostTest : public ModelTest {
 protected:
  // The run of the server copy: a wizard fighting a troll.
  static RoguelikeRun serverRun() {
    RoguelikeRun run = testing::fightingRun("wizard");
    run.level = 4;
    return run;
  }
  static RoguelikeLegacy serverLegacy() {
    RoguelikeLegacy legacy;
    legacy.runs = 3;
    return legacy;
  }
  SaveSnapshot serverCopy() const {
    SaveSnapshot snapshot;
    snapshot.classic = bytes(savedGameText({{"bossLevel", 7}, {"bossCurrentHP", 100}, {"gold", 900}}));
    snapshot.run = encoded(serverRun());
    snapshot.legacy = encoded(serverLegacy());
    snapshot.legacyConcluded = 500;
    CreatureBestiary bestiary;
    EXPECT_TRUE(bestiary.recordEncounter("Kobold", "forgotten-catacomb", Date{10}, 20));
    snapshot.bestiary = encoded(bestiary);
    snapshot.mode = "roguelike";
    return snapshot;
  }
  // A local game with progress of its own: level 5 and a raid run.
  GameViewModel& localGame(std::shared_ptr<SaveSyncTransport> transport = nullptr) {
    putData(kSaved, savedGameText({{"bossLevel", 5}, {"gold", 300}}));
    store.setString(kMode, "roguelike");
    putData(kRun, *encodeJsonText(testing::fightingRun("knight")));
    GameViewModel::Arguments args = arguments(&store);
    args.cloudSaveTransport = std::move(transport);
    GameViewModel& m = build(std::move(args));
    EXPECT_TRUE(m.runStorage);
    EXPECT_EQ(m.bossLevel.peek(), 5);
    return m;
  }
  std::uint64_t marks(const GameViewModel& m) const { return m.saveSync->dirtyGeneration; }
  // Applies `snapshot` as the sync service applies a server copy.
  static void install(GameViewModel& m, const SaveSnapshot& snapshot) {
    ServerSave save;
    save.revision = 3;
    const std::string text = snapshot.canonicalText().value();
    save.payload.assign(text.begin(), text.end());
    m.saveSync->applyServerCopy(save);
  }
  // The keys written or removed other than the sync service's own.
  std::size_t gameWrites() const {
    std::size_t n = 0;
    for (const auto& [key, count] : store.writes)
      if (!key.starts_with("Mirefold.cloudSave.")) n += count;
    for (const auto& [key, count] : store.removals)
      if (!key.starts_with("Mirefold.cloudSave.")) n += count;
    return n;
  }
};

TEST_F(CloudHostTest, AServerCopyIsInstalledWholeAndMarksNothingDirty) {
  GameViewModel& m = localGame();
  m.scheduleSave();
  ASSERT_TRUE(m.pendingSave.peek());
  const std::uint64_t before = marks(m);
  store.resetCounts();

  install(m, serverCopy());

  EXPECT_EQ(m.bossLevel.peek(), 7);
  EXPECT_EQ(m.gold.peek(), 900);
  ASSERT_TRUE(m.runStorage);
  EXPECT_EQ(m.runStorage->heroID, "wizard");
  EXPECT_EQ(m.runStorage->level, 4);
  EXPECT_EQ(m.legacy.peek().runs, 3);
  EXPECT_EQ(m.concludedRunStart.peek(), Date{500});
  EXPECT_EQ(m.mode.peek(), GameMode::roguelike);
  EXPECT_FALSE(m.needsModeSelection.peek());
  EXPECT_TRUE(m.creatureBestiary.peek().discoveries.contains("Kobold"));
  EXPECT_EQ(store.doubleValue(kConcluded), 500);

  // The pending save was cancelled; the one save that ran marked nothing.
  // (The service counts an applied copy as one change of its own.)
  EXPECT_FALSE(m.pendingSave.peek());
  EXPECT_EQ(marks(m), before + 1);
  EXPECT_FALSE(m.saveSync->dirtyFlag());
  EXPECT_FALSE(m.saveSync->suspended);
  store.resetCounts();
  clock.advance(120);
  m.saveNow();
  EXPECT_TRUE(store.writes.empty());
  EXPECT_TRUE(store.removals.empty());
  EXPECT_EQ(marks(m), before + 1);
}

TEST_F(CloudHostTest, TheUploadCarriesTheLocalGamesSummaryWithItsRaidPart) {
  auto transport = std::make_shared<testing::FakeSaveTransport>(clock);
  transport->fetchAnswer = SaveFetchOutcome::of(SaveFetchOutcome::Kind::rejected);
  GameViewModel& m = localGame(transport);
  m.featureFlags->values.set({{"cloud-saves", FlagValue(true)}});
  m.leaderboardAccount.set(LeaderboardAccount{"p-1", "Ann"});
  clock.runUntilIdle();
  m.gold.set(310);
  m.saveNow();
  clock.advance(20);
  ASSERT_EQ(transport->uploads.size(), 1u);
  const SaveSnapshotSummary sent = transport->uploads[0].summary;
  const SaveSnapshotSummary local = m.saveSummary();
  EXPECT_EQ(sent.classic, local.classic);
  EXPECT_EQ(sent.classic.gold, 310);
  ASSERT_TRUE(sent.raid);
  EXPECT_EQ(sent.raid, local.raid);
  EXPECT_EQ(sent.raid->heroClass, "knight");
  EXPECT_FALSE(sent.raid->realm.empty());
  EXPECT_TRUE(sent.raid->foeName);
  // The payload is the store's snapshot, the run included.
  EXPECT_EQ(SaveSnapshot::fingerprint(transport->uploads[0].payload),
            SaveSnapshot::fingerprint(*SaveSnapshot::capture(&store).canonicalText()));
}

TEST_F(CloudHostTest, ACopyWithoutARunRemovesItAndOneWithoutASavedGameKeepsTheLocalOne) {
  GameViewModel& m = localGame();
  SaveSnapshot snapshot = serverCopy();
  snapshot.classic.reset();
  snapshot.run.reset();
  snapshot.bestiary.reset();
  install(m, snapshot);

  EXPECT_FALSE(m.runStorage);
  EXPECT_FALSE(store.contains(kRun));
  EXPECT_EQ(m.bossLevel.peek(), 5);
  EXPECT_EQ(m.gold.peek(), 300);
  EXPECT_TRUE(m.creatureBestiary.peek().discoveries.empty());
  EXPECT_FALSE(store.contains(kBestiary));

  // Without a mode the player picks one again.
  snapshot.mode.reset();
  install(m, snapshot);
  EXPECT_TRUE(m.needsModeSelection.peek());
  EXPECT_FALSE(store.contains(kMode));
}

TEST_F(CloudHostTest, ACopyAppliedDuringATestRushEndsTheRush) {
  GameViewModel& m = localGame();
  putData(kTest, savedGameText({{"bossLevel", 60}, {"classicTest", true}}));
  m.classicTest.set(true);
  install(m, serverCopy());
  EXPECT_FALSE(m.classicTest.peek());
  EXPECT_FALSE(store.contains(kTest));
  EXPECT_EQ(m.bossLevel.peek(), 7);
  EXPECT_EQ(json(kSaved)["bossLevel"], 7);
}

TEST_F(CloudHostTest, AFirstRunThatReceivesProgressLeavesOnboarding) {
  GameViewModel& m = build();
  ASSERT_TRUE(m.isFirstRun.peek());
  m.hasKeyboardAccess.set(true);
  install(m, serverCopy());
  EXPECT_FALSE(m.isFirstRun.peek());
  EXPECT_EQ(store.boolValue("Mirefold.firstKillSeen"), true);

  // Without keyboard access it stays in its first run.
  store = CountingStore();
  GameViewModel& blind = build();
  install(blind, serverCopy());
  EXPECT_TRUE(blind.isFirstRun.peek());
}

TEST_F(CloudHostTest, ADamagedCopyInstallsNothing) {
  RoguelikeRun unsound = serverRun();
  unsound.enemyHP = unsound.enemyMaxHP + 1;
  struct Case {
    const char* name;
    std::function<void(SaveSnapshot&)> damage;
  };
  const Case cases[] = {
      {"saved game", [](SaveSnapshot& s) { s.classic = bytes("{\"version\":"); }},
      {"saved game out of range", [](SaveSnapshot& s) { s.classic = bytes(savedGameText({{"bossLevel", 0}})); }},
      {"run", [](SaveSnapshot& s) { s.run = bytes("not json"); }},
      {"run that cannot be resumed", [&](SaveSnapshot& s) { s.run = encoded(unsound); }},
      {"legacy", [](SaveSnapshot& s) { s.legacy = bytes(R"({"unlockedIDs":"oops"})"); }},
      {"bestiary", [](SaveSnapshot& s) { s.bestiary = bytes("[1,2"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    store = CountingStore();
    GameViewModel& m = localGame();
    const RoguelikeRun run = *m.runStorage;
    const RoguelikeLegacy legacy = m.legacy.peek();
    SaveSnapshot snapshot = serverCopy();
    c.damage(snapshot);
    analytics->clear();
    store.resetCounts();
    const std::uint64_t before = marks(m);

    install(m, snapshot);

    EXPECT_EQ(gameWrites(), 0u);
    EXPECT_EQ(*m.runStorage, run);
    EXPECT_EQ(m.legacy.peek(), legacy);
    EXPECT_EQ(m.bossLevel.peek(), 5);
    EXPECT_EQ(errorCaptures("save_decode"), 1u);
    // Not taken as the copy the local game is based on: the next upload
    // meets it as a conflict rather than replacing it.
    EXPECT_EQ(marks(m), before);
    EXPECT_NE(m.saveSync->storedRevision(), 3);
    EXPECT_FALSE(m.canApplyCloudSave(snapshot));
  }
}

TEST_F(CloudHostTest, WithoutAStoreNothingIsInstalled) {
  GameViewModel& m = build(arguments(nullptr));
  m.applyCloudSave(serverCopy());
  EXPECT_EQ(m.bossLevel.peek(), 1);
  EXPECT_FALSE(m.runStorage);
}

TEST_F(CloudHostTest, TheSummaryDescribesTheLocalGame) {
  GameViewModel& m = localGame();
  m.classicHeroID.set("bard");
  m.runStorage.reset();
  SaveSnapshotSummary summary = m.saveSummary();
  EXPECT_EQ(summary.classic.bossLevel, 5);
  EXPECT_EQ(summary.classic.bossName, m.currentEncounterName());
  EXPECT_EQ(summary.classic.creatureID, m.currentEncounterName());
  EXPECT_EQ(summary.classic.gold, 300);
  EXPECT_EQ(summary.classic.heroID, "bard");
  EXPECT_FALSE(summary.raid);
  EXPECT_EQ(summary.updatedAt, clock.now());

  RoguelikeRun run = testing::fightingRun("wizard", testing::fightOffer("Troll", 1, FoeThreat::standard, realmID(2)));
  m.legacy.modify([](RoguelikeLegacy& legacy) { legacy.unlockedIDs = {"a", "b"}; });
  m.runStorage = run;
  summary = m.saveSummary();
  ASSERT_TRUE(summary.raid);
  EXPECT_EQ(summary.raid->heroClass, "wizard");
  EXPECT_EQ(summary.raid->realm, RoguelikeDungeon::all()[2].title);  // the foe's realm
  EXPECT_EQ(summary.raid->foeName, "Troll");
  EXPECT_EQ(summary.raid->heirlooms, 2);

  // Only a fight names a foe; without a foe the realm entered last counts.
  run.phase = Phase::looting;
  run.foe.reset();
  run.realmIDs = {realmID(0), realmID(3)};
  m.runStorage = run;
  summary = m.saveSummary();
  EXPECT_FALSE(summary.raid->foeName);
  EXPECT_EQ(summary.raid->realm, RoguelikeDungeon::all()[3].title);
  run.realmIDs.clear();
  m.runStorage = run;
  EXPECT_EQ(m.saveSummary().raid->realm, RoguelikeDungeon::all()[0].title);
}

}  // namespace
}  // namespace tarnwick::testing_model
