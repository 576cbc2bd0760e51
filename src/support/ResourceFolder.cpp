#include "support/ResourceFolder.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

namespace tarnwick {

namespace fs = std::filesystem;

namespace {

std::mutex gOverrideMutex;
std::optional<fs::path> gOverride;

fs::path executableFolder() {
  std::error_code error;
  const fs::path exe = fs::read_symlink("/proc/self/exe", error);
  return error ? fs::path() : exe.parent_path();
}

}  // namespace

std::vector<fs::path> resourceFolders() {
  {
    std::lock_guard lock(gOverrideMutex);
    if (gOverride) return {*gOverride};
  }
  // An installed game never reads a build tree, even one left on the disk.
  if (const fs::path exe = executableFolder(); !exe.empty()) {
    const fs::path installed = (exe / ".." / "share" / "tarnwick").lexically_normal();
    std::error_code error;
    if (fs::is_directory(installed, error)) return {installed};
  }
  return {fs::path(TARNWICK_BUILD_RESOURCE_DIR), fs::path(TARNWICK_RESOURCE_DIR)};
}

fs::path resourceFile(std::string_view relative) {
  const std::vector<fs::path> folders = resourceFolders();
  for (const fs::path& folder : folders) {
    const fs::path candidate = folder / relative;
    std::error_code error;
    if (fs::exists(candidate, error)) return candidate;
  }
  return folders.front() / relative;
}

void setResourceFolderForTesting(std::optional<fs::path> folder) {
  std::lock_guard lock(gOverrideMutex);
  gOverride = std::move(folder);
}

void stopOnBrokenResource(const fs::path& file, std::string_view why) {
  std::fprintf(stderr, "tarnwick: %s: %.*s\n", file.c_str(), static_cast<int>(why.size()), why.data());
  std::fflush(stderr);
  std::abort();
}

}  // namespace tarnwick
