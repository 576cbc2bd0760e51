// Building the loot screen's rules for a three-item chest: the new loot and
// upgrade offers, the shown item's preview and a damage verdict (a preview
// run each) for every item. The screen builds them again for every step
// through the chest and every published copy of the run.
#include <benchmark/benchmark.h>

#include "raid/engine/RoguelikeRun.h"
#include "raid/screens/LootChoice.h"

namespace {

using namespace tarnwick;

void BM_LootChoiceThreeItems(benchmark::State& state) {
  RoguelikeRun run;
  run.heroID = "knight";
  run.realmIDs = {"forgotten-catacomb"};
  run.phase = RoguelikeRun::Phase::looting;
  run.wins = 1;
  run.weaponID = "ember-knife";
  run.lootIDs = {"whetstone-blade", "iron-will-mail", "whetstone-charm"};
  const screens::LootChoiceState view{"iron-will-mail", false, std::nullopt};
  for (auto _ : state) {
    screens::LootChoice choice(run, view);
    benchmark::DoNotOptimize(choice.verdicts.data());
  }
}
BENCHMARK(BM_LootChoiceThreeItems);

}  // namespace
