// The swipe area over an offscreen window: a synthetic swipe over it browses
// once; the same events over another window or outside its bounds are left
// alone; every event still reaches the widget under the pointer.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

#include <memory>
#include <vector>

#include "app/AppTestSupport.h"
#include "wardrobe/views/AppearanceTrackpadInput.h"

namespace tarnwick {
namespace {

// A widget that counts the wheel events it is given.
class WheelCounter final : public QWidget {
 public:
  using QWidget::QWidget;
  int wheels = 0;

 protected:
  void wheelEvent(QWheelEvent* event) override {
    ++wheels;
    event->accept();
  }
};

class AppearanceTrackpadInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_app::qtApp();
    host = std::make_unique<QWidget>();
    host->resize(200, 100);
    below = new WheelCounter(host.get());
    below->setGeometry(0, 0, 200, 100);
    input = new AppearanceTrackpadInput([this](int step) { steps.push_back(step); }, host.get(), [this] { return now; });
    input->setGeometry(0, 0, 100, 100);
    host->show();
    other = std::make_unique<WheelCounter>();
    other->resize(200, 100);
    other->show();
    QCoreApplication::processEvents();
  }

  // Sends a wheel event to a window, as the platform delivers one.
  static void wheel(QWidget& target, QPointF at, QPoint pixels, Qt::ScrollPhase phase, bool inverted = false,
                    QPoint angle = {}) {
    QWindow* window = target.windowHandle();
    ASSERT_NE(window, nullptr);
    if (angle.isNull()) angle = pixels;
    QWheelEvent e(at, window->mapToGlobal(at), pixels, angle, Qt::NoButton, Qt::NoModifier, phase, inverted);
    QCoreApplication::sendEvent(window, &e);
  }
  // A swipe of three events to the left.
  void swipe(QWidget& target, QPointF at) {
    wheel(target, at, {-20, 0}, Qt::ScrollBegin);
    wheel(target, at, {-25, 2}, Qt::ScrollUpdate);
    wheel(target, at, {-30, 0}, Qt::ScrollUpdate);
    wheel(target, at, {0, 0}, Qt::ScrollEnd);
  }

  std::unique_ptr<QWidget> host;
  std::unique_ptr<WheelCounter> other;
  WheelCounter* below = nullptr;
  AppearanceTrackpadInput* input = nullptr;
  std::vector<int> steps;
  double now = 100;
};

TEST_F(AppearanceTrackpadInputTest, ASwipeOverItBrowsesOnceAndEveryEventPassesOn) {
  ASSERT_TRUE(input->isWatching());
  swipe(*host, {50, 50});
  EXPECT_EQ(steps, std::vector<int>{1});
  EXPECT_EQ(below->wheels, 4);  // taken by nothing on the way

  // Momentum changes nothing; the next swipe, to the right, browses back.
  wheel(*host, {50, 50}, {-80, 0}, Qt::ScrollMomentum);
  wheel(*host, {50, 50}, {30, 0}, Qt::ScrollBegin);
  wheel(*host, {50, 50}, {30, 0}, Qt::ScrollUpdate);
  EXPECT_EQ(steps, (std::vector<int>{1, -1}));

  // An inverted desktop's deltas are read as the fingers moved.
  wheel(*host, {50, 50}, {45, 0}, Qt::ScrollBegin, true);
  EXPECT_EQ(steps, (std::vector<int>{1, -1, 1}));
  EXPECT_EQ(below->wheels, 8);
}

TEST_F(AppearanceTrackpadInputTest, EventsOverAnotherWindowOrOutsideItAreIgnoredAndStillDelivered) {
  swipe(*other, {50, 50});
  swipe(*host, {150, 50});
  EXPECT_TRUE(steps.empty());
  EXPECT_EQ(other->wheels, 4);
  EXPECT_EQ(below->wheels, 4);
  EXPECT_EQ(input->gesture(), AppearanceScrollGesture{});
}

TEST_F(AppearanceTrackpadInputTest, AWheelNeverBrowsesAndPhaselessTouchpadsBrowseOncePerSwipe) {
  for (int i = 0; i < 5; ++i) wheel(*host, {50, 50}, {}, Qt::NoScrollPhase, false, {-120, 0});
  EXPECT_TRUE(steps.empty());

  // Precise events without phases, as many X11 touchpads send them.
  for (int i = 0; i < 6; ++i) {
    now += 0.02;
    wheel(*host, {50, 50}, {-10, 0}, Qt::NoScrollPhase);
  }
  now += 0.5;
  for (int i = 0; i < 6; ++i) {
    now += 0.02;
    wheel(*host, {50, 50}, {-10, 0}, Qt::NoScrollPhase);
  }
  EXPECT_EQ(steps, (std::vector<int>{1, 1}));
}

TEST_F(AppearanceTrackpadInputTest, HiddenItStopsWatchingAndForgetsTheGesture) {
  wheel(*host, {50, 50}, {-30, 0}, Qt::ScrollBegin);
  EXPECT_EQ(input->gesture().x, -30);
  input->hide();
  EXPECT_FALSE(input->isWatching());
  EXPECT_EQ(input->gesture(), AppearanceScrollGesture{});
  wheel(*host, {50, 50}, {-30, 0}, Qt::ScrollUpdate);
  EXPECT_TRUE(steps.empty());

  input->show();
  EXPECT_TRUE(input->isWatching());
  input->setBrowse([&](int step) { steps.push_back(10 * step); });  // a later callback wins
  swipe(*host, {50, 50});
  EXPECT_EQ(steps, std::vector<int>{10});
}

}  // namespace
}  // namespace tarnwick
