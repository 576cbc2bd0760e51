// Number texts of the game's own rules (not locale-dependent).
//
// Rounding here is to the nearest with halves away from zero, on the binary
// value given; groups of three digits are separated by ",".
#pragma once

#include <cstdint>
#include <string>

namespace tarnwick {

// Nearest whole number, halves away from zero (std::round).
double roundHalfAwayFromZero(double value);

// Nearest whole number as an integer, saturating at the int64 range;
// non-finite values give 0.
int64_t roundToInt64(double value);

// `value` with its fraction dropped (toward zero), saturating at the int64
// range; non-finite values give 0. For texts that cut a number down to a
// whole one: truncateToInt64(12.9) == 12, truncateToInt64(-0.5) == 0.
int64_t truncateToInt64(double value);

// `value` >= 0 to `decimals` places, halves away from zero, trailing zeros of
// the fraction dropped: formatFixed(7.25, 1) == "7.3", formatFixed(2.0, 2) == "2".
std::string formatFixed(double value, int decimals);

// The digits of `value` with "," between groups of three: 1234567 -> "1,234,567".
std::string groupThousands(int64_t value);
std::string groupThousands(uint64_t value);

// The short text of a large number used on every screen: 12,345 -> "12.3K",
// 999,999 -> "1M"; with `longForm` the unit is a word: "12.3 thousand".
// Non-finite values give "0".
std::string formatCompactNumber(double value, bool longForm = false);

}  // namespace tarnwick
