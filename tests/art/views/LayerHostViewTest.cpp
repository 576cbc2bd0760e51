#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include <QWindow>

#include "art/layers/Presentation.h"
#include "art/render/FrameClock.h"
#include "art/render/LayerHostView.h"
#include "art/render/LiveSpriteView.h"
#include "art/render/SpriteHostView.h"
#include "app/AppTestSupport.h"
#include "support/ManualScheduler.h"
#include "support/Observable.h"

namespace tarnwick::render {
namespace {

using namespace tarnwick::layers;

BitmapRef picture(std::uint8_t shade) { return Bitmap::make(1, 1, {shade, shade, shade, 255}); }

std::vector<SpriteLayerView::Cel> celsOf(int count, std::uint8_t first = 10) {
  std::vector<SpriteLayerView::Cel> cels;
  for (int i = 0; i < count; ++i) cels.push_back({picture(static_cast<std::uint8_t>(first + i)), Rect{0, 0, 16, 16}});
  return cels;
}

SpriteLayerView loopOf(std::vector<SpriteLayerView::Cel> cels, double frame) {
  return {.cels = std::move(cels), .frameDuration = frame, .playback = SpriteLayerView::Playback::loop,
          .synchronizesLoop = true, .recoil = false, .swing = std::nullopt};
}

// A white square over the whole view.
std::shared_ptr<Layer> addPlate(LayerHostView& view) {
  auto plate = Layer::make();
  plate->setFrame({0, 0, 64, 64});
  plate->setBackgroundColor(Color::white());
  view.rootLayer().addSublayer(plate);
  return plate;
}

struct FrameDriverFixture : ::testing::Test {
  FrameDriverFixture() { testing_app::qtApp(); }

  ManualScheduler scheduler;
  SchedulerMediaClock clock{scheduler};
  int repaints = 0;

