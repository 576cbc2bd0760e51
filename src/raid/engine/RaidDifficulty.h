// A raid run's difficulty: one of five ranks, each with its level band, the
// factors on foe blows and on gear, and the challenge ratings its foes are
// drawn from. A run without a difficulty has none of this (its foes follow
// the hero's level instead).
#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "support/Json.h"

namespace tarnwick {

struct RaidDifficulty {
  static constexpr int maxRank = 4;
  // The highest level of any band, and so of any foe of a run with a difficulty.
  static constexpr int64_t topLevel = 300;

  int rank = 0;  // 0 ... 4

  constexpr RaidDifficulty() = default;
  // The rank clamped to 0 ... 4.
  constexpr explicit RaidDifficulty(int64_t r) : rank(static_cast<int>(r < 0 ? 0 : (r > maxRank ? maxRank : r))) {}

  // Ranks 0 ... 4 in order.
  static const std::array<RaidDifficulty, 5>& all();

  // "Normal", "Nightmare", "Hell", "Inferno", "Abyss".
  std::string_view name() const;
  // The level the band starts at: 1, 60, 120, 180, 240.
  int64_t bandStart() const;
  // The band's last level by the current layout: the next rank's start, 300
  // for the last rank.
  int64_t plainBandEnd() const;
  // The band layout of earlier releases, which runs begun under it keep:
  // starts 1, 60, 110, 150, 180 and ends 60, 110, 150, 180, 200.
  int64_t legacyBandStart() const;
  int64_t legacyBandEnd() const;
  // The factor on the size of foe blows: 0.75, 0.8, 0.84, 0.88, 0.95.
  double blowFactor() const;
  // The factor on item and pet effects: 1 + 0.2 × rank.
  double gearFactor() const;
  // The challenge ratings of the rank's foes, lower bound included, upper
  // bound excluded: [0, 1), [1, 4), [4, 9), [9, 16), [16, 1000).
  double ratingLow() const;
  double ratingHigh() const;

  // The last level of a run's band that starts at `start`: the legacy end
  // when the run began at a legacy start below the current one, else the
  // plain end.
  int64_t bandEnd(int64_t start) const;

  // The foe level a run aims at for fight `index` of `fights` full fights,
  // from the band start `start`: a climb through the band to two levels
  // below its end, along the fight-weighted curve for rank 0 and linearly
  // (halves away from zero) above; at most 300.
  int64_t targetLevel(int64_t index, int64_t fights, int64_t start) const;

  // The challenge ratings of the catalogue's known monsters in the rank's
  // range, in rating order (built once for all ranks).
  std::span<const double> ratingPool() const;
  // The entry of a rating list at a share of its length: index
  // min(count - 1, max(0, trunc(count × share))). The list is not empty.
  static double ratingAt(std::span<const double> pool, double share);

  struct RatingWindow {
    double low = 0;
    double high = 0;
    friend bool operator==(const RatingWindow&, const RatingWindow&) = default;
  };
  // The ratings foes of level `level` are drawn from: a window of 30 % of the
  // rank's pool that slides from its weakest to its strongest monsters as
  // the level crosses the band.
  RatingWindow ratingWindow(int64_t level) const;

  // The candidates for a run's dungeon boss, known monsters only, in table
  // order.
  std::vector<std::string> dungeonBossNames() const;

  // "Enemies of levels 60–120, blows ×0.8, gear ×1.2"; rank 0 gives only
  // the level range.
  std::string summary() const;

  friend constexpr bool operator==(RaidDifficulty, RaidDifficulty) = default;
  friend constexpr auto operator<=>(RaidDifficulty a, RaidDifficulty b) { return a.rank <=> b.rank; }
};

// A difficulty is stored as its bare rank; reading clamps it to 0 ... 4.
template <>
struct JsonCoding<RaidDifficulty> {
  static void encode(Json& out, RaidDifficulty value) { out = value.rank; }
  static bool decode(const Json& in, RaidDifficulty& out, JsonDecoder& d) {
    int64_t raw = 0;
    if (!detail::decodeInteger(in, raw, d)) return false;
    out = RaidDifficulty(raw);
    return true;
  }
};

}  // namespace tarnwick

template <>
struct std::hash<tarnwick::RaidDifficulty> {
  std::size_t operator()(tarnwick::RaidDifficulty d) const noexcept { return std::hash<int>{}(d.rank); }
};
