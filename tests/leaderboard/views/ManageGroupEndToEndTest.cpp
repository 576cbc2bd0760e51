// The manage panel against the local test game server over verified https,
// as players meet it in the Ranks tab with the guild flags on: a member who
// joined from another install leaves from their own; the owner opens Manage
// on the guild's board, makes a new code, renames the guild, removes a
// member and deletes the guild.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

#include "common/RunAsync.h"
#include "common/server/TestGameServer.h"
#include "common/server/TestHttpsServer.h"
#include "leaderboard/InviteCodes.h"
#include "leaderboard/views/GroupPanelParts.h"
#include "leaderboard/views/GuildEndToEndFixture.h"
#include "leaderboard/views/LeaderboardView.h"
#include "leaderboard/views/ManageGroupPanel.h"
#include "mainwindow/views/ScreenParts.h"
#include "mainwindow/views/ScreenTestFixture.h"
#include "server/HttpTransport.h"

namespace tarnwick::leaderboard {
namespace {

class ManageGroupEndToEndTest : public testing_guilds::GuildEndToEndTest {
 protected:
  nlohmann::json flags() const override { return {{"workspaces", true}, {"workspace-teams", true}}; }

  ManageGroupPanel* panel() const { return view ? view->findChild<ManageGroupPanel*>("ManageGroupPanel") : nullptr; }
  // The selected guild's header button opens the panel, its members listed.
  ManageGroupPanel& openManage() {
    EXPECT_TRUE(waitFor([&] { return button("manageButton") != nullptr; }));
    click("manageButton");
    EXPECT_TRUE(waitFor([&] { return panel() && panel()->state().members.has_value(); }));
    return *panel();
  }
  void confirmAndWait(ConfirmBlock* block) {
    block->actionButton()->click();
    settle();
    EXPECT_TRUE(waitFor([&] { return !panel() || !panel()->state().working; }));
  }
  std::vector<std::string> memberNames() const {
    std::vector<std::string> names;
    for (auto* label : panel()->memberList()->findChildren<mainwindow::ElidedLabel*>("memberName"))
      names.push_back(label->fullText().toStdString());
    return names;
  }
};

TEST_F(ManageGroupEndToEndTest, AMemberLeavesAndTheOwnerRenewsRenamesRemovesAndDeletes) {
  GameViewModel& owner = install(store, "Mira");
  const std::string ownerToken = lastToken;
  std::optional<Result<LeaderboardGroup, LeaderboardGroupError>> made =
      testing::runToEnd(clock, owner.leaderboardGroups->service()->createGroup("Tea Club"));
  ASSERT_TRUE(made && *made);
  const LeaderboardGroup guild = made->value();
  owner.leaderboardGroups->upsert(guild);
  owner.leaderboardGroups->selection.set(LeaderboardGroups::Board::group(guild.id));

  for (auto [defaults, name] : {std::pair{&secondStore, "Rowan"}, std::pair{&thirdStore, "Ash"}}) {
    GameViewModel& joiner = install(*defaults, name);
    auto joined = testing::runToEnd(clock, joiner.leaderboardGroups->join(guild.code));
    ASSERT_TRUE(joined && *joined) << name;
  }

  // Ash, a member, sees "Leave" only and leaves from their own install.
  GameViewModel& ash = install(thirdStore, "Ash", lastToken);
  openTab(ash);
  ManageGroupPanel& member = openManage();
  EXPECT_EQ(member.membersCaption()->text(), "Members \u00B7 3");
  EXPECT_FALSE(member.newCodeButton()->isVisibleTo(&member));
  EXPECT_FALSE(member.deleteButton()->isVisibleTo(&member));
  EXPECT_TRUE(member.leaveButton()->isVisibleTo(&member));
  member.leaveButton()->click();
  settle();
  EXPECT_EQ(member.footerConfirm()->detail()->text(), "You'll need the code to come back.");
  confirmAndWait(member.footerConfirm());
  ASSERT_TRUE(waitFor([&] { return !view->state().panel.peek().has_value(); }));
  EXPECT_TRUE(ash.leaderboardGroups->groups.peek().empty());
  EXPECT_TRUE(ash.leaderboardGroups->selection.peek().isGlobal());
  bool sawMe = false;
  for (const testing::TestRequest& request : game.groups.requests())
    sawMe = sawMe || (request.method == "DELETE" && request.path == "/v1/groups/" + guild.id + "/members/me");
  EXPECT_TRUE(sawMe);

  // The owner, back on their install, runs the guild from its board.
  install(store, "Mira", ownerToken);
  openTab(*model);
  ManageGroupPanel* p = &openManage();
  EXPECT_EQ(memberNames(), (std::vector<std::string>{"Mira (you)", "Rowan"}));
  shot("manage-end-to-end-owner");

  const std::string oldCode = *game.groups.codeOf(guild.id);
  p->newCodeButton()->click();
  settle();
  confirmAndWait(p->newCodeConfirm());
  ASSERT_EQ(panel(), p);
  const std::string newCode = *game.groups.codeOf(guild.id);
  EXPECT_NE(newCode, oldCode);
  EXPECT_EQ(p->codeLabel()->text().toStdString(), shownCode(newCode));

  p->renameButton()->click();
  settle();
  p->nameField()->setText("Tea Guild");
  settle();
  p->saveButton()->click();
  ASSERT_TRUE(waitFor([&] { return !p->state().working && !p->state().renaming; }));
  EXPECT_EQ(p->frame()->titleLabel()->fullText(), "Tea Guild");
  EXPECT_EQ(model->leaderboardGroups->groups.peek().at(0).name, "Tea Guild");

  QPushButton* remove = nullptr;
  for (auto* b : p->memberList()->findChildren<QPushButton*>("removeMember"))
    if (b->accessibleName() == "Remove Rowan") remove = b;
  ASSERT_NE(remove, nullptr);
  remove->click();
  settle();
  confirmAndWait(p->removeConfirm());
  ASSERT_TRUE(waitFor([&] { return p->membersCaption()->text() == "Members \u00B7 1" && memberNames().size() == 1; }));
  EXPECT_FALSE(p->leaveButton()->isVisibleTo(p));

  p->deleteButton()->click();
  settle();
  EXPECT_EQ(p->footerConfirm()->title()->text(), "Delete Tea Guild for all 1 members?");
  confirmAndWait(p->footerConfirm());
  ASSERT_TRUE(waitFor([&] { return !view->state().panel.peek().has_value(); }));
  EXPECT_EQ(game.groups.guildCount(), 0);
  EXPECT_TRUE(model->leaderboardGroups->groups.peek().empty());
  EXPECT_EQ(model->leaderboardGroups->notice.peek(), std::nullopt);
}

}  // namespace
}  // namespace tarnwick::leaderboard
