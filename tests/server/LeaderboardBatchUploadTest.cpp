#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/RunAsync.h"
#include "common/TempDir.h"
#include "server/BatchFixtures.h"
#include "server/GameServerFixture.h"
#include "server/LeaderboardBatcher.h"
#include "server/ServerDate.h"

namespace tarnwick {
namespace {

using testing::batchEnding;
using testing::stroke;
using Kind = LeaderboardSendOutcome::Kind;

class LeaderboardBatchUploadTest : public testing::GameServerFixture {
 protected:
  LeaderboardBatchUploadTest() {
    tokens->save(game.addPlayer("Rowan"));
    // The server's clock agrees with the device unless a test says otherwise.
    game.batches.setServerTime(formatServerDate(now()));
  }

  Date now() const { return clock.now(); }

  // `count` batches "b0" … that ended a minute ago and one apart.
  void queueBatches(int count) {
    for (int i = 0; i < count; ++i) batcher.queue.push_back(batchEnding(i, now().addingSeconds(-60 + i)));
  }
  std::vector<std::string> queuedIDs() const {
    std::vector<std::string> ids;
    for (const LeaderboardBatch& b : batcher.queue) ids.push_back(b.batchId);
    return ids;
  }
  // The ids of each request's batches, in order.
  std::vector<std::vector<std::string>> sentChunks() const {
    std::vector<std::vector<std::string>> chunks;
    for (const testing::TestRequest& request : server.requests("/v1/batches")) {
      std::vector<std::string> ids;
      const Json body = parseJson(request.body).value();
      for (const Json& item : body["batches"]) ids.push_back(item["batchId"]);
      chunks.push_back(ids);
    }
    return chunks;
  }
  std::shared_ptr<LeaderboardService> sharedService() {
    return std::shared_ptr<LeaderboardService>(service.get(), [](LeaderboardService*) {});
  }
  std::optional<LeaderboardSendOutcome> flush(LeaderboardHeroFields heroes = {}) {
    return run(batcher.flush(now(), sharedService(), std::move(heroes)));
  }
  LeaderboardSendOutcome upload(std::vector<LeaderboardBatch> batches, LeaderboardHeroFields heroes = {}) {
    return run(service->uploadBatches(std::move(batches), std::move(heroes)));
  }

