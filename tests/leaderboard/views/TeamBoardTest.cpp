// The clans of a guild board on the Ranks tab, over a fake game server in
// virtual time: the scope chips, the clan race, a clan's board with its
// header and cut line, the weekly recap card, the clan picker and the
// new-clan panel.
//
// Pictures of each state, into a folder of the reader's choice:
//   TARNWICK_SHOTS=<folder> QT_QPA_PLATFORM=xcb xvfb-run -a build/tarnwick_tests_leaderboard_qt --gtest_filter='Team*'
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "leaderboard/LeaderboardViewFixture.h"
#include "leaderboard/views/CreateTeamPanel.h"
#include "leaderboard/views/GroupPanelParts.h"
#include "leaderboard/views/LeaderboardRows.h"
#include "leaderboard/views/LeaderboardView.h"
#include "leaderboard/views/TeamBoardParts.h"
#include "leaderboard/views/TeamPickerPanel.h"
#include "mainwindow/views/ScreenTestFixture.h"
#include "mainwindow/views/SettingsControls.h"
#include "model/GameViewModel.h"
#include "model/OnlineFixture.h"
#include "raid/views/PixelControls.h"
#include "ui/share/ShareService.h"
#include "ui/symbols/Symbols.h"

namespace tarnwick::leaderboard {
namespace {

using testing_leaderboard::boardJson;
using testing_leaderboard::entryJson;
using testing_leaderboard::guild;

class RecordingShare final : public ui::ShareService {
 public:
  void shareText(const std::string& text, QWidget*) override { texts.push_back(text); }
  void shareLink(const std::string& url, QWidget*) override { texts.push_back(url); }
  std::vector<std::string> texts;
};

const std::vector<LeaderboardTeam> kClans = {{"c1", "North", 6}, {"c2", "South", 3}};

Json guildJson(const LeaderboardGroup& group) {
  Json one;
  toJson(one, group);
  return one;
}

Json standingJson(std::int64_t rank, const std::string& id, const std::string& name, std::int64_t members,
                  std::int64_t score, bool isMine) {
  return {{"rank", rank}, {"id", id}, {"name", name}, {"members", members}, {"counted", std::min<std::int64_t>(members, 5)},
          {"score", score}, {"isMine", isMine}};
}

Json standingsJson(std::vector<Json> entries) {
  return {{"period", "season"}, {"mode", "all"}, {"season", "2026-W52"}, {"countedPerTeam", 5}, {"entries", entries}};
}

std::vector<Json> sixPlayers() {
  std::vector<Json> entries;
  for (int rank = 1; rank <= 6; ++rank) entries.push_back(entryJson(rank, "Player " + std::to_string(rank), 700 - rank * 100));
  return entries;
}

class TeamBoardTest : public mainwindow::testing_screens::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    ui::ShareService::setShared(&share);
  }
  void TearDown() override {
    view.reset();
    settle();
    ScreenTest::TearDown();
    ui::ShareService::setShared(nullptr);
  }
  QWidget* screen() const override { return view.get(); }

