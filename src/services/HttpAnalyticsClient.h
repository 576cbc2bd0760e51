// HttpAnalyticsClient: the game's own product-analytics client.
//
// Events wait in memory (at most 1000; the oldest go first) and leave as one
// JSON batch per flush, POSTed over https to the configured host (the wire
// format is in docs/ANALYTICS.md). A flush runs 30 s after an event arrives
// while events wait, and whenever the game asks; a failed send keeps its
// batch for the next flush. Opted out, the client queues nothing and drops
// what waited. The anonymous id is a random UUID kept in the preferences; an
// identify replaces it until `reset`, which makes a new one.
//
// The facade (support/Analytics.h) installs it only in a build with a project
// key (`analyticsClientForBuild`); it sends nothing before `setup`, nor with
// an empty key or a host that is not https.
//
// Main thread only; the transfers run on the transport's threads.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "server/HttpTransport.h"
#include "support/Analytics.h"
#include "support/MainTimer.h"
#include "support/PreferencesStore.h"
#include "support/Scheduler.h"
#include "support/Task.h"

namespace tarnwick {

// Preferences of the client's identity.
inline constexpr std::string_view kAnalyticsAnonymousIdKey = "Mirefold.analytics.anonymousId";
inline constexpr std::string_view kAnalyticsIdentifiedIdKey = "Mirefold.analytics.identifiedId";

class HttpAnalyticsClient final : public AnalyticsClient {
 public:
  static constexpr std::size_t kMaxQueuedEvents = 1000;
  static constexpr double kFlushInterval = 30;
  // How long the last send at quit may go without a byte.
  static constexpr double kCloseTimeout = 3;

  HttpAnalyticsClient(Scheduler& scheduler, HttpTransport& transport, PreferencesStore& preferences);
  ~HttpAnalyticsClient() override;

  void setup(const AnalyticsConfiguration& configuration) override;
  void capture(std::string_view event, const std::optional<nlohmann::ordered_json>& properties) override;
  void captureError(const AnalyticsError& error, const nlohmann::ordered_json& properties) override;
  void identify(std::string_view distinctId) override;
  std::string distinctId() const override;
  void reset() override;
  void registerSuperProperties(const nlohmann::ordered_json& properties) override;
  void optIn() override;
  void optOut() override;
  void flush() override;
  // Captures "application_closed", then sends everything still held and
  // waits for the answer (at most kCloseTimeout without a byte).
  void close() override;

  std::size_t queuedCount() const { return queue_.size() + inFlight_.size(); }
  bool isSending() const { return !inFlight_.empty(); }

 private:
  bool canSend() const;
  void enqueue(std::string_view event, nlohmann::ordered_json properties);
  void scheduleFlush();
  void keepForLater(std::vector<nlohmann::ordered_json> batch);
  HttpRequest batchRequest(const std::vector<nlohmann::ordered_json>& batch, double timeout) const;
  Async<void> send();
  Async<void> captureOpened();

  Scheduler& scheduler_;
  HttpTransport& transport_;
  PreferencesStore& preferences_;
  std::optional<AnalyticsConfiguration> configuration_;
  bool optedOut_ = false;
  nlohmann::ordered_json superProperties_ = nlohmann::ordered_json::object();
  std::deque<nlohmann::ordered_json> queue_;
  std::vector<nlohmann::ordered_json> inFlight_;
  MainTimer flushTimer_;
  TaskScope tasks_;
};

// The build's client: the HTTP client when the build has an analytics project
// key, an https host and an identity salt; otherwise none, and the facade
// keeps its no-op client.
struct AnalyticsBuildSettings {
  std::string projectKey;
  std::string host;
  std::string identitySalt;
  static AnalyticsBuildSettings fromBuildInfo();
};
std::shared_ptr<AnalyticsClient> analyticsClientForBuild(const AnalyticsBuildSettings& settings, Scheduler& scheduler,
                                                         HttpTransport& transport, PreferencesStore& preferences);

}  // namespace tarnwick
