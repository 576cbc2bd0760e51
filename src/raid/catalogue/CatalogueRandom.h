// The name hash and the system random index that the roster draws use.
//
// Interim copy: these mirror stableHash and systemRandomIndex of the shared
// support/Random.h, which is not on this branch yet. Once it is, include it
// and delete this file; the names and results are the same.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tarnwick::catalogue_random {

// 64-bit FNV-1a over the UTF-8 bytes of a text; the empty text gives the
// offset basis. The same text gives the same value on every launch.
constexpr std::uint64_t stableHash(std::string_view utf8Text) {
  std::uint64_t hash = 0xcbf29ce484222325ULL;
  for (const char c : utf8Text) {
    hash ^= static_cast<std::uint8_t>(c);
    hash *= 0x100000001b3ULL;
  }
  return hash;
}

// An index drawn uniformly from 0 ... count - 1 with the system's secure
// random source, without modulo bias. A count of 0 gives 0.
std::size_t systemRandomIndex(std::size_t count);

}  // namespace tarnwick::catalogue_random
