// The guild panels' rules without widgets: the create panel's line, title and
// readiness as the name is typed; the join panel's pre-fill, preview key,
// preview line, title and readiness; the failure text; the invite panel's
// title, note and the code's spoken form.
#include "leaderboard/GroupPanelRules.h"
#include "leaderboard/InviteCodes.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace tarnwick::groupPanel {
namespace {

using Kind = FieldLine::Kind;

TEST(GroupPanelRules, TheCreateLineShowsTheNamesProblemThenTheFailureThenTheHint) {
  const std::optional<std::string> failure = "You own 3 guilds already. Delete one to create another.";
  struct Case {
    std::string name;
    std::optional<std::string> error;
    FieldLine line;
    bool ready;
  };
  const std::string hint(kNameHint);
  for (const Case& c : std::vector<Case>{
           {"", std::nullopt, {Kind::hint, hint}, false},
           {"a", std::nullopt, {Kind::error, "Use at least 3 characters."}, false},
           // Not empty, so not the hint: spaces alone are too short once trimmed.
           {"   ", std::nullopt, {Kind::error, "Use at least 3 characters."}, false},
           {"_Owls", std::nullopt, {Kind::error, "Start with a letter or number."}, false},
           {std::string(33, 'a'), std::nullopt, {Kind::error, "Use at most 32 characters."}, false},
           {"Night Owls", std::nullopt, {Kind::hint, hint}, true},
           // A failure stays while the name is edited, unless the name has a problem of its own.
           {"Night Owls 2", failure, {Kind::error, *failure}, true},
           {"N", failure, {Kind::error, "Use at least 3 characters."}, false},
           {"", failure, {Kind::error, *failure}, false},
       }) {
    EXPECT_EQ(createLine(c.name, c.error), c.line) << "'" << c.name << "'";
    EXPECT_EQ(canCreate(c.name, false), c.ready) << "'" << c.name << "'";
    EXPECT_FALSE(canCreate(c.name, true)) << "'" << c.name << "'";
  }
  EXPECT_EQ(createButtonTitle(false), "Create guild");
  EXPECT_EQ(createButtonTitle(true), "Creating\u2026");
}

TEST(GroupPanelRules, ThePreFillDashesOnlyAnEightCharacterCodeAndNeverOverwritesText) {
  struct Case {
    std::string current, initial, shown;
  };
  for (const Case& c : std::vector<Case>{
           {"", "", ""},
           {"", "K7M2QX9P", "K7M2-QX9P"},
           {"", "k7m2qx9p", "k7m2-qx9p"},
           {"", "K7M2-QX9P", "K7M2-QX9P"},
           {"", "K7M2QX9", "K7M2QX9"},
           {"", "K7M2QX9PA", "K7M2QX9PA"},
           // Eight user-perceived characters, one of them two bytes: cut between characters.
           {"", "\u00C9K7M2QX9", "\u00C9K7M-2QX9"},
           {"AB", "K7M2QX9P", "AB"},
       }) {
    EXPECT_EQ(prefilledCode(c.current, c.initial), c.shown) << c.initial;
  }
}

TEST(GroupPanelRules, ThePreviewKeyIsTheCodeTheTextHoldsSoRetypingTheSameCodeKeepsIt) {
  EXPECT_EQ(previewKey(""), kNoCodeKey);
  EXPECT_EQ(previewKey("K7M2-QX9"), kNoCodeKey);
  EXPECT_EQ(previewKey("K7M2-QX9P"), "K7M2QX9P");
  EXPECT_EQ(previewKey("k7m2qx9p"), "K7M2QX9P");
  EXPECT_EQ(previewKey(inviteMessage("Owls", "K7M2QX9P")),
            "K7M2QX9P");
}

TEST(GroupPanelRules, ThePreviewLineCountsOneMemberInTheSingularAndGroupsLargeCounts) {
  EXPECT_EQ(previewLine({"Owls", 1, false}, "en_US"), "Owls \u00B7 1 member");
  EXPECT_EQ(previewLine({"Owls", 0, false}, "en_US"), "Owls \u00B7 0 members");
  EXPECT_EQ(previewLine({"Owls", 2, true}, "en_US"), "Owls \u00B7 2 members");
  EXPECT_EQ(previewLine({"Owls", 1204, false}, "en_US"), "Owls \u00B7 1,204 members");
}

TEST(GroupPanelRules, TheJoinButtonNeedsAPreviewAndNamesWhatItWillDo) {
  const std::optional<LeaderboardGroupPreview> none;
  const std::optional<LeaderboardGroupPreview> stranger = LeaderboardGroupPreview{"Night Owls", 12, false};
  const std::optional<LeaderboardGroupPreview> member = LeaderboardGroupPreview{"Night Owls", 12, true};
  EXPECT_EQ(joinButtonTitle(false, none), "Join");
  EXPECT_EQ(joinButtonTitle(false, stranger), "Join Night Owls");
  EXPECT_EQ(joinButtonTitle(false, member), "Open");
  EXPECT_EQ(joinButtonTitle(true, member), "Joining\u2026");

  EXPECT_FALSE(joinEnabled(false, none));
  EXPECT_TRUE(joinEnabled(false, stranger));
  EXPECT_TRUE(joinEnabled(false, member));
  EXPECT_FALSE(joinEnabled(true, stranger));

  EXPECT_TRUE(canJoin("K7M2-QX9P", false, member));
  EXPECT_FALSE(canJoin("K7M2-QX9", false, member));
  EXPECT_FALSE(canJoin("K7M2-QX9P", false, none));
  EXPECT_FALSE(canJoin("K7M2-QX9P", true, stranger));
}

TEST(GroupPanelRules, AFailureShowsItsGroupErrorsMessageAndATransportFailureTheOfflineText) {
  using E = LeaderboardGroupError;
  EXPECT_EQ(failureText(E::of(E::Kind::notFound)), "No guild uses that code. Check it with whoever shared it.");
  EXPECT_EQ(failureText(E::of(E::Kind::unreachable)), "You're offline. Try again when you're connected.");
  EXPECT_EQ(failureText(E::limited(E::Kind::full, 1200), "en_US"), "This guild is full (1,200 players).");
  EXPECT_EQ(failureText(E::invalidName("That name is not allowed.")), "That name is not allowed.");
}

TEST(GroupPanelRules, TheInvitePanelTitlesAJustMadeGuildAndTellsOwnerAndMemberApart) {
  EXPECT_EQ(inviteTitle("Night Owls", true), "Night Owls is ready");
  EXPECT_EQ(inviteTitle("Night Owls", false), "Invite to Night Owls");
  LeaderboardGroup group{.id = "g1", .name = "Night Owls", .code = "K7M2QX9P", .role = LeaderboardGroup::Role::owner,
                         .members = 1, .ownerName = "Mira", .createdAt = "2026-01-01T00:00:00Z", .teams = {}, .myTeamID = {}};
  EXPECT_EQ(inviteNote(group), "Anyone with the code can join, until you make a new one in Manage.");
  group.role = LeaderboardGroup::Role::member;
  EXPECT_EQ(inviteNote(group), "Anyone with the code can join. Only Mira can make a new one.");
}

TEST(GroupPanelRules, TheCodeIsSpokenOneCharacterAtATimeHyphenIncluded) {
  EXPECT_EQ(codeAccessibleName("K7M2-QX9P"), "Invite code K 7 M 2 - Q X 9 P");
  EXPECT_EQ(codeAccessibleName("\u00C9A"), "Invite code \u00C9 A");
  EXPECT_EQ(codeAccessibleName(""), "Invite code");
}

}  // namespace
}  // namespace tarnwick::groupPanel
