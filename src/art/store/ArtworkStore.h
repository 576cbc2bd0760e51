// ArtworkStore: pictures by asset name, from the verified download cache.
//
// The one artwork manager of the process, on the main thread. Drawing code
// asks `image(name)`, which answers at once from memory (the current scene's
// pinned images, the four newest arrivals, the evicting image cache, then the
// shipped bundle images for hero sheets the manifest lacks) and never starts
// work. Screens that miss call `load(names)`: missing names are fetched through
// the disk cache, decoded off the main thread, and announced by `revision`
// rising by one per image. Names whose last load failed are in `failures`;
// nothing retries by itself, every later load tries again. At launch the two
// prefetches fill the disk cache ahead of need (hero sheets at once, the rest
// after a delay), on unmetered networks only.
//
//   ArtworkStore& store = ArtworkStore::shared();
//   if (BitmapRef sheet = store.image("knight-sheet")) draw(sheet);
//   else tasks.spawn(store.load({"knight-sheet"}));   // then draw on revision
//   bool broken = store.failures().get().contains("knight-sheet");
//
// A fetch is a task of the store's own, not of the caller: a view that goes
// away cancels its wait, never a download that is nearly done, and a second
// load of the same name waits for the running fetch. Destroying the store
// cancels its tasks; callers still waiting are let go.
//
// The static routines below (the download URL rule, validation and the image
// routines) touch no store state and may run on any thread; the disk cache,
// prefetch and the thumbnail code share them.
//
//   auto url = ArtworkStore::assetURL(manifest, manifest.assets.at("knight"));
//   bool good = ArtworkStore::validate(body, resource.sha256, resource.byteCount);
//   Result<BitmapRef, ArtworkError> sheet = ArtworkStore::decodeFile(file);
//   BitmapRef icon = ArtworkStore::scaled(*sheet, 64);
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "art/layers/ArtworkRevisionFeed.h"
#include "art/sprites/BossFrameStore.h"
#include "art/store/ArtworkDiskCache.h"
#include "art/store/ArtworkManifest.h"
#include "art/store/Bitmap.h"
#include "art/store/CostCache.h"
#include "art/store/ImageCodec.h"
#include "server/UnmeteredNetwork.h"
#include "support/Observable.h"
#include "support/Result.h"
#include "support/Scheduler.h"
#include "support/Task.h"
#include "support/WorkerPool.h"

namespace tarnwick {

struct HeroSpriteCatalog;
namespace HeroSpriteSheet {
class Sheets;
}

// What an artwork store reaches outside itself; each has a default.
struct ArtworkStoreServices {
  // Asks once whether the network may carry a prefetch.
  using PrefetchGate = std::function<Async<bool>()>;

  // The disk cache to use. When null the store makes one in its cache
  // folder over `session`, or over an HTTP transport of its own.
  std::unique_ptr<ArtworkDiskCache> disk;
  const HttpTransport* session = nullptr;
  // Null: the answer is always no.
  PrefetchGate allowsPrefetch;
  // Null: HeroSpriteCatalog::shared(), read when first needed.
  const HeroSpriteCatalog* catalog = nullptr;
  // The shipped bundle images, "<name>.png" each.
  std::filesystem::path bundleImages;
  // The process environment (MIREFOLD_ARTWORK_CACHE_DIR, XDG_DATA_HOME, HOME).
  std::function<const char*(const char*)> environment;
  // Where the store's boss frame store cuts; null: a thread per cut.
  BossSpriteSheet::FrameStore::WorkLauncher bossFrameLauncher;
  // The hero sheets the hero preparation fills; null: Sheets::shared().
  HeroSpriteSheet::Sheets* heroSheets = nullptr;
};

class ArtworkStore {
 public:
  static constexpr std::size_t kImageCostLimit = 48 * kMebibyte;
  static constexpr std::size_t kThumbnailCostLimit = 24 * kMebibyte;
  // How many fetched images stay held outside the evicting cache.
  static constexpr std::size_t kRecentImageCount = 4;
  // The limits while no window of the game is shown: the tray needs only the
  // current and next foe's frames, which the frame store keeps, so whole
  // decoded sheets (up to 7.5 MiB each), backgrounds (up to 3.8 MiB) and cut
  // frames of earlier foes are let go; a foe's frames cost at most 0.5 MiB.
  static constexpr std::size_t kHiddenImageCostLimit = 8 * kMebibyte;
  static constexpr std::size_t kHiddenThumbnailCostLimit = 2 * kMebibyte;
  static constexpr std::size_t kHiddenFrameCostLimit = 1 * kMebibyte;
  static constexpr std::size_t kHiddenRecentImageCount = 1;

