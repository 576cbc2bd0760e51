#include "classic/StandInHelpers.h"

#include "support/NumberFormat.h"

namespace tarnwick {

int64_t dayNumber(Date date, const LocalCalendar& calendar) {
  const Date start = calendar.startOfDay(date).value_or(date);
  return roundToInt64(start.secondsSinceReference / 86400.0);
}

std::string classDescription(const RoguelikeHero& hero, std::optional<std::string_view> meterText) {
  std::string text = hero.name;
  text += "\n\n";
  bool first = true;
  for (const std::string& line : hero.skillLines()) {
    if (!first) text += "\n";
    first = false;
    text += "\u2022 ";
    text += line;
  }
  if (meterText) {
    text += "\n\nOn the meter: ";
    text += *meterText;
  }
  return text;
}

}  // namespace tarnwick
