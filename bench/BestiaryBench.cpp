// The Bestiary tab's listing, worked out again on every redraw: the entries
// and one page of cards for the full Collection, and for a Discovered view of
// every creature sorted by biome line, the costliest sort.
#include <benchmark/benchmark.h>

#include "progress/BestiaryTab.h"

namespace {

using namespace tarnwick;

CreatureBestiary everyCreatureMet() {
  CreatureBestiary bestiary;
  const auto& journal = CreatureBestiary::journalOrder();
  for (std::size_t i = 0; i < journal.size(); ++i) {
    bestiary.recordEncounter(journal[i], CreatureBestiary::classicBiomeID(std::int64_t(i % 99) + 1), Date{0}, 10);
    if (i % 3 == 0) bestiary.recordEncounter(journal[i], "forgotten-catacomb", Date{0}, 10);
  }
  return bestiary;
}

void listOnePage(benchmark::State& state, const BestiaryViewState& view) {
  const CreatureBestiary bestiary = everyCreatureMet();
  for (auto _ : state) {
    const std::vector<std::string> entries = bestiaryEntries(bestiary, view);
    const BestiaryPage page = bestiaryPage(std::int64_t(entries.size()), 3);
    std::size_t texts = 0;
    for (std::size_t i = page.first; i < page.first + page.size; ++i)
      texts += creatureCard(bestiary, entries[i]).accessibility.size();
    benchmark::DoNotOptimize(texts);
  }
}

void BM_BestiaryCollectionPage(benchmark::State& state) { listOnePage(state, BestiaryViewState{}); }
BENCHMARK(BM_BestiaryCollectionPage);

void BM_BestiaryDiscoveredByBiomePage(benchmark::State& state) {
  BestiaryViewState view;
  chooseJournal(view, true);
  setSort(view, BestiarySort::biome);
  listOnePage(state, view);
}
BENCHMARK(BM_BestiaryDiscoveredByBiomePage);

}  // namespace
