#include "common/server/TestBatchRoutes.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdio>
#include <ctime>

#include "common/server/TestGameServer.h"

namespace tarnwick::testing {

namespace {

std::string isoNow(double skew) {
  using namespace std::chrono;
  const auto at = system_clock::now() + duration_cast<system_clock::duration>(duration<double>(skew));
  const auto millis = duration_cast<milliseconds>(at.time_since_epoch()).count();
  const std::time_t seconds = static_cast<std::time_t>(millis / 1000);
  std::tm utc{};
  ::gmtime_r(&seconds, &utc);
  char text[64];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900, utc.tm_mon + 1,
                utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(millis % 1000));
  return text;
}

bool accepted(const std::string& status) {
  return status == "ok" || status == "clipped_rate" || status == "clipped_daily";
}

}  // namespace

void TestBatchRoutes::install(TestHttpsServer& server, const TestGameServer& game) {
  game_ = &game;
  server.route("POST", "/v1/batches", [this](const TestRequest& r) { return upload(r); });
}

void TestBatchRoutes::setVerdict(const std::string& batchId, std::optional<std::string> status) {
  std::lock_guard lock(mutex_);
  verdicts_[batchId] = std::move(status);
}

void TestBatchRoutes::setDefaultVerdict(std::optional<std::string> status) {
  std::lock_guard lock(mutex_);
  defaultVerdict_ = std::move(status);
}

void TestBatchRoutes::setServerTime(std::optional<std::string> text) {
  std::lock_guard lock(mutex_);
  serverTimeChosen_ = true;
  serverTime_ = std::move(text);
}

void TestBatchRoutes::skewClock(double seconds) {
  std::lock_guard lock(mutex_);
  skew_ = seconds;
}

void TestBatchRoutes::setStanding(std::optional<std::string> json) {
  std::lock_guard lock(mutex_);
  standing_ = std::move(json);
}

void TestBatchRoutes::hangUp(bool on) {
  std::lock_guard lock(mutex_);
  hangUp_ = on;
}

std::int64_t TestBatchRoutes::seasonTotal() const {
  std::lock_guard lock(mutex_);
  return seasonTotal_;
}

std::int64_t TestBatchRoutes::attacksOf(const std::string& playerID) const {
  std::lock_guard lock(mutex_);
  const auto found = attacks_.find(playerID);
  return found == attacks_.end() ? 0 : found->second;
}

TestReply TestBatchRoutes::upload(const TestRequest& request) {
  std::lock_guard lock(mutex_);
  if (hangUp_) return TestReply{200, "", "application/json", true};
  const std::optional<std::string> header = request.header("authorization");
  const auto player = header && header->starts_with("Bearer ") ? game_->playerWithToken(header->substr(7)) : std::nullopt;
  if (!player) return TestReply{401, R"({"reason":"unknown token"})"};
  const nlohmann::json body = nlohmann::json::parse(request.body, nullptr, false);
  if (!body.is_object() || !body.contains("batches") || !body["batches"].is_array()) {
    return TestReply{400, R"({"reason":"batches are required"})"};
  }
  nlohmann::json results = nlohmann::json::array();
  for (const nlohmann::json& batch : body["batches"]) {
    const std::string id = batch.value("batchId", "");
    auto chosen = verdicts_.find(id);
    const std::optional<std::string> status = chosen != verdicts_.end() ? chosen->second : defaultVerdict_;
    if (!status) continue;
    results.push_back({{"batchId", id}, {"status", *status}});
    if (accepted(*status) && batch.contains("attacks") && batch["attacks"].is_number_integer()) {
      seasonTotal_ += batch["attacks"].get<std::int64_t>();
      attacks_[player->id] += batch["attacks"].get<std::int64_t>();
    }
  }
  nlohmann::json reply = {{"results", results}, {"seasonTotal", seasonTotal_}};
  const std::optional<std::string> serverTime = serverTimeChosen_ ? serverTime_ : isoNow(skew_);
  if (serverTime) reply["serverTime"] = *serverTime;
  if (standing_) reply["standing"] = nlohmann::json::parse(*standing_, nullptr, false);
  return TestReply{200, reply.dump()};
}

}  // namespace tarnwick::testing
