#include "support/Calendar.h"

#include <gtest/gtest.h>
#include <unicode/gregocal.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "common/CalendarIn.h"

namespace tarnwick {
namespace {

// Instants below are seconds since 2001-01-01 00:00 UTC, each with its UTC
// reading alongside.

using testing::calendarIn;

constexpr Date at(double seconds) { return Date{seconds}; }

TEST(LocalCalendar, ComponentsAcrossDaylightSavingAndYearBoundaries) {
  struct Case {
    const char* zone;
    double instant;
    const char* utc;
    LocalDateTime local;
  };
  using W = Weekday;
  const std::vector<Case> cases{
      {"America/New_York", 637397999, "2021-03-14T06:59:59Z", {2021, 3, 14, 1, 59, 59, W::sunday}},
      {"America/New_York", 637398000, "2021-03-14T07:00:00Z", {2021, 3, 14, 3, 0, 0, W::sunday}},
      {"America/New_York", 657955800, "2021-11-07T05:30:00Z", {2021, 11, 7, 1, 30, 0, W::sunday}},
      {"America/New_York", 657959400, "2021-11-07T06:30:00Z", {2021, 11, 7, 1, 30, 0, W::sunday}},
      {"America/New_York", 631169999, "2021-01-01T04:59:59Z", {2020, 12, 31, 23, 59, 59, W::thursday}},
      {"UTC", 631169999, "2021-01-01T04:59:59Z", {2021, 1, 1, 4, 59, 59, W::friday}},
      {"UTC", 0, "2001-01-01T00:00:00Z", {2001, 1, 1, 0, 0, 0, W::monday}},
      {"UTC", -0.5, "2000-12-31T23:59:59.5Z", {2000, 12, 31, 23, 59, 59, W::sunday}},
      {"UTC", -26481600, "2000-02-29T12:00:00Z", {2000, 2, 29, 12, 0, 0, W::tuesday}},
  };
  for (const Case& c : cases) {
    const auto local = calendarIn(c.zone).components(at(c.instant));
    ASSERT_TRUE(local.has_value()) << c.utc;
    EXPECT_EQ(*local, c.local) << c.utc << " in " << c.zone;
  }
}

TEST(LocalCalendar, MinuteOfDayReadsTheLocalClock) {
  const LocalCalendar newYork = calendarIn("America/New_York");
  EXPECT_EQ(newYork.minuteOfDay(at(637398000)), 180) << "03:00 just after the clocks jump";
  EXPECT_EQ(newYork.minuteOfDay(at(631169999)), 1439);
  EXPECT_EQ(LocalCalendar::utc().minuteOfDay(at(0)), 0);
  EXPECT_EQ(LocalCalendar::utc().minuteOfDay(at(59.9)), 0);
}

TEST(LocalCalendar, DaysStartAtLocalMidnightAndFollowDaylightSaving) {
  struct Case {
    const char* zone;
    double instant;
    double start;
    double length;
    const char* what;
  };
  const std::vector<Case> cases{
      {"America/New_York", 637416000, 637390800, 23 * 3600.0, "spring-forward day is 23 h"},
      {"America/New_York", 657979200, 657950400, 25 * 3600.0, "fall-back day is 25 h"},
      {"America/New_York", 644241600, 644212800, 24 * 3600.0, "an ordinary summer day"},
      {"UTC", 631168000, 631152000, 24 * 3600.0, "UTC New Year's Day"},
      // 2018-11-04 in São Paulo has no 00:00: clocks went from 23:59:59 to 01:00.
      {"America/Sao_Paulo", 563025600, 562993200, 23 * 3600.0, "skipped midnight starts at 01:00"},
      // 2021-11-07 in Havana has 00:00 twice: clocks went back from 01:00.
      {"America/Havana", 657993600, 657950400, 25 * 3600.0, "repeated midnight: the earlier counts"},
  };
  for (const Case& c : cases) {
    const LocalCalendar calendar = calendarIn(c.zone);
    const auto start = calendar.startOfDay(at(c.instant));
    const auto day = calendar.dayInterval(at(c.instant));
    ASSERT_TRUE(start && day) << c.what;
    EXPECT_EQ(start->secondsSinceReference, c.start) << c.what;
    EXPECT_EQ(day->start, *start) << c.what;
    EXPECT_EQ(day->durationSeconds(), c.length) << c.what;
    EXPECT_TRUE(day->contains(at(c.instant))) << c.what;
  }
}

TEST(LocalCalendar, NextMidnightIsStrictlyLater) {
  const LocalCalendar newYork = calendarIn("America/New_York");
  EXPECT_EQ(newYork.startOfNextDay(at(644299199)), at(644299200)) << "23:59:59 gives one second";
  EXPECT_EQ(newYork.startOfNextDay(at(644299199.75)), at(644299200));
  EXPECT_EQ(newYork.startOfNextDay(at(644299200)), at(644299200 + 86400.0))
      << "at midnight itself, the next one";
  EXPECT_EQ(newYork.startOfNextDay(at(637347600)), at(637390800)) << "into the 23 h day";

  // The day before São Paulo's skipped midnight ends when the clocks jump.
  EXPECT_EQ(calendarIn("America/Sao_Paulo").startOfNextDay(at(562950000)), at(562993200));
  // In Havana, during the first pass of 00:00-01:00, the second 00:00 is not
  // a new day; the next midnight is the following day's.
  EXPECT_EQ(calendarIn("America/Havana").startOfNextDay(at(657952200)), at(658040400));
}

TEST(LocalCalendar, IsoWeekNumbersAroundNewYear) {
  struct Case {
    const char* zone;
    double instant;
    const char* utc;
    IsoWeek week;
  };
  const std::vector<Case> cases{
      {"UTC", 631368000, "2021-01-03T12:00Z (Sunday)", {2020, 53}},
      {"UTC", 631411200, "2021-01-04T00:00Z (Monday)", {2021, 1}},
      {"UTC", 820411200, "2026-12-31T12:00Z (Thursday)", {2026, 53}},
      {"UTC", 820497600, "2027-01-01T12:00Z (Friday)", {2026, 53}},
      {"UTC", 757252800, "2024-12-30T12:00Z (Monday)", {2025, 1}},
      {"UTC", 631422000, "2021-01-04T03:00Z", {2021, 1}},
      {"America/New_York", 631422000, "2021-01-04T03:00Z, still Sunday in New York", {2020, 53}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(calendarIn(c.zone).isoWeek(at(c.instant)), c.week) << c.utc << " in " << c.zone;
  }
}

TEST(LocalCalendar, IsoWeeksRunMondayToMondayInLocalTime) {
  const auto utcWeek = LocalCalendar::utc().isoWeekInterval(at(631368000));  // Sunday
  ASSERT_TRUE(utcWeek);
  EXPECT_EQ(utcWeek->start, at(630806400)) << "Monday 2020-12-28";
  EXPECT_EQ(utcWeek->end, at(631411200)) << "Monday 2021-01-04";

  const auto mondayMidnight = LocalCalendar::utc().isoWeekInterval(at(631411200));
  ASSERT_TRUE(mondayMidnight);
  EXPECT_EQ(mondayMidnight->start, at(631411200)) << "a Monday midnight opens its own week";

  // The week of 2021-03-14 in New York loses an hour to daylight saving.
  const auto dstWeek = calendarIn("America/New_York").isoWeekInterval(at(637416000));
  ASSERT_TRUE(dstWeek);
  EXPECT_EQ(dstWeek->start, at(636872400));
  EXPECT_EQ(dstWeek->end, at(637473600));
  EXPECT_EQ(dstWeek->durationSeconds(), 7 * 86400.0 - 3600.0);
}

TEST(LocalCalendar, AddingDaysKeepsTheWallClockAcrossDaylightSaving) {
  struct Case {
    const char* zone;
    double from;
    int days;
    double to;
    const char* what;
  };
  const std::vector<Case> cases{
      {"America/New_York", 637347600, 1, 637430400, "noon to noon over spring-forward (23 h)"},
      {"America/New_York", 637430400, -1, 637347600, "and back"},
      {"America/New_York", 657907200, 1, 657997200, "noon to noon over fall-back (25 h)"},
      {"America/New_York", 637313400, 1, 637399800, "02:30 lands on the missing hour: 03:30"},
      {"America/New_York", 657869400, 1, 657955800, "01:30 EDT onto the repeated hour stays EDT"},
      {"America/New_York", 658045800, -1, 657959400, "01:30 EST back onto it stays EST"},
      {"UTC", 631101600, 1, 631188000, "over New Year"},
      {"UTC", 599529600, 366, 631152000, "through the leap year 2020"},
      {"UTC", 0.25, 1, 86400.25, "fractions of a second are kept"},
  };
  for (const Case& c : cases) {
    const auto result = calendarIn(c.zone).addingDays(at(c.from), c.days);
    ASSERT_TRUE(result) << c.what;
    EXPECT_EQ(result->secondsSinceReference, c.to) << c.what;
  }
}

TEST(LocalCalendar, DatesOutsideTheCalendarGiveNothing) {
  const LocalCalendar utc = LocalCalendar::utc();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  for (const double bad : {nan, inf, -inf, 1e300}) {
    EXPECT_FALSE(utc.components(at(bad)));
    EXPECT_FALSE(utc.minuteOfDay(at(bad)));
    EXPECT_FALSE(utc.startOfDay(at(bad)));
    EXPECT_FALSE(utc.startOfNextDay(at(bad)));
    EXPECT_FALSE(utc.isoWeek(at(bad)));
    EXPECT_FALSE(utc.isoWeekInterval(at(bad)));
    EXPECT_FALSE(utc.addingDays(at(bad), 1));
    EXPECT_FALSE(utc.dayOrdinalInEra(at(bad)));
  }
  const auto farFuture = utc.components(Date::distantFuture());
  ASSERT_TRUE(farFuture);
  EXPECT_EQ(farFuture->year, 4001);
}

TEST(LocalCalendar, ZonesAreNamedOrRefused) {
  EXPECT_EQ(calendarIn("America/New_York").timeZoneId(), "America/New_York");
  EXPECT_EQ(LocalCalendar::utc().timeZoneId(), "UTC");
  EXPECT_FALSE(LocalCalendar::inTimeZone("Not/AZone"));
  EXPECT_FALSE(LocalCalendar::inTimeZone(""));
  EXPECT_TRUE(LocalCalendar::inTimeZone("GMT+05:30"));

  const LocalCalendar original = calendarIn("America/New_York");
  LocalCalendar copy = original;
  EXPECT_EQ(copy.components(at(637398000)), original.components(at(637398000)));
  copy = LocalCalendar::utc();
  EXPECT_EQ(copy.timeZoneId(), "UTC");
  EXPECT_EQ(original.timeZoneId(), "America/New_York");
}

TEST(LocalCalendar, SystemZoneIsReadWhenAsked) {
  const char* saved = std::getenv("TZ");
  const std::optional<std::string> previous = saved ? std::optional<std::string>(saved) : std::nullopt;

  ::setenv("TZ", "America/New_York", 1);
  EXPECT_EQ(systemTimeZoneId(), "America/New_York");
  EXPECT_EQ(LocalCalendar::system().timeZoneId(), "America/New_York");
  ::setenv("TZ", "Europe/Berlin", 1);
  EXPECT_EQ(systemTimeZoneId(), "Europe/Berlin");

  if (previous) {
    ::setenv("TZ", previous->c_str(), 1);
  } else {
    ::unsetenv("TZ");
  }
  EXPECT_FALSE(systemTimeZoneId().empty());
}

// The era ordinal straight from ICU: a Gregorian calendar with its defaults,
// the local date's Julian day less that of 0001-01-01, plus one.
std::int64_t icuOrdinal(const char* zone, double instant) {
  UErrorCode status = U_ZERO_ERROR;
  icu::GregorianCalendar calendar(icu::TimeZone::createTimeZone(zone), icu::Locale::getRoot(), status);
  calendar.setTime((instant + Date::kUnixOffset) * 1000.0, status);
  const std::int64_t day = calendar.get(UCAL_JULIAN_DAY, status);
  calendar.clear();
  calendar.set(1, UCAL_JANUARY, 1);
  const std::int64_t first = calendar.get(UCAL_JULIAN_DAY, status);
  EXPECT_TRUE(U_SUCCESS(status));
  return day - first + 1;
}

TEST(DayOrdinalInEra, CountsLocalDaysAsIcuGregorianDoes) {
  struct Case {
    const char* zone;
    double instant;
    const char* local;
    std::int64_t ordinal;
  };
  const std::vector<Case> cases{
      {"UTC", 725760000, "2024-01-01 00:00", 738888},
      {"UTC", 725846399.5, "2024-01-01 23:59:59.5", 738888},
      {"UTC", 725846400, "2024-01-02 00:00", 738889},
      {"UTC", 0, "2001-01-01 00:00", 730488},
      // 2023-12-31T15:30Z is already New Year's Day in Tokyo, still the
      // last day of the year in UTC and in New York.
      {"Asia/Tokyo", 725729400, "2024-01-01 00:30", 738888},
      {"UTC", 725729400, "2023-12-31 15:30", 738887},
      {"America/New_York", 725729400, "2023-12-31 10:30", 738887},
      // 2020 has 53 ISO weeks: Monday 2020-12-28 opens week 53 and Monday
      // 2021-01-04 week 1 of 2021, whose ordinals divided by 7 are one apart.
      {"UTC", 630806400, "2020-12-28 00:00 (week 53)", 737789},
      {"UTC", 631324800, "2021-01-03 00:00 (week 53)", 737795},
      {"UTC", 631411200, "2021-01-04 00:00 (week 1)", 737796},
      // Across the change of calendars the count runs on without a gap:
      // Julian 1582-10-04 is followed by Gregorian 1582-10-15.
      {"UTC", -13197600000.0, "1582-10-15 00:00", 577738},
      {"UTC", -13197600001.0, "1582-10-04 23:59:59 (Julian)", 577737},
  };
  for (const Case& c : cases) {
    const auto ordinal = calendarIn(c.zone).dayOrdinalInEra(at(c.instant));
    ASSERT_TRUE(ordinal) << c.local;
    EXPECT_EQ(*ordinal, c.ordinal) << c.local << " in " << c.zone;
    EXPECT_EQ(*ordinal, icuOrdinal(c.zone, c.instant)) << c.local << " in " << c.zone;
  }
}

TEST(DayOrdinalInEra, StartsAtOneAndStepsByOneDayAcrossDaylightSaving) {
  // The era opens on Julian 0001-01-01, two days before the proleptic
  // Gregorian 0001-01-01 (-63,113,904,000 s).
  const double eraStart = -63113904000.0 - 2 * 86400.0;
  const LocalCalendar utc = LocalCalendar::utc();
  EXPECT_EQ(utc.dayOrdinalInEra(at(eraStart)), 1);
  EXPECT_EQ(utc.dayOrdinalInEra(at(-63113904000.0)), 3);
  EXPECT_FALSE(utc.dayOrdinalInEra(at(eraStart - 1))) << "the last second before the era";

  const LocalCalendar newYork = calendarIn("America/New_York");
  auto day = newYork.startOfDay(at(637416000));  // 2021-03-14, 23 hours long
  ASSERT_TRUE(day);
  EXPECT_EQ(newYork.dayOrdinalInEra(*day), 737865);
  for (int i = 1; i <= 3; ++i) {
    day = newYork.startOfNextDay(*day);
    ASSERT_TRUE(day);
    EXPECT_EQ(newYork.dayOrdinalInEra(*day), 737865 + i);
  }
}

}  // namespace
}  // namespace tarnwick
