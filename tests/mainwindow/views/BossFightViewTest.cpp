// The main window's widgets over a model in virtual time: the panel's parts
// come and go with the model, the tab bar follows the mode, the recap, toast
// and card overlay, the footer's texts, the hidden placeholder and the gear's
// popup. With TARNWICK_SHOTS naming a folder, it also writes a picture of
// each tab in both modes, the banner, the recap and the toast there:
//
//   TARNWICK_SHOTS=/tmp/shots QT_QPA_PLATFORM=xcb build/tarnwick_tests_mainwindow_qt
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>

#include <chrono>
#include <thread>

#include <cstdlib>
#include <filesystem>

#include "app/AppTestSupport.h"
#include "art/layers/Palette.h"
#include "classic/Achievements.h"
#include "classic/ClassicHero.h"
#include "heroes/RoguelikeHero.h"
#include "mainwindow/views/BossFightView.h"
#include "mainwindow/views/ScreenTestFixture.h"
#include "mainwindow/views/WindowParts.h"
#include "common/FailingStore.h"
#include "model/ModelFixture.h"
#include "model/OnlineFixture.h"
#include "model/RaidRuns.h"
#include "raid/views/RaidScreenFixture.h"
#include "support/NumberFormat.h"
#include "support/WindowVisibility.h"

namespace tarnwick::mainwindow {
namespace {

class BossFightViewTest : public testing_screens::ScreenTest {
 protected:
  void TearDown() override {
    view.reset();
    ScreenTest::TearDown();
  }
  QWidget* screen() const override { return view.get(); }
  BossFightView& open(GameViewModel& m, bool observes = false) {
    m.needsModeSelection.set(false);
    m.isFirstRun.set(false);
    m.firstKillPending.set(false);
    if (m.mode.peek() == GameMode::free && !m.classicHeroID.peek()) {
      m.setClassicHeroStorage(ClassicHero("knight"));
      m.classicHeroID.set("knight");
    }
    view = std::make_unique<BossFightView>(m, Tab::combat, observes);
    view->setContentFactory(testing_screens::plainBattleTab);
    view->show();
    settle();
    return *view;
  }
  std::vector<std::string> titles() const {
    std::vector<std::string> out;
    for (TabBarButton* b : view->tabButtons()) out.push_back(b->accessibleName().toStdString());
    return out;
  }
  TabBarButton* button(Tab tab) const {
    for (TabBarButton* b : view->tabButtons())
      if (b->tab() == tab) return b;
    return nullptr;
  }
  void shot(const std::string& name) { ScreenTest::shot("35-" + name); }

