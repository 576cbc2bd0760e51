// TestEventRoutes: the game server's world-event routes on the tests' one
// server. Every route needs "Authorization: Bearer <a player's token>" (401
// otherwise) and answers with the event's snapshot, "isMe" set for the
// caller:
// - GET /v1/events/today?groupId=: the group's event; 404 while it has none;
// - POST /v1/events/spawn {"groupId", "endsAt"}: stores an event with the
//   next seed, the given "endsAt", `maxHealth` and a party of 3 (or answers
//   the group's event when it has one);
// - POST /v1/events/<id>/join {"hero"?}: adds the caller to the members;
//   409 when the party is full, 410 once the event expired or its boss fell,
//   404 for an unknown id;
// - POST /v1/events/<id>/report {"contribution", "lastStrokeAt"?,
//   "fallen"?}: the caller's share becomes the contribution (the party's
//   "dealt" is their sum), "lastStrokeAt" stamps "partyLastStroke",
//   "fallen" marks the member, and the boss falls at `maxHealth`; 403 for
//   a caller outside the party, 410 and 404 as for the join.
// The server's own switches (answerStatus) give any status; these add a
// reply date style, null optionals and a dropped connection. The server's
// request log keeps every body.
//
//   game.events.dateStyle(TestEventRoutes::DateStyle::withoutFraction);
//   game.events.expire(id);
#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/server/TestHttpsServer.h"

namespace tarnwick::testing {

class TestEventRoutes {
 public:
  static constexpr const char* kToday = "/v1/events/today";
  static constexpr const char* kSpawn = "/v1/events/spawn";
  static constexpr const char* kPrefix = "/v1/events";
  static std::string joinPath(const std::string& id) { return std::string(kPrefix) + "/" + id + "/join"; }
  static std::string reportPath(const std::string& id) { return std::string(kPrefix) + "/" + id + "/report"; }

  struct Player {
    std::string id;
    std::string name;
  };
  using PlayerLookup = std::function<std::optional<Player>(const std::string& token)>;

  enum class DateStyle {
    milliseconds,     // "2026-12-19T12:00:00.250Z"
    withoutFraction,  // "2026-12-19T12:00:00Z"
    spaced,           // "2026-12-19 12:00:00.250Z", which no client should read
  };

  void install(TestHttpsServer& server, PlayerLookup players);

  void dateStyle(DateStyle style);
  // Absent optionals written as null.
  void nullOptionals(bool on);
  // Close the connection instead of answering.
  void hangUp(bool on);
  // The event's day is over.
  void expire(const std::string& eventID);
  // The seed and health of the events spawned from now on.
  void nextEvent(std::int64_t seed, double maxHealth);

  struct Member {
    std::string playerId;
    std::string name;
    std::optional<std::string> hero;
    double contribution = 0;
    bool fallen = false;
  };
  struct Event {
    std::string id;
    std::string groupId;
    std::int64_t seed = 0;
    std::string endsAt;  // as spawned
    double maxHealth = 0;
    std::optional<std::string> partyLastStroke;
    std::optional<std::string> killedAt;
    bool expired = false;
    int partySize = 3;
    std::vector<Member> members;
    double dealt() const;
  };
  std::vector<Event> events() const;

 private:
  TestReply today(const TestRequest& request);
  TestReply spawn(const TestRequest& request);
  TestReply onEvent(const TestRequest& request);
  std::optional<Player> caller(const TestRequest& request) const;
  TestReply snapshot(const Event& event, const Player& me) const;
  std::string date(const std::string& written) const;
  Event* find(const std::string& id);

  PlayerLookup players_;
  mutable std::mutex mutex_;
  std::vector<Event> events_;
  DateStyle style_ = DateStyle::milliseconds;
  bool nullOptionals_ = false;
  bool hangUp_ = false;
  std::int64_t seed_ = 7;
  double maxHealth_ = 10'000;
};

}  // namespace tarnwick::testing
