// What the realm choice between realms reads: where the run stands among
// its realms, the realm cards' paging and enter button, the rule row, the
// relic hint, the relic offer after a realm boss and the journey header.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "heroes/HeroClassKit.h"
#include "raid/catalogue/RealmCatalogue.h"
#include "raid/catalogue/RelicCatalogue.h"
#include "raid/rules/DungeonRule.h"
#include "raid/screens/DurationText.h"
#include "raid/screens/RealmChoice.h"

namespace tarnwick::screens {
namespace {

using Phase = RoguelikeRun::Phase;

RoguelikeRun choosing() {
  RoguelikeRun run;
  run.heroID = "rogue";
  run.phase = Phase::choosingRealm;
  run.level = 12;
  return run;
}

// A realm whose family has a relic, and that relic.
struct RealmWithRelic {
  std::string realmID;
  ItemFamily family;
  RelicItem relic;
};
RealmWithRelic realmWithRelic() {
  for (const RoguelikeDungeon& realm : RoguelikeDungeon::all())
    if (const auto family = RelicCatalog::realmFamily(realm.id); family && family->relic())
      return {realm.id, *family, *family->relic()};
  ADD_FAILURE() << "no realm family holds a relic";
  return {};
}

// Catalogue items by slot and family.
RelicItem firstItem(ItemSlot slot, bool withFamily) {
  for (const RelicItem& item : RelicCatalog::allItems())
    if (item.slot == slot && (item.family() != nullptr) == withFamily) return item;
  ADD_FAILURE() << "no such item";
  return {};
}

std::vector<std::string> titles(const RelicKeepGroup& group) {
  std::vector<std::string> out;
  for (const auto& b : group.buttons) out.push_back(b.title);
  return out;
}

}  // namespace

TEST(RealmChoice, TheRealmRowCountsTheRealmsOfTheRunWithItsPrologue) {
  struct Case {
    const char* name;
    std::optional<bool> prologue;
    std::optional<int64_t> realms;
    int entered;
    std::string caption;
    std::vector<bool> pips;
    std::string fights;
  };
  const std::string prologue =
      "Prologue · 3 short fights, ≈ " + minutesText(prologueMinutes(RunLength::full));
  const std::vector<Case> cases{
      {"prologue, 5 steps", true, 5, 0, "REALM 1 / 5", {true, false, false, false, false}, prologue},
      {"no prologue, 5 steps", false, 5, 0, "REALM 1 / 4", {true, false, false, false}, "3 fights · Realm Boss last"},
      {"nothing stored", std::nullopt, std::nullopt, 0, "REALM 1 / 5", {true, false, false, false, false},
       "3 fights · Realm Boss last"},
      {"prologue, second realm", true, 5, 1, "REALM 2 / 5", {true, true, false, false, false},
       "3 fights · Realm Boss last"},
      {"the last realm", false, 5, 3, "REALM 4 / 4", {true, true, true, true}, "The Dungeon Boss clears the dungeon"},
      {"a prologue as the only realm", true, 1, 0, "REALM 1 / 1", {true}, "The Dungeon Boss clears the dungeon"},
  };
  for (const Case& c : cases) {
    RoguelikeRun run = choosing();
    run.prologueStored = c.prologue;
    run.realmsStored = c.realms;
    run.realmIDs.assign(static_cast<std::size_t>(c.entered), "forgotten-catacomb");
    const auto counts = RealmCounts::of(run);
    EXPECT_EQ(realmCaption(counts), c.caption) << c.name;
    EXPECT_EQ(realmPips(counts), c.pips) << c.name;
    EXPECT_EQ(realmFightsText(counts, run.length), c.fights) << c.name;
  }
}

TEST(RealmChoice, PagesWrapAndStandStillWithFewerThanTwoOffers) {
  EXPECT_EQ(steppedPage(2, +1, 3), 0);
  EXPECT_EQ(steppedPage(2, -1, 3), 1);
  EXPECT_EQ(steppedPage(0, -1, 3), 2);
  EXPECT_EQ(steppedPage(0, -4, 3), 2) << "any whole step wraps";
  EXPECT_EQ(steppedPage(0, +1, 1), 0);
  EXPECT_EQ(steppedPage(0, -1, 1), 0);
  EXPECT_EQ(steppedPage(0, +1, 0), 0);
  EXPECT_EQ(realmPageText(2, 3), "3 of 3");
}

TEST(RealmChoice, OnlyAPageInsideTheOffersShowsARealmAndEntersIt) {
  RoguelikeRun run = choosing();
  EXPECT_EQ(realmEnterButton(run, 0), (RealmEnterButton{"Choose a realm", false})) << "no offers";
  run.realmOffers = {RoguelikeDungeon::all()[1].id, RoguelikeDungeon::all()[2].id};
  for (int64_t page : {-1, 2, 7}) {
    EXPECT_FALSE(shownRealm(run, page)) << page;
    EXPECT_EQ(realmEnterButton(run, page), (RealmEnterButton{"Choose a realm", false})) << page;
  }
  ASSERT_TRUE(shownRealm(run, 1));
  EXPECT_EQ(shownRealm(run, 1)->id, RoguelikeDungeon::all()[2].id);
  EXPECT_EQ(realmEnterButton(run, 1), (RealmEnterButton{"Enter " + RoguelikeDungeon::all()[2].title, true}));
  EXPECT_EQ(realmHeroLine(run), heroDefinition("rogue").name + " · Lv 12");
}

TEST(RealmChoice, TheRuleRowNamesTheRealmsRuleOrSaysThereIsNone) {
  EXPECT_EQ(realmRuleRow("no-such-realm"), (RealmRuleRow{"shield", "No realm rule",
                                                         "No bonus or penalty to your attacks.",
                                                         "No realm modifier: plain fighting."}));
  // Every realm of the table shows its own rule, with the rule's text as help.
  for (const auto& [realmID, rule] : DungeonRule::byRealm()) {
    const auto row = realmRuleRow(realmID);
    EXPECT_NE(row.name, "No realm rule") << realmID;
    EXPECT_EQ(row.help, rule.summary()) << realmID;
  }
}

TEST(RealmChoice, TheEnemiesAreTheFirstSixOfTheRealmsTier) {
  const RoguelikeDungeon& realm = RoguelikeDungeon::all()[0];
  for (int entered : {0, 3, 4, 7}) {
    RoguelikeRun run = choosing();
    run.realmIDs.assign(static_cast<std::size_t>(entered), realm.id);
    auto expected = realm.foesForTier(std::min(entered + 1, 5));
    if (expected.size() > 6) expected.resize(6);
    EXPECT_EQ(realmEnemies(run, realm), expected) << entered << " realms entered";
  }
}

TEST(RealmChoice, TheRelicHintShowsOnlyWhileThisRealmsRelicCanStillTurnUp) {
  const RealmWithRelic realm = realmWithRelic();
  const std::string hint = "May hide the " + realm.family.name + "'s " + realm.relic.name;
  struct Case {
    const char* name;
    void (*set)(RoguelikeRun&, const RealmWithRelic&);
    bool shown;
  };
  const std::vector<Case> cases{
      {"a fresh run", [](RoguelikeRun&, const RealmWithRelic&) {}, true},
      {"an empty ledger", [](RoguelikeRun& r, const RealmWithRelic&) { r.heirloomLedger = RelicLedger{}; }, true},
      {"the ledger owns it",
       [](RoguelikeRun& r, const RealmWithRelic& w) {
         r.heirloomLedger = RelicLedger{};
         r.heirloomLedger->owned = {"something-else", w.relic.id};
       },
       false},
      {"a relic found this run", [](RoguelikeRun& r, const RealmWithRelic&) { r.heirloomFoundID = "x"; }, false},
      {"win 7 falls in the third realm, n = 2",
       [](RoguelikeRun& r, const RealmWithRelic& w) {
         r.relicWinStored = 7;
         r.realmIDs = {w.realmID, w.realmID};
       },
       true},
      {"win 7, n = 1",
       [](RoguelikeRun& r, const RealmWithRelic& w) {
         r.relicWinStored = 7;
         r.realmIDs = {w.realmID};
       },
       false},
      {"win 7, n = 3",
       [](RoguelikeRun& r, const RealmWithRelic& w) {
         r.relicWinStored = 7;
         r.realmIDs = {w.realmID, w.realmID, w.realmID};
       },
       false},
  };
  for (const Case& c : cases) {
    RoguelikeRun run = choosing();
    c.set(run, realm);
    const auto shown = realmRelicHint(run, realm.realmID);
    EXPECT_EQ(shown.has_value(), c.shown) << c.name;
    if (shown) {
      EXPECT_EQ(*shown, hint) << c.name;
    }
  }
}

TEST(RealmChoice, TheRelicPanelIsTitledByTheBeatenFoeAndItsRealmsFamily) {
  RoguelikeRun run = choosing();
  EXPECT_FALSE(showsRelicOffer(run));
  run.heirloomOffers = std::vector<std::string>{};
  EXPECT_FALSE(showsRelicOffer(run)) << "an empty list offers nothing";
  run.heirloomOffers = {"x"};
  EXPECT_TRUE(showsRelicOffer(run));
  EXPECT_EQ(relicOfferTitle(run), "Keep one relic");
  EXPECT_FALSE(relicOfferFamily(run));

  const RealmWithRelic realm = realmWithRelic();
  run.foe = FoeOffer{};
  run.foe->name = "Grave Warden";
  run.foe->realmID = realm.realmID;
  EXPECT_EQ(relicOfferTitle(run), "Grave Warden falls: keep one relic");
  ASSERT_TRUE(relicOfferFamily(run));
  EXPECT_EQ(relicOfferFamily(run)->id, realm.family.id);
  EXPECT_EQ(relicFamilyLine(realm.family), realm.family.name + ": " + realm.family.motto);
}

TEST(RealmChoice, OfferedRelicsTheCatalogueLacksAreLeftOutAndCannotBePicked) {
  const RelicItem a = firstItem(ItemSlot::relic, true);
  RoguelikeRun run = choosing();
  run.heirloomOffers = {"not-a-relic", a.id};
  const auto offered = offeredRelics(run);
  ASSERT_EQ(offered.size(), 1u);
  EXPECT_EQ(offered[0].id, a.id);
  EXPECT_FALSE(selectedRelic(std::string("not-a-relic")));
  EXPECT_EQ(relicKeepGroup(run, std::string("not-a-relic")), (RelicKeepGroup{{{"Pick one above", false, true}}, false}));
  EXPECT_EQ(relicKeepGroup(run, std::nullopt), (RelicKeepGroup{{{"Pick one above", false, true}}, false}));
}

TEST(RealmChoice, CaptionsAndKeepButtonsFollowWhatTheRunWearsAndWhereItStands) {
  const RelicItem relic = firstItem(ItemSlot::relic, true);
  RelicItem other;
  for (const RelicItem& item : RelicCatalog::allItems())
    if (item.slot == ItemSlot::relic && item.id != relic.id) other = item;
  const RelicItem gear = firstItem(ItemSlot::gear, false);
  const std::string gearWord = [] {
    std::string w = heroDefinition("rogue").gearName;
    std::transform(w.begin(), w.end(), w.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return w;
  }();

  struct Case {
    const char* name;
    RunLength length;
    Phase phase;
    std::optional<std::string> worn;  // in the relic slot
    RelicItem item;
    std::string explanation;
    std::string caption;
    std::vector<std::string> buttons;
    std::vector<bool> wear;
  };
  const std::string full =
      "Pick one: it joins your relics for good, and the others stay behind. Wear it now, or keep it and put it on "
      "between any two fights.";
  const std::string test = "Pick one to wear. A test run lends it for this journey only.";
  const std::string over = "Pick one to keep for the journeys to come. The others stay behind.";
  const std::vector<Case> cases{
      {"full run, empty slot", RunLength::full, Phase::choosingRealm, std::nullopt, relic, full,
       "New relic. Fills your empty relic slot.", {"Keep, don't wear", "Keep and wear"}, {false, true}},
      {"test run, another worn", RunLength::test, Phase::choosingRealm, other.id, relic, test,
       "New relic. Wearing it replaces " + other.name + ".", {"Keep and wear"}, {true}},
      {"full run, the same one worn", RunLength::full, Phase::choosingRealm, relic.id, relic, full,
       "New relic. You are wearing it: it stays on.", {"Add a star"}, {true}},
      {"test run, the same one worn", RunLength::test, Phase::choosingRealm, relic.id, relic, test,
       "New relic. You are wearing it: it stays on.", {"Add a star"}, {true}},
      {"gear with nothing worn", RunLength::full, Phase::choosingRealm, std::nullopt, gear, full,
       "New relic. Fills your empty " + gearWord + " slot.", {"Keep, don't wear", "Keep and wear"}, {false, true}},
      {"a cleared run", RunLength::full, Phase::cleared, relic.id, relic, over,
       "New relic. From the " + relic.family()->name + ".", {"Keep it"}, {false}},
      {"a fallen hero, no family", RunLength::full, Phase::dead, std::nullopt, gear, over,
       "New relic. From the old families.", {"Keep it"}, {false}},
  };
  for (const Case& c : cases) {
    RoguelikeRun run = choosing();
    run.length = c.length;
    run.phase = c.phase;
    run.ringID = c.worn;
    run.heirloomOffers = {c.item.id};
    EXPECT_EQ(relicOfferExplanation(run), c.explanation) << c.name;
    EXPECT_EQ(relicOfferCaption(run, c.item), c.caption) << c.name;
    const auto group = relicKeepGroup(run, c.item.id);
    EXPECT_TRUE(group.enabled) << c.name;
    EXPECT_EQ(titles(group), c.buttons) << c.name;
    std::vector<bool> wear;
    for (const auto& b : group.buttons) wear.push_back(b.wear);
    EXPECT_EQ(wear, c.wear) << c.name;
  }
}

TEST(RealmChoice, TheJourneyHeaderNamesLevelDifficultyAndTheDungeonBoss) {
  RoguelikeRun run = choosing();
  auto header = journeyHeader(run);
  EXPECT_EQ(header.levelText, "Level 12");
  EXPECT_FALSE(header.bossLine);
  EXPECT_FALSE(header.realmTitle) << "no realm entered";
  EXPECT_TRUE(header.news.empty());
  EXPECT_EQ(header.summary, run.experienceShort() + " · 0 enemies slain · the dungeon awaits");

  run.difficultyStored = RaidDifficulty(1);
  EXPECT_EQ(journeyHeader(run).levelText, "Level 12 · Nightmare");
  EXPECT_FALSE(journeyHeader(run).bossLine) << "no dungeon boss stored";
  run.dungeonBossStored = "Lich";
  EXPECT_EQ(journeyHeader(run).bossLine, "A dungeon boss waits in the last realm at level 120");

  for (auto [rank, level] : std::vector<std::pair<int, int64_t>>{{0, 60}, {2, 180}, {3, 240}, {4, 300}, {9, 300}})
    EXPECT_EQ(dungeonBossLevel(rank), level) << rank;

  run.level = RaidDifficulty::topLevel;
  run.difficultyStored = RaidDifficulty(4);
  run.wins = 3;
  header = journeyHeader(run);
  EXPECT_EQ(header.summary.rfind("Max level reached · 3 enemies slain · ", 0), 0u) << header.summary;
  EXPECT_EQ(header.experience, 1);

  run.realmIDs = {RoguelikeDungeon::all()[3].id};
  run.news = {"A chest creaks open", "The rot spreads"};
  header = journeyHeader(run);
  EXPECT_EQ(header.realmTitle, RoguelikeDungeon::all()[3].title) << "the current realm without a foe";
  EXPECT_EQ(header.news, run.news);
  run.foe = FoeOffer{};
  run.foe->realmID = RoguelikeDungeon::all()[5].id;
  EXPECT_EQ(journeyHeader(run).realmTitle, RoguelikeDungeon::all()[5].title) << "the foe's realm";
}

TEST(RealmChoice, TheRealmPhraseTellsTheLastRealmBeforeThePrologue) {
  struct Case {
    std::optional<bool> prologue;
    std::optional<int64_t> realms;
    int entered;
    std::string phrase;
  };
  const std::string last = "last realm: its boss is the Dungeon Boss";
  const std::vector<Case> cases{
      {std::nullopt, std::nullopt, 0, "the dungeon awaits"},
      {std::nullopt, std::nullopt, 4, "realm 4 of 5"},
      {std::nullopt, std::nullopt, 5, last},
      {true, std::nullopt, 5, "realm 4 of 5"},
      {true, std::nullopt, 6, last},
      {true, 5, 1, "prologue realm: short fights, little experience"},
      {true, 1, 1, last},
  };
  for (const Case& c : cases) {
    RoguelikeRun run = choosing();
    run.prologueStored = c.prologue;
    run.realmsStored = c.realms;
    run.realmIDs.assign(static_cast<std::size_t>(c.entered), "forgotten-catacomb");
    EXPECT_EQ(journeyRealmPhrase(run), c.phrase) << c.entered << " entered, prologue " << c.prologue.value_or(false);
  }
}

}  // namespace tarnwick::screens
