// The guild panels against the local test game server over verified https,
// as a new player meets them in the Ranks tab: "New Guild…" asks for a
// username first, the form then makes the guild and its invite card copies
// the link and shares the message; a second install joins with the pasted
// message from "Join with Code…", a third from the opened link; an unknown
// code and a dropped connection say so and keep the code.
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
#include "leaderboard/InviteCodes.h"
#include "leaderboard/views/CreateGroupPanel.h"
#include "leaderboard/views/GroupPanelParts.h"
#include "leaderboard/views/InviteGroupPanel.h"
#include "leaderboard/views/JoinGroupPanel.h"
#include "leaderboard/views/LeaderboardUsernamePanel.h"
#include "leaderboard/views/GuildEndToEndFixture.h"
#include "leaderboard/views/LeaderboardView.h"
#include "leaderboard/views/NeedsAccount.h"
#include "raid/views/PixelControls.h"
#include "server/HttpTransport.h"
#include "ui/share/Pasteboard.h"
#include "ui/share/ShareService.h"

namespace tarnwick::leaderboard {
namespace {

class MemoryPasteboard final : public ui::Pasteboard {
 public:
  void setText(const std::string& text) override { text_ = text; }
  std::string text() const override { return text_; }

 private:
  std::string text_;
};

class RecordingShare final : public ui::ShareService {
 public:
  void shareText(const std::string& text, QWidget*) override { texts.push_back(text); }
  void shareLink(const std::string& url, QWidget*) override { texts.push_back(url); }
  std::vector<std::string> texts;
};

class GroupPanelsEndToEndTest : public testing_guilds::GuildEndToEndTest {
 protected:
  void SetUp() override {
    GuildEndToEndTest::SetUp();
    ui::Pasteboard::setShared(&pasteboard);
    ui::ShareService::setShared(&share);
  }
  void TearDown() override {
    GuildEndToEndTest::TearDown();
    ui::ShareService::setShared(nullptr);
    ui::Pasteboard::setShared(nullptr);
  }

