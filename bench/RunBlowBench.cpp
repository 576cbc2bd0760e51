// The cost of one keystroke blow on a fully equipped raid run: weapon, armor,
// class gear, trinket, relic, pet and boons worn, against a foe that never
// falls, so neither the victory nor a sheet rebuild is measured.
//
// Reported as the median of repeated runs.

#include <benchmark/benchmark.h>

#include <vector>

#include "raid/catalogue/RelicCatalogue.h"
#include "raid/engine/RoguelikeRun.h"

namespace tarnwick {
namespace {

RoguelikeRun equippedRun(const char* heroID, const std::vector<RelicItem>& gear) {
  RoguelikeRun run;
  run.heroID = heroID;
  run.startedAt = Date{1000};
  run.realmsStored = 5;
  run.realmIDs = {"forgotten-catacomb"};
  run.weaponID = RelicCatalog::weapons().front().id;
  run.armorID = RelicCatalog::armor().front().id;
  run.gearID = gear.front().id;
  run.trinketID = RelicCatalog::trinkets().front().id;
  run.ringID = RelicCatalog::familylessRelics().front().id;
  run.petStored = "black-cat";
  run.boons = {Boon{BoonKind::might, 3}, Boon{BoonKind::fury, 2}, Boon{BoonKind::flask, 1}};
  FoeOffer foe;
  foe.name = "Troll";
  foe.level = 90;
  foe.threat = FoeThreat::elite;
  foe.realmID = "forgotten-catacomb";
  run.phase = RoguelikeRun::Phase::choosingFoe;
  run.offers = {foe};
  run.chooseFoe(0);
  run.enemyMaxHP = run.enemyHP = 1e300;
  return run;
}

void BM_RunKeystrokeBlow(benchmark::State& state, const char* heroID, const std::vector<RelicItem>& gear) {
  RoguelikeRun run = equippedRun(heroID, gear);
  const std::vector<double> rolls(13, 0.5);
  KeyContext context;
  context.key = "E";
  context.previousKey = "R";
  context.secondsSincePrevious = 0.18;
  double critical = 0.1;
  for (auto _ : state) {
    auto outcome = run.hit(context, rolls, critical, Date{2000});
    benchmark::DoNotOptimize(outcome);
    critical = critical > 0.9 ? 0.1 : critical + 0.07;
  }
}

BENCHMARK_CAPTURE(BM_RunKeystrokeBlow, knight, "knight", RelicCatalog::knightGear())
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_RunKeystrokeBlow, archer, "archer", RelicCatalog::archerGear())
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace tarnwick
