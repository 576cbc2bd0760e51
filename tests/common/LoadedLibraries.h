// Whether this process has a library loaded, for the tests that check a
// library the game opens on first use is opened then and not before. Each
// such test runs in a fresh process (a death test), since any earlier test in
// the program may have opened it.
#pragma once

#include <dlfcn.h>

namespace tarnwick::testing {

inline bool isLibraryLoaded(const char* fileName) {
  void* library = ::dlopen(fileName, RTLD_NOW | RTLD_NOLOAD);
  if (library) ::dlclose(library);
  return library != nullptr;
}

}  // namespace tarnwick::testing
