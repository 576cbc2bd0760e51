#include "common/server/TestSaveRoutes.h"

namespace tarnwick::testing {

namespace {

TestReply json(int status, const nlohmann::json& body) { return TestReply{status, body.dump()}; }

TestReply reason(int status, const std::string& text) { return json(status, {{"reason", text}}); }

// "….250Z" → "…Z".
std::string withoutFraction(std::string text) {
  const auto dot = text.find('.');
  const auto zone = text.find('Z');
  if (dot != std::string::npos && zone != std::string::npos && zone > dot) text.erase(dot, zone - dot);
  return text;
}

}  // namespace

void TestSaveRoutes::install(TestHttpsServer& server, std::function<bool(const std::string&)> knows) {
  knows_ = std::move(knows);
  server.route("GET", "/v1/saves", [this](const TestRequest& r) { return get(r); });
  server.route("PUT", "/v1/saves", [this](const TestRequest& r) { return put(r); });
}

void TestSaveRoutes::answer(Answer answer) {
  std::lock_guard lock(mutex_);
  answer_ = answer;
}

void TestSaveRoutes::setStoredAt(std::string text) {
  std::lock_guard lock(mutex_);
  storedAt_ = std::move(text);
}

std::optional<nlohmann::json> TestSaveRoutes::copyFor(const std::string& token) const {
  std::lock_guard lock(mutex_);
  const auto it = copies_.find(token);
  if (it == copies_.end()) return std::nullopt;
  return it->second;
}

void TestSaveRoutes::store(const std::string& token, nlohmann::json copy) {
  std::lock_guard lock(mutex_);
  copies_[token] = std::move(copy);
}

// The answers that replace the route's own, whatever the request; the lock is held.
std::optional<TestReply> TestSaveRoutes::switched() const {
  switch (answer_) {
    case Answer::tooLarge:
      return reason(413, "too large");
    case Answer::conflictWithoutBody:
      return TestReply{409, ""};
    case Answer::unauthorized:
      return reason(401, "unknown token");
    case Answer::unavailable:
      return reason(503, "down for maintenance");
    case Answer::hangUp:
      return TestReply{200, "", "application/json", true};
    default:
      return std::nullopt;
  }
}

std::optional<std::string> TestSaveRoutes::player(const TestRequest& request) const {
  const std::optional<std::string> header = request.header("authorization");
  if (!header || !header->starts_with("Bearer ")) return std::nullopt;
  std::string token = header->substr(7);
  if (!knows_ || !knows_(token)) return std::nullopt;
  return token;
}

// A copy as the current answer shapes it; the lock is held.
nlohmann::json TestSaveRoutes::shaped(nlohmann::json copy) const {
  switch (answer_) {
    case Answer::payloadAsText:
      copy["payload"] = copy["payload"].dump();
      break;
    case Answer::withoutUpdatedAt:
      copy.erase("updatedAt");
      break;
    case Answer::summaryNull:
      copy["summary"] = nullptr;
      break;
    case Answer::summaryWithoutClassic:
      if (copy["summary"].is_object()) copy["summary"].erase("classic");
      break;
    case Answer::updatedAtWithoutFraction:
      if (copy["updatedAt"].is_string()) copy["updatedAt"] = withoutFraction(copy["updatedAt"].get<std::string>());
      break;
    default:
      break;
  }
  return copy;
}

TestReply TestSaveRoutes::get(const TestRequest& request) {
  const std::optional<std::string> token = player(request);
  std::lock_guard lock(mutex_);
  if (auto reply = switched()) return *reply;
  if (!token) return reason(401, "unknown token");
  const auto it = copies_.find(*token);
  if (it == copies_.end()) return reason(404, "no copy");
  return json(200, shaped(it->second));
}

TestReply TestSaveRoutes::put(const TestRequest& request) {
  const std::optional<std::string> token = player(request);
  std::lock_guard lock(mutex_);
  if (auto reply = switched()) return *reply;
  if (!token) return reason(401, "unknown token");
  const nlohmann::json body = nlohmann::json::parse(request.body, nullptr, false);
  if (!body.is_object() || !body.contains("baseRevision") || !body["baseRevision"].is_number_integer() ||
      !body.contains("deviceId") || !body["deviceId"].is_string() || !body.contains("summary") ||
      !body.contains("payload")) {
    return reason(400, "baseRevision, deviceId, summary and payload are required");
  }
  const bool force = body.contains("force") && body["force"] == true;
  const auto it = copies_.find(*token);
  if (it != copies_.end() && !force && body["baseRevision"] != it->second["revision"]) {
    return json(409, shaped(it->second));
  }
  const std::int64_t revision = it == copies_.end() ? 1 : it->second["revision"].get<std::int64_t>() + 1;
  copies_[*token] = nlohmann::json{{"revision", revision},
                                   {"updatedAt", storedAt_},
                                   {"deviceId", body["deviceId"]},
                                   {"deviceName", body.value("deviceName", nlohmann::json())},
                                   {"summary", body["summary"]},
                                   {"payload", body["payload"]}};
  if (answer_ == Answer::storeThenHangUp) return TestReply{200, "", "application/json", true};
  nlohmann::json answer{{"revision", revision}, {"updatedAt", storedAt_}};
  if (answer_ == Answer::withoutUpdatedAt) answer.erase("updatedAt");
  if (answer_ == Answer::updatedAtWithoutFraction) answer["updatedAt"] = withoutFraction(storedAt_);
  return json(200, answer);
}

}  // namespace tarnwick::testing
