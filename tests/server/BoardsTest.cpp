#include <gtest/gtest.h>

#include "server/ClientFixture.h"
#include "server/LeaderboardBoard.h"

namespace tarnwick {
namespace {

using Entry = LeaderboardBoard::Entry;

Entry row(std::int64_t rank, std::string name, bool isMe = false) {
  return Entry{.rank = rank, .name = std::move(name), .accepted = 1000 - rank, .isMe = isMe,
               .hero = std::nullopt, .level = std::nullopt, .rankDelta = std::nullopt};
}

// A board with the player as `rank` both among the rows and as `me`.
LeaderboardBoard boardWithMe(std::int64_t rank) {
  LeaderboardBoard board;
  board.season = "2026-W51";
  board.entries = {row(1, "Ash"), row(rank, "Wren", true), row(rank + 1, "Vale")};
  board.me = row(rank, "Wren", true);
  return board;
}

class BoardsTest : public testing::ClientFixture {
 protected:
  std::optional<std::int64_t> seen(const std::string& key) {
    auto ranks = prefs.dictionaryValue(kLeaderboardSeenRanksKey);
    if (!ranks) return std::nullopt;
    auto found = ranks->find(key);
    return found == ranks->end() ? std::nullopt : found->second.intValue();
  }
};

TEST_F(BoardsTest, ABoardIsAskedForByPeriodThenModeAndComesAsSent) {
  const nlohmann::json sent = {
      {"period", "season"},
      {"mode", "raid"},
      {"season", "2026-W51"},
      {"endsAt", "2026-12-21T00:00:00Z"},
      {"entries",
       {{{"rank", 1}, {"name", "Ash"}, {"accepted", 900}, {"isMe", false}, {"hero", "knight"}, {"level", 12}},
        {{"rank", 2}, {"name", "Wren"}, {"accepted", 800}, {"isMe", true}, {"rankDelta", 5}, {"extra", "ignored"}}}},
      {"me", {{"rank", 2}, {"name", "Wren"}, {"accepted", 800}, {"isMe", true}}}};
  game.boards.setBoard("season", "raid", sent);

  const std::optional<LeaderboardBoard> board =
      run(service->board(LeaderboardPeriod::season, LeaderboardBoardMode::raid));
  ASSERT_TRUE(board);
  LeaderboardBoard expected;
  expected.period = LeaderboardPeriod::season;
  expected.mode = LeaderboardBoardMode::raid;
  expected.season = "2026-W51";
  expected.endsAt = "2026-12-21T00:00:00Z";
  Entry first = row(1, "Ash");
  first.accepted = 900;
  first.hero = "knight";
  first.level = 12;
  Entry mine = row(2, "Wren", true);
  mine.accepted = 800;
  expected.me = mine;
  mine.rankDelta = 5;  // the server's, untouched until the movement is applied
  expected.entries = {first, mine};
  EXPECT_EQ(*board, expected);

  auto requests = server.requests("/v1/leaderboard");
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].method, "GET");
  EXPECT_EQ(requests[0].query, "period=season&mode=raid");
  EXPECT_FALSE(requests[0].header("authorization"));
  EXPECT_EQ(timeouts, std::vector<double>{15});

  tokens->save("tw_token");
  ASSERT_TRUE(run(service->board(LeaderboardPeriod::daily, LeaderboardBoardMode::all)));
  requests = server.requests("/v1/leaderboard");
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[1].query, "period=daily&mode=all");
  EXPECT_EQ(requests[1].header("authorization"), "Bearer tw_token");
}

TEST_F(BoardsTest, WinnersNeverCarryTheToken) {
  tokens->save("tw_token");
  game.boards.setWinners("classic", {{"seasons",
                                      {{{"season", "2026-W50"},
                                        {"entries", {{{"rank", 1}, {"name", "Ash"}, {"accepted", 12000}}}}}}}});
  const std::optional<LeaderboardWinners> winners = run(service->winners(LeaderboardBoardMode::classic));
  const LeaderboardWinners expected{{{"2026-W50", {{1, "Ash", 12000}}}}};
  EXPECT_EQ(winners, expected);
  const auto requests = server.requests("/v1/leaderboard/winners");
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].query, "mode=classic");
  EXPECT_FALSE(requests[0].header("authorization"));
  EXPECT_EQ(timeouts, std::vector<double>{15});
}