  testing::TempDir folder;
  std::filesystem::path file = folder.path() / "leaderboard-queue.json";
  LeaderboardBatcher batcher{"device-1", file};
};

TEST_F(LeaderboardBatchUploadTest, AnAcceptedQueueGoesInChunksOfTen) {
  queueBatches(25);
  const std::optional<LeaderboardSendOutcome> outcome = flush();
  ASSERT_TRUE(outcome);
  EXPECT_EQ(outcome->kind, Kind::delivered);
  EXPECT_EQ(outcome->seasonTotal, 250);
  const auto chunks = sentChunks();
  ASSERT_EQ(chunks.size(), 3u);
  ASSERT_EQ(chunks[0].size(), 10u);
  ASSERT_EQ(chunks[1].size(), 10u);
  EXPECT_EQ(chunks[0].front(), "b0");
  EXPECT_EQ(chunks[1].front(), "b10");
  EXPECT_EQ(chunks[2], (std::vector<std::string>{"b20", "b21", "b22", "b23", "b24"}));
  EXPECT_TRUE(batcher.queue.empty());
  EXPECT_FALSE(batcher.isFlushing);
  LeaderboardBatcher::drainWriterQueue();
  EXPECT_TRUE(LeaderboardBatcher::loadQueue(file).empty());
}

TEST_F(LeaderboardBatchUploadTest, AnUnsettledBatchStaysAndStopsTheFlush) {
  struct Row {
    const char* what;
    std::optional<std::string> verdict;
  };
  const Row rows[] = {{"rejected_future", "rejected_future"}, {"an unknown verdict", "maybe_later"},
                      {"no result", std::nullopt}};
  for (const Row& row : rows) {
    batcher.queue.clear();
    server.clearSwitches("/v1/batches");
    const int before = server.requestCount("/v1/batches");
    queueBatches(25);
    game.batches.setVerdict("b3", row.verdict);
    const auto outcome = flush();
    ASSERT_TRUE(outcome) << row.what;
    EXPECT_EQ(outcome->kind, Kind::delivered) << row.what;
    EXPECT_EQ(server.requestCount("/v1/batches") - before, 1) << row.what;
    ASSERT_EQ(batcher.queue.size(), 16u) << row.what;
    EXPECT_EQ(batcher.queue[0].batchId, "b3") << row.what;
    EXPECT_EQ(batcher.queue[1].batchId, "b10") << row.what;
  }
}

TEST_F(LeaderboardBatchUploadTest, EachRefusalActsOnTheQueueAsItSays) {
  struct Row {
    int status;
    Kind kind;
    std::size_t left;     // of 25 queued
    int requests;
  };
  const Row rows[] = {
      {400, Kind::rejectedFormat, 0, 3},  // each chunk dropped in turn
      {401, Kind::notRegistered, 25, 1},
      {403, Kind::banned, 0, 1},
      {500, Kind::retryLater, 25, 1},
      {429, Kind::retryLater, 25, 1},
  };
  for (const Row& row : rows) {
    batcher.queue.clear();
    queueBatches(25);
    batcher.save();
    stroke(batcher, now());
    server.answerStatus("/v1/batches", row.status);
    const int before = server.requestCount("/v1/batches");
    const auto outcome = flush();
    ASSERT_TRUE(outcome) << row.status;
    EXPECT_EQ(outcome->kind, row.kind) << row.status;
    EXPECT_EQ(batcher.queue.size(), row.left) << row.status;
    EXPECT_EQ(server.requestCount("/v1/batches") - before, row.requests) << row.status;
    // Only a ban forgets the open window.
    EXPECT_EQ(batcher.openStart.has_value(), row.status != 403) << row.status;
    LeaderboardBatcher::drainWriterQueue();
    EXPECT_EQ(LeaderboardBatcher::loadQueue(file).size(), row.left) << row.status;
    batcher.resetWindow();
  }
}

TEST_F(LeaderboardBatchUploadTest, ADroppedConnectionOrNoTokenChangesNothing) {
  queueBatches(3);
  game.batches.hangUp(true);
  const auto dropped = flush();
  ASSERT_TRUE(dropped);
  EXPECT_EQ(dropped->kind, Kind::retryLater);
  EXPECT_EQ(batcher.queue.size(), 3u);
  game.batches.hangUp(false);

  tokens->remove();
  const int before = server.requestCount("/v1/batches");
  const auto unregistered = flush();
  ASSERT_TRUE(unregistered);
  EXPECT_EQ(unregistered->kind, Kind::notRegistered);
  EXPECT_EQ(server.requestCount("/v1/batches"), before);
  EXPECT_EQ(batcher.queue.size(), 3u);
}

TEST_F(LeaderboardBatchUploadTest, OneFlushAtATimeAndNoneForAnEmptyQueue) {
  EXPECT_EQ(flush(), std::nullopt);  // nothing to send
  batcher.queue.push_back(batchEnding(1, now().addingSeconds(-48 * 3600.0)));
  EXPECT_EQ(flush(), std::nullopt);  // pruned, then nothing to send
  EXPECT_EQ(server.requestCount("/v1/batches"), 0);

  queueBatches(2);
  game.batches.setVerdict("b1", "rejected_future");
  server.delayBy("/v1/batches", 0.3);
  TaskScope scope(clock);
  std::optional<std::optional<LeaderboardSendOutcome>> first;
  testing::spawnInto(scope, batcher.flush(now(), sharedService(), {}), first);
  ASSERT_TRUE(testing::runUntil(clock, [&] { return server.requestCount("/v1/batches") == 1; }));
  EXPECT_TRUE(batcher.isFlushing);
  // A stroke's window closes while the upload waits; it stays queued.
  testing::stroke(batcher, now());
  batcher.closeWindow();
  EXPECT_EQ(flush(), std::nullopt);
  ASSERT_TRUE(testing::runUntil(clock, [&] { return first.has_value(); }));
  ASSERT_TRUE(*first);
  EXPECT_EQ((*first)->kind, Kind::delivered);
  EXPECT_EQ(server.requestCount("/v1/batches"), 1);
  ASSERT_EQ(batcher.queue.size(), 2u);
  EXPECT_EQ(batcher.queue[0].batchId, "b1");
  EXPECT_EQ(batcher.queue[1].batchId.size(), 36u);
}

TEST_F(LeaderboardBatchUploadTest, TheServerClockMovesTheOffsetAndTheWaitingBatches) {
  queueBatches(12);
  game.batches.setVerdict("b5", "rejected_future");
  game.batches.setServerTime(formatServerDate(now().addingSeconds(5)));
  const Date waitingEnd = batcher.queue[5].windowEnd;
  const Date lastEnd = batcher.queue[11].windowEnd;
  flush();
  EXPECT_DOUBLE_EQ(batcher.clockOffset, 5);
  ASSERT_EQ(queuedIDs(), (std::vector<std::string>{"b5", "b10", "b11"}));
  EXPECT_EQ(batcher.queue[0].windowEnd, waitingEnd.addingSeconds(5));
  EXPECT_EQ(batcher.queue[0].offset, 5);
  EXPECT_EQ(batcher.lastEnd, lastEnd.addingSeconds(5));

  // 0.8 s off the new offset: nothing moves.
  game.batches.setServerTime(formatServerDate(now().addingSeconds(5.8)));
  flush();
  EXPECT_DOUBLE_EQ(batcher.clockOffset, 5);
  EXPECT_EQ(batcher.queue[0].windowEnd, waitingEnd.addingSeconds(5));
}

TEST_F(LeaderboardBatchUploadTest, TheBodyCarriesWireTimesAndTheHeroFields) {
  LeaderboardBatch batch = batchEnding(7, *parseServerDate("2026-12-19T13:02:20.125Z"));
  batch.stats = LeaderboardBatchStats{0.408, 0.667, 2};
  batch.flagged = 3;
  batch.offset = 2.5;
  upload({batch, batchEnding(8, now())}, {.classicHero = "warrior", .raidHero = "mage", .raidLevel = 4});
  upload({batch}, {.classicHero = "warrior", .raidHero = std::nullopt, .raidLevel = 4});  // no raid run

  const auto requests = server.requests("/v1/batches");
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].header("content-type"), "application/json");
  EXPECT_EQ(requests[0].header("authorization"), "Bearer " + *tokens->load());
  const Json body = parseJson(requests[0].body).value();
  EXPECT_EQ(body["classicHero"], "warrior");
  EXPECT_EQ(body["raidHero"], "mage");
  EXPECT_EQ(body["raidLevel"], 4);
  ASSERT_EQ(body["batches"].size(), 2u);
  const Json& item = body["batches"][0];
  EXPECT_EQ(item.dump(), Json({{"batchId", "b7"},
                               {"deviceId", "device"},
                               {"windowStart", "2026-12-19T13:01:20.125Z"},
                               {"windowEnd", "2026-12-19T13:02:20.125Z"},
                               {"attacks", 10},
                               {"stats", {{"intervalCV", 0.408}, {"topKeyShare", 0.667}, {"distinctKeys", 2}}},
                               {"mode", "classic"},
                               {"flagged", 3}})
                            .dump());
  EXPECT_FALSE(body["batches"][1].contains("flagged"));
  EXPECT_FALSE(body["batches"][1].contains("stats"));

