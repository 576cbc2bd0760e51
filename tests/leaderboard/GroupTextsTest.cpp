#include "leaderboard/GroupRecords.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace tarnwick {
namespace {

LeaderboardGroup guild(std::int64_t members, LeaderboardGroup::Role role,
                       std::optional<std::vector<LeaderboardTeam>> teams = std::nullopt) {
  LeaderboardGroup group;
  group.id = "g1";
  group.name = "Night Owls";
  group.code = "K7M2QX9P";
  group.role = role;
  group.members = members;
  group.ownerName = "mira";
  group.createdAt = "2025-02-03T10:00:00Z";
  group.teams = std::move(teams);
  return group;
}

std::vector<LeaderboardTeam> clans(int count) {
  std::vector<LeaderboardTeam> out;
  for (int i = 0; i < count; ++i) out.push_back({"t" + std::to_string(i), "Clan " + std::to_string(i), 1});
  return out;
}

TEST(GroupTexts, DisplayCodeSplitsAnEightCharacterCode) {
  LeaderboardGroup group = guild(1, LeaderboardGroup::Role::owner);
  for (const auto& [code, shown] : std::vector<std::pair<std::string, std::string>>{
           {"K7M2QX9", "K7M2QX9"}, {"K7M2QX9P", "K7M2-QX9P"}, {"K7M2QX9PA", "K7M2QX9PA"}}) {
    group.code = code;
    EXPECT_EQ(group.displayCode(), shown);
  }
}

TEST(GroupTexts, SubtitleJoinsMembersClansAndOwner) {
  using Role = LeaderboardGroup::Role;
  struct Case {
    LeaderboardGroup group;
    bool showClans;
    std::string text;
  };
  const std::vector<Case> cases{
      {guild(1, Role::owner), true, "1 member \u00B7 you own this guild"},
      {guild(0, Role::member), false, "0 members \u00B7 owner mira"},
      {guild(1234, Role::member), false, "1,234 members \u00B7 owner mira"},
      {guild(12, Role::member, clans(3)), true, "12 members \u00B7 3 clans \u00B7 owner mira"},
      {guild(12, Role::member, clans(3)), false, "12 members \u00B7 owner mira"},
      {guild(12, Role::owner, clans(1)), true, "12 members \u00B7 1 clan \u00B7 you own this guild"},
      {guild(5000, Role::owner, clans(1234)), true, "5,000 members \u00B7 1234 clans \u00B7 you own this guild"},
      {guild(12, Role::member, clans(0)), true, "12 members \u00B7 owner mira"},
      {guild(12, Role::member), true, "12 members \u00B7 owner mira"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.group.subtitle(c.showClans, "en_US"), c.text);
  EXPECT_EQ(guild(1234, Role::member).subtitle(false, "de_DE"), "1.234 members \u00B7 owner mira");
}

TEST(GroupTexts, MyTeamAndTeamLookUpByID) {
  LeaderboardGroup group = guild(3, LeaderboardGroup::Role::member, clans(2));
  EXPECT_FALSE(group.myTeam()) << "no team id";
  group.myTeamID = "t1";
  EXPECT_EQ(group.myTeam()->name, "Clan 1");
  group.myTeamID = "gone";
  EXPECT_FALSE(group.myTeam()) << "no match";
  EXPECT_EQ(group.team("t0")->name, "Clan 0");
  EXPECT_FALSE(group.team("t9"));
  group.teams.reset();
  group.myTeamID = "t1";
  EXPECT_FALSE(group.myTeam()) << "absent teams";
  EXPECT_FALSE(group.team("t1"));
}

LeaderboardTeamStandings::Entry row(std::int64_t rank, std::string name, std::int64_t score, bool mine = false) {
  return {rank, "id-" + name, name, 5, 3, score, mine};
}

TEST(GroupTexts, GapTextNamesTheNearestRival) {
  struct Case {
    std::vector<LeaderboardTeamStandings::Entry> entries;
    std::optional<std::string> text;
    const char* what;
  };
  const std::vector<Case> cases{
      {{row(1, "Hoot", 90, true), row(2, "Wing", 90)}, "Tied with Wing", "rank 1 tied with rank 2"},
      {{row(1, "Hoot", 2500, true), row(2, "Wing", 1300)}, "Leading by 1,200", "rank 1 ahead, grouped"},
      {{row(1, "Apex", 500), row(2, "Wing", 140), row(3, "Hoot", 100, true)}, "40 behind Wing", "rank 3 behind 2"},
      {{row(1, "Apex", 500), row(2, "Wing", 140), row(2, "Claw", 120), row(3, "Hoot", 100, true)},
       "20 behind Claw", "two clans at rank 2: the later one"},
      {{row(1, "Apex", 500), row(2, "Hoot", 500, true)}, "Tied with Apex", "tied with the clan above"},
      {{row(1, "Hoot", 90, true)}, std::nullopt, "only the player's clan"},
      {{row(1, "Hoot", 90, true), row(3, "Wing", 10)}, std::nullopt, "rank 1 without a rank 2"},
      {{row(1, "Apex", 500), row(2, "Wing", 140)}, std::nullopt, "no clan of the player's"},
  };
  for (const Case& c : cases) {
    LeaderboardTeamStandings standings;
    standings.entries = c.entries;
    EXPECT_EQ(standings.gapText("en_US"), c.text) << c.what;
  }
}

TEST(GroupTexts, MineIsTheFirstMarkedEntry) {
  LeaderboardTeamStandings standings;
  EXPECT_FALSE(standings.mine());
  standings.entries = {row(1, "Apex", 5), row(2, "Hoot", 4, true), row(3, "Also", 3, true)};
  EXPECT_EQ(standings.mine()->name, "Hoot");
}

TEST(GroupTexts, WeekLabelTakesTheLastPieceAfterW) {
  for (const auto& [season, label] : std::vector<std::pair<std::string, std::string>>{
           {"2025-W07", "Week 07"}, {"W", "W"}, {"", ""}, {"WWW", "WWW"}, {"S3", "Week S3"}, {"2025-W07W", "Week 07"},
           {"W1W2", "Week 2"}}) {
    LeaderboardRecap recap;
    recap.season = season;
    EXPECT_EQ(recap.weekLabel(), label) << season;
  }
}

}  // namespace
}  // namespace tarnwick