  // A decoded image as the caches hold it. Bitmaps never change and are
  // shared by reference count, so a box may be dropped on any thread.
  struct ImageBox {
    BitmapRef image;
  };
  using NameSet = std::set<std::string, std::less<>>;

  using PrefetchGate = ArtworkStoreServices::PrefetchGate;
  using Services = ArtworkStoreServices;

  // An entry of a prefetch list: the resource and its download URL.
  struct PrefetchItem {
    ArtworkResource resource;
    std::string url;
    friend bool operator==(const PrefetchItem&, const PrefetchItem&) = default;
  };

  ArtworkStore(Scheduler& scheduler, ArtworkManifest manifest, Services services = {});
  ~ArtworkStore();
  ArtworkStore(const ArtworkStore&) = delete;
  ArtworkStore& operator=(const ArtworkStore&) = delete;

  // ---- the process's store

  // What the process's store is made with besides its shipped files.
  struct SharedServices {
    Scheduler* scheduler = nullptr;            // null: Scheduler::main()
    NetworkPathMonitorFactory networkMonitors;  // null: never prefetch
  };
  // Given once at launch, before the first use of shared().
  static void configureShared(SharedServices services);
  // The process's store, made on first use from the shipped manifest
  // (resourceFile "ArtworkManifest.json") and installed as the source of
  // artwork revisions. A missing or undecodable manifest stops the process.
  static ArtworkStore& shared();
  // Starts reading and decoding the shipped manifest on a thread of its own,
  // so that the first shared() finds it ready: the launch calls it before
  // its slower set-up. Nothing when the store is made or the reading started.
  static void readManifestAhead();
  // Tears the process's store down (at the end of the process, while the
  // scheduler still runs); a later shared() makes a new one.
  static void releaseShared();

  // ---- images by name

  // The image under `name`, if memory has it now; never starts a load.
  BitmapRef image(std::string_view name);
  // Whether `name` may come from the bundle images: a hero sheet of the
  // catalogue that the manifest does not list.
  bool allowsBundleImage(std::string_view name);

  // Makes sure every name is in memory or in `failures`; never fails.
  Async<void> load(std::vector<std::string> names);
  Async<void> loadOne(std::string name);

  // Scene preparation's pin: the current scene's names, and of them the
  // images memory has now; later loads of these names pin theirs too.
  void pinScene(NameSet names);

  // ---- scenes, creatures and heroes (ScenePreparation.cpp)
  //
  //   if (!store.isSceneReady(level, boss)) tasks.spawn(store.prepareScene(level, boss, nextBoss));
  //
  // Each preparation loads its art, hands sheets to the cutters and raises
  // `revision` for what they cut. A task cancelled while it waits stops there.

  // The background and the creature's sheet of a classic scene.
  static std::vector<std::string> sceneArtNames(int level, std::string_view creature);
  // Both images are in memory and the creature's standing frame is cut.
  bool isSceneReady(int level, std::string_view creature);
  // Pins and prepares the scene; when it is still the current one and ready,
  // warms the next level's scene (up to level 99, and only with a next boss).
  Async<void> prepareScene(int level, std::string creature, std::optional<std::string> next);
  // Cuts each creature's frames from its sheet, raising `revision` per creature.
  Async<void> prepareCreatures(std::vector<std::string> names, std::optional<std::string> focus);
  // Cuts the hero's sheets not cut yet; raises `revision` at most once.
  Async<void> prepareHero(std::string heroID, std::optional<std::string> skinID);
  // Cuts one creature's frames when its sheet is in memory (with no window
  // shown, from the sheet's file).
  Async<void> prepareBossFrames(std::string creature);

  BossSpriteSheet::FrameStore& bossFrames() { return bossFrames_; }
  HeroSpriteSheet::Sheets& heroSheets();
  const NameSet& currentAssets() const { return currentAssets_; }
  bool isPinned(std::string_view name) const { return encounterImages_.contains(name); }

  // ---- thumbnails and creature stills (Thumbnails.cpp)
  //
  //   if (BitmapRef icon = store.cachedThumbnail("relic-ember", 88)) draw(icon);
  //   else tasks.spawn(showWhenMade(store.thumbnail("relic-ember", 88)));
  //
  // Thumbnails live in memory only; a still is also kept as a PNG in the
  // thumbnail folder and read from there by later requests. Nothing here
  // reports a failure, and none is remembered: the next request tries again.

