#include "platform/desktop/ReadOnlyPages.h"

#include <sys/mman.h>

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

namespace tarnwick::platform {

namespace {

struct Mapping {
  std::uintptr_t start = 0;
  std::uintptr_t end = 0;
  bool candidate = false;  // a file, mapped without write access
  long residentKb = 0;
  long anonymousKb = -1;   // pages copied on write; unknown until read
  long lockedKb = -1;
};

// A mapping's first line starts with its range ("start-end"); the lines of
// figures beneath it with a name and a colon.
bool isHeader(const char* line) {
  const char* dash = std::strchr(line, '-');
  const char* space = std::strchr(line, ' ');
  return dash != nullptr && space != nullptr && dash < space;
}

// A mapping's first line: "start-end perms offset dev inode   path".
bool readHeader(const char* line, Mapping& mapping) {
  char perms[8] = {};
  int pathAt = 0;
  if (std::sscanf(line, "%" SCNxPTR "-%" SCNxPTR " %7s %*s %*s %*s %n", &mapping.start, &mapping.end, perms,
                  &pathAt) < 3)
    return false;
  const std::string_view path(line + pathAt);
  // Devices may be memory of a driver's; "[heap]", "[vdso]" and the like are
  // no file; a deleted file's pages may exist nowhere else.
  const bool file = path.starts_with('/') && !path.starts_with("/dev/") && path.find(" (deleted)") == path.npos;
  mapping.candidate = file && perms[0] == 'r' && perms[1] != 'w';
  return true;
}

void release(const Mapping& mapping, ReleasedPages& released) {
  if (!mapping.candidate || mapping.anonymousKb != 0 || mapping.lockedKb != 0 || mapping.residentKb <= 0) return;
  if (::madvise(reinterpret_cast<void*>(mapping.start), mapping.end - mapping.start, MADV_DONTNEED) != 0) return;
  ++released.mappings;
  released.bytes += static_cast<std::size_t>(mapping.residentKb) * 1024;
}

}  // namespace

ReleasedPages releaseReadOnlyPages() {
  ReleasedPages released;
  // Read whole first: releasing while the kernel walks the maps would shift
  // what it reports next.
  std::vector<Mapping> mappings;
  if (std::FILE* maps = std::fopen("/proc/self/smaps", "re")) {
    char line[4096];
    while (std::fgets(line, sizeof line, maps) != nullptr) {
      line[std::strcspn(line, "\n")] = '\0';
      long kb = 0;
      if (std::sscanf(line, "Rss: %ld kB", &kb) == 1) {
        if (!mappings.empty()) mappings.back().residentKb = kb;
      } else if (std::sscanf(line, "Anonymous: %ld kB", &kb) == 1) {
        if (!mappings.empty()) mappings.back().anonymousKb = kb;
      } else if (std::sscanf(line, "Locked: %ld kB", &kb) == 1) {
        if (!mappings.empty()) mappings.back().lockedKb = kb;
      } else if (Mapping mapping; isHeader(line) && readHeader(line, mapping)) {
        mappings.push_back(mapping);
      }
    }
    std::fclose(maps);
  }
  for (const Mapping& mapping : mappings) release(mapping, released);
  return released;
}

}  // namespace tarnwick::platform
