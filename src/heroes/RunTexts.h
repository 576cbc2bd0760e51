// Number texts shared by the raid rules, the kit lines and the run screens.
//
// Two families of decimal texts exist: the one-decimal form in the fixed en_US
// marks (kit, skill, boon and difficulty texts) and the same form in the
// player's own locale (item effect texts, percentages). Both are written by our
// own code from the shortest decimal that reads back as the same double, so the
// digits never depend on a platform formatter.
//
// Ties: a number whose shortest decimal ends exactly on a half of the last
// kept place rounds half to even, as the platform formatters the texts were
// written for do: 0.25 -> "0.2", 0.35 -> "0.4", 0.45 -> "0.4", 2.5 at no
// fraction digits -> "2". Digits beyond the shortest decimal do not count:
// 0.45 is stored as 0.4500000000000000111..., yet reads "0.4".
// Percent texts instead take share × 100 to the nearest whole number with
// halves away from zero (support/NumberFormat.h), as the rules require.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "support/NumberFormat.h"

namespace tarnwick {

struct RoguelikeHero;

// The marks a locale writes numbers with. Digits are always 0-9; groups are of
// three digits.
struct NumberMarks {
  std::string decimal = ".";
  std::string grouping = ",";
  std::string minus = "-";

  friend bool operator==(const NumberMarks&, const NumberMarks&) = default;
};

// "." and ",": the fixed marks of the en_US texts.
const NumberMarks& enUSNumberMarks();

// The marks of the player's locale, read once from the process's default
// locale on first use (en_US marks when it cannot be read).
const NumberMarks& currentNumberMarks();

// Replaces the player's marks (the application at start-up, tests).
void setCurrentNumberMarks(NumberMarks marks);

// `value` with 0 to `maxFractionDigits` fraction digits (trailing zeros
// dropped, so a whole value shows none), grouped, rounded as described at the
// top of this file. A value that rounds to zero is written without a minus;
// a non-finite value is written "0".
std::string formatDecimal(double value, int maxFractionDigits, const NumberMarks& marks);

// The digits of `value` grouped with `marks`, with its minus when negative.
std::string formatGroupedInteger(int64_t value, const NumberMarks& marks);

// 0 to 1 fraction digits, en_US marks whatever the player's locale:
// 1.26 -> "1.3", 1 -> "1", 1234.5 -> "1,234.5".
std::string formatOneDecimal(double value);

// The same in the player's locale.
std::string formatOneDecimalCurrentLocale(double value);

// n = share × 100 to the nearest whole number (halves away from zero); "+n%"
// for n >= 0, else "−" (U+2212) and |n|, grouped in the player's locale:
// 0.125 -> "+13%", -0.05 -> "−5%", -0.004 -> "+0%".
std::string formatSignedPercent(double share);

// n as above, grouped in the player's locale, then "%"; a negative n keeps the
// locale's own minus.
std::string formatPercent(double share);

// A minute count as a 24-hour clock time: hours (minute ÷ 60, modulo 24)
// without a leading zero, ":", two-digit minutes: 425 -> "7:05", 1500 -> "1:00".
// A negative count wraps back from midnight (-5 -> "23:55").
std::string formatClockTime(int64_t minutes);

// The help text of a hero class: the hero's name, then its skill lines as
// "• " bullets joined by line breaks (an empty block when it has none), then,
// when a meter text is given, "On the meter: " and that text; the blocks are
// joined by a blank line.
std::string classDescription(const RoguelikeHero& hero, std::optional<std::string_view> meterText);

// The Roman numeral of `value` clamped to 1 ... 7: 0 -> "I", 2 -> "II", 9 -> "VII".
std::string_view romanNumeral(int value);

// Names joined as an English list: "A", "A and B", "A, B, and C".
std::string joinedNames(std::span<const std::string> names);

}  // namespace tarnwick
