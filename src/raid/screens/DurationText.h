// The short duration texts of the raid screens.
//
//   minutesText(125.2);     // "2h 5m" (foe and realm cards: estimated minutes)
//   durationText(90060);    // "1d 1h" (journey and rush times, in seconds)
//
// Every rounding goes through the saturating `roundToInt64`/`truncateToInt64`,
// so a non-finite or huge figure can never overflow an integer conversion.
#pragma once

#include <string>

namespace tarnwick::screens {

// Under one minute the seconds (minutes × 60, halves away from zero) and "s";
// otherwise m = the minutes rounded the same way: under 60 "<m>m", else
// "<m / 60>h <m mod 60>m". 0.999 reads "60s", 59.5 reads "1h 0m". A value
// that is not a number reads "0s".
std::string minutesText(double minutes);

// The whole minutes of max(seconds, 0) (a negative, not-a-number or infinite
// input counts as 0): under a day `minutesText` of them (so anything under a
// minute reads "0s"), else "<days>d <hours>h" with the minutes dropped.
std::string durationText(double seconds);

}  // namespace tarnwick::screens
