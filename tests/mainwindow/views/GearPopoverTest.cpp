// The settings gear's popup over the game's status window, as the player
// opens it from the tray: the status window is itself a popup, and the
// settings popup opens on top of it. Opening, using and dismissing the
// settings must leave the game window open, and no other window may appear.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QScreen>
#include <QSet>

#include "app/AppTestSupport.h"
#include "classic/ClassicHero.h"
#include "mainwindow/views/BossFightView.h"
#include "mainwindow/views/SettingsControls.h"
#include "mainwindow/views/WindowParts.h"
#include "model/ModelFixture.h"
#include "support/WindowVisibility.h"
#include "ui/shell/StatusWindow.h"

namespace tarnwick::mainwindow {
namespace {

class GearPopoverTest : public testing_model::ModelTest {
 protected:
  void SetUp() override {
    testing_model::ModelTest::SetUp();
    testing_app::qtApp();
    Scheduler::setMain(&clock);
    resetWindowVisibilityForTesting();
  }
  void TearDown() override {
    window.reset();
    resetWindowVisibilityForTesting();
    testing_model::ModelTest::TearDown();
    Scheduler::setMain(nullptr);
  }

  // The status window holding the main window's view, opened under an item
  // in the screen's top right corner as the tray places it.
  BossFightView& openUnderTheTray() {
    GameViewModel& m = build();
    m.needsModeSelection.set(false);
    m.isFirstRun.set(false);
    m.firstKillPending.set(false);
    m.setClassicHeroStorage(ClassicHero("knight"));
    m.classicHeroID.set("knight");
    window = std::make_unique<shell::StatusWindow>();
    auto* view = new BossFightView(m, Tab::combat, true);
    view->setContentFactory([](TabContent kind, GameViewModel&) { return standInTabContent(kind); });
    window->setContent(view);
    const QRect room = QApplication::primaryScreen()->availableGeometry();
    window->openAt(QRect(room.right() - 22, room.top(), 22, 20));
    settle();
    return *view;
  }
  void settle() {
    for (int i = 0; i < 4; ++i) {
      QCoreApplication::processEvents();
      clock.runUntilIdle();
    }
  }
  static QSet<QWidget*> shownWindows() {
    QSet<QWidget*> shown;
    for (QWidget* top : QApplication::topLevelWidgets())
      if (top->isVisible()) shown.insert(top);
    return shown;
  }

  std::unique_ptr<shell::StatusWindow> window;
};

TEST_F(GearPopoverTest, TheGameWindowStaysOpenWhileTheSettingsAreOpenAndAfter) {
  BossFightView& v = openUnderTheTray();
  ASSERT_TRUE(window->isVisible());
  ASSERT_TRUE(v.state().isOnScreen());
  ASSERT_EQ(v.shownScreen(), Screen::mainPanel);
  ASSERT_NE(v.gear(), nullptr);
  const QWindow* handle = window->windowHandle();

  v.gear()->click();
  settle();
  EXPECT_TRUE(window->isVisible());
  // A hidden window shows its placeholder screen, without the gear.
  ASSERT_NE(v.gear(), nullptr);
  ASSERT_TRUE(v.gear()->isPresented());
  // Building the panel opens no window of its own: a new window would close
  // every open popup, the game window first.
  EXPECT_EQ(shownWindows(), (QSet<QWidget*>{window.get(), v.gear()->popup()}));
  EXPECT_EQ(window->windowHandle(), handle);
  EXPECT_EQ(QApplication::activePopupWidget(), v.gear()->popup());
  EXPECT_TRUE(v.state().isOnScreen());

  // Opening a section of the panel keeps both open too.
  auto* reset = v.gear()->popup()->findChild<CollapsibleSettingsSection*>("Progress & reset");
  ASSERT_NE(reset, nullptr);
  reset->toggle();
  settle();
  EXPECT_TRUE(reset->isExpanded());
  EXPECT_EQ(shownWindows(), (QSet<QWidget*>{window.get(), v.gear()->popup()}));
  EXPECT_TRUE(v.gear()->isPresented());

  // Dismissing the settings returns to the game window.
  v.gear()->popup()->close();
  settle();
  EXPECT_FALSE(v.gear()->isPresented());
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(QApplication::activePopupWidget(), window.get());
  EXPECT_TRUE(v.state().isOnScreen());

  // And the gear opens them again over it (once the click that closed them
  // is past).
  testing_app::spinFor(300);
  v.gear()->click();
  settle();
  EXPECT_TRUE(v.gear()->isPresented());
  EXPECT_TRUE(window->isVisible());
  v.gear()->popup()->close();
  settle();
}

}  // namespace
}  // namespace tarnwick::mainwindow
