// Reading the game's artwork manifest, as the artwork store does when it is
// first asked for: the tray's first picture waits for it at every launch.
// The manifest is the one installed beside this program (resources/), as the
// game finds its own.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "art/store/ArtworkManifest.h"
#include "support/ResourceFolder.h"

namespace {

using namespace tarnwick;

void BM_ArtworkManifestLoad(benchmark::State& state) {
  const std::filesystem::path file = resourceFile("ArtworkManifest.json");
  std::size_t assets = 0;
  for (auto _ : state) {
    auto manifest = loadArtworkManifest(file);
    if (!manifest) {
      state.SkipWithError(("no usable manifest at " + file.string()).c_str());
      return;
    }
    assets = manifest->assets.size();
    benchmark::DoNotOptimize(assets);
  }
  state.counters["assets"] = static_cast<double>(assets);
  std::error_code error;
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(file, error));
}
BENCHMARK(BM_ArtworkManifestLoad)->Unit(benchmark::kMicrosecond);

}  // namespace
