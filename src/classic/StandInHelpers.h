// Two helpers that belong to the raid engine and its texts, kept here in a
// minimal form until the engine's own versions land; then this file goes and
// the callers switch to those.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "raid/rules/RoguelikeHero.h"
#include "support/Calendar.h"
#include "support/Date.h"

namespace tarnwick {

// The calendar day of a date as a whole number: the start of its local day in
// seconds since 2001-01-01 00:00 UTC, divided by 86,400 and rounded half away
// from zero. A date the calendar cannot place counts from the date itself.
int64_t dayNumber(Date date, const LocalCalendar& calendar);

// The help text of a hero: its name, then its skill lines as "• " bullets, then
// "On the meter: " with the meter text when one is given; blocks separated by
// a blank line.
std::string classDescription(const RoguelikeHero& hero, std::optional<std::string_view> meterText);

}  // namespace tarnwick
