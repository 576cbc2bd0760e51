// A helper that belongs to the raid engine's song rules, kept here in a
// minimal form until the engine's own version lands; then this file goes and
// the callers switch to it.
#pragma once

#include <cstdint>

#include "support/Calendar.h"
#include "support/Date.h"

namespace tarnwick {

// The calendar day of a date as a whole number: the start of its local day in
// seconds since 2001-01-01 00:00 UTC, divided by 86,400 and rounded half away
// from zero. A date the calendar cannot place counts from the date itself.
int64_t dayNumber(Date date, const LocalCalendar& calendar);

}  // namespace tarnwick
