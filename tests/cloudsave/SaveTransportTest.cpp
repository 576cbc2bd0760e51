#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cloudsave/SaveTransport.h"
#include "common/server/TestSaveRoutes.h"
#include "server/ClientFixture.h"
#include "server/ServerDate.h"

namespace tarnwick {
namespace {

using Answer = testing::TestSaveRoutes::Answer;
using Fetch = SaveFetchOutcome::Kind;
using Upload = SaveUploadOutcome::Kind;

constexpr const char* kPath = "/v1/saves";

std::vector<std::uint8_t> bytes(std::string_view text) { return {text.begin(), text.end()}; }
Date at(std::string_view text) { return *parseServerDate(text); }

class SaveTransportTest : public testing::ClientFixture {
 protected:
  SaveTransportTest() : transport(std::shared_ptr<LeaderboardService>(service.get(), [](LeaderboardService*) {})) {}

  std::string join() {
    token = game.addPlayer("Rowan");
    tokens->save(token);
    return token;
  }

  SaveFetchOutcome fetch() { return run(transport.fetch()); }
  SaveUploadOutcome upload(SaveUpload u) { return run(transport.upload(std::move(u))); }

  static SaveSnapshotSummary summary() {
    return {.classic = {.bossLevel = 12, .bossName = "Mossback", .creatureID = "Mossback", .gold = 340},
            .raid = SaveSnapshotSummary::Raid{.heroClass = "knight", .realm = "Fen", .heirlooms = 2},
            .updatedAt = at("2026-12-19T11:59:58.125Z")};
  }

  // A whole raid game: the save, the run, its legacy, the bestiary.
  std::string canonicalPayload() {
    MemoryPreferencesStore store;
    store.setData("Mirefold.savedGame.v1", bytes(R"({"gold":340,"bossLevel":12})"));
    store.setData("Mirefold.roguelike.run.v2", bytes(R"({"hero":"knight","floor":3})"));
    store.setData("Mirefold.roguelike.legacy.v1", bytes(R"({"heirlooms":["a","b"]})"));
    store.setDouble("Mirefold.roguelike.legacy.v1.concluded", 819000000.25);
    store.setData("Mirefold.creatureBestiary.v1", bytes(R"({"seen":["wisp"]})"));
    store.setString("Mirefold.mode", "roguelike");
    return *SaveSnapshot::capture(&store).canonicalText();
  }

  SaveUpload anUpload(std::int64_t base = 0) {
    return {.baseRevision = base,
            .deviceId = "5f0c1e2a-0000-4000-8000-000000000001",
            .deviceName = "Rowan's laptop",
            .summary = summary(),
            .payload = bytes(canonicalPayload()),
            .force = false};
  }

