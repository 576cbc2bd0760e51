// The clan pieces of a guild board as rules: the scope chips, a clan's row,
// the clan race's texts, a clan's header and cut line, and the recap card.
#include "leaderboard/TeamBoardRules.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "leaderboard/LeaderboardViewFixture.h"

namespace tarnwick::testing_leaderboard {
namespace {

using namespace teamBoard;
using Place = LeaderboardRecap::Place;
using Standing = LeaderboardTeamStandings::Entry;

const std::string kLocale = "en_US";
const std::vector<LeaderboardTeam> kClans = {{"c1", "North", 6}, {"c2", "South", 1}};

TEST(TeamStandingRowTest, TheCountedTextSaysBestOfOnlyWhileFewerCountThanThereAreMembers) {
  struct Case {
    std::int64_t members, countedPerTeam;
    const char* text;
  };
  for (const Case& c : std::vector<Case>{{12, 5, "Best 5 of 12"}, {6, 5, "Best 5 of 6"}, {5, 5, "5 players"},
                                         {4, 5, "4 players"}, {1, 5, "1 player"}, {0, 5, "0 players"}}) {
    Standing entry{.rank = 1, .id = "c1", .name = "North", .members = c.members, .counted = 0, .score = 10,
                   .isMine = false};
    EXPECT_EQ(countedText(entry, c.countedPerTeam), c.text) << c.members;
  }
  EXPECT_EQ(detailLine("Best 5 of 12", std::string("Leading by 300")), "Best 5 of 12 \u00B7 Leading by 300");
  EXPECT_EQ(detailLine("4 players", std::nullopt), "4 players");  // no separator without a gap
  EXPECT_EQ(rankText(12000), "#12000");
  EXPECT_TRUE(rankIsAccent(3));
  EXPECT_FALSE(rankIsAccent(4));
  EXPECT_EQ(rowHint("North"), "Shows North's players");
}

TEST(ScopeChipsTest, TheSelectedChipFollowsTheScopeAndTheThirdIsTheOwnClanOrThePrompt) {
  const LeaderboardGroup inNorth = guild("g1", "Owls", kClans, "c1");
  const LeaderboardGroup noClan = guild("g1", "Owls", kClans);
  const LeaderboardGroup goneClan = guild("g1", "Owls", kClans, "c9");  // not listed
  struct Case {
    const char* what;
    LeaderboardGroup group;
    LeaderboardScope scope;
    std::array<bool, 3> selected;
  };
  const std::vector<Case> cases = {
      {"everyone", inNorth, LeaderboardScope::everyone(), {true, false, false}},
      {"the clan race", inNorth, LeaderboardScope::teams(), {false, true, false}},
      {"the own clan", inNorth, LeaderboardScope::team("c1"), {false, false, true}},
      {"another clan's board", inNorth, LeaderboardScope::team("c2"), {false, true, false}},
      {"a clan's board without a clan", noClan, LeaderboardScope::team("c2"), {false, true, false}},
      {"an unlisted own clan", goneClan, LeaderboardScope::team("c2"), {false, true, false}},
  };
  for (const Case& c : cases) {
    const auto chips = scopeChips(c.group, c.scope);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(chips[i].selected, c.selected[i]) << c.what << " chip " << i;
    EXPECT_EQ(chips[0].title, "Everyone");
    EXPECT_EQ(chips[1].title, "Clans");
    EXPECT_EQ(chips[0].sets, LeaderboardScope::everyone());
    EXPECT_EQ(chips[1].sets, LeaderboardScope::teams());
  }
  const auto own = scopeChips(inNorth, LeaderboardScope::everyone())[2];
  EXPECT_EQ(own, (ScopeChip{"North", "person.2.fill", false, false, LeaderboardScope::team("c1")}));
  for (const LeaderboardGroup& group : {noClan, goneClan}) {
    const auto prompt = scopeChips(group, LeaderboardScope::everyone())[2];
    // Never selected, and its tap opens the picker rather than a scope.
    EXPECT_EQ(prompt, (ScopeChip{"Pick your clan", "plus", false, true, std::nullopt}));
  }
}

TEST(TeamBoardHeaderTest, TheOwnClanHasNeitherButtonAndAnotherOffersJoinOrSwitch) {
  const LeaderboardTeam north = kClans[0], south = kClans[1];
  EXPECT_EQ(teamHeader(guild("g1", "Owls", kClans, "c1"), north),
            (TeamHeader{false, std::nullopt, "North", "6 members"}));
  EXPECT_EQ(teamHeader(guild("g1", "Owls", kClans), south), (TeamHeader{true, "Join South", "South", "1 member"}));
  EXPECT_EQ(teamHeader(guild("g1", "Owls", kClans, "c1"), south).joinTitle, "Switch to South");
  // An own clan the guild no longer lists is no clan: join, not switch.
  EXPECT_EQ(teamHeader(guild("g1", "Owls", kClans, "c9"), south).joinTitle, "Join South");
}

std::vector<Entry> ranked(std::vector<std::int64_t> ranks) {
  std::vector<Entry> entries;
  for (std::int64_t rank : ranks)
    entries.push_back({.rank = rank, .name = "P" + std::to_string(rank), .accepted = 100 * rank, .isMe = false,
                       .hero = std::nullopt, .level = std::nullopt, .rankDelta = std::nullopt});
  return entries;
}

TEST(TeamCutLineTest, TheLineFollowsRankFiveOfASingleClansLongerBoardAndTotalsTheFirstFive) {
  EXPECT_EQ(cutLineText("North", 5, 1234, kLocale), "Best 5 make North's 1,234");
  const std::optional<LeaderboardTeam> north = kClans[0];
  const auto linesOf = [&](const std::optional<LeaderboardTeam>& team, const std::vector<Entry>& entries) {
    std::vector<std::size_t> after;
    for (std::size_t i = 0; i < entries.size(); ++i)
      if (cutLineAfter(team, entries, i)) after.push_back(i);
    return after;
  };
  EXPECT_TRUE(linesOf(north, ranked({1, 2, 3, 4, 5})).empty());  // all five count: no line
  const std::vector<Entry> six = ranked({1, 2, 3, 4, 5, 6});
  EXPECT_EQ(linesOf(north, six), std::vector<std::size_t>{4});
  EXPECT_EQ(cutLineAfter(north, six, 4), (CutLine{"North", 5, 1500}));
  EXPECT_TRUE(linesOf(north, ranked({1, 2, 3, 4, 4, 6, 7})).empty());  // no rank 5
  EXPECT_TRUE(linesOf(std::nullopt, six).empty());  // a guild's or the global board
  // The first five in list order, whatever their ranks say.
  std::vector<Entry> shuffled = ranked({2, 1, 3, 4, 5, 6});
  EXPECT_EQ(cutLineAfter(north, shuffled, 4)->total, 1500);
  // A crafted reply stops at the top of the range instead of wrapping.
  shuffled[0].accepted = std::numeric_limits<std::int64_t>::max();
  EXPECT_EQ(cutLineAfter(north, shuffled, 4)->total, std::numeric_limits<std::int64_t>::max());
}

LeaderboardRecap recapOf(std::vector<Place> teams, std::vector<Place> players,
                         std::optional<std::int64_t> myRank = std::nullopt,
                         std::optional<std::int64_t> myTeamRank = std::nullopt, std::int64_t teamCount = 2) {
  return LeaderboardRecap{.season = "2026-W52", .players = std::move(players), .teams = std::move(teams),
                          .teamCount = teamCount, .myRank = myRank, .myTeamRank = myTeamRank};
}

TEST(RecapCardTest, TheTextsOfEachKindOfWeek) {
  const LeaderboardGroup owls = guild("g1", "Night Owls", kClans, "c1", 12);
  struct Case {
    const char* what;
    LeaderboardRecap recap;
    const char* headline;
    const char* margin;
    const char* yourLine;
    const char* shareText;
  };
  const std::vector<Case> cases = {
      {"one clan place and two player places",
       recapOf({{1, "South", 900, false}}, {{1, "Ash", 1300, false}, {2, "Bo", 1250, false}}, 3, 2),
       "South took Week 52", "By 50 over Bo.", "You finished #3 of 12 \u00B7 North #2 of 2",
       "Week 52 in Night Owls: South won the clan race and Ash topped the board. New week starts now. (Tarnwick)"},
      {"no places at all", recapOf({}, {}, std::nullopt, std::nullopt, 0), "Week 52 is in the books",
       "A new week started Monday.", "New week, new race. Every key counts from zero.",
       "Week 52 in Night Owls:  New week starts now. (Tarnwick)"},
      {"the own clan winning",
       recapOf({{1, "North", 2400, true}, {2, "South", 900, false}}, {{1, "Rowan", 1300, true}}, 1, 1),
       "Your clan took Week 52", "North, by 1,500 over South.", "You finished #1 of 12 \u00B7 North #1 of 2",
       "Week 52 in Night Owls: North won the clan race and Rowan topped the board. New week starts now. (Tarnwick)"},
      {"another clan winning", recapOf({{1, "South", 2400, false}, {2, "North", 2000, true}}, {{1, "Ash", 10, false}}),
       "South took Week 52", "By 400 over North.", "New week, new race. Every key counts from zero.",
       "Week 52 in Night Owls: South won the clan race and Ash topped the board. New week starts now. (Tarnwick)"},
      {"the player second", recapOf({}, {{1, "Ash", 1212, false}, {2, "Rowan", 1200, true}}, 2),
       "Ash took Week 52", "By 12 over you.", "You finished #2 of 12",
       "Week 52 in Night Owls: Ash topped the board with 1,212. New week starts now. (Tarnwick)"},
      {"the player first", recapOf({}, {{1, "Rowan", 1212, true}}, 1), "You took Week 52",
       "A new week started Monday.", "You finished #1 of 12",
       "Week 52 in Night Owls: Rowan topped the board with 1,212. New week starts now. (Tarnwick)"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(recapHeadline(c.recap), c.headline) << c.what;
    EXPECT_EQ(recapMargin(c.recap, kLocale), c.margin) << c.what;
    EXPECT_EQ(recapYourLine(owls, c.recap), c.yourLine) << c.what;
    EXPECT_EQ(recapShareText(owls, c.recap, kLocale), c.shareText) << c.what;
  }
  // The clan part of the player's line needs a clan of the player's and a count.
  const LeaderboardRecap ranked = recapOf({}, {}, std::nullopt, 1, 2);
  EXPECT_EQ(recapYourLine(guild("g1", "Night Owls", kClans), ranked), "New week, new race. Every key counts from zero.");
  EXPECT_EQ(recapYourLine(owls, recapOf({}, {}, std::nullopt, 1, 0)), "New week, new race. Every key counts from zero.");
  // A crafted margin saturates.
  const LeaderboardRecap extreme = recapOf({}, {{1, "Ash", std::numeric_limits<std::int64_t>::max(), false},
                                                {2, "Bo", std::numeric_limits<std::int64_t>::min(), false}});
  EXPECT_EQ(recapMargin(extreme, kLocale), "By 9,223,372,036,854,775,807 over Bo.");
  EXPECT_EQ(recapPlaceRow({1, "Ash", 1212, false}, kLocale), (RecapPlaceRow{"1", true, "Ash", true, "1,212"}));
  EXPECT_EQ(recapPlaceRow({2, "Rowan", 5, true}, kLocale), (RecapPlaceRow{"2", false, "Rowan", true, "5"}));
  EXPECT_FALSE(recapPlaceRow({3, "Bo", 5, false}, kLocale).bold);
}

TEST(RecapCardTest, WithClansOffTheCardGetsTheRecapWithoutItsClanPart) {
  const LeaderboardRecap whole = recapOf({{1, "North", 2400, true}}, {{1, "Ash", 10, false}}, 4, 1, 3);
  EXPECT_EQ(recapForCard(whole, true), whole);
  const LeaderboardRecap players = recapForCard(whole, false);
  EXPECT_TRUE(players.teams.empty());
  EXPECT_EQ(players.teamCount, 0);
  EXPECT_EQ(players.myTeamRank, std::nullopt);
  EXPECT_EQ(players.players, whole.players);
  EXPECT_EQ(players.myRank, 4);
  EXPECT_EQ(players.season, whole.season);
  EXPECT_EQ(recapHeadline(players), "Ash took Week 52");
}

TEST(TeamStandingsTest, AClanRaceWithoutScoresSaysWhoCanStartItAndAlwaysEndsWithTheFooter) {
  LeaderboardTeamStandings standings;
  standings.countedPerTeam = 5;
  standings.entries = {{1, "c1", "North", 6, 5, 0, true}, {2, "c2", "South", 1, 1, 0, false}};
  StandingsItems items = standingsItems(standings, LeaderboardPeriod::season, kClans[0], kLocale);
  EXPECT_TRUE(items.rows.empty());
  EXPECT_EQ(items.emptyText, "No clan has scored this week yet. Start typing to put North on the board.");
  EXPECT_EQ(items.footer, "Each clan counts its best 5 players this week, so a quiet stretch never pulls a clan down.");
  items = standingsItems(standings, LeaderboardPeriod::daily, std::nullopt, kLocale);
  EXPECT_EQ(items.emptyText, "No clan has scored today yet. Start typing to put your clan on the board.");
  standings.entries.clear();
  items = standingsItems(standings, LeaderboardPeriod::alltime, std::nullopt, kLocale);
  EXPECT_EQ(items.emptyText, "No clan has scored all-time yet. Start typing to put your clan on the board.");
  EXPECT_EQ(items.footer, "Each clan counts its best 5 players all-time, so a quiet stretch never pulls a clan down.");

  // One score is enough for the rows; only the player's clan has the gap.
  standings.entries = {{1, "c2", "South", 1, 1, 1500, false}, {2, "c1", "North", 6, 5, 1200, true},
                       {3, "c3", "East", 2, 2, 0, false}};
  items = standingsItems(standings, LeaderboardPeriod::season, kClans[0], kLocale);
  EXPECT_EQ(items.emptyText, std::nullopt);
  ASSERT_EQ(items.rows.size(), 3u);
  EXPECT_EQ(items.rows[0].gap, std::nullopt);
  EXPECT_EQ(items.rows[1].gap, "300 behind South");
  EXPECT_EQ(items.rows[2].gap, std::nullopt);
}

TEST_F(LeaderboardViewTest, TheChipsAndTheRecapCardShowOnlyWithGuildsAndClansOn) {
  const LeaderboardGroup withClans = guild("g1", "Owls", kClans, "c1");
  const LeaderboardRecap recap = recapOf({{1, "North", 2400, true}}, {{1, "Ash", 10, false}}, 4, 1, 3);
  struct Case {
    const char* what;
    LeaderboardGroup group;
    bool selected, workspaces, teams;
    bool chips;
    std::optional<std::size_t> recapTeams;  // none: no card
  };
  const std::vector<Case> cases = {
      {"both flags", withClans, true, true, true, true, 1},
      {"clans off", withClans, true, true, false, false, 0},
      {"guilds off", withClans, true, false, true, false, std::nullopt},
      {"no clans", guild("g1", "Owls", std::vector<LeaderboardTeam>{}), true, true, true, false, 1},
      {"the global board", withClans, false, true, true, false, std::nullopt},
  };
  for (const Case& c : cases) {
    startCaseSignedIn();
    flagsOn(c.workspaces, c.teams);
    serveGroups({c.group});
    if (c.selected) groups.selection.set(LeaderboardGroups::Board::group(c.group.id));
    groups.recaps.set({{c.group.id, recap}});
    LeaderboardViewState& s = state();
    EXPECT_EQ(showsScopeChips(s), c.chips) << c.what;
    const std::optional<LeaderboardRecap> shown = shownRecap(s);
    EXPECT_EQ(shown ? std::optional<std::size_t>(shown->teams.size()) : std::nullopt, c.recapTeams) << c.what;
  }
  // A dismissed recap is gone.
  startCaseSignedIn();
  flagsOn(true, true);
  select(withClans);
  groups.recaps.set({{"g1", recap}});
  groups.dismissRecap();
  EXPECT_EQ(shownRecap(state()), std::nullopt);
}

}  // namespace
}  // namespace tarnwick::testing_leaderboard
