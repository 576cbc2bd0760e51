#include "classic/StandInHelpers.h"

#include "support/NumberFormat.h"

namespace tarnwick {

int64_t dayNumber(Date date, const LocalCalendar& calendar) {
  const Date start = calendar.startOfDay(date).value_or(date);
  return roundToInt64(start.secondsSinceReference / 86400.0);
}

}  // namespace tarnwick