  MemoryPasteboard pasteboard;
  RecordingShare share;
};

TEST_F(GroupPanelsEndToEndTest, ANewPlayerMakesAGuildAndTwoOthersJoinItFromTheMessageAndTheLink) {
  GameViewModel& owner = install(store, "");
  LeaderboardView& tab = openTab(owner, QSize(440, 620));
  ASSERT_TRUE(waitFor([&] { return button("boardSwitcher") != nullptr; }));
  menuItem("newGuild");
  auto* create = find<CreateGroupPanel>("CreateGroupPanel");
  ASSERT_NE(create, nullptr);
  // No account yet: the username panel stands in the form's place.
  LeaderboardUsernamePanel* gate = create->gate()->usernamePanel();
  ASSERT_NE(gate, nullptr);
  EXPECT_EQ(gate->step(), "Pick a username first");
  gate->usernameField()->setText("Mira");
  gate->submitButton()->click();
  ASSERT_TRUE(waitFor([&] { return owner.leaderboardAccount.peek().has_value(); }));
  settle();
  // The same panel, now with its form.
  EXPECT_EQ(find<CreateGroupPanel>("CreateGroupPanel"), create);
  EXPECT_EQ(tab.state().panel.peek(), LeaderboardGroupPanel::create());
  ASSERT_TRUE(create->nameField()->isVisibleTo(view.get()));

  create->nameField()->setText("Tea Club");
  create->createButton()->click();
  ASSERT_TRUE(waitFor([&] { return find<InviteGroupPanel>("InviteGroupPanel") != nullptr; }));
  ASSERT_EQ(game.groups.guildCount(), 1);
  const LeaderboardGroup made = owner.leaderboardGroups->groups.peek().at(0);
  EXPECT_EQ(tab.state().panel.peek(), LeaderboardGroupPanel::created(made.id));
  EXPECT_EQ(owner.leaderboardGroups->selection.peek(), LeaderboardGroups::Board::group(made.id));
  auto* invite = find<InviteGroupPanel>("InviteGroupPanel");
  EXPECT_EQ(invite->frame()->titleLabel()->fullText(), "Tea Club is ready");
  EXPECT_EQ(invite->card()->codeLabel()->text().toStdString(), shownCode(*game.groups.codeOf(made.id)));
  invite->card()->copyButton()->click();
  invite->card()->shareButton()->click();
  const std::string link = pasteboard.text();
  EXPECT_EQ(link, inviteLink(made.code));
  ASSERT_EQ(share.texts.size(), 1u);
  const std::string message = share.texts[0];
  EXPECT_EQ(message, inviteMessage("Tea Club", made.code));
  invite->doneButton()->click();
  settle();
  EXPECT_EQ(tab.state().panel.peek(), std::nullopt);
  // The header's Invite opens the same card again.
  ASSERT_TRUE(waitFor([&] { return button("inviteButton") != nullptr; }));
  click("inviteButton");
  ASSERT_NE(find<InviteGroupPanel>("InviteGroupPanel"), nullptr);
  EXPECT_EQ(find<InviteGroupPanel>("InviteGroupPanel")->frame()->titleLabel()->fullText(), "Invite to Tea Club");

  // A coworker pastes the whole message into "Join with Code…".
  GameViewModel& second = install(secondStore, "Rowan");
  LeaderboardView& secondTab = openTab(second, QSize(440, 620));
  ASSERT_TRUE(waitFor([&] { return button("boardSwitcher") != nullptr; }));
  menuItem("joinWithCode");
  auto* join = find<JoinGroupPanel>("JoinGroupPanel");
  ASSERT_NE(join, nullptr);
  join->codeField()->setText(QString::fromStdString(message));
  ASSERT_TRUE(waitFor([&] { return join->preview().has_value(); }));
  EXPECT_EQ(join->previewText()->text(), "Tea Club \u00B7 1 member");
  EXPECT_EQ(join->joinButton()->text(), "Join Tea Club");
  join->joinButton()->click();
  ASSERT_TRUE(waitFor([&] { return !secondTab.state().panel.peek().has_value(); }));
  EXPECT_EQ(second.leaderboardGroups->selection.peek(), LeaderboardGroups::Board::group(made.id));
  ASSERT_EQ(second.leaderboardGroups->groups.peek().size(), 1u);
  EXPECT_EQ(second.leaderboardGroups->groups.peek()[0].members, 2);

  // Another opens the link: the tab opens the join panel with its code.
  GameViewModel& third = install(thirdStore, "Ash");
  ASSERT_TRUE(third.leaderboardGroups->handleJoinLink(*WebURL::parse(link)));
  LeaderboardView& thirdTab = openTab(third, QSize(440, 620));
  join = find<JoinGroupPanel>("JoinGroupPanel");
  ASSERT_NE(join, nullptr);
  EXPECT_EQ(join->codeField()->text().toStdString(), shownCode(made.code));
  ASSERT_TRUE(waitFor([&] { return join->preview().has_value(); }));
  EXPECT_EQ(join->previewText()->text(), "Tea Club \u00B7 2 members");
  join->joinButton()->click();
  ASSERT_TRUE(waitFor([&] { return !thirdTab.state().panel.peek().has_value(); }));
  EXPECT_EQ(third.leaderboardGroups->groups.peek().at(0).id, made.id);
}

TEST_F(GroupPanelsEndToEndTest, AnUnknownCodeAndADroppedConnectionSayWhatHappenedAndKeepTheCode) {
  GameViewModel& m = install(store, "Rowan");
  LeaderboardView& tab = openTab(m, QSize(440, 620));
  tab.state().showPanel(LeaderboardGroupPanel::join(""));
  settle();
  auto* join = find<JoinGroupPanel>("JoinGroupPanel");
  ASSERT_NE(join, nullptr);
  join->codeField()->setText("ABCD-EFGH");
  ASSERT_TRUE(waitFor([&] { return join->error().has_value(); }));
  EXPECT_EQ(join->errorLine()->text(), "No guild uses that code. Check it with whoever shared it.");
  EXPECT_FALSE(join->joinButton()->isEnabled());

  game.groups.answerAll({.hangUp = true});
  join->codeField()->setText("WXYZ-2345");
  ASSERT_TRUE(waitFor([&] { return join->error().has_value(); }));
  EXPECT_EQ(join->errorLine()->text(), "You're offline. Try again when you're connected.");
  EXPECT_EQ(join->codeField()->text(), "WXYZ-2345");

  tab.state().showPanel(LeaderboardGroupPanel::create());
  settle();
  auto* create = find<CreateGroupPanel>("CreateGroupPanel");
  ASSERT_NE(create, nullptr);
  create->nameField()->setText("Tea Club");
  create->createButton()->click();
  ASSERT_TRUE(waitFor([&] { return create->error().has_value(); }));
  EXPECT_EQ(create->errorLine()->text(), "You're offline. Try again when you're connected.");
  EXPECT_EQ(create->nameField()->text(), "Tea Club");
  game.groups.clearAnswer();
  EXPECT_EQ(game.groups.guildCount(), 0);
}

}  // namespace
}  // namespace tarnwick::leaderboard
