#include "common/server/TestGameServer.h"

#include <nlohmann/json.hpp>
#include <openssl/rand.h>

#include <algorithm>
#include <cctype>

#include "common/WireRules.h"

namespace tarnwick::testing {

namespace {

std::string lowerCase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

std::string newToken() {
  unsigned char bytes[24];
  RAND_bytes(bytes, sizeof bytes);
  static constexpr char kHex[] = "0123456789abcdef";
  std::string token = "tw_";
  for (const unsigned char b : bytes) {
    token.push_back(kHex[b >> 4]);
    token.push_back(kHex[b & 0xF]);
  }
  return token;
}

TestReply json(int status, const nlohmann::json& body) { return TestReply{status, body.dump()}; }

}  // namespace

TestGameServer::TestGameServer(TestHttpsServer& server) {
  server.gateRequests([this](const TestRequest& r) -> std::optional<TestReply> {
    const std::optional<WireBreach> breach = checkWire({r.method, r.rawPath, r.query, r.headers, r.body});
    if (!breach) return std::nullopt;
    {
      std::lock_guard lock(mutex_);
      refusals_.push_back(r.method + " " + r.rawPath + ": " + breach->rule + ": " + breach->reason);
    }
    return TestReply{400, breach->json().dump()};
  });
  server.route("POST", "/v1/players", [this](const TestRequest& r) { return registerPlayer(r); });
  server.route("GET", "/v1/players/me", [this](const TestRequest& r) { return me(r); });
  server.route("POST", "/v1/players/me/rotate", [this](const TestRequest& r) { return rotate(r); });
  flags.install(server);
  boards.install(server, *this);
  reports.install(server, [this](const std::string& token) { return playerWithToken(token).has_value(); });
  batches.install(server, *this);
  shares.install(server);
  saves.install(server, [this](const std::string& token) { return playerWithToken(token).has_value(); });
  groups.install(server, [this](const std::string& token) -> std::optional<TestGroupRoutes::Player> {
    const std::optional<Player> player = playerWithToken(token);
    if (!player) return std::nullopt;
    return TestGroupRoutes::Player{player->id, player->name};
  }, [this](const std::string& playerID) { return batches.attacksOf(playerID); });
  events.install(server, [this](const std::string& token) -> std::optional<TestEventRoutes::Player> {
    const std::optional<Player> player = playerWithToken(token);
    if (!player) return std::nullopt;
    return TestEventRoutes::Player{player->id, player->name};
  });
}

std::string TestGameServer::addPlayer(const std::string& name) {
  std::lock_guard lock(mutex_);
  return addLocked(name, "").token;
}

std::vector<TestGameServer::Player> TestGameServer::players() const {
  std::lock_guard lock(mutex_);
  std::vector<Player> out;
  for (const auto& [id, player] : players_) out.push_back(player);
  return out;
}

std::optional<TestGameServer::Player> TestGameServer::playerWithToken(const std::string& token) const {
  std::lock_guard lock(mutex_);
  for (const auto& [id, player] : players_) {
    if (player.token == token) return player;
  }
  return std::nullopt;
}

std::vector<std::string> TestGameServer::refusals() const {
  std::lock_guard lock(mutex_);
  return refusals_;
}

void TestGameServer::clearRefusals() {
  std::lock_guard lock(mutex_);
  refusals_.clear();
}

int TestGameServer::playerCount() const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(players_.size());
}

TestGameServer::Player& TestGameServer::addLocked(const std::string& name, const std::string& installId) {
  const std::string id = "player-" + std::to_string(++made_);
  return players_[id] = Player{id, name, newToken(), installId};
}

std::optional<std::string> TestGameServer::bearer(const TestRequest& request) const {
  const std::optional<std::string> header = request.header("authorization");
  if (!header || !header->starts_with("Bearer ")) return std::nullopt;
  return header->substr(7);
}

TestReply TestGameServer::registerPlayer(const TestRequest& request) {
  const nlohmann::json body = nlohmann::json::parse(request.body, nullptr, false);
  if (!body.is_object() || !body.contains("name") || !body["name"].is_string() || !body.contains("installId") ||
      !body["installId"].is_string()) {
    return json(400, {{"reason", "name and installId are required"}});
  }
  const std::string name = body["name"].get<std::string>();
  std::lock_guard lock(mutex_);
  for (const auto& [id, player] : players_) {
    if (lowerCase(player.name) == lowerCase(name)) return json(409, {{"reason", "taken"}});
  }
  const Player& player = addLocked(name, body["installId"].get<std::string>());
  return json(200, {{"id", player.id}, {"name", player.name}, {"token", player.token}});
}

TestReply TestGameServer::me(const TestRequest& request) const {
  const std::optional<std::string> token = bearer(request);
  const std::optional<Player> player = token ? playerWithToken(*token) : std::nullopt;
  if (!player) return json(401, {{"reason", "unknown token"}});
  return json(200, {{"id", player->id}, {"name", player->name}});
}

TestReply TestGameServer::rotate(const TestRequest& request) {
  const std::optional<std::string> token = bearer(request);
  std::lock_guard lock(mutex_);
  for (auto& [id, player] : players_) {
    if (token && player.token == *token) {
      player.token = newToken();
      return json(200, {{"token", player.token}});
    }
  }
  return json(401, {{"reason", "unknown token"}});
}

}  // namespace tarnwick::testing
