#include <gtest/gtest.h>

#include <QWindow>

#include "art/layers/Presentation.h"
#include "art/render/LayerHostView.h"
#include "art/render/LiveSpriteView.h"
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

}  // namespace
}  // namespace tarnwick::render
