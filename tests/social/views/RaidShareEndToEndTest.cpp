// A new player shares a cleared raid run from its run end against the local
// test game server: the name is asked for and registered, the link shown and
// copied, and the posted payload is the raid's.
#include <gtest/gtest.h>

#include <QLineEdit>

#include "common/RunAsync.h"
#include "common/server/TestGameServer.h"
#include "common/server/TestHttpsServer.h"
#include "common/server/TestServerService.h"
#include "mainwindow/views/ScreenTestFixture.h"
#include "model/RaidRuns.h"
#include "raid/views/RunEndView.h"
#include "server/FeatureFlags.h"
#include "server/HttpTransport.h"
#include "ui/share/Pasteboard.h"

namespace tarnwick::social::views {
namespace {

class RaidShareEndToEndTest : public mainwindow::testing_screens::ScreenTest {
 protected:
  void TearDown() override {
    view.reset();
    ScreenTest::TearDown();
    for (const std::string& refusal : game.refusals()) ADD_FAILURE() << "the server refused " << refusal;
  }
  QWidget* screen() const override { return view.get(); }

  // A player who never registered, at the end of a cleared full run, with
  // the server answering "share-runs".
  GameViewModel& clearedRun() {
    game.flags.answerFlags({{"share-runs", true}});
    store.setString("Mirefold.mode", "roguelike");
    GameViewModel::Arguments args = arguments(&store);
    args.leaderboard = testing::serviceOnTestServer(clock, server, transport, std::make_shared<InMemoryTokenStore>(), &store);
    GameViewModel& m = build(std::move(args));
    m.featureFlags->values.set({{"share-runs", FlagValue(true)}});
    m.runStorage = testing_model::fightingRun();
    m.runStorage->phase = RoguelikeRun::Phase::cleared;
    m.runStorage->wins = 15;
    m.hasRun.set(true);
    m.runChanged();
    return m;
  }
  bool waitFor(const std::function<bool()>& done) {
    return testing::runUntil(clock, [&] {
      settle();
      return done();
    }, 30);
  }

  testing::TestHttpsServer server;
  testing::TestGameServer game{server};
  HttpTransport transport{clock, {.extraCaFile = server.caFile().string()}};
  std::unique_ptr<ui::RunEndStageView> view;
};

TEST_F(RaidShareEndToEndTest, ANewPlayerSharesTheClearedRunFromItsEndAndCopiesItsLink) {
  GameViewModel& m = clearedRun();
  view = std::make_unique<ui::RunEndStageView>(m, *m.activeRun());
  present(*view, QSize(452, 640));
  ASSERT_NE(view->view()->shareBlock(), nullptr);
  ASSERT_EQ(count("RunShareSection"), 1);

  click("shareVictory");
  auto* field = view->findChild<QLineEdit*>("shareUsername");
  ASSERT_NE(field, nullptr);
  field->setText("Ann Lee");
  settle();
  click("sharePromptButton");
  ASSERT_TRUE(waitFor([&] { return shown("shareLink"); })) << text("shareError").toStdString();

  const std::vector<testing::TestShareRoute::Share> shares = game.shares.shares();
  ASSERT_EQ(shares.size(), 1u);
  ASSERT_TRUE(m.sharedRunLink.peek());
  EXPECT_EQ(m.sharedRunLink.peek()->url.text, shares[0].url);
  const Json body = Json::parse(shares[0].body);
  EXPECT_NE(body.value("mode", ""), "classic");
  shot("90-run-end-shared", view->findChild<QWidget*>("shareLink"));

  click("shareCopy");
  EXPECT_EQ(ui::Pasteboard::shared().text(), shares[0].url);
}

}  // namespace
}  // namespace tarnwick::social::views
