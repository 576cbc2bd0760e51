#include "platform/desktop/PulseLibrary.h"

#include <dlfcn.h>

#include <mutex>

namespace tarnwick::platform {

namespace {

const PulseLibrary* load() {
  // Kept open for the life of the process: its main loop thread runs code
  // of the library until the client is gone.
  void* library = ::dlopen(PulseLibrary::fileName(), RTLD_NOW | RTLD_LOCAL);
  if (!library) return nullptr;
  static PulseLibrary table{};
  bool complete = true;
#define TARNWICK_PULSE_BIND(name)                                    \
  table.name = reinterpret_cast<decltype(table.name)>(::dlsym(library, #name)); \
  complete = complete && table.name != nullptr;
  TARNWICK_PULSE_FUNCTIONS(TARNWICK_PULSE_BIND)
#undef TARNWICK_PULSE_BIND
  return complete ? &table : nullptr;
}

}  // namespace

const PulseLibrary* PulseLibrary::shared() {
  static std::once_flag once;
  static const PulseLibrary* table = nullptr;
  std::call_once(once, [] { table = load(); });
  return table;
}

const char* PulseLibrary::fileName() { return "libpulse.so.0"; }

}  // namespace tarnwick::platform
