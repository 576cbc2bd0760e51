// The four "v1/events" requests of the world event: today's event of a
// group, spawning it, joining its party and reporting the player's share.
//
// `WorldEventTransport` is what the world-event service holds;
// `LeaderboardEventTransport` is its one implementation, over the shared
// game-server client (its base URL, install token and send), with a 15 s
// time-out and the bearer token. Every answer is a `WorldEventOutcome`:
// 2xx with a snapshot is `event`, 404 `none`, 409 `full`, 410 `over`, and
// everything else `unreachable` (no token, no connection, another status,
// a reply that does not decode, an event id that is no path segment).
//
//   LeaderboardEventTransport transport(service);
//   WorldEventOutcome today = co_await transport.today("g-1");
//
// Threads: main thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "social/WorldEventSnapshot.h"
#include "support/Date.h"
#include "support/Json.h"
#include "support/Task.h"

namespace tarnwick {

class LeaderboardService;

class WorldEventTransport {
 public:
  virtual ~WorldEventTransport() = default;
  // GET "v1/events/today?groupId=".
  virtual Async<WorldEventOutcome> today(std::string groupID) = 0;
  // POST "v1/events/spawn" {"groupId", "endsAt"}.
  virtual Async<WorldEventOutcome> spawn(std::string groupID, Date endsAt) = 0;
  // POST "v1/events/<id>/join" {"hero"} or {}.
  virtual Async<WorldEventOutcome> join(std::string eventID, std::optional<std::string> hero) = 0;
  // POST "v1/events/<id>/report" (see reportBody).
  virtual Async<WorldEventOutcome> report(std::string eventID, double contribution, std::optional<Date> lastStroke,
                                          bool fallen) = 0;
};

class LeaderboardEventTransport final : public WorldEventTransport {
 public:
  explicit LeaderboardEventTransport(std::shared_ptr<LeaderboardService> service) : service(std::move(service)) {}

  Async<WorldEventOutcome> today(std::string groupID) override;
  Async<WorldEventOutcome> spawn(std::string groupID, Date endsAt) override;
  Async<WorldEventOutcome> join(std::string eventID, std::optional<std::string> hero) override;
  Async<WorldEventOutcome> report(std::string eventID, double contribution, std::optional<Date> lastStroke,
                                  bool fallen) override;

  // The report's body: "contribution" (0 for a negative or non-finite
  // share), "lastStrokeAt" only with a stroke, "fallen": true only when
  // fallen. None when a date cannot be written.
  static std::optional<Json> reportBody(double contribution, std::optional<Date> lastStroke, bool fallen);
  // "v1/events/<id>/<action>" with the id as one encoded segment; none for
  // an empty id, "." or "..".
  static std::optional<std::string> eventPath(const std::string& eventID, std::string_view action);

  // The shared request: token, 15 s, the status mapped to an outcome.
  Async<WorldEventOutcome> send(std::string method, std::string path,
                                std::vector<std::pair<std::string, std::string>> query, std::optional<Json> body);

  std::shared_ptr<LeaderboardService> service;
};

}  // namespace tarnwick
