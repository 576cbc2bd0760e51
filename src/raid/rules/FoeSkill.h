// Foe skills: up to three per raid foe, each making the foe harder to beat in
// one way. A foe's skills are never stored; they are dealt again from its
// name and skill count by a seeded draw, so a foe has the same skills in every
// run and on every launch, and kept in a process-wide cache.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "heroes/KeyCondition.h"
#include "raid/rules/FoeSkillAffinity.h"
#include "raid/rules/FoeThreat.h"

namespace tarnwick {

class FoeSkill {
 public:
  // The ten skills; brittle and warded carry a key condition.
  enum class Case {
    brittle,       // strokes meeting the condition deal 1.5 ×, all others 0.95 ×
    warded,        // strokes meeting the condition deal 0.8 ×
    armored,       // every stroke deals 0.85 ×
    regenerating,  // after 60 s of silence mends 0.1% a second, up to 5%
    frenzied,      // below half health its blows are 1.5 × as strong
    venomous,      // strikes 1.3 × as often
    evasive,       // strokes at most 0.15 s apart deal 0.85 ×
    hexing,        // the hero's healing from attacks is 0.75 ×
    ironhide,      // non-critical strokes deal 0.9 ×
    relentless,    // its blows are 1.3 × as strong
  };

  static FoeSkill brittle(KeyCondition condition) { return FoeSkill(Case::brittle, std::move(condition)); }
  static FoeSkill warded(KeyCondition condition) { return FoeSkill(Case::warded, std::move(condition)); }
  static FoeSkill armored() { return FoeSkill(Case::armored); }
  static FoeSkill regenerating() { return FoeSkill(Case::regenerating); }
  static FoeSkill frenzied() { return FoeSkill(Case::frenzied); }
  static FoeSkill venomous() { return FoeSkill(Case::venomous); }
  static FoeSkill evasive() { return FoeSkill(Case::evasive); }
  static FoeSkill hexing() { return FoeSkill(Case::hexing); }
  static FoeSkill ironhide() { return FoeSkill(Case::ironhide); }
  static FoeSkill relentless() { return FoeSkill(Case::relentless); }

  Case which() const noexcept { return case_; }
  // The affinity kind that stands for this skill.
  FoeSkillAffinity::Kind kind() const noexcept;
  // The condition of a brittle or warded skill; none for the others.
  const KeyCondition* condition() const noexcept { return condition_ ? &*condition_ : nullptr; }

  // "Brittle", "Warded", ...
  std::string_view title() const;
  // The system symbol image name of the skill's icon.
  std::string_view icon() const;
  // The effect text at the ward value w (the fight stage's skill ward): each
  // drawback is taken at strength 1 − w; the brittle bonus never scales.
  std::string summary(double ward) const;

  // ---- dealing

  // The conditions a warded skill is dealt with: vowels, the home row, the
  // top row, and the key "Space". Built once.
  static std::span<const KeyCondition, 4> wardedConditions();
  // The conditions a brittle skill is dealt with: vowels, the home row, the
  // top row, the bottom row, consonants. Built once.
  static std::span<const KeyCondition, 5> brittleConditions();

  // The number of skills of a foe: one per started 40 levels (a level below 1
  // counts as 1), one more for an elite or a guardian, at most 3.
  static int count(int64_t level, FoeThreat threat);

  // The seeded draw: `count` distinct skills for the name (none for a count
  // below 1), the same on every launch. The seed is the stable hash of the
  // monster's former name, so a renamed monster keeps its skills; the
  // affinities are read from its current name. A foe never has both brittle
  // and warded, and the list for a smaller count begins the list for a
  // larger one.
  static std::vector<FoeSkill> skills(std::string_view name, int count);

  // The skills of a foe from the process-wide cache, drawn on first use.
  // Entries are never removed, so the reference stays valid for the life of
  // the process. Safe from any thread; the game calls it on the main thread.
  static const std::vector<FoeSkill>& dealt(std::string_view name, int count);

  // Same case and, for brittle and warded, equal conditions.
  friend bool operator==(const FoeSkill&, const FoeSkill&) = default;

 private:
  explicit FoeSkill(Case which, std::optional<KeyCondition> condition = std::nullopt)
      : case_(which), condition_(std::move(condition)) {}

  struct DealtKey;

  Case case_;
  std::optional<KeyCondition> condition_;
};

}  // namespace tarnwick
