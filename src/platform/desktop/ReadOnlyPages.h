// ReadOnlyPages: lets the kernel take back the code and read-only data pages
// the process has touched so far.
//
// Start-up and the window run code from all over the game's binary and its
// libraries, and the kernel maps whole runs of each file around every page
// touched, so once the work is done most of those pages are mapped without
// being used: the tray at rest runs a small part of it. Released, they leave
// the process's resident memory and stay in the system's file cache, where
// the kernel may drop them first when memory is short; the next run of that
// code maps them again from the cache (a minor fault, about a microsecond for
// each run of pages), so nothing is read from disk unless the system needed
// the memory meanwhile.
//
// Only the segments the loader mapped without write access are released:
// the program's and each library's code and constant data, which hold the
// file's bytes and nothing else; never a writable segment, nor the relocated
// part of a library made read-only after loading, whose pages are the
// process's own, nor a library whose code was relocated in place. Files the
// process maps itself (fonts, data files) are left alone: another thread may
// unmap one at any moment and have its range reused for memory of its own.
//
//   platform::releaseReadOnlyPages();  // once the work of a moment is done
#pragma once

#include <cstddef>

namespace tarnwick::platform {

struct ReleasedPages {
  std::size_t mappings = 0;  // segments the kernel was told about
  std::size_t bytes = 0;     // their length, resident or not
};

// Every such segment of the program and of each library loaded.
ReleasedPages releaseReadOnlyPages();

}  // namespace tarnwick::platform
