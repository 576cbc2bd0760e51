// One daily or weekly mission: a goal with a target, a gold reward and the
// progress made toward it.
//
// A mission's id is "d" (daily) or "w" (weekly), "-", its period's start in
// whole seconds since 1970, "-" and the id of the template it was made from
// ("d-1718841600-siege-breaker"). Missions stored by earlier versions may end
// in "-attacks", "-letters" or "-damage" instead, and carry no name.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "support/Json.h"

namespace tarnwick {

struct Mission {
  // What a mission counts. Stored by case name; the order is the order of
  // declaration that the catalogue lists its texts in.
  enum class Goal {
    attacks,
    letterAttacks,
    damage,
    keyboardAttacks,
    activeMinutes,
    vowels,
    consonants,
    spaces,
    digits,
    punctuation,
    homeRow,
    upperRow,
    lowerRow,
    balancedHands,
    balancedVowels,
    letterDamage,
    vowelDamage,
    consonantDamage,
  };

  std::string id;
  Goal goal = Goal::attacks;
  std::int64_t target = 1;  // at least 1 (a stored one below is refused); only a rebalance lowers it
  std::int64_t reward = 0;  // gold paid on claim
  std::optional<std::string> name;
  std::int64_t progress = 0;  // 0 ... target
  bool claimed = false;       // set once by a claim, never cleared

  // Progress reached the target and the reward was not taken yet.
  bool isReady() const { return progress >= target && !claimed; }

  // The objective for the goal and target ("Land 3K attacks", "Use each
  // vowel 30 times"), with shares grouped in the current locale or in the
  // locale given (an ICU or BCP 47 id).
  std::string objectiveText() const;
  std::string objectiveText(std::string_view localeId) const;
  // The goal's hint ("Vowels: A E I O U."), or none.
  std::optional<std::string_view> hint() const;

  friend bool operator==(const Mission&, const Mission&) = default;
};

std::span<const EnumName<Mission::Goal>> jsonEnumNames(Mission::Goal);
std::string_view goalName(Mission::Goal goal);

void toJson(Json& out, const Mission& mission);
bool fromJson(const Json& in, Mission& mission, JsonDecoder& d);

}  // namespace tarnwick
