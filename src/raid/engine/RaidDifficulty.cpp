#include "raid/engine/RaidDifficulty.h"

#include <algorithm>
#include <cmath>

#include "heroes/RunTexts.h"
#include "raid/catalogue/Bestiary.h"
#include "raid/engine/RunCurves.h"
#include "support/NumberFormat.h"

namespace tarnwick {

namespace {

struct RankRow {
  std::string_view name;
  int64_t bandStart;
  int64_t legacyBandStart;
  int64_t legacyBandEnd;
  double blowFactor;
  double ratingLow;
  double ratingHigh;
};

constexpr std::array<RankRow, 5> kRanks{{
    {"Normal", 1, 1, 60, 0.75, 0, 1},
    {"Nightmare", 60, 60, 110, 0.8, 1, 4},
    {"Hell", 120, 110, 150, 0.84, 4, 9},
    {"Inferno", 180, 150, 180, 0.88, 9, 16},
    {"Abyss", 240, 180, 200, 0.95, 16, 1000},
}};

constexpr std::array<std::array<std::string_view, 7>, 5> kDungeonBosses{{
    {"Minotaur", "Manticore", "Basilisk", "Mummy", "Red Dragon Wyrmling", "Young Phoenix"},
    {"Medusa", "Chimera", "Hydra", "Fire Giant", "Bone Golem", "Young Blue Dragon"},
    {"Vampire", "Rakshasa", "Storm Giant", "Prism Hydra", "Undead Phoenix", "Juvenile Kraken", "Adult Black Dragon"},
    {"Balor", "Pit Fiend", "Lich", "Solar", "Leviathan", "Ancient Green Dragon"},
    {"Tarrasque", "Dragon Queen", "Archlich", "Three-Crowned Tyrant", "Ancient Red Dragon", "Chromatic Greatwyrm"},
}};

const RankRow& row(const RaidDifficulty& d) { return kRanks[static_cast<std::size_t>(std::clamp(d.rank, 0, 4))]; }

// Whether a band that starts at `start` keeps the layout of earlier releases.
bool startsOnLegacyBand(const RaidDifficulty& d, int64_t start) {
  return start < d.bandStart() && start == d.legacyBandStart();
}

}  // namespace

const std::array<RaidDifficulty, 5>& RaidDifficulty::all() {
  static constexpr std::array<RaidDifficulty, 5> kAll{RaidDifficulty(0), RaidDifficulty(1), RaidDifficulty(2),
                                                     RaidDifficulty(3), RaidDifficulty(4)};
  return kAll;
}

std::string_view RaidDifficulty::name() const { return row(*this).name; }
int64_t RaidDifficulty::bandStart() const { return row(*this).bandStart; }
int64_t RaidDifficulty::plainBandEnd() const {
  return rank >= maxRank ? topLevel : kRanks[static_cast<std::size_t>(rank) + 1].bandStart;
}
int64_t RaidDifficulty::legacyBandStart() const { return row(*this).legacyBandStart; }
int64_t RaidDifficulty::legacyBandEnd() const { return row(*this).legacyBandEnd; }
double RaidDifficulty::blowFactor() const { return row(*this).blowFactor; }
double RaidDifficulty::gearFactor() const { return 1 + 0.2 * rank; }
double RaidDifficulty::ratingLow() const { return row(*this).ratingLow; }
double RaidDifficulty::ratingHigh() const { return row(*this).ratingHigh; }

int64_t RaidDifficulty::bandEnd(int64_t start) const {
  return startsOnLegacyBand(*this, start) ? legacyBandEnd() : plainBandEnd();
}

int64_t RaidDifficulty::targetLevel(int64_t index, int64_t fights, int64_t start) const {
  const double x = (fights < 2 || index <= 0)
                       ? 0.0
                       : static_cast<double>(std::min(index, fights - 1)) / static_cast<double>(fights - 1);
  const int64_t top = std::max(start, bandEnd(start) - 2);
  int64_t level = 0;
  if (rank == 0) {
    level = levelAlongCurve(start, top, x);
  } else {
    level = start + roundToInt64(x * static_cast<double>(top - start));
  }
  return std::min(level, topLevel);
}

std::span<const double> RaidDifficulty::ratingPool() const {
  static const std::array<std::vector<double>, 5> kPools = [] {
    std::array<std::vector<double>, 5> pools;
    const NameSet& known = Bestiary::knownNames();
    for (const Bestiary::Monster& monster : Bestiary::monsters()) {
      if (!known.contains(monster.name)) continue;
      for (std::size_t r = 0; r < kRanks.size(); ++r)
        if (monster.cr >= kRanks[r].ratingLow && monster.cr < kRanks[r].ratingHigh) pools[r].push_back(monster.cr);
    }
    return pools;
  }();
  return kPools[static_cast<std::size_t>(std::clamp(rank, 0, 4))];
}

double RaidDifficulty::ratingAt(std::span<const double> pool, double share) {
  const double c = static_cast<double>(pool.size());
  const double scaled = std::trunc(c * share);
  const std::size_t index = scaled > 0 ? static_cast<std::size_t>(std::min(scaled, c - 1)) : 0;
  return pool[std::min(index, pool.size() - 1)];
}

RaidDifficulty::RatingWindow RaidDifficulty::ratingWindow(int64_t level) const {
  const auto pool = ratingPool();
  if (pool.empty()) return {ratingLow(), ratingLow()};
  const int64_t start = bandStart();
  const int64_t span = plainBandEnd() - start;
  double a = 0.7;
  double b = 1.3;
  if (span > 0) {
    const double t = static_cast<double>(level - start) / static_cast<double>(span);
    if (!(t >= 0)) {
      a = 0;
      b = 0.3;
    } else if (t < 1) {
      a = std::max(t - 0.3, 0.0);
      b = t + 0.3;
    }
  }
  const double low = ratingAt(pool, a);
  const double high = ratingAt(pool, std::min(b, 1.0) - 0.000000001);
  return {low, std::max(low, high)};
}

std::vector<std::string> RaidDifficulty::dungeonBossNames() const {
  std::vector<std::string> names;
  const NameSet& known = Bestiary::knownNames();
  for (std::string_view name : kDungeonBosses[static_cast<std::size_t>(std::clamp(rank, 0, 4))])
    if (!name.empty() && known.contains(name)) names.emplace_back(name);
  return names;
}

std::string RaidDifficulty::summary() const {
  std::string text = "Enemies of levels " + std::to_string(bandStart()) + "\u2013" + std::to_string(plainBandEnd());
  if (rank == 0) return text;
  return text + ", blows \u00d7" + formatOneDecimal(blowFactor()) + ", gear \u00d7" + formatOneDecimal(gearFactor());
}

}  // namespace tarnwick
