#include "leaderboard/LeaderboardViewState.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "leaderboard/LeaderboardScreen.h"
#include "leaderboard/LeaderboardViewFixture.h"

namespace tarnwick::testing_leaderboard {
namespace {

using Scope = LeaderboardScope;
const std::vector<LeaderboardTeam> kClans = {{"c1", "Owls", 2}, {"c2", "Foxes", 1}};

class LeaderboardStateTest : public LeaderboardViewTest {};

TEST_F(LeaderboardStateTest, TheKeyAndTheOneRequestFollowFlagsGuildScopeAndStoredChoice) {
  struct Case {
    const char* name;
    std::function<void(LeaderboardStateTest&)> arrange;
    std::string key;
    std::string request;  // the board request, path and query
  };
  const std::vector<Case> cases = {
      {"an unknown stored period reads as season", [](auto& t) { t.prefs.setString(kLeaderboardPeriodKey, "weekly"); },
       "global:season:all", "GET v1/leaderboard?period=season&mode=all"},
      {"an unknown stored mode reads as all", [](auto& t) { t.prefs.setString(kLeaderboardModeKey, "arcade"); },
       "global:season:all", "GET v1/leaderboard?period=season&mode=all"},
      {"the stored daily raid choice",
       [](auto& t) {
         t.prefs.setString(kLeaderboardPeriodKey, "daily");
         t.prefs.setString(kLeaderboardModeKey, "raid");
       },
       "global:daily:raid", "GET v1/leaderboard?period=daily&mode=raid"},
      {"guilds off ignore a selected guild",
       [](auto& t) {
         t.flagsOn(false, true);
         t.select(guild("g1", "Owls", kClans));
       },
       "global:season:all", "GET v1/leaderboard?period=season&mode=all"},
      {"a guild without clans ignores a stored clan race",
       [](auto& t) {
         t.flagsOn(true, true);
         t.select(guild("g1", "Owls"));
         t.state().scope.set(Scope::teams());
       },
       "g1:season:all", "GET v1/groups/g1/leaderboard?period=season&mode=all"},
      {"clans off ignore a stored clan",
       [](auto& t) {
         t.flagsOn(true, false);
         t.select(guild("g1", "Owls", kClans));
         t.state().scope.set(Scope::team("c1"));
       },
       "g1:season:all", "GET v1/groups/g1/leaderboard?period=season&mode=all"},
      {"a stored clan the guild still has",
       [](auto& t) {
         t.flagsOn(true, true);
         t.select(guild("g1", "Owls", kClans));
         t.state().scope.set(Scope::team("c2"));
       },
       "g1/team/c2:season:all", "GET v1/groups/g1/teams/c2/leaderboard?period=season&mode=all"},
      {"a deleted clan reads as everyone before any reset",
       [](auto& t) {
         t.flagsOn(true, true);
         t.select(guild("g1", "Owls", kClans));
         t.state().scope.set(Scope::team("c9"));
       },
       "g1:season:all", "GET v1/groups/g1/leaderboard?period=season&mode=all"},
      {"the clan race",
       [](auto& t) {
         t.flagsOn(true, true);
         t.select(guild("g1", "Owls", kClans));
         t.state().scope.set(Scope::teams());
       },
       "g1/teams:season:all", "GET v1/groups/g1/teams/leaderboard?period=season&mode=all"},
  };
  for (const char* route : {"GET v1/leaderboard", "GET v1/groups/g1/leaderboard", "GET v1/groups/g1/teams/c2/leaderboard"})
    server.answer(route, {.body = boardJson({entryJson(1, "Ann", 50)})});
  server.answer("GET v1/groups/g1/teams/leaderboard",
                {.body = {{"period", "season"}, {"mode", "all"}, {"season", "s"}, {"countedPerTeam", 5},
                          {"entries", Json::array()}}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    startCaseSignedIn();
    c.arrange(*this);
    LeaderboardViewState& s = state();
    const std::string storedPeriod = prefs.stringOr(kLeaderboardPeriodKey, "-");
    EXPECT_EQ(s.boardKey(), c.key);
    s.appear();
    waitFor([&] { return !s.loading.peek() && (s.currentBoard() || s.currentStandings() || !s.failedBoards.peek().empty()); });
    drain();
    std::vector<std::string> boardRequests;
    for (const std::string& line : sent())
      if (line.find("leaderboard") != std::string::npos && line.find("winners") == std::string::npos)
        boardRequests.push_back(line);
    EXPECT_EQ(boardRequests, std::vector<std::string>{c.request});
    // Reading never rewrites the stored text; only a choice does.
    EXPECT_EQ(prefs.stringOr(kLeaderboardPeriodKey, "-"), storedPeriod);
  }
}

TEST_F(LeaderboardStateTest, AFailureMarksOnlyAKeyWithNothingCachedAndTheNextSuccessClearsIt) {
  server.answer("GET v1/leaderboard", {.unreachable = true});
  LeaderboardViewState& s = state();
  s.appear();
  waitFor([&] { return s.failedBoards.peek().contains("global:season:all"); });
  EXPECT_EQ(boardArea(s), LeaderboardBoardArea::failed);
  EXPECT_FALSE(s.loading.peek());

  server.answer("GET v1/leaderboard", {.body = boardJson({entryJson(1, "Ann", 50)})});
  s.refresh();
  waitFor([&] { return s.currentBoard().has_value(); });
  EXPECT_TRUE(s.failedBoards.peek().empty());
  EXPECT_EQ(boardArea(s), LeaderboardBoardArea::shown);

  server.answer("GET v1/leaderboard", {.unreachable = true});
  s.refresh();
  waitFor([&] { return sentCount("GET v1/leaderboard?") == 3 && !s.loading.peek(); });
  drain();
  EXPECT_TRUE(s.failedBoards.peek().empty());
  ASSERT_TRUE(s.currentBoard());
  EXPECT_EQ(s.currentBoard()->entries.front().name, "Ann");
}

TEST_F(LeaderboardStateTest, WithoutAStoreNothingLoadsAndTheBoardIsOff) {
  LeaderboardViewState& s = state(nullptr);
  s.appear();
  drain();
  EXPECT_TRUE(server.requests.empty());
  EXPECT_EQ(boardArea(s), LeaderboardBoardArea::off);
  EXPECT_FALSE(s.loading.peek());
}

TEST_F(LeaderboardStateTest, AGuildGoneFromTheServerIsRemovedWithItsNoticeAndTheGlobalBoardLoads) {
  // A token but no account in the model: no guild list refresh brings it back.
  server.addPlayer("p-1", "Rowan", "token-p-1");
  tokens->save("token-p-1");
  flagsOn(true);
  select(guild("g1", "Owls"));
  server.answer("GET v1/groups/g1/leaderboard", {.status = 404, .body = {{"reason", "gone"}}});
  server.answer("GET v1/leaderboard", {.body = boardJson({entryJson(1, "Ann", 50)})});
  LeaderboardViewState& s = state();
  s.appear();
  waitFor([&] { return s.boards.peek().contains("global:season:all"); });
  EXPECT_TRUE(groups.groups.peek().empty());
  EXPECT_EQ(groups.notice.peek(), "You're no longer in Owls.");
  EXPECT_FALSE(s.failedBoards.peek().contains("g1:season:all"));
  EXPECT_EQ(sentCount("GET v1/groups/g1/leaderboard/winners"), 0u);
}

TEST_F(LeaderboardStateTest, AClanGoneFromTheServerResetsTheScopeRefreshesTheGuildsAndLoadsTheGuildBoard) {
  signIn();
  flagsOn(true, true);
  select(guild("g1", "Owls", kClans));
  server.answer("GET v1/groups/g1/teams/c1/leaderboard", {.status = 404, .body = {{"reason", "gone"}}});
  server.answer("GET v1/groups/g1/leaderboard", {.body = boardJson({entryJson(1, "Ann", 50)})});
  LeaderboardViewState& s = state();
  s.scope.set(Scope::team("c1"));
  s.appear();
  waitFor([&] { return s.boards.peek().contains("g1:season:all"); });
  EXPECT_EQ(s.scope.peek(), Scope::everyone());
  // The account task's refresh and the one after the gone clan.
  // The account task's refresh of the guild list, and the one after the gone clan.
  waitFor([&] { return server.count("GET v1/groups") >= 2; });
  EXPECT_EQ(s.boards.peek().size(), 1u);
  EXPECT_TRUE(s.failedBoards.peek().empty());
}

TEST_F(LeaderboardStateTest, WinnersComeOnlyForTheSeasonOfEveryoneInTheCurrentMode) {
  struct Case {
    const char* name;
    std::function<void(LeaderboardStateTest&)> arrange;
    std::vector<std::string> winnerRequests;
  };
  const std::vector<Case> cases = {
      {"the global season board", [](auto&) {}, {"GET v1/leaderboard/winners?mode=all"}},
      {"the global daily board", [](auto& t) { t.prefs.setString(kLeaderboardPeriodKey, "daily"); }, {}},
      {"the global all-time board", [](auto& t) { t.prefs.setString(kLeaderboardPeriodKey, "alltime"); }, {}},
      {"a guild's raid season board",
       [](auto& t) {
         t.prefs.setString(kLeaderboardModeKey, "raid");
         t.flagsOn(true);
         t.select(guild("g1", "Owls"));
       },
       {"GET v1/groups/g1/leaderboard/winners?mode=raid"}},
      {"a clan's board",
       [](auto& t) {
         t.flagsOn(true, true);
         t.select(guild("g1", "Owls", kClans));
         t.state().scope.set(Scope::team("c1"));
       },
       {}},
      {"the clan race",
       [](auto& t) {
         t.flagsOn(true, true);
         t.select(guild("g1", "Owls", kClans));
         t.state().scope.set(Scope::teams());
       },
       {}},
  };
  for (const char* route : {"GET v1/leaderboard", "GET v1/groups/g1/leaderboard", "GET v1/groups/g1/teams/c1/leaderboard"})
    server.answer(route, {.body = boardJson({entryJson(1, "Ann", 50)})});
  server.answer("GET v1/leaderboard/winners", {.body = winnersJson("2026-W51", "Ann")});
  server.answer("GET v1/groups/g1/leaderboard/winners", {.body = winnersJson("2026-W51", "Bo")});
  server.answer("GET v1/groups/g1/teams/leaderboard",
                {.body = {{"period", "season"}, {"mode", "all"}, {"season", "s"}, {"countedPerTeam", 5},
                          {"entries", Json::array()}}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    startCaseSignedIn();
    c.arrange(*this);
    LeaderboardViewState& s = state();
    s.appear();
    waitFor([&] { return s.currentBoard() || s.currentStandings(); });
    waitFor([&] { return !s.loading.peek(); });
    drain();
    std::vector<std::string> asked;
    for (const std::string& line : sent())
      if (line.find("winners") != std::string::npos) asked.push_back(line);
    EXPECT_EQ(asked, c.winnerRequests);
    EXPECT_EQ(s.winners.peek().contains(s.winnersKey()), !c.winnerRequests.empty());
  }
}

TEST_F(LeaderboardStateTest, APeriodChangeCancelsTheRunningLoadAndDropsItsLateAnswer) {
  server.answer("GET v1/leaderboard", {.body = boardJson({entryJson(1, "Ann", 50)}), .delay = 5});
  LeaderboardViewState& s = state();
  s.appear();
  waitFor([&] { return sentCount("GET v1/leaderboard?period=season") == 1; });
  EXPECT_TRUE(s.loading.peek());
  s.saveSelection(LeaderboardPeriod::daily, s.mode());
  EXPECT_EQ(prefs.stringOr(kLeaderboardPeriodKey, "-"), "daily");
  waitFor([&] { return sentCount("GET v1/leaderboard?period=daily") == 1; });
  EXPECT_TRUE(s.loading.peek());
  clock.advance(6);
  waitFor([&] { return s.boards.peek().contains("global:daily:all"); });
  clock.advance(6);
  drain();
  EXPECT_FALSE(s.boards.peek().contains("global:season:all"));
  EXPECT_FALSE(s.loading.peek());
}

TEST_F(LeaderboardStateTest, TheRefreshButtonsLoadIsNotCancelledByAKeyChangeAndKeepsItsWinnersUnderItsOwnKey) {
  // The Refresh load of Owls' board ends after the player switched to Foxes:
  // Owls' winners must not be shown as Foxes'.
  signIn();
  flagsOn(true);
  serveGroups({guild("g1", "Owls"), guild("g2", "Foxes")});
  groups.selection.set(LeaderboardGroups::Board::group("g1"));
  server.answer("GET v1/groups/g1/leaderboard", {.body = boardJson({entryJson(1, "Ann", 50)})});
  server.answer("GET v1/groups/g2/leaderboard", {.body = boardJson({entryJson(1, "Cy", 70)})});
  server.answer("GET v1/groups/g1/leaderboard/winners", {.body = winnersJson("2026-W51", "OwlWinner"), .delay = 5});
  server.answer("GET v1/groups/g2/leaderboard/winners", {.status = 500, .body = {{"reason", "down"}}});
  LeaderboardViewState& s = state();
  s.refresh();  // not shown: only the Refresh load runs
  waitFor([&] { return server.count("GET v1/groups/g1/leaderboard/winners") == 1; });
  groups.selection.set(LeaderboardGroups::Board::group("g2"));
  s.appear();
  waitFor([&] { return s.boards.peek().contains("g2:season:all") && server.count("GET v1/groups/g2/leaderboard/winners") == 1; });
  clock.advance(6);
  waitFor([&] { return s.winners.peek().contains("g1:all"); });
  EXPECT_FALSE(s.winners.peek().contains("g2:all"));
  EXPECT_EQ(s.winners.peek().at("g1:all").seasons.front().entries.front().name, "OwlWinner");
}

TEST_F(LeaderboardStateTest, RankDeltasReadNoneThenNoMoveThenTheMoveSeparatelyPerKey) {
  LeaderboardViewState& s = state();
  const auto answerRank = [&](std::int64_t rank) {
    server.answer("GET v1/leaderboard", {.body = boardJson({entryJson(rank, "Rowan", 50, true)})});
  };
  const auto delta = [&](auto start) {
    const std::size_t before = server.requests.size();
    start();
    waitFor([&] { return server.requests.size() > before && !s.loading.peek(); });
    drain();
    return s.currentBoard()->entries.front().rankDelta;
  };
  answerRank(5);
  EXPECT_EQ(delta([&] { s.appear(); }), std::nullopt);
  EXPECT_EQ(delta([&] { s.refresh(); }), 0);
  answerRank(2);
  EXPECT_EQ(delta([&] { s.refresh(); }), 3);
  answerRank(9);  // another key keeps its own history
  EXPECT_EQ(delta([&] { s.saveSelection(LeaderboardPeriod::daily, s.mode()); }), std::nullopt);
  answerRank(12);
  EXPECT_EQ(delta([&] { s.refresh(); }), -3);
  // The season board cached earlier keeps the move it was loaded with.
  EXPECT_EQ(s.boards.peek().at("global:season:all").entries.front().rankDelta, 3);
}

TEST_F(LeaderboardStateTest, AnInvitationOpensTheJoinPanelOnlyAfterTheFirstRunAndTheFirstKill) {
  flagsOn(true);
  firstRun.set(true);
  groups.pendingJoinCode.set("K7M2QX9P");
  groups.inviteDeferred.set(true);
  LeaderboardViewState& s = state();
  s.appear();
  EXPECT_EQ(s.panel.peek(), std::nullopt);
  firstRun.set(false);
  firstKill.set(true);
  groups.pendingJoinCode.set("AAAABBBB");  // a change is answered, but the first kill is still pending
  EXPECT_EQ(s.panel.peek(), std::nullopt);
  EXPECT_EQ(groups.pendingJoinCode.peek(), "AAAABBBB");
  firstKill.set(false);
  s.disappear();
  s.appear();
  EXPECT_EQ(s.panel.peek(), LeaderboardGroupPanel::join("AAAABBBB"));
  EXPECT_EQ(groups.pendingJoinCode.peek(), std::nullopt);
  EXPECT_FALSE(groups.inviteDeferred.peek());
}

TEST_F(LeaderboardStateTest, WithGuildsOffAnInvitationWaitsAndTheAccountTaskAsksNothing) {
  signIn();
  server.answer("GET v1/leaderboard", {.body = boardJson({})});
  groups.pendingJoinCode.set("K7M2QX9P");
  LeaderboardViewState& s = state();
  s.appear();
  waitFor([&] { return s.currentBoard().has_value(); });
  drain();
  EXPECT_EQ(server.count("GET v1/groups"), 0u);
  EXPECT_EQ(s.panel.peek(), std::nullopt);
  EXPECT_EQ(groups.pendingJoinCode.peek(), "K7M2QX9P");
  // Turning guilds on changes the account key: the guild list is fetched.
  flagsOn(true);
  waitFor([&] { return server.count("GET v1/groups") == 1; });
}

TEST_F(LeaderboardStateTest, ANewGuildSelectionResetsTheScopeButNotOnTheFirstAppearance) {
  flagsOn(true, true);
  serveGroups({guild("g1", "Owls", kClans), guild("g2", "Foxes", kClans)});
  groups.selection.set(LeaderboardGroups::Board::group("g1"));
  LeaderboardViewState& s = state();
  s.scope.set(Scope::teams());
  s.appear();
  EXPECT_EQ(s.scope.peek(), Scope::teams());
  groups.selection.set(LeaderboardGroups::Board::group("g2"));
  EXPECT_EQ(s.scope.peek(), Scope::everyone());
}

TEST_F(LeaderboardStateTest, ThePinnedRowNeedsNoPanelAStoreAPlayerBoardWithEntriesAndTheRowOutOfView) {
  const Json me = entryJson(40, "Rowan", 5, true);
  struct Case {
    const char* name;
    Json board;
    std::function<void(LeaderboardStateTest&)> arrange;
    std::optional<std::string> pinned;
  };
  const std::vector<Case> cases = {
      {"me apart and out of view", boardJson({entryJson(1, "Ann", 50)}, me), [](auto&) {}, "Rowan"},
      {"a marked entry", boardJson({entryJson(1, "Ann", 50), entryJson(2, "Rowan", 40, true)}), [](auto&) {},
       "Rowan"},
      {"in view", boardJson({entryJson(1, "Ann", 50)}, me), [](auto& t) { t.state().myRowHidden.set(false); },
       std::nullopt},
      {"a panel open", boardJson({entryJson(1, "Ann", 50)}, me),
       [](auto& t) { t.state().showPanel(LeaderboardGroupPanel::create()); }, std::nullopt},
      {"no entries, me present", boardJson({}, me), [](auto&) {}, std::nullopt},
      {"nobody is the player", boardJson({entryJson(1, "Ann", 50)}), [](auto&) {}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    state_.reset();
    server.answer("GET v1/leaderboard", {.body = c.board});
    LeaderboardViewState& s = state();
    s.appear();
    waitFor([&] { return s.currentBoard().has_value(); });
    s.myRowHidden.set(true);
    c.arrange(*this);
    const auto pinned = s.pinnedRowEntry();
    EXPECT_EQ(pinned ? std::optional<std::string>(pinned->name) : std::nullopt, c.pinned);
  }
  // Without a store there is none.
  state_.reset();
  EXPECT_EQ(state(nullptr).pinnedRowEntry(), std::nullopt);
}

TEST_F(LeaderboardStateTest, TheRefreshButtonIsOffWhileAKeyedLoadRuns) {
  server.answer("GET v1/leaderboard", {.body = boardJson({}), .delay = 3});
  LeaderboardViewState& s = state();
  s.appear();
  waitFor([&] { return server.requests.size() == 1; });
  EXPECT_TRUE(s.loading.peek());
  clock.advance(4);
  waitFor([&] { return !s.loading.peek() && s.currentBoard().has_value(); });
  s.saveSelection(LeaderboardPeriod::alltime, LeaderboardBoardMode::all);
  waitFor([&] { return server.requests.size() == 3; });  // the board after the season winners
  EXPECT_TRUE(s.loading.peek());
  clock.advance(4);
  waitFor([&] { return !s.loading.peek() && s.currentBoard().has_value(); });
}

TEST_F(LeaderboardStateTest, ATabThatLeavesTheScreenStopsItsLoad) {
  server.answer("GET v1/leaderboard", {.body = boardJson({}), .delay = 3});
  LeaderboardViewState& s = state();
  s.appear();
  waitFor([&] { return server.requests.size() == 1; });
  s.disappear();
  clock.advance(4);
  drain();
  EXPECT_TRUE(s.boards.peek().empty());
  // Shown again: the key loads anew.
  s.appear();
  waitFor([&] { return server.requests.size() == 2; });
  clock.advance(4);
  waitFor([&] { return s.currentBoard().has_value(); });
}

}  // namespace
}  // namespace tarnwick::testing_leaderboard
