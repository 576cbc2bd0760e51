// Storing and reading a saved game (about 20 KB) through the SQLite
// preferences store: the game writes it on every autosave.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/SqlitePreferencesStore.h"

namespace {

using tarnwick::PrefValue;
using tarnwick::SqlitePreferencesStore;

constexpr std::size_t kSavedGameBytes = 20 * 1024;
constexpr const char* kKey = "Mirefold.savedGame.v1";

class BenchStore {
 public:
  BenchStore() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tarnwick-prefs-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    dir_ = pattern;
    auto opened = SqlitePreferencesStore::open(dir_ / "preferences.sqlite3");
    if (!opened) std::abort();
    store_ = *opened;
  }
  ~BenchStore() {
    store_.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  SqlitePreferencesStore& store() { return *store_; }

 private:
  std::filesystem::path dir_;
  std::shared_ptr<SqlitePreferencesStore> store_;
};

PrefValue::Data savedGame(unsigned salt) {
  PrefValue::Data bytes(kSavedGameBytes);
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>((i * 131 + salt) >> 3);
  return bytes;
}

void BM_SqliteSetSavedGame(benchmark::State& state) {
  BenchStore bench;
  const PrefValue a(savedGame(1));
  const PrefValue b(savedGame(2));
  bool flip = false;
  for (auto _ : state) {
    flip = !flip;
    auto written = bench.store().trySet(kKey, flip ? a : b);
    if (!written) state.SkipWithError(written.error().message.c_str());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kSavedGameBytes));
}
BENCHMARK(BM_SqliteSetSavedGame);

void BM_SqliteReadSavedGame(benchmark::State& state) {
  BenchStore bench;
  bench.store().setData(kKey, savedGame(1));
  for (auto _ : state) {
    auto data = bench.store().dataValue(kKey);
    benchmark::DoNotOptimize(data);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kSavedGameBytes));
}
BENCHMARK(BM_SqliteReadSavedGame);

// The cost a reopen pays per saved game: decoding the stored row.
void BM_DecodeSavedGame(benchmark::State& state) {
  const auto encoded = tarnwick::encodePrefValue(PrefValue(savedGame(1)));
  for (auto _ : state) {
    auto value = tarnwick::decodePrefValue(*encoded);
    benchmark::DoNotOptimize(value);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kSavedGameBytes));
}
BENCHMARK(BM_DecodeSavedGame);

}  // namespace
