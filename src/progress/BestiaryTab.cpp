#include "progress/BestiaryTab.h"

#include <algorithm>
#include <set>
#include <utility>

#include "support/Text.h"

namespace tarnwick {

namespace {

std::string trimmedText(std::string_view text) { return std::string(trimmedWhitespace(text)); }

int decimalDigits(std::int64_t value) {
  int digits = 1;
  for (std::uint64_t v = value < 0 ? 0 - std::uint64_t(value) : std::uint64_t(value); v >= 10; v /= 10) ++digits;
  return digits;
}

}  // namespace

bool filtersActive(const BestiaryViewState& state) {
  return state.sort != BestiarySort::number || !state.ascending || state.biome != kAllBiomes || !state.search.empty();
}

// ---------------------------------------------------------------- player edits

void setSearch(BestiaryViewState& state, std::string text) {
  if (text == state.search) return;
  state.search = std::move(text);
  if (!trimmedText(state.search).empty()) state.discoveredOnly = true;
}

void setSort(BestiaryViewState& state, BestiarySort sort) {
  if (sort == state.sort) return;
  state.sort = sort;
  if (sort != BestiarySort::number) state.discoveredOnly = true;
}

void setBiome(BestiaryViewState& state, std::string biomeID) {
  if (biomeID == state.biome) return;
  state.biome = std::move(biomeID);
  if (state.biome != kAllBiomes) state.discoveredOnly = true;
}

void flipDirection(BestiaryViewState& state) { state.ascending = !state.ascending; }

void toggleFilters(BestiaryViewState& state) { state.filtersExpanded = !state.filtersExpanded; }

void chooseJournal(BestiaryViewState& state, bool discoveredOnly) {
  if (!discoveredOnly) {
    resetFilters(state);
    state.filtersExpanded = false;
  }
  state.discoveredOnly = discoveredOnly;
}

void resetFilters(BestiaryViewState& state) {
  state.sort = BestiarySort::number;
  state.ascending = true;
  state.biome = std::string(kAllBiomes);
  state.search.clear();
}

// ---------------------------------------------------------------- upper rows

BestiaryHeader bestiaryHeader(const CreatureBestiary& bestiary) {
  BestiaryHeader h;
  h.discovered = std::int64_t(bestiary.discoveries.size());
  const std::string total = std::to_string(kBestiaryJournalSize);
  h.count = std::to_string(h.discovered) + " / " + total + " discovered";
  h.barValue = std::to_string(h.discovered) + " of " + total;
  h.fraction = std::clamp(double(h.discovered) / double(kBestiaryJournalSize), 0.0, 1.0);
  return h;
}

BestiaryControls bestiaryControls(const BestiaryViewState& state, const DungeonTitleLookup& dungeonTitle) {
  BestiaryControls c;
  const bool active = filtersActive(state);
  c.searchEnabled = state.discoveredOnly;
  c.clearShown = !state.search.empty();
  c.toggleLit = state.filtersExpanded || active;
  c.toggleLabel = state.filtersExpanded ? "Hide creature filters" : "Show creature filters";
  c.toggleValue = active ? "Filters active" : "Default order";
  c.toggleHelp = state.discoveredOnly ? "Filter by biome and change creature order"
                                      : "Search and filters are available in the Discovered tab";
  c.sortControlsShown = state.discoveredOnly && state.filtersExpanded;
  c.directionSymbol = state.ascending ? "arrow.up" : "arrow.down";
  c.directionLabel = state.ascending ? "Sort ascending; switch to descending" : "Sort descending; switch to ascending";
  c.summaryShown = active;
  c.summary = std::string(rawValue(state.sort)) + " " + (state.ascending ? "\u2191" : "\u2193") + " \u00B7 " +
              (state.biome == kAllBiomes ? std::string(kBestiaryAllBiomes)
                                         : CreatureBestiary::biomeName(state.biome, dungeonTitle));
  return c;
}

std::vector<std::string> biomeOptions(const CreatureBestiary& bestiary, const DungeonTitleLookup& dungeonTitle) {
  std::set<std::string> ids;
  for (const auto& [name, discovery] : bestiary.discoveries)
    ids.insert(discovery.biomeIDs.begin(), discovery.biomeIDs.end());
  std::vector<std::pair<std::string, std::string>> named;  // display name, id
  named.reserve(ids.size());
  for (const std::string& id : ids) named.emplace_back(CreatureBestiary::biomeName(id, dungeonTitle), id);
  std::sort(named.begin(), named.end());
  std::vector<std::string> out;
  out.reserve(named.size());
  for (auto& [name, id] : named) out.push_back(std::move(id));
  return out;
}

bool showsEmptyJournal(const CreatureBestiary& bestiary, const BestiaryViewState& state) {
  return state.discoveredOnly && bestiary.discoveries.empty();
}

// ---------------------------------------------------------------- grid

BestiaryFilterKey filterKey(const BestiaryViewState& state) {
  return {state.sort, state.ascending, state.biome, state.search, state.discoveredOnly};
}

std::vector<std::string> bestiaryEntries(const CreatureBestiary& bestiary, const BestiaryViewState& state,
                                         const DungeonTitleLookup& dungeonTitle) {
  if (!state.discoveredOnly && state.sort == BestiarySort::number && state.biome == kAllBiomes &&
      trimmedText(state.search).empty()) {
    std::vector<std::string> journal = CreatureBestiary::journalOrder();
    if (!state.ascending) std::reverse(journal.begin(), journal.end());
    return journal;
  }
  std::optional<std::string> biome;
  if (state.biome != kAllBiomes) biome = state.biome;
  const std::vector<CreatureDiscovery> found =
      bestiary.filteredDiscoveries(state.sort, state.ascending, biome, state.search, dungeonTitle);
  std::vector<std::string> names;
  names.reserve(found.size());
  for (const CreatureDiscovery& d : found) names.push_back(d.name);
  return names;
}

BestiaryPage bestiaryPage(std::int64_t count, std::int64_t requestedPage) {
  BestiaryPage p;
  p.count = std::max<std::int64_t>(0, count);
  p.pageCount = p.count <= kBestiaryPageSize ? 1 : (p.count + kBestiaryPageSize - 1) / kBestiaryPageSize;
  p.current = std::clamp<std::int64_t>(requestedPage, 0, p.pageCount - 1);
  p.first = std::size_t(p.current * kBestiaryPageSize);
  p.size = std::size_t(std::min(kBestiaryPageSize, p.count - p.current * kBestiaryPageSize));
  p.hasPages = p.pageCount > 1;
  p.previousEnabled = p.current > 0;
  p.nextEnabled = p.current < p.pageCount - 1;
  if (p.hasPages) {
    p.status = std::to_string(p.current * kBestiaryPageSize + 1) + "\u2013" +
               std::to_string(std::min(p.current * kBestiaryPageSize + kBestiaryPageSize, p.count)) + " of " +
               std::to_string(p.count);
    p.menuTitle = "Page " + std::to_string(p.current + 1) + " / " + std::to_string(p.pageCount);
    p.menuLabel = "Page " + std::to_string(p.current + 1) + " of " + std::to_string(p.pageCount) + "; jump to a page";
    p.menuItems.reserve(std::size_t(p.pageCount));
    for (std::int64_t i = 0; i < p.pageCount; ++i) p.menuItems.push_back(pageRangeLabel(i, p.count));
  } else {
    p.status = std::to_string(p.count) + " creatures";
  }
  return p;
}

bool BestiaryPaging::noteFilters(const BestiaryFilterKey& now) {
  if (key == now) return false;
  const bool first = !key.has_value();
  key = now;
  if (first) return false;
  page = 0;
  return true;
}

std::string numberLabel(std::string_view name) {
  const int number = CreatureBestiary::journalNumber(name);
  const int width = decimalDigits(kBestiaryJournalSize);
  const int pad = width - decimalDigits(number);
  return "#" + std::string(std::size_t(std::max(0, pad)), '0') + std::to_string(number);
}

std::string pageRangeLabel(std::int64_t page, std::int64_t count) {
  return std::to_string(page + 1) + ": " + std::to_string(page * kBestiaryPageSize + 1) + "\u2013" +
         std::to_string(std::min(page * kBestiaryPageSize + kBestiaryPageSize, count));
}

CreatureCard creatureCard(const CreatureBestiary& bestiary, std::string_view name) {
  CreatureCard card;
  card.name = std::string(name);
  card.discovered = bestiary.discoveries.contains(card.name);
  card.number = numberLabel(name);
  card.title = card.discovered ? card.name : std::string(kBestiaryUnknownName);
  card.accessibility = card.discovered ? card.number + ", " + card.name : card.number + ", not yet discovered";
  return card;
}

}  // namespace tarnwick
