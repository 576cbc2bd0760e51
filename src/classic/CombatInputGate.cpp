#include "classic/CombatInputGate.h"

#include <algorithm>
#include <cmath>

namespace tarnwick {

bool CombatInputGate::accept(bool isAutoRepeat, double t) {
  if (isAutoRepeat || !std::isfinite(t)) return false;
  // Times are appended in arrival order, but a clock may step back; drop every
  // old time wherever it sits, keeping the order of the rest.
  const double horizon = t - kWindow;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < count_; ++i)
    if (times_[i] > horizon) times_[kept++] = times_[i];
  count_ = kept;
  if (count_ >= kCapacity) return false;
  times_[count_++] = t;
  return true;
}

bool operator==(const CombatInputGate& a, const CombatInputGate& b) {
  return std::ranges::equal(a.acceptedTimes(), b.acceptedTimes());
}

}  // namespace tarnwick
