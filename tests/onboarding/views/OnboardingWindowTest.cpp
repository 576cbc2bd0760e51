// The onboarding window, its setup steps, its controls and the guide's
// panel, over a real game model with a fake input monitor in virtual time;
// and the way in and out of the window from the main window's own controls.
// With TARNWICK_SHOTS naming a folder, it writes pictures of the window and
// of the guide's panel there.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QGuiApplication>
#include <QScreen>
#include <QThread>

#include "art/store/ArtworkStore.h"
#include "mainwindow/views/BossFightView.h"
#include "common/ScopedEnv.h"
#include "mainwindow/views/ScreenTestFixture.h"
#include "model/InputAccessFixture.h"
#include "onboarding/PermissionGuide.h"
#include "raid/screens/RaidPalette.h"
#include "onboarding/views/BetaOnboardingView.h"
#include "onboarding/views/OnboardingControls.h"
#include "onboarding/views/PermissionGuidePanel.h"
#include "onboarding/views/SetupSteps.h"
#include "raid/views/RaidScreenFixture.h"
#include "ui/share/Pasteboard.h"

namespace tarnwick::onboarding {
namespace {

using testing_model::FakeKeyboardMonitor;

class FakePasteboard final : public ui::Pasteboard {
 public:
  void setText(const std::string& text) override { text_ = text; }
  std::string text() const override { return text_; }

 private:
  std::string text_;
};

class OnboardingWindowTest : public mainwindow::testing_screens::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    PermissionGuide::setShared(&guide);
    ui::Pasteboard::setShared(&pasteboard);
  }
  void TearDown() override {
    guide.close();
    view.reset();
    window.reset();
    ui::Pasteboard::setShared(nullptr);
    PermissionGuide::setShared(nullptr);
    ScreenTest::TearDown();
  }
  QWidget* screen() const override {
    if (window) return window.get();
    return view.get();
  }

  // An install past its first run that never finished onboarding, wired to
  // the fake monitor; `access` answers the access check.
  GameViewModel& game() {
    store.setBool(kFirstRunCompleteKey, true);
    GameViewModel::Arguments args = arguments(&store);
    args.keyboardMonitor = monitor;
    args.keyboardAccessCheck = [this] { return access; };
    GameViewModel& m = build(std::move(args));
    m.startMonitoring();
    clock.runUntilIdle();
    return m;
  }
  BetaOnboardingView& open(GameViewModel& m) {
    view = std::make_unique<BetaOnboardingView>(m);
    view->setTerminate([this, &m] {
      ++terminated;
      savedBeforeQuit = json("Mirefold.savedGame.v1").value("gold", std::int64_t(0)) == m.gold.peek();
      testWasWaiting = m.keyboardTestState.peek() == KeyboardTestState::waiting;
    });
    present(*view, view->size());
    return *view;
  }
  // A letter typed in another application.
  void typeElsewhere() {
    clock.advance(0.06);
    monitor->key(testing_model::letterA());
    settle();
  }
  bool visible(const char* name) const {
    auto* w = screen()->findChild<QWidget*>(name);
    return w && w->isVisibleTo(screen());
  }

  std::shared_ptr<FakeKeyboardMonitor> monitor = std::make_shared<FakeKeyboardMonitor>();
  bool access = true;
  PermissionGuide guide{clock};
  FakePasteboard pasteboard;
  std::unique_ptr<BetaOnboardingView> view;
  std::unique_ptr<mainwindow::BossFightView> window;
  int terminated = 0;
  bool savedBeforeQuit = false;
  bool testWasWaiting = false;
};

