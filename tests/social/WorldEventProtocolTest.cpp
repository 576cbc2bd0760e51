// The world-event records and the four "v1/events" requests against the
// local test server: status mapping, strict decoding, request bodies, the
// event path, and the boss picked by the seed.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "common/server/TestEventRoutes.h"
#include "server/ClientFixture.h"
#include "server/ServerDate.h"
#include "social/WorldEventTransport.h"

namespace tarnwick {
namespace {

using Kind = WorldEventOutcome::Kind;
using Routes = testing::TestEventRoutes;

constexpr double kInfinity = std::numeric_limits<double>::infinity();

class WorldEventProtocolTest : public testing::ClientFixture {
 protected:
  WorldEventProtocolTest() : transport(std::shared_ptr<LeaderboardService>(service.get(), [](LeaderboardService*) {})) {}

  void signIn(const std::string& name = "Rowan") { tokens->save(game.addPlayer(name)); }
  Date at(std::string_view text) { return *parseServerDate(text); }

  WorldEventOutcome today(const std::string& group = "g-1") { return run(transport.today(group)); }
  WorldEventOutcome spawn(const std::string& group = "g-1") {
    return run(transport.spawn(group, at("2026-12-20T00:00:00.000Z")));
  }
  WorldEventOutcome join(const std::string& id, std::optional<std::string> hero = "knight") {
    return run(transport.join(id, std::move(hero)));
  }
  WorldEventOutcome report(const std::string& id, double contribution, std::optional<Date> stroke = std::nullopt,
                           bool fallen = false) {
    return run(transport.report(id, contribution, stroke, fallen));
  }
  // The event "ev-1" of group g-1, joined by the signed-in player.
  std::string spawnedAndJoined() {
    EXPECT_EQ(spawn().kind, Kind::event);
    EXPECT_EQ(join("ev-1").kind, Kind::event);
    return "ev-1";
  }
  // A bare snapshot reply, one member; keys as given override.
  static nlohmann::json reply(nlohmann::json changes = nlohmann::json::object()) {
    nlohmann::json body = {{"id", "ev-1"},
                           {"groupId", "g-1"},
                           {"seed", 7},
                           {"endsAt", "2026-12-20T00:00:00.000Z"},
                           {"maxHealth", 5000},
                           {"dealt", 120.5},
                           {"expired", false},
                           {"partySize", 3},
                           {"members", {{{"name", "Rowan"}, {"contribution", 120.5}, {"fallen", false}, {"isMe", true}}}}};
    body.update(changes);
    return body;
  }

  LeaderboardEventTransport transport;
};

TEST_F(WorldEventProtocolTest, TheStatusOfEveryRequestBecomesOneOutcome) {
  signIn();
  EXPECT_EQ(today().kind, Kind::none);  // no event yet: 404
  const WorldEventOutcome spawned = spawn();
  ASSERT_EQ(spawned.kind, Kind::event);
  EXPECT_EQ(today(), spawned);
  EXPECT_EQ(timeouts, (std::vector<double>{15, 15, 15}));

  struct Case {
    int status;
    Kind kind;
  };
  const Case cases[] = {{404, Kind::none},        {409, Kind::full},        {410, Kind::over},
                        {401, Kind::unreachable}, {403, Kind::unreachable}, {429, Kind::unreachable},
                        {500, Kind::unreachable}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    for (const std::string& path : {std::string(Routes::kToday), Routes::joinPath("ev-1"), Routes::reportPath("ev-1")})
      server.answerStatus(path, c.status);
    EXPECT_EQ(today(), WorldEventOutcome::of(c.kind));
    EXPECT_EQ(join("ev-1"), WorldEventOutcome::of(c.kind));
    EXPECT_EQ(report("ev-1", 10), WorldEventOutcome::of(c.kind));
  }
}

TEST_F(WorldEventProtocolTest, ABadDateOrADroppedConnectionIsUnreachable) {
  signIn();
  ASSERT_EQ(spawn().kind, Kind::event);
  game.events.dateStyle(Routes::DateStyle::withoutFraction);
  const WorldEventOutcome plain = today();
  ASSERT_EQ(plain.kind, Kind::event);
  EXPECT_EQ(plain.snapshot->endsAt, at("2026-12-20T00:00:00Z"));

  game.events.dateStyle(Routes::DateStyle::spaced);
  EXPECT_EQ(today().kind, Kind::unreachable);

  game.events.dateStyle(Routes::DateStyle::milliseconds);
  game.events.hangUp(true);
  EXPECT_EQ(today().kind, Kind::unreachable);
  EXPECT_EQ(join("ev-1").kind, Kind::unreachable);
}

TEST_F(WorldEventProtocolTest, OptionalsNullOrAbsentDecodeAbsent) {
  signIn();
  ASSERT_EQ(spawn().kind, Kind::event);
  ASSERT_EQ(join("ev-1", std::nullopt).kind, Kind::event);
  for (bool nulls : {false, true}) {
    SCOPED_TRACE(nulls ? "null" : "absent");
    game.events.nullOptionals(nulls);
    const WorldEventOutcome outcome = today();
    ASSERT_EQ(outcome.kind, Kind::event);
    const WorldEventSnapshot& event = *outcome.snapshot;
    EXPECT_FALSE(event.killedAt);
    EXPECT_FALSE(event.partyLastStroke);
    ASSERT_EQ(event.members.size(), 1u);
    EXPECT_FALSE(event.members[0].hero);  // joined without one
    EXPECT_TRUE(event.members[0].isMe);
    EXPECT_EQ(event.members[0].name, "Rowan");
  }
}

TEST_F(WorldEventProtocolTest, DecodingIsStrictAboutKeysTypesSeedsAndDates) {
  const auto decodes = [](const nlohmann::json& body) { return static_cast<bool>(decodeWorldEventSnapshot(body.dump())); };
  ASSERT_TRUE(decodes(reply()));
  const auto decoded = decodeWorldEventSnapshot(reply({{"killedAt", "2026-12-19T20:00:00+01:00"},
                                                       {"partyLastStroke", "2026-12-19T18:59:59.5Z"},
                                                       {"seed", std::numeric_limits<std::int64_t>::min()},
                                                       {"unknown", {1, 2}}})
                                                     .dump());
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->killedAt, at("2026-12-19T19:00:00Z"));
  EXPECT_EQ(decoded->partyLastStroke, at("2026-12-19T18:59:59.500Z"));
  EXPECT_EQ(decoded->seed, std::numeric_limits<std::int64_t>::min());

