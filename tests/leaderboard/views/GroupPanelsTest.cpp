// The create, join and invite panels over a fake game server in virtual
// time, on their own and in the Ranks tab's place: the account gate, the
// create form's rules, busy state and failures, a create that ends after
// Cancel or after the tab is gone, the join form's pre-fill and previews
// (replaced, failed, for a member), its failures, the clan picker after a
// join, and the invite card's titles, notes, Copy and Share.
//
// Pictures of the create panel (empty, a rule, a failure), the join panel
// (empty, previewed, failed), the gate and the invite card (fresh, from the
// tab, copied):
//   TARNWICK_SHOTS=<folder> QT_QPA_PLATFORM=xcb xvfb-run -a build/tarnwick_tests_leaderboard_qt --gtest_filter='GroupPanels*'
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "leaderboard/GroupPanelRules.h"
#include "leaderboard/InviteCodes.h"
#include "leaderboard/LeaderboardViewFixture.h"
#include "leaderboard/views/CreateGroupPanel.h"
#include "leaderboard/views/GroupPanelParts.h"
#include "leaderboard/views/InviteGroupPanel.h"
#include "leaderboard/views/JoinGroupPanel.h"
#include "leaderboard/views/LeaderboardUsernamePanel.h"
#include "leaderboard/views/LeaderboardView.h"
#include "leaderboard/views/NeedsAccount.h"
#include "mainwindow/views/ScreenTestFixture.h"
#include "mainwindow/views/SettingsControls.h"
#include "model/GameViewModel.h"
#include "model/OnlineFixture.h"
#include "raid/views/PixelControls.h"
#include "support/Text.h"
#include "ui/share/Pasteboard.h"
#include "ui/share/ShareService.h"

namespace tarnwick::leaderboard {
namespace {

using testing_leaderboard::guild;
using testing_model::FakeGameServer;

constexpr const char* kNotFound = "No guild uses that code. Check it with whoever shared it.";
constexpr const char* kOffline = "You're offline. Try again when you're connected.";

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

class RecordingShare final : public ui::ShareService {
 public:
  void shareText(const std::string& text, QWidget*) override { texts.push_back(text); }
  void shareLink(const std::string& url, QWidget*) override { links.push_back(url); }
  std::vector<std::string> texts, links;
};

Json guildJson(const LeaderboardGroup& group) {
  Json out;
  toJson(out, group);
  return out;
}

LeaderboardGroup owned(const std::string& id, const std::string& name) {
  LeaderboardGroup group = guild(id, name, std::nullopt, std::nullopt, 1);
  group.role = LeaderboardGroup::Role::owner;
  group.ownerName = "Rowan";
  return group;
}

Json previewJson(const std::string& name, std::int64_t members, bool isMember = false) {
  return {{"name", name}, {"members", members}, {"isMember", isMember}};
}

class GroupPanelsTest : public mainwindow::testing_screens::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    ui::Pasteboard::setShared(&pasteboard);
    ui::ShareService::setShared(&share);
  }
  void TearDown() override {
    view.reset();
    host.reset();
    settle();
    ui::ShareService::setShared(nullptr);
    ui::Pasteboard::setShared(nullptr);
    ScreenTest::TearDown();
  }
  QWidget* screen() const override { return view ? static_cast<QWidget*>(view.get()) : host.get(); }

  GameViewModel& make(bool signedIn = true) {
    GameViewModel::Arguments args = arguments(&store);
    args.leaderboard = testing_model::serviceOf(clock, server, &store, tokens);
    GameViewModel& m = build(std::move(args));
    mainwindow::testing_screens::playingTheKnight(m);
    if (signedIn) {
      server.addPlayer("p-1", "Rowan", "token-p-1");
      tokens->save("token-p-1");
      m.leaderboardAccount.set(LeaderboardAccount{"p-1", "Rowan"});
    }
    return m;
  }
  // A panel on its own, as wide as the Ranks tab's column.
  template <class W>
  W& show(W* widget) {
    host.reset(widget);
    present(*widget, {412, 520});
    return *widget;
  }
  LeaderboardView& openTab(GameViewModel& m) {
    view = std::make_unique<LeaderboardView>(m);
    present(*view, QSize(440, 620));
    return *view;
  }
  template <class W>
  W* inTab(const char* name) const {
    return view ? view->findChild<W*>(name) : nullptr;
  }

