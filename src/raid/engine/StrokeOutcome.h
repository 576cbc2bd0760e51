// What one blow of a raid fight did, and what the current foe's skills make
// of a stroke.
#pragma once

#include <cstdint>
#include <span>

#include "heroes/KeyContext.h"
#include "raid/engine/RunValues.h"
#include "raid/rules/FoeSkill.h"

namespace tarnwick {

// The result of one blow (keystroke, pet or song). A blow that did not happen
// gives no outcome at all.
struct StrokeOutcome {
  double damage = 0;         // before it is capped at the foe's remaining health
  bool critical = false;     // never for pet and song strikes
  bool defeated = false;     // the foe fell and the victory step ran
  int64_t levelsGained = 0;  // in-fight experience and the victory together
  double bonusDamage = 0;    // the class kit's flat and after-critical bonus; a pet's whole strike
  double foeFactor = 1;      // the foe-skill factor applied
  FoeSkillHits skillHits;    // the skills the keystroke blunted or exploited

  friend bool operator==(const StrokeOutcome&, const StrokeOutcome&) = default;
};

// The factor a foe's skills put on one stroke, never below 0.7, with the
// skills that blunted it and those it exploited (bit i for skill i; skills
// past the eighth are ignored).
struct SkillStrokeFactor {
  double factor = 1;
  FoeSkillHits hits;

  friend bool operator==(const SkillStrokeFactor&, const SkillStrokeFactor&) = default;
};

// `x` is the skills' effective strength after the hero's skill ward. Pet and
// song strikes pass `critical` false and ignore the hit sets. Allocates
// nothing.
SkillStrokeFactor foeSkillStrokeFactor(std::span<const FoeSkill> skills, const KeyContext& context, bool critical,
                                       double x) noexcept;

}  // namespace tarnwick
