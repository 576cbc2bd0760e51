// Capturing the cloud copy of a large game, writing its canonical text and
// fingerprinting it: the sync service pays this on the main thread before
// every upload. The game is a raid run deep into its realms, a legacy with
// many heirlooms and a bestiary of every catalogue creature, each as the
// game's own JSON, beside a 20 KB saved game.
#include <benchmark/benchmark.h>

#include <string>

#include "cloudsave/SaveSnapshot.h"
#include "progress/CreatureBestiary.h"
#include "raid/catalogue/RealmCatalogue.h"
#include "raid/engine/RoguelikeLegacy.h"
#include "raid/engine/RoguelikeRun.h"
#include "support/PreferencesStore.h"

namespace tarnwick {
namespace {

PrefValue::Data encoded(const auto& record) {
  const std::string text = encodeJsonText(record).value();
  return {text.begin(), text.end()};
}

void fillLargeGame(PreferencesStore& store) {
  RoguelikeRun run;
  run.heroID = "bard";
  run.phase = RoguelikeRun::Phase::fighting;
  run.level = 30;
  for (const RoguelikeDungeon& realm : RoguelikeDungeon::all()) run.offeredRealmIDs.push_back(realm.id);
  run.realmIDs = run.offeredRealmIDs;
  for (int i = 0; i < 120; ++i) run.news.push_back("Fight " + std::to_string(i) + " is won; the bard sings on.");

  RoguelikeLegacy legacy;
  CreatureBestiary bestiary;
  for (const RoguelikeDungeon& realm : RoguelikeDungeon::all()) {
    for (const std::string& name : realm.monsters) {
      legacy.unlockedIDs.push_back("heirloom-" + name);
      bestiary.discoveries[name] = CreatureDiscovery{.name = name,
                                                     .firstEncountered = Date{788000000},
                                                     .lowestHP = 120,
                                                     .highestHP = 98000,
                                                     .biomeIDs = {realm.id, "classic-3"},
                                                     .defeats = 41};
    }
  }
  PrefValue::Data savedGame(20 * 1024);
  for (std::size_t i = 0; i < savedGame.size(); ++i) savedGame[i] = static_cast<std::uint8_t>('a' + i % 26);

  store.setData("Mirefold.savedGame.v1", savedGame);
  store.setData("Mirefold.roguelike.run.v2", encoded(run));
  store.setData("Mirefold.roguelike.legacy.v1", encoded(legacy));
  store.setDouble("Mirefold.roguelike.legacy.v1.concluded", 819000000.5);
  store.setData(CreatureBestiary::kStorageKey, encoded(bestiary));
  store.setString("Mirefold.mode", "roguelike");
}

void BM_SaveSnapshotCaptureAndFingerprint(benchmark::State& state) {
  MemoryPreferencesStore store;
  fillLargeGame(store);
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::optional<std::string> text = SaveSnapshot::capture(&store).canonicalText();
    const std::optional<std::string> print = SaveSnapshot::fingerprint(*text);
    benchmark::DoNotOptimize(print);
    bytes = text->size();
  }
  state.counters["payload bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SaveSnapshotCaptureAndFingerprint)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tarnwick
