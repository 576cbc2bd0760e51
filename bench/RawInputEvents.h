// Raw X input events as the input monitor receives them, for the benchmarks
// that drive the translation and the model's handlers without an X server.
#pragma once

#include <cstdint>

#include "input/X11Translation.h"

namespace tarnwick::bench {

// A raw key event of `type` (press or release) from an ordinary keyboard.
inline x11::RawEvent rawKey(int type, uint8_t keyCode, uint32_t time) {
  x11::RawEvent raw;
  raw.type = type;
  raw.deviceId = 3;
  raw.sourceId = 8;
  raw.detail = keyCode;
  raw.time = time;
  return raw;
}

}  // namespace tarnwick::bench
