// The cost of one immediate save of a full game: building the saved-game
// record, encoding it and the raid records, and the store write (a kill or
// a purchase pays this on the main thread).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "common/OfflineModelArguments.h"
#include "model/GameViewModel.h"
#include "raid/catalogue/RealmCatalogue.h"
#include "raid/engine/RoguelikeRun.h"
#include "support/ManualScheduler.h"
#include "support/PreferencesStore.h"
#include "support/SqlitePreferencesStore.h"

namespace tarnwick {
namespace {

// A wizard deep into a run: every realm entered and offered, a foe fought,
// a news line and a met name for each of many fights.
RoguelikeRun longRun() {
  RoguelikeRun run;
  run.heroID = "wizard";
  run.startedAt = Date{788000000};
  run.realmsStored = 5;
  for (const RoguelikeDungeon& realm : RoguelikeDungeon::all()) run.offeredRealmIDs.push_back(realm.id);
  run.realmIDs.assign(run.offeredRealmIDs.begin(), run.offeredRealmIDs.begin() + 4);
  run.phase = RoguelikeRun::Phase::fighting;
  run.level = 12;
  run.wins = 11;
  run.hits = 4000;
  FoeOffer foe;
  foe.name = RoguelikeDungeon::all().front().monsters.front();
  foe.level = 12;
  foe.realmID = run.realmIDs.back();
  run.foe = foe;
  run.enemyHP = 400;
  run.enemyMaxHP = 900;
  run.health = 80;
  for (int i = 0; i < 40; ++i) {
    run.news.push_back("The foe of fight " + std::to_string(i) + " falls; the path goes on.");
    run.metNames.push_back(RoguelikeDungeon::all()[static_cast<std::size_t>(i) % 20].monsters.front());
  }
  return run;
}

// Everything a long game accumulates: all weapons, every achievement, key
// counts for a full keyboard, records for every hero, a run and a legacy.
void fillGame(GameViewModel& m) {
  std::set<std::string> weapons;
  for (const Weapon& w : Weapon::catalog()) weapons.insert(w.id);
  m.purchasedWeaponIDs.set(weapons);
  m.equippedWeaponID.set("Worldbreaker");
  std::set<std::string> achievements;
  for (const Achievement& a : Achievement::catalog()) achievements.insert(a.id);
  m.unlockedAchievementIDs.set(achievements);
  std::map<std::string, std::int64_t> counts;
  for (const std::string& letter : Achievement::letters()) counts[letter] = 123456;
  for (int k = 0; k < 80; ++k) counts["Key " + std::to_string(k)] = 1000 + k;
  m.lifetimeKeyCounts.set(counts);
  m.lifetimeWritingPresses.set(9876543);
  m.totalAttacks.set(12345678);
  std::map<std::string, ClassicHeroRecord> records;
  for (const char* id : {"knight", "rogue", "wizard", "evoker", "barbarian", "bard", "archer", "lightbringer",
                         "monk", "engineer"})
    records[id] = ClassicHeroRecord{57, 2, 300};
  m.classicRecords.set(records);
  m.setClassicHeroStorage(ClassicHero("bard"));
  m.classicHeroID.set("bard");
  m.bossLevel.set(57);
  m.bossMaxHP.set(m.classicBossMaxHP(57));
  m.bossCurrentHP.set(m.bossMaxHP.peek() / 3);
  m.runStorage = longRun();
  m.saveNow();
}

void runSaves(benchmark::State& state, PreferencesStore& store) {
  ManualScheduler clock;
  GameViewModel::Arguments args = testing::offlineModelArguments(store, clock);
  args.missionDate = [&] { return clock.now(); };
  GameViewModel model(std::move(args));
  fillGame(model);
  std::int64_t gold = 1000;
  for (auto _ : state) {
    model.gold.set(++gold);  // a changed game, so the bytes really go to the store
    model.saveNow();
  }
  state.counters["bytes"] = static_cast<double>(store.dataValue("Mirefold.savedGame.v1")->size());
}

void BM_SaveNowMemoryStore(benchmark::State& state) {
  MemoryPreferencesStore store;
  runSaves(state, store);
}
BENCHMARK(BM_SaveNowMemoryStore);

void BM_SaveNowSqliteStore(benchmark::State& state) {
  const auto folder = std::filesystem::temp_directory_path() / ("tarnwick-model-bench-" + std::to_string(getpid()));
  {
    auto store = SqlitePreferencesStore::open(folder / "preferences.sqlite3");
    if (!store) {
      state.SkipWithError(store.error().message.c_str());
      return;
    }
    runSaves(state, **store);
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SaveNowSqliteStore)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tarnwick
