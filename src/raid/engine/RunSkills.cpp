// What the current foe's skills make of a stroke and of the hero's healing.

#include <algorithm>
#include <cstddef>

#include "raid/engine/RoguelikeRun.h"
#include "raid/engine/StrokeOutcome.h"

namespace tarnwick {

namespace {

// The drawbacks are taken as the skill texts compute them, in doubles.
constexpr double kBrittleMiss = 1 - 0.95;
constexpr double kWarded = 1 - 0.8;
constexpr double kArmored = 1 - 0.85;
constexpr double kEvasive = 1 - 0.85;
constexpr double kIronhide = 1 - 0.9;

const KeyCondition& evasiveCondition() {
  static const KeyCondition condition = KeyCondition::flowing(0.15);
  return condition;
}

// A blunting factor: folded in, and its bit set when it really bites.
void blunt(SkillStrokeFactor& result, std::size_t bit, double factor) {
  result.factor *= factor;
  if (factor < 0.999) result.hits.blunted = static_cast<uint8_t>(result.hits.blunted | (1u << bit));
}

}  // namespace

SkillStrokeFactor foeSkillStrokeFactor(std::span<const FoeSkill> skills, const KeyContext& context, bool critical,
                                       double x) noexcept {
  SkillStrokeFactor result;
  const std::size_t n = std::min<std::size_t>(skills.size(), 8);
  for (std::size_t i = 0; i < n; ++i) {
    const FoeSkill& skill = skills[i];
    switch (skill.which()) {
      case FoeSkill::Case::brittle:
        if (skill.condition()->matches(context)) {
          result.factor *= 1.5;
          result.hits.exploited = static_cast<uint8_t>(result.hits.exploited | (1u << i));
        } else {
          blunt(result, i, 1 - kBrittleMiss * x);
        }
        break;
      case FoeSkill::Case::warded:
        if (skill.condition()->matches(context)) blunt(result, i, 1 - kWarded * x);
        break;
      case FoeSkill::Case::armored: blunt(result, i, 1 - kArmored * x); break;
      case FoeSkill::Case::evasive:
        if (evasiveCondition().matches(context)) blunt(result, i, 1 - kEvasive * x);
        break;
      case FoeSkill::Case::ironhide:
        if (!critical) blunt(result, i, 1 - kIronhide * x);
        break;
      default: break;
    }
  }
  result.factor = std::max(result.factor, 0.7);
  return result;
}

double RoguelikeRun::hexFactor() const {
  for (const FoeSkill& skill : foeSkills())
    if (skill.which() == FoeSkill::Case::hexing) return 1 - 0.25 * (1 - foeSkillStrength().untouched);
  return 1;
}

}  // namespace tarnwick
