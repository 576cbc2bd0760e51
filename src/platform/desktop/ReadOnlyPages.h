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
// Only mappings of a file that no one writes and whose every page is still
// the file's are released: code, constant data, fonts and data files mapped
// to be read; never a writable mapping, nor the relocated part of a library
// made read-only after loading, whose pages are the process's own.
//
//   platform::releaseReadOnlyPages();  // once the work of a moment is done
#pragma once

#include <cstddef>

namespace tarnwick::platform {

struct ReleasedPages {
  std::size_t mappings = 0;  // ranges the kernel was told about
  std::size_t bytes = 0;     // what of them was resident
};

// Every such mapping of the process: the program's, each library's, the
// fonts'.
ReleasedPages releaseReadOnlyPages();

}  // namespace tarnwick::platform
