#include <gtest/gtest.h>

#include "raid/catalogue/RelicCatalogue.h"
#include "raid/engine/RoguelikeLegacy.h"

namespace tarnwick {
namespace {

std::vector<std::string> relicIDs() {
  std::vector<std::string> out;
  for (const auto& [id, item] : RelicCatalog::itemsByID())
    if (item.slot == ItemSlot::relic) out.push_back(id);
  return out;
}

std::string someTrinketID() {
  for (const auto& [id, item] : RelicCatalog::itemsByID())
    if (item.slot == ItemSlot::trinket) return id;
  return {};
}

// A retired id whose replacement is a relic, with that replacement.
std::optional<std::pair<std::string, std::string>> renamedRelic() {
  for (const auto& [old, renamed] : RelicCatalog::renamedIDs())
    for (const auto& id : relicIDs())
      if (id == renamed) return std::pair{old, renamed};
  return std::nullopt;
}

TEST(RunPersistenceTest, LegacyRepairKeepsCatalogueRelicsOnceUnderTheirNewIds) {
  const auto relics = relicIDs();
  ASSERT_GE(relics.size(), 3u);
  const std::string trinket = someTrinketID();
  ASSERT_FALSE(trinket.empty());

  RoguelikeLegacy stored;
  stored.unlockedIDs = {relics[0], trinket, "no-such-item", relics[1], relics[0]};
  stored.relicRanks = std::map<std::string, int>{{relics[0], 9}, {trinket, 2}, {relics[1], 0}};
  stored.trinketID = trinket;
  stored.ringID = relics[2];  // not unlocked
  stored.offeredIDs = {trinket, relics[2], relics[2]};
  stored.queuedOffers = std::vector<std::vector<std::string>>{{trinket}, {relics[1], "nothing"}};
  stored.runs = 7;
  stored.petIDs = std::vector<std::string>{"wolf"};

  const RoguelikeLegacy repaired = RoguelikeLegacy::migrate(stored);
  EXPECT_EQ(repaired.unlockedIDs, (std::vector<std::string>{relics[0], relics[1]}));
  EXPECT_EQ(repaired.relicRanks, (std::map<std::string, int>{{relics[0], 5}}));
  EXPECT_EQ(repaired.trinketID, std::nullopt);
  EXPECT_EQ(repaired.ringID, std::nullopt);
  EXPECT_EQ(repaired.offeredIDs, (std::vector<std::string>{relics[2]}));
  EXPECT_EQ(repaired.queuedOffers, (std::vector<std::vector<std::string>>{{relics[1]}}));
  EXPECT_EQ(repaired.runs, 7);
  EXPECT_EQ(repaired.petIDs, stored.petIDs);
  EXPECT_EQ(RoguelikeLegacy::migrate(repaired), repaired);
  EXPECT_EQ(RoguelikeLegacy::migrate(RoguelikeLegacy{}), RoguelikeLegacy{});

  if (auto pair = renamedRelic()) {
    RoguelikeLegacy old;
    old.unlockedIDs = {pair->first, pair->second};
    old.ringID = pair->first;
    const RoguelikeLegacy renamed = RoguelikeLegacy::migrate(old);
    EXPECT_EQ(renamed.unlockedIDs, (std::vector<std::string>{pair->second}));
    EXPECT_EQ(renamed.ringID, pair->second);
  }
}

TEST(RunPersistenceTest, CountersFarOutOfRangeFailTheLoadCheck) {
  RoguelikeRun sound;
  sound.level = 12;
  sound.climbStored = 60;
  EXPECT_TRUE(sound.storedCountersInRange());

  struct Case {
    const char* label;
    void (*spoil)(RoguelikeRun&);
  };
  const Case cases[] = {
      {"level", [](RoguelikeRun& r) { r.level = 1'000'001; }},
      {"wins", [](RoguelikeRun& r) { r.wins = INT64_MAX; }},
      {"negative hits", [](RoguelikeRun& r) { r.hits = -1; }},
      {"xp", [](RoguelikeRun& r) { r.xp = 5'000'000'000; }},
      {"offers made", [](RoguelikeRun& r) { r.offersMade = 2'000'000; }},
      {"climb below", [](RoguelikeRun& r) { r.climbStored = 0; }},
      {"climb above", [](RoguelikeRun& r) { r.climbStored = 301; }},
      {"realms of a billion", [](RoguelikeRun& r) { r.realmsStored = 1'000'000'000; }},
      {"realms at the top", [](RoguelikeRun& r) { r.realmsStored = INT64_MAX; }},
      {"one realm step", [](RoguelikeRun& r) { r.realmsStored = 1; }},
      {"realms past the longest route", [](RoguelikeRun& r) { r.realmsStored = 7; }},
      {"fight strokes at the top", [](RoguelikeRun& r) { r.fightStrokes = INT64_MAX; }},
      {"negative fight strokes", [](RoguelikeRun& r) { r.fightStrokes = -1; }},
      {"relic win at the bottom", [](RoguelikeRun& r) { r.relicWinStored = INT64_MIN; }},
      {"relic win 0", [](RoguelikeRun& r) { r.relicWinStored = 0; }},
      {"relic win past the fights", [](RoguelikeRun& r) {
         r.realmsStored = 5;
         r.relicWinStored = 13;
       }},
  };
  for (const Case& c : cases) {
    RoguelikeRun run = sound;
    c.spoil(run);
    EXPECT_FALSE(run.storedCountersInRange()) << c.label;
  }
  RoguelikeRun edges = sound;
  edges.wins = 1'000'000;
  edges.climbStored = 300;
  edges.fightStrokes = 1'000'000;
  edges.realmsStored = 2;
  edges.relicWinStored = 1;
  EXPECT_TRUE(edges.storedCountersInRange());
  // The relic may wait for the last fight: 12 of four realms, 15 with a prologue.
  edges.realmsStored = 5;
  edges.relicWinStored = 12;
  EXPECT_TRUE(edges.storedCountersInRange());
  edges.prologueStored = true;
  edges.relicWinStored = 15;
  EXPECT_TRUE(edges.storedCountersInRange());
  edges.realmsStored = RoguelikeRun::longestRoute;
  EXPECT_TRUE(edges.storedCountersInRange());
}

}  // namespace
}  // namespace tarnwick
