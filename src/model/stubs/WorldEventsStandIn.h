// Stand-in for the world-event client: the records the model reads (the
// day's snapshot, its members and the outcome of a join), the service's
// state, and its four calls with answers a test can script. Without a
// script no server is asked: the day has no event, a join cannot reach the
// server and a report gives nothing back.
//
//   service.answerJoin = [&](std::string id, std::optional<std::string> hero) {
//     return answerAfter(clock, 5, WorldEventOutcome::of(snapshot));
//   };
//
// A script returns the awaited answer; it must outlive the calls it serves.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "raid/engine/RaidDifficulty.h"
#include "server/LeaderboardService.h"
#include "social/WorldEventTag.h"
#include "support/Calendar.h"
#include "support/Date.h"
#include "support/Task.h"

namespace tarnwick::standin {

class WorldEventTransport {
 public:
  virtual ~WorldEventTransport() = default;
};

class LeaderboardEventTransport final : public WorldEventTransport {
 public:
  explicit LeaderboardEventTransport(std::shared_ptr<LeaderboardService> service) : service(std::move(service)) {}
  std::shared_ptr<LeaderboardService> service;
};

// The server's picture of a world event.
struct WorldEventSnapshot {
  struct Member {
    std::string name;
    std::optional<std::string> hero;
    double contribution = 0;  // damage this member dealt
    bool fallen = false;
    bool isMe = false;  // the player who asked
    friend bool operator==(const Member&, const Member&) = default;
  };

  std::string id;
  std::string groupId;
  std::int64_t seed = 0;
  Date endsAt;
  double maxHealth = 0;
  double dealt = 0;  // by the whole party
  std::optional<Date> partyLastStroke;
  std::optional<Date> killedAt;
  bool expired = false;
  std::int64_t partySize = 0;
  std::vector<Member> members;

  bool isLive() const { return !killedAt && !expired; }
  // The first member marked as the player.
  const Member* me() const {
    for (const Member& member : members)
      if (member.isMe) return &member;
    return nullptr;
  }
  bool hasRoom() const { return me() || static_cast<std::int64_t>(members.size()) < partySize; }
  // The boss the seed picks from the dungeon bosses of every rank, in rank
  // order; "World Event" when none is known.
  std::string bossName() const {
    std::vector<std::string> roster;
    for (const RaidDifficulty& rank : RaidDifficulty::all())
      for (std::string& name : rank.dungeonBossNames()) roster.push_back(std::move(name));
    if (roster.empty()) return "World Event";
    const std::uint64_t magnitude = seed < 0 ? 0 - static_cast<std::uint64_t>(seed) : static_cast<std::uint64_t>(seed);
    return roster[magnitude % roster.size()];
  }

  friend bool operator==(const WorldEventSnapshot&, const WorldEventSnapshot&) = default;
};

// The answer to a join.
struct WorldEventOutcome {
  enum class Kind { event, none, full, over, unreachable };
  Kind kind = Kind::unreachable;
  std::optional<WorldEventSnapshot> snapshot;  // with `event` only

  static WorldEventOutcome of(WorldEventSnapshot snapshot) { return {Kind::event, std::move(snapshot)}; }
  static WorldEventOutcome of(Kind kind) { return {kind, std::nullopt}; }
  friend bool operator==(const WorldEventOutcome&, const WorldEventOutcome&) = default;
};

class WorldEventService {
 public:
  explicit WorldEventService(std::shared_ptr<WorldEventTransport> transport) : transport_(std::move(transport)) {}
  const std::shared_ptr<WorldEventTransport>& transport() const { return transport_; }

  // The day's event of the group; stored in `today` and returned.
  Async<std::optional<WorldEventSnapshot>> refreshToday(std::string groupID, Date now, LocalCalendar calendar) {
    (void)now;
    (void)calendar;
    todayRequests.push_back(groupID);
    std::optional<WorldEventSnapshot> answer;
    if (answerToday) answer = co_await answerToday(groupID);
    today = answer;
    co_return answer;
  }

  // Joins the event's party; on `event` the snapshot becomes the fight and
  // the day's event, and the fight's clocks start anew.
  Async<WorldEventOutcome> join(std::string eventID, std::optional<std::string> hero) {
    joinRequests.push_back({eventID, hero});
    WorldEventOutcome outcome;
    if (answerJoin) outcome = co_await answerJoin(eventID, hero);
    if (outcome.kind == WorldEventOutcome::Kind::event && outcome.snapshot) {
      fight = outcome.snapshot;
      today = outcome.snapshot;
      lastAnswer = fightStarted = systemNow();
      lastStroke.reset();
      lastReport.reset();
      fallReported.reset();
    }
    co_return outcome;
  }

  // Reports the player's share; the party's snapshot, or none.
  Async<std::optional<WorldEventSnapshot>> report(std::string eventID, bool fallen, Date now, double contribution) {
    reportRequests.push_back({eventID, fallen, now, contribution});
    std::optional<WorldEventSnapshot> answer;
    if (answerReport) answer = co_await answerReport(eventID, fallen, contribution);
    co_return answer;
  }

  // Ends the local fight: clears its snapshot, start, stroke and report.
  void endFight() {
    fight.reset();
    fightStarted.reset();
    lastStroke.reset();
    lastReport.reset();
    ++endFightCalls;
  }

  std::optional<WorldEventSnapshot> today;
  std::optional<WorldEventSnapshot> fight;
  std::optional<Date> lastAnswer;
  std::optional<Date> lastStroke;
  std::optional<Date> fightStarted;
  std::optional<Date> lastReport;
  std::optional<std::string> fallReported;

  // ---- scripting, for tests
  std::function<Async<std::optional<WorldEventSnapshot>>(std::string groupID)> answerToday;
  std::function<Async<WorldEventOutcome>(std::string eventID, std::optional<std::string> hero)> answerJoin;
  std::function<Async<std::optional<WorldEventSnapshot>>(std::string eventID, bool fallen, double contribution)>
      answerReport;
  struct JoinRequest {
    std::string eventID;
    std::optional<std::string> hero;
  };
  struct ReportRequest {
    std::string eventID;
    bool fallen = false;
    Date now;
    double contribution = 0;
  };
  std::vector<std::string> todayRequests;
  std::vector<JoinRequest> joinRequests;
  std::vector<ReportRequest> reportRequests;
  int endFightCalls = 0;

 private:
  std::shared_ptr<WorldEventTransport> transport_;
};

}  // namespace tarnwick::standin

namespace tarnwick {
using standin::LeaderboardEventTransport;
using standin::WorldEventOutcome;
using standin::WorldEventService;
using standin::WorldEventSnapshot;
using standin::WorldEventTransport;
}  // namespace tarnwick
