// The bard's song over elapsed time: the voice a day allows, the beats the
// voiced time is cut into, and the day number that budget is kept by. The
// classic hero and the raid run sing by this one rule; only the rate differs
// (a run's kit carries its sheet's song power).
#pragma once

#include <cstdint>
#include <optional>

#include "heroes/HeroClassKits.h"
#include "heroes/SongState.h"
#include "support/Calendar.h"
#include "support/Date.h"

namespace tarnwick {

// The calendar day of a date as a whole number: the start of its local day in
// seconds since 2001-01-01 00:00 UTC, divided by 86,400 and rounded half away
// from zero. A date the calendar cannot place counts from the date itself.
int64_t dayNumber(Date date, const LocalCalendar& calendar);
// In the user's current calendar and time zone.
int64_t dayNumber(Date date);

// What a stretch of singing earned, in song hits.
struct SongAdvance {
  double beatHits = 0;  // of the full beats reached
  double rateHits = 0;  // of the whole span at the song's rate

  friend bool operator==(const SongAdvance&, const SongAdvance&) = default;
};

// While `song` is being sung and `seconds` is above 0: the voice left on the
// date's day (the kit's daily minutes less what that day has sung) feeds the
// pending time, every full beat of it earns the kit's song hits for a beat,
// and the song's seconds and the day's sung seconds grow by the whole span,
// also beyond the budget. Otherwise nothing changes and nothing is earned.
SongAdvance advanceSongState(std::optional<SongState>& song, const Balladry& kit, Date now, double seconds,
                             const LocalCalendar& calendar);

}  // namespace tarnwick
