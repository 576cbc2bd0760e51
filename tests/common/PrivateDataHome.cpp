#include "common/PrivateDataHome.h"

#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace tarnwick::testing {

PrivateDataHome::PrivateDataHome() {
  if (const char* old = std::getenv("XDG_DATA_HOME")) old_ = old;
  std::error_code ec;
  std::filesystem::path base = std::filesystem::temp_directory_path(ec);
  if (ec) base = "/tmp";
  std::string pattern = (base / "tarnwick-data-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) {
    // Nowhere of our own: better to stop than to write into the user's folder.
    std::perror("tarnwick tests: no private data folder");
    std::abort();
  }
  path_ = pattern;
  ::setenv("XDG_DATA_HOME", path_.c_str(), 1);
}

PrivateDataHome::~PrivateDataHome() {
  if (old_) {
    ::setenv("XDG_DATA_HOME", old_->c_str(), 1);
  } else {
    ::unsetenv("XDG_DATA_HOME");
  }
  std::error_code ec;
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
  std::filesystem::remove_all(path_, ec);
}

namespace {
// The program's own, for its whole run.
const PrivateDataHome programDataHome;
}  // namespace

}  // namespace tarnwick::testing
