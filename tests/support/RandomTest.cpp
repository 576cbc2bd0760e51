#include "support/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <set>
#include <vector>

namespace tarnwick {
namespace {

TEST(SplitMix64, MatchesThePublishedSequenceFromSeedZero) {
  SplitMix64 generator(0);
  EXPECT_EQ(generator.next(), 0xE220A8397B1DCDAFULL);
  EXPECT_EQ(generator.state, 0x9E3779B97F4A7C15ULL);
  EXPECT_EQ(generator.next(), 0x6E789E6AA1B965F4ULL);
  EXPECT_EQ(generator.next(), 0x06C45D188009454FULL);
}

TEST(SplitMix64, RestoredStateRepeatsTheSequence) {
  SplitMix64 first(0x1234'5678'9ABC'DEF0ULL);
  first.next();
  SplitMix64 second(first.state);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(first.next(), second.next());
}

TEST(SplitMix64, NextModuloIsThePlainRemainderOfOneDraw) {
  SplitMix64 generator(42);
  EXPECT_EQ(generator.nextModulo(5), 3u);
  EXPECT_EQ(generator.nextModulo(4), 3u);
  EXPECT_EQ(generator.nextModulo(7), 0u);
  EXPECT_EQ(generator.nextModulo(1000), 764u);

  const std::uint64_t before = generator.state;
  EXPECT_EQ(generator.nextModulo(0), 0u);
  EXPECT_EQ(generator.state, before) << "a modulus of 0 must not draw";
}

TEST(UnitFromWord, UsesTheLow53BitsOnly) {
  EXPECT_EQ(unitFromWord(0), 0.0);
  EXPECT_EQ(unitFromWord(0xFFE0'0000'0000'0000ULL), 0.0) << "high 11 bits are dropped";
  EXPECT_EQ(unitFromWord(~std::uint64_t{0}), 1.0 - std::ldexp(1.0, -53));
  EXPECT_EQ(unitFromWord(std::uint64_t{1} << 52), 0.5);
}

TEST(UniformDouble, SeededDrawFromStateZeroGivesTheKnownValue) {
  SplitMix64 generator(0);
  EXPECT_EQ(uniformDouble(0, 1, generator), 0.020535221540219584);
  EXPECT_EQ(generator.state, 0x9E3779B97F4A7C15ULL);

  SplitMix64 viaMember(0);
  EXPECT_EQ(viaMember.nextUnit(), 0.020535221540219584);
}

TEST(UniformDouble, EqualStatesGiveEqualValuesAndStates) {
  SplitMix64 a(99), b(99);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(uniformDouble(-3.0, 7.5, a), uniformDouble(-3.0, 7.5, b));
    EXPECT_EQ(a.state, b.state);
  }
}

TEST(UniformDouble, StaysInsideTheHalfOpenRange) {
  SplitMix64 generator(7);
  struct Range {
    double lower, upper;
  };
  const std::array<Range, 4> ranges{{{0, 1}, {-2, -1}, {10, 10.000001}, {-1e300, 1e300}}};
  for (const Range r : ranges) {
    for (int i = 0; i < 2000; ++i) {
      const double x = uniformDouble(r.lower, r.upper, generator);
      EXPECT_GE(x, r.lower);
      EXPECT_LT(x, r.upper);
    }
  }
  for (int i = 0; i < 200; ++i) {
    const double x = uniformDouble(0, 1);
    EXPECT_GE(x, 0.0);
    EXPECT_LT(x, 1.0);
  }
}

TEST(UniformDouble, DrawsAgainWhenRoundingReachesTheUpperBound) {
  // Between 1 and the next double up, any u above one half rounds to the
  // upper bound and must be drawn again; u of one half or less gives 1.
  const double lower = 1.0;
  const double upper = std::nextafter(1.0, 2.0);
  const std::uint64_t seed = 15;  // its first three words all land above one half

  SplitMix64 replay(seed);
  int wordsNeeded = 0;
  for (;;) {
    ++wordsNeeded;
    if (unitFromWord(replay.next()) <= 0.5) break;
  }
  ASSERT_EQ(wordsNeeded, 4);

  SplitMix64 generator(seed);
  EXPECT_EQ(uniformDouble(lower, upper, generator), lower);
  EXPECT_EQ(generator.state, replay.state) << "the state moves past every word used";
}

TEST(UniformDouble, InvalidRangesDrawNothingAndGiveLower) {
  const double inf = std::numeric_limits<double>::infinity();
  SplitMix64 generator(3);
  EXPECT_EQ(uniformDouble(2, 2, generator), 2.0);
  EXPECT_EQ(uniformDouble(5, 1, generator), 5.0);
  EXPECT_EQ(uniformDouble(0, inf, generator), 0.0);
  EXPECT_EQ(uniformDouble(-std::numeric_limits<double>::max(),
                          std::numeric_limits<double>::max(), generator),
            -std::numeric_limits<double>::max())
      << "finite bounds whose width overflows";
  EXPECT_TRUE(std::isnan(uniformDouble(std::nan(""), 1, generator)));
  EXPECT_EQ(generator.state, 3u);
}

TEST(ShuffleFromBack, MatchesTheSpelledOutSwapsFromANameSeed) {
  std::vector<int> items{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  SplitMix64 generator(stableHash("Kobold"));
  shuffleFromBack(items, generator);
  EXPECT_EQ(items, (std::vector<int>{1, 8, 4, 5, 0, 6, 9, 7, 2, 3}));
}

TEST(ShuffleFromBack, FewerThanTwoEntriesDrawNothing) {
  SplitMix64 generator(11);
  std::vector<int> empty;
  std::array<int, 1> single{4};
  shuffleFromBack(empty, generator);
  shuffleFromBack(single, generator);
  EXPECT_EQ(generator.state, 11u);
  EXPECT_EQ(single[0], 4);

  std::array<int, 2> pair{1, 2};
  shuffleFromBack(pair, generator);
  EXPECT_EQ(generator.state, 11u + 0x9E3779B97F4A7C15ULL) << "two entries take one draw";
}

TEST(SystemRandom, IndexCoversTheRangeAndNothingElse) {
  EXPECT_EQ(systemRandomIndex(0), 0u);
  EXPECT_EQ(systemRandomIndex(1), 0u);
  std::set<std::size_t> seen;
  for (int i = 0; i < 500; ++i) {
    const std::size_t index = systemRandomIndex(3);
    ASSERT_LT(index, 3u);
    seen.insert(index);
  }
  EXPECT_EQ(seen.size(), 3u);
}

TEST(SystemRandom, WordsDiffer) {
  // Sixty-four bits of kernel randomness repeat with negligible probability.
  std::set<std::uint64_t> words;
  for (int i = 0; i < 16; ++i) words.insert(systemRandom64());
  EXPECT_EQ(words.size(), 16u);
}

TEST(Fnv1a64, MatchesPublishedVectors) {
  static_assert(fnv1a64("") == 0xcbf29ce484222325ULL);
  EXPECT_EQ(fnv1a64(""), 0xcbf29ce484222325ULL);
  EXPECT_EQ(fnv1a64("a"), 0xaf63dc4c8601ec8cULL);
  EXPECT_EQ(fnv1a64("foobar"), 0x85944171f73967e8ULL);
}

TEST(StableHash, HashesTheUtf8BytesOfTheText) {
  EXPECT_EQ(stableHash(""), 0xcbf29ce484222325ULL);
  // "é" is the two bytes C3 A9; a signed char must not sign-extend into the hash.
  EXPECT_EQ(stableHash("\xC3\xA9"), 0x0ac21707b7181e01ULL);
  EXPECT_EQ(stableHash("Ogr\xC3\xA9moch"), 0x6be539b44080ae54ULL);
}

}  // namespace
}  // namespace tarnwick
