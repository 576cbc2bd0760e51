// The first run and the leaderboard prompt from the main window, through the
// window's own controls only, over a real game model in virtual time and the
// local test game server over verified https, with the build's art pack in
// the artwork cache:
// - a fresh install that opened a guild invitation plays its first fight,
//   and the first kill's card walks it through the keyboard part, the join
//   (naming itself and picking a clan) and the first weapon, ending the
//   first run at the battle;
// - a later visit past boss level 3 without an account shows the prompt,
//   which registers against the server, or snoozes twice and never again.
//
// With TARNWICK_SHOTS naming a folder it writes the card's keyboard,
// invitation, joined and weapon bodies and the prompt there:
//
//   TARNWICK_SHOTS=<dir> QT_QPA_PLATFORM=xcb xvfb-run -a build/tarnwick_tests_onboarding_qt
//       --gtest_filter='FirstRunEndToEnd*'
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <QMouseEvent>
#include <QThread>

#include <cstdlib>
#include <memory>
#include <optional>

#include "battle/views/BattlefieldView.h"
#include "battle/views/StrikePanel.h"
#include "common/RunAsync.h"
#include "common/ScopedEnv.h"
#include "common/server/TestGameServer.h"
#include "common/server/TestHttpsServer.h"
#include "common/server/TestServerService.h"
#include "leaderboard/InviteCodes.h"
#include "leaderboard/views/LeaderboardRows.h"
#include "mainwindow/views/BossFightView.h"
#include "mainwindow/views/WindowParts.h"
#include "model/InputAccessFixture.h"
#include "onboarding/views/FirstKillCard.h"
#include "onboarding/views/OnboardingControls.h"
#include "raid/views/RaidScreenFixture.h"
#include "server/HttpTransport.h"

namespace tarnwick::onboarding {
namespace {

using mainwindow::BossFightView;
using mainwindow::Screen;
using mainwindow::Tab;

class FirstRunEndToEndTest : public mainwindow::testing_screens::ScreenTest {
 protected:
  void SetUp() override {
    // The pictures draw the build's art; the checks need none of it.
    if (std::getenv("TARNWICK_SHOTS"))
      cache_.emplace("MIREFOLD_ARTWORK_CACHE_DIR", ui::testing_raid::seededArtworkCache().string());
    ScreenTest::SetUp();
  }
  void TearDown() override {
    view.reset();
    ScreenTest::TearDown();
    cache_.reset();
    for (const std::string& refusal : game.refusals()) ADD_FAILURE() << "the server refused " << refusal;
  }
  QWidget* screen() const override { return view.get(); }

  // The shown button of that name, if any (a body being replaced is hidden
  // until it goes).
  QAbstractButton* shownButton(const QString& name) const {
    for (QAbstractButton* b : view->findChildren<QAbstractButton*>(name))
      if (b->isVisibleTo(view.get())) return b;
    return nullptr;
  }
  // Clicks it as the pointer does, which also gives it the keyboard focus.
  bool press(const QString& name) {
    QAbstractButton* b = shownButton(name);
    if (!b || !b->isEnabled()) return false;
    b->setFocus(Qt::MouseFocusReason);
    b->click();
    settle();
    return true;
  }

