// Stand-in for the run engine's run length: a full run or a short test run.
// Kept apart from the other engine records because the foe offers, which the
// run record holds, price their health by it.
#pragma once

#include <span>

#include "support/Json.h"

namespace tarnwick::standin {

enum class RunLength { full, test };

inline std::span<const EnumName<RunLength>> jsonEnumNames(RunLength) {
  static constexpr EnumName<RunLength> names[] = {{RunLength::full, "full"}, {RunLength::test, "test"}};
  return names;
}

}  // namespace tarnwick::standin

namespace tarnwick {
using standin::RunLength;
}  // namespace tarnwick