  std::string token;
  LeaderboardSaveTransport transport;
};

TEST_F(SaveTransportTest, WithoutATokenNothingIsSent) {
  EXPECT_EQ(fetch(), SaveFetchOutcome::of(Fetch::rejected));
  EXPECT_EQ(upload(anUpload()), SaveUploadOutcome::of(Upload::rejected));
  EXPECT_EQ(server.requestCount(kPath), 0);
}

TEST_F(SaveTransportTest, TheWholeProgressTravelsAndComesBackByteForByte) {
  join();
  EXPECT_EQ(fetch(), SaveFetchOutcome::of(Fetch::none));

  const SaveUpload sent = anUpload();
  EXPECT_EQ(upload(sent), SaveUploadOutcome::saved(1, at("2026-12-19T12:00:00.250Z")));

  const SaveFetchOutcome fetched = fetch();
  ASSERT_EQ(fetched.kind, Fetch::copy);
  const ServerSave& copy = *fetched.save;
  EXPECT_EQ(copy.revision, 1);
  EXPECT_EQ(copy.updatedAt, at("2026-12-19T12:00:00.250Z"));
  EXPECT_EQ(copy.deviceId, sent.deviceId);
  EXPECT_EQ(copy.deviceName, sent.deviceName);
  EXPECT_EQ(copy.summary, sent.summary);
  EXPECT_EQ(std::string(copy.payload.begin(), copy.payload.end()), canonicalPayload());
  EXPECT_EQ(SaveSnapshot::fingerprint(copy.payload), SaveSnapshot::fingerprint(sent.payload));
  EXPECT_EQ(timeouts, (std::vector<double>{30, 60, 30}));
}

TEST_F(SaveTransportTest, TheRequestsCarryTheTokenAndOnlyThePutABody) {
  join();
  fetch();
  upload(anUpload());
  const auto requests = server.requests(kPath);
  ASSERT_EQ(requests.size(), 2u);
  const testing::TestRequest& get = requests[0];
  EXPECT_EQ(get.method, "GET");
  EXPECT_EQ(get.query, "");
  EXPECT_EQ(get.header("authorization"), "Bearer " + token);
  EXPECT_EQ(get.body, "");
  EXPECT_FALSE(get.header("content-type"));

  const testing::TestRequest& put = requests[1];
  EXPECT_EQ(put.method, "PUT");
  EXPECT_EQ(put.header("authorization"), "Bearer " + token);
  EXPECT_EQ(put.header("content-type"), "application/json");
  const nlohmann::json body = nlohmann::json::parse(put.body);
  EXPECT_TRUE(body["payload"].is_object()) << "the payload is embedded, not a string";
  EXPECT_EQ(body["payload"], nlohmann::json::parse(canonicalPayload()));
  EXPECT_EQ(body["summary"]["updatedAt"], "2026-12-19T11:59:58.125Z");
  EXPECT_EQ(body["baseRevision"], 0);
  EXPECT_EQ(put.body, nlohmann::ordered_json::parse(put.body).dump()) << "written compactly";
}

TEST_F(SaveTransportTest, ForceAndTheDeviceNameAreWrittenOnlyAsTheyAre) {
  SaveUpload plain = anUpload();
  plain.deviceName.reset();
  const Json plainBody = *plain.jsonBody();
  EXPECT_FALSE(plainBody.contains("force"));
  EXPECT_TRUE(plainBody.at("deviceName").is_null());

  SaveUpload forced = anUpload();
  forced.force = true;
  const Json forcedBody = *forced.jsonBody();
  EXPECT_EQ(forcedBody.at("force"), true);
  EXPECT_EQ(forcedBody.at("deviceName"), "Rowan's laptop");

  // A forced upload replaces a copy of any revision.
  join();
  game.saves.store(token, {{"revision", 7}, {"updatedAt", "2026-12-19T10:00:00.000Z"}, {"deviceId", "other"},
                           {"payload", {{"schema", 1}}}});
  EXPECT_EQ(upload(forced).revision, 8);
}

TEST_F(SaveTransportTest, AnUploadThatCannotBeWrittenIsRejectedUnsent) {
  join();
  SaveUpload notJson = anUpload();
  notJson.payload = bytes("{\"schema\":1");
  SaveUpload badDate = anUpload();
  badDate.summary.updatedAt = Date{std::numeric_limits<double>::quiet_NaN()};
  EXPECT_EQ(upload(notJson), SaveUploadOutcome::of(Upload::rejected));
  EXPECT_EQ(upload(badDate), SaveUploadOutcome::of(Upload::rejected));
  EXPECT_EQ(server.requestCount(kPath), 0);
}

TEST_F(SaveTransportTest, EveryFailingAnswerIsAnOutcome) {
  join();
  upload(anUpload());  // a copy to fetch
  struct Case {
    const char* name;
    Answer answer;
    Fetch fetch;
    Upload upload;
  };
  const Case cases[] = {
      {"413", Answer::tooLarge, Fetch::rejected, Upload::tooLarge},
      {"409 with an empty body", Answer::conflictWithoutBody, Fetch::rejected, Upload::rejected},
      {"401", Answer::unauthorized, Fetch::rejected, Upload::rejected},
      {"503", Answer::unavailable, Fetch::rejected, Upload::rejected},
      {"a dropped connection", Answer::hangUp, Fetch::unreachable, Upload::unreachable},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    game.saves.answer(c.answer);
    EXPECT_EQ(fetch(), SaveFetchOutcome::of(c.fetch));
    EXPECT_EQ(upload(anUpload(1)), SaveUploadOutcome::of(c.upload));
  }
  game.saves.answer(Answer::normal);
  EXPECT_EQ(game.saves.copyFor(token)->at("revision"), 1) << "no failing answer stored anything";

  // 503 is reported by the send operation, once per request.
  EXPECT_EQ(captured(), (std::vector<std::string>{"HTTP 503 /v1/saves", "HTTP 503 /v1/saves"}));

  // A 404 means no copy to a GET, but is a refusal to a PUT.
  server.answerStatus(kPath, 404);
  EXPECT_EQ(fetch(), SaveFetchOutcome::of(Fetch::none));
  EXPECT_EQ(upload(anUpload(1)), SaveUploadOutcome::of(Upload::rejected));
}

TEST_F(SaveTransportTest, A2xxBodyThatIsNotTheRecordIsRejected) {
  join();
  const char* const bodies[] = {
      "",
      "[]",
      R"({"revision":"2","deviceId":"d","payload":{"schema":1}})",
      R"({"revision":2.5,"deviceId":"d","payload":{"schema":1}})",
      R"({"revision":2,"payload":{"schema":1}})",
      R"({"revision":2,"deviceId":"d"})",
      R"({"revision":2,"deviceId":"d","payload":"{\"schema\":1}"})",
  };
  for (const char* body : bodies) {
    SCOPED_TRACE(body);
    server.answerBody(kPath, 200, body);
    EXPECT_EQ(fetch(), SaveFetchOutcome::of(Fetch::rejected));
    server.answerBody(kPath, 409, body);
    EXPECT_EQ(upload(anUpload()), SaveUploadOutcome::of(Upload::rejected));
  }
  for (const char* body : {"[]", R"({"updatedAt":"2026-12-19T12:00:00.250Z"})", R"({"revision":"3"})"}) {
    SCOPED_TRACE(body);
    server.answerBody(kPath, 201, body);
    EXPECT_EQ(upload(anUpload()), SaveUploadOutcome::of(Upload::rejected));
  }
}

TEST_F(SaveTransportTest, AStaleBaseGetsTheServerCopyAsAConflict) {
  join();
  upload(anUpload());
  upload(anUpload(1));
  const SaveUploadOutcome stale = upload(anUpload(1));
  ASSERT_EQ(stale.kind, Upload::conflict);
  EXPECT_EQ(stale.save->revision, 2);
  EXPECT_EQ(stale.save->summary, summary());
  EXPECT_EQ(stale.save->deviceName, "Rowan's laptop");
}

TEST_F(SaveTransportTest, MissingOrOddFieldsOfACopyAreReadLeniently) {
  join();
  upload(anUpload());
  const Date now = clock.now();

  game.saves.answer(Answer::payloadAsText);
  EXPECT_EQ(fetch(), SaveFetchOutcome::of(Fetch::rejected));

  game.saves.answer(Answer::withoutUpdatedAt);
  EXPECT_EQ(fetch().save->updatedAt, now);

  game.saves.answer(Answer::updatedAtWithoutFraction);
  EXPECT_EQ(fetch().save->updatedAt, at("2026-12-19T12:00:00Z"));

  for (Answer answer : {Answer::summaryNull, Answer::summaryWithoutClassic}) {
    game.saves.answer(answer);
    const SaveFetchOutcome outcome = fetch();
    ASSERT_EQ(outcome.kind, Fetch::copy);
    EXPECT_FALSE(outcome.save->summary);
    EXPECT_EQ(outcome.save->revision, 1);
  }

  // The client's own reading of fields the test server never sends.
  const auto parsed = LeaderboardSaveTransport::parseServerSave(
      bytes(R"({"revision":4,"deviceId":"d","payload":[1],"deviceName":7,"updatedAt":12,"summary":"x"})"), now);
  ASSERT_TRUE(parsed);
  EXPECT_EQ(*parsed, (ServerSave{.revision = 4, .updatedAt = now, .deviceId = "d", .payload = bytes("[1]")}));
}

TEST_F(SaveTransportTest, TheDateOfAConfirmationIsReadWithOrWithoutFractionOrIsNow) {
  join();
  game.saves.answer(Answer::updatedAtWithoutFraction);
  EXPECT_EQ(upload(anUpload()), SaveUploadOutcome::saved(1, at("2026-12-19T12:00:00Z")));
  game.saves.answer(Answer::withoutUpdatedAt);
  EXPECT_EQ(upload(anUpload(1)), SaveUploadOutcome::saved(2, clock.now()));
}

TEST_F(SaveTransportTest, AStoredUploadWhoseAnswerIsLostIsUnreachableYetOnTheServer) {
  join();
  game.saves.answer(Answer::storeThenHangUp);
  EXPECT_EQ(upload(anUpload()), SaveUploadOutcome::of(Upload::unreachable));
  const SaveFetchOutcome fetched = fetch();
  ASSERT_EQ(fetched.kind, Fetch::copy);
  EXPECT_EQ(fetched.save->revision, 1);
  EXPECT_EQ(SaveSnapshot::fingerprint(fetched.save->payload), SaveSnapshot::fingerprint(canonicalPayload()));
}

}  // namespace
}  // namespace tarnwick
