// The cost of one accepted keystroke in raid mode: registerAttack through the
// input gate and the cadence guard, the leaderboard's count, and the raid
// strike with the idle tick it runs first (the pet strike and the fight clock
// over the 0.07 s since the last stroke), the blow, the publication, the
// floating hit and the cue. The fight is a long one: the foe never falls and
// the hero never does, so no kill, conclusion or save is measured; the one
// batched save is pending from the first stroke on.
//
// The full-kit cases wear what the run-blow benchmark wears: weapon, armor,
// class gear, trinket, relic, pet and boons.
//
// Reported as the median of repeated runs, with the heap allocations of a
// stroke in steady state (after a warm-up that fills the hit list and the
// first-use tables).

#include <benchmark/benchmark.h>

#include <vector>

#include "KeystrokeGame.h"
#include "common/AllocationCounter.h"
#include "raid/catalogue/RelicCatalogue.h"
#include "raid/engine/RoguelikeRun.h"

namespace tarnwick {
namespace {

RoguelikeRun longFight(const char* heroID, const std::vector<RelicItem>* gear) {
  RoguelikeRun run;
  run.heroID = heroID;
  run.startedAt = Date{1000};
  run.realmsStored = 5;
  run.realmIDs = {"forgotten-catacomb"};
  run.petStored = "black-cat";
  if (gear) {
    run.weaponID = RelicCatalog::weapons().front().id;
    run.armorID = RelicCatalog::armor().front().id;
    run.gearID = gear->front().id;
    run.trinketID = RelicCatalog::trinkets().front().id;
    run.ringID = RelicCatalog::familylessRelics().front().id;
    run.boons = {Boon{BoonKind::might, 3}, Boon{BoonKind::fury, 2}, Boon{BoonKind::flask, 1}};
  }
  FoeOffer foe;
  foe.name = "Ice Troll";
  foe.level = 20;
  foe.threat = FoeThreat::elite;
  foe.realmID = "forgotten-catacomb";
  foe.reward = FoeReward::none();
  run.phase = RoguelikeRun::Phase::choosingFoe;
  run.offers = {foe};
  run.chooseFoe(0);
  run.enemyMaxHP = run.enemyHP = 1e300;
  // Enough health that the foe's blows never end the fight.
  run.health = 1e300;
  return run;
}

void BM_RaidKeystroke(benchmark::State& state, const char* heroID, const std::vector<RelicItem>* gear) {
  bench::KeystrokeGame game;
  GameViewModel& model = *game.model;
  model.mode.set(GameMode::roguelike);
  model.runStorage = longFight(heroID, gear);
  model.runChanged();
  model.lastIdleTick.set(game.wallClock());

  const std::int64_t hitsBefore = model.runStorage->hits;
  for (int warmUp = 0; warmUp < 64; ++warmUp) game.stroke();

  const std::size_t strokesBefore = game.strokes();
  const std::size_t allocationsBefore = testing::allocationCount();
  for (auto _ : state) game.stroke();
  const std::size_t measured = game.strokes() - strokesBefore;
  if (measured > 0 && testing::allocationCountingIsLive())
    state.counters["allocs/stroke"] =
        static_cast<double>(testing::allocationCount() - allocationsBefore) / static_cast<double>(measured);
  const RoguelikeRun& run = *model.runStorage;
  state.counters["blows"] = static_cast<double>(run.hits - hitsBefore);
  if (!run.isFighting()) state.SkipWithError("the fight ended");
  if (run.hits - hitsBefore != static_cast<std::int64_t>(game.strokes())) state.SkipWithError("a stroke took no blow");
}
BENCHMARK_CAPTURE(BM_RaidKeystroke, knight, "knight", nullptr)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_RaidKeystroke, bard, "bard", nullptr)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_RaidKeystroke, knight_full_kit, "knight", &RelicCatalog::knightGear())
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_RaidKeystroke, archer_full_kit, "archer", &RelicCatalog::archerGear())
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace tarnwick
