// The cost of one accepted keystroke in raid mode: registerAttack through the
// input gate and the cadence guard, the leaderboard's count, and the raid
// strike with the idle tick it runs first (the pet strike and the fight clock
// over the 0.07 s since the last stroke), the blow, the publication, the
// floating hit and the cue. The fight is a long one: the foe never falls and
// the hero never does, so no kill, conclusion or save is measured; the one
// batched save is pending from the first stroke on.
//
// Reported as the median of repeated runs.

#include <benchmark/benchmark.h>

#include "KeystrokeGame.h"

namespace tarnwick {
namespace {

RoguelikeRun longFight(const char* heroID) {
  RoguelikeRun run;
  run.heroID = heroID;
  run.startedAt = Date{1000};
  run.realmsStored = 5;
  run.realmIDs = {"forgotten-catacomb"};
  run.petStored = "black-cat";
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

void BM_RaidKeystroke(benchmark::State& state, const char* heroID) {
  bench::KeystrokeGame game;
  GameViewModel& model = *game.model;
  model.mode.set(GameMode::roguelike);
  model.runStorage = longFight(heroID);
  model.runChanged();
  model.lastIdleTick.set(game.wallClock());

  const std::int64_t hitsBefore = model.runStorage->hits;
  for (auto _ : state) game.stroke();
  const RoguelikeRun& run = *model.runStorage;
  state.counters["blows"] = static_cast<double>(run.hits - hitsBefore);
  if (!run.isFighting()) state.SkipWithError("the fight ended");
  if (run.hits - hitsBefore != static_cast<std::int64_t>(game.strokes())) state.SkipWithError("a stroke took no blow");
}
BENCHMARK_CAPTURE(BM_RaidKeystroke, knight, "knight")->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_RaidKeystroke, bard, "bard")->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace tarnwick
