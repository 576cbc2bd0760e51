#include <gtest/gtest.h>

#include "raid/catalogue/RelicCatalogue.h"
#include "raid/engine/RaidDifficulty.h"
#include "raid/engine/RoguelikeLegacy.h"

namespace tarnwick {
namespace {

using Phase = RoguelikeRun::Phase;

std::string someRelicID(std::size_t skip = 0) {
  for (const auto& [id, item] : RelicCatalog::itemsByID())
    if (item.slot == ItemSlot::relic && skip-- == 0) return id;
  return {};
}

std::string someTrinketID() {
  for (const auto& [id, item] : RelicCatalog::itemsByID())
    if (item.slot != ItemSlot::relic) return id;
  return {};
}

RoguelikeRun endedRun(Phase phase, int64_t level = 40, int64_t wins = 12) {
  RoguelikeRun run;
  run.heroID = "knight";
  run.phase = phase;
  run.level = level;
  run.xp = 7;
  run.wins = wins;
  return run;
}

FoeOffer foeNamed(const std::string& name) {
  FoeOffer foe;
  foe.name = name;
  return foe;
}

TEST(LegacyTest, ConcludeCountsFullRunsAndLeavesTestRunsUntouched) {
  RoguelikeLegacy legacy;
  RoguelikeRun test = endedRun(Phase::dead);
  test.length = RunLength::test;
  legacy.concludeRun(test);
  EXPECT_EQ(legacy, RoguelikeLegacy{});

  legacy.concludeRun(endedRun(Phase::dead, 40, 12));
  legacy.concludeRun(endedRun(Phase::cleared, 30, 20));
  EXPECT_EQ(legacy.runs, 2);
  EXPECT_EQ(legacy.foesSlain, 32);
  EXPECT_EQ(legacy.bestDepth, 40);
  EXPECT_EQ(legacy.retirements, 1);
  const HeroRunRecord record = legacy.heroRecord("knight");
  EXPECT_EQ(record.runs, 2);
  EXPECT_EQ(record.clears, 1);
  EXPECT_EQ(record.classicClears, 1);
  EXPECT_EQ(legacy.heroRecord("nobody"), HeroRunRecord{});
}

TEST(LegacyTest, CountersAtTheirTopStayThere) {
  constexpr int64_t kTop = INT64_MAX;
  RoguelikeLegacy legacy;
  legacy.runs = kTop;
  legacy.foesSlain = kTop - 3;
  legacy.retirements = kTop;
  HeroRunRecord record;
  record.runs = kTop;
  record.foesSlain = kTop;
  record.clears = kTop;
  record.classicClears = kTop;
  record.clearsByRank = std::vector<int64_t>{kTop, 0, 0, 0, 0};
  legacy.heroRecords = std::map<std::string, HeroRunRecord>{{"knight", record}};

  legacy.concludeRun(endedRun(Phase::cleared, 40, 12));
  RoguelikeRun ranked = endedRun(Phase::cleared, 40, 12);
  ranked.difficultyStored = RaidDifficulty(0);
  legacy.concludeRun(ranked);

  EXPECT_EQ(legacy.runs, kTop);
  EXPECT_EQ(legacy.foesSlain, kTop);
  EXPECT_EQ(legacy.retirements, kTop);
  const HeroRunRecord after = legacy.heroRecord("knight");
  EXPECT_EQ(after.runs, kTop);
  EXPECT_EQ(after.foesSlain, kTop);
  EXPECT_EQ(after.clears, kTop);
  EXPECT_EQ(after.classicClears, kTop);
  EXPECT_EQ(after.clearsAtRank(0), kTop);
}

TEST(LegacyTest, OnlyAnEndedRunWearingItsFoundRelicBringsItHome) {
  const std::string relic = someRelicID();
  ASSERT_FALSE(relic.empty());
  struct Case {
    const char* label;
    Phase phase;
    bool worn;
    bool unlocked;
  };
  const Case cases[] = {
      {"died wearing it", Phase::dead, true, true},
      {"cleared wearing it", Phase::cleared, true, true},
      {"died not wearing it", Phase::dead, false, false},
      {"abandoned wearing it", Phase::fighting, true, false},
  };
  for (const Case& c : cases) {
    RoguelikeLegacy legacy;
    legacy.relicRanks = std::map<std::string, int>{{relic, 2}};
    RoguelikeRun run = endedRun(c.phase);
    run.heirloomFoundID = relic;
    if (c.worn) run.ringID = relic;
    run.heirloomLedger = RelicLedger{{relic}, std::map<std::string, int>{{relic, 4}}};
    run.petFoundStored = "wolf";
    legacy.concludeRun(run);
    EXPECT_EQ(legacy.runs, 1) << c.label;
    EXPECT_EQ(legacy.chosenPet(), RaidPet::wolf) << c.label;  // a found pet comes home either way
    EXPECT_EQ(legacy.unlockedIDs == std::vector<std::string>{relic}, c.unlocked) << c.label;
    EXPECT_EQ((*legacy.relicRanks)[relic], c.unlocked ? 4 : 2) << c.label;
  }
}

TEST(LegacyTest, HeroRecordWithDifficultyTracksRanksNemesesAndLastMet) {
  HeroRunRecord record;
  RoguelikeRun run = endedRun(Phase::dead, 75);
  run.difficultyStored = RaidDifficulty(1);
  run.metNames = {"Goblin", "Wolf"};
  for (const char* name : {"A", "B", "C", "D"}) {
    run.foe = foeNamed(name);
    record.record(run);
  }
  // Three nemeses per rank at most: the oldest went.
  EXPECT_EQ(record.nemesisNames(1), (std::vector<std::string>{"D", "C", "B"}));
  EXPECT_EQ(record.level, 75);
  EXPECT_EQ(record.xp, 7);
  ASSERT_TRUE(record.lastMet);
  EXPECT_EQ(record.lastMet->size(), 1u);
  // Meeting foes at rank 1 implies rank 0 was cleared.
  EXPECT_EQ(record.highestCleared(), 0);
  EXPECT_EQ(record.unlockedDifficulties(), (std::vector<int>{0, 1}));

  // Avenging a nemesis removes it; a recent foe is not listed as a nemesis.
  run.avengedStored = std::vector<std::string>{"C"};
  run.metNames = {"D", "Goblin"};
  run.phase = Phase::fighting;
  record.record(run);
  EXPECT_EQ(record.nemesisNames(1), (std::vector<std::string>{"D", "B"}));
  EXPECT_EQ(record.recentFoes(1), (std::vector<std::string>{"Goblin"}));
  EXPECT_EQ(record.runs, 5);
}

TEST(LegacyTest, ClearsByRankAndLockTexts) {
  HeroRunRecord record;
  record.level = 90;
  record.clearedDifficulty = 0;
  EXPECT_EQ(record.requirementText(2), "Clear Nightmare and reach level 120");
  EXPECT_EQ(record.requirementText(1), std::nullopt);
  EXPECT_EQ(record.requirementText(0), std::nullopt);
  EXPECT_EQ(record.clearsAtRank(0), 1);
  EXPECT_EQ(record.clearsAtRank(1), 0);

  RoguelikeRun run = endedRun(Phase::cleared, 119);
  run.difficultyStored = RaidDifficulty(1);
  record.record(run);
  EXPECT_EQ(record.clearsByRank, (std::vector<int64_t>{1, 1, 0, 0, 0}));
  EXPECT_EQ(record.clearedDifficulty, 1);
  EXPECT_EQ(record.requirementText(2), "Reach level 120");

  // A record written before difficulties with clears opens rank 1 at level 60.
  HeroRunRecord old;
  old.clears = 2;
  EXPECT_EQ(old.highestCleared(), 0);
  EXPECT_EQ(old.unlockedDifficulties(), (std::vector<int>{0, 1}));
  EXPECT_EQ(HeroRunRecord{}.unlockedDifficulties(), (std::vector<int>{0}));
  EXPECT_EQ(HeroRunRecord{}.highestCleared(), std::nullopt);
}

TEST(LegacyTest, EffectiveLevelFallsBackByClearsOnlyWithoutARecordedLevel) {
  HeroRunRecord recorded;
  recorded.level = 37;
  recorded.clears = 3;
  EXPECT_EQ(recorded.effectiveLevel(), 37);
  EXPECT_EQ(HeroRunRecord{}.effectiveLevel(), 1);
  HeroRunRecord cleared;
  cleared.clears = 1;
  EXPECT_EQ(cleared.effectiveLevel(), 60);
}

TEST(LegacyTest, DungeonBossesCycleThroughTheRanksList) {
  const std::vector<std::string> bosses = RaidDifficulty(0).dungeonBossNames();
  ASSERT_GE(bosses.size(), 2u);
  HeroRunRecord record;
  EXPECT_EQ(record.pickDungeonBoss(0, -3), bosses.front());
  EXPECT_EQ(record.pickDungeonBoss(0, 1.0), bosses.back());

  RoguelikeRun run = endedRun(Phase::cleared);
  run.difficultyStored = RaidDifficulty(0);
  for (const auto& boss : bosses) {
    EXPECT_EQ(record.pickDungeonBoss(0, 0), boss);
    run.dungeonBossStored = boss;
    record.record(run);
  }
  // Every boss met: the cycle starts again with only the last one remembered.
  EXPECT_EQ(record.bossesMet, (std::vector<std::string>{bosses.back()}));
  EXPECT_EQ(record.pickDungeonBoss(0, 0), bosses.front());
}

TEST(LegacyTest, PetsAndRelicChoices) {
  RoguelikeLegacy legacy;
  legacy.adoptPet(RaidPet::wolf);
  legacy.adoptPet(RaidPet::fox);
  legacy.adoptPet(RaidPet::wolf);
  EXPECT_EQ(legacy.pets(), (std::vector<RaidPet>{RaidPet::wolf, RaidPet::fox}));
  EXPECT_EQ(legacy.chosenPet(), RaidPet::wolf);
  legacy.choosePet(RaidPet::fox);
  EXPECT_EQ(legacy.chosenPet(), RaidPet::fox);
  legacy.choosePet(std::nullopt);
  EXPECT_EQ(legacy.chosenPet(), std::nullopt);

  const std::string relic = someRelicID();
  const std::string other = someRelicID(1);
  const std::string trinket = someTrinketID();
  legacy.unlockRelic(trinket);
  legacy.unlockRelic("no-such-relic");
  EXPECT_TRUE(legacy.unlockedIDs.empty());
  legacy.unlockRelic(relic);
  legacy.unlockRelic(other);
  EXPECT_EQ(legacy.ringID, relic);  // the first unlock is worn
  legacy.selectRelic(other, ItemSlot::trinket);
  EXPECT_EQ(legacy.ringID, relic);
  legacy.selectRelic(other, ItemSlot::relic);
  EXPECT_EQ(legacy.ringID, other);
  legacy.selectRelic(std::nullopt, ItemSlot::relic);
  EXPECT_EQ(legacy.ringID, std::nullopt);
}

TEST(LegacyTest, ClaimingAnOfferMovesTheVaultOn) {
  const std::string relic = someRelicID();
  const std::string other = someRelicID(1);
  RoguelikeLegacy legacy;
  legacy.offeredIDs = {relic, other};
  legacy.queuedOffers = std::vector<std::vector<std::string>>{{}, {relic}, {other, relic}, {relic}};
  legacy.claimOfferedRelic("not-offered");
  EXPECT_TRUE(legacy.unlockedIDs.empty());
  legacy.claimOfferedRelic(relic);
  EXPECT_EQ(legacy.unlockedIDs, (std::vector<std::string>{relic}));
  EXPECT_EQ(legacy.offeredIDs, (std::vector<std::string>{other}));
  EXPECT_EQ(legacy.queuedOffers, (std::vector<std::vector<std::string>>{{relic}}));
  EXPECT_EQ(legacy.ringID, relic);
}

TEST(LegacyTest, JsonRoundTripsAndRequiresItsKeys) {
  RoguelikeLegacy legacy;
  legacy.unlockedIDs = {someRelicID()};
  legacy.relicRanks = std::map<std::string, int>{{someRelicID(), 3}};
  legacy.retirements = 2;
  legacy.petIDs = std::vector<std::string>{"wolf"};
  HeroRunRecord record;
  record.runs = 3;
  record.level = 61;
  record.nemeses = std::vector<HeroRunRecord::Nemesis>{{"Troll", 1}};
  record.lastMet = std::vector<HeroRunRecord::LastMet>{{1, {"Troll", "Goblin"}}};
  record.clearsByRank = std::vector<int64_t>{1, 0, 0, 0, 0};
  legacy.heroRecords = std::map<std::string, HeroRunRecord>{{"knight", record}};

  auto text = encodeJsonText(legacy);
  ASSERT_TRUE(text);
  auto back = decodeJsonText<RoguelikeLegacy>(*text);
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, legacy);

  auto fresh = encodeJsonText(RoguelikeLegacy{});
  ASSERT_TRUE(fresh);
  EXPECT_EQ(*fresh, R"({"unlockedIDs":[],"bestDepth":0,"runs":0,"foesSlain":0,"offeredIDs":[]})");
  EXPECT_FALSE(decodeJsonText<RoguelikeLegacy>(R"({"unlockedIDs":[],"bestDepth":0,"runs":0,"foesSlain":0})"));
  EXPECT_FALSE(decodeJsonText<RoguelikeLegacy>(
      R"({"unlockedIDs":[],"bestDepth":0,"runs":0,"foesSlain":0,"offeredIDs":[],"heroRecords":{"k":{"runs":1}}})"));
  EXPECT_TRUE(decodeJsonText<RoguelikeLegacy>(
      R"({"unlockedIDs":[],"bestDepth":0,"runs":0,"foesSlain":0,"offeredIDs":[],"someday":1})"));
}

}  // namespace
}  // namespace tarnwick
