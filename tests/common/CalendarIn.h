// The calendar of a named zone for tests that pin one; a zone that ICU does
// not know fails the test and gives UTC.
#pragma once

#include <gtest/gtest.h>

#include <utility>

#include "support/Calendar.h"

namespace tarnwick::testing {

inline LocalCalendar calendarIn(const char* zone) {
  auto made = LocalCalendar::inTimeZone(zone);
  if (!made) {
    ADD_FAILURE() << "unknown zone " << zone;
    return LocalCalendar::utc();
  }
  return std::move(made).value();
}

}  // namespace tarnwick::testing
