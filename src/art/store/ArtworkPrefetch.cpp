// The two prefetches of the artwork store: files into the disk cache ahead of
// need. They load nothing into memory and never touch `revision` or
// `failures`; a failed download is the disk cache's to swallow.
#include <algorithm>

#include "art/sprites/HeroSpriteCatalog.h"
#include "art/store/ArtworkStore.h"

namespace tarnwick {

namespace {

// The downloads one prefetch has in flight, and the loop waiting for one of
// them to end.
struct PrefetchSlots {
  int inFlight = 0;
  std::optional<Promise<bool>> wake;

  void finishOne() {
    --inFlight;
    if (wake) std::exchange(wake, std::nullopt)->fulfill(true);
  }
};

Async<void> prefetchOne(ArtworkDiskCache& disk, ArtworkStore::PrefetchItem item,
                        std::shared_ptr<PrefetchSlots> slots) {
  co_await disk.file(std::move(item.resource), std::move(item.url));
  slots->finishOne();
}

Async<void> waitForASlot(Scheduler& scheduler, std::shared_ptr<PrefetchSlots> slots) {
  auto [wake, woken] = makePromise<bool>(scheduler);
  slots->wake = wake;
  co_await woken;
}

}  // namespace

std::vector<ArtworkStore::PrefetchItem> ArtworkStore::prefetchList(
    const ArtworkManifest& manifest, const std::function<bool(const std::string&)>& keep) {
  // The assets are keyed by std::string, whose order is that of the bytes;
  // for UTF-8 that is the order of the Unicode scalar values.
  std::vector<PrefetchItem> list;
  for (const auto& [name, resource] : manifest.assets) {
    if (keep && !keep(name)) continue;
    if (std::optional<std::string> url = assetURL(manifest, resource)) list.push_back({resource, std::move(*url)});
  }
  return list;
}

void ArtworkStore::startHeroPrefetch(int maxConcurrent) {
  scheduler_.assertOnMain();
  if (heroPrefetchTask_) return;
  const auto& sheets = catalog().sheets;
  std::vector<PrefetchItem> list =
      prefetchList(manifest_, [&](const std::string& name) { return sheets.contains(name); });
  heroPrefetchTask_ = tasks_.spawn(runPrefetchAfter(0, std::move(list), maxConcurrent));
}

void ArtworkStore::startPrefetch(double delaySeconds, int maxConcurrent) {
  scheduler_.assertOnMain();
  if (prefetchTask_) return;
  prefetchTask_ = tasks_.spawn(runPrefetchAfter(delaySeconds, prefetchList(manifest_), maxConcurrent));
}

Async<void> ArtworkStore::runPrefetchAfter(double delaySeconds, std::vector<PrefetchItem> list, int maxConcurrent) {
  if (delaySeconds > 0) co_await sleepFor(scheduler_, delaySeconds);
  // Asked once: a metered or unknown network ends this prefetch for the
  // process, and what is missing arrives on demand instead.
  const bool allowed = allowsPrefetch_ ? co_await allowsPrefetch_() : false;
  if (!allowed) co_return;
  co_await runPrefetch(std::move(list), maxConcurrent);
}

Async<void> ArtworkStore::runPrefetch(std::vector<PrefetchItem> list, int maxConcurrent) {
  // A limit below one would never start a download.
  const int limit = std::max(1, maxConcurrent);
  auto slots = std::make_shared<PrefetchSlots>();
  for (PrefetchItem& item : list) {
    if (slots->inFlight >= limit) co_await waitForASlot(scheduler_, slots);
    ++slots->inFlight;
    tasks_.spawn(prefetchOne(*disk_, std::move(item), slots));
  }
  while (slots->inFlight > 0) co_await waitForASlot(scheduler_, slots);
}

}  // namespace tarnwick