  GameViewModel& make() {
    GameViewModel::Arguments args = arguments(&store);
    args.leaderboard = testing_model::serviceOf(clock, server, &store, tokens);
    GameViewModel& m = build(std::move(args));
    mainwindow::testing_screens::playingTheKnight(m);
    server.addPlayer("p-1", "Rowan", "token-p-1");
    tokens->save("token-p-1");
    m.leaderboardAccount.set(LeaderboardAccount{"p-1", "Rowan"});
    m.featureFlags->values.set({{"workspaces", FlagValue(true)}, {"workspace-teams", FlagValue(true)}});
    return m;
  }
  // The guild cached, listed by the server and selected.
  void select(GameViewModel& m, const LeaderboardGroup& group) {
    m.leaderboardGroups->groups.set({group});
    server.answer("GET v1/groups", {.body = {{"groups", Json::array({guildJson(group)})}}});
    m.leaderboardGroups->selection.set(LeaderboardGroups::Board::group(group.id));
  }
  LeaderboardView& open(GameViewModel& m, QSize size = QSize(440, 620)) {
    view = std::make_unique<LeaderboardView>(m);
    present(*view, size);
    return *view;
  }
  // Waits with the virtual clock moving on a quarter second a turn: a
  // request may reach the fake server some turns after the press, so its
  // delayed answer falls due later than the press's time plus the delay.
  template <class Done>
  void waitAdvancing(Done done) {
    waitFor([&] {
      clock.advance(0.25);
      return done();
    });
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
  void waitForBoard() {
    waitFor([&] {
      return !view->state().loading.peek() &&
             (view->state().currentBoard().has_value() || view->state().currentStandings().has_value());
    });
  }
  template <class W>
  W* find(const char* name) const {
    return view ? view->findChild<W*>(name) : nullptr;
  }
  std::vector<QWidget*> shownAll(const char* name) const {
    std::vector<QWidget*> out;
    for (QWidget* w : screen()->findChildren<QWidget*>(name))
      if (w->isVisibleTo(screen())) out.push_back(w);
    return out;
  }
  void pressEscape(QWidget* on) {
    view->activateWindow();
    waitFor([&] { return view->isActiveWindow(); });
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(on, &escape);
    settle();
  }

  testing_model::FakeGameServer server{clock};
  std::shared_ptr<InMemoryTokenStore> tokens = std::make_shared<InMemoryTokenStore>();
  RecordingShare share;
  std::unique_ptr<LeaderboardView> view;
};

TEST_F(TeamBoardTest, TheClanRaceListsTheClansARowOpensItsBoardWithHeaderAndCutLineAndBackReturns) {
  GameViewModel& m = make();
  select(m, guild("g1", "Night Owls", kClans, "c1", 9));
  server.answer("GET v1/groups/g1/teams/leaderboard",
                {.body = standingsJson({standingJson(1, "c2", "South", 3, 1500, false),
                                        standingJson(2, "c1", "North", 6, 1200, true)})});
  server.answer("GET v1/groups/g1/teams/c2/leaderboard", {.body = boardJson(sixPlayers())});
  server.answer("GET v1/groups/g1/leaderboard", {.body = boardJson(sixPlayers())});
  open(m);
  view->state().scope.set(LeaderboardScope::teams());
  waitForBoard();

  auto* chips = find<ScopeChips>("ScopeChips");
  ASSERT_NE(chips, nullptr);
  EXPECT_EQ(chips->accessibleName(), "Show");
  EXPECT_FALSE(chips->chip(0)->isChecked());
  EXPECT_TRUE(chips->chip(1)->isChecked());  // what accessibility reads as selected
  EXPECT_EQ(chips->chip(2)->text(), "North");
  // Under the period tabs.
  EXPECT_GT(chips->y(), find<QWidget>("BoardTabs")->y());

  ASSERT_EQ(shownAll("TeamStandingRow").size(), 1u);
  auto* south = static_cast<QAbstractButton*>(shownAll("TeamStandingRow")[0]);
  auto* north = find<QAbstractButton>("myTeamRow");
  ASSERT_NE(north, nullptr);
  EXPECT_EQ(south->accessibleDescription(), "Shows South's players");
  EXPECT_EQ(north->findChild<QLabel*>("yourTeam")->text(), "YOUR TEAM");
  EXPECT_EQ(north->findChild<mainwindow::ElidedLabel*>("teamDetail")->fullText().toStdString(),
            "Best 5 of 6 \u00B7 " + formatGroupedInteger(300, currentLocaleId()) + " behind South");
  // The gap shows on the player's own clan only.
  EXPECT_EQ(south->findChild<mainwindow::ElidedLabel*>("teamDetail")->fullText(), "3 players");
  EXPECT_EQ(text("standingsFooter"),
            "Each clan counts its best 5 players this week, so a quiet stretch never pulls a clan down.");
  EXPECT_TRUE(shown("periodLine"));
  // The jump bar never shows on the clan race, whatever a probe said.
  view->state().myRowHidden.set(true);
  settle();
  EXPECT_FALSE(shown("jumpBar"));
  shot("clans-race");

  south->click();
  EXPECT_EQ(view->state().scope.peek(), LeaderboardScope::team("c2"));
  waitForBoard();
  auto* header = find<TeamBoardHeader>("TeamBoardHeader");
  ASSERT_NE(header, nullptr);
  EXPECT_EQ(header->findChild<mainwindow::ElidedLabel*>("teamBoardName")->fullText(), "South");
  EXPECT_EQ(header->findChild<QLabel*>("teamBoardMembers")->text(), "3 members");
  ASSERT_NE(header->joinButton(), nullptr);
  EXPECT_EQ(header->joinButton()->text(), "Switch to South");
  EXPECT_TRUE(find<ScopeChips>("ScopeChips")->chip(1)->isChecked());  // another clan's board is the race's
  // The cut line follows the fifth row and totals the first five (600+500+400+300+200).
  const std::vector<QWidget*> cuts = shownAll("TeamCutLine");
  ASSERT_EQ(cuts.size(), 1u);
  EXPECT_EQ(cuts[0]->accessibleName().toStdString(), "Best 5 make South's " + formatGroupedInteger(2000, currentLocaleId()));
  const std::vector<QWidget*> rows = shownAll("standingRow");
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_GT(cuts[0]->y(), rows[4]->y());
  EXPECT_LT(cuts[0]->y(), rows[5]->y());
  // A registered player missing from a clan's board gets no sync hint there.
  EXPECT_FALSE(shown("syncHint"));
  shot("clans-team-board");

  find<TeamBoardHeader>("TeamBoardHeader")->backButton()->click();
  settle();
  EXPECT_EQ(view->state().scope.peek(), LeaderboardScope::teams());

  // The join opens the picker; closing it, like any end of the picker,
  // shows the player's own clan, whose board has neither button.
  static_cast<QAbstractButton*>(shownAll("TeamStandingRow")[0])->click();
  waitForBoard();
  find<TeamBoardHeader>("TeamBoardHeader")->joinButton()->click();
  settle();
  EXPECT_EQ(view->state().panel.peek(), LeaderboardGroupPanel::pickTeam("g1"));
  EXPECT_TRUE(shown("TeamPickerPanel"));
  server.answer("GET v1/groups/g1/teams/c1/leaderboard", {.body = boardJson(sixPlayers())});
  click("panelClose");
  EXPECT_EQ(view->state().panel.peek(), std::nullopt);
  EXPECT_EQ(view->state().scope.peek(), LeaderboardScope::team("c1"));
  waitForBoard();
  header = find<TeamBoardHeader>("TeamBoardHeader");
  ASSERT_NE(header, nullptr);
  EXPECT_EQ(header->backButton(), nullptr);
  EXPECT_EQ(header->joinButton(), nullptr);
  EXPECT_TRUE(find<ScopeChips>("ScopeChips")->chip(2)->isChecked());

  // Everyone: the guild's board never has a cut line or a clan header.
  find<ScopeChips>("ScopeChips")->chip(0)->click();
  waitForBoard();
  EXPECT_EQ(view->state().scope.peek(), LeaderboardScope::everyone());
  EXPECT_TRUE(shownAll("TeamCutLine").empty());
  EXPECT_FALSE(shown("TeamBoardHeader"));
}

TEST_F(TeamBoardTest, AClanRaceWithoutScoresSaysSoAndAFailedOneSaysItCannotReachTheServer) {
  GameViewModel& m = make();
  select(m, guild("g1", "Night Owls", kClans));
  server.answer("GET v1/groups/g1/leaderboard", {.body = boardJson(sixPlayers())});
  server.answer("GET v1/groups/g1/teams/leaderboard",
                {.body = standingsJson({standingJson(1, "c1", "North", 6, 0, false),
                                        standingJson(2, "c2", "South", 3, 0, false)})});
  open(m);
  view->state().scope.set(LeaderboardScope::teams());
  waitForBoard();
  EXPECT_EQ(text("noTeamScored"), "No clan has scored this week yet. Start typing to put your clan on the board.");
  EXPECT_TRUE(shownAll("TeamStandingRow").empty());
  EXPECT_TRUE(shown("standingsFooter"));
  EXPECT_FALSE(shown("guildNotice"));
  // Without a clan the third chip is the prompt.
  auto* prompt = find<ScopeChips>("ScopeChips")->chip(2);
  EXPECT_EQ(prompt->text(), "Pick your clan");
  EXPECT_FALSE(prompt->isChecked());
  shot("clans-race-empty");

  server.answer("GET v1/groups/g1/teams/leaderboard", {.unreachable = true});
  store.setString(kLeaderboardPeriodKey, "daily");
  view->state().savedPeriod.set("daily");
  waitFor([&] { return shown("leaderboardFailed"); });
  EXPECT_EQ(text("leaderboardFailed"), "Can't reach the leaderboard. Your attacks are saved and will count later.");
}

TEST_F(TeamBoardTest, ThePromptChipOpensThePickerWhoseJoinTakesThePlayerToTheClansBoard) {
  GameViewModel& m = make();
  const LeaderboardGroup noClan = guild("g1", "Night Owls", kClans);
  select(m, noClan);
  server.answer("GET v1/groups/g1/leaderboard", {.body = boardJson(sixPlayers())});
  open(m);
  waitForBoard();
  find<ScopeChips>("ScopeChips")->chip(2)->click();
  settle();
  EXPECT_EQ(view->state().panel.peek(), LeaderboardGroupPanel::pickTeam("g1"));
  auto* picker = find<TeamPickerPanel>("TeamPickerPanel");
  ASSERT_NE(picker, nullptr);
  EXPECT_EQ(picker->frame()->titleLabel()->fullText(), "Pick your clan");
  EXPECT_EQ(picker->frame()->closeButton()->text(), "Not now");
  EXPECT_EQ(picker->frame()->subtitleLabel()->text(),
            "Your score counts for one clan in Night Owls. Switch any time; your week comes with you.");
  ASSERT_EQ(picker->rows().size(), 2u);
  EXPECT_EQ(picker->newTeamButton(), nullptr);  // a member never adds a clan
  EXPECT_EQ(picker->joinButton()->text(), "Join clan");
  EXPECT_FALSE(picker->joinButton()->isEnabled());
  EXPECT_FALSE(picker->rows()[0]->isChecked());
  shot("clans-picker-none");

  picker->rows()[1]->click();
  EXPECT_TRUE(picker->rows()[1]->isChecked());  // chosen: the selected trait
  EXPECT_EQ(picker->joinButton()->text(), "Join South");
  EXPECT_TRUE(server.requests.empty() || server.count("POST v1/groups/g1/teams/c2/join") == 0);  // a tap sends nothing

  // A refused join says why and keeps the choice for another try.
  server.answer("POST v1/groups/g1/teams/c2/join", {.status = 403, .body = {{"_tag", "Forbidden"}}});
  picker->joinButton()->click();
  waitFor([&] { return picker->error().has_value() && !picker->isWorking(); });
  EXPECT_EQ(picker->errorLine()->text(), "Only the owner can do that.");
  EXPECT_TRUE(picker->errorLine()->isVisibleTo(view.get()));
  EXPECT_EQ(picker->choice(), "c2");
  EXPECT_TRUE(picker->joinButton()->isEnabled());
  EXPECT_EQ(view->state().panel.peek(), LeaderboardGroupPanel::pickTeam("g1"));
  shot("clans-picker-refused");

  LeaderboardGroup joined = noClan;
  joined.myTeamID = "c2";
  server.answer("POST v1/groups/g1/teams/c2/join", {.body = guildJson(joined), .delay = 1});
  server.answer("GET v1/groups/g1/teams/c2/leaderboard", {.body = boardJson(sixPlayers())});
  picker->joinButton()->click();
  settle();
  EXPECT_EQ(picker->joinButton()->text(), "Joining\u2026");
  EXPECT_FALSE(picker->joinButton()->isEnabled());
  EXPECT_FALSE(picker->errorLine()->isVisibleTo(view.get()));
  waitAdvancing([&] { return !view->state().panel.peek().has_value(); });
  // The clan as the refreshed guild holds it.
  EXPECT_EQ(m.leaderboardGroups->groups.peek().at(0).myTeamID, "c2");
  EXPECT_EQ(view->state().scope.peek(), LeaderboardScope::team("c2"));
  waitForBoard();
  EXPECT_TRUE(find<ScopeChips>("ScopeChips")->chip(2)->isChecked());
  EXPECT_EQ(find<ScopeChips>("ScopeChips")->chip(2)->text(), "South");
}

TEST_F(TeamBoardTest, AMembersOwnClanIsChosenAndCurrentAndTheOwnerMayAddAClan) {
  GameViewModel& m = make();
  LeaderboardGroup owned = guild("g1", "Night Owls", kClans, "c1");
  owned.role = LeaderboardGroup::Role::owner;
  select(m, owned);
  server.answer("GET v1/groups/g1/leaderboard", {.body = boardJson(sixPlayers())});
  open(m);
  view->state().showPanel(LeaderboardGroupPanel::pickTeam("g1"));
  settle();
  auto* picker = find<TeamPickerPanel>("TeamPickerPanel");
  ASSERT_NE(picker, nullptr);
  EXPECT_EQ(picker->frame()->titleLabel()->fullText(), "Switch clan");
  EXPECT_EQ(picker->frame()->closeButton()->text(), "Cancel");
  EXPECT_TRUE(picker->rows()[0]->isChecked());
  EXPECT_NE(picker->rows()[0]->findChild<QLabel*>("currentBadge"), nullptr);
  EXPECT_EQ(picker->rows()[1]->findChild<QLabel*>("currentBadge"), nullptr);
  EXPECT_EQ(picker->rows()[0]->findChild<QLabel*>("pickMembers")->text(), "6 members");
  EXPECT_EQ(picker->joinButton()->text(), "You're on North");
  EXPECT_FALSE(picker->joinButton()->isEnabled());
  ASSERT_NE(picker->newTeamButton(), nullptr);
  EXPECT_EQ(picker->newTeamButton()->text(), "New clan\u2026");
  shot("clans-picker-current");
  picker->rows()[1]->click();
  EXPECT_EQ(picker->joinButton()->text(), "Switch to South");
  EXPECT_FALSE(picker->rows()[0]->isChecked());
  picker->newTeamButton()->click();
  settle();
  EXPECT_EQ(view->state().panel.peek(), LeaderboardGroupPanel::createTeam("g1"));
  EXPECT_TRUE(shown("CreateTeamPanel"));

  // A guild without clans: an empty list, a disabled join, and for the owner "New clan…".
  owned.teams = std::vector<LeaderboardTeam>{};
  owned.myTeamID.reset();
  m.leaderboardGroups->groups.set({owned});
  view->state().showPanel(LeaderboardGroupPanel::pickTeam("g1"));
  settle();
  picker = find<TeamPickerPanel>("TeamPickerPanel");
  ASSERT_NE(picker, nullptr);
  EXPECT_TRUE(picker->rows().empty());
  EXPECT_FALSE(picker->joinButton()->isEnabled());
  EXPECT_NE(picker->newTeamButton(), nullptr);
}

TEST_F(TeamBoardTest, TheNewClanPanelChecksTheNameThenShowsTheClanRace) {
  GameViewModel& m = make();
  LeaderboardGroup owned = guild("g1", "Night Owls", std::vector<LeaderboardTeam>{{"c1", "Design", 1}, {"c2", "Sales", 2}});
  owned.role = LeaderboardGroup::Role::owner;
  select(m, owned);
  server.answer("GET v1/groups/g1/leaderboard", {.body = boardJson(sixPlayers())});
  open(m);
  waitForBoard();
  QAction* newClan = button("boardSwitcher")->findChild<QMenu*>()->findChild<QAction*>("newClan");
  ASSERT_NE(newClan, nullptr);
  newClan->trigger();
  settle();
  auto* panel = find<CreateTeamPanel>("CreateTeamPanel");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->frame()->titleLabel()->fullText(), "New clan in Night Owls");
  EXPECT_EQ(panel->frame()->closeButton()->text(), "Cancel");
  EXPECT_EQ(panel->nameField()->placeholderText(), "Design, Sales, Support\u2026");
  EXPECT_EQ(panel->noteLine()->text(), "Already here: Design, Sales.");
  EXPECT_FALSE(panel->createButton()->isEnabled());
  shot("clans-create-team");

