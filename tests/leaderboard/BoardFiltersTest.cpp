#include "leaderboard/BoardFilters.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "leaderboard/LeaderboardViewFixture.h"
#include "server/ServerDate.h"

namespace tarnwick::testing_leaderboard {
namespace {

using Board = LeaderboardGroupsBoard;
using Role = LeaderboardGroup::Role;

LeaderboardGroup owned(const std::string& id, const std::string& name, std::int64_t members = 3) {
  LeaderboardGroup group = guild(id, name, std::nullopt, std::nullopt, members);
  group.role = Role::owner;
  return group;
}

std::vector<std::string> titles(const BoardMenu& menu) {
  std::vector<std::string> out;
  for (const BoardMenu::Entry& entry : menu.boards) out.push_back(entry.title + (entry.checked ? " ✓" : ""));
  return out;
}

TEST_F(LeaderboardViewTest, TheSwitcherNamesTheSelectedGuildChecksItAndOffersANewClanOnlyToItsOwnerWithClansOn) {
  struct Case {
    const char* what;
    FlagValue workspaces;
    FlagValue teams;
    Role role;
    Board selection;
    bool switcher;
    std::string name;
    std::vector<std::string> boards;
    std::optional<std::string> newClan;
  };
  const std::vector<Case> cases = {
      {"owner, both flags", true, true, Role::owner, Board::group("g2"), true, "Foxes",
       {"Global", "Owls", "Foxes ✓"}, "New Clan in Foxes…"},
      {"a member", true, true, Role::member, Board::group("g2"), true, "Foxes", {"Global", "Owls", "Foxes ✓"},
       std::nullopt},
      {"clans off", true, false, Role::owner, Board::group("g2"), true, "Foxes", {"Global", "Owls", "Foxes ✓"},
       std::nullopt},
      {"clans flag as a number", true, FlagValue(1), Role::owner, Board::group("g2"), true, "Foxes",
       {"Global", "Owls", "Foxes ✓"}, std::nullopt},
      {"a guild no longer cached", true, true, Role::owner, Board::group("gone"), true, "Global",
       {"Global", "Owls", "Foxes"}, std::nullopt},
      {"the global board", true, true, Role::owner, Board::global(), true, "Global", {"Global ✓", "Owls", "Foxes"},
       std::nullopt},
      {"guilds flag as a string", FlagValue("true"), true, Role::owner, Board::group("g2"), false, "Global",
       {"Global", "Owls", "Foxes ✓"}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    flags.values.set({{"workspaces", c.workspaces}, {"workspace-teams", c.teams}});
    LeaderboardGroup foxes = owned("g2", "Foxes");
    foxes.role = c.role;
    groups.groups.set({guild("g1", "Owls"), foxes});
    groups.selection.set(c.selection);
    EXPECT_EQ(showsBoardSwitcher(state()), c.switcher);
    const BoardMenu menu = boardMenu(state());
    EXPECT_EQ(menu.name, c.name);
    EXPECT_EQ(menu.accessibleLabel, "Leaderboard: " + c.name);
    EXPECT_EQ(titles(menu), c.boards);
    EXPECT_EQ(menu.newClanTitle, c.newClan);
  }
  EXPECT_FALSE(showsBoardSwitcher(state(nullptr)));
}

TEST_F(LeaderboardViewTest, ChoosingTheBoardAlreadySelectedTellsNobodyAndAnotherBoardIsHeard) {
  flagsOn(true);
  groups.groups.set({guild("g1", "Owls")});
  groups.selection.set(Board::group("g1"));
  int heard = 0;
  Subscription hook = groups.selection.observe([&] { ++heard; });
  // (That the equal assignment is written again is the guild model's own test.)
  chooseBoard(state(), boardMenu(state()).boards[1].board);
  EXPECT_EQ(heard, 0);
  chooseBoard(state(), boardMenu(state()).boards[0].board);
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(groups.selection.peek(), Board::global());
}

TEST_F(LeaderboardViewTest, TheMenuActionsAndTheInviteCodeOpenTheirPanels) {
  flagsOn(true, true);
  groups.groups.set({owned("g1", "Owls", 1)});
  groups.selection.set(Board::group("g1"));
  openNewGuild(state());
  EXPECT_EQ(state().panel.peek(), LeaderboardGroupPanel::create());
  openJoinWithCode(state());
  EXPECT_EQ(state().panel.peek(), LeaderboardGroupPanel::join(""));
  openNewClan(state());
  EXPECT_EQ(state().panel.peek(), LeaderboardGroupPanel::createTeam("g1"));
}

TEST_F(LeaderboardViewTest, APeriodOrModeChoiceWritesBothTextsReplacingAnUnrecognisedOne) {
  prefs.setString(kLeaderboardModeKey, "Raid");  // wrong case: reads as all modes
  prefs.setString(kLeaderboardPeriodKey, "weekly");
  EXPECT_EQ(state().mode(), LeaderboardBoardMode::all);
  const ModeLabel label = modeLabel(state().mode());
  EXPECT_EQ(label.text, "All modes");
  EXPECT_FALSE(label.emphasised);
  EXPECT_EQ(label.accessibleLabel, "Mode: All modes");
  // Nothing is rewritten until the player chooses.
  EXPECT_EQ(prefs.stringValue(kLeaderboardModeKey), "Raid");

  choosePeriod(state(), LeaderboardPeriod::season);
  EXPECT_EQ(prefs.stringValue(kLeaderboardPeriodKey), "season");
  EXPECT_EQ(prefs.stringValue(kLeaderboardModeKey), "all");

  prefs.setString(kLeaderboardPeriodKey, "hourly");
  state().savedPeriod.set("hourly");
  chooseMode(state(), LeaderboardBoardMode::raid);
  EXPECT_EQ(prefs.stringValue(kLeaderboardPeriodKey), "season");
  EXPECT_EQ(prefs.stringValue(kLeaderboardModeKey), "raid");
  EXPECT_TRUE(modeLabel(state().mode()).emphasised);
  EXPECT_EQ(modeLabel(state().mode()).text, "Raid");
}

TEST_F(LeaderboardViewTest, TheInviteRowShowsForAGuildOfOneWhateverTheRoleAndGoesAtTwo) {
  flagsOn(true);
  for (Role role : {Role::owner, Role::member}) {
    LeaderboardGroup alone = owned("g1", "Owls", 1);
    alone.role = role;
    groups.groups.set({alone});
    groups.selection.set(Board::group("g1"));
    ASSERT_TRUE(inviteRowGroup(state()).has_value());
    EXPECT_EQ(inviteRowGroup(state())->displayCode(), "K7M2-QX9P");
  }
  groups.groups.set({owned("g1", "Owls", 2)});
  EXPECT_EQ(inviteRowGroup(state()), std::nullopt);
  groups.groups.set({owned("g1", "Owls", 1)});
  flagsOn(false);
  EXPECT_EQ(inviteRowGroup(state()), std::nullopt);
}

TEST(BoardFiltersTest, ThePeriodTitleNamesTheWeekByTheLastPieceOfItsSeasonId) {
  const std::vector<std::pair<std::string, std::string>> weeks = {
      {"2025-W14", "Week 14"}, {"S3", "Week S3"}, {"", "Week "}, {"W", "Week W"},
      {"2025W14W", "Week 14"}, {"WW7", "Week 7"}};
  for (const auto& [season, title] : weeks) EXPECT_EQ(periodTitle(LeaderboardPeriod::season, season), title) << season;
  EXPECT_EQ(periodTitle(LeaderboardPeriod::daily, "2025-W14"), "Today");
  EXPECT_EQ(periodTitle(LeaderboardPeriod::alltime, "2025-W14"), "All-time");
}

TEST(BoardFiltersTest, ThePeriodLineCountsDownToTheResetOnlyWithAnEndThatParses) {
  const Date now = *parseServerDate("2026-12-27T12:00:00Z");
  struct Case {
    std::optional<std::string> endsAt;
    std::optional<std::string> reset;
  };
  const std::vector<Case> cases = {
      {"2026-12-28T12:00:00Z", "Resets tomorrow"},
      {"2026-12-30T12:00:00.000Z", "Resets in 3 days"},
      {std::nullopt, std::nullopt},
      {"next Monday", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.endsAt.value_or("<none>"));
    const PeriodLine line =
        periodLine(LeaderboardPeriod::season, "2026-W52", c.endsAt, LeaderboardBoardMode::classic, now, "en_US", "UTC");
    EXPECT_EQ(line.title, "Week 52");
    EXPECT_EQ(line.mode.text, "Classic");
    EXPECT_EQ(line.resetText, c.reset);
  }
}

TEST(BoardFiltersTest, TheStandingCardSaysWhatHappenedAndUntilWhen) {
  using State = LeaderboardStanding::State;
  const std::string rest = "Your scores are hidden from the boards for the rest of this season. You can keep playing. "
                           "If this is a mistake, tell us with Report a Problem.";
  struct Case {
    LeaderboardStanding standing;
    std::string title;
    std::string message;
  };
  const std::vector<Case> cases = {
      {{State::warned, 2, std::nullopt}, "Some of your input looked automated",
       "We couldn't count some of your recent input, so it didn't reach the board. Keep playing by hand and nothing "
       "else changes. If this is a mistake, tell us with Report a Problem."},
      {{State::suspended, 3, "2025-06-03T00:00:00Z"}, "Your scores are hidden this week",
       "Your scores are hidden from the boards until Jun 3, 2025. You can keep playing. If this is a mistake, tell "
       "us with Report a Problem."},
      {{State::suspended, 3, "2025-06-03T00:00:00.250Z"}, "Your scores are hidden this week",
       "Your scores are hidden from the boards until Jun 3, 2025. You can keep playing. If this is a mistake, tell "
       "us with Report a Problem."},
      {{State::suspended, 3, std::nullopt}, "Your scores are hidden this week", rest},
      {{State::suspended, 3, "soon"}, "Your scores are hidden this week", rest},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.standing.suspendedUntil.value_or("<none>"));
    const StandingCardTexts texts = standingCardTexts(c.standing, "en_US", "UTC");
    EXPECT_EQ(texts.title, c.title);
    EXPECT_EQ(texts.message, c.message);
  }
}

TEST(BoardFiltersTest, TheOwnRowCountsAsHiddenPastHalfAboveTheTopOrWithinTenPointsOfTheBottom) {
  struct Case {
    const char* what;
    double viewport;
    RowFrame row;
    bool hidden;
  };
  const std::vector<Case> cases = {
      {"no viewport yet", 0, {-500, 40}, false},
      {"no height yet", 600, {-500, 0}, false},
      {"in the middle", 600, {280, 40}, false},
      {"bottom 11 above the bottom", 600, {549, 40}, false},
      {"bottom 10 above the bottom", 600, {550, 40}, false},
      {"bottom 9 above the bottom", 600, {551, 40}, true},
      {"bottom 5 above the bottom", 600, {555, 40}, true},
      {"below the viewport", 600, {900, 40}, true},
      {"half above the top", 600, {-20, 40}, false},
      {"more than half above the top", 600, {-21, 40}, true},
      {"far above", 600, {-400, 40}, true},
  };
  for (const Case& c : cases) EXPECT_EQ(myRowHidden(c.viewport, c.row), c.hidden) << c.what;
}

}  // namespace
}  // namespace tarnwick::testing_leaderboard
