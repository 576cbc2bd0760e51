// Randomness: the SplitMix64 generator, uniform draws, the system random
// source, and the stable 64-bit FNV-1a name hash.
//
// Two kinds of randomness run through the game. Choices that must repeat (a
// foe's skills, picks by name) come from a SplitMix64 state seeded by
// `stableHash` of a name, so the same name gives the same sequence on every
// launch and every machine. Everything else (rolls of blows, roster fills,
// swing variation) comes from the system's secure random source, directly or
// through a SplitMix64 state seeded once from it.
//
// The exact arithmetic below is part of saved and shared behaviour: changing a
// constant, the bits a double is taken from, or the order of draws changes
// which skills a monster has. Keep it bit-for-bit.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <iterator>
#include <ranges>
#include <string_view>
#include <utility>

namespace tarnwick {

// SplitMix64 as published by Steele, Lea and Vigna (2014). The whole state is
// one 64-bit word; it is public so that a caller can store and restore it.
struct SplitMix64 {
  std::uint64_t state = 0;

  constexpr SplitMix64() = default;
  constexpr explicit SplitMix64(std::uint64_t seed) : state(seed) {}

  // Advances the state by the golden-ratio increment and returns its mix.
  constexpr std::uint64_t next() {
    state += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }

  // "A draw mod n": the unsigned remainder of one draw divided by n. This is
  // deliberately the plain remainder (slightly biased towards small values
  // when n is not a power of two) because the seeded sequences depend on it.
  // An n of 0 yields 0 and draws nothing.
  constexpr std::uint64_t nextModulo(std::uint64_t n) {
    if (n == 0) return 0;
    return next() % n;
  }

  // A double in [0, 1): the low 53 bits of one draw times 2^-53.
  constexpr double nextUnit();
};

// The double in [0, 1) that a 64-bit word stands for: its low 53 bits times
// 2^-53. The high 11 bits are dropped. Never 1.
constexpr double unitFromWord(std::uint64_t word) {
  constexpr std::uint64_t kLow53 = (std::uint64_t{1} << 53) - 1;
  constexpr double kTwoToMinus53 = 1.0 / 9007199254740992.0;
  return static_cast<double>(word & kLow53) * kTwoToMinus53;
}

constexpr double SplitMix64::nextUnit() { return unitFromWord(next()); }

// 8 bytes from the system's secure random source (getrandom), as one word.
std::uint64_t systemRandom64();

// A random (version 4) UUID from the system random source, in its standard
// text form: 36 characters, upper-case hexadecimal, with hyphens.
std::string randomUUID();
// The same in lower case, the form of the leaderboard's device and batch ids.
std::string randomLowercaseUUID();

// A uniform double in [lower, upper), from the system random source.
//
// x = width * u + lower with u = unitFromWord(word); when rounding makes x
// equal upper, a fresh word is drawn. A range that is empty, reversed, or of
// infinite or undefined width draws nothing and gives lower.
double uniformDouble(double lower, double upper);

// The same from a caller-owned SplitMix64 state, which is left advanced past
// every word the call used (one, or more when x had to be drawn again).
double uniformDouble(double lower, double upper, SplitMix64& generator);

// An index drawn uniformly from 0 ... count - 1 with the system random
// source; every index is equally likely (no modulo bias). A count of 0
// gives 0.
std::size_t systemRandomIndex(std::size_t count);

// Shuffles in place from the back: for i from the last index down to 1,
// j = generator.nextModulo(i + 1), and entries i and j swap when they differ.
// Fewer than two entries draw nothing.
template <std::ranges::random_access_range Range>
void shuffleFromBack(Range&& items, SplitMix64& generator) {
  const auto count = static_cast<std::uint64_t>(std::ranges::size(items));
  if (count < 2) return;
  auto first = std::ranges::begin(items);
  using Difference = std::iter_difference_t<decltype(first)>;
  for (std::uint64_t i = count - 1; i >= 1; --i) {
    const std::uint64_t j = generator.nextModulo(i + 1);
    if (j != i) {
      using std::swap;
      swap(first[static_cast<Difference>(i)], first[static_cast<Difference>(j)]);
    }
  }
}

// 64-bit FNV-1a over bytes: h = offset basis; for each byte, h = (h ^ byte) *
// prime, modulo 2^64. The empty input gives the offset basis.
constexpr std::uint64_t fnv1a64(std::string_view bytes) {
  std::uint64_t hash = 0xcbf29ce484222325ULL;
  for (const char c : bytes) {
    hash ^= static_cast<std::uint8_t>(c);
    hash *= 0x100000001b3ULL;
  }
  return hash;
}

// The stable name hash: FNV-1a 64 of the text's UTF-8 bytes. The same text
// gives the same value in every process and on every machine; it seeds the
// per-name generators and picks entries by name (hash modulo a list length).
constexpr std::uint64_t stableHash(std::string_view utf8Text) { return fnv1a64(utf8Text); }

}  // namespace tarnwick
