#include "support/Calendar.h"

#include <unicode/gregocal.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>
#include <unicode/ucal.h>
#include <unicode/unistr.h>

#include <cmath>

namespace tarnwick {

namespace {

// ICU's calendar covers about +-5.8 million years around 1970; it would clamp
// (not refuse) anything beyond, so such dates are turned away first.
constexpr double kMaxAbsMillis = 183882168921600000.0;

std::string idOf(const icu::TimeZone& zone) {
  icu::UnicodeString id;
  zone.getID(id);
  std::string out;
  id.toUTF8String(out);
  return out;
}

bool isUnknown(const icu::TimeZone& zone) {
  icu::UnicodeString id;
  zone.getID(id);
  return id == icu::UnicodeString(UCAL_UNKNOWN_ZONE_ID);
}

// A date split into whole milliseconds for ICU and the fraction of a second
// below them, so that arithmetic on whole seconds stays exact.
struct SplitDate {
  double millis = 0;
  double fraction = 0;
};

std::optional<SplitDate> split(Date date) {
  const double seconds = date.secondsSinceReference;
  if (!std::isfinite(seconds)) return std::nullopt;
  const double whole = std::floor(seconds);
  SplitDate out{(whole + Date::kUnixOffset) * 1000.0, seconds - whole};
  if (std::fabs(out.millis) > kMaxAbsMillis) return std::nullopt;
  return out;
}

Date fromMillis(double millis, double fraction = 0) {
  return Date{millis / 1000.0 - Date::kUnixOffset + fraction};
}

// The local calendar day a date falls on, in ICU's field terms.
struct LocalDay {
  int32_t era = 1;
  int32_t year = 1;
  int32_t month = 0;  // ICU months count from 0
  int32_t day = 1;
  int32_t weekday = UCAL_SUNDAY;
};

}  // namespace

struct LocalCalendar::Impl {
  std::string zoneId;
  std::unique_ptr<icu::GregorianCalendar> calendar;

  static std::unique_ptr<Impl> make(icu::TimeZone* adoptedZone) {
    auto impl = std::make_unique<Impl>();
    impl->zoneId = idOf(*adoptedZone);
    UErrorCode status = U_ZERO_ERROR;
    impl->calendar =
        std::make_unique<icu::GregorianCalendar>(adoptedZone, icu::Locale::getRoot(), status);
    if (U_FAILURE(status)) return nullptr;
    impl->calendar->setFirstDayOfWeek(UCAL_MONDAY);
    impl->calendar->setMinimalDaysInFirstWeek(4);
    impl->calendar->setLenient(true);
    return impl;
  }

  std::unique_ptr<Impl> clone() const {
    auto copy = std::make_unique<Impl>();
    copy->zoneId = zoneId;
    copy->calendar.reset(static_cast<icu::GregorianCalendar*>(calendar->clone()));
    return copy;
  }

  bool setTime(double millis) {
    UErrorCode status = U_ZERO_ERROR;
    calendar->setTime(millis, status);
    return U_SUCCESS(status);
  }

  std::optional<int32_t> field(UCalendarDateFields which) {
    UErrorCode status = U_ZERO_ERROR;
    const int32_t value = calendar->get(which, status);
    if (U_FAILURE(status)) return std::nullopt;
    return value;
  }

  std::optional<LocalDay> localDay(Date date) {
    const auto at = split(date);
    if (!at || !setTime(at->millis)) return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    LocalDay day;
    day.era = calendar->get(UCAL_ERA, status);
    day.year = calendar->get(UCAL_YEAR, status);
    day.month = calendar->get(UCAL_MONTH, status);
    day.day = calendar->get(UCAL_DATE, status);
    day.weekday = calendar->get(UCAL_DAY_OF_WEEK, status);
    if (U_FAILURE(status)) return std::nullopt;
    return day;
  }

