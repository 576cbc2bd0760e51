// The game server fixture with a service whose transport notes each
// request's time-out before it goes to the test server.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "server/GameServerFixture.h"

namespace tarnwick::testing {

class ClientFixture : public GameServerFixture {
 protected:
  ClientFixture() { service = noting(&prefs); }

  std::unique_ptr<LeaderboardService> noting(PreferencesStore* defaults, std::optional<WebURL> base = std::nullopt) {
    return std::make_unique<LeaderboardService>(
        clock, LeaderboardService::Setup{.baseURL = base ? base : WebURL::parse(server.url()),
                                         .tokens = tokens,
                                         .defaults = defaults,
                                         .transport = [this](HttpRequest request) {
                                           timeouts.push_back(request.inactivityTimeout);
                                           return transport.send(std::move(request));
                                         }});
  }

  void finish(Async<void> task) {
    run([](Async<void> inner) -> Async<bool> {
      co_await std::move(inner);
      co_return true;
    }(std::move(task)));
  }

  // The one request that reached `path`, parsed.
  nlohmann::json onlyBody(const std::string& path) {
    const auto requests = server.requests(path);
    EXPECT_EQ(requests.size(), 1u);
    if (requests.empty()) return nullptr;
    return nlohmann::json::parse(requests.back().body, nullptr, false);
  }

  std::vector<double> timeouts;
};

}  // namespace tarnwick::testing
