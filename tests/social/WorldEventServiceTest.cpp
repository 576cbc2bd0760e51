// The world-event service in virtual time with a scripted transport: the
// day's event fetched or spawned to end at the next local midnight, the
// join, the spacing and serialising of reports, the fall reported once,
// and the party's idle time.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "common/CalendarIn.h"
#include "common/FakeWorldEventTransport.h"
#include "common/RunAsync.h"
#include "social/WorldEventService.h"
#include "support/ManualScheduler.h"

namespace tarnwick {
namespace {

using Kind = WorldEventOutcome::Kind;
using testing::FakeWorldEventTransport;

// Seconds since 2001 for a Unix time.
Date unix(double seconds) { return Date{seconds - 978'307'200.0}; }

class WorldEventServiceTest : public ::testing::Test {
 protected:
  static WorldEventSnapshot event(std::string id = "ev-1") {
    WorldEventSnapshot e;
    e.id = std::move(id);
    e.groupId = "g-1";
    e.seed = 7;
    e.endsAt = Date{8e8};
    e.maxHealth = 1000;
    e.partySize = 3;
    return e;
  }
  static FakeWorldEventTransport::Answer answer(WorldEventOutcome outcome) {
    return FakeWorldEventTransport::now(std::move(outcome));
  }
  // Every report answered with `snapshot` after `delay` seconds.
  void reportsAnswer(std::optional<WorldEventSnapshot> snapshot, double delay = 0) {
    fake->answerReport = [this, snapshot, delay](std::string, double, std::optional<Date>,
                                                 bool) -> FakeWorldEventTransport::Answer {
      if (delay > 0) co_await sleepFor(clock, delay);
      co_return snapshot ? WorldEventOutcome::of(*snapshot) : WorldEventOutcome::of(Kind::unreachable);
    };
  }
  // The task's result; the scripted answers wait on the virtual clock only.
  template <class T>
  T run(Async<T> task) {
    std::optional<T> result;
    TaskScope scope(clock);
    testing::spawnInto(scope, std::move(task), result);
    clock.advance(10);
    EXPECT_TRUE(result) << "the task did not end";
    return result ? std::move(*result) : T{};
  }
  std::optional<WorldEventSnapshot> refresh(Date now, LocalCalendar calendar = LocalCalendar::utc()) {
    return run(service.refreshToday("g-1", now, std::move(calendar)));
  }
  std::optional<WorldEventSnapshot> report(bool fallen, Date now, double contribution = 10, std::string id = "ev-1") {
    return run(service.report(std::move(id), fallen, now, contribution));
  }
  void joined() {
    fake->answerJoin = [](std::string id, std::optional<std::string>) { return answer(WorldEventOutcome::of(event(id))); };
    ASSERT_EQ(run(service.join("ev-1", "rogue")).kind, Kind::event);
  }

