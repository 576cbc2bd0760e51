// The raid run's arithmetic of levels: how hero damage and foe health grow,
// how far a level has come through a difficulty band, the experience a level
// needs and the factor a level gap puts on it, the fight-weighted climb of
// levels, and the convention by which the engine reads the rolls it is given.
//
// Everything here is a pure function of its arguments. Levels are 64-bit and
// read as at least 1 where the formulas say so.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "raid/engine/RaidDifficulty.h"

namespace tarnwick {

// The growth step above level 100: 1.1 − 1.0 as computed in doubles, which
// is 0.10000000000000009 and not the literal 0.1.
inline constexpr double kLevelGrowthStep = 1.1 - 1.0;

// g(L) = 1.1^(min(max(L, 1), 100) − 1) × (1 + k × max(0, L − 100)): the
// growth of hero damage with the level.
double levelGrowth(int64_t level);

// The pair that scales hero damage against foe health. Their product is the
// cubic level power ((L − 1) / 30 + 1)^3; a foe's health carries `relative`
// and a stroke's damage the hero's `growth`.
struct LevelCurve {
  double relative = 1;
  double growth = 1;
  friend bool operator==(const LevelCurve&, const LevelCurve&) = default;
};
// (1, 1) below level 2.
LevelCurve levelCurve(int64_t level);

// How far a level has come through its band, 0 ... 1 with a difficulty.
// Without one it is (max(L, 1) − 1) / 99, not clamped (it passes 1 above
// level 100; callers clamp). `climb` is the run's band start, the rank's own
// start when none.
double bandProgress(int64_t level, std::optional<RaidDifficulty> difficulty, std::optional<int64_t> climb);

// The health scale of a foe at a level: 7 × g(L) × (1 + 0.3 × min(progress, 1)).
double foeHealth(int64_t level, std::optional<RaidDifficulty> difficulty, std::optional<int64_t> climb);

// The experience a hero at a level needs for the next one:
// (max(L, 1) − 1) × 6 / 5 + 72 in integer arithmetic.
int64_t experienceNeed(int64_t level);

// The factor on the experience a foe gives for the gap between its level and
// the hero's: up to 4.5 for a foe above the hero (with a difficulty only), 1
// within five levels below, falling to 0.1 at fifteen or more below.
double levelGapFactor(int64_t foeLevel, int64_t heroLevel, bool hasDifficulty);

// The level reached after spending `share` (clamped to 0 ... 1) of the
// summed fight weights from `from` up to `to` − 1, where level l weighs the
// standard fights of the first difficulty it takes. `from` when `to` is not
// above it; `to` when every level was paid for.
int64_t levelAlongCurve(int64_t from, int64_t to, double share);

// ---------------------------------------------------------------- rolls

// The engine draws no random numbers: operations that need chance take a
// list of rolls in 0 ... 1 from the caller and read them by position.
struct Rolls {
  std::span<const double> values;

  Rolls() = default;
  // A list of rolls reads as Rolls; the list must outlive them.
  Rolls(std::span<const double> v) : values(v) {}               // NOLINT(google-explicit-constructor)
  Rolls(const std::vector<double>& v) : values(v) {}            // NOLINT(google-explicit-constructor)
  template <std::size_t N>
  Rolls(const std::array<double, N>& v) : values(v) {}          // NOLINT(google-explicit-constructor)

  std::size_t size() const { return values.size(); }
  // Roll k as given; past the end of the list, the fractional part of
  // k × 0.618034 (with the sign of the product).
  double raw(std::size_t k) const;
  // Roll k clamped: 0 or below counts as 0, above 0.999999 as 0.999999.
  double operator[](std::size_t k) const;
  // An index among n entries by roll k: min(n − 1, trunc(n × roll)); 0 for
  // no entries.
  std::size_t pick(std::size_t k, std::size_t n) const;
};

// A roll clamped to 0 ... 0.999999 (a NaN counts as 0).
double clampRoll(double roll);
// min(n − 1, trunc(n × clamped roll)); 0 for n = 0.
std::size_t pickIndex(std::size_t n, double roll);

}  // namespace tarnwick
