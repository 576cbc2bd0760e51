#include <limits>

#include "ModelFixture.h"
#include "cloudsave/SaveSyncService.h"
#include "progress/CreatureBestiary.h"
#include "raid/catalogue/RelicCatalogue.h"
#include "raid/engine/RoguelikeLegacy.h"
#include "raid/engine/RoguelikeRun.h"

namespace tarnwick::testing_model {
namespace {

using RaidStateTest = ModelTest;

constexpr std::string_view kRun = "Mirefold.roguelike.run.v2";
constexpr std::string_view kLegacy = "Mirefold.roguelike.legacy.v1";

Json runJson(const Json& changes = Json::object()) {
  Json run = {{"heroID", "wizard"},     {"length", "full"},    {"startedAt", 12.5},     {"realmIDs", {"marsh"}},
              {"realmOffers", Json::array()}, {"offeredRealmIDs", Json::array()}, {"phase", "fighting"},
              {"level", 3},             {"xp", 0},             {"offers", Json::array()}, {"offersMade", 0},
              {"enemyHP", 50},          {"enemyMaxHP", 100},   {"health", 80},          {"idleSeconds", 0},
              {"boons", Json::array()}, {"lootIDs", Json::array()}, {"news", Json::array()}, {"wins", 0},
              {"hits", 0},              {"metNames", Json::array()}, {"lastStandUsed", false},
              {"recentApps", Json::array()},
              {"foe",
               {{"name", "Kobold"}, {"level", 2}, {"threat", "standard"}, {"realmID", "marsh"},
                {"reward", {{"none", Json::object()}}}, {"revealed", false}}}};
  for (auto it = changes.begin(); it != changes.end(); ++it) {
    if (it.value().is_null()) {
      run.erase(it.key());
    } else {
      run[it.key()] = it.value();
    }
  }
  return run;
}

Json freshLegacyJson() {
  Json legacy;
  toJson(legacy, RoguelikeLegacy{});
  return legacy;
}

Json legacyJson(const Json& changes = Json::object()) {
  Json legacy = freshLegacyJson();
  for (auto it = changes.begin(); it != changes.end(); ++it) legacy[it.key()] = it.value();
  return legacy;
}

TEST_F(RaidStateTest, MissingModeAsksForAChoiceWithoutAnalyticsMode) {
  GameViewModel& m = build();
  EXPECT_TRUE(m.needsModeSelection.peek());
  EXPECT_FALSE(analytics->superProperties().contains("game_mode"));
  EXPECT_EQ(m.mode.peek(), GameMode::free);

  store = CountingStore();
  store.setString("Mirefold.mode", "roguelike");
  GameViewModel& raid = build();
  EXPECT_FALSE(raid.needsModeSelection.peek());
  EXPECT_EQ(raid.mode.peek(), GameMode::roguelike);
  EXPECT_EQ(analytics->superProperties()["game_mode"], "raid");

  store.setString("Mirefold.mode", "arcade");
  EXPECT_TRUE(build().needsModeSelection.peek());
}

TEST_F(RaidStateTest, OnlyARealChangeOfModeAsksForTheFlagsAgain) {
  GameViewModel& m = build();
  m.startOnlineServices();
  const FightStage classicStage = m.stage.peek();
  // Each real change starts a new early refresh; a cancelled one tells the
  // next request apart from the one before.
  auto askedAgain = [&] {
    const bool asked = m.featureFlagSoon && m.featureFlagSoon->isRunning();
    if (m.featureFlagSoon) m.featureFlagSoon->cancel();
    return asked;
  };
  m.mode.set(GameMode::free);
  EXPECT_FALSE(askedAgain());
  m.mode.set(GameMode::roguelike);
  EXPECT_TRUE(askedAgain());
  m.mode.set(GameMode::roguelike);
  EXPECT_FALSE(askedAgain());
  m.mode.set(GameMode::free);
  EXPECT_TRUE(askedAgain());
  EXPECT_EQ(m.stage.peek(), classicStage);

  // Without a store there are no flags to refresh.
  GameViewModel& bare = build(arguments(nullptr));
  bare.startOnlineServices();
  bare.mode.set(GameMode::roguelike);
  EXPECT_FALSE(bare.featureFlagSoon.has_value());
}

TEST_F(RaidStateTest, DraftAtTheModeChoiceForcesThePicker) {
  store.setString("Mirefold.mode", "free");
  AdventureSetupDraft draft;
  draft.choosingMode = true;
  draft.raidHeroID = "bard";
  const std::string text = *encodeJsonText(draft);
  putData("Mirefold.adventureSetup.v1", text);
  store.resetCounts();
  GameViewModel& m = build();
  EXPECT_TRUE(m.needsModeSelection.peek());
  EXPECT_TRUE(m.modePickRequested.peek());
  EXPECT_EQ(m.setupDraft.peek().raidHeroID, "bard");
  EXPECT_EQ(store.writesOf("Mirefold.adventureSetup.v1"), 0);  // loading writes nothing back
  EXPECT_EQ(data("Mirefold.adventureSetup.v1"), text);

  // A later change is stored at once.
  m.setupDraft.modify([](AdventureSetupDraft& d) { d.classicHeroID = "monk"; });
  EXPECT_EQ(json("Mirefold.adventureSetup.v1")["classicHeroID"], "monk");
}

TEST_F(RaidStateTest, RunsThatFailTheirChecksAreDroppedButKeptAside) {
  struct Case {
    const char* name;
    Json change;
    bool loads;
  };
  const Case cases[] = {
      {"sound fight", Json::object(), true},
      {"fighting without a foe", {{"foe", nullptr}}, false},
      {"looting without a foe", {{"foe", nullptr}, {"phase", "looting"}}, true},
      {"enemy above its maximum", {{"enemyHP", 120}}, false},
      {"enemy at its maximum", {{"enemyHP", 100}}, true},
      {"enemy health not a number", {{"enemyHP", "lots"}}, false},
      {"negative enemy health", {{"enemyHP", -1}}, false},
      {"level 0", {{"level", 0}}, false},
      {"choosing a realm with none offered", {{"phase", "choosingRealm"}}, false},
      {"choosing a realm", {{"phase", "choosingRealm"}, {"realmOffers", {"marsh"}}, {"realmIDs", Json::array()}}, true},
      {"no realms", {{"realmIDs", Json::array()}}, false},
      {"missing required key", {{"news", nullptr}}, false},
      {"wins far beyond any run", {{"wins", 1'000'000'000'000}}, false},
      {"experience far beyond any run", {{"xp", -1}}, false},
      {"climb outside every band", {{"climbStored", 301}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    store = CountingStore();
    store.setString("Mirefold.mode", "roguelike");
    const std::string text = runJson(c.change).dump();
    putData(kRun, text);
    GameViewModel& m = build();
    EXPECT_EQ(m.runStorage.has_value(), c.loads);
    EXPECT_EQ(m.hasRun.peek(), c.loads);
    if (c.loads) {
      // Read back, repaired, and rewritten as the repaired run, which needs
      // no further repair.
      const auto rewritten = data(kRun);
      ASSERT_TRUE(rewritten);
      EXPECT_EQ(*decodeJsonText<RoguelikeRun>(*rewritten), *m.runStorage);
      EXPECT_EQ(RoguelikeRun::migrate(*m.runStorage), *m.runStorage);
      EXPECT_FALSE(store.contains("Mirefold.roguelike.run.v2.unreadable"));
    } else {
      EXPECT_FALSE(store.contains(kRun));
      EXPECT_EQ(data("Mirefold.roguelike.run.v2.unreadable"), text);
    }
  }
}

TEST_F(RaidStateTest, StoredRunIsRepairedAndWrittenBack) {
  store.setString("Mirefold.mode", "roguelike");
  putData(kRun, runJson({{"health", 1e9}, {"swapApp", "Mail"}, {"recentApps", {"Mail"}}, {"healthCurve", 2},
                         {"metNames", {"Nobody At All", "Kobold"}}})
                    .dump());
  GameViewModel& m = build();
  ASSERT_TRUE(m.runStorage);
  EXPECT_EQ(m.runStorage->health, m.runStorage->unroundedMaxHealth());
  const Json written = json(kRun);
  EXPECT_EQ(written["health"], m.runStorage->unroundedMaxHealth());
  EXPECT_FALSE(written.contains("swapApp"));
  EXPECT_EQ(written["recentApps"], Json::array());
  EXPECT_EQ(written["healthCurve"], 3);
  EXPECT_EQ(written["metNames"], Json::array({"Kobold"}));
  EXPECT_EQ(written["foe"]["reward"], Json({{"loot", {{"tier", 1}}}}));

  // Read again with nothing stored, the model holds no run.
  store.remove(kRun);
  m.loadRaidState();
  EXPECT_FALSE(m.runStorage);
  EXPECT_FALSE(m.hasRun.peek());
}

TEST_F(RaidStateTest, WorldEventFightSurvivesARelaunch) {
  const Json tag = {{"id", "ev-7"}, {"endsAt", 99999}};
  Json foe = runJson()["foe"];
  foe["threat"] = "guardian";
  foe["worldEvent"] = tag;
  Json pending = runJson()["foe"];
  pending["worldEvent"] = tag;
  store.setString("Mirefold.mode", "roguelike");
  putData(kRun, runJson({{"foe", foe}, {"enemyHP", 400000}, {"enemyMaxHP", 900000}, {"partyBlowScale", 0.5},
                         {"eventPendingOffers", {pending}}, {"worldEventMetID", "ev-7"}})
                    .dump());
  GameViewModel& m = build();
  ASSERT_TRUE(m.runStorage && m.runStorage->foe);
  EXPECT_TRUE(m.runStorage->isFightingWorldEventFoe());
  EXPECT_EQ(m.runStorage->foe->worldEvent->id, "ev-7");
  EXPECT_EQ(m.runStorage->enemyMaxHP, 900000);
  EXPECT_EQ(m.stage.peek().bossRank, BossRank::worldEvent);
  EXPECT_EQ(json(kRun)["foe"]["worldEvent"], tag);

  // The next launch still sees the event's fight.
  GameViewModel& again = build();
  ASSERT_TRUE(again.runStorage);
  EXPECT_TRUE(again.runStorage->isFightingWorldEventFoe());
}

TEST_F(RaidStateTest, UnencodableRunLeavesTheLastGoodRunForTheNextLaunch) {
  store.setString("Mirefold.mode", "roguelike");
  putData(kRun, runJson().dump());
  GameViewModel& m = build();
  ASSERT_TRUE(m.runStorage);
  const RoguelikeRun good = *m.runStorage;
  const auto goodBytes = data(kRun);
  m.runStorage->health = std::numeric_limits<double>::quiet_NaN();
  m.runChanged();
  m.saveNow();
  EXPECT_EQ(data(kRun), goodBytes);
  EXPECT_EQ(store.removals[std::string(kRun)], 0);
  GameViewModel& relaunched = build();
  ASSERT_TRUE(relaunched.runStorage);
  EXPECT_EQ(*relaunched.runStorage, good);
}

TEST_F(RaidStateTest, LoadedRunShowsOnTheStage) {
  store.setString("Mirefold.mode", "roguelike");
  putData(kRun, runJson().dump());
  GameViewModel& m = build();
  EXPECT_EQ(m.runPhase.peek(), RoguelikeRun::Phase::fighting);
  EXPECT_FALSE(m.runAwaitsChoice.peek());
  EXPECT_EQ(m.stage.peek().name, "Kobold");
  EXPECT_EQ(m.stage.peek().heroID, "wizard");
  EXPECT_EQ(m.stage.peek().dungeonID, "forgotten-catacomb");  // "marsh" is no realm: the first one
  ASSERT_TRUE(m.stage.peek().foe);
  EXPECT_EQ(m.stage.peek().foe->threat, FoeThreat::standard);
  EXPECT_TRUE(m.isRaidRunActive());
  ASSERT_TRUE(m.activeRun());
  m.mode.set(GameMode::free);
  EXPECT_FALSE(m.activeRun());
  EXPECT_EQ(m.stage.peek().name, m.currentEncounterName());
}

TEST_F(RaidStateTest, LegacyAndConcludedDateLoad) {
  const std::string text = legacyJson({{"runs", 4}, {"petIDs", {"wolf", "fox"}}, {"petChoice", "fox"}}).dump();
  putData(kLegacy, text);
  store.setDouble("Mirefold.roguelike.legacy.v1.concluded", 777.5);
  GameViewModel& m = build();
  EXPECT_EQ(m.legacy.peek().runs, 4);
  EXPECT_EQ(m.legacy.peek().chosenPet(), RaidPet::fox);
  EXPECT_EQ(m.stage.peek().pet, RaidPet::fox);
  EXPECT_EQ(m.concludedRunStart.peek(), Date{777.5});
  EXPECT_FALSE(m.hasNoProgress());
  EXPECT_EQ(data(kLegacy), text);  // rewritten unchanged by the first save

  // An unreadable legacy survives start-up next to the fresh one.
  store = CountingStore();
  putData(kLegacy, R"({"unlockedIDs":"oops"})");
  GameViewModel& fresh = build();
  EXPECT_EQ(fresh.legacy.peek(), RoguelikeLegacy{});
  EXPECT_EQ(data("Mirefold.roguelike.legacy.v1.unreadable"), R"({"unlockedIDs":"oops"})");
  EXPECT_EQ(json(kLegacy), freshLegacyJson());
}

TEST_F(RaidStateTest, TwoModelsSideBySideKeepTheirOwnRunAndLegacy) {
  // Each model keeps its run and legacy in storage of its own: a second
  // model must neither see the first one's nor change, show or store it.
  store.setString("Mirefold.mode", "roguelike");
  putData(kRun, runJson().dump());
  putData(kLegacy, legacyJson({{"petIDs", {"wolf", "fox"}}, {"petChoice", "fox"}}).dump());
  GameViewModel& first = build();
  CountingStore otherStore;
  otherStore.setString("Mirefold.mode", "roguelike");
  GameViewModel second(arguments(&otherStore));

  ASSERT_TRUE(first.activeRun());
  EXPECT_FALSE(second.runStorage);
  EXPECT_FALSE(second.activeRun());
  EXPECT_EQ(second.legacy.peek(), RoguelikeLegacy{});

  const FightStage firstStage = first.stage.peek();
  second.legacy.modify([](RoguelikeLegacy& l) { l.adoptPet(RaidPet::moth); });
  EXPECT_EQ(second.stage.peek().pet, RaidPet::moth);
  EXPECT_EQ(first.stage.peek(), firstStage);
  EXPECT_EQ(first.legacy.peek().chosenPet(), RaidPet::fox);

  second.runStorage = *first.runStorage;
  second.runStorage->heroID = "knight";
  second.runChanged();
  EXPECT_EQ(second.stage.peek().heroID, "knight");
  EXPECT_EQ(first.stage.peek().heroID, "wizard");
  EXPECT_EQ(first.runStorage->heroID, "wizard");

  first.persistRaidState();
  second.persistRaidState();
  EXPECT_EQ(json(kRun)["heroID"], "wizard");
  EXPECT_EQ(json(kLegacy)["petChoice"], "fox");
  auto stored = [&](std::string_view key) {
    auto d = otherStore.dataValue(key);
    if (!d) return Json();
    auto parsed = parseJson(std::string(d->begin(), d->end()));
    return parsed ? *parsed : Json();
  };
  EXPECT_EQ(stored(kRun)["heroID"], "knight");
  EXPECT_EQ(stored(kLegacy)["petChoice"], "moth");
}

TEST_F(RaidStateTest, RelicLedgerCatchesUpWithTheLegacy) {
  // The legacy keeps catalogue relics only, so the ids are real ones.
  std::vector<std::string> relics;
  for (const auto& [id, item] : RelicCatalog::itemsByID())
    if (item.slot == ItemSlot::relic && relics.size() < 3) relics.push_back(id);
  ASSERT_EQ(relics.size(), 3u);
  const std::string& a = relics[0];
  const std::string& b = relics[1];
  const std::string& c = relics[2];
  store.setString("Mirefold.mode", "roguelike");
  putData(kLegacy, legacyJson({{"unlockedIDs", {a, b, c}}, {"relicRanks", {{a, 4}, {b, 3}}}}).dump());
  putData(kRun, runJson({{"heirloomLedger", {{"owned", {b}}, {"ranks", {{b, 5}}}}}}).dump());
  GameViewModel& m = build();
  const auto ledger = m.runStorage->heirloomLedger;
  ASSERT_TRUE(ledger);
  EXPECT_EQ(ledger->owned, (std::vector<std::string>{b, a, c}));
  EXPECT_EQ(ledger->ranks, (std::map<std::string, int>{{a, 4}, {b, 5}}));
  EXPECT_EQ(json(kRun)["heirloomLedger"]["ranks"][a], 4);

  // No unlocked relics: a run without a ledger keeps none.
  store = CountingStore();
  putData(kRun, runJson().dump());
  EXPECT_FALSE(build().runStorage->heirloomLedger);
}

TEST_F(RaidStateTest, BestiaryKeepsOnlySoundDiscoveries) {
  const Json sound = {{"name", "Kobold"}, {"firstEncountered", 10}, {"lowestHP", 5}, {"highestHP", 9},
                      {"biomeIDs", {"classic-1"}}, {"defeats", 2}};
  Json wrongKey = sound;
  Json unknown = sound;
  unknown["name"] = "Nobody At All";
  Json noBiome = sound;
  noBiome["name"] = "Goblin";
  noBiome["biomeIDs"] = Json::array();
  putData("Mirefold.creatureBestiary.v1",
          Json{{"discoveries", {{"Kobold", sound}, {"Bandit", wrongKey}, {"Nobody At All", unknown}, {"Goblin", noBiome}}}}
              .dump());
  GameViewModel& m = build();
  ASSERT_EQ(m.creatureBestiary.peek().discoveries.size(), 1u);
  EXPECT_EQ(m.creatureBestiary.peek().discoveries.begin()->first, "Kobold");
}

TEST_F(RaidStateTest, ProgressForTheCloudCopy) {
  GameViewModel& m = build();
  EXPECT_TRUE(m.hasNoProgress());  // fresh install
  m.isFirstRun.set(false);
  EXPECT_TRUE(m.hasNoProgress());  // level 1, never raided
  m.bossLevel.set(2);
  EXPECT_FALSE(m.hasNoProgress());
  m.bossLevel.set(1);
  m.isComplete.set(true);
  EXPECT_FALSE(m.hasNoProgress());
  m.isComplete.set(false);
  m.runStorage = RoguelikeRun{};
  EXPECT_FALSE(m.hasNoProgress());
}

TEST_F(RaidStateTest, SaveConflictIsReportedOncePerAppearance) {
  GameViewModel& m = build();
  ASSERT_TRUE(m.saveSync);
  m.saveSync->conflict = SaveConflict{.id = "a", .raised = 1};
  m.refreshSaveSyncState();
  m.saveSync->conflict = SaveConflict{.id = "b", .raised = 2};  // replaced: no new report
  m.refreshSaveSyncState();
  EXPECT_EQ(captures("save_conflict_raised"), 1u);
  EXPECT_EQ(m.saveConflict.peek()->id, "b");
  m.saveSync->conflict.reset();
  m.saveSync->isOnline = false;
  m.refreshSaveSyncState();
  EXPECT_FALSE(m.saveConflict.peek());
  EXPECT_FALSE(m.saveSyncOnline.peek());
  m.saveSync->conflict = SaveConflict{.id = "c", .raised = 3};
  m.refreshSaveSyncState();
  EXPECT_EQ(captures("save_conflict_raised"), 2u);
}

}  // namespace
}  // namespace tarnwick::testing_model
