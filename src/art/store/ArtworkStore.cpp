#include "art/store/ArtworkStore.h"

#include <algorithm>
#include <cstdlib>
#include <future>
#include <set>
#include <string>
#include <system_error>

#include "art/sprites/BossSpriteAtlas.h"
#include "art/sprites/HeroSpriteCatalog.h"
#include "server/HttpTransport.h"
#include "support/Analytics.h"
#include "support/ResourceFolder.h"

namespace tarnwick {

namespace fs = std::filesystem;

namespace {

std::size_t imageCost(const Bitmap& image) { return image.bytesPerRow() * static_cast<std::size_t>(image.height()); }

const char* processEnvironment(const char* name) { return std::getenv(name); }

// The error as the analytics client receives it: transport failures are not
// captured, so only the refused answer or bytes and file-system errors reach here.
AnalyticsError analyticsError(const ArtworkCacheError& error) {
  if (const auto artwork = error.artworkError()) {
    return {"ArtworkError", *artwork == ArtworkError::invalidResponse ? "invalidResponse" : "invalidImage"};
  }
  if (const auto* code = std::get_if<std::error_code>(&error.cause)) return {"FileSystemError", code->message()};
  return {"HttpError", std::get<HttpError>(error.cause).message};
}

struct SharedStore {
  ArtworkStore::SharedServices services;
  std::unique_ptr<ArtworkStore> store;
  // The manifest being read on a thread of its own, for the store made next.
  std::future<Result<ArtworkManifest, DecodeError>> manifestAhead;
  fs::path manifestAheadFile;
};

SharedStore& sharedStore() {
  static SharedStore slot;
  return slot;
}

// Whether the image is one of the creature sheets, which only the frame
// cutter reads.
bool isCreatureSheet(std::string_view name) {
  static const std::set<std::string, std::less<>> sheets = [] {
    std::set<std::string, std::less<>> names;
    for (const BossSpriteSheet::Atlas& atlas : BossSpriteSheet::atlases()) names.insert(atlas.asset);
    return names;
  }();
  return sheets.contains(name);
}

}  // namespace

ArtworkStore::ArtworkStore(Scheduler& scheduler, ArtworkManifest manifest, Services services)
    : scheduler_(scheduler),
      manifest_(std::move(manifest)),
      allowsPrefetch_(std::move(services.allowsPrefetch)),
      catalog_(services.catalog),
      bundleImages_(std::move(services.bundleImages)),
      bossFrames_(scheduler, std::move(services.bossFrameLauncher)),
      heroSheets_(services.heroSheets) {
  const auto environment = services.environment ? services.environment : processEnvironment;
  // No folder is made here: the disk cache and the still writer make theirs
  // when they first write.
  const fs::path cacheFolder = ArtworkDiskCache::defaultDirectory(environment);
  if (services.disk) {
    disk_ = std::move(services.disk);
  } else {
    const HttpTransport* session = services.session;
    if (!session) {
      ownSession_ = std::make_unique<HttpTransport>(scheduler_);
      session = ownSession_.get();
    }
    disk_ = std::make_unique<ArtworkDiskCache>(scheduler_, cacheFolder, *session);
  }
  thumbnailDirectory_ = cacheFolder / "Thumbnails";
}

ArtworkStore::~ArtworkStore() {
  // The fetch tasks end with the scope; whoever waits for one is let go
  // rather than left hanging.
  tasks_.cancelAll();
  for (auto& [name, fetch] : pending_) {
    for (const auto& waiter : fetch->waiters) waiter.fulfill(false);
  }
  for (auto& [key, run] : pendingThumbnails_) {
    for (const auto& waiter : run->waiters) waiter.fulfill(nullptr);
  }
}

// ------------------------------------------------------------ the process's store

void ArtworkStore::configureShared(SharedServices services) { sharedStore().services = std::move(services); }

void ArtworkStore::readManifestAhead() {
  SharedStore& slot = sharedStore();
  if (slot.store || slot.manifestAhead.valid()) return;
  slot.manifestAheadFile = resourceFile("ArtworkManifest.json");
  slot.manifestAhead = std::async(std::launch::async, [file = slot.manifestAheadFile] { return loadArtworkManifest(file); });
}

ArtworkStore& ArtworkStore::shared() {
  SharedStore& slot = sharedStore();
  if (slot.store) return *slot.store;

  const fs::path manifestFile = resourceFile("ArtworkManifest.json");
  auto manifest = slot.manifestAhead.valid() && slot.manifestAheadFile == manifestFile ? slot.manifestAhead.get()
                                                                                        : loadArtworkManifest(manifestFile);
  slot.manifestAhead = {};
  if (!manifest) stopOnBrokenResource(manifestFile, "the artwork manifest is unusable: " + manifest.error().describe());

  Scheduler& scheduler = slot.services.scheduler ? *slot.services.scheduler : Scheduler::main();
  Services services;
  if (NetworkPathMonitorFactory monitors = slot.services.networkMonitors) {
    services.allowsPrefetch = [&scheduler, monitors] { return allowsPrefetch(scheduler, monitors); };
  }
  services.bundleImages = resourceFile("images");
  slot.store = std::make_unique<ArtworkStore>(scheduler, std::move(*manifest), std::move(services));
  layers::setArtworkRevisions(&slot.store->revisions());
  return *slot.store;
}

void ArtworkStore::releaseShared() {
  SharedStore& slot = sharedStore();
  slot.manifestAhead = {};  // waits for a reading still going on
  if (!slot.store) return;
  layers::setArtworkRevisions(nullptr);
  slot.store.reset();
}

const HeroSpriteCatalog& ArtworkStore::catalog() {
  if (!catalog_) catalog_ = &HeroSpriteCatalog::shared();
  return *catalog_;
}

// ------------------------------------------------------------ images by name

BitmapRef ArtworkStore::image(std::string_view name) {
  if (const auto pinned = encounterImages_.find(name); pinned != encounterImages_.end()) return pinned->second.image;
  for (auto recent = recentImages_.rbegin(); recent != recentImages_.rend(); ++recent) {
    if (recent->first == name) return recent->second.image;
  }
  const std::string key(name);
  if (auto cached = images_.get(key)) return cached->image;
  if (!allowsBundleImage(name)) return nullptr;
  // The one slow path: read once, then served from the cache.
  BitmapRef shipped = decodeFileIfPossible(bundleImages_ / (key + ".png"));
  if (shipped) images_.insert(key, ImageBox{shipped}, imageCost(*shipped));
  return shipped;
}

bool ArtworkStore::allowsBundleImage(std::string_view name) {
  const std::string key(name);
  return catalog().sheets.contains(key) && !manifest_.assets.contains(key);
}

void ArtworkStore::pinScene(NameSet names) {
  std::map<std::string, ImageBox, std::less<>> pinned;
  for (const std::string& name : names) {
    if (BitmapRef now = image(name)) pinned.emplace(name, ImageBox{std::move(now)});
  }
  currentAssets_ = std::move(names);
  encounterImages_ = std::move(pinned);
}

Async<void> ArtworkStore::load(std::vector<std::string> names) {
  scheduler_.assertOnMain();
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  // Every name's fetch starts, and every wait is registered, before the
  // first wait: the fetches run side by side, and waiting for them in turn
  // ends when the last one has.
  std::vector<Future<bool>> running;
  for (const std::string& name : names) {
    if (auto finished = beginLoad(name)) running.push_back(std::move(*finished));
  }
  for (auto& finished : running) co_await finished;
}

Async<void> ArtworkStore::loadOne(std::string name) {
  scheduler_.assertOnMain();
  if (auto finished = beginLoad(name)) co_await *finished;
}

std::optional<Future<bool>> ArtworkStore::beginLoad(const std::string& name) {
  if (image(name)) return std::nullopt;
  auto running = pending_.find(name);
  if (running == pending_.end()) {
    const auto asset = manifest_.assets.find(name);
    std::optional<std::string> url;
    if (asset != manifest_.assets.end()) url = assetURL(manifest_, asset->second);
    if (!url) {
      recordFailure(name);
      return std::nullopt;
    }
    running = pending_.emplace(name, std::make_shared<Fetch>()).first;
    tasks_.spawn(fetch(name, asset->second, std::move(*url)));
  }
  auto [done, finished] = makePromise<bool>(scheduler_);
  running->second->waiters.push_back(done);
  return finished;
}

Async<Result<BitmapRef, ArtworkCacheError>> ArtworkStore::decodeOffMain(fs::path file) {
  auto [result, decoded] = makePromise<Result<BitmapRef, ArtworkError>>(scheduler_);
  decoders_.run([result, file = std::move(file)] { result.fulfill(decodeFile(file)); });
  Result<BitmapRef, ArtworkError> image = co_await decoded;
  if (!image) co_return fail(ArtworkCacheError{image.error()});
  co_return std::move(*image);
}

Async<void> ArtworkStore::fetch(std::string name, ArtworkResource resource, std::string url) {
  Result<BitmapRef, ArtworkCacheError> image = fail(ArtworkCacheError{ArtworkError::invalidImage});
  ArtworkFileResult file = co_await disk_->download(std::move(resource), std::move(url));
  if (file) {
    image = co_await decodeOffMain(std::move(*file));
  } else {
    image = fail(file.error());
  }

  // From here to the end, one stretch on the main thread.
  if (image) {
    store(name, std::move(*image));
  } else {
    const ArtworkCacheError& error = image.error();
    // A transport failure (no connection, a time-out) is the network's
    // doing, not the artwork's: it is not reported.
    if (!std::holds_alternative<HttpError>(error.cause)) Analytics::captureError("artwork_load", analyticsError(error));
    recordFailure(name);
  }
  auto finished = pending_.extract(name);
  if (!finished.empty()) {
    for (const auto& waiter : finished.mapped()->waiters) waiter.fulfill(true);
  }
}

Async<void> ArtworkStore::cutBossFramesFromDisk(std::string creature, std::string sheet) {
  if (!bossFrames_.cachedFrames(creature).empty()) {
    co_await bossFrames_.prepareWith(std::move(creature), {});
    co_return;
  }
  const auto asset = manifest_.assets.find(sheet);
  std::optional<std::string> url;
  if (asset != manifest_.assets.end()) url = assetURL(manifest_, asset->second);
  if (!url) {
    recordFailure(sheet);
    co_return;
  }
  ArtworkFileResult file = co_await disk_->download(asset->second, std::move(*url));
  if (!file) {
    if (!std::holds_alternative<HttpError>(file.error().cause))
      Analytics::captureError("artwork_load", analyticsError(file.error()));
    recordFailure(sheet);
    co_return;
  }
  BossSpriteSheet::FrameStore::Cutter cutter = [path = *file](const BossSpriteSheet::Atlas& atlas, std::int64_t row,
                                                              bool mirror) {
    return cutBossFramesFromFile(path, atlas, row, mirror);
  };
  co_await bossFrames_.prepareWith(creature, std::move(cutter));
  if (!bossFrames_.cachedFrames(creature).empty() && failures_.peek().contains(sheet)) {
    failures_.mutate([&](NameSet& failed) {
      failed.erase(sheet);
      return true;
    });
  }
}

void ArtworkStore::store(const std::string& name, BitmapRef image) {
  const ImageBox box{std::move(image)};
  if (currentAssets_.contains(name)) encounterImages_.insert_or_assign(name, box);
  std::erase_if(recentImages_, [&](const auto& entry) { return entry.first == name; });
  recentImages_.emplace_back(name, box);
  const std::size_t keep = windowShown_ ? kRecentImageCount : kHiddenRecentImageCount;
  if (recentImages_.size() > keep) recentImages_.erase(recentImages_.begin(), recentImages_.end() - static_cast<std::ptrdiff_t>(keep));
  images_.insert(name, box, imageCost(*box.image));
  failures_.mutate([&](NameSet& failed) {
    failed.erase(name);
    return true;  // every update is announced
  });
  revisions_.raise();
}

void ArtworkStore::setWindowShown(bool shown) {
  const bool wasShown = windowShown_;
  windowShown_ = shown;
  images_.setTotalCostLimit(shown ? kImageCostLimit : kHiddenImageCostLimit);
  thumbnails_.setTotalCostLimit(shown ? kThumbnailCostLimit : kHiddenThumbnailCostLimit);
  bossFrames_.cache().setTotalCostLimit(shown ? BossSpriteSheet::FrameStore::kCacheCostLimit : kHiddenFrameCostLimit);
  if (shown) {
    if (!wasShown) reloadScene();
    return;
  }
  // Hidden, only the tray draws, and it draws from cut frames alone: no
  // decoded image is held for it. The scene's background and every cached
  // picture go (a shown window loads them again), and so does each sheet,
  // whose frames are cut from its file.
  encounterImages_.clear();
  recentImages_.clear();
  images_.removeAll();
}

void ArtworkStore::reloadScene() {
  // The scene's pictures were let go while hidden; its creature's frames
  // are cut, so only what is not a creature sheet is loaded again. A scene
  // being prepared right now, as the window opens, may have left its
  // background out for the tray.
  std::vector<std::string> missing;
  for (const std::string& name : currentAssets_) {
    if (!isCreatureSheet(name) && !image(name)) missing.push_back(name);
  }
  if (!missing.empty()) tasks_.spawn(load(std::move(missing)));
}

void ArtworkStore::forgetWhileHidden(std::string_view name) {
  if (windowShown_) return;
  encounterImages_.erase(std::string(name));
  std::erase_if(recentImages_, [&](const auto& entry) { return entry.first == name; });
  images_.remove(std::string(name));
}

void ArtworkStore::recordFailure(const std::string& name) {
  failures_.mutate([&](NameSet& failed) {
    failed.insert(name);
    return true;  // every update is announced
  });
}

}  // namespace tarnwick
