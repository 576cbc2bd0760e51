// The achievement catalogue: 46 fixed goals that unlock once and stay.
//
// Ten combat goals (bosses, attacks, weapons), one row per letter A to Z,
// then the special keys, the alphabet and the key totals. The catalogue is
// built on first use and never changes; the model measures progress and
// records the ids it unlocks.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace tarnwick {

struct Achievement {
  struct Goal {
    enum class Kind { key, bosses, attacks, weapons, alphabet, keyPresses };
    Kind kind = Kind::bosses;
    std::string keyLabel;  // for Kind::key: the key label counted ("A", "Space", ...)

    friend bool operator==(const Goal&, const Goal&) = default;
  };

  std::string id;
  std::string title;
  std::string detail;
  std::string icon;
  Goal goal;
  int target = 0;

  friend bool operator==(const Achievement&, const Achievement&) = default;

  // All 46 rows in catalogue order.
  static std::span<const Achievement> catalog();
  // Rows 1 to 10: bosses, attacks and weapons.
  static std::span<const Achievement> combatGoals();
  // Rows 11 to 46: keys, the alphabet and key totals.
  static std::span<const Achievement> inputGoals();
  // The letters "A" to "Z", in order.
  static const std::array<std::string, 26>& letters();
  static const Achievement* withID(std::string_view id);
};

}  // namespace tarnwick
