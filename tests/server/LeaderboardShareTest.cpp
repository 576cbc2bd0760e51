#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "art/store/ImageCodec.h"
#include "server/GameServerFixture.h"
#include "social/RunSharePayload.h"
#include "support/Base64.h"

namespace tarnwick {
namespace {

using Kind = RunShareOutcome::Kind;

BitmapRef solid(int width, int height) {
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width * height) * 4, 255);
  return Bitmap::make(width, height, std::move(pixels));
}

// A raid payload with every optional field set.
RunSharePayload fullPayload() {
  RunSharePayload payload{.hero = "knight", .heroName = "Knight", .boss = "Ancient Red Dragon", .level = 61,
                          .bosses = 15, .realms = 5, .seconds = 5025, .image = "aGVsbG8="};
  payload.mode = "classic";
  const std::vector<HeroSpriteSheet::Frame> frames{{.image = solid(10, 20), .anchorX = 5, .floorY = 18, .scale = 2},
                                                   {.image = solid(12, 20), .anchorX = 6, .floorY = 18, .scale = 2}};
  payload.sprite = HeroVictoryStrip::make(frames);
  payload.build = {{"Weapon", "Ember Blade", "+15% damage", "rare"}};
  payload.boons = {"Boon of haste"};
  payload.foes = {{.name = "Kobold", .level = 3, .threat = "standard", .realm = "Goblin Warrens"}, {.name = "Ghoul"}};
  const std::vector<BitmapRef> items{solid(15, 10)};
  const std::vector<BitmapRef> foes{nullptr, solid(32, 32)};
  payload.art = RunShareAtlas::make(items, foes);
  return payload;
}

RunSharePayload minimalPayload() {
  return {.hero = "rogue", .heroName = "Rogue", .boss = "Kobold", .level = 3, .bosses = 1, .realms = 0, .image = ""};
}

std::vector<std::string> keysOf(const nlohmann::ordered_json& object) {
  std::vector<std::string> keys;
  for (auto it = object.begin(); it != object.end(); ++it) keys.push_back(it.key());
  return keys;
}

DecodedImage pictureIn(const nlohmann::json& base64) {
  const auto png = base64DecodeStrict(base64.get<std::string>());
  if (!png) throw std::runtime_error("not base64");
  const auto image = ImageCodec::decode(*png);
  if (!image) throw std::runtime_error("not a PNG");
  return *image;
}

class LeaderboardShareTest : public testing::GameServerFixture {
 protected:
  void registered() { ASSERT_TRUE(tokens->save(game.addPlayer("Rowan"))); }
  static constexpr const char* kPath = testing::TestShareRoute::kPath;
};

TEST_F(LeaderboardShareTest, PostsThePayloadAndGivesTheLink) {
  registered();
  const RunSharePayload payload = fullPayload();
  ASSERT_TRUE(payload.sprite && payload.art);
  const RunShareOutcome outcome = run(service->share(payload));
  ASSERT_EQ(outcome.kind, Kind::shared);
  ASSERT_EQ(game.shares.shares().size(), 1u);
  EXPECT_EQ(outcome.url->text, game.shares.shares()[0].url);
  EXPECT_EQ(outcome.url->text, server.url("/s/share-1"));

  const auto requests = server.requests(kPath);
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].method, "POST");
  EXPECT_EQ(requests[0].header("content-type"), "application/json");
  EXPECT_EQ(requests[0].header("authorization"), "Bearer " + tokens->load().value_or("?"));

  const nlohmann::ordered_json body = nlohmann::ordered_json::parse(requests[0].body);
  EXPECT_EQ(keysOf(body), (std::vector<std::string>{"mode", "hero", "heroName", "boss", "level", "bosses", "realms",
                                                    "seconds", "image", "sprite", "build", "boons", "foes", "art"}));
  EXPECT_EQ(body["seconds"], 5025);
  EXPECT_EQ(body["build"][0], (nlohmann::ordered_json{{"slot", "Weapon"}, {"name", "Ember Blade"},
                                              {"summary", "+15% damage"}, {"rarity", "rare"}}));
  EXPECT_EQ(body["foes"][1], (nlohmann::ordered_json{{"name", "Ghoul"}})) << "a foe of name only";
  EXPECT_EQ(keysOf(body["sprite"]), (std::vector<std::string>{"image", "frames", "bodyHeight", "feetY"}));
  EXPECT_EQ(keysOf(body["art"]), (std::vector<std::string>{"image", "cell", "columns", "items", "foes"}));

  const DecodedImage strip = pictureIn(body["sprite"]["image"]);
  EXPECT_EQ(strip.width, 2 * 12);
  EXPECT_EQ(strip.height, 20);
  const DecodedImage atlas = pictureIn(body["art"]["image"]);
  EXPECT_EQ(atlas.width, 640);
  EXPECT_EQ(atlas.height, 64);
  EXPECT_EQ(body["art"]["items"], 1);
  EXPECT_EQ(body["art"]["foes"], 2);
}

