// The test game server holds every request to the game server's rules: a
// request that breaks one is refused with 400 and the rule's name before any
// route runs, so the client tests that rest on this server catch a wire
// mistake of the client without asserting it. One row per way to break a
// rule family, each beside a request that keeps it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <utility>
#include <vector>

#include "common/WireRules.h"
#include "server/GameServerFixture.h"

namespace tarnwick {
namespace {

using nlohmann::json;

class WireRulesTest : public testing::GameServerFixture {
 protected:
  void TearDown() override {}  // the refusals are this test's own

  struct Sent {
    int status = 0;
    json body;
  };

  Sent send(const std::string& method, const std::string& target, std::vector<std::pair<std::string, std::string>> headers,
            std::string body = "") {
    HttpRequest request;
    request.method = method;
    request.url = server.url(target);
    request.headers = std::move(headers);
    request.body = std::move(body);
    request.inactivityTimeout = 15;
    const HttpResult result = transport.perform(request);
    if (!result) return {};
    return {result->status, json::parse(std::string(result->body.begin(), result->body.end()), nullptr, false)};
  }

  std::pair<std::string, std::string> bearer() const { return {"Authorization", "Bearer " + token}; }
  static std::pair<std::string, std::string> jsonType() { return {"Content-Type", "application/json"}; }

  static json batch() {
    return {{"batchId", "2f1c0a1e-5b7d-4c2a-9e0f-3b6a1d8c7e55"},
            {"deviceId", "d1"},
            {"windowStart", "2026-12-19T13:00:00.000Z"},
            {"windowEnd", "2026-12-19T13:01:00.250Z"},
            {"attacks", 40},
            {"mode", "classic"}};
  }
  static json upload(json batches) { return {{"batches", std::move(batches)}}; }
  static json save() {
    return {{"baseRevision", 0},
            {"deviceId", "d1"},
            {"deviceName", nullptr},
            {"summary", {{"classic", {{"bossLevel", 3}, {"bossName", "Rat King"}, {"gold", 120}}},
                         {"updatedAt", "2026-12-19T13:00:00.000Z"}}},
            {"payload", {{"schema", 1}}}};
  }

