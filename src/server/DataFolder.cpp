#include "server/DataFolder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <string>

#include "support/DataHome.h"

namespace tarnwick {

namespace fs = std::filesystem;

namespace {

std::optional<fs::path> absoluteFolderFromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  if (!value || *value != '/') return std::nullopt;
  return fs::path(value);
}

// A folder of this user's alone, for when there is no data home.
fs::path privateFallbackFolder() {
  if (auto runtime = absoluteFolderFromEnvironment("XDG_RUNTIME_DIR")) return *runtime / "tarnwick";
  return fs::path("/tmp") / ("tarnwick-" + std::to_string(::geteuid()));
}

}  // namespace

fs::path serverDataFolder() {
  const std::optional<fs::path> data = userDataHome();
  return data ? *data / "Tarnwick" : privateFallbackFolder();
}

bool preparePrivateFolder(const fs::path& folder) {
  fs::path built;
  for (const fs::path& part : folder) {
    built /= part;
    if (::mkdir(built.c_str(), 0700) != 0 && errno != EEXIST) return false;
  }
  struct stat info {};
  return ::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid();
}

}  // namespace tarnwick
