// The manage panel over a fake game server in virtual time, in the Ranks
// tab's place: who sees what, "Copy", the confirmations and their busy
// buttons, the rename row, the clans section and its routing, the member
// list (spinner, bare, scrolling, the caption's count), removal, leave and
// delete, a guild gone on the server, and a leave that ends after the
// window has closed.
//
// Pictures of an owner's and a member's panel, the delete confirmation, the
// rename row with a rule and a long member list:
//   TARNWICK_SHOTS=<folder> QT_QPA_PLATFORM=xcb xvfb-run -a build/tarnwick_tests_leaderboard_qt --gtest_filter='ManageGroupPanel*'
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "leaderboard/LeaderboardViewFixture.h"
#include "leaderboard/views/GroupPanelParts.h"
#include "leaderboard/views/LeaderboardView.h"
#include "leaderboard/views/ManageGroupPanel.h"
#include "mainwindow/views/ScreenParts.h"
#include "mainwindow/views/ScreenTestFixture.h"
#include "model/GameViewModel.h"
#include "model/OnlineFixture.h"
#include "ui/share/Pasteboard.h"

namespace tarnwick::leaderboard {
namespace {

using testing_leaderboard::guild;
using testing_model::FakeGameServer;
using Role = LeaderboardGroup::Role;

constexpr const char* kForbidden = "Only the owner can do that.";

class MemoryPasteboard final : public ui::Pasteboard {
 public:
  void setText(const std::string& text) override {
    ++writes;
    text_ = text;
  }
  std::string text() const override { return text_; }
  int writes = 0;

 private:
  std::string text_;
};

Json groupJson(const LeaderboardGroup& group) {
  Json out;
  toJson(out, group);
  return out;
}

Json memberJson(const std::string& id, const std::string& name, const std::string& role = "member",
                bool isMe = false) {
  return {{"id", id}, {"name", name}, {"role", role}, {"joinedAt", "2026-01-02T00:00:00Z"}, {"isMe", isMe}};
}

// The owner Mira (the player when `ownerIsMe`) and `others` more members.
Json crew(int others, bool ownerIsMe = true) {
  Json members = Json::array({memberJson("p-1", "Mira", "owner", ownerIsMe)});
  const char* names[] = {"Ash", "Rowan", "Wren", "Sage", "Fern", "Quill", "Brook", "Hale", "Ivy", "Jun", "Kit"};
  for (int i = 0; i < others; ++i)
    members.push_back(memberJson("p-" + std::to_string(i + 2), names[i % 11], "member", !ownerIsMe && i == 0));
  return {{"members", members}};
}

LeaderboardGroup ownedGuild(std::int64_t members = 3, std::optional<std::vector<LeaderboardTeam>> teams = {},
                            std::optional<std::string> myTeamID = {}) {
  LeaderboardGroup group = guild("g1", "Owls", std::move(teams), std::move(myTeamID), members);
  group.role = Role::owner;
  group.ownerName = "Mira";
  return group;
}

LeaderboardGroup joinedGuild(std::int64_t members = 3, std::optional<std::vector<LeaderboardTeam>> teams = {},
                             std::optional<std::string> myTeamID = {}) {
  LeaderboardGroup group = guild("g1", "Owls", std::move(teams), std::move(myTeamID), members);
  group.ownerName = "Mira";
  return group;
}

class ManageGroupPanelTest : public mainwindow::testing_screens::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    ui::Pasteboard::setShared(&pasteboard);
  }
  void TearDown() override {
    view.reset();
    settle();
    ui::Pasteboard::setShared(nullptr);
    ScreenTest::TearDown();
  }
  QWidget* screen() const override { return view.get(); }

