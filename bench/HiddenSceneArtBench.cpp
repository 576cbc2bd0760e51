// What the artwork store holds for the tray's scenes: 10 classic scenes in
// turn (levels 1 to 10, each with the first creature of one sheet of the
// built art pack and the next one as the coming boss), prepared with no
// window shown, as the tray does, or with the window shown, as the battle
// tab does. Counters: the decoded pictures the store holds at the end (its
// cache, the scene's pins and the newest arrivals, each picture once), the
// cut frames it holds (those of the current and next boss and its frame
// cache), and how many pictures those are. Needs the art pack
// (`tarnwick_artpack`).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "art/seeding/ArtworkCacheSeeding.h"
#include "art/sprites/BossSpriteAtlas.h"
#include "art/sprites/HeroSpriteCatalog.h"
#include "art/store/ArtworkStore.h"
#include "common/RunAsync.h"
#include "common/ScratchFolder.h"
#include "support/ManualScheduler.h"

namespace {

using namespace tarnwick;

constexpr int kScenes = 10;

std::filesystem::path benchFolder() {
  std::error_code error;
  return std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
}

Async<bool> prepared(ArtworkStore& store, int level, std::string boss, std::optional<std::string> next) {
  co_await store.prepareScene(level, std::move(boss), std::move(next));
  co_return true;
}

double mebibytes(std::size_t bytes) { return static_cast<double>(bytes) / kMebibyte; }

void sceneArt(benchmark::State& state, bool windowShown) {
  const auto pack = locateArtworkPack(benchFolder());
  std::optional<ArtworkManifest> manifest;
  if (pack) {
    if (auto loaded = loadArtworkManifest(pack->manifestFile)) manifest = std::move(*loaded);
  }
  if (!manifest) {
    state.SkipWithError("no art pack beside the benchmarks (build tarnwick_artpack)");
    return;
  }
  std::vector<std::string> bosses;
  for (const BossSpriteSheet::Atlas& atlas : BossSpriteSheet::atlases()) {
    if (!atlas.creatures.empty() && manifest->assets.contains(atlas.asset)) bosses.push_back(atlas.creatures.begin()->first);
    if (bosses.size() == kScenes + 1) break;
  }
  testing::ScratchFolder cache;
  seedArtworkCache(*manifest, pack->folder, cache.path());
  const std::string folder = cache.path().string();
  HeroSpriteCatalog catalog;

  std::size_t held = 0, frames = 0, pictures = 0;
  for (auto _ : state) {
    ManualScheduler clock;
    ArtworkStore::Services services;
    services.catalog = &catalog;
    services.environment = [&folder](const char* name) -> const char* {
      return std::string_view(name) == "MIREFOLD_ARTWORK_CACHE_DIR" ? folder.c_str() : nullptr;
    };
    ArtworkStore store(clock, *manifest, std::move(services));
    store.setWindowShown(windowShown);
    for (int level = 1; level <= kScenes; ++level) {
      testing::runToEnd(clock, prepared(store, level, bosses[level - 1], bosses[level]));
    }
    clock.runUntilIdle();

    // Each picture once, wherever the store holds it.
    std::set<const Bitmap*> seen;
    held = 0;
    auto count = [&](const BitmapRef& image) {
      if (image && seen.insert(image.get()).second) held += image->bytesPerRow() * static_cast<std::size_t>(image->height());
    };
    for (const auto& [name, box] : store.recentImages()) count(box.image);
    for (const std::string& name : store.currentAssets()) count(store.image(name));
    for (const auto& [name, asset] : manifest->assets) {
      if (store.images().contains(name)) count(store.image(name));
    }
    pictures = seen.size();
    frames = store.bossFrames().cache().totalCost();
    for (const std::string& boss : {bosses[kScenes - 1], bosses[kScenes]}) {
      if (!store.bossFrames().cache().contains(boss)) frames += BossSpriteSheet::frameCost(store.bossFrames().cachedFrames(boss));
    }
  }
  state.counters["held_MiB"] = mebibytes(held);
  state.counters["pictures"] = static_cast<double>(pictures);
  state.counters["frames_MiB"] = mebibytes(frames);
}

void BM_TraySceneArtWithNoWindowShown(benchmark::State& state) { sceneArt(state, false); }
void BM_TraySceneArtWithTheWindowShown(benchmark::State& state) { sceneArt(state, true); }
BENCHMARK(BM_TraySceneArtWithNoWindowShown)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_TraySceneArtWithTheWindowShown)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
