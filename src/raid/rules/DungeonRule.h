// The standing rule of a realm, which bends every fight fought in it: a
// factor on the hero's strokes that meet the rule's key condition and, for
// three of the four rules, a second effect on critical chance or on the foe's
// blows. Pure values and functions; rules are never saved.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "heroes/KeyCondition.h"
#include "heroes/KeyContext.h"
#include "raid/catalogue/NameTables.h"

namespace tarnwick {

class DungeonRule {
 public:
  // The four rules in their order; DungeonRule::hush is a rule.
  enum Value { hush, rot, heat, nightfall };

  constexpr DungeonRule(Value value) : value_(value) {}
  constexpr Value value() const { return value_; }

  // The rule of each of the twenty realm ids, built once on first use.
  static const NameMap<DungeonRule>& byRealm();
  // The rule of a realm id; none for an id outside the table, and then no
  // effect of a rule applies. (The run engine resolves a fight's realm to a
  // catalogue realm first, so it always finds one.)
  static std::optional<DungeonRule> ofRealm(std::string_view realmID);

  // The stroke condition: hush fast strokes (at most 0.2 s apart), rot
  // vowels, heat fast strokes (at most 0.25 s apart), nightfall the clock from
  // 20:00 to 6:00. Built once; the reference stays valid.
  const KeyCondition& condition() const;

  // The factor on a stroke's damage: 0.85, 1.2, 1.3 or 1.25 when the stroke
  // meets the condition, exactly 1 otherwise. Song and pet strikes are judged
  // with a context without key or previous stroke, so only nightfall can
  // change them.
  double factor(const KeyContext& context) const noexcept;

  // Extra critical chance of a keystroke (never of a song or pet strike):
  // 0.15 under hush for a keystroke at least 3 s after the previous stroke,
  // else 0.
  double keystrokeCriticalBonus(const KeyContext& context) const noexcept;
  // The factor on the strength of every foe blow, before the blow cap: 1.15
  // under rot, else 1.
  double foeBlowFactor() const noexcept;
  // What the seconds between two foe blows are divided by: 1.3 under heat,
  // else 1.
  double blowIntervalDivisor() const noexcept;

  // The player text of the rule.
  std::string summary() const;

  friend constexpr bool operator==(DungeonRule, DungeonRule) = default;

 private:
  Value value_;
};

inline constexpr std::array<DungeonRule, 4> allDungeonRules{DungeonRule::hush, DungeonRule::rot,
                                                            DungeonRule::heat, DungeonRule::nightfall};

}  // namespace tarnwick
