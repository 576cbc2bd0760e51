// ArtworkDiskCache: verified copies of the artwork host's files, on disk.
//
// One folder holds every downloaded file under its digest, "<sha256>.png",
// byte for byte as the host sent it. The cache guarantees that a file it hands
// out has exactly the manifest's length and SHA-256 and decodes as a picture;
// that at most one download per digest runs at a time, however many callers
// ask (two asset names with one digest share the file and the download); and
// that files are written atomically (a temporary file in the same folder,
// fsync, rename), so a reader sees the old file or the whole new one.
//
//   ArtworkDiskCache cache(scheduler, ArtworkDiskCache::defaultDirectory(), transport);
//   ArtworkFileResult file = co_await cache.download(resource, *url);
//   co_await cache.file(resource, *url);   // present by size, or downloaded
//
// Threads: `download` and `file` are called on the main thread and resume
// there. The bookkeeping (the `pending` map of running downloads) lives on a
// strand, a worker thread of its own; the transfer, validation and file write
// of each download run on a separate worker pool. Only the call that started
// a download removes its `pending` entry, after it ended, so a failed download
// leaves nothing behind and the next call starts afresh. Destroying the cache
// waits for the downloads still running (each ends by its time-out at worst);
// the transport it is given must outlive it.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <system_error>
#include <unordered_map>
#include <variant>
#include <vector>

#include "art/store/ArtworkManifest.h"
#include "art/store/Bitmap.h"
#include "server/HttpRecords.h"
#include "support/Result.h"
#include "support/Scheduler.h"
#include "support/Task.h"
#include "support/WorkerPool.h"

namespace tarnwick {

class HttpTransport;

// Why a download ended without a file: the host's answer or bytes were
// refused, the transfer failed, or the file system did.
struct ArtworkCacheError {
  std::variant<ArtworkError, HttpError, std::error_code> cause;

  // The artwork error, when the answer or the bytes were refused.
  std::optional<ArtworkError> artworkError() const {
    if (const auto* error = std::get_if<ArtworkError>(&cause)) return *error;
    return std::nullopt;
  }
  friend bool operator==(const ArtworkCacheError&, const ArtworkCacheError&) = default;
};

using ArtworkFileResult = Result<std::filesystem::path, ArtworkCacheError>;

class ArtworkDiskCache {
 public:
  // Seconds without a byte after which a download gives up.
  static constexpr double kRequestTimeout = 25;

  ArtworkDiskCache(Scheduler& scheduler, std::filesystem::path directory, const HttpTransport& session,
                   double requestTimeout = kRequestTimeout);
  ~ArtworkDiskCache();
  ArtworkDiskCache(const ArtworkDiskCache&) = delete;
  ArtworkDiskCache& operator=(const ArtworkDiskCache&) = delete;

  const std::filesystem::path& directory() const { return directory_; }
  // directory / (sha256 + ".png").
  std::filesystem::path fileFor(const ArtworkResource& resource) const;

  // The verified file: served from disk when the cached copy validates,
  // otherwise downloaded from `url` (the resource's assetURL), validated and
  // written. A download of the same digest already running is joined.
  Async<ArtworkFileResult> download(ArtworkResource resource, std::string url);
  // Makes sure the file is present, trusting its size alone; downloads it
  // otherwise and ignores the outcome.
  Async<void> file(ArtworkResource resource, std::string url);

  // Downloads running now; for diagnostics and tests.
  std::size_t pendingCount() const;

  // One download's work, on the calling (worker) thread: the cached file when
  // it validates, else a request whose body must validate before it is
  // written. The body is never read past `byteCount` bytes.
  static ArtworkFileResult fetchFile(const std::filesystem::path& file, const ArtworkResource& resource,
                                     const std::string& url, const HttpTransport& session, double requestTimeout);

  // Writes `image` as a PNG at `destination` so that no reader sees half a
  // file: `folder` is created when missing, and the file is written atomically
  // without replacing an existing one (support/AtomicFile.h). Reports nothing; on any
  // failure the temporary file is removed and an existing file stays.
  static void writePNG(const Bitmap& image, const std::filesystem::path& destination,
                       const std::filesystem::path& folder);

  // MIREFOLD_ARTWORK_CACHE_DIR when set, else $XDG_DATA_HOME/Mirefold/Artwork
  // ($XDG_DATA_HOME defaulting to ~/.local/share).
  static std::filesystem::path defaultDirectory(
      const std::function<const char*(const char*)>& environment = [](const char* name) {
        return static_cast<const char*>(std::getenv(name));
      });

 private:
  using Waiter = std::function<void(const ArtworkFileResult&)>;

  void enqueue(ArtworkResource resource, std::string url, Waiter waiter);
  void finish(const std::string& key, const ArtworkFileResult& result);
  void adjustOutstanding(std::ptrdiff_t change);

  Scheduler& scheduler_;
  const std::filesystem::path directory_;
  const HttpTransport& session_;
  const double requestTimeout_;

  // Calls not yet answered; the destructor waits for none.
  mutable std::mutex outstandingMutex_;
  std::condition_variable outstandingChanged_;
  std::ptrdiff_t outstanding_ = 0;

  // Touched only on the strand (a worker of its own, also for const queries).
  std::unordered_map<std::string, std::vector<Waiter>> pending_;

  mutable WorkerPool strand_{1};
  WorkerPool downloads_{4};
};

}  // namespace tarnwick
