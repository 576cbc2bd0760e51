// The Ranks tab on screen, over a fake game server in virtual time.
//
// Pictures of each state, into a folder of the reader's choice:
//   TARNWICK_SHOTS=<folder> QT_QPA_PLATFORM=xcb xvfb-run -a build/tarnwick_tests_leaderboard_qt
#include "leaderboard/views/LeaderboardView.h"
#include "leaderboard/views/LeaderboardRows.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "leaderboard/BoardFilters.h"
#include "leaderboard/LeaderboardScreen.h"
#include "leaderboard/LeaderboardViewFixture.h"
#include "mainwindow/views/ScreenTestFixture.h"
#include "server/ServerDate.h"
#include "model/GameViewModel.h"
#include "model/OnlineFixture.h"
#include "ui/symbols/Symbols.h"

namespace tarnwick::leaderboard {
namespace {

using testing_leaderboard::boardJson;
using testing_leaderboard::entryJson;
using testing_leaderboard::guild;
using testing_model::FakeGameServer;

class LeaderboardViewTest : public mainwindow::testing_screens::ScreenTest {
 protected:
  void TearDown() override {
    view.reset();
    settle();
    ScreenTest::TearDown();
  }
  QWidget* screen() const override { return view.get(); }

  GameViewModel& make(bool withStore = true) {
    PreferencesStore* defaults = withStore ? &store : nullptr;
    GameViewModel::Arguments args = arguments(defaults);
    args.leaderboard = testing_model::serviceOf(clock, server, defaults, tokens);
    GameViewModel& m = build(std::move(args));
    mainwindow::testing_screens::playingTheKnight(m);
    return m;
  }
  void signIn(GameViewModel& m) {
    server.addPlayer("p-1", "Rowan", "token-p-1");
    tokens->save("token-p-1");
    m.leaderboardAccount.set(LeaderboardAccount{"p-1", "Rowan"});
  }
  void guildsOn(GameViewModel& m, const std::vector<LeaderboardGroup>& list) {
    m.featureFlags->values.set({{"workspaces", FlagValue(true)}});
    m.leaderboardGroups->groups.set(list);
    Json listed = Json::array();
    for (const LeaderboardGroup& group : list) {
      Json one;
      toJson(one, group);
      listed.push_back(one);
    }
    server.answer("GET v1/groups", {.body = {{"groups", listed}}});
  }
  LeaderboardView& open(GameViewModel& m) {
    view = std::make_unique<LeaderboardView>(m);
    present(*view, QSize(440, 620));
    return *view;
  }
  template <class Done>
  void waitFor(Done done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
      settle();
      if (std::chrono::steady_clock::now() > deadline) {
        ADD_FAILURE() << "never came";
        return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    settle();
  }
  bool loaded() const { return view && !view->state().loading.peek() && !server.requests.empty(); }
  std::vector<std::string> texts(const char* name) const {
    std::vector<std::string> out;
    for (QLabel* label : screen()->findChildren<QLabel*>(name))
      if (label->isVisibleTo(screen())) out.push_back(label->text().toStdString());
    return out;
  }
  int shownCount(const char* name) const {
    int n = 0;
    for (QWidget* w : screen()->findChildren<QWidget*>(name)) n += w->isVisibleTo(screen());
    return n;
  }

  // The menu of `anchor` open over the screen, with TARNWICK_SHOTS set.
  void menuShot(const std::string& name, QAbstractButton* anchor) {
    const char* folder = std::getenv("TARNWICK_SHOTS");
    if (!folder) return;
    settle();
    QPixmap picture = screen()->grab();
    QMenu* menu = anchor->findChild<QMenu*>();
    menu->popup(anchor->mapToGlobal(QPoint(0, anchor->height())));
    settle();
    const QPixmap list = menu->grab();
    menu->hide();
    const QPoint under = anchor->mapTo(screen(), QPoint(0, anchor->height()));
    QPixmap canvas(picture.width(), std::max(picture.height(), under.y() + list.height()));
    canvas.fill(Qt::black);
    QPainter p(&canvas);
    p.drawPixmap(0, 0, picture);
    p.drawPixmap(under, list);
    p.end();
    canvas.save(QString::fromStdString((std::filesystem::path(folder) / (name + ".png")).string()));
  }
  QAction* action(QAbstractButton* menuButton, const char* name) {
    QMenu* menu = menuButton->findChild<QMenu*>();
    return menu ? menu->findChild<QAction*>(name) : nullptr;
  }
  std::vector<std::string> menuEntries(QAbstractButton* menuButton) {
    std::vector<std::string> out;
    for (QAction* a : menuButton->findChild<QMenu*>()->actions())
      out.push_back(a->isSeparator() ? "—" : a->text().toStdString() + (a->isChecked() ? " ✓" : ""));
    return out;
  }
  QAbstractButton* tab(const char* title) {
    for (QAbstractButton* b : screen()->findChildren<QAbstractButton*>("boardTab"))
      if (b->text() == title && b->isVisibleTo(screen())) return b;
    return nullptr;
  }
  const HttpRequest& lastBoardRequest() const {
    for (auto it = server.requests.rbegin(); it != server.requests.rend(); ++it)
      if (it->url.find("leaderboard") != std::string::npos) return *it;
    return server.requests.back();
  }

  FakeGameServer server{clock};
  std::shared_ptr<InMemoryTokenStore> tokens = std::make_shared<InMemoryTokenStore>();
  std::unique_ptr<LeaderboardView> view;
};

std::vector<Json> twenty() {
  std::vector<Json> entries;
  for (int rank = 1; rank <= 20; ++rank) entries.push_back(entryJson(rank, "Player " + std::to_string(rank), 20000 - rank * 700));
  return entries;
}

TEST_F(LeaderboardViewTest, TheGlobalBoardListsItsRowsThenTheGapAndThePlayersOwnRowWithItsMove) {
  GameViewModel& m = make();
  Json me = entryJson(57, "Rowan", 12345, true);
  std::vector<Json> entries = twenty();
  entries[0]["name"] = "An exceedingly long player name that could never fit on one row of the board";
  server.answer("GET v1/leaderboard", {.body = boardJson(entries, me)});
  m.leaderboard->storeSeenRank("global:season:all", 58);  // one place up since the last look
  open(m);
  waitFor([&] { return loaded(); });

  EXPECT_EQ(text("leaderboardTitle"), "Global");
  EXPECT_EQ(shownCount("standingRow"), 20);
  EXPECT_EQ(shownCount("myRow"), 1);
  EXPECT_EQ(text("gapRow"), "\u00B7\u00B7\u00B7");
  auto* mine = screen()->findChild<QWidget*>("myRow");
  ASSERT_NE(mine, nullptr);
  // Grouped for the player's locale (the rule's own test pins one).
  EXPECT_EQ(mine->findChild<QLabel*>("score")->text().toStdString(), formatGroupedInteger(12345, currentLocaleId()));
  EXPECT_EQ(mine->findChild<QLabel*>("rank")->text(), "#57");
  EXPECT_EQ(mine->findChild<QLabel*>("you")->text(), "YOU");
  auto* move = mine->findChild<QWidget*>("rankDelta");
  ASSERT_NE(move, nullptr);
  EXPECT_EQ(move->accessibleName(), "up 1 places");
  EXPECT_EQ(move->findChild<QLabel*>("rankDeltaText")->text(), "+1");
  EXPECT_NE(move->findChild<QWidget*>("arrow.up"), nullptr);
  // Another player's row carries neither the marker nor a move.
  auto* first = screen()->findChild<QWidget*>("standingRow");
  EXPECT_EQ(first->findChild<QLabel*>("you"), nullptr);
  EXPECT_EQ(first->findChild<QWidget*>("rankDelta"), nullptr);
  EXPECT_EQ(first->findChild<QWidget*>("heroAvatar")->accessibleName(), "Level 4");
  // The long name keeps to one line; the score stays inside the card.
  auto* longName = first->findChild<QLabel*>("name");
  EXPECT_LE(longName->height(), QFontMetrics(longName->font()).height() + 4);
  auto* score = first->findChild<QLabel*>("score");
  EXPECT_LE(score->geometry().right(), first->width() - 10);
  // Without an account the username panel sits below the board.
  EXPECT_TRUE(shown("LeaderboardUsernamePanel"));
  EXPECT_EQ(screen()->findChild<QWidget*>("LeaderboardUsernamePanel")->findChild<QLabel*>("panelHeading")->text(),
            "Join the leaderboard");
  EXPECT_GT(screen()->findChild<QWidget*>("LeaderboardUsernamePanel")->y(),
            screen()->findChild<QWidget*>("playerBoard")->mapTo(screen()->findChild<QWidget*>("leaderboardContent"), QPoint(0, 0)).y());
  shot("ranks-global-top");
  shot("ranks-global-own-row-apart", mine);
}

TEST_F(LeaderboardViewTest, AGuildsBoardHasItsHeaderButtonsAndTheirPanelsReturnToTheBoard) {
  GameViewModel& m = make();
  signIn(m);
  guildsOn(m, {guild("g1", "Night Owls")});
  m.leaderboardGroups->selection.set(LeaderboardGroups::Board::group("g1"));
  server.answer("GET v1/groups/g1/leaderboard",
                {.body = boardJson({entryJson(1, "Ash", 4200), entryJson(2, "Rowan", 3100, true), entryJson(3, "Bo", 900)},
                                   entryJson(2, "Rowan", 3100, true))});
  open(m);
  waitFor([&] { return view->state().currentBoard().has_value() && !view->state().loading.peek(); });

  EXPECT_EQ(button("boardSwitcher")->text(), "Night Owls");  // the switcher is the title with guilds on
  EXPECT_EQ(text("leaderboardSubtitle"), "3 members · owner Ash");
  EXPECT_EQ(shownCount("myRow"), 1);  // the marked entry in its place
  EXPECT_EQ(shownCount("gapRow"), 0);
  EXPECT_FALSE(shown("LeaderboardUsernamePanel"));
  EXPECT_FALSE(shown("syncHint"));
  shot("ranks-guild-board");

  click("inviteButton");
  EXPECT_EQ(view->state().panel.peek(), LeaderboardGroupPanel::invite("g1"));
  EXPECT_TRUE(shown("InviteGroupPanel"));
  EXPECT_FALSE(shown("leaderboardHeader"));  // the panel takes the whole column
  click("panelClose");
  EXPECT_TRUE(shown("playerBoard"));

  // The manage panel asks for the members; a guild the server no longer has would close it.
  server.answer("GET v1/groups/g1/members", {.body = {{"members", Json::array()}}});
  click("manageButton");
  EXPECT_EQ(view->state().panel.peek(), LeaderboardGroupPanel::manage("g1"));
  EXPECT_TRUE(shown("ManageGroupPanel"));
  // The guild leaves the cache while its panel is open: the panel closes by itself.
  m.leaderboardGroups->removeGroup("g1");
  settle();
  EXPECT_EQ(view->state().panel.peek(), std::nullopt);
  EXPECT_FALSE(shown("ManageGroupPanel"));
  EXPECT_TRUE(shown("leaderboardHeader"));
}

TEST_F(LeaderboardViewTest, AnEmptyBoardSaysWhoCanTakeTheFirstPlaceAndNothingElse) {
  GameViewModel& m = make();
  signIn(m);
  store.setString(kLeaderboardPeriodKey, "daily");
  store.setString(kLeaderboardModeKey, "raid");
  server.answer("GET v1/leaderboard", {.body = boardJson({}, entryJson(1, "Rowan", 0, true), "daily", "raid")});
  open(m);
  waitFor([&] { return loaded(); });
  EXPECT_EQ(text("emptyBoardText"), "Nobody has scored today in Raid yet. Start typing to take the first place.");
  EXPECT_EQ(shownCount("gapRow"), 0);
  EXPECT_EQ(shownCount("myRow"), 0);
  EXPECT_FALSE(shown("syncHint"));
  shot("ranks-empty");
}

TEST_F(LeaderboardViewTest, ARegisteredPlayerMissingFromTheBoardIsToldAboutTheSync) {
  GameViewModel& m = make();
  signIn(m);
  server.answer("GET v1/leaderboard", {.body = boardJson({entryJson(1, "Ash", 50)})});
  open(m);
  waitFor([&] { return loaded(); });
  EXPECT_EQ(text("syncHint"), "Your attacks show up here after the next sync, within about five minutes.");
}

TEST_F(LeaderboardViewTest, WhileNothingIsCachedTheBoardAreaShowsLoadingThenTheFailureAndRefreshWaits) {
  GameViewModel& m = make();
  server.answer("GET v1/leaderboard", {.delay = 3, .unreachable = true});
  open(m);
  waitFor([&] { return !server.requests.empty(); });
  EXPECT_TRUE(shown("leaderboardLoading"));
  EXPECT_FALSE(button("refreshButton")->isEnabled());
  clock.advance(4);
  waitFor([&] { return !view->state().loading.peek(); });
  EXPECT_FALSE(shown("leaderboardLoading"));
  EXPECT_EQ(text("leaderboardFailed"),
            "Can't reach the leaderboard. Your attacks are saved and will count later.");
  EXPECT_TRUE(button("refreshButton")->isEnabled());
  EXPECT_EQ(button("refreshButton")->accessibleName(), "Refresh leaderboard");
  EXPECT_EQ(button("refreshButton")->toolTip(), "Refresh");
  EXPECT_EQ(text("testServerLine"), "Test server: game.test");
  shot("ranks-failed");
}

TEST_F(LeaderboardViewTest, WithoutAStoreOnlyTheHeaderAndTheOffTextShow) {
  GameViewModel& m = make(false);
  open(m);
  settle();
  EXPECT_EQ(text("leaderboardTitle"), "Leaderboard");
  EXPECT_EQ(text("leaderboardOff"), "The leaderboard is off in this build.");
  EXPECT_FALSE(shown("leaderboardSubtitle"));
  EXPECT_FALSE(shown("LeaderboardUsernamePanel"));
  EXPECT_FALSE(shown("playerBoard"));
  EXPECT_EQ(server.count("GET v1/leaderboard"), 0u);
  shot("ranks-off");
}

TEST_F(LeaderboardViewTest, TheGuildNoticeShowsUntilItsOKIsPressed) {
  GameViewModel& m = make();
  server.answer("GET v1/leaderboard", {.body = boardJson(twenty())});
  m.leaderboardGroups->notice.set("You're no longer in Night Owls.");
  open(m);
  waitFor([&] { return loaded(); });
  EXPECT_EQ(text("guildNoticeText"), "You're no longer in Night Owls.");
  shot("ranks-guild-notice");
  click("guildNoticeOK");
  EXPECT_EQ(m.leaderboardGroups->notice.peek(), std::nullopt);
  EXPECT_FALSE(shown("guildNotice"));
}

TEST_F(LeaderboardViewTest, AnOpenedInvitationLandsInTheJoinPanelsPlaceAndCancelReturnsToTheBoard) {
  GameViewModel& m = make();
  m.featureFlags->values.set({{"workspaces", FlagValue(true)}});
  ASSERT_TRUE(m.leaderboardGroups->handleJoinLink(*WebURL::parse("tarnwick://join/K7M2QX9P")));
  open(m);
  EXPECT_EQ(view->state().panel.peek(), LeaderboardGroupPanel::join("K7M2QX9P"));
  EXPECT_TRUE(shown("JoinGroupPanel"));
  EXPECT_EQ(m.leaderboardGroups->pendingJoinCode.peek(), std::nullopt);
  shot("ranks-join-panel");
  click("panelClose");
  EXPECT_TRUE(shown("leaderboardHeader"));
}


LeaderboardGroup ownedGuild(const std::string& id, const std::string& name, std::int64_t members = 3) {
  LeaderboardGroup group = guild(id, name, std::nullopt, std::nullopt, members);
  group.role = LeaderboardGroup::Role::owner;
  return group;
}

TEST_F(LeaderboardViewTest, TheSwitcherListsGlobalAndTheGuildsPicksABoardAndOpensTheGuildPanels) {
  GameViewModel& m = make();
  signIn(m);
  guildsOn(m, {guild("g1", "Night Owls"), ownedGuild("g2", "Tea Club")});
  m.featureFlags->values.set({{"workspaces", FlagValue(true)}, {"workspace-teams", FlagValue(true)}});
  m.leaderboardGroups->selection.set(LeaderboardGroups::Board::global());
  server.answer("GET v1/leaderboard", {.body = boardJson(twenty())});
  server.answer("GET v1/groups/g2/leaderboard", {.body = boardJson({entryJson(1, "Rowan", 300, true)})});
  open(m);
  waitFor([&] { return loaded(); });

  QAbstractButton* switcher = button("boardSwitcher");
  ASSERT_NE(switcher, nullptr);
  EXPECT_FALSE(shown("leaderboardTitle"));  // the switcher is the title
  EXPECT_EQ(switcher->text(), "Global");
  EXPECT_EQ(switcher->accessibleName(), "Leaderboard: Global");
  EXPECT_EQ(switcher->toolTip(), "Switch leaderboard");
  EXPECT_EQ(menuEntries(switcher),
            (std::vector<std::string>{"Global ✓", "Night Owls", "Tea Club", "—", "New Guild…", "Join with Code…"}));
  menuShot("ranks-switcher-open", switcher);

  // Global again: stored again, nothing reloads.
  const std::size_t before = server.requests.size();
  action(switcher, "board:global")->trigger();
  settle();
  EXPECT_EQ(server.requests.size(), before);

  action(switcher, "board:g2")->trigger();
  waitFor([&] { return view->state().currentBoard().has_value() && !view->state().loading.peek(); });
  EXPECT_EQ(m.leaderboardGroups->selection.peek(), LeaderboardGroups::Board::group("g2"));
  switcher = button("boardSwitcher");
  EXPECT_EQ(switcher->accessibleName(), "Leaderboard: Tea Club");
  EXPECT_EQ(menuEntries(switcher), (std::vector<std::string>{"Global", "Night Owls", "Tea Club ✓", "—", "New Guild…",
                                                             "Join with Code…", "New Clan in Tea Club…"}));
  action(switcher, "newClan")->trigger();
  settle();
  EXPECT_EQ(view->state().panel.peek(), LeaderboardGroupPanel::createTeam("g2"));
  EXPECT_TRUE(shown("CreateTeamPanel"));
  click("panelClose");
  action(button("boardSwitcher"), "newGuild")->trigger();
  settle();
  EXPECT_TRUE(shown("CreateGroupPanel"));
  click("panelClose");
  action(button("boardSwitcher"), "joinWithCode")->trigger();
  settle();
  EXPECT_EQ(view->state().panel.peek(), LeaderboardGroupPanel::join(""));
  EXPECT_TRUE(shown("JoinGroupPanel"));
}

TEST_F(LeaderboardViewTest, ThePeriodTabsAndTheModeFilterChooseTheBoardAndTheLineSaysWhenItResets) {
  GameViewModel& m = make();
  signIn(m);
  store.setString(kLeaderboardModeKey, "Raid");  // not a mode: all modes until the next choice
  Json board = boardJson(twenty());
  board["season"] = "2026-W52";
  board["endsAt"] = formatServerDate(clock.now().addingSeconds(3 * 86400 + 60));
  server.answer("GET v1/leaderboard", {.body = board});
  open(m);
  waitFor([&] { return loaded(); });

  auto* tabs = screen()->findChild<QWidget*>("BoardTabs");
  ASSERT_NE(tabs, nullptr);
  EXPECT_EQ(tabs->accessibleName(), "Period");
  ASSERT_NE(tab("Week"), nullptr);
  EXPECT_TRUE(tab("Week")->isChecked());
  EXPECT_FALSE(tab("Today")->isChecked());
  EXPECT_FALSE(tab("All-time")->isChecked());
  EXPECT_EQ(text("periodTitle"), "Week 52");
  EXPECT_EQ(text("resetText"), "Resets in 3 days");
  QAbstractButton* mode = button("modeMenu");
  EXPECT_EQ(mode->text(), "All modes");
  EXPECT_EQ(mode->accessibleName(), "Mode: All modes");
  EXPECT_EQ(mode->toolTip(), "Filter by mode");
  EXPECT_EQ(menuEntries(mode), (std::vector<std::string>{"All modes ✓", "Classic", "Raid"}));
  shot("ranks-period-line");
  menuShot("ranks-mode-open", mode);

  tab("Today")->click();
  waitFor([&] { return loaded() && lastBoardRequest().url.find("period=daily") != std::string::npos; });
  EXPECT_EQ(store.stringValue(kLeaderboardPeriodKey), "daily");
  EXPECT_EQ(store.stringValue(kLeaderboardModeKey), "all");  // the unrecognised text gave way
  EXPECT_TRUE(tab("Today")->isChecked());
  EXPECT_FALSE(tab("Week")->isChecked());

  action(button("modeMenu"), "mode:classic")->trigger();
  waitFor([&] { return loaded() && lastBoardRequest().url.find("mode=classic") != std::string::npos; });
  EXPECT_EQ(store.stringValue(kLeaderboardModeKey), "classic");
  EXPECT_EQ(store.stringValue(kLeaderboardPeriodKey), "daily");
  EXPECT_EQ(button("modeMenu")->text(), "Classic");
  EXPECT_EQ(button("modeMenu")->accessibleName(), "Mode: Classic");

  // An end that is no date leaves the line without a reset time.
  board["endsAt"] = "soon";
  server.answer("GET v1/leaderboard", {.body = board});
  click("refreshButton");
  waitFor([&] { return loaded(); });
  EXPECT_TRUE(shown("periodLine"));
  EXPECT_FALSE(shown("resetText"));
}

TEST_F(LeaderboardViewTest, AGuildOfOneShowsItsCodeWhichOpensTheInvitePanelAndTheRowGoesAtTwoMembers) {
  GameViewModel& m = make();
  signIn(m);
  guildsOn(m, {guild("g1", "Night Owls", std::nullopt, std::nullopt, 1)});
  m.leaderboardGroups->selection.set(LeaderboardGroups::Board::group("g1"));
  server.answer("GET v1/groups/g1/leaderboard", {.body = boardJson({entryJson(1, "Rowan", 300, true)})});
  open(m);
  waitFor([&] { return view->state().currentBoard().has_value() && !view->state().loading.peek(); });
  EXPECT_EQ(text("inviteRowText"), "Just you so far. Share the link in your team chat.");
  QAbstractButton* code = button("inviteCode");
  ASSERT_NE(code, nullptr);
  EXPECT_EQ(code->text(), "K7M2-QX9P");
  EXPECT_EQ(code->accessibleName(), "Invite code, show sharing options");
  shot("ranks-invite-row");
  click("inviteCode");
  EXPECT_EQ(view->state().panel.peek(), LeaderboardGroupPanel::invite("g1"));
  EXPECT_TRUE(shown("InviteGroupPanel"));
  click("panelClose");
  m.leaderboardGroups->groups.set({guild("g1", "Night Owls", std::nullopt, std::nullopt, 2)});
  settle();
  EXPECT_FALSE(shown("inviteRow"));
}

TEST_F(LeaderboardViewTest, TheStandingCardFollowsTheModelAndGotItPutsItAway) {
  GameViewModel& m = make();
  server.answer("GET v1/leaderboard", {.body = boardJson(twenty())});
  m.applyLeaderboardStanding({LeaderboardStanding::State::warned, 2, std::nullopt});
  open(m);
  waitFor([&] { return loaded(); });
  EXPECT_EQ(text("standingTitle"), "Some of your input looked automated");
  EXPECT_EQ(screen()->findChild<QWidget*>("StandingCard")->accessibleName(), "Some of your input looked automated");
  // The card sits under the header, above the board.
  EXPECT_LT(screen()->findChild<QWidget*>("StandingCard")->y(), screen()->findChild<QWidget*>("BoardTabs")->y());
  shot("ranks-standing-warned");
  click("standingGotIt");
  EXPECT_EQ(m.dismissedStanding.peek(), "warned:2");
  EXPECT_FALSE(shown("StandingCard"));
  m.applyLeaderboardStanding({LeaderboardStanding::State::warned, 3, std::nullopt});
  settle();
  EXPECT_TRUE(shown("StandingCard"));
  m.applyLeaderboardStanding({LeaderboardStanding::State::suspended, 4, "2025-06-03T00:00:00Z"});
  settle();
  EXPECT_EQ(text("standingTitle"), "Your scores are hidden this week");
  EXPECT_NE(text("standingMessage").toStdString().find(" until "), std::string::npos);
  shot("ranks-standing-suspended");
}

TEST_F(LeaderboardViewTest, TheJumpBarShowsWhileTheOwnRowIsOutOfViewAndGlidesItToTheMiddle) {
  GameViewModel& m = make();
  signIn(m);
  std::vector<Json> entries;
  for (int rank = 1; rank <= 60; ++rank)
    entries.push_back(entryJson(rank, rank == 40 ? "Rowan" : "Player " + std::to_string(rank), 90000 - rank * 700,
                                rank == 40));
  server.answer("GET v1/leaderboard", {.body = boardJson(entries, entries[39])});
  open(m);
  waitFor([&] { return loaded() && shown("jumpBar"); });
  EXPECT_TRUE(view->state().myRowHidden.peek());
  QAbstractButton* bar = button("jumpBar");
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->toolTip(), "Jump to your rank");
  EXPECT_EQ(bar->accessibleDescription(), "Scrolls the leaderboard to your row");
  EXPECT_EQ(bar->findChild<QLabel*>("rank")->text(), "#40");
  // Outside the scrolled content.
  auto* scroll = screen()->findChild<QScrollArea*>("leaderboardScroll");
  EXPECT_FALSE(scroll->widget()->isAncestorOf(bar));
  EXPECT_GE(bar->mapTo(screen(), QPoint(0, 0)).y(), scroll->geometry().bottom());
  shot("ranks-jump-bar");

