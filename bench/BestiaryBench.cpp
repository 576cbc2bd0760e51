// The Bestiary tab's listing, worked out again on every redraw: the entries
// and one page of cards for the full Collection, and for a Discovered view of
// every creature sorted by biome line, the costliest sort. And one change of
// a full bestiary as the model stores it: a kill, and a foe met at a new
// strength.
#include <benchmark/benchmark.h>

#include "KeystrokeGame.h"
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

// A model whose bestiary holds every creature of the catalogue, stored.
struct FullBestiaryGame {
  FullBestiaryGame() {
    game.model->creatureBestiary.set(everyCreatureMet());
    game.model->saveCreatureBestiary();
  }
  bench::KeystrokeGame game;
};

void BM_BestiaryDefeatAtFullBestiary(benchmark::State& state) {
  FullBestiaryGame full;
  GameViewModel& model = *full.game.model;
  const auto& journal = CreatureBestiary::journalOrder();
  std::size_t i = 0;
  for (auto _ : state) {
    if (!model.recordCreatureDefeat(journal[i++ % journal.size()])) state.SkipWithError("no defeat recorded");
  }
  state.counters["creatures"] = static_cast<double>(model.creatureBestiary.peek().discoveries.size());
}
BENCHMARK(BM_BestiaryDefeatAtFullBestiary);

void BM_BestiaryStrongerFoeAtFullBestiary(benchmark::State& state) {
  FullBestiaryGame full;
  GameViewModel& model = *full.game.model;
  const auto& journal = CreatureBestiary::journalOrder();
  std::size_t i = 0;
  double hp = 10;
  for (auto _ : state) {
    // Each creature once round the journal, then all again a little stronger.
    if (i % journal.size() == 0) hp += 1;
    if (!model.recordCreatureEncounter(journal[i++ % journal.size()], "classic-1", hp))
      state.SkipWithError("no encounter recorded");
  }
}
BENCHMARK(BM_BestiaryStrongerFoeAtFullBestiary);

}  // namespace
