#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "raid/catalogue/RelicCatalogue.h"
#include "raid/screens/RaidTiers.h"
#include "raid/screens/RunSetup.h"

namespace tarnwick::screens {
namespace {

HeroRunRecord record(std::optional<int64_t> level, std::optional<int64_t> xp = std::nullopt, int64_t clears = 0,
                     std::optional<int64_t> cleared = std::nullopt) {
  HeroRunRecord r;
  r.level = level;
  r.xp = xp;
  r.clears = clears;
  r.clearedDifficulty = cleared;
  return r;
}

RoguelikeLegacy withRecord(const std::string& heroID, HeroRunRecord r) {
  RoguelikeLegacy legacy;
  legacy.heroRecords.emplace();
  (*legacy.heroRecords)[heroID] = r;
  return legacy;
}

TEST(RunSetupTest, AFreshDraftShowsTheKnightAtStepOneAndTheDraftsStepOtherwise) {
  const AdventureSetupDraft fresh;
  EXPECT_EQ(stepCounter(shownStep(std::nullopt, fresh)), "STEP 1 OF 3");
  EXPECT_EQ(heroContinueTitle(raidSetupHero(fresh).name), "Continue with the Knight");
  AdventureSetupDraft later;
  later.raidStep = RaidStep::prepare;
  EXPECT_EQ(stepCounter(shownStep(std::nullopt, later)), "STEP 3 OF 3");
  EXPECT_EQ(shownStep(RaidStep::pet, later), RaidStep::pet) << "a preview wins over the draft";

  AdventureSetupDraft strange;
  strange.raidHeroID = "no-such-hero";
  EXPECT_EQ(raidSetupHero(strange).id, "knight");
  EXPECT_EQ(raidBegin(strange, RoguelikeLegacy{}).hero->id, "knight") << "an unknown hero starts the knight";
}

TEST(RunSetupTest, ThePetStepActsOnTheBrowsedPetOrTheLegacysChoice) {
  RoguelikeLegacy legacy;
  AdventureSetupDraft draft;
  EXPECT_EQ(petContinue(selectedPet(draft, legacy), true), (PetContinue{"Continue alone", true}));

  legacy.adoptPet(RaidPet::fox);
  legacy.choosePet(RaidPet::fox);
  EXPECT_EQ(selectedPet(draft, legacy), RaidPet::fox) << "no browse yet: the legacy's pet";

  struct Case {
    const char* what;
    std::optional<RaidPet> browsed;
    PetContinue expected;
  };
  for (const Case& c : {Case{"walking alone", std::nullopt, {"Continue alone", true}},
                        Case{"an owned pet", RaidPet::fox, {"Continue with the " + std::string(displayName(RaidPet::fox)), true}},
                        Case{"a pet not found", RaidPet::griffin, {"Not found yet", false}}}) {
    draft.raidPet = c.browsed;
    draft.hasPetSelection = true;
    const auto pet = selectedPet(draft, legacy);
    EXPECT_EQ(pet, c.browsed) << c.what;
    const PetContinue shown = petContinue(pet, petIsFound(pet, legacy));
    EXPECT_EQ(shown.title, c.expected.title) << c.what;
    EXPECT_EQ(shown.enabled, c.expected.enabled) << c.what;
  }
}

TEST(RunSetupTest, ThePaceDecidesTheTextsAndWhetherADifficultyIsPassed) {
  AdventureSetupDraft draft;
  draft.raidHeroID = "knight";
  draft.difficulty = RaidDifficulty(1);
  const RoguelikeLegacy legacy = withRecord("knight", record(65, 0, 1, 0));

  EXPECT_EQ(paceText(RunLength::full), "about an hour a fight");
  EXPECT_EQ(setupHint(RunLength::full),
            (SetupHint{"Silence drains health. Locking your screen pauses the clock.", "moon.zzz"}));
  EXPECT_EQ(beginLabel(RunLength::full), "Begin the journey");
  EXPECT_EQ(raidBegin(draft, legacy).difficulty, std::optional(RaidDifficulty(1)));

  draft.length = RunLength::test;
  EXPECT_EQ(paceText(RunLength::test), "about 20 seconds a fight");
  EXPECT_EQ(setupHint(RunLength::test), (SetupHint{"Fast levels; records and relics stay untouched.", "info.circle"}));
  EXPECT_EQ(beginLabel(RunLength::test), "Begin test run");
  const RaidBegin test = raidBegin(draft, legacy);
  EXPECT_EQ(test.length, RunLength::test);
  EXPECT_EQ(test.difficulty, std::nullopt) << "a test run begins without the draft's difficulty";
}

TEST(RunSetupTest, TheEffectiveDifficultyIsThePickElseTheHighestOpenRank) {
  AdventureSetupDraft draft;
  EXPECT_EQ(effectiveDifficulty(draft, HeroRunRecord{}), RaidDifficulty(0));
  EXPECT_EQ(tierDetail(RaidDifficulty(0)), "Enemies lv 1 → 60 · beat the Dungeon Boss to clear Normal");
  EXPECT_EQ(tierDetail(RaidDifficulty(1)), "Enemies lv 60 → 120 · beat the Dungeon Boss to clear Nightmare");
  EXPECT_EQ(tierDetail(RaidDifficulty(4)), "Enemies lv 240 → 300 · beat the Dungeon Boss to clear Abyss");

  // Normal cleared at 130 opens Nightmare only (Hell needs Nightmare cleared).
  const HeroRunRecord veteran = record(130, 0, 1, 0);
  EXPECT_EQ(effectiveDifficulty(draft, veteran), RaidDifficulty(1));
  draft.difficulty = RaidDifficulty(0);
  EXPECT_EQ(effectiveDifficulty(draft, veteran), RaidDifficulty(0)) << "the draft's pick wins";

  // Tooltips: what still locks a tier, or the open tier's summary.
  EXPECT_EQ(tierHelp(RaidDifficulty(1), HeroRunRecord{}, "Knight"),
            "Clear Normal and reach level 60 with Knight to open it");
  EXPECT_EQ(tierHelp(RaidDifficulty(2), veteran, "Monk"), "Clear Nightmare with Monk to open it");
  EXPECT_EQ(tierHelp(RaidDifficulty(1), veteran, "Monk"), RaidDifficulty(1).summary());
}

TEST(RunSetupTest, TheHeroCardReadsLevelTierAndExperienceFromTheRecord) {
  struct Case {
    const char* what;
    HeroRunRecord record;
    int64_t level;
    int tier;
    std::string toLevel;
    std::string experience;
    int lit;
  };
  const Case cases[] = {
      {"an empty record", HeroRunRecord{}, 1, 0, "TO LEVEL 2", "0 / 72 XP", 0},
      {"an old record with clears and no level", record(std::nullopt, 500, 2), 60, 1, "TO LEVEL 61", "0 / 142 XP",
       0},
      {"a level without experience", record(10), 10, 0, "TO LEVEL 11", "0 / 82 XP", 0},
      {"half way", record(1, 36), 1, 0, "TO LEVEL 2", "36 / 72 XP", 15},
      {"one short", record(1, 71), 1, 0, "TO LEVEL 2", "71 / 72 XP", 29},
      {"experience above the need", record(2, 999), 2, 0, "TO LEVEL 3", "73 / 73 XP", 30},
      {"just below Hell", record(119), 119, 1, "TO LEVEL 120", "0 / 213 XP", 0},
      {"at Hell", record(120), 120, 2, "TO LEVEL 121", "0 / 214 XP", 0},
      {"at Abyss", record(240), 240, 4, "TO LEVEL 241", "0 / 358 XP", 0},
      {"at the cap", record(300, 3), 300, 4, "LEVEL CAP", "MAX", 30},
      {"past the cap", record(340), 340, 4, "LEVEL CAP", "MAX", 30},
  };
  for (const Case& c : cases) {
    const HeroRaidLevel level = heroRaidLevel("Knight", c.record);
    EXPECT_EQ(level.level, c.level) << c.what;
    EXPECT_EQ(level.tier, c.tier) << c.what;
    EXPECT_EQ(level.tint, raidDifficultyArt(RaidDifficulty(c.tier)).tint) << c.what;
    EXPECT_EQ(level.toLevel, c.toLevel) << c.what;
    EXPECT_EQ(level.experience, c.experience) << c.what;
    EXPECT_EQ(level.lit, c.lit) << c.what;
  }
  EXPECT_EQ(heroRaidLevel("Monk", {}).badgeTooltip, "Monk keeps this level from run to run, even after falling.");
  EXPECT_EQ(heroRaidRosterHelp("Knight", record(std::nullopt, std::nullopt, 1)), "Knight · level 60");
}

TEST(RunSetupTest, TheShelfShowsEveryCatalogueRelicOnceFoundOnesAtTheirRank) {
  const std::vector<RelicItem>& relics = catalogueRelics();
  ASSERT_GE(relics.size(), 3u);
  for (const RelicItem& r : relics) EXPECT_EQ(r.slot, ItemSlot::relic);

  // Nothing found.
  const RelicShelfState empty = relicShelf(RoguelikeLegacy{});
  EXPECT_EQ(empty.count, "RELIC · 0 OF " + std::to_string(relics.size()));
  EXPECT_EQ(empty.hint, "every run hides one");
  EXPECT_EQ(empty.missing.size(), relics.size());
  const WornRelicPanel none = wornRelicPanel(empty);
  EXPECT_EQ(none.symbol, "circle.dashed");
  EXPECT_EQ(none.title, "No relic yet");

  // Two found, the second worn at rank 7; an unknown unlocked id counts for nothing.
  RoguelikeLegacy legacy;
  legacy.unlockedIDs = {relics[2].id, "no-such-relic", relics[0].id};
  legacy.relicRanks = std::map<std::string, int>{{relics[2].id, 7}};
  legacy.ringID = relics[2].id;
  const RelicShelfState shelf = relicShelf(legacy);
  EXPECT_EQ(shelf.count, "RELIC · 2 OF " + std::to_string(relics.size()));
  EXPECT_EQ(shelf.hint, "click one to wear it");
  ASSERT_EQ(shelf.found.size(), 2u);
  EXPECT_EQ(shelf.found[0].id, relics[0].id) << "catalogue order, not unlock order";
  EXPECT_EQ(shelf.found[1].name, relics[2].name + " +5");
  std::multiset<std::string> shown;
  for (const RelicItem& r : shelf.found) shown.insert(r.id);
  for (const RelicItem& r : shelf.missing) shown.insert(r.id);
  EXPECT_EQ(shown.size(), relics.size());
  for (const RelicItem& r : relics) EXPECT_EQ(shown.count(r.id), 1u) << r.id;

  ASSERT_TRUE(shelf.worn);
  EXPECT_EQ(relicCellOpacity(shelf, shelf.found[1]), 1.0);
  EXPECT_EQ(relicCellOpacity(shelf, shelf.found[0]), 0.75);
  const WornRelicPanel worn = wornRelicPanel(shelf);
  EXPECT_EQ(worn.title, relics[2].name + " +5");
  EXPECT_EQ(worn.tooltip, relics[2].story);
  EXPECT_EQ(worn.effects.size(), relics[2].atRank(5).effects().size());
  EXPECT_FALSE(worn.effects.empty());
  if (const ItemFamily* family = relics[2].family()) {
    ASSERT_TRUE(worn.family);
    EXPECT_EQ(worn.family->front(), std::toupper(static_cast<unsigned char>(family->name.front())));
  } else {
    EXPECT_FALSE(worn.family);
  }

  // A worn id that is no catalogue relic counts as none worn.
  for (const std::string& ring : {std::string("no-such-relic"), RelicCatalog::allItems().front().id}) {
    legacy.ringID = ring;
    const RelicShelfState odd = relicShelf(legacy);
    EXPECT_FALSE(odd.worn) << ring;
    EXPECT_EQ(relicCellOpacity(odd, odd.found[0]), 1.0) << ring;
    EXPECT_EQ(wornRelicPanel(odd).title, "No relic") << ring;
    EXPECT_EQ(wornRelicPanel(odd).symbol, "circle.slash") << ring;
  }
}

TEST(RunSetupTest, TheVaultShowsTheOpenOffersCatalogueRelicsAndWhatWaits) {
  const std::vector<RelicItem>& relics = catalogueRelics();
  RoguelikeLegacy legacy;
  EXPECT_FALSE(relicVault(legacy)) << "no offer, no vault";

  legacy.offeredIDs = {relics[0].id, "no-such-relic", relics[1].id, relics[2].id};
  auto vault = relicVault(legacy);
  ASSERT_TRUE(vault);
  EXPECT_EQ(vault->title, "The vault opens: keep one relic");
  ASSERT_EQ(vault->relics.size(), 3u) << "an unknown id gets no row";
  EXPECT_EQ(vault->relics[1].id, relics[1].id);

  legacy.queuedOffers = std::vector<std::vector<std::string>>{};
  EXPECT_EQ(relicVault(legacy)->title, "The vault opens: keep one relic") << "an empty queue";
  legacy.queuedOffers->push_back({relics[3].id});
  legacy.queuedOffers->push_back({relics[4].id});
  EXPECT_EQ(relicVault(legacy)->title, "The vault opens: keep one relic (2 more to come)");

  legacy.offeredIDs = {"no-such-relic"};
  ASSERT_TRUE(relicVault(legacy)) << "still shown with no row left";
  EXPECT_TRUE(relicVault(legacy)->relics.empty());

  EXPECT_EQ(vaultKeep(std::nullopt), (VaultKeep{"Choose a relic", false}));
  EXPECT_EQ(vaultKeep(relics[1].id), (VaultKeep{"Keep " + relics[1].name, true}));
}

}  // namespace
}  // namespace tarnwick::screens
