// BestiaryTab: what the Bestiary tab shows, worked out from the model's
// bestiary and the tab's own view state without any widget. The tab is the
// player's field journal: a count of the 774 creatures met with its bar, a
// search row and filter controls for the "Discovered" view, the switch
// between "Discovered" and "Collection", and a paged grid of creature cards.
//
//   BestiaryViewState state;                          // Collection, journal order
//   setSearch(state, "wolf");                         // a player edit: switches to Discovered
//   BestiaryHeader header = bestiaryHeader(bestiary);
//   std::vector<std::string> names = bestiaryEntries(bestiary, state);
//   BestiaryPage page = bestiaryPage(names.size(), paging.page);
//
// The view state starts from fixed defaults at every visit and is never
// saved. The player edits (`setSearch`, `setSort`, `setBiome`) carry the
// tab's reactions: a real search, a sort other than by number or a biome
// filter switch to the Discovered view. A control set by the tab itself (a
// default, a restore) goes around them, so those never react. Plain values.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "progress/CreatureBestiary.h"

namespace tarnwick {

// The journal's size as the tab writes it; it is fixed, not counted.
inline constexpr std::int64_t kBestiaryJournalSize = 774;
inline constexpr std::int64_t kBestiaryPageSize = 50;
// The biome picker's value for no biome filter.
inline constexpr std::string_view kAllBiomes = "all";

inline constexpr const char* kBestiaryTitle = "Bestiary";
inline constexpr const char* kBestiaryBarLabel = "Creatures discovered";
inline constexpr const char* kBestiarySearchPlaceholder = "Search your discoveries";
inline constexpr const char* kBestiarySearchLabel = "Search discovered creatures";
inline constexpr const char* kBestiaryClearSearchLabel = "Clear creature search";
inline constexpr const char* kBestiaryAllBiomes = "All biomes";
inline constexpr const char* kBestiaryReset = "Reset";
inline constexpr const char* kBestiaryResetLabel = "Reset creature search and filters";
inline constexpr const char* kBestiaryDiscovered = "Discovered";
inline constexpr const char* kBestiaryDiscoveredHelp = "Browse creatures you have met";
inline constexpr const char* kBestiaryCollection = "Collection";
inline constexpr const char* kBestiaryCollectionHelp =
    "Browse the full numbered journal, including undiscovered silhouettes";
inline constexpr const char* kBestiaryEmptyTitle = "Your field journal awaits";
inline constexpr const char* kBestiaryEmptyBody =
    "Meet creatures in fights to reveal their artwork and fill your collection. Test runs do not add entries.";
inline constexpr const char* kBestiaryNoResultsTitle = "No creatures found";
inline constexpr const char* kBestiaryNoResultsBody = "Try another name or reset the filters.";
inline constexpr const char* kBestiaryPreviousPage = "Previous creature page";
inline constexpr const char* kBestiaryNextPage = "Next creature page";
inline constexpr const char* kBestiaryUnknownName = "???";

// The tab's own state; every visit starts from these defaults.
struct BestiaryViewState {
  BestiarySort sort = BestiarySort::number;
  bool ascending = true;
  std::string biome{kAllBiomes};
  std::string search;
  bool discoveredOnly = false;  // false: the Collection
  bool filtersExpanded = false;