  bar->click();
  waitFor([&] { return !shown("jumpBar") && scroll->verticalScrollBar()->value() > 0; });
  // Let the glide finish.
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(400);
  while (std::chrono::steady_clock::now() < until) {
    settle();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  QWidget* mine = screen()->findChild<QWidget*>("myRow");
  const int centre = mine->mapTo(scroll->viewport(), QPoint(0, mine->height() / 2)).y();
  EXPECT_NEAR(centre, scroll->viewport()->height() / 2, 2);
  EXPECT_FALSE(view->state().myRowHidden.peek());
  EXPECT_FALSE(shown("jumpBar"));
  shot("ranks-after-jump");

  // Scrolled back to the top the bar returns; an open panel takes it away.
  scroll->verticalScrollBar()->setValue(0);
  waitFor([&] { return shown("jumpBar"); });
  view->state().showPanel(LeaderboardGroupPanel::create());
  settle();
  EXPECT_FALSE(shown("jumpBar"));
}

TEST_F(LeaderboardViewTest, AnEmptyBoardNeverShowsTheJumpBar) {
  GameViewModel& m = make();
  signIn(m);
  server.answer("GET v1/leaderboard", {.body = boardJson({}, entryJson(900, "Rowan", 0, true))});
  open(m);
  waitFor([&] { return loaded(); });
  view->state().myRowHidden.set(true);  // whatever a probe said
  settle();
  EXPECT_FALSE(shown("jumpBar"));
}

}  // namespace
}  // namespace tarnwick::leaderboard

namespace tarnwick::leaderboard {
namespace {

TEST(LeaderboardSymbolsTest, EverySymbolTheTabShowsHasADrawing) {
  for (const char* name : {"arrow.clockwise", "ellipsis.circle", "testtube.2", "arrow.up", "arrow.down"})
    EXPECT_TRUE(ui::hasSymbol(name)) << name;
}

TEST(BoardChipTest, ATapRunsItsActionAndTheChipKeepsShowingTheChoiceItWasGiven) {
  testing_app::qtApp();
  for (bool selected : {false, true}) {
    int taps = 0;
    BoardChip chip({.title = "Everyone", .icon = std::nullopt, .selected = selected, .prompt = false,
                    .action = [&] { ++taps; }});
    EXPECT_EQ(chip.isChecked(), selected);  // what accessibility reads as selected
    chip.click();
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(chip.isChecked(), selected);
    EXPECT_EQ(chip.accessibleName(), "Everyone");
  }
  // An icon widens the chip by its 9 points and the gap of 4.
  BoardChip plain({.title = "Pick your clan", .icon = std::nullopt, .selected = false, .prompt = true, .action = {}});
  BoardChip iconed({.title = "Pick your clan", .icon = "plus", .selected = false, .prompt = true, .action = {}});
  EXPECT_EQ(iconed.sizeHint().width() - plain.sizeHint().width(), 13);
}

}  // namespace
}  // namespace tarnwick::leaderboard
