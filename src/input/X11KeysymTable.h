// The scalars of the legacy X keysym blocks (Latin-2 to 4, Latin-9, Kana,
// Arabic, Cyrillic, Greek, technical and publishing symbols, Hebrew, Thai,
// Hangul, currency), sorted by keysym for binary search.
#pragma once

#include <cstdint>
#include <span>

namespace tarnwick::x11 {

struct KeysymScalar {
  uint32_t keysym;
  uint32_t scalar;
};

std::span<const KeysymScalar> legacyKeysymScalars();

}  // namespace tarnwick::x11
