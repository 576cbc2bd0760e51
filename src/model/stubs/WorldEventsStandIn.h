// Stand-in for the world-event client: a transport, the party snapshot and
// a join that succeeds at once.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "server/LeaderboardService.h"
#include "support/Date.h"
#include "support/Json.h"
#include "support/Observable.h"
#include "support/PreferencesStore.h"
#include "social/WorldEventTag.h"
#include "support/Observable.h"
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

// Who fights the event's boss together: here only the event's id.
struct WorldEventParty {
  std::string eventID;
  friend bool operator==(const WorldEventParty&, const WorldEventParty&) = default;
};

class WorldEventService {
 public:
  explicit WorldEventService(std::shared_ptr<WorldEventTransport> transport) : transport_(std::move(transport)) {}
  const std::shared_ptr<WorldEventTransport>& transport() const { return transport_; }
  std::optional<Date> lastStroke;

  // Joins the event's fight; true when joined. Asks no server: joins at once.
  // Touches nothing of the service, so a task cancelled inside it is safe.
  static Async<bool> joinWorldEvent(WorldEventTag tag) {
    (void)tag;
    co_return true;
  }

  // The party snapshot of the event fight joined last; none outside one.
  Observable<std::optional<WorldEventParty>> worldEventParty;
  // The model's copy of the group's event of the day; never filled here.
  Observable<std::optional<WorldEventParty>> worldEventToday;

  // The service's own snapshot of the day's event; never filled here.
  std::optional<WorldEventParty> today;
  // Ends the local fight: clears its snapshot and stroke; counted.
  void endFight() {
    lastStroke.reset();
    ++endFightCalls;
  }
  int endFightCalls = 0;

 private:
  std::shared_ptr<WorldEventTransport> transport_;
};

}  // namespace tarnwick::standin

namespace tarnwick {
using standin::LeaderboardEventTransport;
using standin::WorldEventParty;
using standin::WorldEventService;
using standin::WorldEventTransport;
}  // namespace tarnwick