  std::unique_ptr<BossFightView> view;
};

TEST_F(BossFightViewTest, TheClassicPanelHoldsItsPartsAndFollowsTheModel) {
  GameViewModel& m = build();
  BossFightView& v = open(m);
  m.hasKeyboardAccess.set(true);  // the panel's refresh asked a model that has no access check
  settle();
  ASSERT_EQ(v.shownScreen(), Screen::mainPanel);
  EXPECT_EQ(titles(), (std::vector<std::string>{"Battle", "Shop", "Bestiary", "Keys", "Missions", "Ranks"}));
  EXPECT_TRUE(button(Tab::combat)->isChecked());
  EXPECT_FALSE(v.banner()->isVisible());
  EXPECT_FALSE(v.recap()->isVisible());
  EXPECT_EQ(v.panel()->height(), 656);
  EXPECT_NE(v.footer(), nullptr);

  m.missionsReady.set(3);
  settle();
  EXPECT_EQ(button(Tab::missions)->accessibilityValue(), "3 rewards ready");
  EXPECT_TRUE(button(Tab::missions)->badgeShown());
  m.missionsReady.set(0);  // the last reward claimed
  settle();
  EXPECT_FALSE(button(Tab::missions)->badgeShown());
  EXPECT_EQ(button(Tab::missions)->accessibilityValue(), "");

  (button(Tab::keys))->click();
  settle();
  EXPECT_EQ(v.state().selectedTab.peek(), Tab::keys);
  EXPECT_TRUE(button(Tab::keys)->isChecked());
  EXPECT_EQ(v.content()->objectName(), "KeyStatsView");
  EXPECT_EQ(captures("tab_viewed"), 1u);

  m.hasKeyboardAccess.set(false);
  settle();
  EXPECT_TRUE(v.banner()->isVisible());
  (v.findChild<QAbstractButton*>("dismissBanner"))->click();
  settle();
  EXPECT_FALSE(v.banner()->isVisible());
}

// A store that takes no writes is said in the window, with its cause, until
// a save gets through; the retried save then takes the banner away.
// The panel's card is kept as a picture between repaints: a new size or
// corner radius must never show the old one.
TEST_F(BossFightViewTest, ThePanelsCardIsDrawnAnewForANewSizeOrCornerRadius) {
  GameViewModel& m = build();
  BossFightView& v = open(m);
  v.setCornerRadius(0);
  QWidget* panel = v.findChild<QWidget*>("MainPanel");
  ASSERT_NE(panel, nullptr);
  const QColor border = qColor(layers::Palette::borderGrey());
  auto pixel = [&](int x, int y) { return panel->grab().toImage().pixelColor(x, y); };
  auto isBorder = [&](QColor c) {
    return c.alpha() == 255 && std::abs(c.red() - border.red()) <= 1 && std::abs(c.green() - border.green()) <= 1 &&
           std::abs(c.blue() - border.blue()) <= 1;
  };
  const QSize first = panel->size();
  EXPECT_TRUE(isBorder(pixel(first.width() / 2, first.height() - 1)));
  EXPECT_TRUE(isBorder(pixel(first.width() - 1, first.height() - 5)));

  // Larger: the border follows the new edges; the old edge is now inside.
  panel->setFixedSize(first + QSize(30, 20));
  EXPECT_TRUE(isBorder(pixel(first.width() / 2, first.height() + 19)));
  EXPECT_TRUE(isBorder(pixel(first.width() + 29, first.height() / 2)));
  EXPECT_FALSE(isBorder(pixel(first.width() / 2, first.height() - 1)));

  // Rounded corners leave the ends of the straight edges unpainted.
  v.setCornerRadius(12);
  EXPECT_FALSE(isBorder(pixel(first.width() + 29, first.height() + 15)));
  EXPECT_FALSE(isBorder(pixel(0, 4)));
  EXPECT_TRUE(isBorder(pixel(first.width() + 29, first.height() / 2)));
}

TEST_F(BossFightViewTest, TheStorageBannerSaysWhyProgressIsNotSavedUntilASaveGetsThrough) {
  testing::FailingStore failing;
  failing.error.cause = "Read-only file system";
  failing.failing = true;
  GameViewModel::Arguments args = arguments(&failing);
  args.storeOpening = {StoreOpening::Outcome::readOnly, "/home/player/.local/share/Tarnwick/preferences.sqlite3", {},
                       "Read-only file system"};
  GameViewModel& m = build(std::move(args));
  BossFightView& v = open(m);
  auto* banner = v.findChild<QWidget*>("StorageBanner");
  ASSERT_NE(banner, nullptr);
  EXPECT_TRUE(banner->isVisible());
  EXPECT_EQ(text("storageNotice").toStdString(),
            "Progress is not being saved: /home/player/.local/share/Tarnwick/preferences.sqlite3 cannot be written "
            "(Read-only file system). The game goes on from it and saves as soon as it can.");
  EXPECT_EQ(v.panel()->height(), 656);
  shot("storage-banner");

  failing.failing = false;
  clock.advance(60);
  settle();
  EXPECT_FALSE(banner->isVisible());

  // A write that fails later in play says so too.
  failing.failing = true;
  m.gold.set(m.gold.peek() + 1);
  ::testing::internal::CaptureStderr();
  m.saveNow();
  ::testing::internal::GetCapturedStderr();
  settle();
  EXPECT_TRUE(banner->isVisible());
  EXPECT_EQ(text("storageNotice").toStdString(),
            "Progress cannot be saved to /home/player/.local/share/Tarnwick/preferences.sqlite3 (Read-only file system).");
  // Before the store the model writes to goes.
  view.reset();
  model.reset();
}

TEST_F(BossFightViewTest, TheHeroSetupCardStartsTheRushWithTheDraftsHero) {
  GameViewModel& m = build();
  m.needsModeSelection.set(false);
  m.isFirstRun.set(false);
  m.firstKillPending.set(false);
  AdventureSetupDraft draft = m.setupDraft.peek();
  draft.classicHeroID = "archer";
  m.setupDraft.set(draft);
  ASSERT_TRUE(m.needsClassicHeroPick());
  view = std::make_unique<BossFightView>(m, Tab::combat, false);
  view->setContentFactory(testing_screens::plainBattleTab);
  view->show();
  settle();
  auto* start = view->findChild<QAbstractButton*>("startClassicRush");
  ASSERT_NE(start, nullptr);
  EXPECT_EQ(start->text().toStdString(), "Start the rush with the " + RoguelikeHero::lookup("archer").name);
  start->click();
  settle();
  EXPECT_EQ(m.classicHeroID.peek(), std::optional<std::string>("archer"));
  EXPECT_FALSE(m.needsClassicHeroPick());
  EXPECT_EQ(view->findChild<QAbstractButton*>("startClassicRush"), nullptr);
}

TEST_F(BossFightViewTest, TheJoinScreenRegistersAndAfterADeferrableFailureLetsThePlayerPlay) {
  // A game server that cannot be reached.
  testing_model::FakeGameServer server(clock);
  server.answer("POST v1/players", {.unreachable = true});
  GameViewModel::Arguments args = arguments(&store);
  args.leaderboard = testing_model::serviceOf(clock, server, &store, std::make_shared<InMemoryTokenStore>());
  GameViewModel& m = build(std::move(args));
  open(m);
  m.needsLeaderboardAccount.set(true);
  settle();
  ASSERT_EQ(view->shownScreen(), Screen::leaderboardJoin);
  ASSERT_NE(view->findChild<QWidget*>("LeaderboardJoinView"), nullptr);
  auto* name = view->findChild<QLineEdit*>("username");
  auto* registerButton = view->findChild<QAbstractButton*>("register");
  auto* later = view->findChild<QAbstractButton*>("registerLater");
  ASSERT_TRUE(name && registerButton && later);
  EXPECT_TRUE(later->isHidden());
  shot("join-screen");

  // No game server answers here: the model's connection text shows, the
  // button offers a retry and the player may defer.
  name->setText("  Ann   Lee ");
  registerButton->click();
  for (int i = 0; i < 200 && !m.canDeferLeaderboard.peek(); ++i) {
    settle();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  settle();
  ASSERT_TRUE(m.leaderboardError.peek());
  EXPECT_EQ(text("status").toStdString(), *m.leaderboardError.peek());
  EXPECT_EQ(registerButton->text(), "Retry");
  EXPECT_FALSE(later->isHidden());
  EXPECT_EQ(name->text(), "  Ann   Lee ");
  shot("join-offline");

  later->click();
  settle();
  EXPECT_FALSE(m.needsLeaderboardAccount.peek());
  EXPECT_EQ(m.leaderboard->pendingName(), std::optional<std::string>("Ann Lee"));
  EXPECT_EQ(view->shownScreen(), Screen::mainPanel);
}

TEST_F(BossFightViewTest, TheRecapShowsInClassicPlayAndItsDismissMarksThemRead) {
  GameViewModel& m = build();
  BossFightView& v = open(m);
  m.unreadDefeats.set({{11, "Ogre", 165}, {12, "Troll", 180}, {20, "Wyrm", 600}});
  settle();
  EXPECT_TRUE(v.recap()->isVisible());
  EXPECT_EQ(text("recapTitle"), "3 bosses defeated!");
  EXPECT_EQ(text("recapSubtitle"), "+945 gold · Latest: Level 20");
  EXPECT_EQ(v.panel()->height(), 710);
  (v.findChild<QAbstractButton*>("dismissRecap"))->click();
  settle();
  EXPECT_TRUE(m.unreadDefeats.peek().empty());
  EXPECT_FALSE(v.recap()->isVisible());
  EXPECT_EQ(v.panel()->height(), 656);
}

TEST_F(BossFightViewTest, TheToastLeavesAfterFourSecondsOrWhenPressed) {
  GameViewModel& m = build();
  BossFightView& v = open(m);
  m.latestAchievement.set(Achievement::catalog()[0]);
  settle();
  ASSERT_TRUE(v.toast()->isVisible());
  EXPECT_EQ(text("toastTitle").toStdString(), Achievement::catalog()[0].title);
  clock.advance(4);
  settle();
  EXPECT_FALSE(m.latestAchievement.peek().has_value());
  EXPECT_FALSE(v.toast()->isVisible());

  m.latestAchievement.set(Achievement::catalog()[1]);
  settle();
  (static_cast<QAbstractButton*>(v.toast()))->click();
  settle();
  EXPECT_FALSE(m.latestAchievement.peek().has_value());
  EXPECT_EQ(v.state().selectedTab.peek(), Tab::achievements);
}

TEST_F(BossFightViewTest, TheFirstKillCardDimsThePanelAndHidesTheInvitation) {
  GameViewModel& m = build();
  BossFightView& v = open(m);
  m.firstKillPending.set(true);
  settle();
  ASSERT_NE(v.cardOverlay(), nullptr);
  EXPECT_EQ(v.cardOverlay()->objectName(), "FirstKillOverlay");
  m.firstKillPending.set(false);
  settle();
  EXPECT_TRUE(v.cardOverlay() == nullptr || v.cardOverlay()->objectName() == "PromptOverlay");
}

TEST_F(BossFightViewTest, TheFooterNamesTheWeaponAndTheRaidHero) {
  GameViewModel& m = build();
  m.equippedWeaponID.set("no-such-weapon");
  BossFightView& v = open(m);
  auto* weapon = v.findChild<QLabel*>("weaponName");
  ASSERT_NE(weapon, nullptr);
  EXPECT_EQ(weapon->text(), "Gutter Dagger");
  EXPECT_EQ(weapon->toolTip(), "Gutter Dagger");
  EXPECT_EQ(text("damageText").toStdString(), formatCompactNumber(m.strikeDamage()));

  view.reset();
  GameViewModel& r = raid();
  r.runStorage->heroID = "no-such-hero";
  r.runStorage->length = RunLength::test;
  r.runChanged();
  open(r);
  clock.advance(3);
  settle();
  EXPECT_EQ(text("heroName"), "Knight · TEST");
  EXPECT_EQ(titles(), (std::vector<std::string>{"Battle", "Hero", "Bestiary", "Keys", "Ranks"}));
  EXPECT_EQ(view->panel()->height(), 656);
}

TEST_F(BossFightViewTest, AHiddenWindowKeepsOnlyAPlaceholderOfItsLastSize) {
  GameViewModel& m = build();
  BossFightView& v = open(m);
  m.unreadDefeats.set({{7, "Ogre", 105}});
  settle();
  v.state().setOnScreen(false);
  settle();
  EXPECT_EQ(v.shownScreen(), Screen::hiddenPlaceholder);
  EXPECT_EQ(v.panel(), nullptr);
  EXPECT_EQ(v.size(), QSize(480, 710));
  EXPECT_FALSE(m.isOnScreen());
  v.state().setOnScreen(true);
  settle();
  EXPECT_EQ(v.shownScreen(), Screen::mainPanel);
  EXPECT_TRUE(m.isOnScreen());
}

TEST_F(BossFightViewTest, TheVisibilityReaderFollowsTheWindow) {
  GameViewModel& m = build();
  BossFightView& v = open(m, /*observes=*/true);
  EXPECT_TRUE(v.state().isOnScreen());
  v.hide();
  settle();
  EXPECT_FALSE(v.state().isOnScreen());
  EXPECT_FALSE(m.isOnScreen());
  v.show();
  settle();
  EXPECT_TRUE(v.state().isOnScreen());
  EXPECT_TRUE(m.isOnScreen());
}

TEST_F(BossFightViewTest, TheGearOpensAndClosesItsPopup) {
  GameViewModel& m = build();
  BossFightView& v = open(m);
  ASSERT_NE(v.gear(), nullptr);
  (v.gear())->click();
  settle();
  ASSERT_TRUE(v.gear()->isPresented());
  EXPECT_EQ(v.gear()->popup()->size(), QSize(360, 560));
  v.gear()->popup()->close();
  settle();
  EXPECT_FALSE(v.gear()->isPresented());
}

TEST_F(BossFightViewTest, TheGearsPopupStaysOnTheScreenInItsCorner) {
  GameViewModel& m = build();
  BossFightView& v = open(m);
  // The window in the screen's top right corner, as under a tray icon.
  const QRect room = v.screen()->availableGeometry();
  v.move(room.right() + 1 - v.width(), room.top());
  settle();
  v.gear()->click();
  settle();
  ASSERT_TRUE(v.gear()->isPresented());
  EXPECT_TRUE(room.contains(v.gear()->popup()->frameGeometry()));
  v.gear()->popup()->close();
  settle();
}

// The cards over the panel and the mode picker each keep a way on, so that
// a new player is never left in front of a card with nothing to press.
TEST_F(BossFightViewTest, TheCardsOverThePanelLetThePlayerGoOn) {
  GameViewModel& m = build();
  BossFightView& v = open(m);
  m.gold.set(0);
  m.firstKillPending.set(true);
  settle();
  ASSERT_NE(v.cardOverlay(), nullptr);
  auto* notNow = v.findChild<QAbstractButton*>("keyboardNotNow");
  ASSERT_NE(notNow, nullptr);
  notNow->click();
  settle();
  auto* keep = v.findChild<QAbstractButton*>("keepRaiding");
  ASSERT_NE(keep, nullptr);
  ASSERT_TRUE(keep->isVisibleTo(&v));
  EXPECT_EQ(keep->text(), "Keep raiding");
  keep->click();
  settle();
  EXPECT_FALSE(m.firstKillPending.peek());
  EXPECT_EQ(v.findChild<QWidget*>("FirstKillCard"), nullptr);

  // Past the first run the join screen may come first; it has its own test.
  m.needsLeaderboardAccount.set(false);
  m.bossLevel.set(5);
  settle();
  ASSERT_TRUE(m.shouldShowLeaderboardPrompt());
  auto* later = v.findChild<QAbstractButton*>("dismissLeaderboardPrompt");
  ASSERT_NE(later, nullptr);
  EXPECT_EQ(later->text(), "Not now");
  later->click();
  settle();
  EXPECT_EQ(m.leaderboardPromptSnoozes.peek(), 1);
  EXPECT_EQ(v.cardOverlay(), nullptr);

  m.needsModeSelection.set(true);
  settle();
  ASSERT_EQ(v.shownScreen(), Screen::modePicker);
  auto* classic = v.findChild<QAbstractButton*>("classicModeCard");
  auto* confirm = v.findChild<QAbstractButton*>("confirmMode");
  ASSERT_TRUE(classic && confirm);
  classic->click();
  settle();
  confirm->click();
  settle();
  EXPECT_FALSE(m.needsModeSelection.peek());
  EXPECT_EQ(m.mode.peek(), GameMode::free);
  EXPECT_NE(v.shownScreen(), Screen::modePicker);
}

// The keyboard setup's stand-in offers one way back at a time, and the raid
// cards a stored raid can reach lead back to the modes and to a new journey.
TEST_F(BossFightViewTest, TheSetupAndRaidStandInsLeadBackToPlay) {
  GameViewModel& m = build();
  BossFightView& v = open(m);
  v.findChild<QAbstractButton*>("keyboardButton")->click();
  settle();
  ASSERT_EQ(v.shownScreen(), Screen::onboarding);
  EXPECT_TRUE(ScreenTest::button("skipOnboarding")->isVisibleTo(&v));
  EXPECT_FALSE(ScreenTest::button("backToTheGame")->isVisibleTo(&v));
  m.hasVerifiedBackgroundInput.set(true);  // a key typed in another window
  settle();
  EXPECT_FALSE(ScreenTest::button("skipOnboarding")->isVisibleTo(&v));
  ASSERT_TRUE(ScreenTest::button("backToTheGame")->isVisibleTo(&v));
  click("backToTheGame");
  EXPECT_FALSE(m.showOnboarding.peek());
  EXPECT_EQ(store.boolValue(kOnboardingCompleteKey), true);
  EXPECT_EQ(v.shownScreen(), Screen::mainPanel);

  view.reset();
  GameViewModel& r = raid();
  r.runStorage->phase = RoguelikeRun::Phase::cleared;
  r.runChanged();
  open(r);
  clock.advance(3);
  settle();
  ASSERT_EQ(view->shownScreen(), Screen::runEnd);
  ASSERT_NE(ScreenTest::button("beginNewJourney"), nullptr);
  EXPECT_EQ(ScreenTest::button("beginNewJourney")->text(), "Begin a new journey");
  click("beginNewJourney");
  EXPECT_FALSE(r.hasRun.peek());
  ASSERT_EQ(view->shownScreen(), Screen::raidSetup);
  ASSERT_NE(ScreenTest::button("openModes"), nullptr);
  EXPECT_EQ(ScreenTest::button("openModes")->text(), "Modes");
  click("openModes");
  EXPECT_EQ(view->shownScreen(), Screen::modePicker);
}

TEST_F(BossFightViewTest, Screenshots) {
  if (!std::getenv("TARNWICK_SHOTS")) GTEST_SKIP() << "for screenshots only";
  // The bestiary's cards draw creature stills: from the art pack, never fetched.
  testing::ScopedEnv cache{"MIREFOLD_ARTWORK_CACHE_DIR", ui::testing_raid::seededArtworkCache().string()};
  GameViewModel& m = build();
  BossFightView& v = open(m);
  m.hasKeyboardAccess.set(true);
  m.missionsReady.set(2);
  for (Tab tab : {Tab::combat, Tab::shop, Tab::bestiary, Tab::keys, Tab::missions, Tab::ranks, Tab::achievements}) {
    v.state().selectedTab.set(tab);
    shot("classic-" + std::string(tabName(tab)));
  }
  v.state().selectedTab.set(Tab::combat);
  m.hasKeyboardAccess.set(false);
  shot("banner");
  m.hasKeyboardAccess.set(true);
  m.unreadDefeats.set({{11, "Ogre", 165}, {12, "Troll", 180}, {20, "Wyrm", 600}});
  shot("recap");
  m.unreadDefeats.set({});
  m.latestAchievement.set(Achievement::catalog()[0]);
  shot("toast");
  m.latestAchievement.set(std::nullopt);

  view.reset();
  GameViewModel& r = raid();
  open(r);
  for (Tab tab : {Tab::combat, Tab::pack, Tab::bestiary, Tab::keys, Tab::ranks}) {
    view->state().selectedTab.set(tab);
    shot("raid-" + std::string(tabName(tab)));
  }
}

}  // namespace
}  // namespace tarnwick::mainwindow
