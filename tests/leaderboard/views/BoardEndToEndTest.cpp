// The Ranks tab's board controls against the local test game server over
// verified https: the switcher lists the guild the player made there, the
// period tabs and mode filter fetch the chosen board, the line tells when it
// resets, and a batch reply that warns brings the standing card.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QMenu>

#include <memory>

#include "common/RunAsync.h"
#include "common/server/TestGameServer.h"
#include "common/server/TestHttpsServer.h"
#include "common/server/TestServerService.h"
#include "leaderboard/views/LeaderboardView.h"
#include "mainwindow/views/ScreenTestFixture.h"
#include "server/HttpTransport.h"
#include "server/LeaderboardBatcher.h"
#include "server/ServerDate.h"

namespace tarnwick::leaderboard {
namespace {

class BoardEndToEndTest : public mainwindow::testing_screens::ScreenTest {
 protected:
  void TearDown() override {
    view.reset();
    ScreenTest::TearDown();
    for (const std::string& refusal : game.refusals()) ADD_FAILURE() << "the server refused " << refusal;
  }
  QWidget* screen() const override { return view.get(); }

  // A registered install on the test server.
  GameViewModel& install() {
    GameViewModel::Arguments args = arguments(&store);
    args.leaderboard = testing::serviceOnTestServer(clock, server, transport, tokens, &store);
    args.releaseChannel = std::nullopt;
    GameViewModel& m = build(std::move(args));
    mainwindow::testing_screens::playingTheKnight(m);
    const std::string token = game.addPlayer("Rowan");
    tokens->save(token);
    m.leaderboardAccount.set(LeaderboardAccount{game.playerWithToken(token)->id, "Rowan"});
    return m;
  }
  bool waitFor(const std::function<bool()>& done) {
    return testing::runUntil(clock, [&] {
      settle();
      return done();
    });
  }
  QAction* action(const char* menuButton, const char* name) {
    QAbstractButton* b = button(menuButton);
    return b ? b->findChild<QMenu*>()->findChild<QAction*>(name) : nullptr;
  }
  bool finish(Async<void> task) {
    bool ended = false;
    TaskScope scope(clock);
    scope.spawn([](Async<void> inner, bool& done) -> Async<void> {
      co_await std::move(inner);
      done = true;
    }(std::move(task), ended));
    return waitFor([&] { return ended; });
  }
  bool boardShown() const { return view && view->state().currentBoard().has_value() && !view->state().loading.peek(); }

  testing::TestHttpsServer server;
  testing::TestGameServer game{server};
  HttpTransport transport{clock, {.extraCaFile = server.caFile().string()}};
  std::shared_ptr<InMemoryTokenStore> tokens = std::make_shared<InMemoryTokenStore>();
  std::unique_ptr<LeaderboardView> view;
};

TEST_F(BoardEndToEndTest, APlayerSwitchesToTheirGuildPicksPeriodAndModeAndSeesTheWarningAfterAnUpload) {
  game.flags.answerFlags({{"workspaces", true}, {"workspace-teams", true}});
  const std::string endsAt = formatServerDate(clock.now().addingSeconds(86400 + 60));
  game.boards.setBoard("season", "all", {{"period", "season"}, {"mode", "all"}, {"season", "2026-W52"},
                                         {"endsAt", endsAt}, {"entries", nlohmann::json::array()}});
  GameViewModel& m = install();
  const auto made = testing::runToEnd(clock, m.leaderboard->createGroup("Tea Club"));
  ASSERT_TRUE(made && *made);
  const std::string guildID = (**made).id;
  const std::string guildAction = "board:" + guildID;

  // What the online services fetch at launch: the flags and the guild list.
  ASSERT_TRUE(finish(m.featureFlags->refresh(m.flagContext())));
  ASSERT_TRUE(finish(m.leaderboardGroups->refresh()));

  view = std::make_unique<LeaderboardView>(m);
  present(*view, QSize(440, 620));
  // The player's first guild became the board.
  ASSERT_TRUE(waitFor([&] { return boardShown() && button("boardSwitcher"); }));
  EXPECT_EQ(button("boardSwitcher")->text(), "Tea Club");
  action("boardSwitcher", "board:global")->trigger();
  ASSERT_TRUE(waitFor([&] { return boardShown() && button("boardSwitcher")->text() == "Global"; }));
  EXPECT_EQ(text("resetText"), "Resets tomorrow");

  action("boardSwitcher", guildAction.c_str())->trigger();
  ASSERT_TRUE(waitFor([&] { return boardShown() && button("boardSwitcher")->text() == "Tea Club"; }));
  EXPECT_TRUE(shown("inviteRow"));  // a guild of one
  EXPECT_NE(action("boardSwitcher", "newClan"), nullptr);  // its owner, with clans on

  for (QAbstractButton* tab : screen()->findChildren<QAbstractButton*>("boardTab"))
    if (tab->text() == "Today") tab->click();
  ASSERT_TRUE(waitFor([&] {
    return boardShown() && view->state().currentBoard()->period == LeaderboardPeriod::daily;
  }));
  action("modeMenu", "mode:raid")->trigger();
  ASSERT_TRUE(waitFor([&] {
    return boardShown() && view->state().currentBoard()->mode == LeaderboardBoardMode::raid;
  }));
  EXPECT_EQ(button("modeMenu")->text(), "Raid");
  EXPECT_EQ(view->state().boardKey(), guildID + ":daily:raid");

  // The standalone server never warns; this one is told to.
  EXPECT_FALSE(shown("StandingCard"));
  game.batches.setStanding(R"({"state":"warned","strikes":2})");
  m.leaderboardBatcher->recordAttack(clock.now(), LeaderboardMode::classic);
  m.leaderboardBatcher->openAttacks = 4;
  m.leaderboardBatcher->closeWindow();
  ASSERT_TRUE(finish(m.uploadLeaderboardBatches()));
  ASSERT_TRUE(waitFor([&] { return shown("StandingCard"); }));
  EXPECT_EQ(text("standingTitle"), "Some of your input looked automated");
}

}  // namespace
}  // namespace tarnwick::leaderboard
