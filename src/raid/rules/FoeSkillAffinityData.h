// The built-in affinity tables behind FoeSkillAffinity, transcribed
// mechanically from the design tables. FoeSkillAffinity wraps them; nothing
// else should read them.
#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "raid/rules/FoeSkillAffinity.h"

namespace tarnwick::affinity_data {

struct RealmKinds {
  std::string_view realmID;
  std::vector<FoeSkillAffinity::Kind> kinds;
};

// By kind, in case order.
extern const std::array<std::span<const std::string_view>, 10> kKeywords;
extern const std::array<FoeSkillAffinity::Fragment, 22> kFragments;
extern const std::array<RealmKinds, 20> kRealmKinds;

}  // namespace tarnwick::affinity_data
