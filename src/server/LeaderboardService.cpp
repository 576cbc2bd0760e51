#include "server/LeaderboardService.h"

#include <cstdio>
#include <cstdlib>

#include "server/HttpTransport.h"
#include "support/Analytics.h"
#include "support/BuildInfo.h"

namespace tarnwick {

namespace {

std::optional<std::string> environmentValue(std::string_view name) {
  const char* value = std::getenv(std::string(name).c_str());
  if (!value) return std::nullopt;
  return std::string(value);
}

// The environment's URL when it may serve: any parsable URL, except plain
// http to another machine, which would carry the bearer token in clear.
std::optional<WebURL> usableEnvironmentURL(const std::string& text) {
  std::optional<WebURL> url = WebURL::parse(text);
  if (url && url->scheme == "http" && !(url->host && isLoopbackHost(*url->host))) return std::nullopt;
  return url;
}

}  // namespace

LeaderboardService::LeaderboardService(Scheduler& scheduler, Setup setup)
    : scheduler_(scheduler),
      baseURL_(setup.baseURL ? std::move(*setup.baseURL)
                             : chooseBaseURL(environmentValue(kLeaderboardURLVariable), bundleReleaseChannel(),
                                             setup.defaults)),
      storageSuffix_(serverStorageSuffix(baseURL_)),
      tokens_(setup.tokens ? std::move(setup.tokens) : FallbackTokenStore::makeDefault(storageSuffix_)),
      defaults_(setup.defaults),
      transport_(std::move(setup.transport)) {
  if (!transport_) {
    ownTransport_ = std::make_shared<HttpTransport>(scheduler_);
    transport_ = [transport = ownTransport_](HttpRequest request) { return transport->send(std::move(request)); };
  }
}

// The token worker drains its queue (a pending save or removal included)
// before the members it uses go away. A keyring call still unanswered is
// given up first: the file copy is already written, and quitting must not
// hang on a prompt nobody answers.
LeaderboardService::~LeaderboardService() { tokens_->stopWaiting(); }

WebURL LeaderboardService::chooseBaseURL(const std::optional<std::string>& environment,
                                         const std::optional<std::string>& releaseChannel,
                                         PreferencesStore* defaults) {
  if (environment) {
    if (auto url = usableEnvironmentURL(*environment)) return *url;
  }
  if (defaults && releaseChannel == "beta") {
    if (auto stored = defaults->stringValue(kServerOverrideKey)) {
      if (auto url = validatedURL(*stored)) return *url;
    }
  }
  return productionURL();
}

std::string LeaderboardService::pathSegment(std::string_view text) { return percentEncoded(text); }

Result<HttpRequest, EncodeError> LeaderboardService::makeRequest(const LeaderboardRequest& route) const {
  std::string query;
  for (const auto& [name, value] : route.query) {
    if (!query.empty()) query += '&';
    query += percentEncoded(name) + "=" + percentEncoded(value);
  }
  HttpRequest request;
  request.url = baseURL_.appending(route.path, query);
  request.method = route.method;
  request.inactivityTimeout = 60;
  if (route.body) {
    auto text = serializeJson(*route.body);
    if (!text) return fail(text.error());
    request.body = std::move(text).value();
    request.headers.emplace_back("Content-Type", "application/json");
  }
  if (route.bearer) request.headers.emplace_back("Authorization", "Bearer " + *route.bearer);
  return request;
}

Async<Result<HttpResponse, LeaderboardError>> LeaderboardService::send(HttpRequest request, double timeout) {
  request.inactivityTimeout = timeout;
  if (!request.maxBodyBytes) request.maxBodyBytes = kReplyLimit;
  const std::uint64_t limit = *request.maxBodyBytes;
  const std::optional<WebURL> url = WebURL::parse(request.url);
  const std::string path = url ? url->path : std::string();
  HttpResult result = co_await transport_(std::move(request));
  if (!result) {
    if (result.error().kind == HttpError::Kind::bodyTooLarge) {
      // Said once per request, so an endless or oversized reply is seen for
      // what it is rather than as a network that comes and goes.
      std::fprintf(stderr, "tarnwick: the reply to %s passed its limit of %llu bytes and was cut off\n",
                   path.c_str(), static_cast<unsigned long long>(limit));
    }
    co_return fail(LeaderboardError::of(LeaderboardError::Kind::unreachable));
  }
  if (result->status >= 500) {
    Analytics::captureError(kLeaderboardServerContext, "HTTP " + std::to_string(result->status) + " " + path);
  }
  co_return std::move(result).value();
}

Async<std::optional<std::string>> LeaderboardService::installToken() {
  auto [promise, future] = makePromise<std::optional<std::string>>(scheduler_);
  tokenWorker_.run([tokens = tokens_, promise = promise] { promise.fulfill(tokens->load()); });
  co_return co_await future;
}

Async<bool> LeaderboardService::saveToken(std::string token) {
  auto [promise, future] = makePromise<bool>(scheduler_);
  tokenWorker_.run([tokens = tokens_, promise = promise, token = std::move(token)] {
    promise.fulfill(tokens->save(token));
  });
  co_return co_await future;
}

}  // namespace tarnwick