  GameViewModel& make() {
    GameViewModel::Arguments args = arguments(&store);
    args.leaderboard = testing_model::serviceOf(clock, server, &store, tokens);
    GameViewModel& m = build(std::move(args));
    mainwindow::testing_screens::playingTheKnight(m);
    server.addPlayer("p-1", "Mira", "token-p-1");
    tokens->save("token-p-1");
    m.leaderboardAccount.set(LeaderboardAccount{"p-1", "Mira"});
    return m;
  }
  void flags(GameViewModel& m, FlagValue workspaces, FlagValue teams) {
    m.featureFlags->values.set({{"workspaces", workspaces}, {"workspace-teams", teams}});
  }
  // The guild cached, selected and listed by the server, its members
  // answered; then the Ranks tab with its manage panel open.
  ManageGroupPanel& open(GameViewModel& m, const LeaderboardGroup& group, Json members = crew(2)) {
    serve(m, {group});
    m.leaderboardGroups->selection.set(LeaderboardGroups::Board::group(group.id));
    server.answer("GET v1/groups/g1/members", {.body = std::move(members)});
    // The guild's board answers too: a board the server says is gone takes
    // the guild out of the cache, and the panel with it.
    server.answer("GET v1/groups/g1/leaderboard", {.body = testing_leaderboard::boardJson({})});
    view = std::make_unique<LeaderboardView>(m);
    present(*view, QSize(440, 720));
    view->state().showPanel(LeaderboardGroupPanel::manage(group.id));
    settle();
    ManageGroupPanel* panel = this->panel();
    EXPECT_NE(panel, nullptr);
    waitFor([&] { return this->panel() && this->panel()->state().members.has_value(); });
    return *this->panel();
  }
  void serve(GameViewModel& m, const std::vector<LeaderboardGroup>& list) {
    m.leaderboardGroups->groups.set(list);
    Json listed = Json::array();
    for (const LeaderboardGroup& group : list) listed.push_back(groupJson(group));
    server.answer("GET v1/groups", {.body = {{"groups", listed}}});
  }
  ManageGroupPanel* panel() const { return view ? view->findChild<ManageGroupPanel*>("ManageGroupPanel") : nullptr; }

