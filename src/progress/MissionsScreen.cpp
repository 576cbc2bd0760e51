#include "progress/MissionsScreen.h"

#include <unicode/dtptngen.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "support/NumberFormat.h"
#include "support/Saturating.h"

namespace tarnwick {

namespace {

std::string utf8(const icu::UnicodeString& text) {
  std::string out;
  text.toUTF8String(out);
  return out;
}

MissionTabScreen tabScreen(std::string title, const MissionPeriod& period, bool weekly, bool selected) {
  MissionTabScreen t;
  t.ready = period.readyCount();
  t.accessibilityLabel = title + " missions, " + std::to_string(t.ready) + " rewards ready";
  t.title = std::move(title);
  t.weekly = weekly;
  t.selected = selected;
  t.showsBadge = t.ready > 0;
  t.badgeText = std::to_string(t.ready);
  return t;
}

std::string formatRefreshTime(Date date, std::string_view localeId, const LocalCalendar& calendar) {
  const double millis = date.unixSeconds() * 1000;
  if (!std::isfinite(millis)) return "—";
  const icu::Locale locale(std::string(localeId).c_str());
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::DateTimePatternGenerator> generator(
      icu::DateTimePatternGenerator::createInstance(locale, status));
  if (U_FAILURE(status)) return "—";
  // "j" is the locale's own hour: 12-hour with its marker, or 24-hour.
  const icu::UnicodeString pattern = generator->getBestPattern(icu::UnicodeString("EEEjmm"), status);
  if (U_FAILURE(status)) return "—";
  icu::SimpleDateFormat format(pattern, locale, status);
  if (U_FAILURE(status)) return "—";
  format.adoptTimeZone(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(calendar.timeZoneId())));
  icu::UnicodeString out;
  format.format(millis, out);
  return utf8(out);
}

}  // namespace

const std::string_view kMissionsHowItWorks =
    "Daily missions refresh at midnight; weekly missions refresh Monday at midnight, local time. Claim rewards "
    "before they refresh. Only accepted attacks count; held-key repeats and capped attacks don’t. Letter "
    "missions count A–Z keyboard attacks. Damage counts actual HP removed. Targets and rewards are fixed when "
    "each period starts.";

std::string_view missionGoalSymbol(Mission::Goal goal) {
  using G = Mission::Goal;
  switch (goal) {
    case G::attacks: return "bolt.fill";
    case G::damage:
    case G::letterDamage:
    case G::vowelDamage:
    case G::consonantDamage: return "flame.fill";
    case G::activeMinutes: return "clock";
    case G::balancedHands:
    case G::balancedVowels: return "scale.3d";
    default: return "keyboard";
  }
}

MissionCardScreen missionCardScreen(const MissionPeriod& period, const Mission& m, std::string_view localeId) {
  MissionCardScreen c;
  c.id = m.id;
  c.ready = m.isReady();
  c.claimed = m.claimed;
  c.symbol = m.claimed ? "checkmark.seal.fill" : std::string(missionGoalSymbol(m.goal));
  c.objective = m.objectiveText(localeId);
  // A name stored empty says no more than a missing one.
  c.title = m.name && !m.name->empty() ? *m.name : c.objective;
  const std::optional<std::string_view> hint = m.hint();
  c.objectiveHelp = hint ? std::string(*hint) : c.objective;
  c.rewardText = "+" + std::to_string(m.reward) + " gold";
  if (!m.claimed) c.balanceLine = period.balanceSummary(m, localeId);
  const double ratio = double(m.progress) / double(std::max<std::int64_t>(m.target, 1));
  c.barFraction = std::isfinite(ratio) ? std::clamp(ratio, 0.0, 1.0) : 0.0;
  c.barAccessibilityValue = std::to_string(m.progress) + " of " + std::to_string(m.target);
  c.progressText = formatCompactNumber(double(m.progress)) + " / " + formatCompactNumber(double(m.target));
  if (c.ready) {
    c.control = MissionCardScreen::Control::claim;
    c.controlText = "Claim reward";
    c.claimAccessibilityLabel = "Claim " + std::to_string(m.reward) + " gold for " + c.title;
  } else if (m.claimed) {
    c.control = MissionCardScreen::Control::claimed;
    c.controlText = "Claimed";
    c.controlSymbol = "checkmark.circle.fill";
  } else {
    c.control = MissionCardScreen::Control::inProgress;
    c.controlText = "In progress";
    c.controlSymbol = "hourglass";
  }
  return c;
}

MissionsScreen missionsScreen(const MissionBoard& board, bool weekly, std::string_view localeId,
                              const LocalCalendar& calendar) {
  MissionsScreen s;
  s.weekly = weekly;
  s.tabs = {tabScreen("Daily", board.daily, false, !weekly), tabScreen("Weekly", board.weekly, true, weekly)};
  const MissionPeriod& period = weekly ? board.weekly : board.daily;

  std::int64_t claimed = 0;
  for (const Mission& m : period.missions) {
    if (m.claimed) ++claimed;
    if (m.isReady()) s.readyGold = saturatingAdd(s.readyGold, m.reward);
  }
  s.summaryTitle = period.readyCount() > 0 ? "Your rewards await" : "Keep the momentum";
  s.claimedText = std::to_string(claimed) + " of " + std::to_string(period.missions.size()) + " rewards claimed";
  s.readyGoldText = std::to_string(s.readyGold) + " gold";

  // Ready, then in progress, then claimed; each in the period's order.
  for (int group = 0; group < 3; ++group)
    for (const Mission& m : period.missions) {
      const int of = m.isReady() ? 0 : m.claimed ? 2 : 1;
      if (of == group) s.cards.push_back(missionCardScreen(period, m, localeId));
    }

  s.refreshText = "Refreshes " + missionRefreshTime(period.expiresAt, localeId, calendar) + " · Local time";
  return s;
}

std::string missionRefreshTime(Date date, std::string_view localeId, const LocalCalendar& calendar) {
  // The screen asks again on every counted attack while it shows, almost
  // always for the same expiry: the last answer is kept (main thread only).
  struct Last {
    double seconds = 0;
    std::string localeId, zoneId, text;
  };
  static Last last;
  if (!last.text.empty() && last.seconds == date.secondsSinceReference && last.localeId == localeId &&
      last.zoneId == calendar.timeZoneId())
    return last.text;
  std::string text = formatRefreshTime(date, localeId, calendar);
  last = {date.secondsSinceReference, std::string(localeId), calendar.timeZoneId(), text};
  return text;
}

}  // namespace tarnwick