  // The first instant at which the wall clock shows the given day (the day of
  // the month may run past the month's end; the calendar is lenient). A
  // midnight that is skipped resolves to the moment the clocks jump; one that
  // occurs twice resolves to the earlier (or, with `laterOfRepeated`, the
  // later) occurrence.
  std::optional<double> midnightOf(const LocalDay& day, int32_t dayOffset,
                                   bool laterOfRepeated = false) {
    calendar->clear();
    calendar->setSkippedWallTimeOption(UCAL_WALLTIME_NEXT_VALID);
    // For a repeated wall time ICU's FIRST is the earlier occurrence and
    // LAST (its default) the later one.
    calendar->setRepeatedWallTimeOption(laterOfRepeated ? UCAL_WALLTIME_LAST
                                                        : UCAL_WALLTIME_FIRST);
    calendar->set(UCAL_ERA, day.era);
    calendar->set(UCAL_YEAR, day.year);
    calendar->set(UCAL_MONTH, day.month);
    calendar->set(UCAL_DATE, day.day + dayOffset);
    calendar->set(UCAL_HOUR_OF_DAY, 0);
    calendar->set(UCAL_MINUTE, 0);
    calendar->set(UCAL_SECOND, 0);
    calendar->set(UCAL_MILLISECOND, 0);
    UErrorCode status = U_ZERO_ERROR;
    const double millis = calendar->getTime(status);
    // Leave the options as ICU's defaults for the other readings.
    calendar->setSkippedWallTimeOption(UCAL_WALLTIME_LAST);
    calendar->setRepeatedWallTimeOption(UCAL_WALLTIME_LAST);
    if (U_FAILURE(status) || std::fabs(millis) > kMaxAbsMillis) return std::nullopt;
    return millis;
  }

