#include "common/server/TestReportRoutes.h"

#include <nlohmann/json.hpp>

namespace tarnwick::testing {

void TestReportRoutes::install(TestHttpsServer& server, std::function<bool(const std::string&)> knows) {
  server.route("POST", "/v1/reports", [this, knows = std::move(knows)](const TestRequest& request) {
    const std::optional<std::string> header = request.header("authorization");
    if (!header || !header->starts_with("Bearer ") || !knows(header->substr(7))) {
      return TestReply{401, nlohmann::json{{"reason", "unknown token"}}.dump()};
    }
    std::lock_guard lock(mutex_);
    return TestReply{201, nlohmann::json{{"id", "report-" + std::to_string(++received_)}}.dump()};
  });
}

int TestReportRoutes::received() const {
  std::lock_guard lock(mutex_);
  return received_;
}

}  // namespace tarnwick::testing
