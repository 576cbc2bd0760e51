// Stand-in for the world-event client: a transport and an empty state.
#pragma once

#include <memory>

#include "model/stubs/ServerStandIn.h"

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

class WorldEventService {
 public:
  explicit WorldEventService(std::shared_ptr<WorldEventTransport> transport) : transport_(std::move(transport)) {}
  const std::shared_ptr<WorldEventTransport>& transport() const { return transport_; }
  std::optional<Date> lastStroke;

 private:
  std::shared_ptr<WorldEventTransport> transport_;
};

}  // namespace tarnwick::standin

namespace tarnwick {
using standin::LeaderboardEventTransport;
using standin::WorldEventService;
using standin::WorldEventTransport;
}  // namespace tarnwick
