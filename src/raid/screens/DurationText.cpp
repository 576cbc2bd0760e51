#include "raid/screens/DurationText.h"

#include <cmath>
#include <cstdint>

#include "support/NumberFormat.h"

namespace tarnwick::screens {

std::string minutesText(double minutes) {
  if (std::isnan(minutes)) minutes = 0;
  if (minutes < 1) return std::to_string(roundToInt64(minutes * 60)) + "s";
  const std::int64_t m = roundToInt64(minutes);
  if (m < 60) return std::to_string(m) + "m";
  return std::to_string(m / 60) + "h " + std::to_string(m % 60) + "m";
}

std::string durationText(double seconds) {
  // truncateToInt64 reads infinity and NaN as 0; the comparison keeps
  // negatives out.
  const double clamped = seconds > 0 ? seconds : 0;
  const std::int64_t minutes = truncateToInt64(clamped / 60);
  constexpr std::int64_t kDay = 1440;
  if (minutes < kDay) return minutesText(static_cast<double>(minutes));
  return std::to_string(minutes / kDay) + "d " + std::to_string((minutes % kDay) / 60) + "h";
}

}  // namespace tarnwick::screens
