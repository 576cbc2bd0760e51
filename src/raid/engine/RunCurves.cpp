#include "raid/engine/RunCurves.h"

#include <algorithm>
#include <cmath>

namespace tarnwick {

namespace {

constexpr double kGoldenStep = 0.618034;
constexpr double kHighestRoll = 0.999999;

// 1.1^(min(max(L, 1), 100) − 1): the growth up to level 100.
double cappedGrowth(int64_t level) {
  const int64_t capped = std::min<int64_t>(std::max<int64_t>(level, 1), 100);
  return std::pow(1.1, static_cast<double>(capped - 1));
}

// 1 + k × max(0, L − 100): the steady growth beyond.
double growthAbove100(int64_t level) {
  return 1 + kLevelGrowthStep * static_cast<double>(std::max<int64_t>(0, level - 100));
}

double growthOf(int64_t level) { return cappedGrowth(level) * growthAbove100(level); }

// The standard fights of the first difficulty that level l takes.
double fightWeight(int64_t level) {
  const double l = static_cast<double>(std::max<int64_t>(level, 1) - 1);
  return 1 / (3.6 * (1 - 0.35 * std::min(l / 59, 1.0)));
}

}  // namespace

double levelGrowth(int64_t level) { return growthOf(level); }

LevelCurve levelCurve(int64_t level) {
  if (level < 2) return {1, 1};
  const double growth = growthOf(level);
  const double base = static_cast<double>(level - 1) / 30 + 1;
  return {base * base * base / growth, growth};
}

double bandProgress(int64_t level, std::optional<RaidDifficulty> difficulty, std::optional<int64_t> climb) {
  if (!difficulty) return static_cast<double>(std::max<int64_t>(level, 1) - 1) / 99;
  const int64_t start = climb.value_or(difficulty->bandStart());
  const int64_t end = difficulty->bandEnd(start);
  const double p = static_cast<double>(level - start) / static_cast<double>(std::max<int64_t>(end - start, 1));
  return std::clamp(p, 0.0, 1.0);
}

double foeHealth(int64_t level, std::optional<RaidDifficulty> difficulty, std::optional<int64_t> climb) {
  // 7 × 1.1^… × (1 + k × …), multiplied in that order.
  const double base = 7 * cappedGrowth(level) * growthAbove100(level);
  const double p = bandProgress(level, difficulty, climb);
  return base * (1 + 0.3 * std::min(p, 1.0));
}

int64_t experienceNeed(int64_t level) { return (std::max<int64_t>(level, 1) - 1) * 6 / 5 + 72; }

double levelGapFactor(int64_t foeLevel, int64_t heroLevel, bool hasDifficulty) {
  const int64_t d = heroLevel - foeLevel;
  if (d < 0 && hasDifficulty) return 1 + 0.35 * static_cast<double>(std::min<int64_t>(-d, 10));
  if (d < 6) return 1;
  return 0.1 + 0.9 * (1 - std::min(static_cast<double>(d - 5) / 10, 1.0));
}

int64_t levelAlongCurve(int64_t from, int64_t to, double share) {
  if (to <= from) return from;
  double total = 0;
  for (int64_t l = from; l < to; ++l) total += fightWeight(l);
  const double portion = share > 0 ? std::min(share, 1.0) : 0.0;
  double budget = total * portion + 0.000000001;
  for (int64_t l = from; l < to; ++l) {
    const double w = fightWeight(l);
    if (budget < w) return l;
    budget -= w;
  }
  return to;
}

double clampRoll(double roll) {
  if (!(roll > 0)) return 0;
  return roll > kHighestRoll ? kHighestRoll : roll;
}

std::size_t pickIndex(std::size_t n, double roll) {
  if (n == 0) return 0;
  const double scaled = static_cast<double>(n) * clampRoll(roll);
  return std::min(n - 1, static_cast<std::size_t>(scaled));
}

double Rolls::raw(std::size_t k) const {
  if (k < values.size()) return values[k];
  return std::fmod(static_cast<double>(k) * kGoldenStep, 1.0);
}

double Rolls::operator[](std::size_t k) const { return clampRoll(raw(k)); }

std::size_t Rolls::pick(std::size_t k, std::size_t n) const { return pickIndex(n, raw(k)); }

}  // namespace tarnwick
