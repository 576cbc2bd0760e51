#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "progress/BestiaryTab.h"

namespace tarnwick {
namespace {

constexpr Date kMet{700000000};

// The first `count` creatures of the journal, met in classic biome 1.
CreatureBestiary metFirst(std::size_t count, std::string biome = "classic-1") {
  CreatureBestiary bestiary;
  const auto& journal = CreatureBestiary::journalOrder();
  for (std::size_t i = 0; i < count; ++i)
    EXPECT_TRUE(bestiary.recordEncounter(journal[i], biome, kMet, 10 + double(i)));
  return bestiary;
}

BestiaryViewState discovered() {
  BestiaryViewState state;
  chooseJournal(state, true);
  return state;
}

// ------------------------------------------------------------- view state

TEST(BestiaryTab, AFreshVisitIsTheCollectionInJournalOrderWithNothingOpen) {
  const BestiaryViewState fresh;
  EXPECT_FALSE(fresh.discoveredOnly);
  EXPECT_FALSE(filtersActive(fresh));
  const BestiaryControls c = bestiaryControls(fresh);
  EXPECT_FALSE(c.searchEnabled);
  EXPECT_FALSE(c.sortControlsShown);
  EXPECT_FALSE(c.summaryShown);
  EXPECT_FALSE(c.toggleLit);
  EXPECT_EQ(c.toggleLabel, "Show creature filters");
  EXPECT_EQ(c.toggleValue, "Default order");
  EXPECT_EQ(c.toggleHelp, "Search and filters are available in the Discovered tab");
  EXPECT_EQ(bestiaryEntries(metFirst(3), fresh), CreatureBestiary::journalOrder());
  EXPECT_FALSE(showsEmptyJournal(CreatureBestiary{}, fresh)) << "the Collection shows silhouettes";
}

TEST(BestiaryTab, PlayerEditsSwitchToDiscoveredOnlyForARealFilter) {
  struct Case {
    const char* edit;
    void (*apply)(BestiaryViewState&);
    bool switches;
  };
  const Case cases[] = {
      {"a search", [](BestiaryViewState& s) { setSearch(s, "wolf"); }, true},
      {"a search padded with spaces", [](BestiaryViewState& s) { setSearch(s, "  wolf\n"); }, true},
      {"a search of spaces and a line break", [](BestiaryViewState& s) { setSearch(s, "  \n"); }, false},
      {"the sort by level", [](BestiaryViewState& s) { setSort(s, BestiarySort::strength); }, true},
      {"the sort by number again", [](BestiaryViewState& s) { setSort(s, BestiarySort::number); }, false},
      {"a biome", [](BestiaryViewState& s) { setBiome(s, "classic-2"); }, true},
      {"all biomes again", [](BestiaryViewState& s) { setBiome(s, "all"); }, false},
      {"the direction", flipDirection, false},
      {"the filters opened", toggleFilters, false},
      {"a reset", resetFilters, false},
  };
  for (const Case& c : cases) {
    BestiaryViewState state;
    c.apply(state);
    EXPECT_EQ(state.discoveredOnly, c.switches) << c.edit;
  }
  // Going back to the sort by number does not undo the switch.
  BestiaryViewState state;
  setSort(state, BestiarySort::name);
  setSort(state, BestiarySort::number);
  EXPECT_TRUE(state.discoveredOnly);
}

TEST(BestiaryTab, ASearchOfSpacesCountsAsAFilterButDoesNotNarrow) {
  CreatureBestiary bestiary = metFirst(5);
  BestiaryViewState state = discovered();
  setSearch(state, "  ");
  const BestiaryControls c = bestiaryControls(state);
  EXPECT_TRUE(c.clearShown);
  EXPECT_TRUE(c.toggleLit);
  EXPECT_EQ(c.toggleValue, "Filters active");
  EXPECT_TRUE(c.summaryShown);
  EXPECT_EQ(c.summary, "No. \u2191 \u00B7 All biomes");
  EXPECT_EQ(bestiaryEntries(bestiary, state).size(), 5u);
}

TEST(BestiaryTab, SortDirectionResetAndCollectionReadAndRestoreAsThePlayerExpects) {
  const CreatureBestiary bestiary = metFirst(4);
  BestiaryViewState state = discovered();
  toggleFilters(state);
  setSort(state, BestiarySort::health);
  BestiaryControls c = bestiaryControls(state);
  EXPECT_TRUE(c.sortControlsShown);
  EXPECT_EQ(c.toggleLabel, "Hide creature filters");
  EXPECT_EQ(c.toggleHelp, "Filter by biome and change creature order");
  EXPECT_EQ(c.summary, "HP \u2191 \u00B7 All biomes");
  EXPECT_EQ(c.directionSymbol, "arrow.up");
  EXPECT_EQ(c.directionLabel, "Sort ascending; switch to descending");

  flipDirection(state);
  c = bestiaryControls(state);
  EXPECT_EQ(c.summary, "HP \u2193 \u00B7 All biomes");
  EXPECT_EQ(c.directionSymbol, "arrow.down");
  EXPECT_EQ(c.directionLabel, "Sort descending; switch to ascending");
  setBiome(state, "classic-1");
  EXPECT_EQ(bestiaryControls(state).summary, "HP \u2193 \u00B7 Original Dungeon");
  const auto& journal = CreatureBestiary::journalOrder();
  EXPECT_EQ(bestiaryEntries(bestiary, state),
            (std::vector<std::string>{journal[3], journal[2], journal[1], journal[0]}))
      << "highest HP first";

  resetFilters(state);
  c = bestiaryControls(state);
  EXPECT_FALSE(c.summaryShown);
  EXPECT_TRUE(c.sortControlsShown) << "the controls stay open";
  EXPECT_TRUE(state.discoveredOnly);

  toggleFilters(state);
  toggleFilters(state);
  setSort(state, BestiarySort::name);
  setSearch(state, "x");
  chooseJournal(state, false);
  EXPECT_EQ(state, BestiaryViewState{}) << "the Collection restores every default";
  EXPECT_EQ(bestiaryEntries(bestiary, state).size(), 774u);
  chooseJournal(state, true);
  EXPECT_EQ(bestiaryEntries(bestiary, state), (std::vector<std::string>(journal.begin(), journal.begin() + 4)));
}

TEST(BestiaryTab, BiomeOptionsAreEveryBiomeOnceByDisplayName) {
  CreatureBestiary bestiary;
  const auto& journal = CreatureBestiary::journalOrder();
  ASSERT_TRUE(bestiary.recordEncounter(journal[0], "forgotten-catacomb", kMet, 5));
  ASSERT_TRUE(bestiary.recordEncounter(journal[1], "classic-7", kMet, 5));
  ASSERT_TRUE(bestiary.recordEncounter(journal[2], "classic-2", kMet, 5));
  ASSERT_TRUE(bestiary.recordEncounter(journal[2], "classic-7", kMet, 5));
  const std::vector<std::string> options = biomeOptions(bestiary);
  EXPECT_EQ(options, (std::vector<std::string>{"classic-7", "classic-2", "forgotten-catacomb"}));
  std::vector<std::string> names;
  for (const auto& id : options) names.push_back(CreatureBestiary::biomeName(id));
  EXPECT_EQ(names, (std::vector<std::string>{"Ancient Forest", "Crystal Cavern", "Forgotten Catacomb"}));

  // A biome without a title keeps its raw id, sorted by bytes among the names.
  ASSERT_TRUE(bestiary.recordEncounter(journal[3], "zz-unknown", kMet, 5));
  ASSERT_TRUE(bestiary.recordEncounter(journal[3], "Basalt", kMet, 5));
  EXPECT_EQ(biomeOptions(bestiary),
            (std::vector<std::string>{"classic-7", "Basalt", "classic-2", "forgotten-catacomb", "zz-unknown"}));
  BestiaryViewState state = discovered();
  setBiome(state, "zz-unknown");
  EXPECT_EQ(bestiaryControls(state).summary, "No. \u2191 \u00B7 zz-unknown");
  EXPECT_EQ(bestiaryEntries(bestiary, state), std::vector<std::string>{journal[3]});
}

TEST(BestiaryTab, TheHeaderCountsAgainstTheFixedJournalSize) {
  struct Case {
    std::size_t met;
    const char* count;
    const char* value;
    double fraction;
  };
  for (const Case& c :
       {Case{0, "0 / 774 discovered", "0 of 774", 0}, Case{387, "387 / 774 discovered", "387 of 774", 0.5},
        Case{774, "774 / 774 discovered", "774 of 774", 1}}) {
    const BestiaryHeader h = bestiaryHeader(metFirst(c.met));
    EXPECT_EQ(h.count, c.count);
    EXPECT_EQ(h.barValue, c.value);
    EXPECT_DOUBLE_EQ(h.fraction, c.fraction);
  }
  EXPECT_TRUE(showsEmptyJournal(CreatureBestiary{}, discovered()));
  EXPECT_FALSE(showsEmptyJournal(metFirst(1), discovered()));
}

// ------------------------------------------------------------- grid

TEST(BestiaryTab, PagesOfFiftyWithTheirStatusAndMenu) {
  struct Case {
    std::int64_t count, page;
    const char* status;
    std::int64_t pages, current;
    std::size_t size;
    bool previous, next;
  };
  const Case cases[] = {
      {774, 0, "1\u201350 of 774", 16, 0, 50, false, true},
      {774, 15, "751\u2013774 of 774", 16, 15, 24, true, false},
      {774, 99, "751\u2013774 of 774", 16, 15, 24, true, false},  // a page beyond the last shows the last
      {50, 0, "50 creatures", 1, 0, 50, false, false},
      {51, 0, "1\u201350 of 51", 2, 0, 50, false, true},
      {51, 1, "51\u201351 of 51", 2, 1, 1, true, false},
      {1, 0, "1 creatures", 1, 0, 1, false, false},
      {0, 3, "0 creatures", 1, 0, 0, false, false},
  };
  for (const Case& c : cases) {
    const BestiaryPage p = bestiaryPage(c.count, c.page);
    SCOPED_TRACE(std::to_string(c.count) + " entries, page " + std::to_string(c.page));
    EXPECT_EQ(p.status, c.status);
    EXPECT_EQ(p.pageCount, c.pages);
    EXPECT_EQ(p.current, c.current);
    EXPECT_EQ(p.first, std::size_t(c.current * 50));
    EXPECT_EQ(p.size, c.size);
    EXPECT_EQ(p.hasPages, c.pages > 1);
    EXPECT_EQ(p.previousEnabled, c.previous);
    EXPECT_EQ(p.nextEnabled, c.next);
    EXPECT_EQ(p.menuItems.size(), c.pages > 1 ? std::size_t(c.pages) : 0u);
  }
  const BestiaryPage last = bestiaryPage(774, 15);
  EXPECT_EQ(last.menuItems.front(), "1: 1\u201350");
  EXPECT_EQ(last.menuItems.back(), "16: 751\u2013774");
  EXPECT_EQ(last.menuTitle, "Page 16 / 16");
  EXPECT_EQ(last.menuLabel, "Page 16 of 16; jump to a page");
  EXPECT_EQ(pageRangeLabel(2, 120), "3: 101\u2013120");
}

TEST(BestiaryTab, AnyFilterChangeReturnsTheGridToItsFirstPage) {
  const BestiaryViewState start = discovered();
  const std::vector<std::pair<const char*, void (*)(BestiaryViewState&)>> changes = {
      {"sort", [](BestiaryViewState& s) { setSort(s, BestiarySort::name); }},
      {"direction", flipDirection},
      {"biome", [](BestiaryViewState& s) { setBiome(s, "classic-3"); }},
      {"search", [](BestiaryViewState& s) { setSearch(s, " "); }},
      {"view", [](BestiaryViewState& s) { chooseJournal(s, false); }},
  };
  for (const auto& [what, change] : changes) {
    BestiaryPaging paging;
    BestiaryViewState state = start;
    EXPECT_FALSE(paging.noteFilters(filterKey(state)));
    paging.page = 2;
    EXPECT_FALSE(paging.noteFilters(filterKey(state))) << "the same filters keep the page";
    toggleFilters(state);
    EXPECT_FALSE(paging.noteFilters(filterKey(state))) << "opening the controls is no filter";
    change(state);
    EXPECT_TRUE(paging.noteFilters(filterKey(state))) << what;
    EXPECT_EQ(paging.page, 0) << what;
  }
  // The steps work from the clamped page.
  BestiaryPaging paging;
  paging.page = 40;
  paging.previous(bestiaryPage(774, paging.page));
  EXPECT_EQ(paging.page, 14);
  paging.page = 40;
  paging.next(bestiaryPage(774, paging.page));
  EXPECT_EQ(paging.page, 15);
}

TEST(BestiaryTab, CardsNumberAndNameOnlyWhatWasMet) {
  const auto& journal = CreatureBestiary::journalOrder();
  const CreatureBestiary bestiary = metFirst(7);
  const CreatureCard met = creatureCard(bestiary, journal[6]);
  EXPECT_TRUE(met.discovered);
  EXPECT_EQ(met.number, "#007");
  EXPECT_EQ(met.title, journal[6]);
  EXPECT_EQ(met.accessibility, "#007, " + journal[6]);
  const CreatureCard unmet = creatureCard(CreatureBestiary{}, journal[6]);
  EXPECT_FALSE(unmet.discovered);
  EXPECT_EQ(unmet.title, "???");
  EXPECT_EQ(unmet.accessibility, "#007, not yet discovered");
  EXPECT_EQ(numberLabel(journal[0]), "#001");
  EXPECT_EQ(numberLabel(journal[99]), "#100");
  EXPECT_EQ(numberLabel(journal[773]), "#774");
  EXPECT_EQ(numberLabel("Nobody In The Journal"), "#000");
}

TEST(BestiaryTab, AnySearchTextOnlyNarrowsTheList) {
  const CreatureBestiary bestiary = metFirst(20);
  for (std::string query : {std::string("%'; DROP TABLE--"), std::string(5000, 'z'), std::string("\xF0\x9F\x90\xBA"),
                            std::string("<b>"), std::string("\t\n")}) {
    BestiaryViewState state = discovered();
    setSearch(state, query);
    const auto entries = bestiaryEntries(bestiary, state);
    EXPECT_LE(entries.size(), 20u);
    const BestiaryPage page = bestiaryPage(std::int64_t(entries.size()), 0);
    EXPECT_LE(page.size, 20u);
  }
  BestiaryViewState state = discovered();
  setSearch(state, "no creature has this name");
  EXPECT_TRUE(bestiaryEntries(bestiary, state).empty());
  // The Collection reversed is the journal from its end.
  BestiaryViewState collection;
  flipDirection(collection);
  const auto reversed = bestiaryEntries(bestiary, collection);
  ASSERT_EQ(reversed.size(), 774u);
  EXPECT_EQ(reversed.front(), CreatureBestiary::journalOrder().back());
}

}  // namespace
}  // namespace tarnwick