  CreateGroupPanel& createPanel(GameViewModel& m) {
    return show(new CreateGroupPanel(
        m, [this](const LeaderboardGroup& group) { created.push_back(group); }, [this] { ++cancels; }));
  }
  JoinGroupPanel& joinPanel(GameViewModel& m, const std::string& code = "") {
    return show(new JoinGroupPanel(
        m, code, [this](const LeaderboardGroup& group) { joined.push_back(group); }, [this] { ++cancels; }));
  }

  // Token reads come back from the service's worker: real time passes too.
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
  // Lets whatever is under way come to rest, a moment of real time.
  void drain() {
    for (int i = 0; i < 40; ++i) {
      settle();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
  void type(QLineEdit* field, const std::string& text) {
    field->setText(QString::fromStdString(text));
    settle();
  }
  void pressReturn(QLineEdit* field) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(field, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(field, &release);
    settle();
  }
  std::size_t sent(const std::string& route) const { return server.count(route); }
  static bool visible(const QWidget* w) { return w && w->isVisibleTo(w->window()); }

  FakeGameServer server{clock};
  std::shared_ptr<InMemoryTokenStore> tokens = std::make_shared<InMemoryTokenStore>();
  MemoryPasteboard pasteboard;
  RecordingShare share;
  std::unique_ptr<QWidget> host;
  std::unique_ptr<LeaderboardView> view;
  std::vector<LeaderboardGroup> created, joined;
  int cancels = 0;
};

// ---------------------------------------------------------------- the gate

TEST_F(GroupPanelsTest, WithoutAnAccountBothFormsShowTheUnframedUsernamePanelAndNoPreviewIsAsked) {
  GameViewModel& m = make(/*signedIn=*/false);
  CreateGroupPanel& create = createPanel(m);
  LeaderboardUsernamePanel* gate = create.gate()->usernamePanel();
  ASSERT_NE(gate, nullptr);
  EXPECT_EQ(gate->step(), "Pick a username first");
  EXPECT_FALSE(gate->isFramed());
  EXPECT_TRUE(visible(gate));
  EXPECT_FALSE(visible(create.nameField()));
  EXPECT_FALSE(visible(create.createButton()));
  shot("guild-gate");

  JoinGroupPanel& join = joinPanel(m, "K7M2QX9P");
  drain();
  ASSERT_NE(join.gate()->usernamePanel(), nullptr);
  EXPECT_FALSE(visible(join.codeField()));
  EXPECT_EQ(sent("GET v1/groups/preview"), 0u);

  // Registering in the gate lets the form through in the same panel, and
  // the pending code's preview loads then.
  server.answer("GET v1/groups/preview", {.body = previewJson("Night Owls", 12)});
  join.gate()->usernamePanel()->usernameField()->setText("Rowan Vale");
  join.gate()->usernamePanel()->submitButton()->click();
  ASSERT_TRUE(waitFor([&] { return join.preview().has_value(); }));
  EXPECT_EQ(join.gate()->usernamePanel(), nullptr);
  EXPECT_TRUE(visible(join.codeField()));
  EXPECT_EQ(join.codeField()->text(), "K7M2-QX9P");
  EXPECT_EQ(sent("GET v1/groups/preview"), 1u);
}

// -------------------------------------------------------------- the create

TEST_F(GroupPanelsTest, TheNameFieldShowsTheRulesAsTypedAndARefusedNameIsNeverSent) {
  GameViewModel& m = make();
  CreateGroupPanel& panel = createPanel(m);
  EXPECT_EQ(panel.frame()->titleLabel()->fullText(), "New guild");
  EXPECT_EQ(panel.nameField()->placeholderText(), "Company or team");
  EXPECT_TRUE(visible(panel.hintLine()));
  EXPECT_FALSE(visible(panel.errorLine()));
  EXPECT_FALSE(panel.createButton()->isEnabled());
  shot("guild-create-empty");

  type(panel.nameField(), "a");
  EXPECT_TRUE(visible(panel.errorLine()));
  EXPECT_EQ(panel.errorLine()->text(), "Use at least 3 characters.");
  EXPECT_FALSE(visible(panel.hintLine()));
  EXPECT_FALSE(panel.createButton()->isEnabled());
  shot("guild-create-rule");
  pressReturn(panel.nameField());
  panel.createButton()->click();

  type(panel.nameField(), "   ");
  EXPECT_EQ(panel.errorLine()->text(), "Use at least 3 characters.");
  pressReturn(panel.nameField());

  type(panel.nameField(), "");
  EXPECT_TRUE(visible(panel.hintLine()));
  EXPECT_EQ(panel.hintLine()->text().toStdString(), groupPanel::kNameHint);
  pressReturn(panel.nameField());
  drain();
  EXPECT_EQ(sent("POST v1/groups"), 0u);
  EXPECT_TRUE(created.empty());
}

TEST_F(GroupPanelsTest, CreatingDisablesTheFormThenStoresTheGuildAndHandsItOnOnce) {
  GameViewModel& m = make();
  CreateGroupPanel& panel = createPanel(m);
  const LeaderboardGroup made = owned("g9", "Night Owls");
  server.answer("POST v1/groups", {.body = guildJson(made), .delay = 3});
  type(panel.nameField(), "Night Owls");
  ASSERT_TRUE(panel.createButton()->isEnabled());
  pressReturn(panel.nameField());
  EXPECT_TRUE(panel.isWorking());
  EXPECT_EQ(panel.createButton()->text(), "Creating\u2026");
  EXPECT_FALSE(panel.createButton()->isEnabled());
  EXPECT_FALSE(panel.nameField()->isEnabled());
  ASSERT_TRUE(waitFor([&] { return sent("POST v1/groups") == 1; }));
  // A second press while the first runs sends nothing more.
  pressReturn(panel.nameField());
  panel.createButton()->click();
  clock.advance(3);
  ASSERT_TRUE(waitFor([&] { return !created.empty(); }));
  drain();
  EXPECT_EQ(sent("POST v1/groups"), 1u);
  ASSERT_EQ(created.size(), 1u);
  EXPECT_EQ(created[0], made);
  EXPECT_EQ(m.leaderboardGroups->groups.peek(), std::vector<LeaderboardGroup>{made});
  EXPECT_FALSE(panel.isWorking());
}

TEST_F(GroupPanelsTest, AFailureReplacesTheHintAndStaysWhileTheNameIsEditedUnlessTheNameHasAProblem) {
  GameViewModel& m = make();
  CreateGroupPanel& panel = createPanel(m);
  server.answer("POST v1/groups", {.status = 409, .body = {{"reason", "created"}, {"limit", 3}}});
  type(panel.nameField(), "Night Owls");
  panel.createButton()->click();
  const std::string limit = "You own 3 guilds already. Delete one to create another.";
  ASSERT_TRUE(waitFor([&] { return panel.error().has_value(); }));
  EXPECT_EQ(panel.errorLine()->text().toStdString(), limit);
  EXPECT_FALSE(visible(panel.hintLine()));
  EXPECT_EQ(panel.nameField()->text(), "Night Owls");
  EXPECT_TRUE(panel.nameField()->isEnabled());
  EXPECT_EQ(panel.createButton()->text(), "Create guild");
  shot("guild-create-failed");

  type(panel.nameField(), "Night Owls 2");
  EXPECT_EQ(panel.errorLine()->text().toStdString(), limit);
  EXPECT_TRUE(panel.createButton()->isEnabled());
  type(panel.nameField(), "N");
  EXPECT_EQ(panel.errorLine()->text(), "Use at least 3 characters.");
  type(panel.nameField(), "Night Owls 3");
  EXPECT_EQ(panel.errorLine()->text().toStdString(), limit);

  // The next try clears it while it runs.
  server.answer("POST v1/groups", {.body = guildJson(owned("g9", "Night Owls 3")), .delay = 2});
  panel.createButton()->click();
  EXPECT_FALSE(panel.error().has_value());
  EXPECT_TRUE(visible(panel.hintLine()));
}

TEST_F(GroupPanelsTest, EachRefusalShowsItsOwnTextAndKeepsWhatWasTyped) {
  GameViewModel& m = make();
  struct Case {
    int status;
    const char* body;  // JSON
    std::string text;
  };
  const std::vector<Case> cases = {
      {404, R"({"reason": "no such code"})", kNotFound},
      {409, R"({"reason": "full", "limit": 1200})",
       LeaderboardGroupError::limited(LeaderboardGroupError::Kind::full, 1200).message()},
      {409, R"({"limit": 10})", "You're in 10 guilds already. Leave one to join another."},
      {403, R"({"_tag": "Banned"})", "This install cannot use the leaderboard."},
      {429, "{}", "Too many tries. Wait a minute and try again."},
      {0, "{}", kOffline},  // the connection fails
  };
  for (const Case& c : cases) {
    const FakeGameServer::Answer answer{.status = c.status, .body = Json::parse(c.body), .unreachable = c.status == 0};
    server.answer("GET v1/groups/preview", answer);
    JoinGroupPanel& join = joinPanel(m, "K7M2QX9P");
    ASSERT_TRUE(waitFor([&] { return join.error().has_value(); })) << c.text;
    EXPECT_EQ(join.errorLine()->text().toStdString(), c.text);
    EXPECT_TRUE(visible(join.errorLine()));
    EXPECT_FALSE(join.joinButton()->isEnabled());
    EXPECT_EQ(join.codeField()->text(), "K7M2-QX9P");

    server.answer("POST v1/groups", answer);
    CreateGroupPanel& create = createPanel(m);
    type(create.nameField(), "Night Owls");
    create.createButton()->click();
    ASSERT_TRUE(waitFor([&] { return create.error().has_value(); })) << c.text;
    EXPECT_EQ(create.errorLine()->text().toStdString(), c.text);
    EXPECT_EQ(create.nameField()->text(), "Night Owls");
  }
}

TEST_F(GroupPanelsTest, CancelDuringASlowCreateClosesThePanelAndTheSuccessStillOpensTheInviteCard) {
  GameViewModel& m = make();
  m.featureFlags->values.set({{"workspaces", FlagValue(true)}});
  const LeaderboardGroup made = owned("g9", "Night Owls");
  server.answer("POST v1/groups", {.body = guildJson(made), .delay = 5});
  server.answer("GET v1/groups/g9/leaderboard", {.body = testing_leaderboard::boardJson({})});
  LeaderboardView& tab = openTab(m);
  tab.state().showPanel(LeaderboardGroupPanel::create());
  settle();
  auto* panel = inTab<CreateGroupPanel>("CreateGroupPanel");
  ASSERT_NE(panel, nullptr);
  type(panel->nameField(), "Night Owls");
  panel->createButton()->click();
  ASSERT_TRUE(waitFor([&] { return sent("POST v1/groups") == 1; }));
  click("panelClose");
  EXPECT_EQ(tab.state().panel.peek(), std::nullopt);
  EXPECT_EQ(inTab<CreateGroupPanel>("CreateGroupPanel"), nullptr);

  clock.advance(5);
  ASSERT_TRUE(waitFor([&] { return tab.state().panel.peek().has_value(); }));
  EXPECT_EQ(tab.state().panel.peek(), LeaderboardGroupPanel::created("g9"));
  EXPECT_EQ(m.leaderboardGroups->selection.peek(), LeaderboardGroups::Board::group("g9"));
  EXPECT_EQ(m.leaderboardGroups->groups.peek(), std::vector<LeaderboardGroup>{made});
  auto* invite = inTab<InviteGroupPanel>("InviteGroupPanel");
  ASSERT_NE(invite, nullptr);
  EXPECT_EQ(invite->frame()->titleLabel()->fullText(), "Night Owls is ready");
}

TEST_F(GroupPanelsTest, ACreateThatEndsAfterTheTabIsGoneStillStoresTheGuild) {
  GameViewModel& m = make();
  m.featureFlags->values.set({{"workspaces", FlagValue(true)}});
  const LeaderboardGroup made = owned("g9", "Night Owls");
  server.answer("POST v1/groups", {.body = guildJson(made), .delay = 5});
  LeaderboardView& tab = openTab(m);
  tab.state().showPanel(LeaderboardGroupPanel::create());
  settle();
  auto* panel = inTab<CreateGroupPanel>("CreateGroupPanel");
  ASSERT_NE(panel, nullptr);
  type(panel->nameField(), "Night Owls");
  panel->createButton()->click();
  ASSERT_TRUE(waitFor([&] { return sent("POST v1/groups") == 1; }));
  view.reset();  // the window closed
  settle();
  clock.advance(5);
  ASSERT_TRUE(waitFor([&] { return !m.leaderboardGroups->groups.peek().empty(); }));
  EXPECT_EQ(m.leaderboardGroups->groups.peek(), std::vector<LeaderboardGroup>{made});
}

// ---------------------------------------------------------------- the join

TEST_F(GroupPanelsTest, APendingCodeFillsTheFieldWithItsDashAndItsPreviewLoadsAtOnce) {
  GameViewModel& m = make();
  JoinGroupPanel& empty = joinPanel(m);
  EXPECT_EQ(empty.frame()->titleLabel()->fullText(), "Join a guild");
  EXPECT_TRUE(empty.codeField()->text().isEmpty());
  EXPECT_EQ(empty.codeField()->placeholderText(), "K7M2-QX9P");
  EXPECT_TRUE(visible(empty.hintLine()));
  EXPECT_EQ(empty.joinButton()->text(), "Join");
  EXPECT_FALSE(empty.joinButton()->isEnabled());
  shot("guild-join-empty");
  drain();
  EXPECT_EQ(sent("GET v1/groups/preview"), 0u);

  server.answer("GET v1/groups/preview", {.body = previewJson("Night Owls", 1204)});
  JoinGroupPanel& panel = joinPanel(m, "K7M2QX9P");
  EXPECT_EQ(panel.codeField()->text(), "K7M2-QX9P");
  ASSERT_TRUE(waitFor([&] { return panel.preview().has_value(); }));
  EXPECT_NE(server.requests.back().url.find("code=K7M2QX9P"), std::string::npos);
  EXPECT_TRUE(visible(panel.previewLine()));
  // Grouped the player's way (the rules' test pins the locale).
  EXPECT_EQ(panel.previewText()->text().toStdString(),
            "Night Owls \u00B7 " + formatGroupedInteger(1204, currentLocaleId()) + " members");
  EXPECT_FALSE(visible(panel.hintLine()));
  EXPECT_EQ(panel.joinButton()->text(), "Join Night Owls");
  EXPECT_TRUE(panel.joinButton()->isEnabled());
  shot("guild-join-previewed");
}

TEST_F(GroupPanelsTest, APastedInviteMessageFindsItsCodeAndAMembersPreviewOpensWithTheSameJoin) {
  GameViewModel& m = make();
  JoinGroupPanel& panel = joinPanel(m);
  server.answer("GET v1/groups/preview", {.body = previewJson("Night Owls", 1, /*isMember=*/true)});
  type(panel.codeField(), inviteMessage("Night Owls", "K7M2QX9P"));
  EXPECT_EQ(panel.previewKey(), "K7M2QX9P");
  ASSERT_TRUE(waitFor([&] { return panel.preview().has_value(); }));
  EXPECT_EQ(panel.previewText()->text(), "Night Owls \u00B7 1 member");
  EXPECT_EQ(panel.joinButton()->text(), "Open");

  // Typing the same code another way keeps the preview: the key is the code.
  type(panel.codeField(), "k7m2qx9p");
  drain();
  EXPECT_EQ(sent("GET v1/groups/preview"), 1u);

  const LeaderboardGroup owls = guild("g1", "Night Owls");
  server.answer("POST v1/groups/join", {.body = guildJson(owls), .delay = 2});
  panel.joinButton()->click();
  EXPECT_EQ(panel.joinButton()->text(), "Joining\u2026");
  EXPECT_FALSE(panel.joinButton()->isEnabled());
  EXPECT_FALSE(panel.codeField()->isEnabled());
  ASSERT_TRUE(waitFor([&] { return sent("POST v1/groups/join") == 1; }));
  pressReturn(panel.codeField());
  clock.advance(2);
  ASSERT_TRUE(waitFor([&] { return !joined.empty(); }));
  drain();
  EXPECT_EQ(sent("POST v1/groups/join"), 1u);
  EXPECT_EQ(Json::parse(server.requests.back().body)["code"], "K7M2QX9P");
  ASSERT_EQ(joined.size(), 1u);
  EXPECT_EQ(joined[0], owls);
  EXPECT_EQ(m.leaderboardGroups->groups.peek(), std::vector<LeaderboardGroup>{owls});
}

TEST_F(GroupPanelsTest, APreviewOrAFailureForAReplacedCodeIsDropped) {
  GameViewModel& m = make();
  JoinGroupPanel& panel = joinPanel(m);
  server.answer("GET v1/groups/preview", {.body = previewJson("Old Guild", 4), .delay = 5});
  type(panel.codeField(), "K7M2-QX9P");
  ASSERT_TRUE(waitFor([&] { return sent("GET v1/groups/preview") == 1; }));
  server.answer("GET v1/groups/preview", {.body = previewJson("New Guild", 2), .delay = 1});
  type(panel.codeField(), "ABCD-EFGH");
  ASSERT_TRUE(waitFor([&] { return sent("GET v1/groups/preview") == 2; }));
  clock.advance(1);
  ASSERT_TRUE(waitFor([&] { return panel.preview().has_value(); }));
  clock.advance(5);
  drain();
  EXPECT_EQ(panel.preview()->name, "New Guild");

  // A failure for a replaced code is dropped the same way.
  server.answer("GET v1/groups/preview", {.status = 404, .body = {{"reason", "none"}}, .delay = 5});
  type(panel.codeField(), "WXYZ-2345");
  ASSERT_TRUE(waitFor([&] { return sent("GET v1/groups/preview") == 3; }));
  EXPECT_FALSE(panel.preview().has_value());  // cleared while it loads
  EXPECT_FALSE(panel.joinButton()->isEnabled());
  server.answer("GET v1/groups/preview", {.body = previewJson("New Guild", 2)});
  type(panel.codeField(), "ABCD-EFGH");
  ASSERT_TRUE(waitFor([&] { return panel.preview().has_value(); }));
  clock.advance(5);
  drain();
  EXPECT_FALSE(panel.error().has_value());
  EXPECT_EQ(panel.preview()->name, "New Guild");

  // Text with no code clears the preview and asks nothing.
  type(panel.codeField(), "ABCD");
  drain();
  EXPECT_FALSE(panel.preview().has_value());
  EXPECT_TRUE(visible(panel.hintLine()));
  EXPECT_EQ(sent("GET v1/groups/preview"), 4u);
}

TEST_F(GroupPanelsTest, AFailedJoinShowsItsErrorAndKeepsTheButtonOffUntilTheCodeChanges) {
  GameViewModel& m = make();
  server.answer("GET v1/groups/preview", {.body = previewJson("Night Owls", 50)});
  server.answer("POST v1/groups/join", {.status = 409, .body = {{"reason", "full"}, {"limit", 50}}});
  JoinGroupPanel& panel = joinPanel(m, "K7M2QX9P");
  ASSERT_TRUE(waitFor([&] { return panel.preview().has_value(); }));
  pressReturn(panel.codeField());
  ASSERT_TRUE(waitFor([&] { return panel.error().has_value(); }));
  EXPECT_EQ(panel.errorLine()->text(), "This guild is full (50 players).");
  EXPECT_FALSE(panel.preview().has_value());
  EXPECT_FALSE(visible(panel.previewLine()));
  EXPECT_FALSE(panel.joinButton()->isEnabled());
  EXPECT_EQ(panel.joinButton()->text(), "Join");
  EXPECT_EQ(panel.codeField()->text(), "K7M2-QX9P");
  EXPECT_TRUE(joined.empty());
  shot("guild-join-failed");

  // Return does nothing without a preview.
  pressReturn(panel.codeField());
  drain();
  EXPECT_EQ(sent("POST v1/groups/join"), 1u);
  // The same code typed again is the same key: still off.
  type(panel.codeField(), "k7m2qx9p");
  drain();
  EXPECT_FALSE(panel.joinButton()->isEnabled());
  type(panel.codeField(), "ABCD-EFGH");
  ASSERT_TRUE(waitFor([&] { return panel.preview().has_value(); }));
  EXPECT_TRUE(panel.joinButton()->isEnabled());
  EXPECT_FALSE(panel.error().has_value());
}

TEST_F(GroupPanelsTest, AJoinedGuildWithClansGoesOnToTheClanPickerAndOneWithoutClosesThePanel) {
  GameViewModel& m = make();
  m.featureFlags->values.set({{"workspaces", FlagValue(true)}, {"workspace-teams", FlagValue(true)}});
  server.answer("GET v1/groups/preview", {.body = previewJson("Night Owls", 3)});
  const LeaderboardGroup clans = guild("g1", "Night Owls", std::vector<LeaderboardTeam>{{"t1", "Finance", 2}});
  const LeaderboardGroup plain = guild("g2", "Tea Club");
  server.answer("POST v1/groups/join", {.body = guildJson(clans)});
  // What the server lists once joined, and the guilds' boards.
  server.answer("GET v1/groups", {.body = {{"groups", Json::array({guildJson(clans), guildJson(plain)})}}});
  for (const char* id : {"g1", "g2"})
    server.answer(std::string("GET v1/groups/") + id + "/leaderboard", {.body = testing_leaderboard::boardJson({})});
  LeaderboardView& tab = openTab(m);
  tab.state().showPanel(LeaderboardGroupPanel::join("K7M2QX9P"));
  settle();
  auto* panel = inTab<JoinGroupPanel>("JoinGroupPanel");
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(waitFor([&] { return panel->preview().has_value(); }));
  panel->joinButton()->click();
  ASSERT_TRUE(waitFor([&] { return tab.state().panel.peek() != LeaderboardGroupPanel::join("K7M2QX9P"); }));
  EXPECT_EQ(tab.state().panel.peek(), LeaderboardGroupPanel::pickTeam("g1"));

  server.answer("POST v1/groups/join", {.body = guildJson(plain)});
  tab.state().showPanel(LeaderboardGroupPanel::join("ABCDEFGH"));
  settle();
  panel = inTab<JoinGroupPanel>("JoinGroupPanel");
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(waitFor([&] { return panel->preview().has_value(); }));
  pressReturn(panel->codeField());
  ASSERT_TRUE(waitFor([&] { return !tab.state().panel.peek().has_value(); }));
  EXPECT_EQ(m.leaderboardGroups->selection.peek(), LeaderboardGroups::Board::group("g2"));
}

// -------------------------------------------------------------- the invite

TEST_F(GroupPanelsTest, TheInvitePanelTitlesAFreshGuildWithAGoldDoneAndTellsOwnerAndMemberApart) {
  GameViewModel& m = make();
  int dones = 0;
  const LeaderboardGroup mine = owned("g9", "Night Owls");
  InviteGroupPanel& fresh = show(new InviteGroupPanel(mine, true, m.scheduler(), [&] { ++dones; }));
  EXPECT_EQ(fresh.frame()->titleLabel()->fullText(), "Night Owls is ready");
  EXPECT_EQ(fresh.frame()->closeButton()->text(), "Done");
  EXPECT_EQ(fresh.frame()->subtitleLabel()->text().toStdString(), groupPanel::kInviteSubtitle);
  EXPECT_EQ(fresh.note()->text(), "Anyone with the code can join, until you make a new one in Manage.");
  ASSERT_NE(fresh.doneButton(), nullptr);
  EXPECT_NE(dynamic_cast<ui::GoldButton*>(fresh.doneButton()), nullptr);
  EXPECT_EQ(fresh.card()->codeLabel()->text(), "K7M2-QX9P");
  EXPECT_EQ(fresh.card()->codeLabel()->accessibleName(), "Invite code K 7 M 2 - Q X 9 P");
  shot("guild-invite-created");
  fresh.doneButton()->click();
  fresh.frame()->closeButton()->click();
  EXPECT_EQ(dones, 2);

  const LeaderboardGroup theirs = guild("g1", "Tea Club");
  InviteGroupPanel& later = show(new InviteGroupPanel(theirs, false, m.scheduler(), [&] { ++dones; }));
  EXPECT_EQ(later.frame()->titleLabel()->fullText(), "Invite to Tea Club");
  EXPECT_EQ(later.doneButton(), nullptr);
  EXPECT_EQ(later.note()->text(), "Anyone with the code can join. Only Ash can make a new one.");
}

TEST_F(GroupPanelsTest, CopyLeavesExactlyTheLinkAndCopiedForTwoSecondsNotExtendedByASecondPress) {
  GameViewModel& m = make();
  InviteGroupPanel& panel = show(new InviteGroupPanel(guild("g1", "Tea Club"), false, m.scheduler(), [] {}));
  GroupCodeCard& card = *panel.card();
  EXPECT_EQ(card.copyButton()->text(), "Copy link");
  card.copyButton()->click();
  EXPECT_EQ(pasteboard.text(), inviteLink("K7M2QX9P"));
  EXPECT_EQ(pasteboard.text(), "https://" + productionInviteHost() + "/K7M2QX9P");
  EXPECT_EQ(pasteboard.writes, 1);
  EXPECT_EQ(card.copyButton()->text(), "Copied");
  shot("guild-invite-copied");
  clock.advance(1);
  settle();
  card.copyButton()->click();
  EXPECT_EQ(card.copyButton()->text(), "Copied");
  clock.advance(0.9);
  settle();
  EXPECT_EQ(card.copyButton()->text(), "Copied");
  clock.advance(0.1);  // two seconds after the first press
  settle();
  EXPECT_EQ(card.copyButton()->text(), "Copy link");
  EXPECT_FALSE(card.isCopied());
  EXPECT_EQ(pasteboard.writes, 2);

  card.shareButton()->click();
  EXPECT_EQ(share.texts, std::vector<std::string>{inviteMessage("Tea Club", "K7M2QX9P")});
  EXPECT_TRUE(share.links.empty());
}

TEST_F(GroupPanelsTest, SelectingTheCodeByHandCopiesTheShownCodeWithItsHyphen) {
  GameViewModel& m = make();
  InviteGroupPanel& panel = show(new InviteGroupPanel(guild("g1", "Tea Club"), false, m.scheduler(), [] {}));
  QLabel* code = panel.card()->codeLabel();
  EXPECT_TRUE(code->textInteractionFlags() & Qt::TextSelectableByMouse);
  code->setSelection(0, int(code->text().size()));
  EXPECT_EQ(code->selectedText(), "K7M2-QX9P");
  code->setFocus();
  QKeyEvent copy(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier, "c");
  QApplication::sendEvent(code, &copy);
  settle();
  EXPECT_EQ(QApplication::clipboard()->text(), "K7M2-QX9P");
  EXPECT_EQ(pasteboard.writes, 0);
}

TEST_F(GroupPanelsTest, TheHeadersInviteOpensTheCardAndEscapeIsItsDone) {
  GameViewModel& m = make();
  m.featureFlags->values.set({{"workspaces", FlagValue(true)}});
  const LeaderboardGroup mine = owned("g9", "Night Owls");
  m.leaderboardGroups->groups.set({mine});
  m.leaderboardGroups->selection.set(LeaderboardGroups::Board::group("g9"));
  Json listed = Json::array({guildJson(mine)});
  server.answer("GET v1/groups", {.body = {{"groups", listed}}});
  server.answer("GET v1/groups/g9/leaderboard", {.body = testing_leaderboard::boardJson({})});
  LeaderboardView& tab = openTab(m);
  ASSERT_TRUE(waitFor([&] { return tab.state().currentBoard().has_value(); }));
  click("inviteButton");
  auto* invite = inTab<InviteGroupPanel>("InviteGroupPanel");
  ASSERT_NE(invite, nullptr);
  EXPECT_EQ(invite->frame()->titleLabel()->fullText(), "Invite to Night Owls");
  shot("guild-invite-tab");
  // Escape is the frame's Done (a shortcut of the active window).
  view->activateWindow();
  ASSERT_TRUE(waitFor([&] { return view->isActiveWindow(); }));
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(invite->card()->copyButton(), &escape);
  settle();
  EXPECT_EQ(tab.state().panel.peek(), std::nullopt);
}

}  // namespace
}  // namespace tarnwick::leaderboard
