#include "common/server/TestEventRoutes.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <numeric>
#include <regex>

namespace tarnwick::testing {

namespace {

TestReply json(int status, const nlohmann::json& body) { return TestReply{status, body.dump()}; }
TestReply refuse(int status, const std::string& reason) { return json(status, {{"reason", reason}}); }

// The wall clock in the wire form, for "killedAt".
std::string nowWritten() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S.000Z", &utc);
  return text;
}

}  // namespace

double TestEventRoutes::Event::dealt() const {
  return std::accumulate(members.begin(), members.end(), 0.0,
                         [](double sum, const Member& m) { return sum + m.contribution; });
}

void TestEventRoutes::install(TestHttpsServer& server, PlayerLookup players) {
  players_ = std::move(players);
  server.route("GET", kToday, [this](const TestRequest& r) { return today(r); });
  server.route("POST", kSpawn, [this](const TestRequest& r) { return spawn(r); });
  server.routePrefix("POST", kPrefix, [this](const TestRequest& r) { return onEvent(r); });
}

void TestEventRoutes::dateStyle(DateStyle style) {
  std::lock_guard lock(mutex_);
  style_ = style;
}
void TestEventRoutes::nullOptionals(bool on) {
  std::lock_guard lock(mutex_);
  nullOptionals_ = on;
}
void TestEventRoutes::hangUp(bool on) {
  std::lock_guard lock(mutex_);
  hangUp_ = on;
}
void TestEventRoutes::expire(const std::string& eventID) {
  std::lock_guard lock(mutex_);
  if (Event* event = find(eventID)) event->expired = true;
}
void TestEventRoutes::nextEvent(std::int64_t seed, double maxHealth) {
  std::lock_guard lock(mutex_);
  seed_ = seed;
  maxHealth_ = maxHealth;
}
std::vector<TestEventRoutes::Event> TestEventRoutes::events() const {
  std::lock_guard lock(mutex_);
  return events_;
}

TestEventRoutes::Event* TestEventRoutes::find(const std::string& id) {
  for (Event& event : events_)
    if (event.id == id) return &event;
  return nullptr;
}

std::optional<TestEventRoutes::Player> TestEventRoutes::caller(const TestRequest& request) const {
  const std::optional<std::string> header = request.header("authorization");
  if (!header || !header->starts_with("Bearer ")) return std::nullopt;
  return players_(header->substr(7));
}

std::string TestEventRoutes::date(const std::string& written) const {
  switch (style_) {
    case DateStyle::milliseconds: return written;
    case DateStyle::withoutFraction: return std::regex_replace(written, std::regex(R"(\.\d+)"), "");
    case DateStyle::spaced: {
      std::string spaced = written;
      if (const auto t = spaced.find('T'); t != std::string::npos) spaced[t] = ' ';
      return spaced;
    }
  }
  return written;
}

TestReply TestEventRoutes::snapshot(const Event& event, const Player& me) const {
  if (hangUp_) {
    TestReply reply{200, ""};
    reply.hangUp = true;
    return reply;
  }
  const auto optional = [this](nlohmann::json& out, const char* key, const std::optional<std::string>& value,
                               bool isDate) {
    if (value) out[key] = isDate ? date(*value) : *value;
    else if (nullOptionals_) out[key] = nullptr;
  };
  nlohmann::json members = nlohmann::json::array();
  for (const Member& member : event.members) {
    nlohmann::json entry = {{"name", member.name},
                            {"contribution", member.contribution},
                            {"fallen", member.fallen},
                            {"isMe", member.playerId == me.id}};
    optional(entry, "hero", member.hero, false);
    members.push_back(std::move(entry));
  }
  nlohmann::json body = {{"id", event.id},
                         {"groupId", event.groupId},
                         {"seed", event.seed},
                         {"endsAt", date(event.endsAt)},
                         {"maxHealth", event.maxHealth},
                         {"dealt", event.dealt()},
                         {"expired", event.expired},
                         {"partySize", event.partySize},
                         {"members", std::move(members)}};
  optional(body, "partyLastStroke", event.partyLastStroke, true);
  optional(body, "killedAt", event.killedAt, true);
  return json(200, body);
}

TestReply TestEventRoutes::today(const TestRequest& request) {
  const std::optional<Player> me = caller(request);
  if (!me) return refuse(401, "unknown token");
  std::lock_guard lock(mutex_);
  const std::string group = request.queryValue("groupId");
  for (auto it = events_.rbegin(); it != events_.rend(); ++it)
    if (it->groupId == group) return snapshot(*it, *me);
  return refuse(404, "no event today");
}

TestReply TestEventRoutes::spawn(const TestRequest& request) {
  const std::optional<Player> me = caller(request);
  if (!me) return refuse(401, "unknown token");
  const nlohmann::json body = nlohmann::json::parse(request.body, nullptr, false);
  if (!body.is_object() || !body.contains("groupId") || !body["groupId"].is_string() || !body.contains("endsAt") ||
      !body["endsAt"].is_string()) {
    return refuse(400, "groupId and endsAt are required");
  }
  std::lock_guard lock(mutex_);
  const std::string group = body["groupId"].get<std::string>();
  for (auto it = events_.rbegin(); it != events_.rend(); ++it)
    if (it->groupId == group && !it->expired) return snapshot(*it, *me);
  Event event;
  event.id = "ev-" + std::to_string(events_.size() + 1);
  event.groupId = group;
  event.seed = seed_;
  event.endsAt = body["endsAt"].get<std::string>();
  event.maxHealth = maxHealth_;
  events_.push_back(std::move(event));
  return snapshot(events_.back(), *me);
}

TestReply TestEventRoutes::onEvent(const TestRequest& request) {
  const std::optional<Player> me = caller(request);
  if (!me) return refuse(401, "unknown token");
  // "/v1/events/<id>/<action>"
  static const std::regex shape(R"(^/v1/events/([^/]+)/(join|report)$)");
  std::smatch parts;
  if (!std::regex_match(request.path, parts, shape)) return refuse(404, "no such route");
  const std::string id = parts[1];
  const bool joining = parts[2] == "join";
  const nlohmann::json body = nlohmann::json::parse(request.body, nullptr, false);
  if (!body.is_object()) return refuse(400, "a JSON object is required");

  std::lock_guard lock(mutex_);
  Event* event = find(id);
  if (!event) return refuse(404, "no such event");
  if (event->expired || event->killedAt) return refuse(410, "the event is over");
  auto member = std::find_if(event->members.begin(), event->members.end(),
                             [&](const Member& m) { return m.playerId == me->id; });
  if (joining) {
    std::optional<std::string> hero;
    if (body.contains("hero") && body["hero"].is_string()) hero = body["hero"].get<std::string>();
    if (member == event->members.end()) {
      if (static_cast<int>(event->members.size()) >= event->partySize) return refuse(409, "the party is full");
      event->members.push_back({me->id, me->name, hero, 0, false});
    } else if (hero) {
      member->hero = hero;
    }
    return snapshot(*event, *me);
  }
  if (member == event->members.end()) return refuse(403, "not in the party");
  if (!body.contains("contribution") || !body["contribution"].is_number()) {
    return refuse(400, "contribution is required");
  }
  member->contribution = body["contribution"].get<double>();
  if (body.contains("lastStrokeAt") && body["lastStrokeAt"].is_string()) {
    event->partyLastStroke = body["lastStrokeAt"].get<std::string>();
  }
  if (body.value("fallen", false)) member->fallen = true;
  if (event->dealt() >= event->maxHealth) event->killedAt = nowWritten();
  return snapshot(*event, *me);
}

}  // namespace tarnwick::testing
