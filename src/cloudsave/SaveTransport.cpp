#include "cloudsave/SaveTransport.h"

#include <string_view>
#include <utility>

#include "server/ServerDate.h"
#include "server/ServiceReplies.h"

namespace tarnwick {

namespace {

constexpr std::string_view kSavesPath = "v1/saves";
constexpr double kFetchTimeout = 30;
constexpr double kUploadTimeout = 60;

// Reads a server copy off the main thread; `now`, the moment the reply
// arrived, stands in for a missing or unreadable "updatedAt".
struct ReadCopy {
  Date now;
  std::optional<ServerSave> operator()(const HttpResponse& response) const {
    return LeaderboardSaveTransport::parseServerSave(response.body, now);
  }
};

// The upload's answer: the new revision and its date.
struct ReadSaved {
  Date now;
  std::optional<SaveUploadOutcome> operator()(const HttpResponse& response) const;
};

std::optional<Json> parsedJson(std::span<const std::uint8_t> bytes) {
  auto parsed = parseJson(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  if (!parsed) return std::nullopt;
  return std::move(parsed).value();
}

std::vector<std::uint8_t> bytesOf(const std::string& text) { return {text.begin(), text.end()}; }

// A wire date by the server date rule, else `now`.
Date dateOr(const Json& object, std::string_view key, Date now) {
  const auto it = object.find(key);
  if (it == object.end() || !it->is_string()) return now;
  return parseServerDate(it->get_ref<const std::string&>()).value_or(now);
}

std::optional<SaveUploadOutcome> ReadSaved::operator()(const HttpResponse& response) const {
  const std::optional<Json> json = parsedJson(response.body);
  if (!json || !json->is_object()) return std::nullopt;
  std::int64_t revision = 0;
  JsonDecoder decoder;
  if (!decoder.required(*json, "revision", revision)) return std::nullopt;
  return SaveUploadOutcome::saved(revision, dateOr(*json, "updatedAt", now));
}

}  // namespace

std::optional<Json> SaveUpload::jsonBody() const {
  if (formatServerDate(summary.updatedAt).empty()) return std::nullopt;
  const std::optional<Json> embedded = parsedJson(payload);
  if (!embedded) return std::nullopt;
  Json body = Json::object();
  body["baseRevision"] = baseRevision;
  body["deviceId"] = deviceId;
  body["deviceName"] = deviceName ? Json(*deviceName) : Json(nullptr);
  body["summary"] = toJsonValue(summary);
  body["payload"] = *embedded;
  if (force) body["force"] = true;
  return body;
}

Async<std::optional<HttpRequest>> LeaderboardSaveTransport::makeRequest(std::string method,
                                                                        std::optional<Json> body) {
  const std::optional<std::string> token = co_await service->installToken();
  if (!token) co_return std::nullopt;
  auto request = service->makeRequest(
      {.method = std::move(method), .path = std::string(kSavesPath), .bearer = token, .body = std::move(body)});
  if (!request) co_return std::nullopt;
  request->maxBodyBytes = kMaxReplyBytes;
  co_return std::move(request).value();
}

std::optional<ServerSave> LeaderboardSaveTransport::parseServerSave(std::span<const std::uint8_t> bytes, Date now) {
  const std::optional<Json> json = parsedJson(bytes);
  if (!json || !json->is_object()) return std::nullopt;
  ServerSave save;
  JsonDecoder decoder;
  if (!decoder.required(*json, "revision", save.revision)) return std::nullopt;
  const auto deviceId = json->find("deviceId");
  const auto payload = json->find("payload");
  if (deviceId == json->end() || !deviceId->is_string()) return std::nullopt;
  if (payload == json->end() || !(payload->is_object() || payload->is_array())) return std::nullopt;
  auto payloadText = serializeJson(*payload);
  if (!payloadText) return std::nullopt;

  save.deviceId = deviceId->get<std::string>();
  save.payload = bytesOf(*payloadText);
  if (const auto summary = json->find("summary"); summary != json->end() && summary->is_object()) {
    if (auto decoded = decodeJsonValue<SaveSnapshotSummary>(*summary)) save.summary = std::move(decoded).value();
  }
  save.updatedAt = dateOr(*json, "updatedAt", now);
  if (const auto name = json->find("deviceName"); name != json->end() && name->is_string()) {
    save.deviceName = name->get<std::string>();
  }
  return save;
}

Async<SaveFetchOutcome> LeaderboardSaveTransport::fetch() {
  using Kind = SaveFetchOutcome::Kind;
  std::optional<HttpRequest> request = co_await makeRequest("GET", std::nullopt);
  if (!request) co_return SaveFetchOutcome::of(Kind::rejected);
  auto reply = co_await service->send(std::move(*request), kFetchTimeout);
  if (!reply) co_return SaveFetchOutcome::of(Kind::unreachable);
  const int status = reply->status;
  if (replies::isSuccess(status)) {
    std::optional<ServerSave> save =
        co_await service->readReply(std::move(*reply), ReadCopy{service->scheduler().now()});
    if (!save) co_return SaveFetchOutcome::of(Kind::rejected);
    co_return SaveFetchOutcome::withCopy(std::move(*save));
  }
  if (status == 404) co_return SaveFetchOutcome::of(Kind::none);
  co_return SaveFetchOutcome::of(Kind::rejected);
}

Async<SaveUploadOutcome> LeaderboardSaveTransport::upload(SaveUpload upload) {
  using Kind = SaveUploadOutcome::Kind;
  std::optional<Json> body = upload.jsonBody();
  if (!body) co_return SaveUploadOutcome::of(Kind::rejected);
  std::optional<HttpRequest> request = co_await makeRequest("PUT", std::move(body));
  if (!request) co_return SaveUploadOutcome::of(Kind::rejected);
  auto reply = co_await service->send(std::move(*request), kUploadTimeout);
  if (!reply) co_return SaveUploadOutcome::of(Kind::unreachable);
  const int status = reply->status;
  if (replies::isSuccess(status)) {
    std::optional<SaveUploadOutcome> saved =
        co_await service->readReply(std::move(*reply), ReadSaved{service->scheduler().now()});
    co_return saved.value_or(SaveUploadOutcome::of(Kind::rejected));
  }
  if (status == 409) {
    std::optional<ServerSave> save =
        co_await service->readReply(std::move(*reply), ReadCopy{service->scheduler().now()});
    if (!save) co_return SaveUploadOutcome::of(Kind::rejected);
    co_return SaveUploadOutcome::conflictWith(std::move(*save));
  }
  if (status == 413) co_return SaveUploadOutcome::of(Kind::tooLarge);
  co_return SaveUploadOutcome::of(Kind::rejected);
}

}  // namespace tarnwick