  nlohmann::json withoutId = reply();
  withoutId.erase("id");
  nlohmann::json memberWithoutIsMe = reply();
  memberWithoutIsMe["members"][0].erase("isMe");
  const struct {
    const char* name;
    nlohmann::json body;
  } broken[] = {
      {"no id", withoutId},
      {"members null", reply({{"members", nullptr}})},
      {"a member without isMe", memberWithoutIsMe},
      {"expired as a number", reply({{"expired", 0}})},
      {"dealt as text", reply({{"dealt", "120"}})},
      {"partySize as a fraction", reply({{"partySize", 3.5}})},
      {"seed above 64 bits", reply({{"seed", std::numeric_limits<std::uint64_t>::max()}})},
      {"seed as a fraction", reply({{"seed", 7.0}})},
      {"hero as a number", reply({{"members", {{{"name", "A"}, {"hero", 3}, {"contribution", 1}, {"fallen", false},
                                                {"isMe", false}}}}})},
      {"killedAt not a date", reply({{"killedAt", "yesterday"}})},
      {"endsAt with a space", reply({{"endsAt", "2026-12-20 00:00:00.000Z"}})},
      {"not an object", nlohmann::json::array()},
  };
  for (const auto& c : broken) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(decodes(c.body));
  }
  EXPECT_EQ(decodeWorldEventSnapshot(reply({{"endsAt", "soon"}}).dump()).error().message, "Bad date soon");
}

