#include "server/ServerDate.h"

#include <charconv>
#include <chrono>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace tarnwick {

namespace {

using namespace std::chrono;

constexpr double kMinUnix = -62167219200.0;  // 0000-01-01T00:00:00Z
constexpr double kMaxUnix = 253402300800.0;  // 10000-01-01T00:00:00Z

// Reads exactly `count` digits at `at` and moves past them.
std::optional<int> digits(std::string_view text, std::size_t& at, std::size_t count) {
  if (at + count > text.size()) return std::nullopt;
  int value = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const char c = text[at + i];
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  at += count;
  return value;
}

bool literal(std::string_view text, std::size_t& at, char expected) {
  if (at >= text.size() || text[at] != expected) return false;
  ++at;
  return true;
}

}  // namespace

std::string formatServerDate(Date date) {
  const double unix = date.unixSeconds();
  if (!std::isfinite(unix) || unix < kMinUnix || unix >= kMaxUnix) return {};
  // The last half-millisecond of 9999 would round into year 10000, which no
  // reader takes: it is written as the year's last millisecond.
  const auto millis = static_cast<long long>(std::llround(std::min(unix * 1000.0, kMaxUnix * 1000.0 - 1)));
  const sys_time<milliseconds> at{milliseconds(millis)};
  const sys_days day = floor<days>(at);
  const year_month_day ymd{day};
  const hh_mm_ss<milliseconds> time{at - day};
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d.%03dZ", static_cast<int>(ymd.year()),
                static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                static_cast<int>(time.seconds().count()), static_cast<int>(time.subseconds().count()));
  return text;
}

std::optional<Date> parseServerDate(std::string_view text) {
  std::size_t at = 0;
  const auto y = digits(text, at, 4);
  if (!y || !literal(text, at, '-')) return std::nullopt;
  const auto mo = digits(text, at, 2);
  if (!mo || !literal(text, at, '-')) return std::nullopt;
  const auto d = digits(text, at, 2);
  if (!d || !literal(text, at, 'T')) return std::nullopt;
  const auto h = digits(text, at, 2);
  if (!h || !literal(text, at, ':')) return std::nullopt;
  const auto mi = digits(text, at, 2);
  if (!mi || !literal(text, at, ':')) return std::nullopt;
  const auto s = digits(text, at, 2);
  if (!s) return std::nullopt;

  double fraction = 0;
  if (literal(text, at, '.')) {
    const std::size_t first = at;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
    if (at == first) return std::nullopt;
    // from_chars ignores the process locale, whose decimal mark may not be ".".
    const std::string decimal = "0." + std::string(text.substr(first, at - first));
    std::from_chars(decimal.data(), decimal.data() + decimal.size(), fraction);
  }

  int offsetMinutes = 0;
  if (!literal(text, at, 'Z')) {
    if (at >= text.size() || (text[at] != '+' && text[at] != '-')) return std::nullopt;
    const int sign = text[at] == '-' ? -1 : 1;
    ++at;
    const auto oh = digits(text, at, 2);
    if (!oh || !literal(text, at, ':')) return std::nullopt;
    const auto om = digits(text, at, 2);
    if (!om || *oh > 23 || *om > 59) return std::nullopt;
    offsetMinutes = sign * (*oh * 60 + *om);
  }
  if (at != text.size()) return std::nullopt;

  const year_month_day ymd{year(*y), month(static_cast<unsigned>(*mo)), day(static_cast<unsigned>(*d))};
  if (!ymd.ok() || *h > 23 || *mi > 59 || *s > 59) return std::nullopt;
  const double wholeSeconds = static_cast<double>(sys_days(ymd).time_since_epoch().count()) * 86400.0 +
                              *h * 3600.0 + *mi * 60.0 + *s - offsetMinutes * 60.0;
  return Date::fromUnix(wholeSeconds + fraction);
}

}  // namespace tarnwick
