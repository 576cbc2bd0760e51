// Local calendar readings of a Date in a time zone.
//
// The game reads the wall clock in a few ways: the hour and minute of a
// stroke, the start of the local day and the next local midnight (mission
// days, world events, day numbers), ISO-8601 weeks (weekly missions, weekly
// boards in UTC), and adding days in local time. A LocalCalendar is ICU's
// Gregorian calendar (with its default Julian/Gregorian change date, which
// only matters before 1582) in one time zone, with ISO-8601 week rules:
// weeks start on Monday and week 1 is the first with at least four days.
//
// Every reading can be missing, as the platform calendar allows: a date that
// is not finite, or beyond the calendar's range of some million years, gives
// nothing. Callers apply their own fallback (noon for a missing hour, a day
// of 86,400 s for a missing midnight, and so on).
//
// A LocalCalendar is a value; one instance must not be used from two threads
// at once (ICU calendars keep scratch state), copies are independent.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "support/Date.h"
#include "support/Result.h"

namespace tarnwick {

// Day of the week, numbered as ICU and the platform calendar number it.
enum class Weekday {
  sunday = 1,
  monday = 2,
  tuesday = 3,
  wednesday = 4,
  thursday = 5,
  friday = 6,
  saturday = 7,
};

// A date's wall-clock reading in the calendar's zone.
struct LocalDateTime {
  int year = 0;    // the era's year (AD for every date the game meets)
  int month = 0;   // 1 ... 12
  int day = 0;     // 1 ... 31
  int hour = 0;    // 0 ... 23
  int minute = 0;  // 0 ... 59
  int second = 0;  // 0 ... 59, fractions dropped
  Weekday weekday = Weekday::sunday;

  friend bool operator==(const LocalDateTime&, const LocalDateTime&) = default;
};

// An ISO-8601 week: week 1 ... 53 of its week-year, which differs from the
// calendar year in the days around New Year (2021-01-03 is in week 53 of
// 2020; 2024-12-30 is in week 1 of 2025).
struct IsoWeek {
  int weekYear = 0;
  int week = 0;

  friend bool operator==(const IsoWeek&, const IsoWeek&) = default;
};

// A half-open span of time [start, end).
struct DateInterval {
  Date start;
  Date end;

  double durationSeconds() const { return end.secondsSince(start); }
  bool contains(Date date) const { return start <= date && date < end; }
  friend bool operator==(const DateInterval&, const DateInterval&) = default;
};

enum class CalendarError {
  unknownTimeZone,  // not an IANA zone id (nor a "GMT+hh:mm" form) ICU knows
};

class LocalCalendar {
 public:
  // The system's current time zone, read when this is called (a later change
  // of the system zone does not reach an existing calendar). Falls back to
  // UTC when the zone cannot be determined.
  static LocalCalendar system();
  static LocalCalendar utc();
  // A named zone such as "America/New_York" or "UTC".
  static Result<LocalCalendar, CalendarError> inTimeZone(std::string_view zoneId);

  LocalCalendar(const LocalCalendar& other);
  LocalCalendar& operator=(const LocalCalendar& other);
  LocalCalendar(LocalCalendar&&) noexcept;
  LocalCalendar& operator=(LocalCalendar&&) noexcept;
  ~LocalCalendar();

  // The zone's identifier, as given or as the system names it.
  const std::string& timeZoneId() const;

  std::optional<LocalDateTime> components(Date date) const;

  // hour x 60 + minute of the local time: 0 ... 1439.
  std::optional<int> minuteOfDay(Date date) const;

  // The first instant of the local day that holds the date. Where the day's
  // midnight does not exist (a zone that springs forward at 00:00), this is
  // the first existing moment; where it occurs twice, the earlier one.
  std::optional<Date> startOfDay(Date date) const;

  // The next local midnight: the first instant after the date at which the
  // calendar reads 00:00:00, by the same rules as startOfDay. Always later
  // than the date; at 23:59:59 it is one second later.
  std::optional<Date> startOfNextDay(Date date) const;

  // The local day holding the date: from its start to the next day's start
  // (23 or 25 hours long across a daylight-saving change).
  std::optional<DateInterval> dayInterval(Date date) const;

  // The ISO week holding the date: from its Monday's start to the next
  // Monday's start, in local time.
  std::optional<DateInterval> isoWeekInterval(Date date) const;

  std::optional<IsoWeek> isoWeek(Date date) const;

  // The same wall-clock time the given number of local days later (or
  // earlier, for a negative count), so the elapsed time may be 23 or 25 hours
  // across a daylight-saving change. A wall time that does not exist on the
  // target day moves forward by the length of the gap (02:30 on a
  // spring-forward day reads 03:30); one that occurs twice keeps the UTC
  // offset of the starting date. Fractions of a second are kept.
  std::optional<Date> addingDays(Date date, int days) const;

  // The ordinal of the local day holding the date within its era, as ICU's
  // Gregorian calendar counts it with its default Julian/Gregorian change
  // (1582-10-15; days before it are Julian): the day's Julian day number
  // minus that of 0001-01-01 in the same calendar, plus one. 2024-01-01 is
  // day 738,888, two more than a proleptic Gregorian count, and consecutive
  // local days step by one. Every client counts the same local date alike,
  // whatever its zone. Nothing before the era (dates BC), or where the date
  // gives nothing.
  std::optional<std::int64_t> dayOrdinalInEra(Date date) const;

 private:
  struct Impl;
  explicit LocalCalendar(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

// The identifier of the system's current time zone, read afresh on every
// call ("Etc/UTC", "Europe/Berlin"); "UTC" when it cannot be determined.
std::string systemTimeZoneId();

}  // namespace tarnwick
