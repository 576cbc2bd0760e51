#include "platform/desktop/ReadOnlyPages.h"

#include <elf.h>
#include <link.h>
#include <sys/auxv.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <utility>

namespace tarnwick::platform {

namespace {

// Text relocations write into a library's code while it is loaded, so its
// read-only pages may be the process's own copies.
bool hasTextRelocations(const dl_phdr_info& info) {
  for (int i = 0; i < info.dlpi_phnum; ++i) {
    const ElfW(Phdr)& header = info.dlpi_phdr[i];
    if (header.p_type != PT_DYNAMIC) continue;
    for (auto* entry = reinterpret_cast<const ElfW(Dyn)*>(info.dlpi_addr + header.p_vaddr); entry->d_tag != DT_NULL;
         ++entry) {
      if (entry->d_tag == DT_TEXTREL) return true;
      if (entry->d_tag == DT_FLAGS && (entry->d_un.d_val & DF_TEXTREL) != 0) return true;
    }
  }
  return false;
}

// The kernel's own shared object is no file of ours to hand back.
bool isKernelObject(const dl_phdr_info& info) {
  const auto image = static_cast<std::uintptr_t>(::getauxval(AT_SYSINFO_EHDR));
  const auto headers = reinterpret_cast<std::uintptr_t>(info.dlpi_phdr);
  return image != 0 && headers >= image && headers < image + 4 * static_cast<std::uintptr_t>(::getpagesize());
}

int releaseObject(dl_phdr_info* info, std::size_t, void* data) {
  auto& released = *static_cast<ReleasedPages*>(data);
  if (isKernelObject(*info) || hasTextRelocations(*info)) return 0;
  const auto page = static_cast<std::uintptr_t>(::getpagesize());
  auto pagesOf = [&](const ElfW(Phdr)& header) {
    return std::pair{(info->dlpi_addr + header.p_vaddr) & ~(page - 1),
                     (info->dlpi_addr + header.p_vaddr + header.p_memsz + page - 1) & ~(page - 1)};
  };
  for (int i = 0; i < info->dlpi_phnum; ++i) {
    const ElfW(Phdr)& header = info->dlpi_phdr[i];
    // A segment loaded without write access holds the file's bytes and
    // nothing else: the relocated part made read-only after loading lies in
    // a writable segment and is never touched here.
    if (header.p_type != PT_LOAD || (header.p_flags & PF_W) != 0 || header.p_memsz == 0) continue;
    auto [start, end] = pagesOf(header);
    // Should a writable segment begin or end on a page shared with this one,
    // that page stays.
    for (int j = 0; j < info->dlpi_phnum; ++j) {
      const ElfW(Phdr)& other = info->dlpi_phdr[j];
      if (other.p_type != PT_LOAD || (other.p_flags & PF_W) == 0) continue;
      const auto [otherStart, otherEnd] = pagesOf(other);
      if (otherStart < end && start < otherEnd) {
        if (otherStart <= start) start = std::min(end, otherEnd);
        else end = otherStart;
      }
    }
    if (start >= end) continue;
    if (::madvise(reinterpret_cast<void*>(start), end - start, MADV_DONTNEED) != 0) continue;
    ++released.mappings;
    released.bytes += end - start;
  }
  return 0;
}

}  // namespace

ReleasedPages releaseReadOnlyPages() {
  ReleasedPages released;
  // The loader's list holds only objects mapped whole, and none can be
  // unloaded while it is walked: another thread's loading or unloading can
  // never put something of its own under a range advised here.
  ::dl_iterate_phdr(&releaseObject, &released);
  return released;
}

}  // namespace tarnwick::platform
