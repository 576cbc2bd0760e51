// Relative date texts: how far a date lies from now, in the player's words.
//
// Two presentations, both with full unit names. `numeric` always counts
// ("2 hours ago", "in 1 minute", "in 1 day"); `named` uses the language's
// own word where it has one ("tomorrow", "yesterday") and counts otherwise
// ("in 3 days"). The unit is the largest one, of years, months, weeks, days,
// hours, minutes and seconds, whose whole count between the two dates is not
// zero, counted on the calendar of the time zone (so a day across a
// daylight-saving change is still one day). Dates that are equal to the
// second read as zero seconds ("in 0 seconds", "now").
//
//   relativeDateText(save.updatedAt, now, RelativeDatePresentation::numeric, "en_US");  // "2 hours ago"
//   relativeDateText(board.resetsAt, now, RelativeDatePresentation::named, "en_US");     // "tomorrow"
//   mediumDateText(suspendedUntil, "en_US", "UTC");                                       // "Jun 3, 2025"
//
// The text is made anew on each call; nothing ticks by itself.
#pragma once

#include <string>
#include <string_view>

#include "support/Date.h"

namespace tarnwick {

enum class RelativeDatePresentation { numeric, named };

// `localeId` is an ICU locale id ("en_US"); an empty one is the process's
// default locale. `timeZoneId` names the zone the calendar counts in
// ("Europe/Berlin"); an empty or unknown one is the system's zone. A date
// that is not finite gives an empty text.
std::string relativeDateText(Date date, Date now, RelativeDatePresentation presentation,
                             std::string_view localeId = {}, std::string_view timeZoneId = {});

// The day of `date` in the locale's medium date style, without the time
// ("Jun 3, 2025" in en_US), on the calendar of the time zone. Locale and zone
// as above; a date that is not finite gives an empty text.
std::string mediumDateText(Date date, std::string_view localeId = {}, std::string_view timeZoneId = {});

// The time of day of `date` in the locale's short time style, without date
// ("3:45 PM" in "en_US", "15:45" in "de_DE"); the same `localeId` and
// `timeZoneId` rules as above. A date that is not finite gives "".
std::string shortTimeText(Date date, std::string_view localeId = {}, std::string_view timeZoneId = {});

}  // namespace tarnwick
