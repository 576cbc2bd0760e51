#include "raid/rules/FoeOffer.h"

#include <algorithm>
#include <cmath>

#include "raid/engine/RunCurves.h"
#include "raid/rules/FoeSkill.h"
#include "support/NumberFormat.h"

namespace tarnwick {

namespace {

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
  const std::optional<RaidDifficulty> rank =
      difficulty ? std::optional(RaidDifficulty(*difficulty)) : std::nullopt;
  const std::optional<int64_t> climb = climbFrom ? std::optional<int64_t>(*climbFrom) : std::nullopt;
  const bool withoutDifficulty = !rank;
  const bool full = length == RunLength::full;
  double e = 0;
  if (isPrologue()) {
    e = full ? 2.0 : 0.15;
  } else {
    const double p = std::min(bandProgress(level, rank, climb), 1.0);
    if (full) {
      e = 55.0 + 10.0 * p;
    } else {
      const double span = 0.35 - 0.3;
      e = 0.3 + span * p;
    }
    if (withoutDifficulty) e *= 1.0 + 0.004 * static_cast<double>(std::max<int64_t>(0, int64_t{level} - 100));
  }
  const double health = e * 120.0 * foeHealth(level, rank, climb) * healthFactor(threat);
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
