#include "services/HttpAnalyticsClient.h"

#include <thread>

#include "services/HttpsURL.h"
#include "support/BuildInfo.h"
#include "support/Random.h"

namespace tarnwick {

using nlohmann::ordered_json;

namespace {

// The batch endpoint under the host's base URL.
std::string batchURL(std::string host) {
  while (!host.empty() && host.back() == '/') host.pop_back();
  return host + "/v1/batch";
}

// A status that says the batch itself will never be taken (a bad key, a
// malformed body): sending it again would only repeat the refusal.
bool isRefusedForGood(int status) { return status >= 400 && status < 500 && status != 408 && status != 429; }

}  // namespace

HttpAnalyticsClient::HttpAnalyticsClient(Scheduler& scheduler, HttpTransport& transport, PreferencesStore& preferences)
    : scheduler_(scheduler),
      transport_(transport),
      preferences_(preferences),
      flushTimer_(scheduler, [this] { flush(); }),
      tasks_(scheduler) {}

HttpAnalyticsClient::~HttpAnalyticsClient() = default;

void HttpAnalyticsClient::setup(const AnalyticsConfiguration& configuration) {
  configuration_ = configuration;
  optedOut_ = configuration.optOut;
  // On the next turn, so that the super-properties registered right after
  // the set-up travel with it.
  if (configuration.captureApplicationLifecycleEvents) tasks_.spawn(captureOpened());
}

Async<void> HttpAnalyticsClient::captureOpened() {
  enqueue("application_opened", ordered_json::object());
  co_return;
}

bool HttpAnalyticsClient::canSend() const {
  return configuration_ && !optedOut_ && !configuration_->projectKey.empty() && isHTTPSURL(configuration_->host);
}

void HttpAnalyticsClient::enqueue(std::string_view event, ordered_json properties) {
  if (!canSend()) return;
  for (const auto& [key, value] : superProperties_.items()) properties[key] = value;
  ordered_json record{{"uuid", randomUUID()},
                      {"event", event},
                      {"distinct_id", distinctId()},
                      {"time", scheduler_.now().unixSeconds()}};
  if (!properties.empty()) record["properties"] = std::move(properties);
  queue_.push_back(std::move(record));
  while (queue_.size() + inFlight_.size() > kMaxQueuedEvents && !queue_.empty()) queue_.pop_front();
  scheduleFlush();
}

void HttpAnalyticsClient::scheduleFlush() {
  if (!queue_.empty() && !flushTimer_.isArmed()) flushTimer_.schedule(kFlushInterval);
}

void HttpAnalyticsClient::capture(std::string_view event, const std::optional<ordered_json>& properties) {
  enqueue(event, properties && properties->is_object() ? *properties : ordered_json::object());
}

void HttpAnalyticsClient::captureError(const AnalyticsError& error, const ordered_json& properties) {
  ordered_json all{{"error_type", error.type}, {"error_message", error.message}};
  if (properties.is_object()) {
    for (const auto& [key, value] : properties.items()) all[key] = value;
  }
  enqueue("application_error", std::move(all));
}

void HttpAnalyticsClient::identify(std::string_view distinctId) {
  if (distinctId.empty()) return;
  preferences_.setString(kAnalyticsIdentifiedIdKey, distinctId);
}

std::string HttpAnalyticsClient::distinctId() const {
  if (auto identified = preferences_.stringValue(kAnalyticsIdentifiedIdKey); identified && !identified->empty())
    return *identified;
  if (auto anonymous = preferences_.stringValue(kAnalyticsAnonymousIdKey); anonymous && !anonymous->empty())
    return *anonymous;
  // The first event of an install makes its anonymous id.
  const std::string made = randomUUID();
  preferences_.setString(kAnalyticsAnonymousIdKey, made);
  return made;
}

void HttpAnalyticsClient::reset() {
  preferences_.remove(kAnalyticsIdentifiedIdKey);
  preferences_.setString(kAnalyticsAnonymousIdKey, randomUUID());
}

void HttpAnalyticsClient::registerSuperProperties(const ordered_json& properties) {
  if (!properties.is_object()) return;
  for (const auto& [key, value] : properties.items()) superProperties_[key] = value;
}

void HttpAnalyticsClient::optIn() { optedOut_ = false; }

void HttpAnalyticsClient::optOut() {
  // The player said no: what waited is not sent either.
  optedOut_ = true;
  queue_.clear();
  flushTimer_.park();
}

HttpRequest HttpAnalyticsClient::batchRequest(const std::vector<ordered_json>& batch, double timeout) const {
  ordered_json body{{"api_key", configuration_->projectKey},
                    {"sent_at", scheduler_.now().unixSeconds()},
                    {"batch", batch}};
  HttpRequest request;
  request.method = "POST";
  request.url = batchURL(configuration_->host);
  request.headers = {{"Content-Type", "application/json"}};
  request.body = body.dump();
  request.inactivityTimeout = timeout;
  request.maxBodyBytes = 64 * 1024;
  return request;
}

void HttpAnalyticsClient::flush() {
  flushTimer_.park();
  if (!canSend() || !inFlight_.empty() || queue_.empty()) return;
  inFlight_.assign(std::make_move_iterator(queue_.begin()), std::make_move_iterator(queue_.end()));
  queue_.clear();
  tasks_.spawn(send());
}

Async<void> HttpAnalyticsClient::send() {
  const HttpResult result = co_await transport_.send(batchRequest(inFlight_, 30));
  std::vector<ordered_json> batch = std::move(inFlight_);
  inFlight_.clear();
  const bool delivered = result && result->status >= 200 && result->status < 300;
  if (!delivered && !(result && isRefusedForGood(result->status)) && !optedOut_) keepForLater(std::move(batch));
  scheduleFlush();
}

void HttpAnalyticsClient::keepForLater(std::vector<ordered_json> batch) {
  // The failed batch goes back in front of what arrived meanwhile; the cap
  // still drops the oldest first.
  queue_.insert(queue_.begin(), std::make_move_iterator(batch.begin()), std::make_move_iterator(batch.end()));
  while (queue_.size() > kMaxQueuedEvents) queue_.pop_front();
}

void HttpAnalyticsClient::close() {
  if (configuration_ && configuration_->captureApplicationLifecycleEvents)
    enqueue("application_closed", ordered_json::object());
  flushTimer_.park();
  // A send still under way is given up and its events sent again here; the
  // host drops an event it already has by its uuid.
  tasks_.cancelAll();
  std::vector<ordered_json> batch = std::move(inFlight_);
  inFlight_.clear();
  batch.insert(batch.end(), std::make_move_iterator(queue_.begin()), std::make_move_iterator(queue_.end()));
  queue_.clear();
  if (!canSend() || batch.empty()) return;
  const HttpRequest request = batchRequest(batch, kCloseTimeout);
  std::optional<HttpResult> result;
  // The transport's blocking form runs off the main thread.
  std::thread([&] { result.emplace(transport_.perform(request)); }).join();
  const bool delivered = result && *result && (*result)->status >= 200 && (*result)->status < 300;
  if (!delivered) keepForLater(std::move(batch));
}

AnalyticsBuildSettings AnalyticsBuildSettings::fromBuildInfo() {
  return AnalyticsBuildSettings{buildInfoValue(BuildInfoKey::analyticsProjectKey).value_or(""),
                                buildInfoValue(BuildInfoKey::analyticsHost).value_or(""),
                                buildInfoValue(BuildInfoKey::analyticsIdentitySalt).value_or("")};
}

std::shared_ptr<AnalyticsClient> analyticsClientForBuild(const AnalyticsBuildSettings& settings, Scheduler& scheduler,
                                                         HttpTransport& transport, PreferencesStore& preferences) {
  if (settings.projectKey.empty() || !isHTTPSURL(settings.host) || settings.identitySalt.empty()) return nullptr;
  return std::make_shared<HttpAnalyticsClient>(scheduler, transport, preferences);
}

}  // namespace tarnwick
