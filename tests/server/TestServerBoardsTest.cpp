// The test game server's own boards, which `make test-server` plays against:
// with no board set by a test, the players are ranked by what the server
// accepted from them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "leaderboard/GroupErrors.h"
#include "leaderboard/GroupRecords.h"
#include "server/BatchFixtures.h"
#include "server/GameServerFixture.h"

namespace tarnwick {
namespace {

class TestServerBoardsTest : public testing::GameServerFixture {
 protected:
  void uploadAs(const std::string& token, std::vector<LeaderboardBatch> batches) {
    tokens->save(token);
    run(service->uploadBatches(std::move(batches), {}));
  }
  static std::vector<std::string> ranking(const LeaderboardBoard& board) {
    std::vector<std::string> out;
    for (const auto& e : board.entries)
      out.push_back("#" + std::to_string(e.rank) + " " + e.name + " " + std::to_string(e.accepted) +
                    (e.isMe ? " me" : ""));
    return out;
  }
};

TEST_F(TestServerBoardsTest, TheGlobalAndAGuildsBoardRankPlayersByTheirAcceptedAttacks) {
  const std::string ann = game.addPlayer("Ann");
  const std::string bo = game.addPlayer("Bo");
  game.addPlayer("Cy");  // never sent a batch: not on any board
  uploadAs(ann, {testing::batchEnding(1, testing::kSaturday, 30)});
  game.batches.setVerdict("b2", "rejected_future");
  uploadAs(bo, {testing::batchEnding(2, testing::kSaturday, 500), testing::batchEnding(3, testing::kSaturday, 50)});

  const std::optional<LeaderboardBoard> global = run(service->board(LeaderboardPeriod::daily, LeaderboardBoardMode::raid));
  ASSERT_TRUE(global);
  EXPECT_EQ(ranking(*global), (std::vector<std::string>{"#1 Bo 50 me", "#2 Ann 30"}));
  EXPECT_EQ(global->period, LeaderboardPeriod::daily);

  // Bo's guild, which Ann joins; Ann asks.
  const auto made = run(service->createGroup("Owls"));
  ASSERT_TRUE(made);
  tokens->save(ann);
  ASSERT_TRUE(run(service->joinGroup(made.value().code)));
  const LeaderboardGroupBoardOutcome guild =
      run(service->groupBoard(made.value().id, LeaderboardPeriod::season, LeaderboardBoardMode::all));
  ASSERT_EQ(guild.kind, LeaderboardGroupBoardOutcome::Kind::board);
  EXPECT_EQ(ranking(*guild.board), (std::vector<std::string>{"#1 Bo 50", "#2 Ann 30 me"}));

  // A board a test sets still wins.
  game.boards.setBoard("season", "all", {{"period", "season"}, {"mode", "all"}, {"season", "x"}, {"entries", Json::array()}});
  EXPECT_TRUE(run(service->board(LeaderboardPeriod::season, LeaderboardBoardMode::all))->entries.empty());
}

}  // namespace
}  // namespace tarnwick
