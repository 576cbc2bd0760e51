#include <gtest/gtest.h>

#include <QInputDevice>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <QWidget>

#include <vector>

#include "app/AppTestSupport.h"
#include "battle/views/StrikePanel.h"
#include "battle/views/WindowStrikeInput.h"
#include "heroes/RunTexts.h"

namespace tarnwick::battle {
namespace {

// A window holding a strike panel whose attacks are recorded, not played.
struct PanelWindow {
  PanelWindow() {
    auto* layout = new QVBoxLayout(&window);
    panel = new StrikePanel([this](const AttackCall& c) { calls.push_back(c); }, [] { return 42.0; });
    layout->addWidget(panel);
    window.resize(380, 80);
    window.show();
    window.activateWindow();
    for (int i = 0; i < 50 && !window.isActiveWindow(); ++i) QApplication::processEvents();
    EXPECT_TRUE(window.isActiveWindow());
  }
  void press(bool autoRepeat, const QInputDevice* device = QInputDevice::primaryKeyboard(),
             Qt::KeyboardModifiers held = Qt::NoModifier) {
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Space, held, 65, 0x20, 0, QStringLiteral(" "), autoRepeat, 1, device);
    QApplication::sendEvent(window.focusWidget() ? window.focusWidget() : &window, &key);
  }
  void click() {
    const QPointF at = QPointF(panel->rect().center());
    const QPointF global = panel->mapToGlobal(at);
    QMouseEvent down(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent up(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(panel, &down);
    QApplication::sendEvent(panel, &up);
  }
  QApplication& app = testing_app::qtApp();
  QWidget window;
  StrikePanel* panel = nullptr;
  std::vector<AttackCall> calls;
};

TEST(StrikePanelView, SpaceInTheFocusedWindowStrikesAndRepeatsAreFlagged) {
  PanelWindow w;
  w.press(false);
  ASSERT_EQ(w.calls.size(), 1u);
  EXPECT_FALSE(w.calls[0].isAutoRepeat);
  EXPECT_FALSE(w.calls[0].postedByProcess);
  EXPECT_DOUBLE_EQ(w.calls[0].uptime, 42);
  w.press(true);
  w.press(true);
  ASSERT_EQ(w.calls.size(), 3u);
  EXPECT_TRUE(w.calls[1].isAutoRepeat && w.calls[2].isAutoRepeat);
  // Space with a modifier is no strike shortcut.
  w.press(false, QInputDevice::primaryKeyboard(), Qt::ControlModifier);
  EXPECT_EQ(w.calls.size(), 3u);
}

TEST(StrikePanelView, SpaceFromTheXTestDeviceIsPostedByAProcess) {
  PanelWindow w;
  QInputDevice xtest(QStringLiteral("Virtual core XTEST keyboard"), 7, QInputDevice::DeviceType::Keyboard);
  w.press(false, &xtest);
  ASSERT_EQ(w.calls.size(), 1u);
  EXPECT_TRUE(w.calls[0].postedByProcess);
}

TEST(StrikePanelView, AClickStrikesWithoutALabel) {
  PanelWindow w;
  w.click();
  ASSERT_EQ(w.calls.size(), 1u);
  EXPECT_EQ(w.calls[0].keyLabel, std::nullopt);
  EXPECT_FALSE(w.calls[0].isAutoRepeat);
}

TEST(StrikePanelView, TheCompletedRushTakesNeitherClickNorSpace) {
  PanelWindow w;
  w.panel->setState({true, true, 21, 3});
  EXPECT_EQ(w.panel->firstLine(), "The keep falls silent.");
  EXPECT_FALSE(w.panel->isEnabled());
  w.click();
  w.press(false);
  EXPECT_TRUE(w.calls.empty());
}

TEST(StrikePanelView, TheAccessibleNameGivesTheStrikeDamage) {
  PanelWindow w;
  setCurrentNumberMarks(enUSNumberMarks());
  w.panel->setState({false, false, 3, 7.46});
  EXPECT_EQ(w.panel->accessibleName(), QStringLiteral("Strike for 7.5 damage"));
}

}  // namespace
}  // namespace tarnwick::battle
