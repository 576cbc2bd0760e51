// Counters and gold never wrap: additions stop at the ends of the range.
#pragma once

#include <cstdint>
#include <limits>

#include "support/Observable.h"

namespace tarnwick {

constexpr std::int64_t saturatingAdd(std::int64_t a, std::int64_t b) {
  std::int64_t sum = 0;
  if (__builtin_add_overflow(a, b, &sum))
    return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
  return sum;
}

// Adds to an observable counter, stopping at the ends of the range.
inline void addSaturating(Observable<std::int64_t>& counter, std::int64_t amount) {
  counter.set(saturatingAdd(counter.peek(), amount));
}

}  // namespace tarnwick