TEST_F(BoardsTest, AnyFailureGivesNone) {
  struct Case {
    const char* name;
    std::string path;
    int status;
    std::string body;
  };
  const std::string entries = R"("entries":[])";
  const Case cases[] = {
      {"a period outside the three", "/v1/leaderboard", 200,
       R"({"period":"monthly","mode":"all","season":"s1",)" + entries + "}"},
      {"a mode outside the three", "/v1/leaderboard", 200,
       R"({"period":"daily","mode":"arcade","season":"s1",)" + entries + "}"},
      {"no season", "/v1/leaderboard", 200, R"({"period":"daily","mode":"all",)" + entries + "}"},
      {"a row without isMe", "/v1/leaderboard", 200,
       R"({"period":"daily","mode":"all","season":"s1","entries":[{"rank":1,"name":"A","accepted":3}]})"},
      {"a server failure", "/v1/leaderboard", 503, R"({"period":"daily","mode":"all","season":"s1",)" + entries + "}"},
      {"not JSON", "/v1/leaderboard", 200, "<html>"},
      {"winners without seasons", "/v1/leaderboard/winners", 200, "{}"},
      {"winners refused", "/v1/leaderboard/winners", 404, R"({"seasons":[]})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    server.clearSwitches("/v1/leaderboard");
    server.clearSwitches("/v1/leaderboard/winners");
    server.answerBody(c.path, c.status, c.body);
    if (c.path == "/v1/leaderboard") {
      EXPECT_FALSE(run(service->board(LeaderboardPeriod::daily, LeaderboardBoardMode::all)));
    } else {
      EXPECT_FALSE(run(service->winners(LeaderboardBoardMode::all)));
    }
  }
}

TEST_F(BoardsTest, TheRankMovementIsSinceTheBoardWasLastShown) {
  struct Case {
    const char* name;
    std::optional<std::int64_t> stored;
    std::int64_t now;
    std::optional<std::int64_t> delta;
  };
  const Case cases[] = {{"up from 10th to 7th", 10, 7, 3},
                        {"never seen", std::nullopt, 7, std::nullopt},
                        {"down from 3rd to 5th", 3, 5, -2},
                        {"unchanged", 4, 4, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    prefs.remove(kLeaderboardSeenRanksKey);
    if (c.stored) service->storeSeenRank("global:daily:all", *c.stored);
    LeaderboardBoard sent = boardWithMe(c.now);
    sent.entries[1].rankDelta = 99;  // whatever the server put there goes
    const LeaderboardBoard shown = service->applySeenRank(sent, "global:daily:all");
    EXPECT_EQ(shown.entries[1].rankDelta, c.delta);
    EXPECT_EQ(shown.me->rankDelta, c.delta);
    EXPECT_EQ(shown.entries[0], sent.entries[0]);
    EXPECT_EQ(seen("global:daily:all"), c.now);
  }
}

TEST_F(BoardsTest, ThePlayersRowIsMeOrTheFirstRowMarkedAsTheirs) {
  service->storeSeenRank("k", 10);

  // Not on the board at all: unchanged, nothing recorded.
  LeaderboardBoard absent = boardWithMe(7);
  absent.me.reset();
  absent.entries[1].isMe = false;
  EXPECT_EQ(service->applySeenRank(absent, "k"), absent);
  EXPECT_EQ(seen("k"), 10);

  // A marked row without `me`; a second marked row is left as sent.
  LeaderboardBoard marked = boardWithMe(6);
  marked.me.reset();
  marked.entries[2].isMe = true;
  const LeaderboardBoard shown = service->applySeenRank(marked, "k");
  EXPECT_EQ(shown.entries[1].rankDelta, 4);
  EXPECT_EQ(shown.entries[2].rankDelta, std::nullopt);
  EXPECT_FALSE(shown.me);
  EXPECT_EQ(seen("k"), 6);

  // `me` alone, beyond the rows shown.
  LeaderboardBoard below = boardWithMe(50);
  below.entries.pop_back();
  below.entries.pop_back();
  EXPECT_EQ(service->applySeenRank(below, "k").me->rankDelta, -44);
}

TEST_F(BoardsTest, EachBoardKeyKeepsItsOwnRankAndABadPreferenceStartsAfresh) {
  service->storeSeenRank("global:daily:all", 9);
  service->applySeenRank(boardWithMe(7), "global:season:all");
  EXPECT_EQ(seen("global:daily:all"), 9);
  EXPECT_EQ(seen("global:season:all"), 7);
  EXPECT_EQ(service->seenRankDelta("global:daily:all", 7), 2);

  // One value that is not an integer spoils the whole dictionary; the next
  // store replaces it.
  prefs.set(kLeaderboardSeenRanksKey, PrefValue(PrefValue::Dictionary{{"a", PrefValue(3)}, {"b", PrefValue("x")}}));
  EXPECT_EQ(service->seenRankDelta("a", 1), std::nullopt);
  service->storeSeenRank("c", 2);
  EXPECT_EQ(prefs.dictionaryValue(kLeaderboardSeenRanksKey),
            (PrefValue::Dictionary{{"c", PrefValue(2)}}));
  prefs.setString(kLeaderboardSeenRanksKey, "not a dictionary");
  EXPECT_EQ(service->seenRankDelta("c", 1), std::nullopt);

  // Ranks at the ends of the range stop there instead of wrapping.
  service->storeSeenRank("far", std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(service->seenRankDelta("far", 1), std::numeric_limits<std::int64_t>::min());

  // Without preferences there is nothing to compare with.
  auto bare = noting(nullptr);
  bare->storeSeenRank("x", 3);
  EXPECT_EQ(bare->seenRankDelta("x", 1), std::nullopt);
  EXPECT_EQ(bare->applySeenRank(boardWithMe(3), "x").me->rankDelta, std::nullopt);
}

TEST(LeaderboardPeriodTest, WireTextsAndLabels) {
  struct Case {
    LeaderboardPeriod period;
    const char* wire;
    const char* label;
  };
  const Case cases[] = {{LeaderboardPeriod::daily, "daily", "Today"},
                        {LeaderboardPeriod::season, "season", "Week"},
                        {LeaderboardPeriod::alltime, "alltime", "All-time"}};
  for (const Case& c : cases) {
    EXPECT_EQ(rawValue(c.period), c.wire);
    EXPECT_EQ(label(c.period), c.label);
    EXPECT_EQ(decodeJsonValue<LeaderboardPeriod>(Json(c.wire)).value(), c.period);
  }
  EXPECT_FALSE(decodeJsonValue<LeaderboardPeriod>(Json("Daily")));
  EXPECT_EQ(rawValue(LeaderboardBoardMode::classic), "classic");
  EXPECT_FALSE(decodeJsonValue<LeaderboardBoardMode>(Json("Raid")));
}

}  // namespace
}  // namespace tarnwick