  std::shared_ptr<LeaderboardService> serviceWith(PreferencesStore* defaults,
                                                  std::shared_ptr<LeaderboardTokenStore> tokens) {
    return testing::serviceOnTestServer(clock, server, transport, std::move(tokens), defaults);
  }
  // A launch of this install on the test server, its online services
  // started as at launch, then the window. A returning player has the
  // knight's classic rush under way.
  GameViewModel& launch(bool returning = false) {
    view.reset();
    GameViewModel::Arguments args = arguments(&store);
    args.leaderboard = serviceWith(&store, tokens);
    args.releaseChannel = std::nullopt;
    args.keyboardMonitor = monitor;
    args.keyboardAccessCheck = [] { return false; };
    GameViewModel& m = build(std::move(args));
    m.startMonitoring();
    m.startOnlineServices();
    if (returning) mainwindow::testing_screens::playingTheKnight(m);
    view = std::make_unique<BossFightView>(m, Tab::combat, false);
    view->show();
    settle();
    return m;
  }
  // A guild another player owns, with two clans; its invite code.
  std::string guildWithClans(const std::string& name) {
    MemoryPreferencesStore ownerStore;
    auto ownerTokens = std::make_shared<InMemoryTokenStore>();
    EXPECT_TRUE(ownerTokens->save(game.addPlayer("Owner")));
    auto owner = serviceWith(&ownerStore, ownerTokens);
    auto made = testing::runToEnd(clock, owner->createGroup(name));
    EXPECT_TRUE(made && *made);
    if (!made || !*made) return "";
    for (const char* clan : {"Backend", "Design"}) {
      auto team = testing::runToEnd(clock, owner->createTeam((*made)->id, clan));
      EXPECT_TRUE(team && *team) << clan;
    }
    return (*made)->code;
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
  bool waitFor(const std::function<bool()>& done) {
    return testing::runUntil(clock, [&] {
      settle();
      return done();
    });
  }
  FirstKillCard* card() const {
    return dynamic_cast<FirstKillCard*>(view->findChild<QWidget*>("FirstKillCard"));
  }
  QLineEdit* field(const char* name) const { return view->findChild<QLineEdit*>(name); }
  std::vector<leaderboard::BoardChip*> chips() const {
    std::vector<leaderboard::BoardChip*> out;
    for (QWidget* w : view->findChildren<QWidget*>("clanChip"))
      if (auto* chip = dynamic_cast<leaderboard::BoardChip*>(w); chip && chip->isVisibleTo(view.get()))
        out.push_back(chip);
    return out;
  }
  // The card's portrait reads its still from the art pack's cache in the
  // background.
  void waitForThePortrait() {
    FirstKillCard* shown = card();
    if (!shown || !shown->portrait()) return;
    for (int i = 0; i < 100 && !shown->portrait()->shownImage(); ++i) {
      QThread::msleep(20);
      clock.advance(0.1);
      settle();
    }
  }
  void snap(const std::string& name) { ScreenTest::shot("87-" + name); }
  void expectAtTheBattle(const char* when) {
    EXPECT_EQ(view->shownScreen(), Screen::mainPanel) << when;
    EXPECT_EQ(view->state().selectedTab.peek(), Tab::combat) << when;
    EXPECT_NE(dynamic_cast<battle::BattlefieldView*>(view->content()), nullptr) << when;
  }

  testing::TestHttpsServer server;
  testing::TestGameServer game{server};
  HttpTransport transport{clock, {.extraCaFile = server.caFile().string()}};
  std::shared_ptr<InMemoryTokenStore> tokens = std::make_shared<InMemoryTokenStore>();
  std::shared_ptr<testing_model::FakeKeyboardMonitor> monitor =
      std::make_shared<testing_model::FakeKeyboardMonitor>();
  std::unique_ptr<BossFightView> view;
  std::optional<testing::ScopedEnv> cache_;
};

TEST_F(FirstRunEndToEndTest, AnInvitedNewPlayerJoinsTheGuildThenBuysTheFirstWeapon) {
  const std::string code = guildWithClans("Night Owls");
  game.flags.answerFlags({{"workspaces", true}, {"workspace-teams", true}});
  GameViewModel& m = launch();
  ASSERT_TRUE(m.isFirstRun.peek());
  // The invitation link was opened before the first fight.
  ASSERT_TRUE(m.leaderboardGroups->handleJoinLink(*WebURL::parse(inviteLink(code))));
  ASSERT_TRUE(waitFor([&] { return m.featureFlags->isOn(FeatureFlag::workspaces); }));
  if (view->shownScreen() == Screen::classicHeroSetup) {
    ASSERT_TRUE(press("startClassicRush"));
  }
  expectAtTheBattle("at the first fight");

  for (int i = 0; i < 400 && !m.firstKillPending.peek(); ++i) strike();
  ASSERT_TRUE(m.firstKillPending.peek()) << "the first boss did not fall";
  ASSERT_NE(card(), nullptr);
  EXPECT_EQ(view->cardOverlay()->objectName(), "FirstKillOverlay");
  EXPECT_EQ(card()->body(), FirstKillBody::keyboardRequest);
  waitForThePortrait();
  snap("first-kill-keyboard");

  ASSERT_TRUE(press("keyboardNotNow"));
  ASSERT_EQ(card()->body(), FirstKillBody::invitation);
  snap("first-kill-invitation");
  field("inviteUsername")->setText("Rowan Vale");
  settle();
  ASSERT_TRUE(press("joinGuild"));
  ASSERT_TRUE(waitFor([&] { return shownButton("inviteContinue") != nullptr; }));
  EXPECT_EQ(text("joinedText"), "You're in Night Owls.");
  ASSERT_EQ(chips().size(), 2u);
  chips()[1]->click();
  ASSERT_TRUE(waitFor([&] { return text("clanHeading") == "Racing for Design."; }));
  snap("first-kill-joined");
  EXPECT_EQ(m.leaderboardGroups->groups.peek().front().myTeam()->name, "Design");

  ASSERT_TRUE(press("inviteContinue"));
  ASSERT_EQ(card()->body(), FirstKillBody::weaponOffer);
  ASSERT_NE(shownButton("buyFirstWeapon"), nullptr);
  snap("first-kill-weapon");
  const std::string title = shownButton("buyFirstWeapon")->text().toStdString();
  ASSERT_TRUE(press("buyFirstWeapon"));
  EXPECT_EQ("Buy " + Weapon::withID(m.equippedWeaponID.peek())->name, title);
  EXPECT_FALSE(m.firstKillPending.peek());
  EXPECT_FALSE(m.isFirstRun.peek());
  EXPECT_EQ(card(), nullptr);
  EXPECT_EQ(view->cardOverlay(), nullptr) << "level 1: no prompt either";
  expectAtTheBattle("after the first weapon");
}

TEST_F(FirstRunEndToEndTest, PastLevelThreeThePromptRegistersAndKeepsWhatIsTypedMeanwhile) {
  store.setBool(kFirstRunCompleteKey, true);
  store.setBool(kOnboardingCompleteKey, true);
  putData("Mirefold.savedGame.v1", savedGameText(Json{{"bossLevel", 4}}));
  GameViewModel& m = launch(true);
  ASSERT_NE(view->cardOverlay(), nullptr);
  EXPECT_EQ(view->cardOverlay()->objectName(), "PromptOverlay");
  EXPECT_EQ(captures("leaderboard_prompt_shown"), 1u);
  snap("leaderboard-prompt");

  // Another boss falls while the player types: the card stays as it is.
  field("username")->setText("Rowan Vale");
  m.bossLevel.set(5);
  settle();
  EXPECT_EQ(field("username")->text(), "Rowan Vale");
  EXPECT_EQ(captures("leaderboard_prompt_shown"), 1u) << "once per showing";
  // The tabs around the card stay in reach.
  QWidget* tab = view->tabButtons().back();
  QWidget* hit = view->childAt(tab->mapTo(view.get(), tab->rect().center()));
  EXPECT_TRUE(hit == tab || tab->isAncestorOf(hit)) << (hit ? hit->objectName().toStdString() : "nothing");

  ASSERT_TRUE(press("register"));
  ASSERT_TRUE(waitFor([&] { return m.leaderboardAccount.peek().has_value(); }));
  settle();
  EXPECT_EQ(view->cardOverlay(), nullptr);
  EXPECT_EQ(game.playerCount(), 1);
}

TEST_F(FirstRunEndToEndTest, ThePromptSnoozesTwiceAndThenNeverReturns) {
  store.setBool(kFirstRunCompleteKey, true);
  store.setBool(kOnboardingCompleteKey, true);
  putData("Mirefold.savedGame.v1", savedGameText(Json{{"bossLevel", 3}}));
  GameViewModel& early = launch(true);
  EXPECT_EQ(view->cardOverlay(), nullptr) << "not at level 3";
  early.bossLevel.set(4);
  settle();
  ASSERT_NE(view->cardOverlay(), nullptr);

  for (std::int64_t snoozes = 1; snoozes <= 2; ++snoozes) {
    ASSERT_TRUE(press("dismissLeaderboardPrompt"));
    EXPECT_EQ(view->cardOverlay(), nullptr) << "hidden until the next launch";
    EXPECT_EQ(store.intValue(kLeaderboardPromptSnoozesKey), snoozes);
    GameViewModel& next = launch(true);
    next.bossLevel.set(4);
    settle();
    EXPECT_EQ(view->cardOverlay() != nullptr, snoozes == 1) << "after " << snoozes << " snoozes";
  }
  launch(true).bossLevel.set(9);
  settle();
  EXPECT_EQ(view->cardOverlay(), nullptr) << "never again";
  EXPECT_EQ(captures("leaderboard_prompt_dismissed"), 2u);
}

}  // namespace
}  // namespace tarnwick::onboarding
