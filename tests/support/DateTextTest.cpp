#include "support/DateText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace tarnwick {
namespace {

using P = RelativeDatePresentation;

// 2021-03-10T12:00:00Z, a Wednesday far from any daylight-saving change.
constexpr Date kNow{637070400};
constexpr double kMinute = 60, kHour = 3600, kDay = 86400;

TEST(RelativeDateText, CountsInTheLargestUnitWithAWholeCount) {
  struct Case {
    double offset;
    P presentation;
    const char* text;
  };
  const std::vector<Case> cases{
      {-2 * kHour, P::numeric, "2 hours ago"},
      {kMinute, P::numeric, "in 1 minute"},
      {59, P::numeric, "in 59 seconds"},
      {-kHour, P::numeric, "1 hour ago"},
      {90 * kMinute, P::numeric, "in 1 hour"},  // a part of the next unit does not round up
      {kDay, P::numeric, "in 1 day"},           // numeric never says "tomorrow"
      {-10 * kDay, P::numeric, "1 week ago"},
      {kDay, P::named, "tomorrow"},
      {-kDay, P::named, "yesterday"},
      {3 * kDay, P::named, "in 3 days"},
      {23 * kHour, P::named, "in 23 hours"},  // not a whole day yet
      {0.6, P::numeric, "in 0 seconds"},      // fractions of a second count for nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(relativeDateText(kNow.addingSeconds(c.offset), kNow, c.presentation, "en_US", "UTC"), c.text);
  }
}

TEST(RelativeDateText, CountsDaysOnTheCalendarOfTheTimeZone) {
  // Noon to noon across New York's spring change is one day of 23 hours.
  const Date noonBefore{637347600};  // 2021-03-13T17:00Z, 12:00 EST
  const Date noonAfter{637430400};   // 2021-03-14T16:00Z, 12:00 EDT
  EXPECT_EQ(relativeDateText(noonAfter, noonBefore, P::named, "en_US", "America/New_York"), "tomorrow");
  EXPECT_EQ(relativeDateText(noonAfter, noonBefore, P::named, "en_US", "UTC"), "in 23 hours");
}

TEST(RelativeDateText, ADateThatIsNotFiniteGivesNoText) {
  const Date never{std::numeric_limits<double>::quiet_NaN()};
  EXPECT_EQ(relativeDateText(never, kNow, P::numeric, "en_US", "UTC"), "");
  EXPECT_EQ(relativeDateText(kNow, never, P::named, "en_US", "UTC"), "");
}

TEST(ShortTimeText, ReadsTheTimeOfDayInTheZoneWithoutADate) {
  // kNow is noon in UTC, seven in the morning in New York.
  EXPECT_EQ(shortTimeText(kNow, "en_US", "UTC"), "12:00\u202fPM");
  EXPECT_EQ(shortTimeText(kNow.addingSeconds(3 * kHour + 45 * kMinute), "de_DE", "UTC"), "15:45");
  EXPECT_EQ(shortTimeText(kNow, "en_US", "America/New_York"), "7:00\u202fAM");
  EXPECT_EQ(shortTimeText(Date{std::numeric_limits<double>::quiet_NaN()}, "en_US", "UTC"), "");
}

}  // namespace
}  // namespace tarnwick

namespace tarnwick {
namespace {

TEST(MediumDateText, NamesTheDayInTheLocaleOnTheCalendarOfTheTimeZone) {
  const Date midnight = Date::fromUnix(1748908800);  // 2025-06-03T00:00:00Z
  EXPECT_EQ(mediumDateText(midnight, "en_US", "UTC"), "Jun 3, 2025");
  // Still the evening before on the American west coast.
  EXPECT_EQ(mediumDateText(midnight, "en_US", "America/Los_Angeles"), "Jun 2, 2025");
  EXPECT_EQ(mediumDateText(midnight, "de_DE", "UTC"), "03.06.2025");
  EXPECT_EQ(mediumDateText(Date{std::numeric_limits<double>::quiet_NaN()}, "en_US", "UTC"), "");
}

}  // namespace
}  // namespace tarnwick
