#include "art/store/ArtworkDiskCache.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <future>
#include <iterator>

#include "art/store/ArtworkStore.h"
#include "art/store/ImageCodec.h"
#include "server/HttpTransport.h"
#include "support/AtomicFile.h"

namespace tarnwick {

namespace fs = std::filesystem;

namespace {

std::optional<std::vector<std::uint8_t>> readWholeFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) return std::nullopt;
  return bytes;
}

}  // namespace

ArtworkDiskCache::ArtworkDiskCache(Scheduler& scheduler, fs::path directory, const HttpTransport& session,
                                   double requestTimeout)
    : scheduler_(scheduler), directory_(std::move(directory)), session_(session), requestTimeout_(requestTimeout) {}

ArtworkDiskCache::~ArtworkDiskCache() {
  std::unique_lock lock(outstandingMutex_);
  outstandingChanged_.wait(lock, [this] { return outstanding_ == 0; });
}

fs::path ArtworkDiskCache::fileFor(const ArtworkResource& resource) const {
  return directory_ / (resource.sha256 + ".png");
}

void ArtworkDiskCache::adjustOutstanding(std::ptrdiff_t change) {
  std::lock_guard lock(outstandingMutex_);
  outstanding_ += change;
  // Under the lock: once the count reaches 0 the destructor may free the
  // condition variable, so nothing may touch it after the lock is released.
  outstandingChanged_.notify_all();
}

Async<ArtworkFileResult> ArtworkDiskCache::download(ArtworkResource resource, std::string url) {
  auto [promise, future] = makePromise<ArtworkFileResult>(scheduler_);
  enqueue(std::move(resource), std::move(url),
          [promise = promise](const ArtworkFileResult& result) { promise.fulfill(result); });
  co_return co_await future;
}

Async<void> ArtworkDiskCache::file(ArtworkResource resource, std::string url) {
  auto [promise, future] = makePromise<bool>(scheduler_);
  adjustOutstanding(+1);
  strand_.run([this, promise = promise, file = fileFor(resource), byteCount = resource.byteCount] {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    promise.fulfill(!error && byteCount >= 0 && size == static_cast<std::uintmax_t>(byteCount));
    adjustOutstanding(-1);
  });
  if (co_await future) co_return;
  static_cast<void>(co_await download(std::move(resource), std::move(url)));
}

void ArtworkDiskCache::enqueue(ArtworkResource resource, std::string url, Waiter waiter) {
  adjustOutstanding(+1);
  strand_.run([this, resource = std::move(resource), url = std::move(url), waiter = std::move(waiter)]() mutable {
    const std::string key = resource.sha256;
    if (auto running = pending_.find(key); running != pending_.end()) {
      running->second.push_back(std::move(waiter));
      return;
    }
    pending_[key].push_back(std::move(waiter));
    downloads_.run([this, key, resource = std::move(resource), url = std::move(url)] {
      ArtworkFileResult result = fetchFile(fileFor(resource), resource, url, session_, requestTimeout_);
      strand_.run([this, key, result = std::move(result)] { finish(key, result); });
    });
  });
}

void ArtworkDiskCache::finish(const std::string& key, const ArtworkFileResult& result) {
  auto entry = pending_.extract(key);
  if (entry.empty()) return;
  for (const Waiter& waiter : entry.mapped()) waiter(result);
  adjustOutstanding(-static_cast<std::ptrdiff_t>(entry.mapped().size()));
}

std::size_t ArtworkDiskCache::pendingCount() const {
  std::promise<std::size_t> count;
  auto answer = count.get_future();
  strand_.run([this, &count] { count.set_value(pending_.size()); });
  return answer.get();
}

ArtworkFileResult ArtworkDiskCache::fetchFile(const fs::path& file, const ArtworkResource& resource,
                                              const std::string& url, const HttpTransport& session,
                                              double requestTimeout) {
  if (const auto cached = readWholeFile(file)) {
    if (ArtworkStore::validate(*cached, resource.sha256, resource.byteCount)) return file;
  }
  if (resource.byteCount < 0) return fail(ArtworkCacheError{ArtworkError::invalidImage});

  HttpRequest request;
  request.url = url;
  request.inactivityTimeout = requestTimeout;
  // A body longer than the manifest says can never validate: stop reading it
  // there rather than hold whatever a host sends.
  request.maxBodyBytes = static_cast<std::uint64_t>(resource.byteCount);
  HttpResult answer = session.perform(request);
  if (!answer) {
    const HttpError& error = answer.error();
    if (error.kind != HttpError::Kind::bodyTooLarge) return fail(ArtworkCacheError{error});
    if (error.status != 200) return fail(ArtworkCacheError{ArtworkError::invalidResponse});
    return fail(ArtworkCacheError{ArtworkError::invalidImage});
  }
  if (answer->status != 200) return fail(ArtworkCacheError{ArtworkError::invalidResponse});
  if (!ArtworkStore::validate(answer->body, resource.sha256, resource.byteCount)) {
    return fail(ArtworkCacheError{ArtworkError::invalidImage});
  }

  std::error_code error;
  fs::create_directories(file.parent_path(), error);
  if (error) return fail(ArtworkCacheError{error});
  error = writeFileAtomically(answer->body, file, ReplaceExisting::yes);
  if (error) return fail(ArtworkCacheError{error});
  return file;
}

void ArtworkDiskCache::writePNG(const Bitmap& image, const fs::path& destination, const fs::path& folder) {
  std::error_code ignored;
  fs::create_directories(folder, ignored);
  const std::optional<std::vector<std::uint8_t>> png = ImageCodec::encode(image);
  if (!png) return;
  static_cast<void>(writeFileAtomically(*png, destination, ReplaceExisting::no));
}

fs::path ArtworkDiskCache::defaultDirectory(const std::function<const char*(const char*)>& environment) {
  const auto value = [&](const char* name) -> std::string {
    const char* text = environment(name);
    return text ? std::string(text) : std::string();
  };
  if (std::string override = value("MIREFOLD_ARTWORK_CACHE_DIR"); !override.empty()) return override;
  fs::path data = value("XDG_DATA_HOME");
  // The XDG rules ignore a relative XDG_DATA_HOME.
  if (data.empty() || data.is_relative()) data = fs::path(value("HOME")) / ".local" / "share";
  return data / "Mirefold" / "Artwork";
}

}  // namespace tarnwick
