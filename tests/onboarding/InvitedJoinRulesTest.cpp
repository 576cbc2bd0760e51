// The invited join step's rules: the code as shown, the preview's texts, the
// username check and the join button, the guild shown once joined, the clan
// section and picks, and the failure texts.
#include <gtest/gtest.h>

#include "onboarding/InvitedJoinRules.h"

namespace tarnwick::onboarding::invitedJoin {
namespace {

TEST(InvitedJoinRulesTest, OnlyAnEightCharacterCodeIsSplitInTwo) {
  EXPECT_EQ(codeText("K7M2QX9P"), "K7M2-QX9P");
  EXPECT_EQ(codeText("\u00c47M2QX9P"), "\u00c47M2-QX9P") << "counted in characters, not bytes";
  for (const char* other : {"", "K7M2", "K7M2QX9", "K7M2QX9PZ", "K7M2-QX9P"}) EXPECT_EQ(codeText(other), other);
  EXPECT_EQ(fact(std::nullopt, "ABC", "en_US"),
            "You opened an invite to a guild (code ABC). Your attacks count on its board and on Global.");
}

TEST(InvitedJoinRulesTest, APreviewNamesTheGuildAndGroupsItsCount) {
  const LeaderboardGroupPreview preview{"Night Owls", 1234, false};
  EXPECT_EQ(title(preview), "Join your coworkers in Night Owls.");
  EXPECT_EQ(title(std::nullopt), "Join your coworkers.");
  EXPECT_EQ(fact(preview, "K7M2QX9P", "en_US"),
            "1,234 members race there. Your attacks count on its board and on Global.");
  EXPECT_EQ(fact(preview, "K7M2QX9P", "de_DE"),
            "1.234 members race there. Your attacks count on its board and on Global.");
}

TEST(InvitedJoinRulesTest, TheJoinButtonFollowsTheNameTheAccountAndTheRequest) {
  struct Case {
    bool working;
    bool account;
    const char* name;
    const char* title;
    bool enabled;
    std::optional<std::string> error;
  };
  const Case cases[] = {
      {false, false, "", "Join guild", false, std::nullopt},  // no error for an empty name
      {false, false, "ab", "Join guild", false, "Use at least 3 characters."},
      {false, false, "#owl", "Join guild", false, "Start with a letter or number."},
      {false, false, "Rowan Vale", "Join guild", true, std::nullopt},
      {true, false, "Rowan Vale", "Joining\u2026", false, std::nullopt},
      {false, true, "", "Join guild", true, std::nullopt},  // an account needs no name
      {true, true, "", "Joining\u2026", false, std::nullopt},
  };
  for (const Case& c : cases) {
    const Button button = joinButton(c.working, c.account, c.name);
    EXPECT_EQ(button.title, c.title) << c.name;
    EXPECT_EQ(button.enabled, c.enabled) << c.name << (c.working ? " working" : "");
    EXPECT_EQ(usernameError(c.name), c.error) << c.name;
  }
}

TEST(InvitedJoinRulesTest, TheJoinedGuildIsTheServicesFresherCopyAndItsClansShowWithBothFlags) {
  LeaderboardGroup joined;
  joined.id = "g1";
  joined.name = "Night Owls";
  joined.teams = std::vector<LeaderboardTeam>{{"t1", "Backend", 3}, {"t2", "Design", 2}};
  LeaderboardGroup fresher = joined;
  fresher.myTeamID = "t2";
  LeaderboardGroup other;
  other.id = "g2";

  EXPECT_EQ(displayedGroup(joined, {other}), joined);
  const LeaderboardGroup shown = displayedGroup(joined, {other, fresher});
  EXPECT_EQ(shown, fresher);
  EXPECT_EQ(joinedText(shown), "You're in Night Owls.");
  EXPECT_EQ(clanHeading(joined), "Which clan are you in?");
  EXPECT_EQ(clanHeading(shown), "Racing for Design.");

  EXPECT_TRUE(showsClans(joined, true, true));
  EXPECT_FALSE(showsClans(joined, true, false));
  EXPECT_FALSE(showsClans(joined, false, true));
  LeaderboardGroup empty = joined;
  empty.teams = std::vector<LeaderboardTeam>{};
  EXPECT_FALSE(showsClans(empty, true, true));
  empty.teams.reset();
  EXPECT_FALSE(showsClans(empty, true, true));

  EXPECT_FALSE(canPickClan(false, shown, "t2")) << "the player's own clan";
  EXPECT_TRUE(canPickClan(false, shown, "t1"));
  EXPECT_FALSE(canPickClan(true, shown, "t1")) << "while a request runs";
}

TEST(InvitedJoinRulesTest, AFailureShowsTheModelsOrTheGuildsWordsElseTheOfflineLine) {
  EXPECT_EQ(registrationFailureText("That name is taken."), "That name is taken.");
  EXPECT_EQ(registrationFailureText(std::nullopt), kOffline);
  EXPECT_EQ(registrationFailureText(""), kOffline);
  EXPECT_EQ(groupFailureText(LeaderboardGroupError::of(LeaderboardGroupError::Kind::notFound), "en_US"),
            "No guild uses that code. Check it with whoever shared it.");
  EXPECT_EQ(groupFailureText(LeaderboardGroupError::of(LeaderboardGroupError::Kind::unreachable), "en_US"),
            kOffline);
}

}  // namespace
}  // namespace tarnwick::onboarding::invitedJoin
