// The flag request of the game server client: which of the five features
// are on for this player.
#include "server/LeaderboardService.h"
#include "server/ServiceReplies.h"

namespace tarnwick {

namespace {

constexpr double kFlagsTimeout = 15;

// One answered value; anything but a Boolean, number or text is no value,
// and never fails the whole answer.
struct Lossy {
  std::optional<FlagValue> value;
};
bool fromJson(const Json& in, Lossy& lossy, JsonDecoder&) {
  JsonDecoder own;
  FlagValue value;
  if (fromJson(in, value, own)) lossy.value = std::move(value);
  return true;
}
void toJson(Json& out, const Lossy& lossy) {
  if (lossy.value) toJson(out, *lossy.value);
}

struct Answer {
  std::map<std::string, Lossy> flags;
};
bool fromJson(const Json& in, Answer& a, JsonDecoder& d) { return d.object(in) && d.required(in, "flags", a.flags); }
void toJson(Json& out, const Answer& a) { JsonObjectBuilder(out).field("flags", a.flags); }

}  // namespace

Async<std::optional<std::map<std::string, FlagValue>>> LeaderboardService::fetchFlags(
    std::map<std::string, FlagValue> flags, FlagContext context) {
  const std::optional<std::string> token = co_await installToken();
  context.installId = installID();
  Json body = Json::object();
  body["flags"] = toJsonValue(flags);
  body["context"] = toJsonValue(context);

  LeaderboardRequest route{.method = "POST", .path = "v1/flags", .bearer = token, .body = std::move(body)};
  auto request = makeRequest(route);
  if (!request) {
    // A body the writer refuses (a value that is not a finite number) is
    // left off; the request still goes out.
    route.body.reset();
    request = makeRequest(route);
    request->headers.insert(request->headers.begin(), {"Content-Type", "application/json"});
  }
  auto reply = co_await send(std::move(request).value(), kFlagsTimeout);
  if (!reply || !replies::isSuccess(reply->status)) co_return std::nullopt;
  std::optional<Answer> answer = co_await readReply(std::move(*reply), replies::decodeReply<Answer>);
  if (!answer) co_return std::nullopt;
  std::map<std::string, FlagValue> values;
  for (auto& [name, lossy] : answer->flags) {
    if (lossy.value) values.emplace(name, std::move(*lossy.value));
  }
  co_return values;
}

}  // namespace tarnwick