TEST_F(WorldEventProtocolTest, TheBodiesAreWrittenAsTheServerReadsThem) {
  signIn();
  ASSERT_EQ(spawn().kind, Kind::event);
  EXPECT_EQ(onlyBody(Routes::kSpawn), (nlohmann::json{{"groupId", "g-1"}, {"endsAt", "2026-12-20T00:00:00.000Z"}}));
  const auto spawnRequest = server.requests(Routes::kSpawn).back();
  EXPECT_EQ(spawnRequest.header("content-type"), "application/json");
  EXPECT_TRUE(server.requests(Routes::kSpawn).back().header("authorization")->starts_with("Bearer "));
  EXPECT_EQ(server.requests(Routes::kToday).size(), 0u);
  today("g 1&x=y");
  EXPECT_EQ(server.requests(Routes::kToday).back().query, "groupId=g%201%26x%3Dy");

  // A join without a hero still sends an object, with its content type.
  ASSERT_EQ(join("ev-1", std::nullopt).kind, Kind::event);
  const auto joined = server.requests(Routes::joinPath("ev-1")).back();
  EXPECT_EQ(joined.body, "{}");
  EXPECT_EQ(joined.header("content-type"), "application/json");
  ASSERT_EQ(join("ev-1", "rogue").kind, Kind::event);
  EXPECT_EQ(nlohmann::json::parse(server.requests(Routes::joinPath("ev-1")).back().body),
            (nlohmann::json{{"hero", "rogue"}}));

  const struct {
    const char* name;
    double contribution;
    std::optional<Date> stroke;
    bool fallen;
    nlohmann::json body;
  } reports[] = {
      {"plain", 250.5, std::nullopt, false, {{"contribution", 250.5}}},
      {"negative", -3, std::nullopt, false, {{"contribution", 0}}},
      {"infinite", kInfinity, std::nullopt, false, {{"contribution", 0}}},
      {"not a number", std::nan(""), std::nullopt, false, {{"contribution", 0}}},
      {"a stroke and the fall",
       40,
       at("2026-12-19T21:30:00.25Z"),
       true,
       {{"contribution", 40}, {"lastStrokeAt", "2026-12-19T21:30:00.250Z"}, {"fallen", true}}},
  };
  for (const auto& c : reports) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(report("ev-1", c.contribution, c.stroke, c.fallen).kind, Kind::event);
    const auto sent = server.requests(Routes::reportPath("ev-1")).back();
    EXPECT_EQ(nlohmann::json::parse(sent.body), c.body);
  }
  // The server stamped the party's stroke and the fall.
  const WorldEventOutcome after = today();
  EXPECT_EQ(after.snapshot->partyLastStroke, at("2026-12-19T21:30:00.250Z"));
  EXPECT_TRUE(after.snapshot->members[0].fallen);

  // A stroke date that cannot be written sends nothing.
  const std::size_t sentSoFar = server.requests(Routes::reportPath("ev-1")).size();
  EXPECT_EQ(report("ev-1", 1, Date{kInfinity}), WorldEventOutcome::of(Kind::unreachable));
  EXPECT_EQ(server.requests(Routes::reportPath("ev-1")).size(), sentSoFar);
}

TEST_F(WorldEventProtocolTest, WithoutATokenOrAPathSegmentNothingIsSent) {
  EXPECT_EQ(today(), WorldEventOutcome::of(Kind::unreachable));
  EXPECT_EQ(spawn(), WorldEventOutcome::of(Kind::unreachable));
  EXPECT_EQ(join("ev-1"), WorldEventOutcome::of(Kind::unreachable));
  EXPECT_EQ(report("ev-1", 5), WorldEventOutcome::of(Kind::unreachable));
  EXPECT_TRUE(timeouts.empty());

  signIn();
  for (const std::string id : {"", ".", ".."}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(join(id), WorldEventOutcome::of(Kind::unreachable));
    EXPECT_EQ(report(id, 5), WorldEventOutcome::of(Kind::unreachable));
  }
  EXPECT_TRUE(timeouts.empty());

  // An id from a stored run stays one segment.
  EXPECT_EQ(join("ev-1/../../players/me").kind, Kind::none);
  const auto requests = server.requests("/v1/events/ev-1%2F..%2F..%2Fplayers%2Fme/join");
  EXPECT_EQ(LeaderboardEventTransport::eventPath("a/b c", "join"), "v1/events/a%2Fb%20c/join");
  EXPECT_EQ(server.requestCount("/v1/players/me"), 0);
}

TEST_F(WorldEventProtocolTest, RoomAndLifeFollowTheParty) {
  WorldEventSnapshot event = *decodeWorldEventSnapshot(reply().dump());
  event.members = {{"A", "rogue", 1, false, false}, {"B", std::nullopt, 2, false, false}};
  EXPECT_TRUE(event.hasRoom());
  event.members.push_back({"C", std::nullopt, 3, false, false});
  EXPECT_FALSE(event.hasRoom());  // full, without the player
  event.members[2].isMe = true;
  EXPECT_TRUE(event.hasRoom());  // full, the player among them
  EXPECT_EQ(event.me(), &event.members[2]);

  EXPECT_TRUE(event.isLive());
  event.killedAt = at("2026-12-19T19:00:00Z");
  EXPECT_FALSE(event.isLive());  // even when not expired
  event.killedAt.reset();
  event.expired = true;
  EXPECT_FALSE(event.isLive());
}

TEST_F(WorldEventProtocolTest, TheSeedPicksTheBoss) {
  ASSERT_EQ(WorldEventSnapshot::bossRoster().size(), 31u);
  const struct {
    std::int64_t seed;
    const char* boss;
  } cases[] = {{0, "Minotaur"},
               {31, "Minotaur"},
               {7, "Chimera"},
               {-7, "Chimera"},
               {30, "Chromatic Greatwyrm"},
               {std::numeric_limits<std::int64_t>::min(), "Hydra"},  // 2^63 mod 31 = 8
               {std::numeric_limits<std::int64_t>::max(), "Chimera"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seed);
    WorldEventSnapshot event;
    event.seed = c.seed;
    EXPECT_EQ(event.bossName(), c.boss);
  }
  EXPECT_EQ(WorldEventSnapshot::bossName(7, {}), "World Event");
}

}  // namespace
}  // namespace tarnwick
