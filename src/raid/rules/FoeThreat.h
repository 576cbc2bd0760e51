// How hard a foe on offer is: its threat class, with the numbers other rules
// take from it.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "support/Json.h"

namespace tarnwick {

enum class FoeThreat { standard, elite, challenge, guardian };

inline constexpr std::array<FoeThreat, 4> allFoeThreats{FoeThreat::standard, FoeThreat::elite,
                                                        FoeThreat::challenge, FoeThreat::guardian};

// The stored name, the case name: "standard", "elite", "challenge", "guardian".
std::string_view rawValue(FoeThreat threat);
std::optional<FoeThreat> foeThreatFromRawValue(std::string_view raw);
// JSON codes a threat as its stored name; any other string fails.
std::span<const EnumName<FoeThreat>> jsonEnumNames(FoeThreat);

// The player text of the threat.
std::string summary(FoeThreat threat);

// The factor on the foe's maximum health: 1.0, 1.4, 0.65, 1.0.
double healthFactor(FoeThreat threat);
// The experience before the level and difficulty factors: 600, 900, 1300, 1300.
int experienceBase(FoeThreat threat);
// Whether the foe gets one more skill than its level gives: elites and guardians.
bool hasExtraSkill(FoeThreat threat);

}  // namespace tarnwick
