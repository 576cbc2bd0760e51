// A brand-new player's first run, end to end through the window's own
// buttons over a real game model in virtual time, with the online services
// started as at launch against a game server that knows nobody: the hero
// setup, strikes until the first boss falls, the first kill's card put off
// with its "Not now"s (or "Keep raiding"). The battle tab stays and the join
// screen never shows, then or at the next launch; the invitation comes
// later, as its small card.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMouseEvent>

#include "battle/views/BattlefieldView.h"
#include "battle/views/StrikePanel.h"
#include "mainwindow/views/BossFightView.h"
#include "mainwindow/views/ScreenTestFixture.h"
#include "model/OnlineFixture.h"

namespace tarnwick::mainwindow {
namespace {

class FirstRunWindowTest : public testing_screens::ScreenTest {
 protected:
  void TearDown() override {
    joinShown.reset();
    view.reset();
    ScreenTest::TearDown();
  }
  QWidget* screen() const override { return view.get(); }

  // A model over the test's store whose server client talks to the fake
  // server, its token store empty: a player who never registered.
  GameViewModel& launch() {
    GameViewModel::Arguments args = arguments(&store);
    args.leaderboard = testing_model::serviceOf(clock, server, &store, std::make_shared<InMemoryTokenStore>());
    GameViewModel& m = build(std::move(args));
    joinShown = m.needsLeaderboardAccount.observe([this, &m] { asked = asked || m.needsLeaderboardAccount.peek(); });
    asked = asked || m.needsLeaderboardAccount.peek();
    m.startOnlineServices();
    view = std::make_unique<BossFightView>(m, Tab::combat, false);
    view->show();
    settle();
    return m;
  }
  // One press of the strike panel, a tenth of a second after the last.
  void strike() {
    auto* panel = view->findChild<battle::StrikePanel*>();
    ASSERT_NE(panel, nullptr);
    clock.advance(0.1);
    const QPointF at(panel->width() / 2.0, panel->height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, at, panel->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(panel, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, panel->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, {});
    QCoreApplication::sendEvent(panel, &release);
    settle();
  }
  void expectAtTheBattle(const char* when) {
    EXPECT_EQ(screenName(view->shownScreen()), screenName(Screen::mainPanel)) << when;
    EXPECT_EQ(view->state().selectedTab.peek(), Tab::combat) << when;
    ASSERT_NE(view->content(), nullptr) << when;
    EXPECT_NE(dynamic_cast<battle::BattlefieldView*>(view->content()), nullptr) << when;
  }

  testing_model::FakeGameServer server{clock};
  std::unique_ptr<BossFightView> view;
  Subscription joinShown;
  bool asked = false;
};

TEST_F(FirstRunWindowTest, ANewPlayerFightsTheFirstBossAndStaysAtTheBattle) {
  GameViewModel& m = launch();
  ASSERT_TRUE(m.isFirstRun.peek());
  if (view->shownScreen() == Screen::classicHeroSetup) click("startClassicRush");
  expectAtTheBattle("at the first fight");
  shot("first-run-fight");

  for (int i = 0; i < 400 && !m.firstKillPending.peek(); ++i) strike();
  ASSERT_TRUE(m.firstKillPending.peek()) << "the first boss did not fall";
  ASSERT_NE(view->cardOverlay(), nullptr);
  shot("first-run-kill");
  // The card's keyboard part put off, then its weapon offer's last choice.
  click("keyboardNotNow");
  click(button("buyFirstWeapon")->isVisibleTo(view.get()) ? "skipFirstWeapon" : "keepRaiding");
  EXPECT_FALSE(m.isFirstRun.peek());

  // The services started again by the card finish their account check, the
  // flags and the uploads come and go.
  clock.advance(900);
  settle();
  expectAtTheBattle("after Keep raiding");
  EXPECT_FALSE(asked) << "the join screen was shown";
  shot("first-run-after");

  // Nor at the next launch; the invitation is the small card, once the
  // player is past level 3.
  view.reset();
  GameViewModel& next = launch();
  clock.advance(900);
  settle();
  expectAtTheBattle("at the next launch");
  EXPECT_FALSE(asked) << "the join screen was shown at the next launch";
  next.bossLevel.set(4);
  settle();
  ASSERT_NE(view->cardOverlay(), nullptr);
  EXPECT_EQ(view->cardOverlay()->objectName(), "PromptOverlay");
}

}  // namespace
}  // namespace tarnwick::mainwindow
