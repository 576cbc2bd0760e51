#include "heroes/RunTexts.h"

#include <algorithm>

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>

#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include "heroes/RoguelikeHero.h"
#include "support/NumberFormat.h"

namespace tarnwick {

namespace {

std::string groupDigits(std::string_view digits, const std::string& mark) {
  std::string out;
  const std::size_t n = digits.size();
  out.reserve(n + (n / 3) * mark.size());
  for (std::size_t i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) out += mark;
    out.push_back(digits[i]);
  }
  return out;
}

std::string utf8(const icu::UnicodeString& text) {
  std::string out;
  text.toUTF8String(out);
  return out;
}

NumberMarks readDefaultLocaleMarks() {
  UErrorCode status = U_ZERO_ERROR;
  const icu::DecimalFormatSymbols symbols(icu::Locale::getDefault(), status);
  if (U_FAILURE(status)) return enUSNumberMarks();
  NumberMarks marks;
  marks.decimal = utf8(symbols.getConstSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol));
  marks.grouping = utf8(symbols.getConstSymbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol));
  marks.minus = utf8(symbols.getConstSymbol(icu::DecimalFormatSymbols::kMinusSignSymbol));
  if (marks.decimal.empty()) marks.decimal = ".";
  if (marks.minus.empty()) marks.minus = "-";
  return marks;
}

std::optional<NumberMarks>& currentMarksSlot() {
  static std::optional<NumberMarks> slot;
  return slot;
}

std::string magnitudeText(uint64_t magnitude, const NumberMarks& marks) {
  return groupDigits(std::to_string(magnitude), marks.grouping);
}

uint64_t magnitudeOf(int64_t value) {
  return value < 0 ? uint64_t(0) - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
}

}  // namespace

const NumberMarks& enUSNumberMarks() {
  static const NumberMarks marks{".", ",", "-"};
  return marks;
}

const NumberMarks& currentNumberMarks() {
  auto& slot = currentMarksSlot();
  if (!slot) slot = readDefaultLocaleMarks();
  return *slot;
}

void setCurrentNumberMarks(NumberMarks marks) { currentMarksSlot() = std::move(marks); }

std::string formatDecimal(double value, int maxFractionDigits, const NumberMarks& marks) {
  if (!std::isfinite(value)) return "0";
  if (maxFractionDigits < 0) maxFractionDigits = 0;
  const bool negative = std::signbit(value);
  const double magnitude = std::fabs(value);

  // The shortest fixed-notation decimal that reads back as this double. The
  // largest finite double has 309 integer digits.
  char buffer[400];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::fixed);
  if (ec != std::errc()) return "0";
  const std::string_view shortest(buffer, static_cast<std::size_t>(end - buffer));
  const std::size_t point = shortest.find('.');
  std::string whole(shortest.substr(0, point));
  std::string fraction = point == std::string_view::npos ? std::string() : std::string(shortest.substr(point + 1));

  const auto keep = static_cast<std::size_t>(maxFractionDigits);
  if (fraction.size() > keep) {
    const char first = fraction[keep];
    bool beyondHalf = false;
    for (std::size_t i = keep + 1; i < fraction.size(); ++i) beyondHalf = beyondHalf || fraction[i] != '0';
    const char lastKept = keep > 0 ? fraction[keep - 1] : whole.back();
    const bool lastOdd = ((lastKept - '0') % 2) == 1;
    const bool up = first > '5' || (first == '5' && (beyondHalf || lastOdd));
    fraction.resize(keep);
    if (up) {
      // Add one unit of the last kept place, carrying into the whole part.
      bool carry = true;
      for (std::size_t i = fraction.size(); carry && i > 0; --i) {
        if (fraction[i - 1] == '9') {
          fraction[i - 1] = '0';
        } else {
          ++fraction[i - 1];
          carry = false;
        }
      }
      for (std::size_t i = whole.size(); carry && i > 0; --i) {
        if (whole[i - 1] == '9') {
          whole[i - 1] = '0';
        } else {
          ++whole[i - 1];
          carry = false;
        }
      }
      if (carry) whole.insert(whole.begin(), '1');
    }
  }
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();

  const bool zero = fraction.empty() && whole.find_first_not_of('0') == std::string::npos;
  std::string text = negative && !zero ? marks.minus : std::string();
  text += groupDigits(whole, marks.grouping);
  if (!fraction.empty()) {
    text += marks.decimal;
    text += fraction;
  }
  return text;
}

std::string formatGroupedInteger(int64_t value, const NumberMarks& marks) {
  std::string text = value < 0 ? marks.minus : std::string();
  return text + magnitudeText(magnitudeOf(value), marks);
}

std::string formatOneDecimal(double value) { return formatDecimal(value, 1, enUSNumberMarks()); }

std::string formatOneDecimalCurrentLocale(double value) {
  return formatDecimal(value, 1, currentNumberMarks());
}

std::string formatSignedPercent(double share) {
  const int64_t n = roundToInt64(share * 100);
  // U+2212 MINUS SIGN, not the hyphen.
  std::string text = n < 0 ? "\u2212" : "+";
  text += magnitudeText(magnitudeOf(n), currentNumberMarks());
  text += "%";
  return text;
}

std::string formatPercent(double share) {
  return formatGroupedInteger(roundToInt64(share * 100), currentNumberMarks()) + "%";
}

std::string_view romanNumeral(int value) {
  static constexpr std::string_view kNumerals[] = {"I", "II", "III", "IV", "V", "VI", "VII"};
  return kNumerals[std::clamp(value, 1, 7) - 1];
}

std::string formatClockTime(int64_t minutes) {
  // Floored division so that a count before midnight reads as the evening
  // before; for the minutes of a day (0 and up) this is plain division.
  int64_t hours = minutes / 60;
  int64_t rest = minutes % 60;
  if (rest < 0) {
    rest += 60;
    hours -= 1;
  }
  hours %= 24;
  if (hours < 0) hours += 24;
  std::string text = std::to_string(hours) + ":";
  if (rest < 10) text += "0";
  text += std::to_string(rest);
  return text;
}

std::string classDescription(const RoguelikeHero& hero, std::optional<std::string_view> meterText) {
  std::string text = hero.name;
  text += "\n\n";
  bool first = true;
  for (const std::string& line : hero.skillLines()) {
    if (!first) text += "\n";
    first = false;
    text += "\u2022 ";
    text += line;
  }
  if (meterText) {
    text += "\n\nOn the meter: ";
    text += *meterText;
  }
  return text;
}

std::string joinedNames(std::span<const std::string> names) {
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) {
      if (names.size() > 2) text += ",";
      text += i + 1 == names.size() ? " and " : " ";
    }
    text += names[i];
  }
  return text;
}

}  // namespace tarnwick
