#include "art/seeding/ArtworkCacheSeeding.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "art/store/ArtworkStore.h"
#include "support/Random.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

bool hasSize(const fs::path& file, std::int64_t byteCount) {
  std::error_code error;
  const auto size = fs::file_size(file, error);
  return !error && static_cast<std::int64_t>(size) == byteCount;
}

std::optional<std::vector<std::uint8_t>> readFile(const fs::path& file, std::int64_t limit) {
  std::error_code error;
  const auto size = fs::file_size(file, error);
  if (error || static_cast<std::int64_t>(size) != limit) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!in) return std::nullopt;
  return bytes;
}

std::string errnoText() { return std::generic_category().message(errno); }

// Writes the bytes to a fresh temporary file in the cache folder and flushes
// them to the disk; the file's name, or nothing (and no file) on failure.
std::optional<fs::path> writeTemporary(const fs::path& folder, const std::vector<std::uint8_t>& bytes,
                                       std::string& why) {
  char name[40];
  std::snprintf(name, sizeof name, "seed-%016llx.tmp", static_cast<unsigned long long>(systemRandom64()));
  const fs::path temporary = folder / name;
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) {
    why = "cannot create a file in the cache: " + errnoText();
    return std::nullopt;
  }
  std::size_t written = 0;
  bool good = true;
  while (good && written < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno == EINTR) continue;
    good = n > 0;
    if (good) written += static_cast<std::size_t>(n);
  }
  good = good && ::fsync(fd) == 0;
  if (!good) why = "cannot write to the cache: " + errnoText();
  good = ::close(fd) == 0 && good;
  if (!good) {
    ::unlink(temporary.c_str());
    return std::nullopt;
  }
  return temporary;
}

enum class Placed { copied, present, failed };

// Puts the temporary file at `destination` without ever replacing a file of
// the right size: a missing name is taken without replacing, a wrong-sized
// file is replaced.
Placed place(const fs::path& temporary, const fs::path& destination, std::int64_t byteCount, std::string& why) {
  if (::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, destination.c_str(), RENAME_NOREPLACE) == 0) {
    return Placed::copied;
  }
  const bool unsupported = errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP;
  if (unsupported && ::link(temporary.c_str(), destination.c_str()) == 0) {
    ::unlink(temporary.c_str());
    return Placed::copied;
  }
  if (errno != EEXIST) {
    why = "cannot move the file into the cache: " + errnoText();
    ::unlink(temporary.c_str());
    return Placed::failed;
  }
  if (hasSize(destination, byteCount)) {
    ::unlink(temporary.c_str());
    return Placed::present;
  }
  if (::rename(temporary.c_str(), destination.c_str()) != 0) {
    why = "cannot replace a damaged file in the cache: " + errnoText();
    ::unlink(temporary.c_str());
    return Placed::failed;
  }
  return Placed::copied;
}

}  // namespace

std::optional<ArtworkPack> locateArtworkPack(const fs::path& executableFolder) {
  // As for every shipped file, an installed game never reads a build tree.
  const ArtworkPack candidates[] = {
      {executableFolder / ".." / "share" / "tarnwick" / "ArtworkManifest.json",
       executableFolder / ".." / "share" / "tarnwick" / "artpack"},
      {executableFolder / "resources" / "ArtworkManifest.json", executableFolder / "artpack"},
  };
  for (const ArtworkPack& pack : candidates) {
    std::error_code error;
    if (fs::is_regular_file(pack.manifestFile, error)) {
      return ArtworkPack{pack.manifestFile.lexically_normal(), pack.folder.lexically_normal()};
    }
  }
  return std::nullopt;
}

ArtworkSeedReport seedArtworkCache(const ArtworkPack& pack, const fs::path& cacheFolder) {
  std::ifstream in(pack.manifestFile, std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (!in.good() && !in.eof()) return {0, 0, {"cannot read " + pack.manifestFile.string()}};
  auto manifest = decodeArtworkManifest(text);
  if (!manifest) return {0, 0, {"cannot decode " + pack.manifestFile.string() + ": " + manifest.error().describe()}};
  return seedArtworkCache(*manifest, pack.folder, cacheFolder);
}

ArtworkSeedReport seedArtworkCache(const ArtworkManifest& manifest, const fs::path& packFolder,
                                   const fs::path& cacheFolder) {
  ArtworkSeedReport report;
  std::error_code error;
  fs::create_directories(cacheFolder, error);
  if (error) {
    report.failures.push_back("cannot create " + cacheFolder.string() + ": " + error.message());
    return report;
  }
  for (const auto& [name, resource] : manifest.assets) {
    const fs::path destination = cacheFolder / (resource.sha256 + ".png");
    if (hasSize(destination, resource.byteCount)) {
      ++report.present;
      continue;
    }
    const fs::path source = packFolder / manifest.release / resource.path;
    const auto bytes = readFile(source, resource.byteCount);
    if (!bytes || !ArtworkStore::validate(*bytes, resource.sha256, resource.byteCount)) {
      report.failures.push_back(name + ": " + source.string() + " does not match the manifest");
      continue;
    }
    std::string why;
    const auto temporary = writeTemporary(cacheFolder, *bytes, why);
    const Placed placed = temporary ? place(*temporary, destination, resource.byteCount, why) : Placed::failed;
    if (placed == Placed::copied) ++report.copied;
    if (placed == Placed::present) ++report.present;
    if (placed == Placed::failed) report.failures.push_back(name + ": " + why);
  }
  return report;
}

}  // namespace tarnwick