TEST_F(OnboardingWindowTest, OneWayOnAtATimeAndTheStepsFollowTheModel) {
  GameViewModel& m = game();
  ASSERT_TRUE(m.keyboardMonitorRunning.peek());
  open(m);
  EXPECT_TRUE(visible("skipOnboarding"));
  EXPECT_FALSE(visible("backToTheGame"));
  EXPECT_EQ(text("setupCount"), "2 of 2");
  auto* done = screen()->findChild<QWidget*>("permissionStep")->findChild<QLabel*>();
  ASSERT_NE(done, nullptr);
  EXPECT_EQ(done->text(), "Keyboard access granted");

  typeElsewhere();
  EXPECT_TRUE(visible("backToTheGame"));
  EXPECT_FALSE(visible("skipOnboarding"));
  EXPECT_EQ(text("setupCount"), "Ready");
  auto* typing = screen()->findChild<QWidget*>("typingStep")->findChild<QLabel*>();
  EXPECT_EQ(typing->text(), "Background typing works");
}

TEST_F(OnboardingWindowTest, TheCheckWaitsRestartsAndTimesOut) {
  GameViewModel& m = game();
  open(m);
  click("checkButton");
  EXPECT_EQ(m.keyboardTestState.peek(), KeyboardTestState::waiting);
  EXPECT_EQ(button("checkButton")->text(), "Restart 45s check");
  EXPECT_EQ(text("typingStatus"), "Listening for a letter from another app\u2026");

  clock.advance(30);
  click("checkButton");  // the 45 s start again from here
  clock.advance(30);
  settle();
  EXPECT_EQ(m.keyboardTestState.peek(), KeyboardTestState::waiting);
  clock.advance(15);
  settle();
  EXPECT_EQ(m.keyboardTestState.peek(), KeyboardTestState::timedOut);
  EXPECT_EQ(text("typingStatus"), "Nothing heard. Check keyboard access, then try again.");
  EXPECT_EQ(button("checkButton")->text(), "Start a 45s check");
  click("checkButton");
  EXPECT_EQ(m.keyboardTestState.peek(), KeyboardTestState::waiting);
}

TEST_F(OnboardingWindowTest, AStoppedMonitorDisablesTheCheckAndOffersTheResync) {
  monitor->canStart = false;
  GameViewModel& m = game();
  ASSERT_TRUE(m.hasKeyboardAccess.peek());
  ASSERT_FALSE(m.keyboardMonitorRunning.peek());
  open(m);
  EXPECT_EQ(button("accessButton")->text(), "Show keyboard access help");
  // The typing step is not current: it shows its line, and no check button.
  EXPECT_EQ(button("checkButton"), nullptr);
  click("troubleshootingToggle");
  EXPECT_TRUE(visible("grantedNote"));
  EXPECT_EQ(text("grantedNote"), "Permission granted \u00b7 resync, or reopen Tarnwick");
  ASSERT_TRUE(button("resyncButton")->isEnabled());

  monitor->canStart = true;
  click("resyncButton");
  EXPECT_TRUE(m.keyboardMonitorRunning.peek());
  EXPECT_TRUE(button("checkButton")->isEnabled());
  // The troubleshooting section stayed open through the rebuild.
  EXPECT_TRUE(view->steps()->showsTroubleshooting());
}

TEST_F(OnboardingWindowTest, AResyncAfterAPassedCheckReopensTheTypingStep) {
  GameViewModel& m = game();
  open(m);
  click("checkButton");
  typeElsewhere();
  ASSERT_EQ(m.keyboardTestState.peek(), KeyboardTestState::passed);
  m.restartKeyboardMonitoring();
  clock.runUntilIdle();
  settle();
  EXPECT_EQ(m.keyboardTestState.peek(), KeyboardTestState::idle);
  EXPECT_FALSE(m.hasVerifiedBackgroundInput.peek());
  EXPECT_EQ(button("checkButton")->text(), "Start a 45s check");
  EXPECT_TRUE(visible("skipOnboarding"));
}

