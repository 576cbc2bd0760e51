// Marking the game changed for the cloud copy on the SQLite preferences
// store: the dirty flag read (already set, so not written again) and the
// change time written, with the debounced upload already pending, as for
// every change after the first of a burst. The model calls it after every
// write of the synced state.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "cloudsave/SaveSyncService.h"
#include "common/FakeSaveTransport.h"
#include "common/IdleSaveSyncHost.h"
#include "support/ManualScheduler.h"
#include "support/SqlitePreferencesStore.h"

namespace {

using namespace tarnwick;

void BM_SaveSyncMarkDirtySqlite(benchmark::State& state) {
  std::string pattern = (std::filesystem::temp_directory_path() / "tarnwick-sync-bench-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) std::abort();
  const std::filesystem::path dir = pattern;
  {
    auto opened = SqlitePreferencesStore::open(dir / "preferences.sqlite3");
    if (!opened) std::abort();
    std::shared_ptr<SqlitePreferencesStore> store = *opened;
    ManualScheduler clock;
    testing::IdleSaveSyncHost host;
    auto alive = std::make_shared<int>(0);
    SaveSyncService sync({.defaults = store.get(),
                          .suffix = "-bench",
                          .transport = std::make_shared<testing::FakeSaveTransport>(clock),
                          .enabled = [] { return true; },
                          .scheduler = &clock,
                          .host = &host,
                          .hostAlive = alive});
    sync.markDirty();  // the flag set, the upload pending
    for (auto _ : state) sync.markDirty();
    benchmark::DoNotOptimize(sync.dirtyGeneration);
  }
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_SaveSyncMarkDirtySqlite);

}  // namespace
