// The share post: a finished run or rush described to the server, which
// answers with the link of a public page.
#include "server/LeaderboardService.h"
#include "server/ServiceReplies.h"
#include "social/RunSharePayload.h"

namespace tarnwick {

namespace {

constexpr double kShareTimeout = 60;

// The reply to a share: the page's link.
struct Created {
  std::string url;
};
bool fromJson(const Json& in, Created& c, JsonDecoder& d) { return d.object(in) && d.required(in, "url", c.url); }
void toJson(Json& out, const Created& c) { JsonObjectBuilder(out).field("url", c.url); }

}  // namespace

Async<RunShareOutcome> LeaderboardService::share(RunSharePayload payload) {
  using Kind = RunShareOutcome::Kind;
  const std::optional<std::string> token = co_await installToken();
  if (!token) co_return RunShareOutcome::of(Kind::notRegistered);

  Json body;
  try {
    body = toJsonValue(payload);
  } catch (const std::exception&) {
    co_return RunShareOutcome::of(Kind::failed);
  }
  auto request = makeRequest({.method = "POST", .path = "v1/shares", .bearer = *token, .body = std::move(body)});
  if (!request) co_return RunShareOutcome::of(Kind::failed);

  auto reply = co_await send(std::move(request).value(), kShareTimeout);
  if (!reply) co_return RunShareOutcome::of(Kind::failed);
  const int status = reply->status;
  if (replies::isSuccess(status)) {
    const std::optional<Created> created = co_await readReply(std::move(*reply), replies::decodeReply<Created>);
    if (!created) co_return RunShareOutcome::of(Kind::failed);
    // The link is opened and passed on by the player: only a web page is
    // taken (https, or http on this machine), never file:, javascript: or
    // anything else a server could send.
    std::optional<WebURL> url = WebURL::parse(created->url);
    if (!url || !isPermittedWebURL(*url)) co_return RunShareOutcome::of(Kind::failed);
    co_return RunShareOutcome::shared(std::move(*url));
  }
  switch (status) {
    case 401: co_return RunShareOutcome::of(Kind::notRegistered);
    case 403: co_return RunShareOutcome::of(Kind::banned);
    case 429: co_return RunShareOutcome::of(Kind::rateLimited);
    default: co_return RunShareOutcome::of(Kind::failed);
  }
}

}  // namespace tarnwick
