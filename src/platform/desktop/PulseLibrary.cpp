#include "platform/desktop/PulseLibrary.h"

#include "support/LoadedLibrary.h"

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
  complete = bindSymbol(library, #name, table.name) && complete;
  TARNWICK_PULSE_FUNCTIONS(TARNWICK_PULSE_BIND)
#undef TARNWICK_PULSE_BIND
  return complete ? &table : nullptr;
}

}  // namespace

const PulseLibrary* PulseLibrary::shared() {
  return loadOnce(&load);
}

const char* PulseLibrary::fileName() { return "libpulse.so.0"; }

}  // namespace tarnwick::platform