TEST_F(OnboardingWindowTest, TheAccessButtonStartsTheGuideWithTheModelsProbe) {
  access = false;
  GameViewModel& m = game();
  InputAccessReport report{InputReader::evdev, false, false, false};
  guide.setSources([&report] { return std::optional(report); }, "ada <b>lovelace</b>");
  open(m);
  EXPECT_EQ(button("checkButton"), nullptr);
  click("accessButton");
  EXPECT_TRUE(m.setupAccessAsked.peek());
  ASSERT_EQ(guide.phase(), PermissionGuide::Phase::waiting);
  clock.advance(0.12);
  settle();
  auto* panel = dynamic_cast<PermissionGuidePanel*>(guide.panel());
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(panel->isVisible());
  auto* command = panel->findChild<QLabel*>("guideCommand");
  EXPECT_EQ(command->text(), "sudo usermod -aG input ada <b>lovelace</b>");
  EXPECT_EQ(command->textFormat(), Qt::PlainText);
  panel->findChild<QAbstractButton*>("guideCopy")->click();
  EXPECT_EQ(pasteboard.text(), "sudo usermod -aG input ada <b>lovelace</b>");
  // Inside the screen's bottom-right corner.
  const QRect area = panel->screen()->availableGeometry();
  EXPECT_LE(panel->geometry().right(), area.right() - 8);
  EXPECT_LE(panel->geometry().bottom(), area.bottom() - 8);

  report.listedInInputGroup = true;
  clock.advance(0.12);
  settle();
  EXPECT_EQ(panel->findChild<QLabel*>("guideLine")->text(),
            "You are in the input group. Log out and back in so Tarnwick can read your keys.");
  EXPECT_FALSE(panel->findChild<QWidget*>("guideCommandTile")->isVisibleTo(panel));

  // Access arrives: the model's probe closes the guide at its next poll.
  access = true;
  m.refreshKeyboardMonitoring();
  clock.advance(0.12);
  settle();
  EXPECT_EQ(guide.phase(), PermissionGuide::Phase::idle);
  EXPECT_EQ(text("setupCount"), "2 of 2");
}

TEST_F(OnboardingWindowTest, TheGuidesCloseControlCloses) {
  access = false;
  GameViewModel& m = game();
  guide.setSources([] { return std::optional(InputAccessReport{}); }, "ada");
  open(m);
  click("accessButton");
  clock.advance(0.12);
  settle();
  ASSERT_NE(guide.panel(), nullptr);
  dynamic_cast<QWidget*>(guide.panel())->findChild<QAbstractButton*>("guideClose")->click();
  EXPECT_EQ(guide.phase(), PermissionGuide::Phase::idle);
}

TEST_F(OnboardingWindowTest, QuitSavesFirstAlsoWhileACheckWaits) {
  GameViewModel& m = game();
  open(m);
  click("checkButton");
  // Gold earned since the last save is written before the end.
  m.gold.set(m.gold.peek() + 4321);
  click("quitGame");
  EXPECT_EQ(terminated, 1);
  EXPECT_TRUE(savedBeforeQuit);
  // The monitoring stopped before the end; the check keeps its state.
  EXPECT_FALSE(m.keyboardMonitorRunning.peek());
}

TEST_F(OnboardingWindowTest, ALongSetupScrollsWhileTheButtonsStayInView) {
  access = false;
  GameViewModel& m = game();
  m.encounterNames.set({"Mossback Toad"});
  open(m);
  click("troubleshootingToggle");
  QScrollArea* scroll = view->scrollArea();
  EXPECT_GT(scroll->verticalScrollBar()->maximum(), 0);
  for (const char* name : {"quitGame", "skipOnboarding"}) {
    QWidget* b = button(name);
    ASSERT_TRUE(b->isVisibleTo(view.get())) << name;
    const QRect at(b->mapTo(view.get(), QPoint(0, 0)), b->size());
    EXPECT_TRUE(view->rect().contains(at)) << name;
    EXPECT_FALSE(scroll->widget()->isAncestorOf(b)) << name;
  }
  shot("onboarding-steps-open");
}

TEST_F(OnboardingWindowTest, NoEncounterShowsTheLogoAloneAndThePortraitWaitsForItsImage) {
  GameViewModel& m = game();
  m.encounterNames.set({});
  open(m);
  EXPECT_EQ(view->portrait(), nullptr);
  view.reset();

  m.encounterNames.set({"Nobody Drew This One"});
  open(m);
  ASSERT_NE(view->portrait(), nullptr);
  // Until its image exists the portrait takes no space at all.
  EXPECT_EQ(view->portrait()->size(), QSize(0, 0));
  EXPECT_EQ(view->portrait()->shownImage(), nullptr);
}

