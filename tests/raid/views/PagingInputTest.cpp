// The shared browsing gestures on real widgets, driven through the window as
// the desktop delivers them: a swipe over the area steps once it ends beyond
// 30 pt and takes the click from the button it started on, a plain click
// still clicks; the arrow keys step only bare, only while the screen shows
// and not while a wardrobe is open, and every other key goes on as usual.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QWindow>

#include <memory>
#include <vector>

#include "app/AppTestSupport.h"
#include "raid/views/PagingInput.h"

namespace tarnwick::ui {
namespace {

class PagingInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_app::qtApp();
    topWidget = std::make_unique<QWidget>();
    QWidget& top = *topWidget;
    top.resize(300, 200);
    area = new QWidget(&top);
    area->setGeometry(0, 0, 300, 120);
    tile = new QPushButton("tile", area);
    tile->setGeometry(20, 20, 64, 80);
    QObject::connect(tile, &QPushButton::clicked, [this] { ++clicks; });
    outside = new QPushButton("outside", &top);
    outside->setGeometry(20, 140, 80, 40);
    top.show();
    settle();
  }
  void TearDown() override { topWidget.reset(); }
  void settle() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  }
  // One mouse event through the window, at `at` in the window.
  void mouse(QEvent::Type type, QPointF at) {
    QWindow* window = topWidget->windowHandle();
    ASSERT_NE(window, nullptr);
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, at, at, window->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &e);
  }
  void drag(QPointF from, QPointF to) {
    mouse(QEvent::MouseButtonPress, from);
    const QPointF middle = (from + to) / 2;
    mouse(QEvent::MouseMove, middle);
    mouse(QEvent::MouseMove, to);
    mouse(QEvent::MouseButtonRelease, to);
    settle();
  }
  bool key(QWidget* to, int code, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent e(QEvent::KeyPress, code, modifiers);
    const bool taken = QCoreApplication::sendEvent(to, &e) && e.isAccepted();
    settle();
    return taken;
  }

  std::unique_ptr<QWidget> topWidget;
  QWidget* area = nullptr;
  QPushButton* tile = nullptr;
  QPushButton* outside = nullptr;
  std::vector<int> steps;
  int clicks = 0;
};

TEST_F(PagingInputTest, ASwipeStepsAndTakesTheClickWhileAPlainClickStillClicks) {
  new SwipePaging(area, [this](int by) { steps.push_back(by); });

  drag({50, 60}, {52, 62});  // a click on the tile
  EXPECT_EQ(clicks, 1);
  drag({60, 60}, {29, 60});  // 31 pt left, starting on the tile: the next one, no click
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(tile->isDown());
  drag({200, 60}, {240, 60});  // on the bare area, 40 pt right: the previous one
  drag({200, 60}, {230, 60});  // exactly 30: nothing, yet no click either
  drag({60, 60}, {60, 90});    // a vertical drag off the tile steps nothing
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(steps, (std::vector<int>{+1, -1}));

  // A button added later is watched as well.
  auto* late = new QPushButton("late", area);
  late->setGeometry(150, 20, 60, 80);
  late->show();
  settle();
  drag({180, 60}, {120, 60});
  EXPECT_EQ(steps, (std::vector<int>{+1, -1, +1}));

  // Outside the area a drag is nobody's swipe.
  drag({40, 160}, {0, 160});
  EXPECT_EQ(steps.size(), 3u);
}

TEST_F(PagingInputTest, ArrowKeysStepOnlyBareWhileShownAndWithoutAWardrobe) {
  bool wardrobeOpen = false;
  new ArrowKeyPaging(area, [this](int by) { steps.push_back(by); }, [&] { return wardrobeOpen; });

  EXPECT_TRUE(key(outside, Qt::Key_Right));  // anywhere in the window
  EXPECT_TRUE(key(topWidget.get(), Qt::Key_Left));
  EXPECT_TRUE(key(topWidget.get(), Qt::Key_Left, Qt::KeypadModifier));
  EXPECT_EQ(steps, (std::vector<int>{+1, -1, -1}));

  key(topWidget.get(), Qt::Key_Left, Qt::ShiftModifier);
  key(topWidget.get(), Qt::Key_Right, Qt::ControlModifier);
  key(topWidget.get(), Qt::Key_Up);
  wardrobeOpen = true;
  key(topWidget.get(), Qt::Key_Right);
  wardrobeOpen = false;
  area->hide();
  key(topWidget.get(), Qt::Key_Right);
  EXPECT_EQ(steps.size(), 3u);

  // Another window's keys are its own.
  QWidget other;
  other.show();
  settle();
  area->show();
  key(&other, Qt::Key_Right);
  EXPECT_EQ(steps.size(), 3u);
}

}  // namespace
}  // namespace tarnwick::ui
