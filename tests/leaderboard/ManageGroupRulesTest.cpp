// The manage panel's rules: who sees what by role, member count, clans and
// flags; the section order; the four confirmations' words; the rename
// row's rule line; the footer; the clans section's lines; member rows and
// the caption.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "leaderboard/ManageGroupRules.h"

namespace tarnwick::manageGroup {
namespace {

using Role = LeaderboardGroup::Role;

LeaderboardGroup guildOf(Role role, std::int64_t members, std::optional<std::vector<LeaderboardTeam>> teams = {},
                         std::optional<std::string> myTeamID = {}) {
  return LeaderboardGroup{.id = "g1", .name = "Owls", .code = "K7M2QX9P", .role = role, .members = members,
                          .ownerName = "Mira", .createdAt = "2026-01-01T00:00:00Z", .teams = std::move(teams),
                          .myTeamID = std::move(myTeamID)};
}

const std::vector<LeaderboardTeam> kClans = {{"t1", "North", 4}, {"t2", "South", 11}};

LeaderboardGroupMember person(const std::string& id, const std::string& name, Role role = Role::member,
                              bool isMe = false) {
  return {.id = id, .name = name, .role = role, .joinedAt = "2026-01-02T00:00:00Z", .isMe = isMe};
}

TEST(ManageGroupRulesTest, OneTableOfRoleCountClansAndFlagsDecidesEveryElement) {
  struct Case {
    const char* what;
    LeaderboardGroup group;
    bool clansOn;
    Permissions expected;
  };
  const std::vector<Case> cases = {
      {"a member", guildOf(Role::member, 3), true, {.leave = true}},
      {"a member of a guild with clans", guildOf(Role::member, 3, kClans), true,
       {.clansSection = true, .pickClan = true, .leave = true}},
      {"an owner alone", guildOf(Role::owner, 1), false,
       {.newCode = true, .rename = true, .removeMembers = true, .deleteGuild = true}},
      {"an owner of two", guildOf(Role::owner, 2), false,
       {.newCode = true, .rename = true, .removeMembers = true, .deleteGuild = true, .leave = true}},
      {"an owner without clans", guildOf(Role::owner, 2, std::vector<LeaderboardTeam>{}), true,
       {.newCode = true, .rename = true, .clansSection = true, .newClan = true, .removeMembers = true,
        .deleteGuild = true, .leave = true}},
      {"an owner with clans", guildOf(Role::owner, 15, kClans), true,
       {.newCode = true, .rename = true, .clansSection = true, .teamList = true, .newClan = true, .pickClan = true,
        .removeMembers = true, .deleteGuild = true, .leave = true}},
      {"an owner with clans, the flags off", guildOf(Role::owner, 15, kClans), false,
       {.newCode = true, .rename = true, .removeMembers = true, .deleteGuild = true, .leave = true}},
      {"a member with clans, the flags off", guildOf(Role::member, 15, kClans), false, {.leave = true}},
  };
  for (const Case& c : cases) EXPECT_EQ(permissions(c.group, c.clansOn), c.expected) << c.what;
  EXPECT_TRUE(clansEnabled(true, true));
  EXPECT_FALSE(clansEnabled(true, false));
  EXPECT_FALSE(clansEnabled(false, true));
}

TEST(ManageGroupRulesTest, TheFourConfirmationsNameTheGuildTheMemberAndTheGroupedCount) {
  const LeaderboardGroup member = guildOf(Role::member, 3);
  const LeaderboardGroup ownerOfThree = guildOf(Role::owner, 3);
  const LeaderboardGroup ownerAlone = guildOf(Role::owner, 1);
  EXPECT_EQ(confirmText(Confirm::newCode(), ownerOfThree),
            (ConfirmText{"Make a new code?", "The old code stops working. People already in stay.", "New code"}));
  EXPECT_EQ(confirmText(Confirm::remove(person("p2", "Ash")), ownerOfThree),
            (ConfirmText{"Remove Ash?", "They can rejoin with the code until you make a new one.", "Remove"}));
  EXPECT_EQ(confirmText(Confirm::leave(), member),
            (ConfirmText{"Leave Owls?", "You'll need the code to come back.", "Leave"}));
  EXPECT_EQ(confirmText(Confirm::leave(), ownerOfThree).detail,
            "The longest-standing member becomes the owner. You'll need the code to come back.");
  EXPECT_EQ(confirmText(Confirm::leave(), ownerAlone).detail, "You'll need the code to come back.");
  EXPECT_EQ(confirmText(Confirm::erase(), guildOf(Role::owner, 1204), "en_US"),
            (ConfirmText{"Delete Owls for all 1,204 members?", "This can't be undone. Scores stay on Global.",
                         "Delete"}));
  // Names are shown as they are, also with characters markup would read.
  LeaderboardGroup marked = guildOf(Role::member, 2);
  marked.name = "<b>Owls</b> & co";
  EXPECT_EQ(confirmText(Confirm::leave(), marked).title, "Leave <b>Owls</b> & co?");
  // Two removals are one confirmation only for the very same member.
  EXPECT_EQ(Confirm::remove(person("p2", "Ash")), Confirm::remove(person("p2", "Ash")));
  EXPECT_NE(Confirm::remove(person("p2", "Ash")), Confirm::remove(person("p2", "Ash", Role::owner)));
  EXPECT_NE(Confirm::remove(person("p2", "Ash")), Confirm::newCode());
}

TEST(ManageGroupRulesTest, SectionsComeInOrderAndOnlyWhileTheirStateAndRoleAllowThem) {
  using S = Section;
  const LeaderboardGroup owner = guildOf(Role::owner, 2);
  const LeaderboardGroup member = guildOf(Role::member, 3, kClans);
  EXPECT_EQ(sections({}, owner, true),
            (std::vector<S>{S::inviteCode, S::clans, S::members, S::privacy, S::divider, S::footer}));
  EXPECT_EQ(sections({}, owner, false),
            (std::vector<S>{S::inviteCode, S::members, S::privacy, S::divider, S::footer}));
  ViewState busy{.confirm = Confirm::newCode(), .renaming = true, .error = "Too many tries."};
  EXPECT_EQ(sections(busy, owner, true), (std::vector<S>{S::inviteCode, S::newCodeConfirm, S::rename, S::clans,
                                                         S::members, S::privacy, S::error, S::divider, S::footer}));
  // A member never gets the rename row; a member in a guild with clans sees them.
  EXPECT_EQ(sections(busy, member, true), (std::vector<S>{S::inviteCode, S::newCodeConfirm, S::clans, S::members,
                                                          S::privacy, S::error, S::divider, S::footer}));
}

TEST(ManageGroupRulesTest, TheRenameRowShowsARuleOnlyForATypedNameAndSavesOnlyAnAcceptedOne) {
  EXPECT_EQ(renameRuleText("ab"), "Use at least 3 characters.");
  EXPECT_EQ(renameRuleText(""), std::nullopt);
  EXPECT_EQ(renameRuleText("Night Owls"), std::nullopt);
  EXPECT_FALSE(canSave("ab", false));
  EXPECT_FALSE(canSave("", false));
  EXPECT_TRUE(canSave("Night Owls", false));
  EXPECT_FALSE(canSave("Night Owls", true));
}

TEST(ManageGroupRulesTest, TheFooterGivesWayToLeaveAndDeleteButNotToTheOtherConfirmations) {
  const LeaderboardGroup owner = guildOf(Role::owner, 3);
  EXPECT_EQ(footer({}, owner), (Footer{.rename = true, .deleteGuild = true, .leave = true}));
  EXPECT_EQ(footer({}, guildOf(Role::owner, 1)), (Footer{.rename = true, .deleteGuild = true}));
  EXPECT_EQ(footer({}, guildOf(Role::member, 3)), (Footer{.leave = true}));
  EXPECT_EQ(footer({.working = true}, owner), (Footer{.rename = true, .deleteGuild = true, .leave = true,
                                                      .enabled = false}));
  EXPECT_EQ(footer({.confirm = Confirm::newCode()}, owner), footer({}, owner));
  EXPECT_EQ(footer({.confirm = Confirm::remove(person("p2", "Ash"))}, owner), footer({}, owner));
  EXPECT_EQ(footer({.confirm = Confirm::leave()}, owner), (Footer{.confirm = Confirm::leave()}));
  EXPECT_EQ(footer({.confirm = Confirm::erase(), .working = true}, owner), (Footer{.confirm = Confirm::erase()}));
}

TEST(ManageGroupRulesTest, TheClansSectionTellsTheClanListsTheSizesAndInvitesTheOwnerToSplit) {
  const ClansSection onNorth = clansSection(guildOf(Role::owner, 15, kClans, "t1"), true);
  EXPECT_EQ(onNorth, (ClansSection{.visible = true, .status = "You're on North", .pickTitle = "Switch\u2026",
                                   .teamList = "North 4 \u00B7 South 11", .newClan = true}));
  EXPECT_EQ(clansSection(guildOf(Role::owner, 2, std::nullopt), true),
            (ClansSection{.visible = true,
                          .note = "Split Owls into clans, like departments, and they race each other. Each clan "
                                  "scores its best 5 players.",
                          .newClan = true}));
  const ClansSection noClan{.visible = true, .status = "You're not in a clan yet", .pickTitle = "Pick a clan\u2026"};
  EXPECT_EQ(clansSection(guildOf(Role::member, 15, kClans), true), noClan);
  // A clan id the list does not hold is no clan.
  EXPECT_EQ(clansSection(guildOf(Role::member, 15, kClans, "t9"), true), noClan);
  EXPECT_EQ(clansSection(guildOf(Role::member, 3, std::vector<LeaderboardTeam>{}), true), ClansSection{});
  EXPECT_EQ(clansSection(guildOf(Role::owner, 15, kClans, "t1"), false), ClansSection{});
  // Sizes are plain digits, never grouped.
  EXPECT_EQ(clansSection(guildOf(Role::owner, 5000, std::vector<LeaderboardTeam>{{"t1", "All", 1500}}), true).teamList,
            "All 1500");
}

TEST(ManageGroupRulesTest, RowsMarkThePlayerAndTheOwnerAndOfferRemovalOnlyToTheOwner) {
  using T = MemberRow::Trailing;
  EXPECT_EQ(memberRow(person("p1", "Mira", Role::owner, true), Role::owner),
            (MemberRow{"Mira (you)", true, T::ownerTag, ""}));
  EXPECT_EQ(memberRow(person("p2", "Ash"), Role::owner), (MemberRow{"Ash", false, T::remove, "Remove Ash"}));
  EXPECT_EQ(memberRow(person("p2", "Ash"), Role::member), (MemberRow{"Ash", false, T::none, ""}));
  EXPECT_EQ(memberRow(person("p1", "Mira", Role::owner), Role::member), (MemberRow{"Mira", false, T::ownerTag, ""}));
  EXPECT_EQ(memberRow(person("p3", "Rowan", Role::member, true), Role::member),
            (MemberRow{"Rowan (you)", true, T::none, ""}));
  EXPECT_EQ(membersCaption(guildOf(Role::member, 1204), "en_US"), "Members \u00B7 1,204");
}

}  // namespace
}  // namespace tarnwick::manageGroup
