#include "social/WorldEventTransport.h"

#include <cmath>
#include <string_view>

#include "server/LeaderboardService.h"
#include "server/ServerDate.h"
#include "server/ServiceReplies.h"

namespace tarnwick {

namespace {

constexpr double kTimeout = 15;
using Kind = WorldEventOutcome::Kind;

WorldEventOutcome readSnapshot(const HttpResponse& response) {
  auto snapshot = decodeWorldEventSnapshot(
      std::string_view(reinterpret_cast<const char*>(response.body.data()), response.body.size()));
  if (!snapshot) return WorldEventOutcome::of(Kind::unreachable);
  return WorldEventOutcome::of(std::move(snapshot).value());
}

}  // namespace

std::optional<Json> LeaderboardEventTransport::reportBody(double contribution, std::optional<Date> lastStroke,
                                                          bool fallen) {
  Json body = Json::object();
  body["contribution"] = std::isfinite(contribution) && contribution > 0 ? contribution : 0.0;
  if (lastStroke) {
    std::string written = formatServerDate(*lastStroke);
    if (written.empty()) return std::nullopt;
    body["lastStrokeAt"] = std::move(written);
  }
  if (fallen) body["fallen"] = true;
  return body;
}

std::optional<std::string> LeaderboardEventTransport::eventPath(const std::string& eventID,
                                                                std::string_view action) {
  // A dot segment would climb out of "v1/events/" once the URL is resolved.
  if (eventID.empty() || eventID == "." || eventID == "..") return std::nullopt;
  return "v1/events/" + LeaderboardService::pathSegment(eventID) + "/" + std::string(action);
}

Async<WorldEventOutcome> LeaderboardEventTransport::send(std::string method, std::string path,
                                                         std::vector<std::pair<std::string, std::string>> query,
                                                         std::optional<Json> body) {
  const std::optional<std::string> token = co_await service->installToken();
  if (!token) co_return WorldEventOutcome::of(Kind::unreachable);
  auto request = service->makeRequest(
      {.method = std::move(method), .path = std::move(path), .query = std::move(query), .bearer = token,
       .body = std::move(body)});
  if (!request) co_return WorldEventOutcome::of(Kind::unreachable);
  auto reply = co_await service->send(std::move(request).value(), kTimeout);
  if (!reply) co_return WorldEventOutcome::of(Kind::unreachable);
  const int status = reply->status;
  if (replies::isSuccess(status)) {
    co_return co_await service->readReply(std::move(*reply), readSnapshot);
  }
  switch (status) {
    case 404: co_return WorldEventOutcome::of(Kind::none);
    case 409: co_return WorldEventOutcome::of(Kind::full);
    case 410: co_return WorldEventOutcome::of(Kind::over);
    default: co_return WorldEventOutcome::of(Kind::unreachable);
  }
}

Async<WorldEventOutcome> LeaderboardEventTransport::today(std::string groupID) {
  std::vector<std::pair<std::string, std::string>> query;
  query.emplace_back("groupId", std::move(groupID));
  co_return co_await send("GET", "v1/events/today", std::move(query), std::nullopt);
}

Async<WorldEventOutcome> LeaderboardEventTransport::spawn(std::string groupID, Date endsAt) {
  std::string written = formatServerDate(endsAt);
  if (written.empty()) co_return WorldEventOutcome::of(Kind::unreachable);
  Json body = Json::object();
  body["groupId"] = std::move(groupID);
  body["endsAt"] = std::move(written);
  co_return co_await send("POST", "v1/events/spawn", {}, std::move(body));
}

Async<WorldEventOutcome> LeaderboardEventTransport::join(std::string eventID, std::optional<std::string> hero) {
  const std::optional<std::string> path = eventPath(eventID, "join");
  if (!path) co_return WorldEventOutcome::of(Kind::unreachable);
  Json body = Json::object();
  if (hero) body["hero"] = std::move(*hero);
  co_return co_await send("POST", *path, {}, std::move(body));
}

Async<WorldEventOutcome> LeaderboardEventTransport::report(std::string eventID, double contribution,
                                                           std::optional<Date> lastStroke, bool fallen) {
  const std::optional<std::string> path = eventPath(eventID, "report");
  std::optional<Json> body = reportBody(contribution, lastStroke, fallen);
  // A report that cannot be written goes nowhere: a bare POST could be
  // taken for a report without the fall.
  if (!path || !body) co_return WorldEventOutcome::of(Kind::unreachable);
  co_return co_await send("POST", *path, {}, std::move(body));
}

}  // namespace tarnwick
