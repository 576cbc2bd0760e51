// The run end's rules: the variant and its sections with the share block's
// condition, the action bars and when "Begin a new journey" waits, the fate
// of the found relic, the hoard rows and keep button, the recap strip and
// card, and the banners' texts and hero art.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "heroes/RoguelikeHero.h"
#include "raid/catalogue/RelicCatalogue.h"
#include "raid/screens/RunEnd.h"

namespace tarnwick::screens {
namespace {

using Phase = RoguelikeRun::Phase;
using S = RunEndSection;

RoguelikeRun runIn(Phase phase, RunLength length = RunLength::full) {
  RoguelikeRun run;
  run.heroID = "rogue";
  run.phase = phase;
  run.length = length;
  return run;
}

std::vector<std::string> relics(std::size_t n) {
  std::vector<std::string> ids;
  for (const RelicItem& item : RelicCatalog::allItems())
    if (item.slot == ItemSlot::relic && ids.size() < n) ids.push_back(item.id);
  return ids;
}
std::string name(const std::string& id) { return RelicCatalog::itemsByID().at(id).name; }

bool has(const RunEndPlan& plan, S section) {
  return std::find(plan.sections.begin(), plan.sections.end(), section) != plan.sections.end();
}

const RunEndInputs sharing{.hasStore = true, .shareRunsOn = true, .vaultOffered = false};

TEST(RunEnd, TheVictoryLaysOutItsSectionsAndSharesOnlyAFullRunWithAStoreAndTheFlag) {
  RoguelikeRun run = runIn(Phase::cleared);
  run.news = {"The dungeon is cleared", "Slew the Lich"};
  RunEndPlan plan = runEndPlan(run, sharing);
  EXPECT_EQ(plan.variant, RunEndVariant::victory);
  EXPECT_EQ(plan.sections, (std::vector<S>{S::victoryBanner, S::recapStrip, S::shareBlock, S::legacy, S::fullRecap,
                                          S::news}));
  EXPECT_EQ(plan.bar, (RunEndBar{"Your next adventure awaits.", false, false, true, true}));

  struct Case {
    const char* what;
    RunLength length;
    RunEndInputs in;
  };
  for (const Case& c : {Case{"a test run", RunLength::test, sharing},
                        Case{"no store", RunLength::full, {.hasStore = false, .shareRunsOn = true}},
                        Case{"the flag not the Boolean true", RunLength::full, {.hasStore = true, .shareRunsOn = false}}}) {
    run.length = c.length;
    EXPECT_FALSE(has(runEndPlan(run, c.in), S::shareBlock)) << c.what;
  }
}

TEST(RunEnd, ATestRunLendsItsRelicAndNeverWaitsForTheVault) {
  RoguelikeRun run = runIn(Phase::cleared, RunLength::test);
  const RunEndPlan plan = runEndPlan(run, {.hasStore = true, .shareRunsOn = true, .vaultOffered = true});
  EXPECT_FALSE(has(plan, S::shareBlock));
  EXPECT_EQ(plan.closingNote, ClosingNote::testRun);
  EXPECT_EQ(plan.sections.back(), S::closingNote);
  EXPECT_EQ(plan.bar.message, "A test run lends its relic for this journey only.");
  EXPECT_TRUE(plan.bar.newJourney);
  EXPECT_TRUE(plan.bar.newJourneyEnabled);
  EXPECT_EQ(std::string(kTestRunClosingNote),
            "Test runs leave records and relics untouched: what this run found was only lent to it.");
}

TEST(RunEnd, AHoardTakesTheLegacysPlaceAndTheBarUntilItIsSettled) {
  RoguelikeRun run = runIn(Phase::cleared);
  run.heirloomOffers = relics(2);
  RunEndPlan plan = runEndPlan(run, {.vaultOffered = true});
  EXPECT_TRUE(has(plan, S::hoard));
  EXPECT_FALSE(has(plan, S::legacy));
  EXPECT_EQ(plan.bar, (RunEndBar{"Choose one relic to keep for future journeys, or leave them all.", true, false,
                                 false, false}));
  // The vault closes the screen once the hoard is gone; the new journey waits for it.
  run.heirloomOffers = std::vector<std::string>{};
  plan = runEndPlan(run, {.vaultOffered = true});
  EXPECT_TRUE(has(plan, S::legacy));
  EXPECT_EQ(plan.closingNote, ClosingNote::relicVault);
  EXPECT_EQ(plan.sections.back(), S::closingNote);
  EXPECT_TRUE(plan.bar.newJourney);
  EXPECT_FALSE(plan.bar.newJourneyEnabled);
  EXPECT_TRUE(runEndPlan(run, {.vaultOffered = false}).bar.newJourneyEnabled);
  // A test run's hoard is offered too.
  run.length = RunLength::test;
  run.heirloomOffers = relics(1);
  EXPECT_TRUE(runEndPlan(run, {}).bar.hoardButtons);
}

TEST(RunEnd, AFallenHerosStaleHoardIsShownButTheNewJourneyStaysTheWayOn) {
  RoguelikeRun run = runIn(Phase::dead);
  run.heirloomOffers = relics(1);
  const RunEndPlan plan = runEndPlan(run, {});
  EXPECT_EQ(plan.variant, RunEndVariant::death);
  EXPECT_EQ(plan.sections,
            (std::vector<S>{S::deathHeader, S::recapStrip, S::wornDown, S::finalInventory, S::hoard, S::fullRecap}));
  EXPECT_FALSE(plan.bar.relicOfferButtons);
  EXPECT_TRUE(plan.bar.newJourney);
  EXPECT_TRUE(plan.bar.newJourneyEnabled);
  EXPECT_EQ(plan.bar.message, "");
  EXPECT_EQ(std::string(kDeathHoardTitle), "The dungeon's hoard: keep one relic");
  EXPECT_EQ(std::string(kVictoryHoardTitle), "The dungeon\u2019s hoard");
}

TEST(RunEnd, OnlyTheNewsAfterTheFirstLineIsListed) {
  RoguelikeRun run = runIn(Phase::cleared);
  run.news = {"The dungeon is cleared"};
  EXPECT_TRUE(newsAfterFirst(run).empty());
  EXPECT_FALSE(has(runEndPlan(run, {}), S::news));
  run.news = {"cleared", "Slew the Lich", "Left the relics behind"};
  EXPECT_EQ(newsAfterFirst(run), (std::vector<std::string>{"Slew the Lich", "Left the relics behind"}));
  run.phase = Phase::dead;
  EXPECT_FALSE(has(runEndPlan(run, {}), S::news)) << "the death variant has no news list";
}

TEST(RunEnd, TheFoundRelicsFateFollowsItsRulesInOrder) {
  const std::string found = relics(1).front();
  struct Case {
    const char* what;
    RunLength length;
    bool worn;
    std::optional<std::string> kept;
    std::optional<RelicFateLine> line;
  };
  const std::vector<Case> cases{
      {"worn home", RunLength::full, true, {}, RelicFateLine{name(found) + " goes home with you: it is yours for good.", true}},
      {"not worn", RunLength::full, false, {},
       RelicFateLine{name(found) + " was not worn when the run ended: it stays in the dungeon.", false}},
      {"a test run, worn", RunLength::test, true, {}, RelicFateLine{name(found) + " was only lent to this test run.", false}},
      {"a test run, not worn", RunLength::test, false, {}, RelicFateLine{name(found) + " was only lent to this test run.", false}},
      {"kept from the hoard, also in a test run", RunLength::test, false, "Moonstone",
       RelicFateLine{"Moonstone is kept for the journeys to come.", true}},
  };
  for (const Case& c : cases) {
    RoguelikeRun run = runIn(Phase::dead, c.length);
    run.heirloomFoundID = found;
    if (c.worn) run.ringID = found;
    EXPECT_EQ(relicFateLine(run, c.kept), c.line) << c.what;
  }
  EXPECT_EQ(relicFateSymbol(true), "crown.fill");
  EXPECT_EQ(relicFateSymbol(false), "xmark.seal");

  // A rank-2 relic's name ends in "+2".
  RoguelikeRun ranked = runIn(Phase::dead);
  ranked.heirloomFoundID = found;
  ranked.heirloomLedger = RelicLedger{{found}, std::map<std::string, int>{{found, 2}}};
  ASSERT_TRUE(relicFateLine(ranked, std::nullopt));
  EXPECT_EQ(relicFateLine(ranked, std::nullopt)->text.rfind(name(found) + " +2", 0), 0u)
      << relicFateLine(ranked, std::nullopt)->text;

  // Nothing found, or an id the catalogue lacks: no line, no fate row.
  RoguelikeRun none = runIn(Phase::dead);
  EXPECT_FALSE(relicFateLine(none, std::nullopt));
  EXPECT_FALSE(has(runEndPlan(none, {}), S::relicFate));
  none.heirloomFoundID = "no-such-relic";
  EXPECT_FALSE(relicFateLine(none, std::nullopt));
  ranked.heirloomLedger.reset();
  EXPECT_TRUE(has(runEndPlan(ranked, {}), S::relicFate));

  EXPECT_EQ(legacySection(std::nullopt),
            (LegacySection{"Your journey is complete", "The dungeon has fallen. A new adventure awaits."}));
  EXPECT_EQ(legacySection(RelicFateLine{"x", true}).title, "Your legacy grows");
  EXPECT_EQ(legacySection(RelicFateLine{"x", false}), (LegacySection{"Your journey is complete", "x"}));
}

TEST(RunEnd, TheHoardListsKnownRelicsWithOwnershipAndTheKeepButtonNamesTheChoice) {
  const auto ids = relics(2);
  RoguelikeRun run = runIn(Phase::cleared);
  run.heirloomOffers = std::vector<std::string>{ids[1], "no-such-relic", ids[0]};
  run.heirloomLedger = RelicLedger{{ids[0]}, std::nullopt};
  const auto rows = hoardRows(run, ids[0]);
  ASSERT_EQ(rows.size(), 2u) << "an unknown id shows no row";
  EXPECT_EQ(rows[0].id, ids[1]);
  EXPECT_EQ(rows[0].ownership, "New relic");
  EXPECT_FALSE(rows[0].selected);
  EXPECT_EQ(rows[1].ownership, "Owned");
  EXPECT_TRUE(rows[1].selected);
  const RelicItem& item = RelicCatalog::itemsByID().at(ids[1]);
  ASSERT_GE(item.effects().size(), 1u);
  std::string effects = item.effects()[0].summary();
  for (std::size_t i = 1; i < item.effects().size(); ++i) effects += " · " + item.effects()[i].summary();
  EXPECT_EQ(rows[0].effects, effects);
  EXPECT_EQ(rows[0].story, item.story);

  // A ledger rank does not reach the hoard's plain names.
  run.heirloomLedger = RelicLedger{{ids[1]}, std::map<std::string, int>{{ids[1], 3}}};
  EXPECT_EQ(hoardRows(run, std::nullopt)[0].name, name(ids[1]));

  EXPECT_EQ(keepButton(std::nullopt), (KeepButton{"Choose a relic", false}));
  EXPECT_EQ(keepButton(ids[0]), (KeepButton{"Keep " + name(ids[0]), true}));
  // An id the catalogue lacks is never kept.
  EXPECT_EQ(keepButton(std::string("no-such-relic")), (KeepButton{"Choose a relic", true}));
  EXPECT_FALSE(keepableRelicName(std::string("no-such-relic")));
}

StatRow rowOf(const std::vector<StatRow>& rows, const std::string& label) {
  for (const StatRow& r : rows)
    if (r.label == label) return r;
  return {"", "<none>", ""};
}

TEST(RunEnd, TheRecapCountsRealmsByThreeWinsAndRoundsHalvesAwayFromZero) {
  RoguelikeRun run = runIn(Phase::dead);
  run.level = 1234;
  run.wins = 7;
  run.hits = 1000;
  run.startedAt = Date{1000};
  run.recapStored = RunRecap{.damageDealt = 5000, .criticalHits = 375, .biggestHit = 90, .healthLost = 1234.4,
                             .cause = std::nullopt, .endedAt = Date{1000 + 3720}};
  const auto strip = recapStrip(run, "en_US");
  EXPECT_EQ(strip, (std::vector<RecapFigure>{{"7", "Enemies slain"}, {"2", "Realms cleared"}, {"1h 2m", "Journey time"}}));

  const auto rows = recapCardRows(run, "en_US");
  EXPECT_EQ(rowOf(rows, "Level").value, "1234") << "the level is never grouped";
  EXPECT_EQ(rowOf(rows, "Enemies slain").value, "7 · 2 realms cleared");
  EXPECT_EQ(rowOf(rows, "Keystrokes").value, "1,000");
  EXPECT_EQ(rowOf(rows, "Health lost").value, "1,234");
  EXPECT_EQ(rowOf(rows, "Critical hits").value, "375 · 38%");
  EXPECT_EQ(rowOf(rows, "Average per stroke").value, "5");
  EXPECT_EQ(rowOf(rows, "Journey time").value, "1h 2m");
  EXPECT_EQ(rows.front().icon, "star.fill");
  EXPECT_EQ(rows.back().icon, "hourglass");

  struct Rate {
    int64_t crits, hits;
    const char* value;
  };
  for (const Rate& r : {Rate{3, 8, "3 · 38%"}, Rate{1, 8, "1 · 13%"}, Rate{0, 0, "0 · 0%"}}) {
    run.hits = r.hits;
    run.recapStored->criticalHits = r.crits;
    EXPECT_EQ(rowOf(recapCardRows(run, "en_US"), "Critical hits").value, r.value) << r.crits << "/" << r.hits;
  }
  run.recapStored->healthLost = 12.5;
  EXPECT_EQ(rowOf(recapCardRows(run, "en_US"), "Health lost").value, "13");
  EXPECT_EQ(rowOf(recapCardRows(run, "en_US"), "Average per stroke").label, "<none>") << "no hits, no average";
}

TEST(RunEnd, ARunWithoutARecapShowsZerosAndNoJourneyTimeInTheCard) {
  RoguelikeRun run = runIn(Phase::dead);
  run.wins = 2;
  const auto rows = recapCardRows(run, "en_US");
  EXPECT_EQ(rowOf(rows, "Journey time").label, "<none>");
  EXPECT_EQ(rowOf(rows, "Damage dealt").value, "0");
  EXPECT_EQ(rowOf(rows, "Critical hits").value, "0 · 0%");
  EXPECT_EQ(rowOf(rows, "Boons · items worn").value, "0 · 0");
  EXPECT_EQ(recapStrip(run, "en_US")[2].label, "Journey time") << "the strip always shows one";
  // A recap without an end date keeps the card's row out too.
  RunRecap open;
  open.damageDealt = 12;
  run.recapStored = open;
  EXPECT_EQ(rowOf(recapCardRows(run, "en_US"), "Journey time").label, "<none>");
}

TEST(RunEnd, TheBannersNameTheHeroTheFoeAndTheDungeon) {
  RoguelikeRun run = runIn(Phase::dead);
  run.level = 9;
  run.realmIDs = {RoguelikeDungeon::all().at(0).id, RoguelikeDungeon::all().at(2).id};
  const std::string hero = RoguelikeHero::lookup("rogue").name;
  EXPECT_EQ(runEndHeadline(run), hero + " was slain");
  // Without a foe the line names the current realm's dungeon.
  EXPECT_EQ(deathLine(run), "Level 9 · " + RoguelikeDungeon::all().at(2).title + " · Realm 2");
  EXPECT_EQ(fallenSceneLabel(run).find(" and "), std::string::npos);
  run.petStored = "no-such-pet";
  EXPECT_EQ(fallenSceneLabel(run).find(" and "), std::string::npos) << "an unknown pet is no pet";

  FoeOffer foe;
  foe.name = "Grave Warden";
  foe.realmID = RoguelikeDungeon::all().at(1).id;
  run.foe = foe;
  run.petStored = std::string(rawValue(RaidPet::blackCat));
  EXPECT_EQ(deathLine(run), "Level 9 · " + RoguelikeDungeon::all().at(1).title + " · Realm 2");
  EXPECT_EQ(wornDownLine(run), "Grave Warden's blows took your last health.");
  EXPECT_EQ(fallenSceneLabel(run), hero + " and " + std::string(displayName(RaidPet::blackCat)) +
                                       " lie fallen beside Grave Warden, who ended the run.");
  EXPECT_EQ(victoryHeroLine(run), hero + " returns victorious.");
  EXPECT_EQ(victoryFoeLine(run), "Grave Warden defeated · Level 9");
}

TEST(RunEnd, TheHeroArtTakesThePetPairOnlyWhenItsSheetLoadsAndLiesDownInDefeat) {
  RoguelikeRun dead = runIn(Phase::dead);
  RoguelikeRun cleared = runIn(Phase::cleared);
  EXPECT_EQ(heroArt(dead, HeroArtPose::idle, true).turnDegrees, 80) << "no pet: the hero alone, lying";
  EXPECT_FALSE(heroArt(dead, HeroArtPose::idle, true).petPair);
  EXPECT_EQ(heroArt(cleared, HeroArtPose::victory, true).turnDegrees, 0);
  EXPECT_EQ(heroArt(dead, HeroArtPose::idle, false).turnAnchor, (layers::Point{3.0 / 7.0, 54.0 / 55.0}));
  EXPECT_FALSE(heroArtPetArtwork(dead));

  for (RoguelikeRun* run : {&dead, &cleared}) run->petStored = "wolf";
  EXPECT_EQ(heroArtPetArtwork(dead), "raid-pet-wolf");
  // The sheet not loaded yet: the hero alone, while the task still asks for the pet's art.
  EXPECT_FALSE(heroArt(dead, HeroArtPose::idle, false).petPair);
  EXPECT_EQ(heroArt(dead, HeroArtPose::idle, false).turnDegrees, 80);
  const HeroArt fallen = heroArt(dead, HeroArtPose::idle, true);
  EXPECT_TRUE(fallen.petPair);
  EXPECT_EQ(fallen.clip, RaidPetClip::defeat);
  EXPECT_EQ(fallen.turnDegrees, 0) << "the pair falls by its own clip";
  EXPECT_EQ(heroArt(cleared, HeroArtPose::victory, true).clip, RaidPetClip::victory);
}

}  // namespace
}  // namespace tarnwick::screens
