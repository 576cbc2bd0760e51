#include "common/server/TestFlagRoutes.h"

namespace tarnwick::testing {

void TestFlagRoutes::install(TestHttpsServer& server) {
  server.route("POST", "/v1/flags", [this](const TestRequest&) {
    std::lock_guard lock(mutex_);
    return TestReply{200, nlohmann::json{{"flags", flags_}}.dump()};
  });
}

void TestFlagRoutes::answerFlags(nlohmann::json flags) {
  std::lock_guard lock(mutex_);
  flags_ = std::move(flags);
}

}  // namespace tarnwick::testing
