// A LeaderboardService talking to the local test game server over verified
// https, with in-memory preferences and analytics recorded.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "common/RunAsync.h"
#include "common/server/TestGameServer.h"
#include "common/server/TestHttpsServer.h"
#include "server/HttpTransport.h"
#include "server/LeaderboardService.h"
#include "support/Analytics.h"
#include "support/ManualScheduler.h"
#include "support/PreferencesStore.h"

namespace tarnwick::testing {

class GameServerFixture : public ::testing::Test {
 protected:
  GameServerFixture() {
    PreferencesStore::setStandard(standard);
    Analytics::setClient(analytics);
  }
  ~GameServerFixture() override {
    Analytics::setClient(nullptr);
    PreferencesStore::setStandard(nullptr);
  }
  // A request the server refused by its rules is a wire mistake of the
  // client, whatever the test went on to check.
  void TearDown() override {
    for (const std::string& refusal : game.refusals()) ADD_FAILURE() << "the server refused " << refusal;
  }

  LeaderboardService::Transport serverTransport() {
    return [this](HttpRequest request) { return transport.send(std::move(request)); };
  }

  std::unique_ptr<LeaderboardService> makeService(PreferencesStore* defaults,
                                                  std::shared_ptr<LeaderboardTokenStore> store) {
    return std::make_unique<LeaderboardService>(
        clock, LeaderboardService::Setup{.baseURL = WebURL::parse(server.url()),
                                         .tokens = std::move(store),
                                         .defaults = defaults,
                                         .transport = serverTransport()});
  }

  // The task's result, run on the virtual clock while the transfer runs.
  template <class T>
  T run(Async<T> task) {
    std::optional<T> result = runToEnd(clock, std::move(task));
    if (!result) throw std::runtime_error("the task did not end");
    return std::move(*result);
  }

  std::string key(std::string_view name) const { return std::string(name) + service->storageSuffix(); }

  // The error messages captured so far.
  std::vector<std::string> captured() const {
    std::vector<std::string> messages;
    for (const auto& call : analytics->calls()) {
      if (call.kind == RecordingAnalyticsClient::Call::Kind::captureError) messages.push_back(call.name);
    }
    return messages;
  }

  ManualScheduler clock;
  TestHttpsServer server;
  TestGameServer game{server};
  HttpTransport transport{clock, {.extraCaFile = server.caFile().string()}};
  std::shared_ptr<MemoryPreferencesStore> standard = std::make_shared<MemoryPreferencesStore>();
  std::shared_ptr<RecordingAnalyticsClient> analytics = std::make_shared<RecordingAnalyticsClient>();
  MemoryPreferencesStore prefs;
  std::shared_ptr<InMemoryTokenStore> tokens = std::make_shared<InMemoryTokenStore>();
  std::unique_ptr<LeaderboardService> service = makeService(&prefs, tokens);
};

}  // namespace tarnwick::testing
