// The fixed content of the daily and weekly missions: twenty templates in
// three families, the rotation that picks one template per family for a day
// or a week, and the earlier targets used once to rebalance missions stored
// under the previous balance. Constant data and pure functions.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "progress/Mission.h"

namespace tarnwick {

struct MissionCatalog {
  MissionCatalog() = delete;

  // The order in which a period lists its missions.
  enum class Family { workload, typing, damage };

  struct Template {
    std::string_view id;    // the last part of every mission id made from it
    std::string_view name;  // copied into the mission
    Family family = Family::workload;
    Mission::Goal goal = Mission::Goal::attacks;
    std::int64_t daily = 0;   // target of a daily mission
    std::int64_t weekly = 0;  // target of a weekly mission
    bool scalesDamage = false;  // the target is multiplied by the damage factor

    std::int64_t target(bool weekly) const { return weekly ? this->weekly : daily; }
  };

  // The targets a template had before the current balance.
  struct LegacyTargets {
    std::int64_t daily = 0;
    std::int64_t weekly = 0;

    std::int64_t target(bool weekly) const { return weekly ? this->weekly : daily; }
    friend bool operator==(const LegacyTargets&, const LegacyTargets&) = default;
  };

  // The twenty templates; within a family this is the rotation order.
  static std::span<const Template> templates();

  // One template per family, in family order, for a rotation index: the
  // family's entry at the index's non-negative remainder by the family's size
  // (4 workload, 11 typing, 5 damage). Consecutive indexes step through each
  // family one entry at a time.
  static std::array<const Template*, 3> pick(std::int64_t rotationIndex);

  // The earlier targets of a template id, or none.
  static std::optional<LegacyTargets> legacyTargets(std::string_view templateID);

  // The template a stored mission id was made from: the first template whose
  // id ends the mission id after a "-", else by the old endings ("-attacks"
  // is "steady-assault", "-letters" "letter-legion", "-damage"
  // "siege-breaker"), else none.
  static const Template* templateForMissionID(std::string_view missionID);
};

}  // namespace tarnwick
