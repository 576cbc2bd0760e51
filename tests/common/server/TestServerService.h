// A leaderboard service that talks to the local test game server over
// verified https through `transport`, with the given token store and
// preferences (none: nothing persisted).
//
//   args.leaderboard = testing::serviceOnTestServer(clock, server, transport, tokens, &store);
#pragma once

#include <memory>
#include <utility>

#include "common/server/TestHttpsServer.h"
#include "server/HttpTransport.h"
#include "server/LeaderboardService.h"

namespace tarnwick::testing {

inline std::shared_ptr<LeaderboardService> serviceOnTestServer(Scheduler& clock, TestHttpsServer& server,
                                                               HttpTransport& transport,
                                                               std::shared_ptr<LeaderboardTokenStore> tokens,
                                                               PreferencesStore* defaults) {
  return std::make_shared<LeaderboardService>(
      clock, LeaderboardService::Setup{.baseURL = WebURL::parse(server.url()),
                                       .tokens = std::move(tokens),
                                       .defaults = defaults,
                                       .transport = [&transport](HttpRequest request) {
                                         return transport.send(std::move(request));
                                       }});
}

}  // namespace tarnwick::testing
