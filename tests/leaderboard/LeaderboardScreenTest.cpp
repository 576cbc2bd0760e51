#include "leaderboard/LeaderboardScreen.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "leaderboard/LeaderboardViewFixture.h"
#include "server/ServerAddress.h"

namespace tarnwick::testing_leaderboard {
namespace {

using Kind = LeaderboardPanelRoute::Kind;
using Panel = LeaderboardGroupPanel;

const std::vector<LeaderboardTeam> kClans = {{"c1", "Owls", 2}};

Entry entry(std::int64_t rank, const std::string& name, bool isMe = false) {
  return Entry{.rank = rank, .name = name, .accepted = 10, .isMe = isMe, .hero = "knight", .level = 3,
               .rankDelta = std::nullopt};
}

LeaderboardBoard boardOf(std::vector<Entry> entries, std::optional<Entry> me = std::nullopt) {
  LeaderboardBoard board;
  board.period = LeaderboardPeriod::season;
  board.season = "2026-W52";
  board.entries = std::move(entries);
  board.me = std::move(me);
  return board;
}

TEST(LeaderboardScopeTest, ValuesAreEqualByCaseAndPayload) {
  EXPECT_EQ(LeaderboardScope::team("c1"), LeaderboardScope::team("c1"));
  EXPECT_NE(LeaderboardScope::team("c1"), LeaderboardScope::team("c2"));
  EXPECT_NE(LeaderboardScope::teams(), LeaderboardScope::everyone());
  EXPECT_EQ(std::hash<LeaderboardScope>{}(LeaderboardScope::team("c1")),
            std::hash<LeaderboardScope>{}(LeaderboardScope::team("c1")));
  EXPECT_NE(Panel::join(""), Panel::join("K7M2QX9P"));
  EXPECT_EQ(Panel::create(), Panel::create());
  EXPECT_NE(Panel::invite("g1"), Panel::manage("g1"));
  EXPECT_EQ(Panel::join("K7M2QX9P").groupID(), std::nullopt);
}

TEST(LeaderboardPanelRouteTest, EachCaseShowsItsPanelWithTheGuildLookedUpAndAGoneGuildShowsTheClearView) {
  const std::vector<LeaderboardGroup> cached = {guild("g1", "Owls"), guild("g2", "Foxes")};
  struct Case {
    Panel panel;
    Kind kind;
    std::optional<std::string> groupName;
    std::string code;
    bool justCreated;
  };
  const std::vector<Case> cases = {
      {Panel::join("K7M2QX9P"), Kind::join, std::nullopt, "K7M2QX9P", false},
      {Panel::join(""), Kind::join, std::nullopt, "", false},
      {Panel::create(), Kind::create, std::nullopt, "", false},
      {Panel::created("g2"), Kind::created, "Foxes", "", true},
      {Panel::invite("g2"), Kind::invite, "Foxes", "", false},
      {Panel::manage("g1"), Kind::manage, "Owls", "", false},
      {Panel::pickTeam("g1"), Kind::pickTeam, "Owls", "", false},
      {Panel::createTeam("g2"), Kind::createTeam, "Foxes", "", false},
      {Panel::invite("gone"), Kind::clear, std::nullopt, "", false},
      {Panel::manage("gone"), Kind::clear, std::nullopt, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.panel.kind()));
    const LeaderboardPanelRoute route = routePanel(c.panel, cached);
    EXPECT_EQ(route.kind, c.kind);
    EXPECT_EQ(route.group ? std::optional<std::string>(route.group->name) : std::nullopt, c.groupName);
    EXPECT_EQ(route.initialCode, c.code);
    EXPECT_EQ(route.justCreated, c.justCreated);
  }
}

class LeaderboardPanelOutcomeTest : public LeaderboardViewTest {};

TEST_F(LeaderboardPanelOutcomeTest, AJoinGoesOnToTheClanPickerOnlyForAGuildWithClansNoneThePlayersAndBothFlags) {
  struct Case {
    const char* name;
    LeaderboardGroup joined;
    bool workspaces, teams;
    std::optional<Panel> after;
  };
  const std::vector<Case> cases = {
      {"clans, none mine, both flags", guild("g1", "Owls", kClans), true, true, Panel::pickTeam("g1")},
      {"no clans", guild("g1", "Owls"), true, true, std::nullopt},
      {"an empty clan list", guild("g1", "Owls", std::vector<LeaderboardTeam>{}), true, true, std::nullopt},
      {"already in a clan", guild("g1", "Owls", kClans, "c1"), true, true, std::nullopt},
      {"clans off", guild("g1", "Owls", kClans), true, false, std::nullopt},
      {"guilds off", guild("g1", "Owls", kClans), false, true, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    flagsOn(c.workspaces, c.teams);
    state().showPanel(Panel::join("K7M2QX9P"));
    state().panelJoined(c.joined);
    EXPECT_EQ(state().panel.peek(), c.after);
  }
}

TEST_F(LeaderboardPanelOutcomeTest, CreatingSelectsTheGuildThenShowsItsInviteCardAndClanPanelsSetTheScope) {
  flagsOn(true, true);
  LeaderboardViewState& s = state();
  serveGroups({guild("g1", "Owls", kClans, "c1")});
  s.appear();
  s.scope.set(LeaderboardScope::teams());
  s.showPanel(Panel::create());
  s.panelCreated(guild("g1", "Owls", kClans, "c1"));
  EXPECT_EQ(groups.selection.peek(), LeaderboardGroups::Board::group("g1"));
  EXPECT_EQ(s.panel.peek(), Panel::created("g1"));
  // The new selection's own reset ran.
  EXPECT_EQ(s.scope.peek(), LeaderboardScope::everyone());

  s.showPanel(Panel::pickTeam("g1"));
  s.teamPicked("g1");  // the cached guild names the player's clan
  EXPECT_EQ(s.scope.peek(), LeaderboardScope::team("c1"));
  EXPECT_EQ(s.panel.peek(), std::nullopt);

  s.showPanel(Panel::pickTeam("gone"));
  s.teamPicked("gone");
  EXPECT_EQ(s.scope.peek(), LeaderboardScope::team("c1"));
  EXPECT_EQ(s.panel.peek(), std::nullopt);

  s.showPanel(Panel::createTeam("g1"));
  s.teamCreated();
  EXPECT_EQ(s.scope.peek(), LeaderboardScope::teams());
  EXPECT_EQ(s.panel.peek(), std::nullopt);
}

class LeaderboardHeaderTest : public LeaderboardViewTest {};

TEST_F(LeaderboardHeaderTest, TitleAndSubtitleFollowTheStoreTheFlagsAndTheSelectedGuild) {
  struct Case {
    const char* name;
    bool store, workspaces, teams, selected;
    std::string title;
    std::optional<std::string> subtitle;
  };
  const std::vector<Case> cases = {
      {"no store", false, true, true, false, "Leaderboard", std::nullopt},
      {"guilds off", true, false, true, true, "Global", "Everyone playing Tarnwick"},
      {"guilds on, the global board", true, true, true, false, "Global", "Everyone playing Tarnwick"},
      {"a guild, clans counted", true, true, true, true, "Owls", "3 members · 1 clan · owner Ash"},
      {"a guild, clans off", true, true, false, true, "Owls", "3 members · owner Ash"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    state_.reset();
    flagsOn(c.workspaces, c.teams);
    groups.groups.set({guild("g1", "Owls", kClans)});
    groups.selection.set(c.selected ? LeaderboardGroups::Board::group("g1") : LeaderboardGroups::Board::global());
    LeaderboardViewState& s = state(c.store ? &prefs : nullptr);
    EXPECT_EQ(leaderboardTitle(s), c.title);
    EXPECT_EQ(leaderboardSubtitle(s, "en_US"), c.subtitle);
  }
}

TEST(LeaderboardTestServerLineTest, ShowsForEveryServerButProduction) {
  EXPECT_EQ(testServerLine(productionURL()), std::nullopt);
  EXPECT_EQ(testServerLine(betaURL()), "Test server: Beta");
  EXPECT_EQ(testServerLine(*WebURL::parse("http://127.0.0.1:1337")), "Test server: 127.0.0.1:1337");
  EXPECT_EQ(testServerLine(*WebURL::parse("https://games.example.org/")), "Test server: games.example.org");
}

class PlayerBoardTest : public LeaderboardViewTest {
 protected:
  std::vector<Entry> twenty() {
    std::vector<Entry> entries;
    for (int rank = 1; rank <= 20; ++rank) entries.push_back(entry(rank, "P" + std::to_string(rank)));
    return entries;
  }
};

TEST_F(PlayerBoardTest, TheOwnRowGoesBelowAGapOnlyWhenNoListedEntryIsThePlayer) {
  LeaderboardViewState& s = state();
  PlayerBoardItems apart = playerBoardItems(s, boardOf(twenty(), entry(57, "Rowan", true)));
  EXPECT_EQ(apart.rows.size(), 20u);
  EXPECT_TRUE(apart.gapRow);
  ASSERT_TRUE(apart.myRow);
  EXPECT_EQ(apart.myRow->rank, 57);
  EXPECT_EQ(kLeaderboardGapRow, "\u00B7\u00B7\u00B7");

  std::vector<Entry> listed = twenty();
  listed[4].isMe = true;
  PlayerBoardItems inPlace = playerBoardItems(s, boardOf(listed, entry(5, "P5", true)));
  EXPECT_EQ(inPlace.rows.size(), 20u);
  EXPECT_FALSE(inPlace.gapRow);
  EXPECT_FALSE(inPlace.myRow);

  PlayerBoardItems empty = playerBoardItems(s, boardOf({}, entry(3, "Rowan", true)));
  EXPECT_TRUE(empty.rows.empty());
  EXPECT_FALSE(empty.gapRow);
  EXPECT_EQ(empty.emptyText, "Nobody has scored this week yet. Start typing to take the first place.");
}

TEST(EmptyBoardTextTest, NamesThePeriodAndTheMode) {
  EXPECT_EQ(emptyBoardText(LeaderboardPeriod::daily, LeaderboardBoardMode::raid),
            "Nobody has scored today in Raid yet. Start typing to take the first place.");
  EXPECT_EQ(emptyBoardText(LeaderboardPeriod::alltime, LeaderboardBoardMode::all),
            "Nobody has scored yet. Start typing to take the first place.");
  EXPECT_EQ(emptyBoardText(LeaderboardPeriod::season, LeaderboardBoardMode::classic),
            "Nobody has scored this week in Classic yet. Start typing to take the first place.");
}

TEST_F(PlayerBoardTest, TheSyncHintIsForARegisteredPlayerMissingFromABoardWithEntries) {
  struct Case {
    const char* name;
    bool registered, guildSelected, singleClan;
    LeaderboardBoard board;
    std::optional<std::string> hint;
  };
  const std::string global = "Your attacks show up here after the next sync, within about five minutes.";
  const std::string guildHint = "Your attacks count here and on Global after the next sync, within about five minutes.";
  const std::vector<Case> cases = {
      {"registered, not on the global board", true, false, false, boardOf(twenty()), global},
      {"registered, not on a guild's board", true, true, false, boardOf(twenty()), guildHint},
      {"registered, on the board", true, false, false, boardOf(twenty(), entry(30, "Rowan", true)), std::nullopt},
      {"not registered", false, false, false, boardOf(twenty()), std::nullopt},
      {"an empty board", true, false, false, boardOf({}), std::nullopt},
      {"one clan's board", true, true, true, boardOf(twenty()), std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    state_.reset();
    account.set(c.registered ? std::optional<LeaderboardAccount>(LeaderboardAccount{"p-1", "Rowan"}) : std::nullopt);
    flagsOn(true, true);
    groups.groups.set({guild("g1", "Owls", kClans)});
    groups.selection.set(c.guildSelected ? LeaderboardGroups::Board::group("g1") : LeaderboardGroups::Board::global());
    LeaderboardViewState& s = state();
    if (c.singleClan) s.scope.set(LeaderboardScope::team("c1"));
    EXPECT_EQ(playerBoardItems(s, c.board).syncHint, c.hint);
  }
}

TEST_F(PlayerBoardTest, LastSeasonsWinnersShowOnlyOnTheSeasonBoardWithWinnersCached) {
  LeaderboardWinners cached;
  cached.seasons = {{"2026-W51", {{1, "Ann", 900}, {2, "Bo", 800}}}, {"2026-W50", {{1, "Cy", 10}}}};
  struct Case {
    const char* period;
    LeaderboardWinners winners;
    bool shown;
  };
  const std::vector<Case> cases = {
      {"season", cached, true}, {"daily", cached, false}, {"alltime", cached, false}, {"season", {}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.period);
    state_.reset();
    prefs.setString(kLeaderboardPeriodKey, c.period);
    LeaderboardViewState& s = state();
    s.winners.set({{"global:all", c.winners}});
    const PlayerBoardItems items = playerBoardItems(s, boardOf(twenty()));
    ASSERT_EQ(items.winners.has_value(), c.shown);
    if (!c.shown) continue;
    EXPECT_EQ(items.winners->title, "Season 2026-W51 winners");
    EXPECT_EQ(items.winners->entries.size(), 2u);
  }
}

TEST(StandingRowTest, TheMoveBadgeReadsTheDeltaInTextAndForAccessibility) {
  struct Case {
    std::optional<std::int64_t> delta;
    std::optional<std::string> text, label, symbol;
    RankDeltaBadge::Tone tone;
  };
  const std::int64_t lowest = std::numeric_limits<std::int64_t>::min();
  const std::vector<Case> cases = {
      {std::nullopt, std::nullopt, std::nullopt, std::nullopt, RankDeltaBadge::Tone::same},
      {0, "\u2013", "same place", "", RankDeltaBadge::Tone::same},
      {1, "+1", "up 1 places", "arrow.up", RankDeltaBadge::Tone::up},
      {-12, "\u221212", "down 12 places", "arrow.down", RankDeltaBadge::Tone::down},
      {lowest, "\u22129223372036854775808", "down 9223372036854775808 places", "arrow.down",
       RankDeltaBadge::Tone::down},
  };
  for (const Case& c : cases) {
    const std::optional<RankDeltaBadge> badge = rankDeltaBadge(c.delta);
    ASSERT_EQ(badge.has_value(), c.text.has_value());
    if (!badge) continue;
    EXPECT_EQ(badge->text, *c.text);
    EXPECT_EQ(badge->accessibleLabel, *c.label);
    EXPECT_EQ(badge->symbol, *c.symbol);
    EXPECT_EQ(badge->tone, c.tone);
  }
}

TEST(StandingRowTest, RankScoreAvatarAndTheOwnRowsMarks) {
  Entry other = entry(3, "Ann");
  other.rankDelta = 4;  // a move the server sent for someone else is never shown
  other.accepted = 12345;
  const StandingRowContent a = standingRowContent(other, "en_US");
  EXPECT_EQ(a.rank, "#3");
  EXPECT_TRUE(a.rankIsAccent);
  EXPECT_EQ(a.score, "12,345");
  EXPECT_FALSE(a.isMe);
  EXPECT_FALSE(a.delta);
  EXPECT_EQ(a.levelBadge, "3");
  EXPECT_EQ(a.avatarLabel, "Level 3");

  Entry me = entry(12345, "Rowan", true);
  me.rankDelta = 0;
  me.level = 0;
  const StandingRowContent b = standingRowContent(me, "en_US");
  EXPECT_EQ(b.rank, "#12345");
  EXPECT_FALSE(b.rankIsAccent);
  EXPECT_TRUE(b.isMe);
  ASSERT_TRUE(b.delta);
  EXPECT_EQ(b.delta->text, "\u2013");
  EXPECT_EQ(b.levelBadge, "0");

  for (std::int64_t rank : {0, 1, 3}) EXPECT_TRUE(standingRowContent(entry(rank, "X")).rankIsAccent) << rank;
  EXPECT_FALSE(standingRowContent(entry(4, "X")).rankIsAccent);

  Entry bare = entry(7, "Bo");
  bare.level = std::nullopt;
  EXPECT_FALSE(standingRowContent(bare).levelBadge);
  EXPECT_FALSE(standingRowContent(bare).avatarLabel);
  bare.hero = std::nullopt;
  bare.level = 9;
  EXPECT_FALSE(standingRowContent(bare).hero);
  EXPECT_FALSE(standingRowContent(bare).levelBadge);
}

TEST(WinnerRowTest, FirstPlaceInTheAccentAndTheCountGrouped) {
  const WinnerRowContent first = winnerRow({1, "Ann", 4500}, "en_US");
  EXPECT_EQ(first.rank, "1");
  EXPECT_TRUE(first.rankIsAccent);
  EXPECT_EQ(first.accepted, "4,500");
  EXPECT_FALSE(winnerRow({2, "Bo", 10}, "en_US").rankIsAccent);
}

}  // namespace
}  // namespace tarnwick::testing_leaderboard
