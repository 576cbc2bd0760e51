// The test game server's flag route, POST /v1/flags: it answers
// {"flags": <what the test chose>}, {} until then. Any value goes (each
// JSON kind, null, an object, a name the game does not know); a body without
// "flags" or another status is the server's answerBody/answerStatus.
//
//   game.flags.answerFlags({{"workspaces", true}, {"cloud-saves", 1}});
//
// Safe from any thread.
#pragma once

#include <nlohmann/json.hpp>

#include <mutex>

#include "common/server/TestHttpsServer.h"

namespace tarnwick::testing {

class TestFlagRoutes {
 public:
  void install(TestHttpsServer& server);
  void answerFlags(nlohmann::json flags);

 private:
  mutable std::mutex mutex_;
  nlohmann::json flags_ = nlohmann::json::object();
};

}  // namespace tarnwick::testing