  ManualScheduler clock{1000, Date{8e8}};
  std::shared_ptr<FakeWorldEventTransport> fake = std::make_shared<FakeWorldEventTransport>();
  WorldEventService service{fake, clock};
};

TEST_F(WorldEventServiceTest, AGroupWithoutAnEventSpawnsOneEndingAtTheNextLocalMidnight) {
  fake->answerToday = [](std::string) { return answer(WorldEventOutcome::of(Kind::none)); };
  fake->answerSpawn = [](std::string, Date endsAt) {
    WorldEventSnapshot spawned = event();
    spawned.endsAt = endsAt;
    return answer(WorldEventOutcome::of(spawned));
  };
  const struct {
    const char* name;
    const char* zone;
    Date now;
    Date endsAt;
  } cases[] = {
      // 2026-12-19 12:00 in Berlin (+01:00): the next 00:00 there.
      {"noon", "Europe/Berlin", unix(1'766'142'000), unix(1'766'185'200)},
      {"23:59:59", "Europe/Berlin", unix(1'766'185'199), unix(1'766'185'200)},
      // São Paulo skipped 2018-11-04 00:00: the day ends at the jump, 01:00.
      {"a skipped midnight", "America/Sao_Paulo", unix(1'541'257'200), unix(1'541'300'400)},
      // Havana read 00:00 twice on 2021-11-07: the first counts.
      {"a doubled midnight", "America/Havana", unix(1'636'214'400), unix(1'636'257'600)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fake->spawnRequests.clear();
    const std::optional<WorldEventSnapshot> today = refresh(c.now, testing::calendarIn(c.zone));
    ASSERT_EQ(fake->spawnRequests.size(), 1u);
    EXPECT_EQ(fake->spawnRequests[0].groupID, "g-1");
    EXPECT_EQ(fake->spawnRequests[0].endsAt, c.endsAt);
    ASSERT_TRUE(today);
    EXPECT_EQ(today->endsAt, c.endsAt);
    EXPECT_EQ(service.today, today);
  }

  // A calendar that finds no midnight: a day from now.
  fake->spawnRequests.clear();
  refresh(Date{1e300});
  ASSERT_EQ(fake->spawnRequests.size(), 1u);
  EXPECT_EQ(fake->spawnRequests[0].endsAt, Date{1e300}.addingSeconds(86'400));
}

TEST_F(WorldEventServiceTest, OnlyNoEventSpawnsAndAnyFailureForgetsToday) {
  service.today = event("ev-old");
  const Kind failures[] = {Kind::over, Kind::full, Kind::unreachable};
  for (Kind failure : failures) {
    SCOPED_TRACE(static_cast<int>(failure));
    service.today = event("ev-old");
    fake->answerToday = [failure](std::string) { return answer(WorldEventOutcome::of(failure)); };
    EXPECT_FALSE(refresh(clock.now()));
    EXPECT_FALSE(service.today);
  }
  EXPECT_TRUE(fake->spawnRequests.empty());

  // A spawn that fails, or answers none again, leaves nothing either.
  service.today = event("ev-old");
  fake->answerToday = [](std::string) { return answer(WorldEventOutcome::of(Kind::none)); };
  fake->answerSpawn = [](std::string, Date) { return answer(WorldEventOutcome::of(Kind::none)); };
  EXPECT_FALSE(refresh(clock.now()));
  EXPECT_FALSE(service.today);
  EXPECT_EQ(fake->spawnRequests.size(), 1u);

  fake->answerToday = [](std::string) { return answer(WorldEventOutcome::of(event("ev-2"))); };
  EXPECT_EQ(refresh(clock.now()), event("ev-2"));
  EXPECT_EQ(service.today, event("ev-2"));
  EXPECT_EQ(fake->spawnRequests.size(), 1u);
}

TEST_F(WorldEventServiceTest, AJoinStartsTheFightAndAnyOtherAnswerChangesNothing) {
  service.fallReported = "ev-0";
  service.lastStroke = Date{1};
  service.lastReport = Date{2};
  const Date joinedAt = clock.now();
  fake->answerJoin = [this](std::string id, std::optional<std::string>) -> FakeWorldEventTransport::Answer {
    co_await sleepFor(clock, 3);
    co_return WorldEventOutcome::of(event(id));
  };
  EXPECT_EQ(run(service.join("ev-1", "rogue")), WorldEventOutcome::of(event("ev-1")));
  EXPECT_EQ(fake->joinRequests[0].hero, "rogue");
  EXPECT_EQ(service.fight, event("ev-1"));
  EXPECT_EQ(service.today, event("ev-1"));
  EXPECT_EQ(service.fightStarted, joinedAt);  // taken before the request
  EXPECT_EQ(service.lastAnswer, joinedAt);
  EXPECT_FALSE(service.lastStroke);
  EXPECT_FALSE(service.lastReport);
  EXPECT_FALSE(service.fallReported);

  service.fallReported = "ev-1";
  const auto before = std::tuple(service.fight, service.today, service.fallReported, service.fightStarted);
  for (Kind other : {Kind::full, Kind::over, Kind::none, Kind::unreachable}) {
    SCOPED_TRACE(static_cast<int>(other));
    fake->answerJoin = [other](std::string, std::optional<std::string>) { return answer(WorldEventOutcome::of(other)); };
    EXPECT_EQ(run(service.join("ev-2", std::nullopt)), WorldEventOutcome::of(other));
    EXPECT_EQ(std::tuple(service.fight, service.today, service.fallReported, service.fightStarted), before);
  }
}

TEST_F(WorldEventServiceTest, ProgressReportsGoAtLeastFiveSecondsApart) {
  joined();
  service.lastStroke = clock.now().addingSeconds(-1);
  WorldEventSnapshot party = event();
  party.dealt = 300;
  reportsAnswer(party);
  const Date t0 = clock.now();

  EXPECT_EQ(report(false, t0, 120), party);
  ASSERT_EQ(fake->reportRequests.size(), 1u);
  EXPECT_EQ(fake->reportRequests[0].contribution, 120);
  EXPECT_EQ(fake->reportRequests[0].lastStroke, service.lastStroke);
  EXPECT_EQ(service.fight, party);
  EXPECT_EQ(service.lastAnswer, t0);

  EXPECT_FALSE(report(false, t0.addingSeconds(4.9)));
  EXPECT_EQ(fake->reportRequests.size(), 1u);  // skipped without a request
  EXPECT_EQ(service.lastReport, t0);
  EXPECT_TRUE(report(false, t0.addingSeconds(5.0)));
  EXPECT_EQ(fake->reportRequests.size(), 2u);

  // A failed report waits its 5 s too.
  reportsAnswer(std::nullopt);
  EXPECT_FALSE(report(false, t0.addingSeconds(10)));
  EXPECT_FALSE(report(false, t0.addingSeconds(14)));
  EXPECT_EQ(fake->reportRequests.size(), 3u);
  EXPECT_EQ(service.fight, party);

  // The wall clock set back 10 minutes does not hold the next one back.
  EXPECT_FALSE(report(false, t0.addingSeconds(10 - 600)));
  EXPECT_EQ(fake->reportRequests.size(), 4u);
  EXPECT_EQ(service.lastReport, t0.addingSeconds(10 - 600));
}

TEST_F(WorldEventServiceTest, TheFallGoesAtOnceAndOncePerEvent) {
  joined();
  WorldEventSnapshot party = event();
  reportsAnswer(party);
  const Date t0 = clock.now();
  ASSERT_TRUE(report(false, t0));

  // A failed fall report is sent again on the next call.
  reportsAnswer(std::nullopt);
  EXPECT_FALSE(report(true, t0.addingSeconds(1)));
  EXPECT_FALSE(service.fallReported);
  reportsAnswer(party);
  EXPECT_EQ(report(true, t0.addingSeconds(1.5)), party);
  ASSERT_EQ(fake->reportRequests.size(), 3u);
  EXPECT_TRUE(fake->reportRequests[2].fallen);
  EXPECT_EQ(service.fallReported, "ev-1");

  // Answered once: never again for this event, even after the fight ended.
  service.endFight();
  EXPECT_EQ(service.fallReported, "ev-1");
  EXPECT_FALSE(report(true, t0.addingSeconds(60)));
  EXPECT_EQ(fake->reportRequests.size(), 3u);
  // Another event's fall still goes.
  EXPECT_TRUE(report(true, t0.addingSeconds(61), 10, "ev-2"));
  EXPECT_EQ(service.fallReported, "ev-2");
}

TEST_F(WorldEventServiceTest, OneReportInFlightAtATime) {
  joined();
  reportsAnswer(event(), 2);
  const Date t0 = clock.now();
  std::optional<std::optional<WorldEventSnapshot>> first;
  TaskScope scope(clock);
  testing::spawnInto(scope, service.report("ev-1", false, t0, 10), first);
  clock.runUntilIdle();
  EXPECT_TRUE(service.reporting);

  // Even a fall, which no spacing holds back, waits for the one in flight.
  std::optional<std::optional<WorldEventSnapshot>> second;
  testing::spawnInto(scope, service.report("ev-1", true, t0.addingSeconds(1), 10), second);
  clock.runUntilIdle();
  ASSERT_TRUE(second);  // answered at once
  EXPECT_FALSE(*second);
  EXPECT_TRUE(service.reporting);
  EXPECT_EQ(service.lastReport, t0);
  EXPECT_EQ(fake->reportRequests.size(), 1u);

  clock.advance(2);
  clock.runUntilIdle();
  ASSERT_TRUE(first);
  EXPECT_TRUE(*first);
  EXPECT_FALSE(service.reporting);
}

TEST_F(WorldEventServiceTest, EndingTheFightKeepsTheDayAndTheFall) {
  joined();
  service.lastStroke = clock.now();
  service.lastReport = clock.now();
  service.fallReported = "ev-1";
  const std::optional<Date> answered = service.lastAnswer;
  service.endFight();
  EXPECT_FALSE(service.fight);
  EXPECT_FALSE(service.fightStarted);
  EXPECT_FALSE(service.lastStroke);
  EXPECT_FALSE(service.lastReport);
  EXPECT_EQ(service.today, event("ev-1"));
  EXPECT_EQ(service.lastAnswer, answered);
  EXPECT_EQ(service.fallReported, "ev-1");
}

TEST_F(WorldEventServiceTest, IdleSecondsCountFromTheLatestSignOfLife) {
  const Date now = clock.now();
  EXPECT_EQ(service.idleSeconds(now), 0);

  WorldEventSnapshot party = event();
  party.partyLastStroke = now.addingSeconds(-3);
  service.fight = party;
  service.lastStroke = now.addingSeconds(-12);
  service.fightStarted = now.addingSeconds(-40);
  EXPECT_EQ(service.idleSeconds(now), 3);

  service.fight.reset();
  EXPECT_EQ(service.idleSeconds(now), 12);
  service.lastStroke = now.addingSeconds(30);  // a date ahead
  EXPECT_EQ(service.idleSeconds(now), 0);
}

}  // namespace
}  // namespace tarnwick
