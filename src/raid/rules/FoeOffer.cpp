#include "raid/rules/FoeOffer.h"

#include <algorithm>
#include <cmath>

#include "raid/rules/FoeSkill.h"
#include "support/NumberFormat.h"

namespace tarnwick {

namespace {

// ---- difficulty band and foe health
//
// Minimal copy of the run engine's difficulty bands, band progress and foe
// health curve, which the offers price their health by. Replace with the
// engine's own functions when the run engine lands; keep the arithmetic
// step for step until then.

constexpr int kBandStart[] = {1, 60, 120, 180, 240};
constexpr int kLegacyBandStart[] = {1, 60, 110, 150, 180};
constexpr int kLegacyBandEnd[] = {60, 110, 150, 180, 200};
constexpr int kTopLevel = 300;

// The growth step above level 100: 1.1 − 1.0 as computed in double
// precision (0.10000000000000009), not 0.1.
constexpr double kGrowthStep = 1.1 - 1.0;

// How far the level has come through its band: without a difficulty
// (level − 1) ÷ 99, not capped; with rank r from the climb start (the rank's
// band start when absent) to the band's end, clamped to 0 ... 1.
double bandProgress(int64_t level, int rank, bool withoutDifficulty, std::optional<int> climbFrom) {
  if (withoutDifficulty) return static_cast<double>(std::max<int64_t>(level, 1) - 1) / 99.0;
  const auto r = static_cast<std::size_t>(rank);
  const int64_t start = climbFrom ? *climbFrom : kBandStart[r];
  int64_t end = r == 4 ? kTopLevel : kBandStart[r + 1];
  if (start < kBandStart[r] && start == kLegacyBandStart[r]) end = kLegacyBandEnd[r];
  const int64_t width = end - start;
  const double divisor = width < 2 ? 1.0 : static_cast<double>(width);
  return std::clamp(static_cast<double>(level - start) / divisor, 0.0, 1.0);
}

double foeHealth(int64_t level, int rank, bool withoutDifficulty, std::optional<int> climbFrom) {
  const int64_t capped = std::min<int64_t>(std::max<int64_t>(level, 1), 100);
  const double growth = std::pow(1.1, static_cast<double>(capped - 1));
  const double above = 1.0 + kGrowthStep * static_cast<double>(std::max<int64_t>(0, level - 100));
  const double base = 7.0 * growth * above;
  const double progress = bandProgress(level, rank, withoutDifficulty, climbFrom);
  return base * (1.0 + 0.3 * std::min(progress, 1.0));
}

// The skill weights that price a foe's experience.
double skillWeight(FoeSkill::Case which) {
  switch (which) {
    case FoeSkill::Case::brittle: return -0.15;
    case FoeSkill::Case::warded: return -0.05;
    case FoeSkill::Case::armored: return 0.15;
    case FoeSkill::Case::regenerating: return 0.05;
    case FoeSkill::Case::frenzied: return 0;
    case FoeSkill::Case::venomous: return 0;
    case FoeSkill::Case::evasive: return 0.05;
    case FoeSkill::Case::hexing: return -0.05;
    case FoeSkill::Case::ironhide: return 0.15;
    case FoeSkill::Case::relentless: return 0.05;
  }
  return 0;
}

}  // namespace

std::string FoeOffer::id() const { return worldEvent ? "world-event-" + worldEvent->id : name; }

double FoeOffer::maxHealth(RunLength length) const {
  const bool withoutDifficulty = !difficulty.has_value();
  const int rank = std::clamp(difficulty.value_or(0), 0, 4);
  const bool full = length == RunLength::full;
  double e = 0;
  if (isPrologue()) {
    e = full ? 2.0 : 0.15;
  } else {
    const double p = std::min(bandProgress(level, rank, withoutDifficulty, climbFrom), 1.0);
    if (full) {
      e = 55.0 + 10.0 * p;
    } else {
      const double span = 0.35 - 0.3;
      e = 0.3 + span * p;
    }
    if (withoutDifficulty) e *= 1.0 + 0.004 * static_cast<double>(std::max<int64_t>(0, int64_t{level} - 100));
  }
  const double health = e * 120.0 * foeHealth(level, rank, withoutDifficulty, climbFrom) * healthFactor(threat);
  return roundHalfAwayFromZero(health);
}

double FoeOffer::skillFactor() const {
  double sum = 0;
  for (const FoeSkill& skill : FoeSkill::dealt(name, FoeSkill::count(level, threat))) sum += skillWeight(skill.which());
  return std::max(0.8, 1.0 + sum);
}

int64_t FoeOffer::experience() const {
  const double base = experienceBase(threat);
  const int64_t l = std::max<int64_t>(level, 1) - 1;
  const int64_t n = l * 6 / 5 + 72;
  double a = base;
  if (difficulty) {
    const double ld = static_cast<double>(l);
    const double nd = static_cast<double>(n);
    if (*difficulty <= 0) {
      a = (1.0 - 0.35 * std::min(ld / 59.0, 1.0)) * 3.6 * nd * (base / 600.0);
    } else {
      a = (1.0 - 0.35 * std::min(ld / 299.0, 1.0)) * 1.6 * nd * (base / 600.0);
    }
  }
  a *= skillFactor();
  if (isPrologue()) a *= 0.15;
  return roundToInt64(a);
}

void toJson(Json& out, const FoeOffer& offer) {
  JsonObjectBuilder(out)
      .field("name", offer.name)
      .field("level", offer.level)
      .field("threat", offer.threat)
      .field("realmID", offer.realmID)
      .field("reward", offer.reward)
      .field("revealed", offer.revealed)
      .optional("prologue", offer.prologue)
      .optional("difficulty", offer.difficulty)
      .optional("climbFrom", offer.climbFrom)
      .optional("worldEvent", offer.worldEvent);
}

bool fromJson(const Json& in, FoeOffer& offer, JsonDecoder& d) {
  return d.object(in) && d.required(in, "name", offer.name) && d.required(in, "level", offer.level) &&
         d.required(in, "threat", offer.threat) && d.required(in, "realmID", offer.realmID) &&
         d.required(in, "reward", offer.reward) && d.required(in, "revealed", offer.revealed) &&
         d.optional(in, "prologue", offer.prologue) && d.optional(in, "difficulty", offer.difficulty) &&
         d.optional(in, "climbFrom", offer.climbFrom) && d.optional(in, "worldEvent", offer.worldEvent);
}

}  // namespace tarnwick
