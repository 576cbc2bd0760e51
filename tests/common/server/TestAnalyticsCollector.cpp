#include "common/server/TestAnalyticsCollector.h"

#include <chrono>

namespace tarnwick::testing {

TestAnalyticsCollector::TestAnalyticsCollector(TestHttpsServer& server, std::string prefix, std::string projectKey)
    : path_(std::move(prefix) + "/v1/batch"), projectKey_(std::move(projectKey)) {
  server.route("POST", path_, [this](const TestRequest& request) { return take(request); });
}

TestReply TestAnalyticsCollector::take(const TestRequest& request) {
  std::lock_guard lock(mutex_);
  if (refusals_ > 0) {
    --refusals_;
    return TestReply{refusalStatus_, R"({"error":"unavailable"})"};
  }
  if (request.header("content-type").value_or("") != "application/json")
    return TestReply{415, R"({"error":"json only"})"};
  const nlohmann::json body = nlohmann::json::parse(request.body, nullptr, false);
  if (!body.is_object() || !body.contains("batch") || !body["batch"].is_array())
    return TestReply{400, R"({"error":"no batch"})"};
  if (body.value("api_key", "") != projectKey_) return TestReply{401, R"({"error":"unknown project"})"};
  for (const nlohmann::json& event : body["batch"]) {
    // An event the collector already has (by its uuid) is a resend.
    bool known = false;
    for (const nlohmann::json& kept : events_) known = known || kept["uuid"] == event["uuid"];
    if (!known) events_.push_back(event);
  }
  ++batches_;
  changed_.notify_all();
  return TestReply{200, R"({"status":"ok"})"};
}

std::vector<nlohmann::json> TestAnalyticsCollector::events() const {
  std::lock_guard lock(mutex_);
  return events_;
}

std::vector<std::string> TestAnalyticsCollector::eventNames() const {
  std::vector<std::string> names;
  for (const nlohmann::json& event : events()) names.push_back(event.value("event", ""));
  return names;
}

int TestAnalyticsCollector::batchCount() const {
  std::lock_guard lock(mutex_);
  return batches_;
}

bool TestAnalyticsCollector::waitForEvents(std::size_t count, double seconds) const {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, std::chrono::duration<double>(seconds), [&] { return events_.size() >= count; });
}

void TestAnalyticsCollector::refuseNext(int batches, int status) {
  std::lock_guard lock(mutex_);
  refusals_ = batches;
  refusalStatus_ = status;
}

}  // namespace tarnwick::testing