  const Json classicOnly = parseJson(requests[1].body).value();
  EXPECT_EQ(classicOnly["classicHero"], "warrior");
  EXPECT_FALSE(classicOnly.contains("raidHero"));
  EXPECT_FALSE(classicOnly.contains("raidLevel"));
}

TEST_F(LeaderboardBatchUploadTest, TheReplyIsReadIntoTheOutcome) {
  struct Row {
    const char* what;
    std::string reply;
    LeaderboardSendOutcome expected;
  };
  LeaderboardSendOutcome full;
  full.kind = Kind::delivered;
  full.results = {{"a", LeaderboardBatchStatus::duplicate}, {"b", LeaderboardBatchStatus::clippedRate},
                  {"c", LeaderboardBatchStatus::rejectedWindow}};
  full.seasonTotal = 1234;
  full.serverTime = parseServerDate("2026-12-19T13:00:00Z");
  full.standing = LeaderboardStanding{LeaderboardStanding::State::warned, 2, "2026-12-20T00:00:00Z"};
  LeaderboardSendOutcome bare;
  bare.kind = Kind::delivered;
  LeaderboardSendOutcome retry;
  retry.kind = Kind::retryLater;
  const Row rows[] = {
      {"every field; a later result replaces an earlier one, an unknown one is left out",
       R"({"results":[{"batchId":"a","status":"ok"},{"batchId":"a","status":"duplicate"},
           {"batchId":"b","status":"clipped_rate"},{"batchId":"b","status":"soon"},
           {"batchId":"c","status":"rejected_window"},{"batchId":"d","status":"OK"}],
           "seasonTotal":1234,"serverTime":"2026-12-19T13:00:00Z",
           "standing":{"state":"warned","strikes":2,"suspendedUntil":"2026-12-20T00:00:00Z"},"extra":1})",
       full},
      {"only the results; an unreadable server time is none",
       R"({"results":[],"serverTime":"yesterday"})", bare},
      {"a standing in an unknown state", R"({"results":[],"standing":{"state":"banned","strikes":1}})", retry},
      {"no results", R"({"seasonTotal":3})", retry},
      {"a result without its status", R"({"results":[{"batchId":"a"}]})", retry},
      {"not JSON", "<html>", retry},
  };
  for (const Row& row : rows) {
    server.answerBody("/v1/batches", 200, row.reply);
    EXPECT_EQ(upload({batchEnding(1, now())}), row.expected) << row.what;
  }
}

}  // namespace
}  // namespace tarnwick
