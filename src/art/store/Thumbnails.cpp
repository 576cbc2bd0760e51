// Thumbnails and creature stills: small pictures made on demand, one piece of
// work per key, kept in the store's thumbnail cache.

#include <string>

#include "art/sprites/BossSpriteAtlas.h"
#include "art/store/ArtworkStore.h"

namespace tarnwick {

namespace {

std::string thumbnailKey(std::string_view name, int size) { return std::string(name) + "@" + std::to_string(size); }
std::string stillKey(std::string_view creature) { return "creature:" + std::string(creature); }

// The last non-empty piece of a cell key ("sheet:row"), "0" when none.
std::string rowOfCellKey(std::string_view cellKey) {
  std::string_view last;
  while (!cellKey.empty()) {
    const std::size_t colon = cellKey.find(':');
    const std::string_view piece = cellKey.substr(0, colon);
    if (!piece.empty()) last = piece;
    if (colon == std::string_view::npos) break;
    cellKey.remove_prefix(colon + 1);
  }
  return last.empty() ? "0" : std::string(last);
}

}  // namespace

Async<BitmapRef> ArtworkStore::offMain(std::function<BitmapRef()> job) {
  auto [result, done] = makePromise<BitmapRef>(scheduler_);
  decoders_.run([result, job = std::move(job)] { result.fulfill(job()); });
  BitmapRef image = co_await done;
  co_return image;
}

Async<BitmapRef> ArtworkStore::coalescedThumbnail(std::string key, ThumbnailWork work) {
  scheduler_.assertOnMain();
  auto [done, finished] = makePromise<BitmapRef>(scheduler_);
  if (auto running = pendingThumbnails_.find(key); running != pendingThumbnails_.end()) {
    running->second->waiters.push_back(done);
  } else {
    auto run = std::make_shared<ThumbnailRun>();
    run->waiters.push_back(done);
    pendingThumbnails_.emplace(key, std::move(run));
    // The store's own task: a caller that goes away cancels only its wait.
    tasks_.spawn(runThumbnail(key, std::move(work)));
  }
  BitmapRef image = co_await finished;
  co_return image;
}

Async<void> ArtworkStore::runThumbnail(std::string key, ThumbnailWork work) {
  BitmapRef image = co_await work();
  auto finished = pendingThumbnails_.extract(key);
  // A failure is not remembered: the next request makes a new attempt.
  if (image) thumbnails_.insert(key, ImageBox{image}, image->bytesPerRow() * static_cast<std::size_t>(image->height()));
  if (!finished.empty()) {
    for (const auto& waiter : finished.mapped()->waiters) waiter.fulfill(image);
  }
}

BitmapRef ArtworkStore::cachedThumbnail(std::string_view name, int size) {
  const std::optional<ImageBox> box = thumbnails_.get(thumbnailKey(name, size));
  return box ? box->image : nullptr;
}

Async<BitmapRef> ArtworkStore::thumbnail(std::string name, int size) {
  scheduler_.assertOnMain();
  std::string key = thumbnailKey(name, size);
  if (std::optional<ImageBox> box = thumbnails_.get(key)) co_return box->image;

  if (allowsBundleImage(name)) {
    if (BitmapRef picture = image(name)) {
      ThumbnailWork work = [this, picture, size] {
        return offMain([picture, size] { return scaled(*picture, size); });
      };
      BitmapRef thumbnail = co_await coalescedThumbnail(std::move(key), std::move(work));
      co_return thumbnail;
    }
  }
  if (auto asset = manifest_.assets.find(name); asset != manifest_.assets.end()) {
    if (std::optional<std::string> url = assetURL(manifest_, asset->second)) {
      ThumbnailWork work = [this, resource = asset->second, url = *url, size] {
        return manifestThumbnail(resource, url, size);
      };
      BitmapRef thumbnail = co_await coalescedThumbnail(std::move(key), std::move(work));
      co_return thumbnail;
    }
  }
  co_return nullptr;
}

// Made from the verified file on disk, never from the image in memory, so
// that the full picture need not be decoded.
Async<BitmapRef> ArtworkStore::manifestThumbnail(ArtworkResource resource, std::string url, int size) {
  ArtworkFileResult file = co_await disk_->download(std::move(resource), std::move(url));
  if (!file) co_return nullptr;
  // Jobs are named before the wait: GCC 12 mishandles lambda temporaries
  // inside a co_await expression.
  std::function<BitmapRef()> job = [path = *file, size] { return fileThumbnail(path, size); };
  BitmapRef thumbnail = co_await offMain(std::move(job));
  co_return thumbnail;
}

std::optional<std::string> ArtworkStore::stillFileName(const ArtworkManifest& manifest, std::string_view creature) {
  const std::optional<std::string> cellKey = BossSpriteSheet::cellKey(creature);
  const std::optional<std::string> sheet = BossSpriteSheet::atlasEntry(creature);
  if (!cellKey || !sheet) return std::nullopt;
  const auto asset = manifest.assets.find(*sheet);
  if (asset == manifest.assets.end()) return std::nullopt;
  const std::optional<std::string> rectKey = BossSpriteSheet::cellRectKey(creature);
  if (!rectKey) return std::nullopt;
  // A new sheet (a new digest) or a new cut gives a new file; old files stay.
  return "v2-" + asset->second.sha256 + "-" + rowOfCellKey(*cellKey) + "-" + *rectKey +
         (BossSpriteSheet::isMirrored(creature) ? "m" : "") + ".png";
}

Async<BitmapRef> ArtworkStore::creatureStill(std::string creature) {
  scheduler_.assertOnMain();
  std::string key = stillKey(creature);
  if (std::optional<ImageBox> box = thumbnails_.get(key)) co_return box->image;
  const std::optional<std::string> fileName = stillFileName(manifest_, creature);
  if (!fileName) co_return nullptr;
  std::string sheet = *BossSpriteSheet::atlasEntry(creature);
  ThumbnailWork work = [this, creature, sheet, file = thumbnailDirectory_ / *fileName] {
    return makeStill(creature, sheet, file);
  };
  BitmapRef still = co_await coalescedThumbnail(std::move(key), std::move(work));
  co_return still;
}

Async<BitmapRef> ArtworkStore::makeStill(std::string creature, std::string sheet, std::filesystem::path file) {
  // A still made before, in this launch or an earlier one, needs no sheet.
  std::function<BitmapRef()> read = [file] { return decodeFileIfPossible(file); };
  BitmapRef kept = co_await offMain(std::move(read));
  if (kept) co_return kept;

  std::optional<BossSpriteSheet::Frame> frame = bossFrames_.frame(creature, BossPose::idle);
  if (!frame) {
    co_await load(std::vector<std::string>(1, sheet));
    BitmapRef picture = image(sheet);
    if (!picture) co_return nullptr;
    co_await bossFrames_.prepare(creature, std::move(picture));
    frame = bossFrames_.frame(creature, BossPose::idle);
    if (!frame) co_return nullptr;
  }
  std::function<BitmapRef()> make = [frameImage = frame->image, file, folder = thumbnailDirectory_] {
    BitmapRef still = scaled(*frameImage, kStillSize);
    // The write never replaces a file; a refused write still returns the still.
    if (still) ArtworkDiskCache::writePNG(*still, file, folder);
    return still;
  };
  BitmapRef still = co_await offMain(std::move(make));
  co_return still;
}

}  // namespace tarnwick
