// TestShareRoute: the game server's share route on the tests' one server.
//
// POST /v1/shares with "Authorization: Bearer <anything>" records the body
// and answers 201 {"url": "<the server's own base>/s/<id>"}; 401 without a
// bearer. The server's switches replace the answer (answerBody for a 200
// without "url", answerStatus for 401, 403, 429, 500); `hangUp` makes the
// route announce a body and close the connection instead.
//
//   game.shares.hangUp(true);
//   std::vector<TestShareRoute::Share> made = game.shares.shares();
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "common/server/TestHttpsServer.h"

namespace tarnwick::testing {

class TestShareRoute {
 public:
  static constexpr const char* kPath = "/v1/shares";

  struct Share {
    std::string id;
    std::string url;
    std::string body;  // as posted
  };

  // Installs the route on `server`.
  void install(TestHttpsServer& server);

  // The shares made so far, in order.
  std::vector<Share> shares() const;
  void hangUp(bool on);

 private:
  TestReply post(const TestHttpsServer& server, const TestRequest& request);

  mutable std::mutex mutex_;
  std::vector<Share> shares_;
  bool hangUp_ = false;
};

}  // namespace tarnwick::testing
