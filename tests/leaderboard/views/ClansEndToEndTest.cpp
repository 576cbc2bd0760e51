// Clans against the local test game server over verified https, as new
// players meet them in the Ranks tab: the owner makes a guild, adds two
// clans from "New Clan in <guild>…" and picks one from "Pick your clan"; a
// coworker joins with the code, goes straight on to the picker and takes
// the other; both type, and both read the clan race and each clan's board.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include <memory>

#include "common/RunAsync.h"
#include "common/server/TestGameServer.h"
#include "common/server/TestHttpsServer.h"
#include "leaderboard/views/CreateGroupPanel.h"
#include "leaderboard/views/CreateTeamPanel.h"
#include "leaderboard/views/GroupPanelParts.h"
#include "leaderboard/views/GuildEndToEndFixture.h"
#include "leaderboard/views/InviteGroupPanel.h"
#include "leaderboard/views/JoinGroupPanel.h"
#include "leaderboard/views/LeaderboardRows.h"
#include "leaderboard/views/LeaderboardView.h"
#include "leaderboard/views/TeamBoardParts.h"
#include "leaderboard/views/TeamPickerPanel.h"
#include "mainwindow/views/ScreenTestFixture.h"
#include "raid/views/PixelControls.h"
#include "server/HttpTransport.h"
#include "server/LeaderboardBatcher.h"

namespace tarnwick::leaderboard {
namespace {

class ClansEndToEndTest : public testing_guilds::GuildEndToEndTest {
 protected:
  nlohmann::json flags() const override { return {{"workspaces", true}, {"workspace-teams", true}}; }

