#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "heroes/RunTexts.h"
#include "raid/catalogue/RelicCatalogue.h"
#include "raid/engine/RoguelikeLegacy.h"
#include "raid/engine/RoguelikeRun.h"
#include "raid/engine/RunCurves.h"
#include "support/Json.h"
#include "support/NumberFormat.h"

namespace tarnwick {
namespace {

using Phase = RoguelikeRun::Phase;
using Ids = std::vector<std::string>;

constexpr Date kNow{800000000};
const std::vector<double> kRolls{0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.3, 0.9, 0.9, 0.5, 0.5};

const RelicItem& item(const std::string& id) { return RelicCatalog::itemsByID().at(id); }

bool has(const Ids& ids, const std::string& id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// A knight's run of six realm steps in its `realms`-th realm, just after win
// `wins`; the knight has no loot luck and no experience bonus of its own.
RoguelikeRun wonRun(int realms = 1, int64_t wins = 1) {
  RoguelikeRun run;
  run.heroID = "knight";
  run.startedAt = Date{1000};
  run.realmsStored = 6;
  run.realmIDs.assign(static_cast<std::size_t>(realms), "forgotten-catacomb");
  run.phase = Phase::fighting;
  run.wins = wins;
  run.health = run.unroundedMaxHealth();
  return run;
}

FoeOffer foe(std::string name = "Troll", int level = 1, std::string realm = "forgotten-catacomb") {
  FoeOffer offer;
  offer.name = std::move(name);
  offer.level = level;
  offer.threat = FoeThreat::standard;
  offer.realmID = std::move(realm);
  offer.reward = FoeReward::loot(1);
  return offer;
}

// A run waiting on the given loot, with qualities and reforge marks.
RoguelikeRun lootingRun(Ids loot, std::map<std::string, ItemQuality> qualities = {}, Ids reforges = {}) {
  RoguelikeRun run = wonRun();
  run.phase = Phase::looting;
  run.lootIDs = std::move(loot);
  if (!qualities.empty()) run.lootQualityStored = std::move(qualities);
  if (!reforges.empty()) run.lootUpgradesStored = std::move(reforges);
  return run;
}

std::optional<ItemSlot> slotOf(const std::string& id) {
  const auto& byID = RelicCatalog::itemsByID();
  const auto found = byID.find(id);
  if (found == byID.end()) return std::nullopt;
  return found->second.slot;
}

// What a relaunch does to a stored run's ledger: the JSON round trip, the
// load repair, then the legacy's relics merged back in.
RoguelikeRun relaunched(const RoguelikeRun& run, const RoguelikeLegacy& legacy) {
  Json json;
  toJson(json, run);
  RoguelikeRun loaded;
  JsonDecoder decoder;
  EXPECT_TRUE(fromJson(json, loaded, decoder));
  RelicLedger ledger = RelicLedger::normalized(loaded.heirloomLedger->owned, loaded.heirloomLedger->ranks);
  for (const std::string& id : legacy.unlockedIDs) {
    ledger.add(id);
    if (legacy.relicRanks)
      if (auto it = legacy.relicRanks->find(id); it != legacy.relicRanks->end()) ledger.raiseRank(id, it->second);
  }
  loaded.heirloomLedger = ledger;
  return loaded;
}

// ------------------------------------------------------------ the loot draw

TEST(RunLootTest, TheDrawLeavesOutTheSlotOfTheFirstRoll) {
  struct Case {
    double q0;
    ItemSlot leftOut;
  };
  // g = ⌊4 × frac(4 × q0)⌋.
  for (const Case c : {Case{0.0, ItemSlot::weapon}, Case{0.1, ItemSlot::armor}, Case{0.15, ItemSlot::gear},
                       Case{0.2, ItemSlot::trinket}, Case{0.3, ItemSlot::weapon}}) {
    const std::vector<double> q{c.q0, 0.5, 0.5, 0.5};
    const Ids loot = RoguelikeRun::drawLoot(2, "knight", {}, {}, {}, q);
    ASSERT_EQ(loot.size(), 3u) << c.q0;
    std::set<ItemSlot> slots;
    for (const auto& id : loot) {
      slots.insert(*slotOf(id));
      EXPECT_EQ(item(id).tier, 2) << id;
      EXPECT_TRUE(item(id).suitsHero("knight")) << id;
    }
    EXPECT_EQ(slots.size(), 3u) << c.q0;
    EXPECT_FALSE(slots.contains(c.leftOut)) << c.q0;
  }
  // The same rolls draw the same loot; an empty roll list still draws.
  const std::vector<double> q{0.3, 0.7, 0.2, 0.9};
  EXPECT_EQ(RoguelikeRun::drawLoot(1, "knight", {}, {}, {}, q), RoguelikeRun::drawLoot(1, "knight", {}, {}, {}, q));
  EXPECT_EQ(RoguelikeRun::drawLoot(1, "knight", {}, {}, {}, {}).size(), 3u);
}

TEST(RunLootTest, NothingToOfferDrawsNothing) {
  Ids everything;
  for (const auto& i : RelicCatalog::allItems()) everything.push_back(i.id);
  EXPECT_TRUE(RoguelikeRun::drawLoot(3, "knight", everything, {}, {}, std::vector<double>{0.5}).empty());
}

TEST(RunLootTest, AWornKindComesBackOnlyAsItsUpgrade) {
  // The axe's kind exists one tier up as the hunter's eye.
  const std::string axe = "ogrebane-axe";
  const std::string upgrade = "hunters-eye";
  ASSERT_TRUE(item(axe).matches(item(upgrade)));
  const std::vector<double> q{0.1, 0.5, 0.5, 0.5};  // armor left out: a weapon is drawn

  for (const double pick : {0.0, 0.3, 0.6, 0.99}) {
    const std::vector<double> rolls{0.1, pick, pick, pick};
    const Ids loot = RoguelikeRun::drawLoot(2, "knight", Ids{axe}, {}, Ids{axe}, rolls);
    ASSERT_EQ(loot.size(), 4u);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_FALSE(item(loot[i]).matches(item(axe))) << loot[i];
    EXPECT_EQ(loot.back(), upgrade);
  }
  // At its own tier a reforgeable worn item is offered again; a worn item
  // that cannot be reforged, or a slot not drawn, gets nothing.
  EXPECT_EQ(RoguelikeRun::drawLoot(1, "knight", Ids{axe}, {}, Ids{axe}, q).back(), axe);
  EXPECT_EQ(RoguelikeRun::drawLoot(1, "knight", Ids{axe}, {}, {}, q).size(), 3u);
  const std::vector<double> weaponLeftOut{0.0, 0.5, 0.5, 0.5};
  EXPECT_EQ(RoguelikeRun::drawLoot(1, "knight", Ids{axe}, {}, Ids{axe}, weaponLeftOut).size(), 3u);
}

TEST(RunLootTest, TheLootTierStepsUpByTheWinRhythmAndThreat) {
  struct Case {
    const char* label;
    int realms;  // the stage: 1 gives 1…1, 2 gives 1…2, 3 gives 2…2
    int64_t tier;
    FoeThreat threat;
    int64_t wins;
    double r;
    int expected;
  };
  const Case cases[] = {
      {"first of three, chance 0.5", 2, 1, FoeThreat::standard, 1, 0.49, 2},
      {"chance must exceed the roll", 2, 1, FoeThreat::standard, 1, 0.5, 1},
      {"second of three, chance 0.75", 2, 1, FoeThreat::standard, 2, 0.74, 2},
      {"second of three, roll above", 2, 1, FoeThreat::standard, 2, 0.76, 1},
      {"elite adds 0.5", 2, 1, FoeThreat::elite, 1, 0.99, 2},
      {"guardian has no rhythm share", 2, 1, FoeThreat::guardian, 2, 0.0, 1},
      {"no win yet counts as 0.5", 2, 1, FoeThreat::challenge, 0, 0.45, 2},
      {"stage range 1…1 never steps", 1, 1, FoeThreat::elite, 2, 0.0, 1},
      {"at the upper bound", 3, 2, FoeThreat::elite, 2, 0.0, 2},
      {"a tier above 3 is 3", 5, 7, FoeThreat::standard, 1, 0.9, 3},
  };
  for (const Case& c : cases) {
    RoguelikeRun run = wonRun(c.realms, c.wins);
    ASSERT_EQ(run.powerSheet()->lootLuck, 0);
    const std::vector<double> rolls{c.r, 0.3, 0.5, 0.4, 0.6, 0.2};
    run.resolveLoot(c.tier, c.threat, rolls, std::nullopt);
    ASSERT_EQ(run.phase, Phase::looting) << c.label;
    for (const auto& id : run.lootIDs) EXPECT_EQ(item(id).tier, c.expected) << c.label << ": " << id;
  }
}

TEST(RunLootTest, QualitiesMinimumsAndReforges) {
  // A world-event victory never gives less than superior.
  for (const double r : {0.0, 0.2, 0.5, 0.8}) {
    RoguelikeRun run = wonRun(3, 4);
    const std::vector<double> rolls{0.9, r, r, 0.9, r, r};
    run.resolveLoot(3, FoeThreat::guardian, rolls, ItemQuality::superior);
    for (const RelicItem& loot : run.lootItems()) EXPECT_GE(loot.quality, ItemQuality::superior) << loot.id;
    ASSERT_TRUE(run.lootQualityStored);
    EXPECT_EQ(run.lootQualityStored->size(), run.lootIDs.size());
  }

  // A reforge always lands above the worn quality; masterwork is never
  // reforged. Only qualities other than standard are recorded.
  const std::string axe = "ogrebane-axe";
  for (const ItemQuality worn : allItemQualities) {
    RoguelikeRun run = wonRun(1, 1);
    RelicItem wearing = item(axe);
    wearing.quality = worn;
    run.wearItem(wearing);
    run.lootUpgradeStored = "left-from-before";
    const std::vector<double> rolls{0.9, 0.1, 0.0, 0.9, 0.0, 0.0};  // armor left out
    run.resolveLoot(1, FoeThreat::standard, rolls, std::nullopt);
    EXPECT_FALSE(run.lootUpgradeStored);
    if (worn == ItemQuality::masterwork) {
      EXPECT_FALSE(has(run.lootIDs, axe));
      EXPECT_FALSE(run.lootUpgradesStored);
      continue;
    }
    ASSERT_TRUE(has(run.lootIDs, axe)) << displayName(worn);
    EXPECT_EQ(run.lootUpgradesStored, Ids{axe});
    EXPECT_GT(run.lootItem(axe)->quality, worn);
    for (const RelicItem& loot : run.lootItems())
      EXPECT_EQ(run.lootQualityStored && run.lootQualityStored->contains(loot.id),
                loot.quality != ItemQuality::standard);
  }
}

// ------------------------------------------------------------ taking loot

TEST(RunLootTest, TakingGear) {
  const std::string blade = "whetstone-blade";
  const std::string mail = "iron-will-mail";
  const std::string axe = "ogrebane-axe";

  // A plain pick: worn, the rest passed, the loot fields emptied, and on.
  RoguelikeRun plain = lootingRun({blade, mail, axe}, {{mail, ItemQuality::fine}});
  plain.lootUpgradeStored = axe;  // the older single mark still counts
  plain.takeLoot(mail, false, kRolls, kNow);
  EXPECT_EQ(plain.armorID, mail);
  EXPECT_EQ(plain.gearQualityStored, (std::map<std::string, ItemQuality>{{"armor", ItemQuality::fine}}));
  EXPECT_TRUE(has(plain.news, "Equipped Fine Iron Will Mail"));
  EXPECT_EQ(plain.passedLoot, Ids{blade});
  EXPECT_TRUE(plain.lootIDs.empty());
  EXPECT_FALSE(plain.lootQualityStored || plain.lootUpgradeStored || plain.lootUpgradesStored);
  EXPECT_EQ(plain.phase, Phase::choosingFoe);

  RoguelikeRun standard = lootingRun({blade});
  standard.takeLoot(blade, false, kRolls, kNow);
  EXPECT_TRUE(has(standard.news, "Equipped Whetstone Blade"));
  EXPECT_FALSE(standard.gearQualityStored);

  // A reforge names both qualities.
  RoguelikeRun reforge = lootingRun({axe}, {{axe, ItemQuality::superior}}, {axe});
  RelicItem worn = item(axe);
  worn.quality = ItemQuality::fine;
  reforge.wearItem(worn);
  reforge.takeLoot(axe, false, kRolls, kNow);
  EXPECT_TRUE(has(reforge.news, "Reforged Ogrebane Axe: Fine \u2192 Superior"));
  EXPECT_EQ(reforge.wornItem(ItemSlot::weapon)->quality, ItemQuality::superior);
  EXPECT_EQ(RoguelikeRun::reforgeNews(ItemQuality::standard, item(axe)),
            "Reforged Ogrebane Axe: Standard \u2192 Standard");

  // Taking nothing names every known item once and passes all but the
  // reforge; unknown ids are skipped, passed ids not repeated.
  RoguelikeRun none = lootingRun({blade, "no-such-item", mail, axe}, {}, {axe});
  none.passedLoot = Ids{mail};
  none.takeLoot(std::nullopt, false, kRolls, kNow);
  EXPECT_TRUE(has(none.news, "Left Whetstone Blade, Iron Will Mail, and Ogrebane Axe behind"));
  EXPECT_EQ(none.passedLoot, (Ids{mail, blade}));

  // Outside looting nothing happens.
  RoguelikeRun idle = lootingRun({blade});
  idle.phase = Phase::choosingFoe;
  const RoguelikeRun before = idle;
  idle.takeLoot(blade, false, kRolls, kNow);
  EXPECT_TRUE(idle == before);
}

TEST(RunLootTest, AVictoryOffersLootAndTheChoiceGoesOn) {
  RoguelikeRun run = wonRun(1, 0);
  FoeOffer beaten = foe();
  run.foe = beaten;
  run.winFight(beaten, 1, kRolls, kNow);
  ASSERT_EQ(run.phase, Phase::looting);
  ASSERT_EQ(run.lootIDs.size(), 3u);
  EXPECT_FALSE(run.heirloomFoundID);
  const std::string chosen = run.lootIDs[1];
  run.takeLoot(chosen, false, kRolls, kNow);
  EXPECT_EQ(run.phase, Phase::choosingFoe);
  EXPECT_FALSE(run.offers.empty());
  EXPECT_TRUE(has(run.wornItemIDs(), chosen));
  EXPECT_EQ(run.passedLoot->size(), 2u);
}

TEST(RunLootTest, NamesJoinAsAnEnglishList) {
  EXPECT_EQ(joinedNames(Ids{}), "");
  EXPECT_EQ(joinedNames(Ids{"A"}), "A");
  EXPECT_EQ(joinedNames(Ids{"A", "B"}), "A and B");
  EXPECT_EQ(joinedNames(Ids{"A", "B", "C"}), "A, B, and C");
  EXPECT_EQ(joinedNames(Ids{"A", "B", "C", "D"}), "A, B, C, and D");
}

TEST(RunLootTest, ARelicOnOfferIsWornCarriedOrLeft) {
  const std::string seal = "seal-of-the-crypt";
  struct Case {
    std::optional<std::string> chosen;
    bool keep;
    bool owned;
    bool worn;
    const char* line;
  };
  const Case cases[] = {
      {seal, false, true, true, "Wearing Seal of the Crypt: it goes home when the run ends in death or victory"},
      {std::nullopt, true, true, false, "Carrying Seal of the Crypt: wear it before the run ends to keep it"},
      {std::nullopt, false, false, false, "Left Seal of the Crypt behind"},
  };
  for (const Case& c : cases) {
    RoguelikeRun run = lootingRun({seal});
    run.heirloomLedger = RelicLedger{{seal, seal}, std::nullopt};
    run.takeLoot(c.chosen, c.keep, kRolls, kNow);
    EXPECT_EQ(run.heirloomFoundID, seal) << c.line;
    EXPECT_EQ(run.heirloomLedger->owns(seal), c.owned) << c.line;
    EXPECT_EQ(std::count(run.heirloomLedger->owned.begin(), run.heirloomLedger->owned.end(), seal), c.owned ? 2 : 0)
        << c.line;
    EXPECT_EQ(run.ringID == seal, c.worn) << c.line;
    EXPECT_TRUE(has(run.news, c.line)) << c.line;
    EXPECT_FALSE(run.passedLoot) << c.line;
  }
  // Left without a ledger, none is made for it.
  RoguelikeRun bare = lootingRun({seal});
  bare.takeLoot(std::nullopt, false, kRolls, kNow);
  EXPECT_FALSE(bare.heirloomLedger);
  EXPECT_EQ(bare.heirloomFoundID, seal);
}

TEST(RunLootTest, PreviewWearsACopy) {
  const std::string seal = "seal-of-the-crypt";
  const RoguelikeRun run = lootingRun({"whetstone-blade", seal}, {{"whetstone-blade", ItemQuality::masterwork}});
  const auto gear = run.previewWearing("whetstone-blade");
  ASSERT_TRUE(gear);
  EXPECT_EQ(gear->wornItem(ItemSlot::weapon)->quality, ItemQuality::masterwork);
  EXPECT_FALSE(run.weaponID);
  const auto relic = run.previewWearing(seal);
  ASSERT_TRUE(relic);
  EXPECT_EQ(relic->ringID, seal);
  EXPECT_TRUE(relic->heirloomLedger->owns(seal));
  EXPECT_FALSE(run.heirloomLedger);

  EXPECT_FALSE(run.previewWearing("iron-will-mail"));
  RoguelikeRun idle = run;
  idle.phase = Phase::choosingFoe;
  EXPECT_FALSE(idle.previewWearing("whetstone-blade"));
}

// ------------------------------------------------------------- relic hunt

TEST(RunLootTest, TheRelicGates) {
  struct Case {
    const char* label;
    std::optional<int64_t> relicWin;
    int64_t wins;
    double roll;
    bool drops;
  };
  // Six realm steps without a prologue: 15 fights.
  const Case cases[] = {
      {"before the stored win", 8, 7, 0.0, false},
      {"at the stored win, any roll", 8, 8, 0.999999, true},
      {"older run before the sixth win", std::nullopt, 5, 0.0, false},
      {"older run, chance 1/10 missed", std::nullopt, 6, 0.1, false},
      {"older run, chance 1/10 met", std::nullopt, 6, 0.09, true},
      {"older run, last fight always drops", std::nullopt, 15, 0.999999, true},
      {"older run past its fights", std::nullopt, 16, 0.0, false},
  };
  for (const Case& c : cases) {
    RoguelikeRun run = wonRun(5, c.wins);
    run.relicWinStored = c.relicWin;
    const auto relic = run.dropRelic(foe(), c.roll);
    EXPECT_EQ(relic.has_value(), c.drops) << c.label;
    EXPECT_EQ(run.heirloomFoundID.has_value(), c.drops) << c.label;
  }

  // A prologue adds a realm of fights: the eighteenth win is the last.
  RoguelikeRun prologue = wonRun(5, 18);
  prologue.prologueStored = true;
  EXPECT_TRUE(prologue.dropRelic(foe(), 0.999999));

  // A relic found, even one left behind, stops the hunt.
  RoguelikeRun found = wonRun(5, 9);
  found.relicWinStored = 6;
  found.heirloomFoundID = "seal-of-the-crypt";
  EXPECT_FALSE(found.dropRelic(foe(), 0.5));
}

TEST(RunLootTest, WhichRelicDrops) {
  RoguelikeRun run = wonRun(2, 9);
  run.realmIDs = {"cursed-tree", "dragons-volcano"};
  run.relicWinStored = 6;

  // The foe's realm family first; the familyless relics take the top share
  // of the roll (4 of 24 relics unowned).
  auto fresh = run;
  const auto relic = fresh.dropRelic(foe("Troll", 1, "forgotten-catacomb"), 0.5);
  ASSERT_TRUE(relic);
  EXPECT_EQ(relic->id, "seal-of-the-crypt");
  EXPECT_EQ(fresh.news.back(), "Troll carried a relic: Seal of the Crypt.");
  EXPECT_EQ(fresh.heirloomLedger, (RelicLedger{{"seal-of-the-crypt"}, std::nullopt}));
  EXPECT_EQ(run.relicToDrop("forgotten-catacomb", 0.9), RelicCatalog::familylessRelics()[1].id);
  EXPECT_EQ(run.relicToDrop("forgotten-catacomb", 0.999999), RelicCatalog::familylessRelics()[3].id);

  // Owned family relics send the search along the realms entered.
  run.heirloomLedger = RelicLedger{{"seal-of-the-crypt", "dawnbreaker-band"}, std::nullopt};
  EXPECT_EQ(run.relicToDrop("forgotten-catacomb", 0.1), "wyrmheart-signet");
}

TEST(RunLootTest, StrongerCopiesClimbToRankFive) {
  RoguelikeRun run = wonRun(5, 9);
  run.relicWinStored = 6;
  RelicLedger all;
  for (const auto& i : RelicCatalog::allItems())
    if (i.slot == ItemSlot::relic) all.add(i.id);
  run.heirloomLedger = all;

  // The foe's family relic climbs first, one rank a drop, up to 5.
  for (int rank = 1; rank <= 5; ++rank) {
    run.heirloomFoundID.reset();
    const auto relic = run.dropRelic(foe(), 0.4);
    ASSERT_TRUE(relic);
    EXPECT_EQ(relic->id, "seal-of-the-crypt");
    EXPECT_EQ(relic->rank, rank);
    EXPECT_EQ(run.heirloomLedger->rank("seal-of-the-crypt"), rank);
    EXPECT_EQ(run.news.back(), "Troll carried a stronger copy of a relic: Seal of the Crypt +" +
                                   std::to_string(rank) + ".");
  }
  // Then the lowest-ranked owned relics, picked by the roll.
  run.heirloomLedger->raiseRank("dawnbreaker-band", 2);
  run.heirloomFoundID.reset();
  const auto next = run.dropRelic(foe(), 0.0);
  ASSERT_TRUE(next);
  EXPECT_NE(next->id, "seal-of-the-crypt");
  EXPECT_NE(next->id, "dawnbreaker-band");
  EXPECT_EQ(next->rank, 1);

  // Every relic at rank 5: nothing drops.
  for (const auto& id : run.heirloomLedger->owned) run.heirloomLedger->raiseRank(id, 5);
  run.heirloomFoundID.reset();
  EXPECT_FALSE(run.dropRelic(foe(), 0.4));
  EXPECT_FALSE(run.heirloomFoundID);
  EXPECT_FALSE(run.strongerCopyToDrop("forgotten-catacomb", 0.4));
}

TEST(RunLootTest, LeavingAStrongerCopyGivesBackItsRankWithOrWithoutARelaunch) {
  const std::string seal = "seal-of-the-crypt";
  RoguelikeLegacy legacy;
  for (const auto& i : RelicCatalog::allItems())
    if (i.slot == ItemSlot::relic) legacy.unlockedIDs.push_back(i.id);
  legacy.relicRanks = std::map<std::string, int>{{seal, 2}};

  // Every relic owned: the legacy's relic worn into the run drops again as a
  // stronger copy.
  RoguelikeRun run = wonRun(5, 9);
  run.relicWinStored = 6;
  run.heirloomLedger = RelicLedger{legacy.unlockedIDs, legacy.relicRanks};
  run.ringID = seal;
  FoeOffer beaten = foe();
  beaten.reward = FoeReward::none();
  run.foe = beaten;
  run.winFight(beaten, 1, std::vector<double>{0.5, 0.5, 0.5, 0.4}, kNow);
  ASSERT_EQ(run.phase, Phase::looting);
  ASSERT_EQ(run.lootIDs, Ids{seal});
  ASSERT_EQ(run.heirloomLedger->rank(seal), 3);

  for (const bool relaunch : {false, true}) {
    RoguelikeRun left = relaunch ? relaunched(run, legacy) : run;
    left.takeLoot(std::nullopt, false, kRolls, kNow);
    EXPECT_TRUE(has(left.news, "Left Seal of the Crypt +3 behind")) << relaunch;
    EXPECT_EQ(left.heirloomLedger->rank(seal), 2) << relaunch;
    EXPECT_TRUE(left.heirloomLedger->owns(seal)) << relaunch;
    EXPECT_EQ(left.ringID, seal) << relaunch;

    // Dying with it still worn brings home the rank from before the copy.
    left.phase = Phase::dead;
    RoguelikeLegacy home = legacy;
    home.concludeRun(left);
    EXPECT_EQ(home.relicRanks, legacy.relicRanks) << relaunch;
  }

  // Taken, the copy's rank goes home.
  RoguelikeRun taken = run;
  taken.takeLoot(seal, false, kRolls, kNow);
  taken.phase = Phase::cleared;
  RoguelikeLegacy home = legacy;
  home.concludeRun(taken);
  EXPECT_EQ(home.relicRanks, (std::map<std::string, int>{{seal, 3}}));
}

TEST(RunLootTest, ARelicFoundGoesHomeOnlyWhenWornAtTheEnd) {
  const std::string seal = "seal-of-the-crypt";
  struct Case {
    bool wear;
    Phase end;
    RunLength length;
    bool home;
  };
  for (const Case c : {Case{true, Phase::dead, RunLength::full, true}, Case{true, Phase::cleared, RunLength::full, true},
                       Case{false, Phase::dead, RunLength::full, false},
                       Case{true, Phase::choosingFoe, RunLength::full, false},
                       Case{true, Phase::dead, RunLength::test, false}}) {
    RoguelikeRun run = lootingRun({seal});
    run.length = c.length;
    run.takeLoot(c.wear ? std::optional(seal) : std::nullopt, true, kRolls, kNow);
    run.phase = c.end;
    RoguelikeLegacy legacy;
    legacy.concludeRun(run);
    EXPECT_EQ(has(legacy.unlockedIDs, seal), c.home);
    EXPECT_EQ(legacy.runs, c.length == RunLength::full ? 1 : 0);
  }
}

// ------------------------------------------------------------ relic texts

TEST(RunLootTest, RelicNotesAndStatus) {
  const std::string seal = "seal-of-the-crypt";
  RoguelikeRun run = wonRun(2, 3);
  EXPECT_FALSE(run.foundRelicNote(seal));
  run.heirloomFoundID = seal;
  EXPECT_EQ(run.foundRelicNote(seal), "Found this run: not yours yet. Wear it before the run ends to keep it");
  run.ringID = seal;
  EXPECT_EQ(run.foundRelicNote(seal), "Found this run: goes home if still worn when the run ends");
  EXPECT_FALSE(run.foundRelicNote("dawnbreaker-band"));
  EXPECT_FALSE(run.foundRelicNote(std::nullopt));
  run.length = RunLength::test;
  EXPECT_FALSE(run.foundRelicNote(seal));

  const std::string closing =
      "Wear it in your Relic slot when the run ends, by death or by clearing the dungeon, and it is yours for good. "
      "Abandoning the run loses it.";
  struct Case {
    const char* label;
    std::optional<std::string> found;
    bool worn;
    std::optional<int64_t> relicWin;
    int realms;
    Phase phase;
    int64_t wins;
    RoguelikeRun::RelicStatus status;
  };
  const Case cases[] = {
      {"worn", seal, true, 8, 2, Phase::fighting, 3,
       {"Relic found: Seal of the Crypt +2",
        "You wear it: it goes home when the run ends in death or victory. Abandoning loses it.", true}},
      {"carried", seal, false, 8, 2, Phase::fighting, 3,
       {"Relic found: Seal of the Crypt +2, not worn", "Wear it in your Relic slot before the run ends, or it is lost.",
        true}},
      {"here", std::nullopt, false, 6, 2, Phase::fighting, 3,
       {"The relic hides in this realm", "One of its enemies carries it. " + closing, false}},
      {"here while choosing the realm", std::nullopt, false, 7, 2, Phase::choosingRealm, 6,
       {"The relic hides in this realm", "One of its enemies carries it. " + closing, false}},
      {"later", "unknown-relic", false, 10, 2, Phase::fighting, 3,
       {"A relic hides in realm 4", "One of its enemies carries it. " + closing, false}},
      {"older run, late", std::nullopt, false, std::nullopt, 2, Phase::fighting, 5,
       {"Any enemy may carry the relic now", "If none does, the dungeon boss carries it. " + closing, false}},
      {"older run, early", std::nullopt, false, std::nullopt, 2, Phase::fighting, 4,
       {"A relic hides in this dungeon", "From the boss of realm 2 on, any enemy may carry it. " + closing, false}},
  };
  for (const Case& c : cases) {
    RoguelikeRun r = wonRun(c.realms, c.wins);
    r.heirloomFoundID = c.found;
    r.heirloomLedger = RelicLedger{{seal}, std::map<std::string, int>{{seal, 2}}};
    if (c.worn) r.ringID = seal;
    r.relicWinStored = c.relicWin;
    r.phase = c.phase;
    EXPECT_EQ(r.relicStatus(), c.status) << c.label;
  }
  RoguelikeRun test = wonRun(1, 0);
  test.length = RunLength::test;
  EXPECT_EQ(test.relicStatus().text,
            "From the boss of realm 2 on, any enemy may carry it. Test run: the relic is lent for this journey only.");
}

// ------------------------------------------------------- heirloom relics

TEST(RunLootTest, HeirloomsAreClaimedOrLeftOnlyBeforeOrAfterTheRun) {
  const std::string seal = "seal-of-the-crypt";
  const std::string band = "dawnbreaker-band";
  for (const Phase phase : {Phase::choosingRealm, Phase::cleared}) {
    RoguelikeRun run = wonRun();
    run.phase = phase;
    run.heirloomOffers = Ids{seal, band};
    EXPECT_FALSE(run.claimHeirloom("wyrmheart-signet", true));
    const auto claimed = run.claimHeirloom(band, true);
    ASSERT_TRUE(claimed);
    EXPECT_EQ(claimed->id, band);
    EXPECT_EQ(run.heirloomLedger, (RelicLedger{{band}, std::nullopt}));
    EXPECT_EQ(run.ringID, band);
    EXPECT_EQ(run.heirloomOffers, Ids{});
    EXPECT_EQ(run.phase, phase);

    RoguelikeRun carried = wonRun();
    carried.phase = phase;
    carried.heirloomOffers = Ids{seal};
    ASSERT_TRUE(carried.claimHeirloom(seal, false));
    EXPECT_FALSE(carried.ringID);

    RoguelikeRun left = wonRun();
    left.phase = phase;
    left.heirloomOffers = Ids{seal, band};
    left.leaveRelics();
    EXPECT_EQ(left.heirloomOffers, Ids{});
    EXPECT_EQ(left.news, Ids{"Left the relics behind"});
    left.leaveRelics();  // nothing left to leave
    EXPECT_EQ(left.news.size(), 1u);
    EXPECT_EQ(left.phase, phase);
  }
  for (const Phase phase : {Phase::choosingFoe, Phase::fighting, Phase::looting, Phase::dead}) {
    RoguelikeRun run = wonRun();
    run.phase = phase;
    run.heirloomOffers = Ids{seal, "no-such-relic"};
    const RoguelikeRun before = run;
    EXPECT_FALSE(run.claimHeirloom(seal, true));
    run.leaveRelics();
    EXPECT_TRUE(run == before);
  }
  RoguelikeRun unknown = wonRun();
  unknown.phase = Phase::choosingRealm;
  unknown.heirloomOffers = Ids{"no-such-relic"};
  EXPECT_FALSE(unknown.claimHeirloom("no-such-relic", true));
  EXPECT_EQ(unknown.heirloomOffers, Ids{"no-such-relic"});

  // The clear withdraws any offers and leaves one line of news.
  RoguelikeRun clear = wonRun(5, 15);
  clear.heirloomOffers = Ids{seal};
  clear.news = {"earlier", "lines"};
  clear.clearDungeon(kNow);
  EXPECT_EQ(clear.heirloomOffers, Ids{});
  EXPECT_EQ(clear.news, Ids{"Knight clears the dungeon at level 1, in realm 5."});
  EXPECT_EQ(clear.recapStored->endedAt, kNow);
}

// --------------------------------------------------------- foe experience

TEST(RunLootTest, FoeExperienceSpotValues) {
  const FoeOffer plain = foe("Troll", 10);
  const double base = static_cast<double>(plain.experience());
  ASSERT_GT(base, 0);
  struct Case {
    const char* label;
    std::optional<int64_t> realms;
    bool nemesis;
    std::optional<int64_t> heroLevel;
    double factor;
  };
  const Case cases[] = {
      {"six realm steps: the full base", std::nullopt, false, std::nullopt, 1.0},
      {"five realm steps: 5 / 4 of it", 5, false, std::nullopt, 1.25},
      {"an open nemesis", std::nullopt, true, std::nullopt, 1.5},
      {"fifteen levels above the foe", std::nullopt, false, 25, 0.1},
      {"the hero level defaults to the run's", std::nullopt, false, 10, 1.0},
  };
  for (const Case& c : cases) {
    RoguelikeRun run = wonRun();
    run.level = 10;
    run.realmsStored = c.realms;
    if (c.nemesis) run.nemesesStored = Ids{"Troll"};
    EXPECT_EQ(run.foeExperience(plain, c.heroLevel), roundToInt64(base * c.factor)) << c.label;
  }
  // An avenged nemesis counts no more.
  RoguelikeRun avenged = wonRun();
  avenged.level = 10;
  avenged.nemesesStored = Ids{"Troll"};
  avenged.avengedStored = Ids{"Troll"};
  EXPECT_EQ(avenged.foeExperience(plain, std::nullopt), roundToInt64(base));
}

}  // namespace
}  // namespace tarnwick