TEST_F(LeaderboardShareTest, LeavesAbsentFieldsOut) {
  registered();
  ASSERT_EQ(run(service->share(minimalPayload())).kind, Kind::shared);
  const auto requests = server.requests(kPath);
  ASSERT_EQ(requests.size(), 1u);
  const nlohmann::ordered_json body = nlohmann::ordered_json::parse(requests[0].body);
  EXPECT_EQ(keysOf(body), (std::vector<std::string>{"hero", "heroName", "boss", "level", "bosses", "realms", "image",
                                                    "build", "boons", "foes"}));
  EXPECT_EQ(body["build"], nlohmann::ordered_json::array());
}

TEST_F(LeaderboardShareTest, MapsEveryReply) {
  registered();
  struct Row {
    std::optional<int> status;
    std::optional<std::string> body;
    Kind kind;
    const char* what;
  };
  const Row rows[] = {
      {200, R"({"id":"s1"})", Kind::failed, "a success without a url"},
      {201, R"({"url":"not a url"})", Kind::failed, "a url that does not parse"},
      {200, "<html>", Kind::failed, "a body that is not JSON"},
      {200, R"({"url":"https://example.test/s/9"})", Kind::shared, "any success with a url"},
      {401, std::nullopt, Kind::notRegistered, "401"},
      {403, std::nullopt, Kind::banned, "403"},
      {429, std::nullopt, Kind::rateLimited, "429"},
      {404, std::nullopt, Kind::failed, "404"},
      {500, std::nullopt, Kind::failed, "500"},
  };
  for (const Row& row : rows) {
    server.clearSwitches(kPath);
    if (row.body) {
      server.answerBody(kPath, *row.status, *row.body);
    } else {
      server.answerStatus(kPath, *row.status);
    }
    EXPECT_EQ(run(service->share(minimalPayload())).kind, row.kind) << row.what;
  }
  EXPECT_EQ(captured(), std::vector<std::string>{"HTTP 500 /v1/shares"});

  server.clearSwitches(kPath);
  game.shares.hangUp(true);
  EXPECT_EQ(run(service->share(minimalPayload())), RunShareOutcome::of(Kind::failed)) << "a dropped connection";
  game.shares.hangUp(false);
  EXPECT_EQ(run(service->share(minimalPayload())).kind, Kind::shared) << "the route itself";
}

TEST_F(LeaderboardShareTest, KeepsOnlyAWebPageLink) {
  registered();
  const std::pair<const char*, bool> links[] = {
      {"https://share.example/s/9", true},
      {"http://127.0.0.1:1337/s/9", true},
      {"http://localhost/s/9", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"data:text/html,hello", false},
      {"http://share.example/s/9", false},  // in clear across a network
      {"HTTPS://share.example/s/9", false},
      {"https://someone@share.example/s/9", false},
      {"https:///s/9", false},
      {"mailto:someone@share.example", false},
  };
  for (const auto& [link, kept] : links) {
    server.answerBody(kPath, 201, nlohmann::json{{"url", link}}.dump());
    const RunShareOutcome outcome = run(service->share(minimalPayload()));
    EXPECT_EQ(outcome.kind, kept ? Kind::shared : Kind::failed) << link;
    if (kept && outcome.url) {
      EXPECT_EQ(outcome.url->text, link);
    }
  }
}

TEST_F(LeaderboardShareTest, WithoutATokenNothingIsSent) {
  EXPECT_EQ(run(service->share(fullPayload())), RunShareOutcome::of(Kind::notRegistered));
  EXPECT_EQ(server.requestCount(kPath), 0);
}

TEST_F(LeaderboardShareTest, WaitsSixtySeconds) {
  registered();
  std::optional<double> timeout;
  LeaderboardService local(clock, {.baseURL = WebURL::parse(server.url()),
                                   .tokens = tokens,
                                   .transport = [&](HttpRequest request) -> Async<HttpResult> {
                                     timeout = request.inactivityTimeout;
                                     HttpResponse response;
                                     response.status = 429;
                                     co_return response;
                                   }});
  EXPECT_EQ(run(local.share(minimalPayload())).kind, Kind::rateLimited);
  EXPECT_EQ(timeout, 60);
}

}  // namespace
}  // namespace tarnwick
