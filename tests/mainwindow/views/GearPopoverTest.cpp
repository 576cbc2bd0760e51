// The settings gear's popup over the game's status window, as the player
// opens it from the tray: the status window is itself a popup, and the
// settings popup opens on top of it. Opening, using and dismissing the
// settings must leave the game window open, and no other window may appear.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QSet>

#include "app/AppTestSupport.h"
#include "classic/ClassicHero.h"
#include "mainwindow/views/BossFightView.h"
#include "mainwindow/views/ScreenTestFixture.h"
#include "mainwindow/views/SettingsControls.h"
#include "mainwindow/views/WindowParts.h"
#include "model/ModelFixture.h"
#include "support/WindowVisibility.h"
#include "ui/shell/StatusWindow.h"

namespace tarnwick::mainwindow {
namespace {

class GearPopoverTest : public testing_screens::ScreenTest {
 protected:
  void TearDown() override {
    window.reset();
    plain.reset();
    ScreenTest::TearDown();
  }
  QWidget* screen() const override { return host(); }

  // The status window holding the main window's view, opened under an item
  // in the screen's top right corner as the tray places it; or the view as a
  // plain window of its own.
  BossFightView& openUnderTheTray(bool inStatusWindow = true) {
    GameViewModel& m = build();
    testing_screens::playingTheKnight(m);
    auto* view = new BossFightView(m, Tab::combat, true);
    view->setContentFactory(testing_screens::plainBattleTab);
    const QRect room = QApplication::primaryScreen()->availableGeometry();
    if (inStatusWindow) {
      window = std::make_unique<shell::StatusWindow>();
      window->setContent(view);
      window->openAt(QRect(room.right() - 22, room.top(), 22, 20));
    } else {
      plain.reset(view);
      view->move(room.right() + 1 - 480, room.top() + 24);
      view->show();
    }
    settle();
    return *view;
  }
  QWidget* host() const { return window ? static_cast<QWidget*>(window.get()) : plain.get(); }
  // A press as the popup is given it, wherever it lands on the screen.
  static void pressAt(QWidget* popup, QPoint global) {
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(popup->mapFromGlobal(global)), QPointF(global),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(popup, &press);
  }
  static QSet<QWidget*> shownWindows() {
    QSet<QWidget*> shown;
    for (QWidget* top : QApplication::topLevelWidgets())
      if (top->isVisible()) shown.insert(top);
    return shown;
  }

  std::unique_ptr<shell::StatusWindow> window;
  std::unique_ptr<BossFightView> plain;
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

TEST_F(GearPopoverTest, TheSettingsGoWithTheGearWhenTheScreenChanges) {
  BossFightView& v = openUnderTheTray();
  v.gear()->click();
  settle();
  QPointer<QWidget> popup = v.gear()->popup();
  ASSERT_TRUE(popup && popup->isVisible());
  // "Switch…" asks for the mode picker, whose screen has no header.
  auto* switchMode = popup->findChild<QAbstractButton*>("switchMode");
  ASSERT_NE(switchMode, nullptr);
  switchMode->click();
  settle();
  ASSERT_EQ(v.shownScreen(), Screen::modePicker);
  EXPECT_EQ(v.gear(), nullptr);
  EXPECT_FALSE(popup && popup->isVisible());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(popup.isNull());
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(QApplication::activePopupWidget(), window.get());
}

TEST_F(GearPopoverTest, APressAwayFromBothClosesThemAndOneOnTheGameWindowOnlyTheSettings) {
  struct Case {
    const char* what;
    bool inStatusWindow;
    bool onTheGameWindow;
    bool windowStays;
  };
  const Case cases[] = {
      {"on the game window beside the settings", true, true, true},
      {"away from both", true, false, false},
      {"away from both, the view a plain window", false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BossFightView& v = openUnderTheTray(c.inStatusWindow);
    v.gear()->click();
    settle();
    ASSERT_TRUE(v.gear()->isPresented());
    QWidget* popup = v.gear()->popup();
    const QRect game = host()->frameGeometry();
    ASSERT_FALSE(game.contains(QPoint(40, 400)));
    const QPoint at = c.onTheGameWindow ? QPoint(game.left() + 20, game.bottom() - 20) : QPoint(40, 400);
    ASSERT_FALSE(popup->frameGeometry().contains(at));
    pressAt(popup, at);
    settle();
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(host()->isVisible(), c.windowStays);
    window.reset();
    plain.reset();
  }
}

}  // namespace
}  // namespace tarnwick::mainwindow
