// TestAnalyticsCollector: the analytics ingestion route on the tests' one
// https server. It takes the game's batches at <prefix>/v1/batch (format in
// docs/ANALYTICS.md), checks the project key, and keeps every event it
// accepted, with a switch to refuse the next batches.
//
//   TestHttpsServer server;
//   TestAnalyticsCollector collector(server, "/ingest", "phc_test");
//   … the client, configured with host server.url("/ingest") …
//   collector.waitForEvents(2);
//   EXPECT_EQ(collector.events()[0]["event"], "application_opened");
#pragma once

#include <condition_variable>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "common/server/TestHttpsServer.h"

namespace tarnwick::testing {

class TestAnalyticsCollector {
 public:
  TestAnalyticsCollector(TestHttpsServer& server, std::string prefix, std::string projectKey);

  // The path the batches are posted to.
  const std::string& batchPath() const { return path_; }
  // The events accepted so far, in order of arrival.
  std::vector<nlohmann::json> events() const;
  std::vector<std::string> eventNames() const;
  // Batches accepted so far.
  int batchCount() const;
  // Waits (up to `seconds`) until at least `count` events were accepted.
  bool waitForEvents(std::size_t count, double seconds = 10) const;
  // The next `batches` batches are answered with `status` and not kept.
  void refuseNext(int batches, int status = 503);

 private:
  TestReply take(const TestRequest& request);

  std::string path_;
  std::string projectKey_;
  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  std::vector<nlohmann::json> events_;
  int batches_ = 0;
  int refusals_ = 0;
  int refusalStatus_ = 503;
};

}  // namespace tarnwick::testing