  template <class Done>
  bool waitFor(Done done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
      settle();
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    settle();
    return true;
  }
  void drain() {
    for (int i = 0; i < 40; ++i) {
      settle();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
  static bool visible(const QWidget* w) { return w && w->isVisibleTo(w->window()); }
  static int shownNamed(const QWidget* root, const char* name) {
    int n = 0;
    for (QWidget* w : root->findChildren<QWidget*>(name)) n += visible(w);
    return n;
  }
  static std::vector<std::string> memberNames(const ManageGroupPanel& p) {
    std::vector<std::string> names;
    for (auto* label : p.memberList()->findChildren<mainwindow::ElidedLabel*>("memberName"))
      names.push_back(label->fullText().toStdString());
    return names;
  }
  QPushButton* removeButtonOf(const ManageGroupPanel& p, const std::string& name) {
    for (auto* b : p.memberList()->findChildren<QPushButton*>("removeMember"))
      if (b->accessibleName().toStdString() == "Remove " + name) return b;
    return nullptr;
  }
  // Clicks the open confirmation's action and lets it run to its end.
  void confirmAndWait(ConfirmBlock* block) {
    block->actionButton()->click();
    settle();
    waitFor([&] { return !panel() || !panel()->state().working; });
    drain();
  }

  FakeGameServer server{clock};
  std::shared_ptr<InMemoryTokenStore> tokens = std::make_shared<InMemoryTokenStore>();
  MemoryPasteboard pasteboard;
  std::unique_ptr<LeaderboardView> view;
};

// ------------------------------------------------------------- who sees what

TEST_F(ManageGroupPanelTest, OneTableOfRolesAndFlagsDecidesWhatEachViewerSees) {
  struct Case {
    const char* what;
    LeaderboardGroup group;
    Json members;
    FlagValue teamsFlag;
    bool newCode, rename, remove, erase, leave, clans;
    const char* shot;
  };
  const std::vector<LeaderboardTeam> clans = {{"t1", "North", 4}, {"t2", "South", 11}};
  const std::vector<Case> cases = {
      {"a member", joinedGuild(3, clans), crew(2, false), true, false, false, false, false, true, true,
       "manage-member"},
      {"an owner alone", ownedGuild(1), crew(0), true, true, true, false, true, false, true, nullptr},
      {"an owner of three", ownedGuild(3), crew(2), true, true, true, true, true, true, true, "manage-owner"},
      {"clans sent as a number", ownedGuild(3), crew(2), FlagValue(1), true, true, true, true, true, false, nullptr},
      {"clans sent as a string", ownedGuild(3), crew(2), FlagValue("true"), true, true, true, true, true, false,
       nullptr},
      {"clans off", joinedGuild(3, clans), crew(2, false), false, false, false, false, false, true, false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    view.reset();
    GameViewModel& m = make();
    flags(m, true, c.teamsFlag);
    ManageGroupPanel& p = open(m, c.group, c.members);
    EXPECT_TRUE(visible(p.codeLabel()));
    EXPECT_TRUE(visible(p.copyButton()));
    EXPECT_EQ(visible(p.newCodeButton()), c.newCode);
    EXPECT_EQ(visible(p.renameButton()), c.rename);
    EXPECT_EQ(shownNamed(&p, "removeMember") > 0, c.remove);
    EXPECT_EQ(visible(p.deleteButton()), c.erase);
    EXPECT_EQ(visible(p.leaveButton()), c.leave);
    EXPECT_EQ(visible(p.clansSection()), c.clans);
    // The owner's own row carries the tag and never "Remove".
    EXPECT_EQ(shownNamed(&p, "ownerTag"), 1);
    EXPECT_EQ(p.frame()->titleLabel()->fullText(), "Owls");
    EXPECT_EQ(p.frame()->closeButton()->text(), "Done");
    // The subtitle counts clans only while they are on.
    EXPECT_EQ(p.frame()->subtitleLabel()->text().toStdString(), p.group().subtitle(c.clans));
    if (c.shot) shot(c.shot);
  }
}

TEST_F(ManageGroupPanelTest, CopyPutsTheShownCodeOnTheClipboardAndChangesNothing) {
  GameViewModel& m = make();
  ManageGroupPanel& p = open(m, joinedGuild());
  EXPECT_EQ(p.codeLabel()->text(), "K7M2-QX9P");
  EXPECT_TRUE(p.codeLabel()->textInteractionFlags() & Qt::TextSelectableByMouse);
  const manageGroup::ViewState before = p.state();
  const std::size_t sent = server.routes.size();
  p.copyButton()->click();
  settle();
  EXPECT_EQ(pasteboard.text(), "K7M2-QX9P");
  EXPECT_EQ(pasteboard.writes, 1);
  EXPECT_EQ(p.state(), before);
  EXPECT_EQ(p.copyButton()->text(), "Copy");
  EXPECT_EQ(server.routes.size(), sent);
}

// ------------------------------------------------------------ confirmations

TEST_F(ManageGroupPanelTest, ConfirmationsReplaceEachOtherStayBusyUntilTheActionEndsAndOnlyLeaveAndDeleteTakeTheFooter) {
  GameViewModel& m = make();
  ManageGroupPanel& p = open(m, ownedGuild());
  removeButtonOf(p, "Ash")->click();
  settle();
  EXPECT_TRUE(visible(p.removeConfirm()));
  EXPECT_EQ(p.removeConfirm()->title()->text(), "Remove Ash?");
  EXPECT_EQ(p.removeConfirm()->detail()->text(), "They can rejoin with the code until you make a new one.");
  EXPECT_TRUE(visible(p.buttonRow()));
  // "New code" takes its place; the footer's buttons stay.
  p.newCodeButton()->click();
  settle();
  EXPECT_FALSE(visible(p.removeConfirm()));
  EXPECT_TRUE(visible(p.newCodeConfirm()));
  EXPECT_EQ(p.newCodeConfirm()->title()->text(), "Make a new code?");
  EXPECT_TRUE(visible(p.buttonRow()));
  p.newCodeConfirm()->cancelButton()->click();
  settle();
  EXPECT_FALSE(visible(p.newCodeConfirm()));
  drain();
  EXPECT_EQ(server.count("POST v1/groups/g1/code"), 0u);
  EXPECT_EQ(server.count("DELETE v1/groups/g1/members/p-2"), 0u);

  // Leave and delete stand in place of the button row.
  p.leaveButton()->click();
  settle();
  EXPECT_FALSE(visible(p.buttonRow()));
  EXPECT_EQ(p.footerConfirm()->title()->text(), "Leave Owls?");
  EXPECT_EQ(p.footerConfirm()->detail()->text(),
            "The longest-standing member becomes the owner. You'll need the code to come back.");
  p.footerConfirm()->cancelButton()->click();
  settle();
  EXPECT_TRUE(visible(p.buttonRow()));
  p.deleteButton()->click();
  settle();
  EXPECT_FALSE(visible(p.buttonRow()));
  EXPECT_EQ(p.footerConfirm()->title()->text(), "Delete Owls for all 3 members?");
  EXPECT_EQ(p.footerConfirm()->actionButton()->text(), "Delete");
  shot("manage-confirm-delete");
  p.footerConfirm()->cancelButton()->click();
  settle();

  // A refused new code: both buttons off while it runs, then closed with the reason below.
  server.answer("POST v1/groups/g1/code", {.status = 403, .body = {{"_tag", "Forbidden"}}, .delay = 2});
  p.newCodeButton()->click();
  settle();
  p.newCodeConfirm()->actionButton()->click();
  settle();
  EXPECT_TRUE(visible(p.newCodeConfirm()));
  EXPECT_FALSE(p.newCodeConfirm()->cancelButton()->isEnabled());
  EXPECT_FALSE(p.newCodeConfirm()->actionButton()->isEnabled());
  EXPECT_FALSE(p.buttonRow()->isEnabled());
  EXPECT_TRUE(p.copyButton()->isEnabled());
  ASSERT_TRUE(waitFor([&] { return server.count("POST v1/groups/g1/code") == 1; }));
  clock.advance(2);
  ASSERT_TRUE(waitFor([&] { return !p.state().working; }));
  EXPECT_FALSE(visible(p.newCodeConfirm()));
  EXPECT_TRUE(visible(p.errorLine()));
  EXPECT_EQ(p.errorLine()->text(), kForbidden);
  EXPECT_TRUE(p.buttonRow()->isEnabled());

  // A new code shows in the code row and the panel stays open.
  LeaderboardGroup renewed = ownedGuild();
  renewed.code = "ABCD2345";
  server.answer("POST v1/groups/g1/code", {.body = groupJson(renewed)});
  server.answer("GET v1/groups", {.body = {{"groups", Json::array({groupJson(renewed)})}}});
  p.newCodeButton()->click();
  settle();
  confirmAndWait(p.newCodeConfirm());
  ASSERT_EQ(panel(), &p);
  EXPECT_EQ(p.codeLabel()->text(), "ABCD-2345");
  EXPECT_FALSE(visible(p.errorLine()));
  EXPECT_EQ(view->state().panel.peek(), LeaderboardGroupPanel::manage("g1"));
}

// ------------------------------------------------------------------- rename

TEST_F(ManageGroupPanelTest, TheRenameRowShowsTheRulesAndASuccessRenamesTheFrame) {
  GameViewModel& m = make();
  ManageGroupPanel& p = open(m, ownedGuild());
  EXPECT_FALSE(visible(p.renameRow()));
  p.renameButton()->click();
  settle();
  EXPECT_TRUE(visible(p.renameRow()));
  EXPECT_EQ(p.nameField()->text(), "Owls");
  EXPECT_EQ(p.nameField()->placeholderText(), "Name");
  p.nameField()->setText("ab");
  settle();
  EXPECT_FALSE(p.saveButton()->isEnabled());
  EXPECT_TRUE(visible(p.renameRule()));
  EXPECT_EQ(p.renameRule()->text(), "Use at least 3 characters.");
  shot("manage-rename-rule");
  p.nameField()->setText("");
  settle();
  EXPECT_FALSE(visible(p.renameRule()));
  EXPECT_FALSE(p.saveButton()->isEnabled());
  drain();
  EXPECT_EQ(server.count("PATCH v1/groups/g1"), 0u);

  // A refusal keeps the row and the name.
  server.answer("PATCH v1/groups/g1", {.status = 403, .body = {{"_tag", "Forbidden"}}});
  p.nameField()->setText("Night Owls");
  settle();
  p.saveButton()->click();
  ASSERT_TRUE(waitFor([&] { return p.state().error.has_value(); }));
  EXPECT_TRUE(visible(p.renameRow()));
  EXPECT_EQ(p.nameField()->text(), "Night Owls");
  EXPECT_EQ(p.errorLine()->text(), kForbidden);

  // Return saves; the new record renames the frame and the row goes.
  LeaderboardGroup renamed = ownedGuild();
  renamed.name = "Night Owls";
  server.answer("PATCH v1/groups/g1", {.body = groupJson(renamed)});
  server.answer("GET v1/groups", {.body = {{"groups", Json::array({groupJson(renamed)})}}});
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(p.nameField(), &press);
  ASSERT_TRUE(waitFor([&] { return !p.state().working && !p.state().renaming; }));
  ASSERT_EQ(panel(), &p);
  EXPECT_FALSE(visible(p.renameRow()));
  EXPECT_EQ(p.frame()->titleLabel()->fullText(), "Night Owls");
  EXPECT_FALSE(visible(p.errorLine()));

  // Twice hides the row; a later press takes the current name.
  p.renameButton()->click();
  p.nameField()->setText("Typed");
  p.renameButton()->click();
  settle();
  EXPECT_FALSE(visible(p.renameRow()));
  p.renameButton()->click();
  settle();
  EXPECT_EQ(p.nameField()->text(), "Night Owls");
}

// ------------------------------------------------------------ guild gone

TEST_F(ManageGroupPanelTest, AGuildGoneOnTheServerClosesThePanelWithItsNotice) {
  GameViewModel& m = make();
  ManageGroupPanel& p = open(m, ownedGuild());
  server.answer("POST v1/groups/g1/code", {.status = 404});
  p.newCodeButton()->click();
  settle();
  p.newCodeConfirm()->actionButton()->click();
  ASSERT_TRUE(waitFor([&] { return !view->state().panel.peek().has_value(); }));
  EXPECT_EQ(panel(), nullptr);
  EXPECT_EQ(m.leaderboardGroups->notice.peek(), "You're no longer in Owls.");
  EXPECT_TRUE(m.leaderboardGroups->groups.peek().empty());
}

TEST_F(ManageGroupPanelTest, AFailedMemberLoadShowsItsLineUntilTheNextActionAndAGoneGuildCloses) {
  GameViewModel& m = make();
  serve(m, {ownedGuild()});
  server.answer("GET v1/groups/g1/members", {.status = 429});
  view = std::make_unique<LeaderboardView>(m);
  present(*view, QSize(440, 720));
  view->state().showPanel(LeaderboardGroupPanel::manage("g1"));
  settle();
  ManageGroupPanel* p = panel();
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(waitFor([&] { return p->state().error.has_value(); }));
  EXPECT_EQ(p->errorLine()->text(), "Too many tries. Wait a minute and try again.");
  EXPECT_EQ(p->memberList()->objectName(), "membersLoading");
  server.answer("POST v1/groups/g1/code", {.body = groupJson(ownedGuild()), .delay = 1});
  p->newCodeButton()->click();
  settle();
  p->newCodeConfirm()->actionButton()->click();
  settle();
  EXPECT_FALSE(visible(p->errorLine()));

  // The guild is gone when its members are asked for.
  server.answer("GET v1/groups/g1/members", {.status = 404});
  LeaderboardGroup grown = ownedGuild(4);
  serve(m, {grown});
  ASSERT_TRUE(waitFor([&] { return !view->state().panel.peek().has_value(); }));
  EXPECT_EQ(m.leaderboardGroups->notice.peek(), "You're no longer in Owls.");
}

// ------------------------------------------------------------------ members

TEST_F(ManageGroupPanelTest, TheMemberListWaitsWithASpinnerThenShowsBareOrInAScrollingWell) {
  GameViewModel& m = make();
  server.answer("GET v1/groups/g1/members", {.body = crew(5), .delay = 2});
  serve(m, {ownedGuild(6)});
  view = std::make_unique<LeaderboardView>(m);
  present(*view, QSize(440, 720));
  view->state().showPanel(LeaderboardGroupPanel::manage("g1"));
  settle();
  ManageGroupPanel* p = panel();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->memberList()->objectName(), "membersLoading");
  EXPECT_NE(p->memberList()->findChild<mainwindow::Spinner*>(), nullptr);
  EXPECT_EQ(p->membersCaption()->text(), "Members \u00B7 6");
  ASSERT_TRUE(waitFor([&] { return server.count("GET v1/groups/g1/members") == 1; }));
  clock.advance(2);
  ASSERT_TRUE(waitFor([&] { return p->state().members.has_value(); }));
  EXPECT_EQ(p->memberList()->objectName(), "memberList");
  EXPECT_EQ(memberNames(*p), (std::vector<std::string>{"Mira (you)", "Ash", "Rowan", "Wren", "Sage", "Fern"}));
  auto* me = p->memberList()->findChild<QWidget*>("myMemberRow");
  ASSERT_NE(me, nullptr);
  EXPECT_TRUE(me->findChild<mainwindow::ElidedLabel*>("memberName")->font().bold());
  EXPECT_EQ(me->findChild<QPushButton*>("removeMember"), nullptr);
  EXPECT_EQ(shownNamed(p->memberList(), "removeMember"), 5);

  // Twelve in the record, eleven listed: the caption counts the record, the
  // list scrolls in its framed well.
  view.reset();
  GameViewModel& again = make();
  ManageGroupPanel& q = open(again, ownedGuild(12), crew(10));
  EXPECT_EQ(q.membersCaption()->text(), "Members \u00B7 12");
  EXPECT_EQ(q.memberList()->objectName(), "memberScroll");
  EXPECT_EQ(q.memberList()->height(), 220);
  EXPECT_EQ(memberNames(q).size(), 11u);
  EXPECT_NE(q.memberList()->findChild<QScrollArea*>("memberScrollArea"), nullptr);
  shot("manage-long-list");
}

TEST_F(ManageGroupPanelTest, ARemovalClosesItsConfirmationReloadsTheListAndTheCaptionFollowsTheRefresh) {
  GameViewModel& m = make();
  ManageGroupPanel& p = open(m, ownedGuild(3));
  removeButtonOf(p, "Ash")->click();
  settle();
  drain();
  EXPECT_EQ(server.count("DELETE v1/groups/g1/members/p-2"), 0u);
  server.answer("GET v1/groups", {.body = {{"groups", Json::array({groupJson(ownedGuild(2))})}}});
  server.answer("GET v1/groups/g1/members",
                {.body = {{"members", Json::array({memberJson("p-1", "Mira", "owner", true),
                                                   memberJson("p-3", "Rowan")})}}});
  confirmAndWait(p.removeConfirm());
  ASSERT_TRUE(waitFor([&] { return p.membersCaption()->text() == "Members \u00B7 2"; }));
  EXPECT_EQ(server.count("DELETE v1/groups/g1/members/p-2"), 1u);
  EXPECT_FALSE(visible(p.removeConfirm()));
  EXPECT_EQ(memberNames(p), (std::vector<std::string>{"Mira (you)", "Rowan"}));
  EXPECT_FALSE(visible(p.errorLine()));
}

// -------------------------------------------------------------------- clans

TEST_F(ManageGroupPanelTest, TheClansSectionTellsTheClanAndItsButtonsOpenTheClanPanels) {
  GameViewModel& m = make();
  flags(m, true, true);
  const std::vector<LeaderboardTeam> clans = {{"t1", "North", 4}, {"t2", "South", 11}};
  ManageGroupPanel& p = open(m, ownedGuild(15, clans, "t1"));
  QWidget* section = p.clansSection();
  EXPECT_EQ(section->findChild<QLabel*>("clanStatus")->text(), "You're on North");
  EXPECT_EQ(section->findChild<QPushButton*>("pickClan")->text(), "Switch\u2026");
  EXPECT_EQ(section->findChild<QLabel*>("clanList")->text(), "North 4 \u00B7 South 11");
  EXPECT_EQ(p.frame()->subtitleLabel()->text().toStdString(), p.group().subtitle(true));
  EXPECT_TRUE(p.frame()->subtitleLabel()->text().contains("2 clans"));
  shot("manage-clans");
  section->findChild<QPushButton*>("pickClan")->click();
  settle();
  EXPECT_EQ(view->state().panel.peek(), LeaderboardGroupPanel::pickTeam("g1"));

  view->state().showPanel(LeaderboardGroupPanel::manage("g1"));
  settle();
  ASSERT_NE(panel(), nullptr);
  panel()->clansSection()->findChild<QPushButton*>("newClan")->click();
  settle();
  EXPECT_EQ(view->state().panel.peek(), LeaderboardGroupPanel::createTeam("g1"));

  // A member on no clan, and one whose clan is not listed.
  for (const char* mine : {"", "t9"}) {
    view.reset();
    GameViewModel& member = make();
    flags(member, true, true);
    ManageGroupPanel& q = open(member, joinedGuild(15, clans, *mine ? std::optional<std::string>(mine) : std::nullopt),
                               crew(2, false));
    EXPECT_EQ(q.clansSection()->findChild<QLabel*>("clanStatus")->text(), "You're not in a clan yet");
    EXPECT_EQ(q.clansSection()->findChild<QPushButton*>("pickClan")->text(), "Pick a clan\u2026");
    EXPECT_EQ(q.clansSection()->findChild<QLabel*>("clanList"), nullptr);
    EXPECT_EQ(q.clansSection()->findChild<QPushButton*>("newClan"), nullptr);
  }

  // An owner without clans is invited to split the guild.
  view.reset();
  GameViewModel& founder = make();
  flags(founder, true, true);
  ManageGroupPanel& r = open(founder, ownedGuild(3));
  EXPECT_EQ(r.clansSection()->findChild<QLabel*>("clanNote")->text(),
            "Split Owls into clans, like departments, and they race each other. Each clan scores its best 5 players.");
  EXPECT_TRUE(visible(r.clansSection()->findChild<QPushButton*>("newClan")));
}

// ---------------------------------------------------------- leave and delete

TEST_F(ManageGroupPanelTest, LeavingSendsMeForgetsTheGuildWithoutANoticeAndSelectsGlobal) {
  GameViewModel& m = make();
  ManageGroupPanel& p = open(m, joinedGuild(3), crew(2, false));
  p.leaveButton()->click();
  settle();
  EXPECT_EQ(p.footerConfirm()->detail()->text(), "You'll need the code to come back.");
  server.answer("DELETE v1/groups/g1/members/me", {.status = 204});
  p.footerConfirm()->actionButton()->click();
  ASSERT_TRUE(waitFor([&] { return !view->state().panel.peek().has_value(); }));
  EXPECT_EQ(server.count("DELETE v1/groups/g1/members/me"), 1u);
  EXPECT_TRUE(m.leaderboardGroups->groups.peek().empty());
  EXPECT_TRUE(m.leaderboardGroups->selection.peek().isGlobal());
  EXPECT_EQ(m.leaderboardGroups->notice.peek(), std::nullopt);
}

TEST_F(ManageGroupPanelTest, DeletingGroupsTheCountAndAFailureKeepsTheGuild) {
  GameViewModel& m = make();
  ManageGroupPanel& p = open(m, ownedGuild(1204));
  p.deleteButton()->click();
  settle();
  EXPECT_EQ(p.footerConfirm()->title()->text().toStdString(),
            "Delete Owls for all " + formatGroupedInteger(1204, currentLocaleId()) + " members?");
  server.answer("DELETE v1/groups/g1", {.delay = 1, .unreachable = true});
  p.footerConfirm()->actionButton()->click();
  settle();
  EXPECT_FALSE(p.footerConfirm()->actionButton()->isEnabled());
  ASSERT_TRUE(waitFor([&] { return server.count("DELETE v1/groups/g1") == 1; }));
  clock.advance(1);
  ASSERT_TRUE(waitFor([&] { return !p.state().working; }));
  EXPECT_EQ(p.errorLine()->text(), "You're offline. Try again when you're connected.");
  EXPECT_TRUE(visible(p.buttonRow()));
  EXPECT_EQ(m.leaderboardGroups->groups.peek().size(), 1u);

  server.answer("DELETE v1/groups/g1", {.status = 204});
  p.deleteButton()->click();
  settle();
  p.footerConfirm()->actionButton()->click();
  ASSERT_TRUE(waitFor([&] { return !view->state().panel.peek().has_value(); }));
  EXPECT_TRUE(m.leaderboardGroups->groups.peek().empty());
  EXPECT_EQ(m.leaderboardGroups->notice.peek(), std::nullopt);
}

TEST_F(ManageGroupPanelTest, ALeaveThatEndsAfterTheWindowClosedStillForgetsTheGuild) {
  GameViewModel& m = make();
  ManageGroupPanel& p = open(m, joinedGuild(3), crew(2, false));
  server.answer("DELETE v1/groups/g1/members/me", {.status = 204, .delay = 2});
  p.leaveButton()->click();
  settle();
  p.footerConfirm()->actionButton()->click();
  ASSERT_TRUE(waitFor([&] { return server.count("DELETE v1/groups/g1/members/me") == 1; }));
  view.reset();
  settle();
  clock.advance(2);
  ASSERT_TRUE(waitFor([&] { return m.leaderboardGroups->groups.peek().empty(); }));
  EXPECT_TRUE(m.leaderboardGroups->selection.peek().isGlobal());
  EXPECT_EQ(m.leaderboardGroups->notice.peek(), std::nullopt);
}

}  // namespace
}  // namespace tarnwick::leaderboard