  struct Case {
    QString name;
    const char* problem;
  };
  for (const Case& c : {Case{"   ", "Use at least 3 characters."}, Case{QString(33, 'a'), "Use at most 32 characters."},
                        Case{"-Ops", "Start with a letter or number."}}) {
    panel->nameField()->setText(c.name);
    EXPECT_EQ(panel->errorLine()->text(), c.problem);
    EXPECT_TRUE(panel->errorLine()->isVisibleTo(view.get()));
    EXPECT_FALSE(panel->noteLine()->isVisibleTo(view.get()));
    EXPECT_FALSE(panel->createButton()->isEnabled());
    emit panel->nameField()->returnPressed();  // Return does nothing
    settle();
    EXPECT_FALSE(panel->isWorking());
  }
  shot("clans-create-team-problem");
  panel->nameField()->clear();
  emit panel->nameField()->returnPressed();
  settle();
  EXPECT_EQ(server.count("POST v1/groups/g1/teams"), 0u);  // a refused name is never sent

  // A refusal keeps the name for another try.
  server.answer("POST v1/groups/g1/teams", {.status = 409, .body = {{"_tag", "Conflict"}, {"reason", "teams"}, {"limit", 8}}});
  panel->nameField()->setText("Support");
  emit panel->nameField()->returnPressed();
  waitFor([&] { return panel->error().has_value() && !panel->isWorking(); });
  EXPECT_EQ(panel->errorLine()->text(), "This guild has 8 clans already. Delete one to add another.");
  EXPECT_EQ(panel->nameField()->text(), "Support");
  EXPECT_TRUE(panel->createButton()->isEnabled());