// The one-card form of the first-kill card: the current step's body alone,
// and only the header once setup is complete.
TEST_F(OnboardingWindowTest, TheOneCardFormShowsOnlyTheCurrentStep) {
  access = false;
  GameViewModel& m = game();
  auto steps = std::make_unique<SetupSteps>(m, /*compact=*/true);
  present(*steps, QSize(280, 300));
  auto find = [&](const char* name) { return steps->findChild<QWidget*>(name); };
  // Never pressed: the button alone.
  ASSERT_NE(find("permissionStep"), nullptr);
  EXPECT_NE(find("accessButton"), nullptr);
  EXPECT_EQ(find("permissionExplanation"), nullptr);
  EXPECT_EQ(find("troubleshooting"), nullptr);
  EXPECT_EQ(find("typingStep"), nullptr);
  EXPECT_EQ(find("stepTitle"), nullptr);

  steps->findChild<QAbstractButton*>("accessButton")->click();
  settle();
  EXPECT_NE(find("permissionExplanation"), nullptr);
  EXPECT_NE(find("troubleshooting"), nullptr);

  access = true;
  m.refreshKeyboardMonitoring();
  typeElsewhere();
  EXPECT_EQ(find("permissionStep"), nullptr);
  EXPECT_EQ(find("typingStep"), nullptr);
  EXPECT_EQ(steps->findChild<QLabel*>("setupCount")->text(), "Ready");
  EXPECT_EQ(find("setupHeader")->accessibleName(), "Setup complete");
  guide.close();
  steps.reset();
  settle();
}

TEST_F(OnboardingWindowTest, TheBossPortraitNeverShowsAnOlderNamesImage) {
  ArtworkStore& art = ArtworkStore::shared();
  const BitmapRef image = Bitmap::make(2, 2, std::vector<std::uint8_t>(16, 255));
  art.thumbnails().insert("creature:Wolf", {image}, image->byteCount());
  FirstBossSprite sprite(64);
  sprite.setName("Wolf");
  EXPECT_EQ(sprite.shownImage(), image);
  EXPECT_EQ(sprite.size(), QSize(64, 64));
  sprite.setName("Nobody Drew This One");
  EXPECT_EQ(sprite.shownImage(), nullptr);
  EXPECT_EQ(sprite.size(), QSize(0, 0));
}

TEST(OnboardingControlsTest, ADisabledOutlineButtonIsPaleAtSixtyPercentAndIgnoresPresses) {
  testing_app::qtApp();
  EXPECT_EQ(OutlineButtonStyle::look(false, false).opacity, 0.6);
  EXPECT_EQ(OutlineButtonStyle::look(false, true).opacity, 0.6);
  EXPECT_EQ(OutlineButtonStyle::look(false, true).text, screens::ScreenPalette::pale());
  EXPECT_EQ(OutlineButtonStyle::look(true, true).opacity, 0.75);
  EXPECT_EQ(OutlineButtonStyle::look(true, false).opacity, 1);
  OutlineButton button("Resync keyboard");
  int presses = 0;
  QObject::connect(&button, &QPushButton::clicked, [&] { ++presses; });
  button.setEnabled(false);
  button.click();
  EXPECT_EQ(presses, 0);
}

TEST(OnboardingControlsTest, ALongFactWrapsWithItsSymbolOnTheFirstLine) {
  testing_app::qtApp();
  FactRow row("lock.shield", "Only totals leave your computer, never which keys you press or where you click.");
  row.setFixedWidth(200);
  row.show();
  QCoreApplication::processEvents();
  const int lines = row.parts().text->height() / row.parts().text->fontMetrics().lineSpacing();
  EXPECT_GE(lines, 2);
  EXPECT_EQ(row.parts().icon->y(), row.parts().text->y());
  EXPECT_LT(row.parts().icon->height(), row.parts().text->height());
}

// --- in and out through the main window