  // The thumbnail "name@size" if memory has it; starts nothing.
  BitmapRef cachedThumbnail(std::string_view name, int size);
  // A bundle hero sheet reduced to fit `size` (never enlarged), or a
  // manifest asset thumbnailed from its verified file on disk.
  Async<BitmapRef> thumbnail(std::string name, int size);
  // The creature's standing frame reduced to fit 128 pixels.
  Async<BitmapRef> creatureStill(std::string creature);
  static constexpr int kStillSize = 128;
  // The still file's name: nothing when the atlas lacks the creature or the
  // manifest its sheet.
  static std::optional<std::string> stillFileName(const ArtworkManifest& manifest, std::string_view creature);
  // One running piece of work per key; its image, if any, is kept under the key.
  using ThumbnailWork = std::function<Async<BitmapRef>()>;
  Async<BitmapRef> coalescedThumbnail(std::string key, ThumbnailWork work);
  bool isMakingThumbnail(std::string_view key) const { return pendingThumbnails_.contains(key); }

  // ---- what observers read

  // Rises by one after each image that arrives; never falls.
  const Observable<std::int64_t>& revision() const { return revisions_.observable(); }
  // Delivers the current revision, then each new one, on the main thread.
  layers::RevisionPublisher& revisions() { return revisions_; }
  // The names whose most recent load failed. Every update is announced,
  // also one that leaves the set as it was.
  const Observable<NameSet>& failures() const { return failures_; }

  // ---- prefetch

  // Once per process: the hero sheets of the catalogue that the manifest
  // lists, at once, at most `maxConcurrent` downloads at a time.
  void startHeroPrefetch(int maxConcurrent);
  // Once per process: every asset of the manifest, after `delaySeconds`.
  void startPrefetch(double delaySeconds, int maxConcurrent);
  // A prefetch list: the manifest's assets in ascending byte order of their
  // names (the order of their Unicode scalar values), those whose URL is
  // refused left out, and only the names `keep` accepts when given.
  static std::vector<PrefetchItem> prefetchList(const ArtworkManifest& manifest,
                                                const std::function<bool(const std::string&)>& keep = {});

  // Whether a window of the game is shown. Hidden, the caches shrink to the
  // hidden limits, and every decoded image is let go at once (the scene's
  // pins, the newest arrivals, the cache: the tray draws from cut frames
  // only); shown again, the full limits return and the current scene's
  // background is loaded again.
  void setWindowShown(bool shown);
  bool windowShown() const { return windowShown_; }

  // ---- parts, for the operations built on the store and for tests

  const ArtworkManifest& manifest() const { return manifest_; }
  ArtworkDiskCache& disk() { return *disk_; }
  const std::filesystem::path& thumbnailDirectory() const { return thumbnailDirectory_; }
  // The evicting caches; removeAll() is what memory pressure does.
  CostCache<std::string, ImageBox>& images() { return images_; }
  CostCache<std::string, ImageBox>& thumbnails() { return thumbnails_; }
  // The newest fetched images, oldest first.
  const std::vector<std::pair<std::string, ImageBox>>& recentImages() const { return recentImages_; }
  bool isFetching(std::string_view name) const { return pending_.contains(name); }

  // The one download URL that `resource` may be fetched from: the base URL,
  // then the release and the path appended as path components (exactly one
  // "/" between each, characters a path cannot hold percent-escaped, "/"
  // inside them kept as separators). Nothing unless the scheme is exactly
  // "https" and the URL carries no user and no password.
  static std::optional<std::string> assetURL(const ArtworkManifest& manifest, const ArtworkResource& resource);

  // Whether downloaded bytes are the resource: checked in this order, the
  // cheap test first: the length equals `byteCount`; the SHA-256 in lower-case
  // hex equals `sha256` exactly (so an upper-case digest never matches); the
  // bytes decode as a picture of at least 1 × 1.
  static bool validate(std::span<const std::uint8_t> data, std::string_view sha256, std::int64_t byteCount);

  // A fully decoded bitmap of the picture's own size: premultiplied RGBA,
  // sRGB, 8 bits a component. Nothing for an empty picture.
  static BitmapRef rasterize(DecodedImage image);

  // Reads, decodes and rasterizes a file: `invalidImage` when any step fails.
  static Result<BitmapRef, ArtworkError> decodeFile(const std::filesystem::path& file);
  // The same, with null in place of the error.
  static BitmapRef decodeFileIfPossible(const std::filesystem::path& file);