  LeaderboardGroup grown = owned;
  grown.teams->push_back({"c3", "Support", 0});
  server.answer("POST v1/groups/g1/teams", {.body = guildJson(grown)});
  server.answer("GET v1/groups", {.body = {{"groups", Json::array({guildJson(grown)})}}});
  server.answer("GET v1/groups/g1/teams/leaderboard", {.body = standingsJson({})});
  panel->createButton()->click();
  waitFor([&] { return !view->state().panel.peek().has_value(); });
  EXPECT_EQ(m.leaderboardGroups->groups.peek().at(0), grown);
  EXPECT_EQ(view->state().scope.peek(), LeaderboardScope::teams());
  waitForBoard();
  EXPECT_TRUE(shown("teamStandings"));
}

TEST_F(TeamBoardTest, ACreationThatEndsAfterThePanelAndTheTabAreGoneStillStoresTheGuild) {
  GameViewModel& m = make();
  LeaderboardGroup owned = guild("g1", "Night Owls");
  owned.role = LeaderboardGroup::Role::owner;
  select(m, owned);
  server.answer("GET v1/groups/g1/leaderboard", {.body = boardJson(sixPlayers())});
  LeaderboardGroup grown = owned;
  grown.teams = std::vector<LeaderboardTeam>{{"c1", "Design", 0}};
  server.answer("POST v1/groups/g1/teams", {.body = guildJson(grown), .delay = 5});
  open(m);
  view->state().showPanel(LeaderboardGroupPanel::createTeam("g1"));
  settle();
  auto* panel = find<CreateTeamPanel>("CreateTeamPanel");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->noteLine()->text(), "Members then see Pick your clan on the Night Owls board.");
  panel->nameField()->setText("Design");
  panel->createButton()->click();
  settle();
  EXPECT_EQ(panel->createButton()->text(), "Creating\u2026");
  EXPECT_FALSE(panel->nameField()->isEnabled());
  click("panelClose");
  view.reset();
  settle();
  waitAdvancing([&] { return m.leaderboardGroups->groups.peek().at(0).teams.has_value(); });
  EXPECT_EQ(m.leaderboardGroups->groups.peek().at(0), grown);
}

