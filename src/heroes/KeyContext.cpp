#include "heroes/KeyContext.h"

#include "support/Calendar.h"

namespace tarnwick {

KeyContext KeyContext::atTime(Date date, const LocalCalendar& calendar) {
  KeyContext context;
  context.minuteOfDay = calendar.minuteOfDay(date).value_or(12 * 60);
  return context;
}

}  // namespace tarnwick