  // A copy whose longest side is at most `limit`, by nearest neighbour so that
  // pixel-art edges stay hard. Never enlarged; each side is rounded with halves
  // away from zero and is never below 1, so a limit of 0 gives one pixel.
  static BitmapRef scaled(const Bitmap& image, int limit);

  // What `scaled(decodeFile(file), limit)` gives, read row by row so that only
  // the rows and columns the thumbnail samples are ever held. Null when the
  // file is not a readable picture.
  static BitmapRef fileThumbnail(const std::filesystem::path& file, int limit);

  // What `cutFrames(decodeFile(file), atlas, row, mirror)` gives, read row by
  // row so that only the creature's cells are ever held and the rows below
  // them are not decoded. None when the file cannot be read.
  static std::vector<BossSpriteSheet::Frame> cutBossFramesFromFile(const std::filesystem::path& file,
                                                                   const BossSpriteSheet::Atlas& atlas,
                                                                   std::int64_t row, bool mirror);

 private:
  // The callers waiting for one running fetch.
  struct Fetch {
    std::vector<Promise<bool>> waiters;
  };

  // loadOne's steps up to the wait: nothing when the name needs no wait
  // (in memory, or failed at once), else the end of its fetch, which a new
  // fetch task or the one already running will announce.
  std::optional<Future<bool>> beginLoad(const std::string& name);
  Async<void> fetch(std::string name, ArtworkResource resource, std::string url);
  void store(const std::string& name, BitmapRef image);
  void recordFailure(const std::string& name);
  Async<Result<BitmapRef, ArtworkCacheError>> decodeOffMain(std::filesystem::path file);
  // Cuts the creature's frames from its sheet's verified file, holding only
  // the rows of its cells: the sheet itself is never decoded into memory.
  // A sheet that cannot be had is a failure of the sheet's name.
  Async<void> cutBossFramesFromDisk(std::string creature, std::string sheet);
  // The scene's names to load: its sheet left out once the creature is cut.
  std::vector<std::string> namesToLoad(int level, std::string_view creature);
  // What a window shown again needs of the current scene and no longer finds
  // in memory, loaded again.
  void reloadScene();
  // With no window shown, lets go of an image once what needed it is cut.
  void forgetWhileHidden(std::string_view name);
  // Runs `job` on a decoder thread and gives its result back on the main thread.
  Async<BitmapRef> offMain(std::function<BitmapRef()> job);

  struct ThumbnailRun {
    std::vector<Promise<BitmapRef>> waiters;
  };
  Async<void> runThumbnail(std::string key, ThumbnailWork work);
  Async<BitmapRef> manifestThumbnail(ArtworkResource resource, std::string url, int size);
  Async<BitmapRef> makeStill(std::string creature, std::string sheet, std::filesystem::path file);

  Async<void> runPrefetchAfter(double delaySeconds, std::vector<PrefetchItem> list, int maxConcurrent);
  Async<void> runPrefetch(std::vector<PrefetchItem> list, int maxConcurrent);
  const HeroSpriteCatalog& catalog();

  Scheduler& scheduler_;
  layers::RevisionPublisher revisions_;
  Observable<NameSet> failures_;
  const ArtworkManifest manifest_;
  std::unique_ptr<HttpTransport> ownSession_;  // before disk_, which uses it
  std::unique_ptr<ArtworkDiskCache> disk_;
  CostCache<std::string, ImageBox> images_{kImageCostLimit};
  std::map<std::string, ImageBox, std::less<>> encounterImages_;
  std::vector<std::pair<std::string, ImageBox>> recentImages_;
  bool windowShown_ = true;
  NameSet currentAssets_;
  std::map<std::string, std::shared_ptr<Fetch>, std::less<>> pending_;
  CostCache<std::string, ImageBox> thumbnails_{kThumbnailCostLimit};
  std::filesystem::path thumbnailDirectory_;
  std::map<std::string, std::shared_ptr<ThumbnailRun>, std::less<>> pendingThumbnails_;
  std::optional<TaskHandle> prefetchTask_;
  std::optional<TaskHandle> heroPrefetchTask_;

  PrefetchGate allowsPrefetch_;
  const HeroSpriteCatalog* catalog_;
  std::filesystem::path bundleImages_;
  WorkerPool decoders_{2};
  BossSpriteSheet::FrameStore bossFrames_;
  HeroSpriteSheet::Sheets* heroSheets_;
  TaskScope tasks_{scheduler_};  // last: its tasks reach every member above
};

// The side lengths `scaled` gives a width × height picture at `limit`.
struct ScaledSize {
  int width;
  int height;
};
ScaledSize scaledSize(int width, int height, int limit);

}  // namespace tarnwick
