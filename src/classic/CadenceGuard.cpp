#include "classic/CadenceGuard.h"

#include <algorithm>
#include <cmath>

namespace tarnwick {

bool CadenceGuard::check(double now) {
  bool robotic = false;
  // "Not greater" also catches a time that is not a number.
  if (!last_ || !(now > *last_)) {
    count_ = 0;
  } else {
    const double gap = now - *last_;
    if (gap > kLongestGap) {
      count_ = 0;
    } else {
      if (count_ == kWindow) {
        std::copy(gaps_.begin() + 1, gaps_.end(), gaps_.begin());
        --count_;
      }
      gaps_[count_++] = gap;
      robotic = count_ == kWindow && judge();
    }
  }
  last_ = now;
  return robotic;
}

bool CadenceGuard::judge() const {
  constexpr std::size_t kPairs = kWindow - 1;
  std::array<double, kPairs> differences{};
  for (std::size_t i = 0; i < kPairs; ++i) {
    const double a = gaps_[i];
    const double b = gaps_[i + 1];
    differences[i] = std::fabs(a - b) / ((a + b) * 0.5);
  }
  // The twelfth smallest of the 23; the rest need no order.
  constexpr std::size_t kMedian = kPairs / 2;
  std::nth_element(differences.begin(), differences.begin() + kMedian, differences.end());
  return differences[kMedian] < kRoboticJitter;
}

bool operator==(const CadenceGuard& a, const CadenceGuard& b) {
  return std::ranges::equal(a.gaps(), b.gaps()) && a.last_ == b.last_;
}

}  // namespace tarnwick
