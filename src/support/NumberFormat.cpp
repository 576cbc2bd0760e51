#include "support/NumberFormat.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace tarnwick {

namespace {

struct CompactUnit {
  double size;
  const char* suffix;
  const char* word;
};

// Smallest first: the walk starts at thousands.
constexpr std::array<CompactUnit, 5> kUnits{{
    {1e3, "K", "thousand"},
    {1e6, "M", "million"},
    {1e9, "B", "billion"},
    {1e12, "T", "trillion"},
    {1e15, "Q", "quadrillion"},
}};

double pow10(int k) {
  double p = 1;
  for (int i = 0; i < k; ++i) p *= 10;
  return p;
}

// Digits of a non-negative whole double, exact for any magnitude (the text of
// counts beyond 2^64 quadrillions is still the double's own integer value).
std::string wholeDigits(double whole) {
  if (whole < 18446744073709551615.0) return std::to_string(static_cast<uint64_t>(whole));
  std::string digits;
  // Repeated division stays exact enough for a display text of such sizes.
  while (whole >= 1) {
    const double q = std::floor(whole / 10);
    int digit = static_cast<int>(whole - q * 10);
    digit = std::clamp(digit, 0, 9);
    digits.insert(digits.begin(), static_cast<char>('0' + digit));
    whole = q;
  }
  return digits.empty() ? "0" : digits;
}

std::string groupDigits(const std::string& digits) {
  std::string out;
  const std::size_t n = digits.size();
  out.reserve(n + n / 3);
  for (std::size_t i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) out.push_back(',');
    out.push_back(digits[i]);
  }
  return out;
}

}  // namespace

double roundHalfAwayFromZero(double value) { return std::round(value); }

namespace {

// A whole double as an int64, held to the type's range; the conversion of a
// value outside it would be undefined.
int64_t saturatingInt64(double whole) {
  if (!std::isfinite(whole)) return 0;
  if (whole >= 9223372036854775807.0) return std::numeric_limits<int64_t>::max();
  if (whole <= -9223372036854775808.0) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(whole);
}

}  // namespace

int64_t roundToInt64(double value) { return saturatingInt64(std::round(value)); }

int64_t truncateToInt64(double value) { return saturatingInt64(std::trunc(value)); }


std::string groupThousands(uint64_t value) { return groupDigits(std::to_string(value)); }

std::string groupThousands(int64_t value) {
  if (value < 0) {
    const uint64_t magnitude = uint64_t(0) - static_cast<uint64_t>(value);
    return "-" + groupDigits(std::to_string(magnitude));
  }
  return groupDigits(std::to_string(static_cast<uint64_t>(value)));
}

std::string formatFixed(double value, int decimals) {
  if (!std::isfinite(value) || value < 0) value = 0;
  if (decimals < 0) decimals = 0;
  const double scale = pow10(decimals);
  const double r = std::round(value * scale);
  const double integerPart = std::floor(r / scale);
  double fraction = r - integerPart * scale;
  if (fraction < 0) fraction = 0;
  std::string text = groupDigits(wholeDigits(integerPart));
  if (decimals == 0) return text;
  auto f = static_cast<uint64_t>(fraction);
  int k = decimals;
  while (k > 0 && f % 10 == 0) {
    f /= 10;
    --k;
  }
  if (k == 0) return text;
  std::string fractionDigits = std::to_string(f);
  while (static_cast<int>(fractionDigits.size()) < k) fractionDigits.insert(fractionDigits.begin(), '0');
  return text + "." + fractionDigits;
}

std::string formatCompactNumber(double value, bool longForm) {
  if (!std::isfinite(value)) return "0";
  const std::string sign = value < 0 ? "-" : "";
  const double a = std::fabs(value);
  if (a < 100) return sign + formatFixed(a, 1);
  if (a < 10000) return sign + groupThousands(static_cast<uint64_t>(std::round(a)));

  for (std::size_t i = 0; i < kUnits.size(); ++i) {
    const CompactUnit& unit = kUnits[i];
    const bool largest = i + 1 == kUnits.size();
    if (!(a < unit.size * 1000) && !largest) continue;
    const double n = a / unit.size;
    const int k = n < 10 ? 2 : (n < 100 ? 1 : 0);
    const double scale = pow10(k);
    // 999.999 thousands would read "1000K": give the unit up for the next.
    if (!largest && std::round(n * scale) >= 1000 * scale) continue;
    std::string text = formatFixed(n, k);
    if (longForm) return sign + text + " " + unit.word;
    return sign + text + unit.suffix;
  }
  return "0";  // not reached: the largest unit always answers
}

}  // namespace tarnwick
