#include "support/AtomicFile.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <string>
#include <string_view>

#include "support/Random.h"

namespace tarnwick {

namespace fs = std::filesystem;

namespace {

std::error_code lastError() { return {errno, std::generic_category()}; }

// "<UUID>.tmp": 8-4-4-4-12 hexadecimal digits, then ".tmp".
bool isTemporaryName(const std::string& name) {
  constexpr std::string_view kSuffix = ".tmp";
  if (name.size() != 36 + kSuffix.size() || !name.ends_with(kSuffix)) return false;
  for (std::size_t i = 0; i < 36; ++i) {
    const char c = name[i];
    const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    if (dash ? c != '-' : !std::isxdigit(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

// Writes all of `bytes` to a new file and flushes it to the disk.
std::error_code writeNewFile(const fs::path& file, std::span<const std::uint8_t> bytes, unsigned mode) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
  if (fd < 0) return lastError();
  std::error_code error;
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      error = n < 0 ? lastError() : std::make_error_code(std::errc::io_error);
      break;
    }
    written += static_cast<std::size_t>(n);
  }
  if (!error && ::fsync(fd) != 0) error = lastError();
  if (::close(fd) != 0 && !error) error = lastError();
  return error;
}

}  // namespace

// Moves `from` to `to` unless `to` exists. Where the file system cannot
// rename without replacing, a hard link does the same (it fails on an
// existing name) and the old name is then removed.
std::error_code moveWithoutReplacing(const fs::path& from, const fs::path& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return {};
  if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) return lastError();
  if (::link(from.c_str(), to.c_str()) != 0) return lastError();
  ::unlink(from.c_str());
  return {};
}

std::error_code writeFileAtomically(std::span<const std::uint8_t> bytes, const fs::path& destination,
                                    ReplaceExisting replace, unsigned mode) {
  const fs::path temporary = destination.parent_path() / (randomUUID() + ".tmp");
  std::error_code error = writeNewFile(temporary, bytes, mode);
  if (!error) {
    if (replace == ReplaceExisting::yes) {
      if (::rename(temporary.c_str(), destination.c_str()) != 0) error = lastError();
    } else {
      error = moveWithoutReplacing(temporary, destination);
    }
  }
  if (error) ::unlink(temporary.c_str());
  return error;
}

std::size_t removeStaleTemporaryFiles(const fs::path& folder, std::chrono::seconds age) {
  const fs::file_time_type before = fs::file_time_type::clock::now() - age;
  std::size_t removed = 0;
  // The forms that report errors by value: this runs on a writer thread,
  // where nothing may throw.
  std::error_code walking;
  for (fs::directory_iterator it(folder, walking), end; !walking && it != end; it.increment(walking)) {
    const fs::directory_entry& entry = *it;
    if (!isTemporaryName(entry.path().filename().string())) continue;
    std::error_code error;
    if (!entry.is_regular_file(error) || error) continue;
    const fs::file_time_type changed = entry.last_write_time(error);
    if (error || changed > before) continue;
    if (fs::remove(entry.path(), error) && !error) ++removed;
  }
  return removed;
}

}  // namespace tarnwick
