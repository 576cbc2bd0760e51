// WorldEventService: the game's memory of its group's world event: the
// event of the day as last fetched, the event as the player fights it, and
// the times that decide when the next progress report may go.
//
// It keeps the rules that spare the server: one report in flight, progress
// reports at least 5 s apart (a clock set back counts as time enough), and
// the hero's fall reported once per event. A group without an event today
// gets one that ends at the next local midnight.
//
//   WorldEventService events(std::make_shared<LeaderboardEventTransport>(service), scheduler);
//   std::optional<WorldEventSnapshot> today = co_await events.refreshToday("g-1", now, LocalCalendar::system());
//   WorldEventOutcome joined = co_await events.join(today->id, "knight");
//   events.lastStroke = now;   // on every strike at the event's boss
//   co_await events.report(today->id, false, now, 1200);
//
// Threads: main thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "social/WorldEventSnapshot.h"
#include "social/WorldEventTransport.h"
#include "support/Calendar.h"
#include "support/Date.h"
#include "support/Scheduler.h"
#include "support/Task.h"

namespace tarnwick {

class WorldEventService {
 public:
  // `clock` gives the time a join is stamped with.
  WorldEventService(std::shared_ptr<WorldEventTransport> transport, Scheduler& clock)
      : transport_(std::move(transport)), clock_(clock) {}
  const std::shared_ptr<WorldEventTransport>& transport() const { return transport_; }

  // The group's event of today, spawned to end at the calendar's next
  // midnight when the group has none. Stored in `today`; none (and `today`
  // cleared) for any other answer.
  Async<std::optional<WorldEventSnapshot>> refreshToday(std::string groupID, Date now, LocalCalendar calendar);
  // Joins the party; on `event` the snapshot becomes the fight and the day's
  // event and the fight's clocks start anew. The outcome unchanged.
  Async<WorldEventOutcome> join(std::string eventID, std::optional<std::string> hero);
  // Reports the player's share; the party's snapshot, or none when skipped
  // by the rules above or failed.
  Async<std::optional<WorldEventSnapshot>> report(std::string eventID, bool fallen, Date now, double contribution);
  // Ends the local fight: clears `fight`, `fightStarted`, `lastStroke` and
  // `lastReport`; `fallReported` stays, so the fall is still reported once.
  void endFight();
  // Seconds since the party last showed life: the latest of the party's and
  // the player's last stroke and the fight's start; 0 without one, or for a
  // date ahead of now.
  double idleSeconds(Date now) const;

  // When a skipped progress report may go: this long after the last one.
  static constexpr double kReportSpacing = 5;
  // The day's end when the calendar finds no midnight.
  static constexpr double kFallbackDay = 86'400;

  std::optional<WorldEventSnapshot> today;  // as last fetched, spawned or joined
  std::optional<WorldEventSnapshot> fight;  // as the last join or report answered
  std::optional<Date> lastAnswer;           // of the last join or report answered with the event
  std::optional<Date> lastStroke;           // the player's, written by the model
  std::optional<Date> fightStarted;
  std::optional<Date> lastReport;  // when the last report was started
  bool reporting = false;
  std::optional<std::string> fallReported;  // the event whose fall the server has answered

 private:
  bool reportTooSoon(Date now) const;

  std::shared_ptr<WorldEventTransport> transport_;
  Scheduler& clock_;
};

}  // namespace tarnwick