  // The first local midnight strictly after `afterMillis`, counting from the
  // day after `day`.
  std::optional<double> nextMidnight(const LocalDay& day, double afterMillis) {
    auto next = midnightOf(day, 1);
    if (next && *next > afterMillis) return next;
    // Only where clocks fall back across midnight can the day after's first
    // midnight lie behind us; its second occurrence, or else the one after,
    // is then the next.
    next = midnightOf(day, 1, /*laterOfRepeated=*/true);
    if (next && *next > afterMillis) return next;
    next = midnightOf(day, 2);
    if (next && *next > afterMillis) return next;
    return std::nullopt;
  }
};

LocalCalendar::LocalCalendar(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

LocalCalendar::LocalCalendar(const LocalCalendar& other) : impl_(other.impl_->clone()) {}

LocalCalendar& LocalCalendar::operator=(const LocalCalendar& other) {
  if (this != &other) impl_ = other.impl_->clone();
  return *this;
}

LocalCalendar::LocalCalendar(LocalCalendar&&) noexcept = default;
LocalCalendar& LocalCalendar::operator=(LocalCalendar&&) noexcept = default;
LocalCalendar::~LocalCalendar() = default;

LocalCalendar LocalCalendar::utc() {
  auto impl = Impl::make(icu::TimeZone::createTimeZone(icu::UnicodeString("UTC")));
  // ICU builds UTC from built-in data; it cannot fail short of running out
  // of memory, which ends the process anyway.
  return LocalCalendar(std::move(impl));
}

LocalCalendar LocalCalendar::system() {
  icu::TimeZone* zone = icu::TimeZone::detectHostTimeZone();
  if (zone == nullptr) return utc();
  if (isUnknown(*zone)) {
    delete zone;
    return utc();
  }
  auto impl = Impl::make(zone);
  if (!impl) return utc();
  return LocalCalendar(std::move(impl));
}

Result<LocalCalendar, CalendarError> LocalCalendar::inTimeZone(std::string_view zoneId) {
  if (zoneId.empty()) return fail(CalendarError::unknownTimeZone);
  icu::TimeZone* zone = icu::TimeZone::createTimeZone(
      icu::UnicodeString::fromUTF8(icu::StringPiece(zoneId.data(),
                                                    static_cast<int32_t>(zoneId.size()))));
  if (zone == nullptr) return fail(CalendarError::unknownTimeZone);
  if (isUnknown(*zone)) {
    delete zone;
    return fail(CalendarError::unknownTimeZone);
  }
  auto impl = Impl::make(zone);
  if (!impl) return fail(CalendarError::unknownTimeZone);
  return LocalCalendar(std::move(impl));
}

const std::string& LocalCalendar::timeZoneId() const { return impl_->zoneId; }

std::optional<LocalDateTime> LocalCalendar::components(Date date) const {
  const auto at = split(date);
  if (!at || !impl_->setTime(at->millis)) return std::nullopt;
  icu::Calendar& calendar = *impl_->calendar;
  UErrorCode status = U_ZERO_ERROR;
  LocalDateTime out;
  out.year = calendar.get(UCAL_YEAR, status);
  out.month = calendar.get(UCAL_MONTH, status) + 1;
  out.day = calendar.get(UCAL_DATE, status);
  out.hour = calendar.get(UCAL_HOUR_OF_DAY, status);
  out.minute = calendar.get(UCAL_MINUTE, status);
  out.second = calendar.get(UCAL_SECOND, status);
  out.weekday = static_cast<Weekday>(calendar.get(UCAL_DAY_OF_WEEK, status));
  if (U_FAILURE(status)) return std::nullopt;
  return out;
}

std::optional<int> LocalCalendar::minuteOfDay(Date date) const {
  const auto at = split(date);
  if (!at || !impl_->setTime(at->millis)) return std::nullopt;
  const auto hour = impl_->field(UCAL_HOUR_OF_DAY);
  const auto minute = impl_->field(UCAL_MINUTE);
  if (!hour || !minute) return std::nullopt;
  return *hour * 60 + *minute;
}

std::optional<Date> LocalCalendar::startOfDay(Date date) const {
  const auto day = impl_->localDay(date);
  if (!day) return std::nullopt;
  const auto millis = impl_->midnightOf(*day, 0);
  if (!millis) return std::nullopt;
  return fromMillis(*millis);
}

std::optional<Date> LocalCalendar::startOfNextDay(Date date) const {
  const auto at = split(date);
  const auto day = impl_->localDay(date);
  if (!at || !day) return std::nullopt;
  // Midnights fall on whole seconds, so comparing with the whole second of
  // the date is the same as comparing with the date.
  const auto millis = impl_->nextMidnight(*day, at->millis);
  if (!millis) return std::nullopt;
  return fromMillis(*millis);
}

std::optional<DateInterval> LocalCalendar::dayInterval(Date date) const {
  const auto start = startOfDay(date);
  const auto end = startOfNextDay(date);
  if (!start || !end || !(*start < *end)) return std::nullopt;
  return DateInterval{*start, *end};
}

std::optional<DateInterval> LocalCalendar::isoWeekInterval(Date date) const {
  const auto day = impl_->localDay(date);
  if (!day) return std::nullopt;
  const int32_t sinceMonday = (day->weekday - UCAL_MONDAY + 7) % 7;
  const auto start = impl_->midnightOf(*day, -sinceMonday);
  const auto end = impl_->midnightOf(*day, 7 - sinceMonday);
  if (!start || !end || !(*start < *end)) return std::nullopt;
  return DateInterval{fromMillis(*start), fromMillis(*end)};
}

std::optional<IsoWeek> LocalCalendar::isoWeek(Date date) const {
  const auto at = split(date);
  if (!at || !impl_->setTime(at->millis)) return std::nullopt;
  const auto week = impl_->field(UCAL_WEEK_OF_YEAR);
  const auto weekYear = impl_->field(UCAL_YEAR_WOY);
  if (!week || !weekYear) return std::nullopt;
  return IsoWeek{*weekYear, *week};
}

std::optional<Date> LocalCalendar::addingDays(Date date, int days) const {
  const auto at = split(date);
  if (!at || !impl_->setTime(at->millis)) return std::nullopt;
  UErrorCode status = U_ZERO_ERROR;
  impl_->calendar->add(UCAL_DATE, days, status);
  const double millis = impl_->calendar->getTime(status);
  if (U_FAILURE(status) || std::fabs(millis) > kMaxAbsMillis) return std::nullopt;
  return fromMillis(millis, at->fraction);
}

std::optional<std::int64_t> LocalCalendar::dayOrdinalInEra(Date date) const {
  const auto at = split(date);
  if (!at || !impl_->setTime(at->millis)) return std::nullopt;
  const auto era = impl_->field(UCAL_ERA);
  const auto julianDay = impl_->field(UCAL_JULIAN_DAY);
  if (!era || !julianDay || *era != icu::GregorianCalendar::AD) return std::nullopt;
  // The era's first day, asked of the same calendar so that its change date
  // decides (0001-01-01 is a Julian date under ICU's default).
  icu::Calendar& calendar = *impl_->calendar;
  calendar.clear();
  calendar.set(UCAL_ERA, icu::GregorianCalendar::AD);
  calendar.set(1, UCAL_JANUARY, 1);
  const auto eraStart = impl_->field(UCAL_JULIAN_DAY);
  if (!eraStart) return std::nullopt;
  return static_cast<std::int64_t>(*julianDay) - *eraStart + 1;
}

std::string systemTimeZoneId() {
  std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::detectHostTimeZone());
  if (!zone || isUnknown(*zone)) return "UTC";
  return idOf(*zone);
}

}  // namespace tarnwick