  std::string token = game.addPlayer("Rowan");
};

TEST_F(WireRulesTest, RequestsThatKeepTheRulesReachTheirRoutes) {
  const std::string groups = "/v1/groups";
  EXPECT_EQ(send("POST", "/v1/players", {jsonType()}, R"({"name":"Ash Vale","installId":"A1"})").status, 200);
  EXPECT_EQ(send("GET", "/v1/players/me", {bearer()}).status, 200);
  EXPECT_EQ(send("POST", "/v1/players/me/rotate", {bearer()}).status, 200);
  token = game.addPlayer("Wren");
  EXPECT_EQ(send("POST", "/v1/batches", {bearer(), jsonType()}, upload({batch()}).dump()).status, 200);
  EXPECT_EQ(send("GET", "/v1/leaderboard?period=daily&mode=all", {}).status, 200);
  EXPECT_EQ(send("GET", "/v1/leaderboard/winners?mode=raid", {}).status, 200);
  EXPECT_EQ(send("PUT", "/v1/saves", {bearer(), jsonType()}, save().dump()).status, 200);
  EXPECT_EQ(send("GET", groups, {bearer()}).status, 200);
  const Sent made = send("POST", groups, {bearer(), jsonType()}, R"({"name":"Night Owls"})");
  ASSERT_EQ(made.status, 200);
  const std::string id = made.body["id"].get<std::string>();
  EXPECT_EQ(send("POST", groups + "/" + id + "/code", {bearer()}).status, 200);
  EXPECT_EQ(send("GET", groups + "/" + id + "/leaderboard?period=season&mode=classic", {bearer()}).status, 200);
  EXPECT_TRUE(game.refusals().empty()) << game.refusals().front();
}

TEST_F(WireRulesTest, ABrokenRuleIsRefusedWithItsNameBeforeTheRouteRuns) {
  json offset = batch();
  offset["offset"] = 0.5;
  json numericDate = batch();
  numericDate["windowStart"] = 819378000.0;
  json noFraction = batch();
  noFraction["windowEnd"] = "2026-12-19T13:01:00Z";
  json textAttacks = batch();
  textAttacks["attacks"] = "40";
  json unknownMode = batch();
  unknownMode["mode"] = "arcade";
  json eleven = json::array();
  for (int i = 0; i < 11; ++i) eleven.push_back(batch());
  json savedAsText = save();
  savedAsText["payload"] = savedAsText["payload"].dump();
  json falseForce = save();
  falseForce["force"] = false;

  const auto B = bearer();
  const auto J = jsonType();
  const std::pair<std::string, std::string> form{"Content-Type", "application/x-www-form-urlencoded"};
  struct Row {
    const char* what;
    std::string method;
    std::string target;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    const char* rule;
  };
  const Row rows[] = {
      {"a GET to a POST route", "GET", "/v1/batches", {B}, "", testing::kRuleMethod},
      {"a DELETE of the player", "DELETE", "/v1/players/me", {B}, "", testing::kRuleMethod},
      {"a registration with a bearer", "POST", "/v1/players", {B, J}, R"({"name":"Ash","installId":"A1"})",
       testing::kRuleBearer},
      {"winners with a bearer", "GET", "/v1/leaderboard/winners?mode=all", {B}, "", testing::kRuleBearer},
      {"the player without a bearer", "GET", "/v1/players/me", {}, "", testing::kRuleBearer},
      {"a bearer without its token", "GET", "/v1/saves", {{"Authorization", "Bearer "}}, "", testing::kRuleBearer},
      {"a form type on a bodiless POST", "POST", "/v1/players/me/rotate", {B, form}, "", testing::kRuleContentType},
      {"a JSON body typed as text", "POST", "/v1/players", {{"Content-Type", "text/plain"}},
       R"({"name":"Ash","installId":"A1"})", testing::kRuleContentType},
      {"a JSON body without a type", "POST", "/v1/batches", {B}, upload({batch()}).dump(), testing::kRuleContentType},
      {"a body on a DELETE", "DELETE", "/v1/groups/g1", {B, J}, "{}", testing::kRuleBody},
      {"a body that is an array", "POST", "/v1/batches", {B, J}, "[]", testing::kRuleBody},
      {"a batch with its offset", "POST", "/v1/batches", {B, J}, upload({offset}).dump(), testing::kRuleMembers},
      {"a registration without its install id", "POST", "/v1/players", {J}, R"({"name":"Ash"})",
       testing::kRuleMembers},
      {"a raid level without a raid hero", "POST", "/v1/batches", {B, J},
       json{{"batches", {batch()}}, {"raidLevel", 3}}.dump(), testing::kRuleMembers},
      {"attacks as text", "POST", "/v1/batches", {B, J}, upload({textAttacks}).dump(), testing::kRuleTypes},
      {"a save payload sent as text", "PUT", "/v1/saves", {B, J}, savedAsText.dump(), testing::kRuleTypes},
      {"force written as false", "PUT", "/v1/saves", {B, J}, falseForce.dump(), testing::kRuleTypes},
      {"a flag asked for with an object", "POST", "/v1/flags", {J},
       R"({"flags":{"workspaces":{}},"context":{"installId":"A1"}})", testing::kRuleTypes},
      {"a numeric window date", "POST", "/v1/batches", {B, J}, upload({numericDate}).dump(), testing::kRuleDate},
      {"a window date without its fraction", "POST", "/v1/batches", {B, J}, upload({noFraction}).dump(),
       testing::kRuleDate},
      {"a spawn date with a space", "POST", "/v1/events/spawn", {B, J},
       R"({"groupId":"g1","endsAt":"2026-12-19 23:59:59.999Z"})", testing::kRuleDate},
      {"a board query out of order", "GET", "/v1/leaderboard?mode=all&period=daily", {}, "", testing::kRuleQuery},
      {"a guild board without its mode", "GET", "/v1/groups/g1/leaderboard?period=daily", {B}, "",
       testing::kRuleQuery},
      {"a query where none belongs", "GET", "/v1/groups?limit=5", {B}, "", testing::kRuleQuery},
      {"a period the boards lack", "GET", "/v1/leaderboard?period=weekly&mode=all", {}, "", testing::kRuleValues},
      {"a mode the batches lack", "POST", "/v1/batches", {B, J}, upload({unknownMode}).dump(), testing::kRuleValues},
      {"a code with its dash", "POST", "/v1/groups/join", {B, J}, R"({"code":"K7M2-QX9P"})", testing::kRuleValues},
      {"an uncleaned username", "POST", "/v1/players", {J}, R"({"name":"  Ash   Vale ","installId":"A1"})",
       testing::kRuleName},
      {"a username against its rules", "POST", "/v1/players", {J}, R"({"name":"_Ash!","installId":"A1"})",
       testing::kRuleName},
      {"an uncleaned guild name", "PATCH", "/v1/groups/g1", {B, J}, R"({"name":"Night  Owls"})", testing::kRuleName},
      {"eleven batches in a chunk", "POST", "/v1/batches", {B, J}, upload(eleven).dump(), testing::kRuleChunk},
      {"an empty chunk", "POST", "/v1/batches", {B, J}, upload(json::array()).dump(), testing::kRuleChunk},
  };
  for (const Row& row : rows) {
    const int players = game.playerCount();
    const std::int64_t season = game.batches.seasonTotal();
    const Sent sent = send(row.method, row.target, row.headers, row.body);
    EXPECT_EQ(sent.status, 400) << row.what;
    EXPECT_EQ(sent.body.value("rule", ""), row.rule) << row.what << ": " << sent.body.dump();
    EXPECT_FALSE(sent.body.value("reason", "").empty()) << row.what;
    EXPECT_EQ(game.playerCount(), players) << row.what << ": the route ran";
    EXPECT_EQ(game.batches.seasonTotal(), season) << row.what << ": the route ran";
  }
  EXPECT_EQ(game.refusals().size(), std::size(rows));
}

TEST_F(WireRulesTest, PathsOutsideTheApiAreLeftToTheServer) {
  // No rule speaks for them: the server's own 404, and its switches still act.
  EXPECT_EQ(send("GET", "/v1/nowhere", {}).status, 404);
  server.answerStatus("/v1/players/me", 503);
  EXPECT_EQ(send("GET", "/v1/players/me", {bearer()}).status, 503);
  EXPECT_EQ(send("GET", "/v1/players/me", {}).status, 400) << "the rules come before the switches";
}

}  // namespace
}  // namespace tarnwick