  friend bool operator==(const BestiaryViewState&, const BestiaryViewState&) = default;
};

// A sort other than by number, descending, a biome or any search text (not
// trimmed: spaces alone count).
bool filtersActive(const BestiaryViewState& state);

// ---- player edits, with the tab's reactions

// The search as typed; a change whose trimmed text is not empty switches to Discovered.
void setSearch(BestiaryViewState& state, std::string text);
// A change to any sort but by number switches to Discovered.
void setSort(BestiaryViewState& state, BestiarySort sort);
// A change to any biome but "all" switches to Discovered.
void setBiome(BestiaryViewState& state, std::string biomeID);
void flipDirection(BestiaryViewState& state);
void toggleFilters(BestiaryViewState& state);
// Collection (false) first restores every default; then the view is set.
void chooseJournal(BestiaryViewState& state, bool discoveredOnly);
// The sort, direction, biome and search back to their defaults; the view
// and whether the filters are open stay.
void resetFilters(BestiaryViewState& state);

// ---- the upper rows

struct BestiaryHeader {
  std::int64_t discovered = 0;
  std::string count;     // "12 / 774 discovered"
  double fraction = 0;   // of the bar, 0 ... 1
  std::string barValue;  // "12 of 774"
};
BestiaryHeader bestiaryHeader(const CreatureBestiary& bestiary);

// The controls' states and texts for one view state.
struct BestiaryControls {
  bool searchEnabled = false;  // else drawn at 45 %
  bool clearShown = false;
  bool toggleLit = false;
  std::string toggleLabel;  // "Show creature filters" / "Hide creature filters"
  std::string toggleValue;  // "Filters active" / "Default order"
  std::string toggleHelp;
  bool sortControlsShown = false;
  std::string directionSymbol;  // "arrow.up" / "arrow.down"
  std::string directionLabel;
  bool summaryShown = false;
  std::string summary;  // "HP ↑ · All biomes"
};
BestiaryControls bestiaryControls(const BestiaryViewState& state,
                                  const DungeonTitleLookup& dungeonTitle = catalogueDungeonTitle);

// Every biome id of the discoveries once, ordered by display name (plain
// byte comparison; equal names by id).
std::vector<std::string> biomeOptions(const CreatureBestiary& bestiary,
                                      const DungeonTitleLookup& dungeonTitle = catalogueDungeonTitle);

// Discovered with no discovery at all: the empty journal in place of the grid.
bool showsEmptyJournal(const CreatureBestiary& bestiary, const BestiaryViewState& state);

// ---- the grid

// What the grid's page and scroll position depend on: a change starts the
// grid on its first page, scrolled to the top.
struct BestiaryFilterKey {
  BestiarySort sort = BestiarySort::number;
  bool ascending = true;
  std::string biome;
  std::string search;
  bool discoveredOnly = false;

  friend bool operator==(const BestiaryFilterKey&, const BestiaryFilterKey&) = default;
};
BestiaryFilterKey filterKey(const BestiaryViewState& state);

// The names listed: the whole journal (reversed when descending) for the
// Collection at its defaults, else the filtered, sorted discoveries.
std::vector<std::string> bestiaryEntries(const CreatureBestiary& bestiary, const BestiaryViewState& state,
                                         const DungeonTitleLookup& dungeonTitle = catalogueDungeonTitle);

struct BestiaryPage {
  std::int64_t count = 0;  // entries in all
  std::int64_t pageCount = 1;
  std::int64_t current = 0;  // the page asked for, clamped to the last
  std::size_t first = 0;     // the position of the page's first entry
  std::size_t size = 0;      // entries on this page
  bool hasPages = false;     // more than one: the page controls show
  bool previousEnabled = false;
  bool nextEnabled = false;
  std::string status;                  // "50 creatures" / "1–50 of 774"
  std::string menuTitle;               // "Page 1 / 16"
  std::string menuLabel;               // "Page 1 of 16; jump to a page"
  std::vector<std::string> menuItems;  // pageRangeLabel of each page
};
BestiaryPage bestiaryPage(std::int64_t count, std::int64_t requestedPage);

// The grid's page: back to the first one whenever the filter key changes.
struct BestiaryPaging {
  std::int64_t page = 0;
  std::optional<BestiaryFilterKey> key;

  // Notes the key of this build; true when it changed the page.
  bool noteFilters(const BestiaryFilterKey& now);
  void previous(const BestiaryPage& shown) { page = std::max<std::int64_t>(0, shown.current - 1); }
  void next(const BestiaryPage& shown) { page = std::min(shown.current + 1, shown.pageCount - 1); }
};

// "#007": the journal number padded to the journal size's digits; "#000"
// for a name outside the journal.
std::string numberLabel(std::string_view name);
// "3: 101–120" for page 2 (0-based) of 120 entries.
std::string pageRangeLabel(std::int64_t page, std::int64_t count);

struct CreatureCard {
  std::string name;
  bool discovered = false;
  std::string number;         // numberLabel
  std::string title;          // the name, or "???"
  std::string accessibility;  // "#007, Wolf" / "#007, not yet discovered"
};
CreatureCard creatureCard(const CreatureBestiary& bestiary, std::string_view name);

}  // namespace tarnwick
