// The upload of the attack batches: the body of "v1/batches" and the
// reading of the server's verdicts.
#include <string>

#include "server/LeaderboardService.h"
#include "server/ServerDate.h"
#include "server/ServiceReplies.h"

namespace tarnwick {

namespace {

constexpr double kUploadTimeout = 15;

// One batch on the wire: its times as ISO-8601 text, without its offset.
Json wireItem(const LeaderboardBatch& batch) {
  Json item;
  JsonObjectBuilder(item)
      .field("batchId", batch.batchId)
      .field("deviceId", batch.deviceId)
      .field("windowStart", formatServerDate(batch.windowStart))
      .field("windowEnd", formatServerDate(batch.windowEnd))
      .field("attacks", batch.attacks)
      .optional("stats", batch.stats)
      .optional("mode", batch.mode)
      .optional("flagged", batch.flagged);
  return item;
}

Json uploadBody(const std::vector<LeaderboardBatch>& batches, const LeaderboardHeroFields& heroes) {
  Json items = Json::array();
  for (const LeaderboardBatch& batch : batches) items.push_back(wireItem(batch));
  Json body;
  JsonObjectBuilder(body)
      .field("batches", items)
      .optional("classicHero", heroes.classicHero)
      .optional("raidHero", heroes.raidHero)
      .optional("raidLevel", heroes.raidHero ? heroes.raidLevel : std::nullopt);
  return body;
}

struct UploadResult {
  std::string batchId;
  std::string status;
};
bool fromJson(const Json& in, UploadResult& r, JsonDecoder& d) {
  return d.object(in) && d.required(in, "batchId", r.batchId) && d.required(in, "status", r.status);
}
void toJson(Json& out, const UploadResult& r) { JsonObjectBuilder(out).field("batchId", r.batchId).field("status", r.status); }

struct UploadReply {
  std::vector<UploadResult> results;
  std::optional<std::int64_t> seasonTotal;
  std::optional<std::string> serverTime;
  std::optional<LeaderboardStanding> standing;  // an unknown state fails the whole reply
};
bool fromJson(const Json& in, UploadReply& r, JsonDecoder& d) {
  return d.object(in) && d.required(in, "results", r.results) && d.optional(in, "seasonTotal", r.seasonTotal) &&
         d.optional(in, "serverTime", r.serverTime) && d.optional(in, "standing", r.standing);
}
void toJson(Json& out, const UploadReply& r) {
  JsonObjectBuilder(out)
      .field("results", r.results)
      .optional("seasonTotal", r.seasonTotal)
      .optional("serverTime", r.serverTime)
      .optional("standing", r.standing);
}

LeaderboardSendOutcome outcomeOf(LeaderboardSendOutcome::Kind kind) {
  LeaderboardSendOutcome outcome;
  outcome.kind = kind;
  return outcome;
}

}  // namespace

Async<LeaderboardSendOutcome> LeaderboardService::uploadBatches(std::vector<LeaderboardBatch> batches,
                                                                LeaderboardHeroFields heroes) {
  using Kind = LeaderboardSendOutcome::Kind;
  const std::optional<std::string> token = co_await installToken();
  if (!token) co_return outcomeOf(Kind::notRegistered);
  auto request = makeRequest({.method = "POST", .path = "v1/batches", .bearer = *token, .body = uploadBody(batches, heroes)});
  if (!request) co_return outcomeOf(Kind::retryLater);

  auto reply = co_await send(std::move(request).value(), kUploadTimeout);
  if (!reply) co_return outcomeOf(Kind::retryLater);
  if (!replies::isSuccess(reply->status)) {
    switch (reply->status) {
      case 400:
        co_return outcomeOf(Kind::rejectedFormat);
      case 401:
        co_return outcomeOf(Kind::notRegistered);
      case 403:
        co_return outcomeOf(Kind::banned);
      default:
        co_return outcomeOf(Kind::retryLater);
    }
  }
  const std::optional<UploadReply> decoded =
      co_await readReply(std::move(*reply), replies::decodeReply<UploadReply>);
  if (!decoded) co_return outcomeOf(Kind::retryLater);

  LeaderboardSendOutcome outcome = outcomeOf(Kind::delivered);
  for (const UploadResult& result : decoded->results) {
    // A verdict this client does not know leaves its batch waiting.
    if (auto status = batchStatusFromWire(result.status)) outcome.results[result.batchId] = *status;
  }
  outcome.seasonTotal = decoded->seasonTotal;
  if (decoded->serverTime) outcome.serverTime = parseServerDate(*decoded->serverTime);
  outcome.standing = decoded->standing;
  co_return outcome;
}

}  // namespace tarnwick
