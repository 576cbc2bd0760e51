// Date-times as the game server writes them: ISO-8601 internet date-times
// in UTC.
//
// The client writes "2026-12-19T13:02:20.123Z" (three fractional digits and
// the zone Z) and reads the server's times with or without fractional
// seconds; a reply may also name its zone as an offset ("+01:00"). Records
// keep the Date itself (seconds since 2001); only the wire carries text.
//
//   std::string text = formatServerDate(batch.windowStart);
//   std::optional<Date> at = parseServerDate(reply.serverTime);
//
// Pure functions, safe from any thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "support/Date.h"

namespace tarnwick {

// The wire form with milliseconds (to the nearest one) and "Z". A date that is not finite, or outside the years
// 0000 to 9999, gives the empty string.
std::string formatServerDate(Date date);

// "YYYY-MM-DDTHH:MM:SS", then optionally "." and one or more digits, then
// "Z" or "±HH:MM"; none for anything else, an impossible date included.
std::optional<Date> parseServerDate(std::string_view text);

}  // namespace tarnwick