TEST_F(TeamBoardTest, AJoinThatEndsAfterTheTabIsGoneStillStoresTheGuild) {
  GameViewModel& m = make();
  const LeaderboardGroup noClan = guild("g1", "Night Owls", kClans);
  select(m, noClan);
  server.answer("GET v1/groups/g1/leaderboard", {.body = boardJson(sixPlayers())});
  LeaderboardGroup joined = noClan;
  joined.myTeamID = "c1";
  server.answer("POST v1/groups/g1/teams/c1/join", {.body = guildJson(joined), .delay = 5});
  open(m);
  view->state().showPanel(LeaderboardGroupPanel::pickTeam("g1"));
  settle();
  auto* picker = find<TeamPickerPanel>("TeamPickerPanel");
  ASSERT_NE(picker, nullptr);
  picker->rows()[0]->click();
  picker->joinButton()->click();
  settle();
  view.reset();
  settle();
  waitAdvancing([&] { return m.leaderboardGroups->groups.peek().at(0).myTeamID.has_value(); });
  EXPECT_EQ(m.leaderboardGroups->groups.peek().at(0), joined);
}

LeaderboardRecap weekRecap() {
  return LeaderboardRecap{.season = "2026-W52",
                          .players = {{1, "Ash", 1300, false}, {2, "Rowan", 1250, true}, {3, "Bo", 900, false}},
                          .teams = {{1, "North", 2400, true}, {2, "South", 900, false}},
                          .teamCount = 2,
                          .myRank = 2,
                          .myTeamRank = 1};
}

