#include "common/server/TestShareRoute.h"

#include <nlohmann/json.hpp>

namespace tarnwick::testing {

void TestShareRoute::install(TestHttpsServer& server) {
  server.route("POST", kPath, [this, &server](const TestRequest& r) { return post(server, r); });
}

std::vector<TestShareRoute::Share> TestShareRoute::shares() const {
  std::lock_guard lock(mutex_);
  return shares_;
}

void TestShareRoute::hangUp(bool on) {
  std::lock_guard lock(mutex_);
  hangUp_ = on;
}

TestReply TestShareRoute::post(const TestHttpsServer& server, const TestRequest& request) {
  std::lock_guard lock(mutex_);
  if (hangUp_) {
    TestReply reply{201, ""};
    reply.hangUp = true;
    return reply;
  }
  const std::optional<std::string> header = request.header("authorization");
  if (!header || !header->starts_with("Bearer ") || header->size() == 7) {
    return TestReply{401, nlohmann::json{{"reason", "unknown token"}}.dump()};
  }
  const std::string id = "share-" + std::to_string(shares_.size() + 1);
  const std::string url = server.url("/s/" + id);
  shares_.push_back({id, url, request.body});
  return TestReply{201, nlohmann::json{{"url", url}}.dump()};
}

}  // namespace tarnwick::testing
