// Counters and gold never wrap: additions stop at the ends of the range.
#pragma once

#include <cstdint>
#include <limits>

#include "support/Observable.h"
#include "support/Saturating.h"

namespace tarnwick {

// Adds to an observable counter, stopping at the ends of the range.
inline void addSaturating(Observable<std::int64_t>& counter, std::int64_t amount) {
  counter.set(saturatingAdd(counter.peek(), amount));
}

}  // namespace tarnwick