TEST_F(TeamBoardTest, TheRecapCardSharesTheWeekAndGotItOrEscapePutsItAwayUntilNextWeek) {
  GameViewModel& m = make();
  select(m, guild("g1", "Night Owls", kClans, "c1", 9));
  server.answer("GET v1/groups/g1/leaderboard", {.body = boardJson(sixPlayers())});
  m.leaderboardGroups->recaps.set({{"g1", weekRecap()}});
  open(m, QSize(440, 760));
  waitForBoard();
  auto* card = find<RecapCard>("RecapCard");
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(text("recapHeadline"), "Your clan took Week 52");
  EXPECT_EQ(text("recapMargin").toStdString(), "North, by " + formatGroupedInteger(1500, currentLocaleId()) + " over South.");
  EXPECT_EQ(text("recapYourLine"), "You finished #2 of 9 \u00B7 North #1 of 2");
  EXPECT_TRUE(shown("recapTeams"));
  EXPECT_EQ(card->gotItButton()->accessibleDescription(), "Dismisses the recap until next week");
  // Over the period tabs.
  EXPECT_LT(card->y(), find<QWidget>("BoardTabs")->y());
  shot("clans-recap");

  card->shareButton()->click();
  ASSERT_EQ(share.texts.size(), 1u);
  EXPECT_EQ(share.texts[0], "Week 52 in Night Owls: North won the clan race and Ash topped the board. New week "
                            "starts now. (Tarnwick)");

  pressEscape(card->shareButton());
  waitFor([&] { return !m.leaderboardGroups->pendingRecap().has_value(); });
  EXPECT_TRUE(m.leaderboardGroups->recapsSeen.peek().contains(LeaderboardGroups::recapKey("g1", "2026-W52")));
  waitFor([&] { return !shown("RecapCard"); });
}

