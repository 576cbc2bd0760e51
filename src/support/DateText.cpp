#include "support/DateText.h"

#include <unicode/datefmt.h>
#include <unicode/gregocal.h>
#include <unicode/locid.h>
#include <unicode/reldatefmt.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <cmath>
#include <memory>

namespace tarnwick {

namespace {

icu::UnicodeString unicode(std::string_view text) {
  return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

icu::TimeZone* zoneNamed(std::string_view timeZoneId) {
  if (!timeZoneId.empty()) {
    icu::TimeZone* zone = icu::TimeZone::createTimeZone(unicode(timeZoneId));
    icu::UnicodeString id;
    if (zone != nullptr && zone->getID(id) != icu::UnicodeString(UCAL_UNKNOWN_ZONE_ID)) return zone;
    delete zone;
  }
  icu::TimeZone* host = icu::TimeZone::detectHostTimeZone();
  return host != nullptr ? host : icu::TimeZone::createTimeZone(icu::UnicodeString("UTC"));
}

struct Unit {
  UCalendarDateFields field;
  URelativeDateTimeUnit unit;
};

// Largest first: the first with a non-zero count is the one shown.
constexpr Unit kUnits[] = {
    {UCAL_YEAR, UDAT_REL_UNIT_YEAR},       {UCAL_MONTH, UDAT_REL_UNIT_MONTH},
    {UCAL_WEEK_OF_YEAR, UDAT_REL_UNIT_WEEK}, {UCAL_DATE, UDAT_REL_UNIT_DAY},
    {UCAL_HOUR_OF_DAY, UDAT_REL_UNIT_HOUR}, {UCAL_MINUTE, UDAT_REL_UNIT_MINUTE},
    {UCAL_SECOND, UDAT_REL_UNIT_SECOND},
};

}  // namespace

std::string relativeDateText(Date date, Date now, RelativeDatePresentation presentation, std::string_view localeId,
                             std::string_view timeZoneId) {
  if (!std::isfinite(date.secondsSinceReference) || !std::isfinite(now.secondsSinceReference)) return {};
  const icu::Locale locale =
      localeId.empty() ? icu::Locale::getDefault() : icu::Locale(std::string(localeId).c_str());
  UErrorCode status = U_ZERO_ERROR;
  icu::GregorianCalendar calendar(zoneNamed(timeZoneId), locale, status);
  if (U_FAILURE(status)) return {};
  // Whole seconds: a fraction never makes a count of its own.
  const double fromMillis = std::floor(now.unixSeconds()) * 1000.0;
  const double toMillis = std::floor(date.unixSeconds()) * 1000.0;
  calendar.setTime(fromMillis, status);
  // fieldDifference moves the calendar on by the whole count it returns, so
  // each smaller unit counts what the larger ones left.
  Unit shown = kUnits[std::size(kUnits) - 1];
  int32_t count = 0;
  for (const Unit& unit : kUnits) {
    const int32_t n = calendar.fieldDifference(toMillis, unit.field, status);
    if (U_FAILURE(status)) return {};
    if (n != 0) {
      shown = unit;
      count = n;
      break;
    }
  }

  icu::RelativeDateTimeFormatter formatter(locale, nullptr, UDAT_STYLE_LONG, UDISPCTX_CAPITALIZATION_NONE, status);
  if (U_FAILURE(status)) return {};
  icu::UnicodeString text;
  if (presentation == RelativeDatePresentation::numeric) {
    formatter.formatNumeric(count, shown.unit, text, status);
  } else {
    formatter.format(count, shown.unit, text, status);
  }
  if (U_FAILURE(status)) return {};
  std::string out;
  text.toUTF8String(out);
  return out;
}

namespace {

// `date` as an ICU date or time style writes it, in the locale and zone.
std::string styledDateText(Date date, std::string_view localeId, std::string_view timeZoneId, bool timeOfDay,
                           icu::DateFormat::EStyle style) {
  if (!std::isfinite(date.secondsSinceReference)) return {};
  const icu::Locale locale =
      localeId.empty() ? icu::Locale::getDefault() : icu::Locale(std::string(localeId).c_str());
  std::unique_ptr<icu::DateFormat> format(timeOfDay ? icu::DateFormat::createTimeInstance(style, locale)
                                                    : icu::DateFormat::createDateInstance(style, locale));
  if (!format) return {};
  format->adoptTimeZone(zoneNamed(timeZoneId));
  icu::UnicodeString text;
  format->format(date.unixSeconds() * 1000.0, text);
  std::string out;
  text.toUTF8String(out);
  return out;
}

}  // namespace

std::string mediumDateText(Date date, std::string_view localeId, std::string_view timeZoneId) {
  return styledDateText(date, localeId, timeZoneId, false, icu::DateFormat::kMedium);
}

std::string shortTimeText(Date date, std::string_view localeId, std::string_view timeZoneId) {
  return styledDateText(date, localeId, timeZoneId, true, icu::DateFormat::kShort);
}

}  // namespace tarnwick