  // `count` attacks of the player, sent as one batch.
  void type(GameViewModel& m, std::int64_t count) {
    m.leaderboardBatcher->recordAttack(clock.now(), LeaderboardMode::classic);
    m.leaderboardBatcher->openAttacks = count;
    m.leaderboardBatcher->closeWindow();
    // A send already under way from start-up leaves the batch queued for
    // the next one.
    const std::string id = m.leaderboardAccount.peek()->id;
    for (int tries = 0; tries < 20 && game.batches.attacksOf(id) != count; ++tries)
      ASSERT_TRUE(finish(m.uploadLeaderboardBatches()));
    ASSERT_EQ(game.batches.attacksOf(id), count);
    // The installs of this test share one queue file: none may find the
    // delivered batch still queued there.
    m.leaderboardBatcher->save();
    LeaderboardBatcher::drainWriterQueue();
  }
  void addClan(LeaderboardView& tab, const char* name) {
    menuItem("newClan");
    auto* panel = find<CreateTeamPanel>("CreateTeamPanel");
    ASSERT_NE(panel, nullptr);
    panel->nameField()->setText(name);
    panel->createButton()->click();
    ASSERT_TRUE(waitFor([&] { return !tab.state().panel.peek().has_value(); }));
    EXPECT_EQ(tab.state().scope.peek(), LeaderboardScope::teams());
  }
  // Taps the picker's row for `clan` and joins it.
  void pick(LeaderboardView& tab, const std::string& clan) {
    auto* picker = find<TeamPickerPanel>("TeamPickerPanel");
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->frame()->titleLabel()->fullText(), "Pick your clan");
    TeamPickerRow* row = nullptr;
    for (TeamPickerRow* candidate : picker->rows())
      if (candidate->accessibleName().toStdString() == clan) row = candidate;
    ASSERT_NE(row, nullptr) << clan;
    row->click();
    EXPECT_EQ(picker->joinButton()->text().toStdString(), "Join " + clan);
    picker->joinButton()->click();
    ASSERT_TRUE(waitFor([&] { return !tab.state().panel.peek().has_value(); }));
  }
  std::vector<std::string> raceNames() const {
    std::vector<std::string> names;
    for (QAbstractButton* row : view->findChildren<QAbstractButton*>())
      if (row->objectName() == "TeamStandingRow" || row->objectName() == "myTeamRow")
        names.push_back(row->findChild<mainwindow::ElidedLabel*>("teamName")->fullText().toStdString());
    return names;
  }
};

TEST_F(ClansEndToEndTest, AnOwnerSplitsTheGuildMembersPickTheirClansAndBothReadTheRace) {
  GameViewModel& owner = install(store, "Mira");
  LeaderboardView& tab = openTab(owner);
  ASSERT_TRUE(waitFor([&] { return button("boardSwitcher") != nullptr; }));
  menuItem("newGuild");
  auto* create = find<CreateGroupPanel>("CreateGroupPanel");
  ASSERT_NE(create, nullptr);
  create->nameField()->setText("Tea Club");
  create->createButton()->click();
  ASSERT_TRUE(waitFor([&] { return find<InviteGroupPanel>("InviteGroupPanel") != nullptr; }));
  find<InviteGroupPanel>("InviteGroupPanel")->doneButton()->click();
  settle();
  const LeaderboardGroup made = owner.leaderboardGroups->groups.peek().at(0);

  addClan(tab, "North");
  addClan(tab, "South");
  ASSERT_EQ(owner.leaderboardGroups->groups.peek().at(0).teams->size(), 2u);
  // The owner has no clan yet: the prompt chip opens the picker.
  ASSERT_TRUE(waitFor([&] { return find<ScopeChips>("ScopeChips") != nullptr; }));
  EXPECT_EQ(find<ScopeChips>("ScopeChips")->chip(2)->text(), "Pick your clan");
  find<ScopeChips>("ScopeChips")->chip(2)->click();
  settle();
  pick(tab, "North");
  const std::string north = *owner.leaderboardGroups->groups.peek().at(0).myTeamID;
  EXPECT_EQ(tab.state().scope.peek(), LeaderboardScope::team(north));
  type(owner, 7);

  // A coworker joins with the code and goes straight on to the picker.
  GameViewModel& second = install(secondStore, "Rowan");
  LeaderboardView& secondTab = openTab(second);
  ASSERT_TRUE(waitFor([&] { return button("boardSwitcher") != nullptr; }));
  menuItem("joinWithCode");
  auto* join = find<JoinGroupPanel>("JoinGroupPanel");
  ASSERT_NE(join, nullptr);
  join->codeField()->setText(QString::fromStdString(*game.groups.codeOf(made.id)));
  ASSERT_TRUE(waitFor([&] { return join->preview().has_value(); }));
  join->joinButton()->click();
  ASSERT_TRUE(waitFor([&] { return find<TeamPickerPanel>("TeamPickerPanel") != nullptr; }));
  EXPECT_EQ(secondTab.state().panel.peek(), LeaderboardGroupPanel::pickTeam(made.id));
  pick(secondTab, "South");
  type(second, 3);

  // The clan race, from the coworker's side: North ahead by the four attacks.
  find<ScopeChips>("ScopeChips")->chip(1)->click();
  ASSERT_TRUE(waitFor([&] { return secondTab.state().currentStandings().has_value() && !raceNames().empty(); }));
  click("refreshButton");
  ASSERT_TRUE(waitFor([&] { return !secondTab.state().loading.peek() && raceNames().size() == 2; }));
  EXPECT_EQ(raceNames(), (std::vector<std::string>{"North", "South"}));
  auto* mine = find<QAbstractButton>("myTeamRow");
  ASSERT_NE(mine, nullptr);
  EXPECT_EQ(mine->findChild<mainwindow::ElidedLabel*>("teamDetail")->fullText(), "1 player \u00B7 4 behind North");
  shot("clans-e2e-race");

  // North's board shows the owner and offers the switch.
  for (QAbstractButton* row : view->findChildren<QAbstractButton*>("TeamStandingRow")) row->click();
  ASSERT_TRUE(waitFor([&] { return secondTab.state().currentBoard().has_value() && !secondTab.state().loading.peek(); }));
  auto* header = find<TeamBoardHeader>("TeamBoardHeader");
  ASSERT_NE(header, nullptr);
  EXPECT_EQ(header->joinButton()->text(), "Switch to North");
  ASSERT_EQ(secondTab.state().currentBoard()->entries.size(), 1u);
  EXPECT_EQ(secondTab.state().currentBoard()->entries[0].name, "Mira");

  // The guild's board has both.
  find<ScopeChips>("ScopeChips")->chip(0)->click();
  ASSERT_TRUE(waitFor([&] {
    return secondTab.state().currentBoard().has_value() && secondTab.state().currentBoard()->entries.size() == 2;
  }));
  EXPECT_EQ(secondTab.state().currentBoard()->entries[0].name, "Mira");
  EXPECT_EQ(secondTab.state().currentBoard()->entries[1].name, "Rowan");
}

}  // namespace
}  // namespace tarnwick::leaderboard