TEST_F(TeamBoardTest, WithClansOffTheRecapHasNoClanPartAndNoChipsShow) {
  GameViewModel& m = make();
  m.featureFlags->values.set({{"workspaces", FlagValue(true)}});
  select(m, guild("g1", "Night Owls", kClans, "c1", 9));
  server.answer("GET v1/groups/g1/leaderboard", {.body = boardJson(sixPlayers())});
  m.leaderboardGroups->recaps.set({{"g1", weekRecap()}});
  open(m);
  waitForBoard();
  ASSERT_TRUE(shown("RecapCard"));
  EXPECT_FALSE(shown("recapTeams"));
  EXPECT_EQ(text("recapHeadline"), "Ash took Week 52");
  EXPECT_EQ(text("recapYourLine"), "You finished #2 of 9");
  EXPECT_FALSE(shown("ScopeChips"));
  // Got it, with the motion the player allows, puts the card away.
  click("recapGotIt");
  waitFor([&] { return !shown("RecapCard"); });
  EXPECT_FALSE(m.leaderboardGroups->pendingRecap().has_value());
}

TEST(TeamRecapCardTest, GotItDismissesOnceAfterTheFadeEvenWhenTheCardIsDroppedMeanwhile) {
  testing_app::qtApp();
  const LeaderboardGroup group = guild("g1", "Night Owls", kClans, "c1", 9);
  const auto drain = [] {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(350);
    while (std::chrono::steady_clock::now() < until) {
      QCoreApplication::processEvents();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  };
  int dismissed = 0;
  {
    RecapCard card(group, weekRecap(), [&] { ++dismissed; }, [] { return false; });
    card.gotItButton()->click();
    card.gotItButton()->click();  // a second press while fading adds nothing
    EXPECT_EQ(dismissed, 0);      // the fade runs first
    drain();
    EXPECT_EQ(dismissed, 1);
  }
  drain();
  EXPECT_EQ(dismissed, 1);  // nothing more when the card goes afterwards

  dismissed = 0;
  auto dropped = std::make_unique<RecapCard>(group, weekRecap(), [&] { ++dismissed; }, [] { return false; });
  dropped->gotItButton()->click();
  dropped.reset();  // a rebuild drops the card in the middle of its fade
  drain();
  EXPECT_EQ(dismissed, 1);

  dismissed = 0;
  RecapCard still(group, weekRecap(), [&] { ++dismissed; }, [] { return true; });
  still.gotItButton()->click();
  EXPECT_EQ(dismissed, 1);  // with reduced motion, at once
}

TEST(TeamSymbolsTest, EverySymbolTheClanPartsShowHasADrawing) {
  testing_app::qtApp();
  for (const char* name : {"person.2.fill", "plus", "circle", "checkmark.circle.fill", "chevron.left", "chevron.right",
                           "square.and.arrow.up"}) {
    EXPECT_TRUE(ui::hasSymbol(name)) << name;
  }
}

}  // namespace
}  // namespace tarnwick::leaderboard
