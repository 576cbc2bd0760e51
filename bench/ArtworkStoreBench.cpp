// `ArtworkStore::image` is called on every redraw of every view that shows
// art: a hit in each of the places it looks, in its order (the pinned scene,
// the four newest fetches, the evicting cache), among 40 cached names.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "art/sprites/HeroSpriteCatalog.h"
#include "art/store/ArtworkStore.h"
#include "common/RunAsync.h"
#include "common/ScratchFolder.h"
#include "support/Hashing.h"
#include "support/ManualScheduler.h"

namespace {

using namespace tarnwick;

constexpr int kNames = 40;

std::string nameOf(int i) { return "dungeon_" + std::to_string(100 + i); }

Async<bool> loadOne(ArtworkStore& store, std::string name) {
  co_await store.loadOne(std::move(name));
  co_return true;
}

// A store whose 40 images were fetched from files already in its disk cache,
// in name order; the first name is pinned as the scene.
struct LoadedStore {
  LoadedStore() {
    ArtworkManifest manifest{"https://artwork.tarnwick.invalid", "r1", {}};
    for (int i = 0; i < kNames; ++i) {
      std::vector<std::uint8_t> pixels(static_cast<std::size_t>(64 * 64 * 4), static_cast<std::uint8_t>(i));
      const std::vector<std::uint8_t> png = *ImageCodec::encode(*Bitmap::make(64, 64, std::move(pixels)));
      const ArtworkResource resource{nameOf(i) + ".png", *sha256Hex(png), static_cast<std::int64_t>(png.size())};
      testing::writeBytes(cache.path() / (resource.sha256 + ".png"), png);
      manifest.assets[nameOf(i)] = resource;
    }
    ArtworkStore::Services services;
    services.catalog = &catalog;
    services.environment = [this](const char* name) -> const char* {
      return std::string_view(name) == "MIREFOLD_ARTWORK_CACHE_DIR" ? folder.c_str() : nullptr;
    };
    store = std::make_unique<ArtworkStore>(clock, std::move(manifest), std::move(services));
    for (int i = 0; i < kNames; ++i) {
      testing::runToEnd(clock, loadOne(*store, nameOf(i)));
    }
    store->pinScene({nameOf(0)});
  }

  ManualScheduler clock;
  testing::ScratchFolder cache;
  const std::string folder = cache.path().string();
  HeroSpriteCatalog catalog;
  std::unique_ptr<ArtworkStore> store;
};

LoadedStore& loaded() {
  static LoadedStore instance;
  return instance;
}

void imageHit(benchmark::State& state, const std::string& name) {
  ArtworkStore& store = *loaded().store;
  if (!store.image(name)) state.SkipWithError("the image is not in memory");
  for (auto _ : state) benchmark::DoNotOptimize(store.image(name));
}

void BM_ArtworkImagePinned(benchmark::State& state) { imageHit(state, nameOf(0)); }
void BM_ArtworkImageRecent(benchmark::State& state) { imageHit(state, nameOf(kNames - 4)); }
void BM_ArtworkImageCached(benchmark::State& state) { imageHit(state, nameOf(kNames / 2)); }
BENCHMARK(BM_ArtworkImagePinned);
BENCHMARK(BM_ArtworkImageRecent);
BENCHMARK(BM_ArtworkImageCached);

}  // namespace
