// LoadedLibrary: the few steps every library the game opens on first use
// shares (libcurl, libcrypto, libsecret, libpulse).
//
// Each such library has a table of the functions the game calls, filled once
// by a loader of its own, from whichever thread asks first; the answer (null
// when the library or one of its functions cannot be had) holds for the life
// of the process, and the library is never closed, since its threads, types
// or global state may outlive any caller.
//
//   const Table* load() {
//     void* library = ::dlopen("libz.so.1", RTLD_NOW | RTLD_LOCAL);
//     static Table table{};
//     return library && bindSymbol(library, "zlibVersion", table.version) ? &table : nullptr;
//   }
//   const Table* Table::shared() { return loadOnce(&load); }
#pragma once

#include <dlfcn.h>

#include <mutex>

namespace tarnwick {

// Points `into` at the library's function `name`; false when it lacks one.
template <typename Function>
bool bindSymbol(void* library, const char* name, Function& into) {
  void* symbol = ::dlsym(library, name);
  into = reinterpret_cast<Function>(symbol);
  return symbol != nullptr;
}

// Runs `load` once, from whichever thread comes first, and returns its
// table to every caller after. One loader per table type: the state kept is
// the type's.
template <typename Table>
const Table* loadOnce(const Table* (*load)()) {
  static std::once_flag once;
  static const Table* table = nullptr;
  std::call_once(once, [load] { table = load(); });
  return table;
}

}  // namespace tarnwick