TEST_F(OnboardingWindowTest, TheKeyboardButtonOpensTheWindowAndItsOwnButtonsLeadBack) {
  GameViewModel& m = game();
  mainwindow::testing_screens::playingTheKnight(m);
  m.completeOnboarding();
  window = std::make_unique<mainwindow::BossFightView>(m, mainwindow::Tab::combat, false);
  window->show();
  settle();
  ASSERT_EQ(window->shownScreen(), mainwindow::Screen::mainPanel);

  click("keyboardButton");
  ASSERT_EQ(window->shownScreen(), mainwindow::Screen::onboarding);
  ASSERT_NE(window->findChild<BetaOnboardingView*>(), nullptr);
  click("skipOnboarding");
  EXPECT_EQ(window->shownScreen(), mainwindow::Screen::mainPanel);

  click("keyboardButton");
  ASSERT_EQ(window->shownScreen(), mainwindow::Screen::onboarding);
  typeElsewhere();
  click("backToTheGame");
  EXPECT_EQ(window->shownScreen(), mainwindow::Screen::mainPanel);
}

TEST_F(OnboardingWindowTest, AnInstallPastItsFirstRunShowsTheWindowUntilItIsDoneAndNeverAgain) {
  GameViewModel& m = game();
  ASSERT_TRUE(m.showOnboarding.peek());
  mainwindow::testing_screens::playingTheKnight(m);
  window = std::make_unique<mainwindow::BossFightView>(m, mainwindow::Tab::combat, false);
  window->show();
  settle();
  ASSERT_EQ(window->shownScreen(), mainwindow::Screen::onboarding);
  shot("onboarding-window");
  click("skipOnboarding");
  EXPECT_EQ(window->shownScreen(), mainwindow::Screen::mainPanel);
  EXPECT_EQ(store.boolValue(kOnboardingCompleteKey), true);
  window.reset();

  EXPECT_FALSE(game().showOnboarding.peek());
}

// The window on the evdev reader for an account outside the "input" group,
// the guide beside it, then the window with access and with setup complete.
TEST_F(OnboardingWindowTest, Screenshots) {
  const char* folder = std::getenv("TARNWICK_SHOTS");
  if (!folder) GTEST_SKIP() << "TARNWICK_SHOTS names no folder";
  testing::ScopedEnv cache{"MIREFOLD_ARTWORK_CACHE_DIR", ui::testing_raid::seededArtworkCache().string()};
  access = false;
  InputAccessReport report{InputReader::evdev, false, false, false};
  guide.setSources([&report] { return std::optional(report); }, "ada");
  GameViewModel& m = game();
  open(m);
  // The portrait's still is read from the art pack's cache in the background.
  for (int i = 0; i < 100 && !view->portrait()->shownImage(); ++i) {
    QThread::msleep(20);
    clock.advance(0.1);
    settle();
  }
  EXPECT_NE(view->portrait()->shownImage(), nullptr) << m.encounterNames.peek().front();
  shot("onboarding-no-access");
  click("accessButton");
  click("troubleshootingToggle");
  clock.advance(0.12);
  QThread::msleep(200);  // the section's real-time fade
  settle();
  shot("onboarding-access-asked", button("resyncButton"));
  auto* panel = dynamic_cast<QWidget*>(guide.panel());
  ASSERT_NE(panel, nullptr);
  panel->grab().save(QString(folder) + "/guide-not-in-group.png");
  // Under a real X server: the whole screen, the window and the guide in its
  // bottom-right corner.
  if (QScreen* desktop = QGuiApplication::primaryScreen())
    desktop->grabWindow(0).save(QString(folder) + "/desktop-with-guide.png");
  report.listedInInputGroup = true;
  clock.advance(0.12);
  settle();
  panel->grab().save(QString(folder) + "/guide-relogin.png");

  access = true;
  m.refreshKeyboardMonitoring();
  clock.advance(0.12);
  settle();
  click("checkButton");
  shot("onboarding-listening");
  typeElsewhere();
  shot("onboarding-ready");
}

}  // namespace
}  // namespace tarnwick::onboarding
