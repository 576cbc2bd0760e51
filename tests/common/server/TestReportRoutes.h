// The test game server's report route, POST /v1/reports: 201 {"id"} for a
// request with the bearer of one of its players, 401 otherwise. Each
// request's body and headers are in the server's log (`requests`); other
// statuses, a 422 with or without a reason, are answerBody/answerStatus.
//
// Safe from any thread.
#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>

#include "common/server/TestHttpsServer.h"

namespace tarnwick::testing {

class TestReportRoutes {
 public:
  // `knows` tells whether a bearer token belongs to a player.
  void install(TestHttpsServer& server, std::function<bool(const std::string&)> knows);
  int received() const;

 private:
  mutable std::mutex mutex_;
  int received_ = 0;
};

}  // namespace tarnwick::testing
