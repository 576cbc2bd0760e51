// The length of a raid run: a normal run, or a short trial run played
// through the same flow with much shorter fights. Foe offers price their
// health by it.
#pragma once

#include <span>
#include <string_view>

#include "support/Json.h"

namespace tarnwick {

enum class RunLength { full, test };

// "full" or "test".
std::string_view rawValue(RunLength length);
std::span<const EnumName<RunLength>> jsonEnumNames(RunLength);

// The estimated minutes of the prologue's three fights (two standard foes and
// a guardian) for a hero starting at level 1.
double prologueMinutes(RunLength length);

}  // namespace tarnwick
