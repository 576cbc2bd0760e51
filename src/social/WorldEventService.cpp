#include "social/WorldEventService.h"

#include <cmath>
#include <utility>

namespace tarnwick {

namespace {
using Kind = WorldEventOutcome::Kind;
}  // namespace

Async<std::optional<WorldEventSnapshot>> WorldEventService::refreshToday(std::string groupID, Date now,
                                                                         LocalCalendar calendar) {
  WorldEventOutcome outcome = co_await transport_->today(groupID);
  if (outcome.kind == Kind::none) {
    const Date endsAt = calendar.startOfNextDay(now).value_or(now.addingSeconds(kFallbackDay));
    outcome = co_await transport_->spawn(std::move(groupID), endsAt);
  }
  if (outcome.kind == Kind::event && outcome.snapshot) {
    today = outcome.snapshot;
    co_return std::move(outcome.snapshot);
  }
  today.reset();
  co_return std::nullopt;
}

Async<WorldEventOutcome> WorldEventService::join(std::string eventID, std::optional<std::string> hero) {
  const Date now = clock_.now();
  WorldEventOutcome outcome = co_await transport_->join(std::move(eventID), std::move(hero));
  if (outcome.kind == Kind::event && outcome.snapshot) {
    fight = today = outcome.snapshot;
    lastAnswer = fightStarted = now;
    lastStroke.reset();
    lastReport.reset();
    fallReported.reset();
  }
  co_return outcome;
}

bool WorldEventService::reportTooSoon(Date now) const {
  if (!lastReport) return false;
  const double gap = now.secondsSince(*lastReport);
  if (std::isnan(gap)) return true;
  // A gap below zero means the clock was set back: waiting for it to catch
  // up could stop reports for hours.
  return gap >= 0 && gap < kReportSpacing;
}

Async<std::optional<WorldEventSnapshot>> WorldEventService::report(std::string eventID, bool fallen, Date now,
                                                                   double contribution) {
  if (fallen ? fallReported == eventID : reportTooSoon(now)) co_return std::nullopt;
  if (reporting) co_return std::nullopt;
  reporting = true;
  lastReport = now;
  const std::optional<Date> stroke = lastStroke;
  WorldEventOutcome outcome = co_await transport_->report(eventID, contribution, stroke, fallen);
  reporting = false;
  if (outcome.kind != Kind::event || !outcome.snapshot) co_return std::nullopt;
  if (fallen) fallReported = std::move(eventID);
  fight = outcome.snapshot;
  lastAnswer = now;
  co_return std::move(outcome.snapshot);
}

void WorldEventService::endFight() {
  fight.reset();
  fightStarted.reset();
  lastStroke.reset();
  lastReport.reset();
}

double WorldEventService::idleSeconds(Date now) const {
  std::optional<Date> latest;
  for (const std::optional<Date>& date :
       {fight ? fight->partyLastStroke : std::nullopt, lastStroke, fightStarted}) {
    if (date && (!latest || date->secondsSinceReference > latest->secondsSinceReference)) latest = date;
  }
  if (!latest) return 0;
  const double seconds = now.secondsSince(*latest);
  return std::isnan(seconds) || seconds < 0 ? 0 : seconds;
}

}  // namespace tarnwick