  template <class View>
  void showCounted(View& view) {
    view.resize(64, 64);
    view.show();
    ASSERT_TRUE(testing_app::spinUntil([&] { return view.windowHandle() && view.windowHandle()->isExposed(); }));
    settle();
    view.setRepaintHook([this] { ++repaints; });
  }
  // Lets queued Qt events and posted tasks run without moving time.
  void settle() {
    for (int i = 0; i < 3; ++i) {
      QCoreApplication::processEvents();
      scheduler.runUntilIdle();
    }
  }
  // Five seconds in 10 ms steps, with Qt's events between them.
  void runFor(double seconds) {
    for (double t = 0; t < seconds; t += 0.01) {
      scheduler.advance(0.01);
      QCoreApplication::processEvents();
    }
  }
};

TEST_F(FrameDriverFixture, AStaticTreeAsksForNoRepaints) {
  LayerHostView view(clock, scheduler);
  auto plate = addPlate(view);
  showCounted(view);
  runFor(5);
  EXPECT_EQ(repaints, 0);
  EXPECT_FALSE(view.isFrameTimerArmed());
  EXPECT_TRUE(view.testAttribute(Qt::WA_TransparentForMouseEvents));

  plate->setOpacity(0.5);
  settle();
  EXPECT_EQ(repaints, 1) << "a change is one repaint, and then nothing";
  runFor(1);
  EXPECT_EQ(repaints, 1);
}

TEST_F(FrameDriverFixture, ASpriteLoopRepaintsAtItsCelBoundariesAndNotWhileHidden) {
  SpriteHostView view(clock, scheduler);
  view.update(loopOf(celsOf(4), 0.18));
  showCounted(view);
  runFor(5);
  // 5 s / 0.18 s ≈ 27.8 cel changes.
  EXPECT_GE(repaints, 26);
  EXPECT_LE(repaints, 29);

  view.hide();
  settle();
  repaints = 0;
  runFor(5);
  EXPECT_EQ(repaints, 0);
  EXPECT_FALSE(view.isFrameTimerArmed()) << "a hidden window wakes nothing";

  view.show();
  settle();
  EXPECT_TRUE(view.isFrameTimerArmed());
}

// A moving view follows the window it is in: moved to another window, and
// that window hidden and shown again or the first one gone, it goes on
// moving while its window shows and stops while it is hidden.
TEST_F(FrameDriverFixture, AViewMovedToAnotherWindowMovesWhileThatWindowShows) {
  auto first = std::make_unique<QWidget>();
  QWidget second;
  auto* view = new SpriteHostView(clock, scheduler, first.get());
  view->update(loopOf(celsOf(4), 0.05));
  view->setGeometry(0, 0, 64, 64);
  const auto showExposed = [&](QWidget& window) {
    window.resize(64, 64);
    window.show();
    ASSERT_TRUE(testing_app::spinUntil([&] { return window.windowHandle() && window.windowHandle()->isExposed(); }));
    settle();
  };
  showExposed(*first);
  view->setRepaintHook([this] { ++repaints; });
  runFor(1);
  EXPECT_GE(repaints, 15) << "in the first window";

  showExposed(second);
  view->setParent(&second);
  view->show();
  first->hide();
  settle();
  repaints = 0;
  runFor(1);
  EXPECT_GE(repaints, 15) << "moved to a second window, the first hidden";

  second.hide();
  settle();
  repaints = 0;
  runFor(1);
  EXPECT_EQ(repaints, 0) << "while its window is hidden";
  EXPECT_FALSE(view->isFrameTimerArmed());

  first.reset();
  showExposed(second);
  repaints = 0;
  runFor(1);
  EXPECT_GE(repaints, 15) << "its window shown again, the first one gone";
}

TEST_F(FrameDriverFixture, AFiniteAnimationStopsAskingAfterItsEnd) {
  LayerHostView view(clock, scheduler);
  auto plate = addPlate(view);
  showCounted(view);
  plate->addAnimation("fade", Animation::basic(KeyPath::opacity, 1.0, 0.0, 1.0), clock);
  runFor(1.1);
  EXPECT_GE(repaints, 50) << "a continuous change asks for frames";
  EXPECT_LE(repaints, 62) << "at most 60 a second";
  const int atEnd = repaints;
  runFor(4);
  EXPECT_EQ(repaints, atEnd);
  EXPECT_FALSE(view.isFrameTimerArmed());
  EXPECT_EQ(plate->animation("fade"), nullptr) << "the finished animation left the layer";
}

TEST_F(FrameDriverFixture, AnEmptyTreeArmsNothing) {
  LayerHostView view(clock, scheduler);
  showCounted(view);
  runFor(2);
  EXPECT_EQ(repaints, 0);
  EXPECT_FALSE(view.isFrameTimerArmed());
  EXPECT_EQ(scheduler.armedTimerCount(), 0u);
}

TEST_F(FrameDriverFixture, ALiveSpriteFollowsTheModelUntilItIsDismantled) {
  RevisionPublisher revisions;
  setArtworkRevisions(&revisions);
  Observable<int> cels{2};
  int builds = 0;
  auto builder = [&] {
    ++builds;
    return loopOf(celsOf(cels.get()), 0.2);
  };
  {
    LiveSpriteView live(builder, clock, scheduler);
    ASSERT_NE(live.view(), nullptr);
    EXPECT_EQ(builds, 1) << "made: the builder ran at once";
    EXPECT_NE(live.view()->rootLayer().sublayers().front()->contents(), nullptr);

    cels.set(3);
    EXPECT_EQ(builds, 1);
    scheduler.runUntilIdle();
    EXPECT_EQ(builds, 2) << "a read property changed";
    EXPECT_EQ(live.view()->host().shown()->cels.size(), 3u);

    revisions.raise();
    EXPECT_EQ(builds, 3) << "new artwork re-runs the builder";

    int otherBuilds = 0;
    live.update([&] {
      ++otherBuilds;
      return loopOf(celsOf(1), 0.2);
    });
    EXPECT_EQ(otherBuilds, 0) << "an update is deferred";
    scheduler.runUntilIdle();
    EXPECT_EQ(otherBuilds, 1);
  }
  cels.set(4);
  revisions.raise();
  scheduler.runUntilIdle();
  EXPECT_EQ(builds, 3) << "dismantled: nothing runs";
  setArtworkRevisions(nullptr);
}

TEST_F(FrameDriverFixture, ViewsThatMoveTogetherShareEachFrame) {
  QWidget window;
  window.resize(64, 64);
  LayerHostView first(clock, scheduler, &window);
  LayerHostView second(clock, scheduler, &window);
  first.setGeometry(0, 0, 64, 64);
  second.setGeometry(0, 0, 64, 64);
  window.show();
  ASSERT_TRUE(testing_app::spinUntil([&] { return window.windowHandle() && window.windowHandle()->isExposed(); }));
  settle();
  auto a = addPlate(first);
  auto b = addPlate(second);
  a->addAnimation("fade", Animation::basic(KeyPath::opacity, 1.0, 0.0, 2.0), clock);
  settle();
  // The second starts between two frames of the first.
  scheduler.advance(0.007);
  b->addAnimation("fade", Animation::basic(KeyPath::opacity, 1.0, 0.0, 2.0), clock);
  settle();
  std::vector<double> firstFrames, secondFrames;
  first.setRepaintHook([&] { firstFrames.push_back(scheduler.uptime()); });
  second.setRepaintHook([&] { secondFrames.push_back(scheduler.uptime()); });
  for (int i = 0; i < 100; ++i) {
    scheduler.advance(0.001);
    QCoreApplication::processEvents();
  }
  ASSERT_TRUE(first.frameDueAt() && second.frameDueAt());
  EXPECT_EQ(*first.frameDueAt(), *second.frameDueAt()) << "one tick for both";
  // 0.1 s at 60 frames a second, on the same ticks after the first.
  EXPECT_GE(firstFrames.size(), 5u);
  EXPECT_LE(firstFrames.size(), 7u);
  ASSERT_GE(secondFrames.size(), 2u);
  const std::vector<double> laterSecond(secondFrames.begin() + 1, secondFrames.end());
  for (double at : laterSecond)
    EXPECT_NE(std::find(firstFrames.begin(), firstFrames.end(), at), firstFrames.end())
        << "the second view's frame at " << at << " was painted in a turn of its own";
}

// Counts a widget's paint events: a repaint asked for and never painted is
// a picture not updated.
struct PaintCounter : QObject {
  int paints = 0;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return QObject::eventFilter(watched, event);
  }
};

TEST_F(FrameDriverFixture, AChangeIsShownAtOnceWhenAllIsStillAndInTheNextSharedFrameWhileAnotherMoves) {
  QWidget window;
  window.resize(64, 64);
  LayerHostView mover(clock, scheduler, &window);
  LayerHostView still(clock, scheduler, &window);
  mover.setGeometry(0, 0, 64, 64);
  still.setGeometry(0, 0, 64, 64);
  window.show();
  ASSERT_TRUE(testing_app::spinUntil([&] { return window.windowHandle() && window.windowHandle()->isExposed(); }));
  settle();
  auto moving = addPlate(mover);
  auto plate = addPlate(still);
  settle();
  PaintCounter painted;
  still.installEventFilter(&painted);
  std::vector<double> stillRepaints, moverFrames;
  still.setRepaintHook([&] { stillRepaints.push_back(scheduler.uptime()); });
  mover.setRepaintHook([&] { moverFrames.push_back(scheduler.uptime()); });

  // Nothing moves: the change is painted in the same turn, with no time passing.
  plate->setBackgroundColor(Color::black());
  settle();
  EXPECT_EQ(stillRepaints.size(), 1u);
  EXPECT_GE(painted.paints, 1);
  EXPECT_FALSE(still.isFrameTimerArmed());

  moving->addAnimation("fade", Animation::basic(KeyPath::opacity, 1.0, 0.0, 5.0), clock);
  settle();
  // A few frames in, then to a moment between two ticks.
  for (int i = 0; i < 50; ++i) {
    scheduler.advance(0.001);
    QCoreApplication::processEvents();
  }
  scheduler.advance(0.0004);
  settle();
  stillRepaints.clear();
  moverFrames.clear();
  const int paintsBefore = painted.paints;
  const double changedAt = scheduler.uptime();
  plate->setBackgroundColor(Color::white());
  settle();
  EXPECT_TRUE(stillRepaints.empty()) << "painted in a turn of its own";
  ASSERT_TRUE(still.frameDueAt() && mover.frameDueAt());
  EXPECT_EQ(*still.frameDueAt(), *mover.frameDueAt()) << "waits for the mover's next frame";
  for (int i = 0; i < 20 && stillRepaints.empty(); ++i) {
    scheduler.advance(0.001);
    QCoreApplication::processEvents();
  }
  ASSERT_EQ(stillRepaints.size(), 1u) << "the change was never shown";
  EXPECT_LE(stillRepaints.front() - changedAt, kFrameInterval + 0.002) << "shown at most a frame later";
  EXPECT_NE(std::find(moverFrames.begin(), moverFrames.end(), stillRepaints.front()), moverFrames.end())
      << "in the same turn as the mover's frame";
  settle();
  EXPECT_GT(painted.paints, paintsBefore) << "asked for and never painted";
  EXPECT_FALSE(still.isFrameTimerArmed()) << "a still view asks for no further frame";
  EXPECT_TRUE(mover.isFrameTimerArmed());
}

TEST_F(FrameDriverFixture, ASpriteLoopBesideAMovingViewStillRepaintsOnlyAtItsCels) {
  // While another view moves, ticks run at 60 a second; a cel's change must
  // still wait for its boundary rather than take the tick nearest it (which
  // may lie before it and paint the old cel again).
  QWidget window;
  window.resize(64, 64);
  LayerHostView mover(clock, scheduler, &window);
  SpriteHostView sprite(clock, scheduler, &window);
  mover.setGeometry(0, 0, 64, 64);
  sprite.setGeometry(0, 0, 64, 64);
  sprite.update(loopOf(celsOf(4), 0.18));
  window.show();
  ASSERT_TRUE(testing_app::spinUntil([&] { return window.windowHandle() && window.windowHandle()->isExposed(); }));
  settle();
  auto plate = addPlate(mover);
  plate->addAnimation("fade", Animation::basic(KeyPath::opacity, 1.0, 0.0, 10.0), clock);
  settle();
  sprite.setRepaintHook([this] { ++repaints; });
  int moverFrames = 0;
  mover.setRepaintHook([&] { ++moverFrames; });
  runFor(5);
  EXPECT_GE(moverFrames, 250);
  EXPECT_GE(repaints, 26);
  EXPECT_LE(repaints, 29);
}

TEST(FrameClockTest, AFrameMayRemoveAnotherClientOrLetGoOfTheClock) {
  ManualScheduler scheduler;
  auto clock = FrameClock::of(scheduler);
  EXPECT_EQ(FrameClock::of(scheduler), clock) << "one clock per scheduler";
  std::vector<int> ran;
  FrameClock::Id second = 0;
  const FrameClock::Id first = clock->add([&] {
    ran.push_back(1);
    clock->remove(second);
  });
  second = clock->add([&] { ran.push_back(2); });
  const double at = scheduler.uptime() + 0.05;
  clock->request(first, at, FrameClock::Due::notBefore);
  clock->request(second, at, FrameClock::Due::notBefore);
  EXPECT_EQ(scheduler.armedTimerCount(), 1u) << "one timer for every client";
  scheduler.advance(0.1);
  EXPECT_EQ(ran, std::vector<int>{1}) << "a client removed during the tick does not run";
  EXPECT_FALSE(clock->isRequested(first));
  EXPECT_EQ(scheduler.armedTimerCount(), 0u) << "nothing asked for, nothing armed";

  // The last holder lets go from inside its own frame.
  std::weak_ptr<FrameClock> weak = clock;
  FrameClock::Id last = clock->add([&] {
    clock->remove(last);
    clock.reset();
  });
  clock->request(last, scheduler.uptime() + 0.02, FrameClock::Due::nearest);
  scheduler.advance(0.1);
  EXPECT_TRUE(weak.expired());
}

TEST(FrameClockTest, ABoundaryFallsOnTheFirstTickAfterItAndAMoveOnTheNearest) {
  constexpr double tick = kFrameInterval;
  struct Case {
    double at;
    FrameClock::Due due;
    double expected;
  };
  const Case cases[] = {
      {600 * tick, FrameClock::Due::notBefore, 600 * tick},
      {600 * tick + 0.001, FrameClock::Due::notBefore, 601 * tick},
      {601 * tick - 0.001, FrameClock::Due::notBefore, 601 * tick},
      {600 * tick + 0.001, FrameClock::Due::nearest, 600 * tick},
      {601 * tick - 0.001, FrameClock::Due::nearest, 601 * tick},
  };
  for (const Case& c : cases) {
    const double placed = FrameClock::tickFor(c.at, c.due);
    EXPECT_NEAR(placed, c.expected, 1e-9) << c.at;
    if (c.due == FrameClock::Due::notBefore) EXPECT_GE(placed, c.at) << "a step never shows early";
  }
}

}  // namespace
}  // namespace tarnwick::render
