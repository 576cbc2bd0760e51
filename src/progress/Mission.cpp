#include "progress/Mission.h"

#include <algorithm>

namespace tarnwick {

namespace {

using Goal = Mission::Goal;

constexpr EnumName<Goal> kGoalNames[] = {
    {Goal::attacks, "attacks"},
    {Goal::letterAttacks, "letterAttacks"},
    {Goal::damage, "damage"},
    {Goal::keyboardAttacks, "keyboardAttacks"},
    {Goal::activeMinutes, "activeMinutes"},
    {Goal::vowels, "vowels"},
    {Goal::consonants, "consonants"},
    {Goal::spaces, "spaces"},
    {Goal::digits, "digits"},
    {Goal::punctuation, "punctuation"},
    {Goal::homeRow, "homeRow"},
    {Goal::upperRow, "upperRow"},
    {Goal::lowerRow, "lowerRow"},
    {Goal::balancedHands, "balancedHands"},
    {Goal::balancedVowels, "balancedVowels"},
    {Goal::letterDamage, "letterDamage"},
    {Goal::vowelDamage, "vowelDamage"},
    {Goal::consonantDamage, "consonantDamage"},
};

}  // namespace

std::span<const EnumName<Mission::Goal>> jsonEnumNames(Mission::Goal) { return kGoalNames; }

std::string_view goalName(Mission::Goal goal) { return enumToName<Goal>(kGoalNames, goal); }

void toJson(Json& out, const Mission& m) {
  JsonObjectBuilder(out)
      .field("id", m.id)
      .field("goal", m.goal)
      .field("target", m.target)
      .field("reward", m.reward)
      .optional("name", m.name)
      .field("progress", m.progress)
      .field("claimed", m.claimed);
}

bool fromJson(const Json& in, Mission& m, JsonDecoder& d) {
  if (!(d.object(in) && d.required(in, "id", m.id) && d.required(in, "goal", m.goal) &&
        d.required(in, "target", m.target) && d.required(in, "reward", m.reward) &&
        d.optional(in, "name", m.name) && d.required(in, "progress", m.progress) &&
        d.required(in, "claimed", m.claimed)))
    return false;
  // A target below 1 would count as done before any play, and progress
  // capped at it would not read back as it was stored: it is refused.
  if (m.target < 1) return d.fail("a mission's target is below 1");
  // Counting adds to the stored progress and takes it from sums: only a
  // progress that play can reach is read back.
  m.progress = std::clamp<std::int64_t>(m.progress, 0, m.target);
  return true;
}

}  // namespace tarnwick
