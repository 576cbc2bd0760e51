// A layer view repaints only where its tree showed and where it shows now.
// What the window holds on screen after each frame (the backing store, not
// a fresh render) must equal a fresh render of the whole window: a picture
// that moves, grows and fades, text drawn past its box, particles, a layer
// taken away and a frame painted later than it was asked for must leave no
// stale pixels. And a small effect over a large view must repaint only a
// small part of it.
#include <gtest/gtest.h>

#include <QEvent>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "app/AppTestSupport.h"
#include "art/layers/EmitterLayer.h"
#include "art/layers/GradientLayer.h"
#include "art/layers/SpriteHost.h"
#include "art/layers/TextLayer.h"
#include "art/render/LayerHostView.h"
#include "support/ManualScheduler.h"

namespace tarnwick::render {
namespace {

using namespace tarnwick::layers;

// A busy pattern under the view, so that a pixel left by an earlier frame
// differs from what a fresh render puts there.
class Checkerboard final : public QWidget {
 public:
  explicit Checkerboard(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter p(this);
    const QRect area = event->rect();
    for (int y = area.top() / 8 * 8; y <= area.bottom(); y += 8)
      for (int x = area.left() / 8 * 8; x <= area.right(); x += 8)
        p.fillRect(x, y, 8, 8, ((x + y) / 8) % 2 ? QColor(40, 90, 160) : QColor(220, 200, 60));
  }
};

// Counts the pixels each paint of the watched view covers.
class PaintWatch final : public QObject {
 public:
  std::vector<std::int64_t> areas;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      std::int64_t area = 0;
      for (const QRect& r : static_cast<QPaintEvent*>(event)->region()) area += std::int64_t{r.width()} * r.height();
      areas.push_back(area);
    }
    return QObject::eventFilter(watched, event);
  }
};

BitmapRef square(int side, std::uint8_t red) {
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(side) * side * 4);
  for (std::size_t i = 0; i < pixels.size(); i += 4) {
    pixels[i] = red;
    pixels[i + 1] = static_cast<std::uint8_t>(i % 251);
    pixels[i + 2] = 30;
    pixels[i + 3] = 255;
  }
  return Bitmap::make(side, side, std::move(pixels));
}

struct LayerRepaintTest : ::testing::Test {
  static constexpr int kSide = 240;

  LayerRepaintTest() {
    window.resize(kSide, kSide);
    view->setGeometry(window.rect());
    view->raise();
    window.show();
    EXPECT_TRUE(testing_app::spinUntil([&] { return window.windowHandle() && window.windowHandle()->isExposed(); }));
    view->installEventFilter(&watch);
    settle();
  }

  void settle() {
    for (int i = 0; i < 4; ++i) {
      scheduler.runUntilIdle();
      QCoreApplication::processEvents();
    }
  }
  // What the window shows now, as painted frame by frame.
  QImage onScreen() const {
    return window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
  }
  // The whole window painted afresh at the same media time.
  QImage afresh() { return window.grab().toImage().convertToFormat(QImage::Format_RGB32); }

  // Runs `seconds` in frame-sized steps and compares the screen with a fresh
  // render after each.
  void expectNoStalePixels(double seconds, const std::string& what) {
    for (double t = 0; t < seconds; t += 0.02) {
      scheduler.advance(0.02);
      settle();
      ASSERT_EQ(onScreen(), afresh()) << what << " at " << t + 0.02 << " s";
    }
  }

  // The application comes before any widget.
  bool app = (testing_app::qtApp(), true);
  ManualScheduler scheduler;
  SchedulerMediaClock clock{scheduler};
  QWidget window;
  Checkerboard* backdrop = [this] {
    auto* b = new Checkerboard(&window);
    b->setGeometry(0, 0, kSide, kSide);
    return b;
  }();
  LayerHostView* view = new LayerHostView(clock, scheduler, &window);
  PaintWatch watch;
};

TEST_F(LayerRepaintTest, MovingGrowingAndFadingLayersLeaveNothingBehind) {
  // A picture that flies across, pops in size and fades out.
  auto flyer = Layer::make();
  flyer->setContents(square(16, 200));
  flyer->setFrame({20, 30, 24, 24});
  view->rootLayer().addSublayer(flyer);
  settle();
  ASSERT_EQ(onScreen(), afresh()) << "first paint";

  flyer->addAnimation("fly", Animation::basic(KeyPath::position, Point{30, 40}, Point{200, 190}, 0.6), clock);
  flyer->addAnimation("pop", Animation::keyframes(KeyPath::scale, {1.8, 0.9, 1.0}, {0, 0.5, 1}, 0.3), clock);
  Animation fade = Animation::basic(KeyPath::opacity, 1.0, 0.0, 0.8);
  fade.removedOnCompletion = false;
  flyer->addAnimation("fade", fade, clock);
  expectNoStalePixels(1.0, "flying picture");
  flyer->removeAllAnimations();
  flyer->setOpacity(0.5);
  settle();
  flyer->setHidden(true);
  settle();
  EXPECT_EQ(onScreen(), afresh()) << "picture hidden";

  // Text set in a box far smaller than what it draws.
  auto words = TextLayer::make();
  words->setRuns({{.text = "HEAVY HIT", .size = 26, .weight = FontWeight::black}});
  words->setFrame({100, 160, 10, 6});
  view->rootLayer().addSublayer(words);
  words->addAnimation("rise", Animation::basic(KeyPath::positionY, 160.0, 60.0, 0.5), clock);
  expectNoStalePixels(0.6, "rising text");
  words->removeFromSuperlayer();
  settle();
  EXPECT_EQ(onScreen(), afresh()) << "text taken away";

  // Particles fly anywhere in the view.
  auto sparks = EmitterLayer::make();
  sparks->setFrame({0, 0, kSide, kSide});
  sparks->setEmitterPosition({kSide / 2.0, kSide / 2.0});
  sparks->setEmitterSize({4, 4});
  sparks->setCell({.contents = square(3, 250), .birthRate = 40, .lifetime = 0.4, .velocity = 300,
                   .emissionRange = 3.2});
  sparks->setBeginTime(clock.now());
  view->rootLayer().addSublayer(sparks);
  expectNoStalePixels(0.6, "particles");
  sparks->removeFromSuperlayer();
  // Taken away while they still flew: gone with the frame that was due next.
  scheduler.advance(0.02);
  settle();
  EXPECT_EQ(onScreen(), afresh()) << "particles taken away";
}

TEST_F(LayerRepaintTest, AFramePaintedLateReachesWhereTheLayerHasMovedSince) {
  auto flyer = Layer::make();
  flyer->setContents(square(8, 90));
  flyer->setFrame({10, 10, 20, 20});
  view->rootLayer().addSublayer(flyer);
  settle();
  flyer->addAnimation("fly", Animation::basic(KeyPath::positionX, 20.0, 220.0, 0.4), clock);
  settle();
  for (int frame = 0; frame < 20; ++frame) {
    // The frame is asked for, then time runs on before Qt paints it.
    scheduler.advance(0.017);
    scheduler.advance(0.004);
    QCoreApplication::processEvents();
    // The part it asked too little for follows on the next turn.
    settle();
    ASSERT_EQ(onScreen(), afresh()) << "frame " << frame;
  }
}

TEST_F(LayerRepaintTest, ASmallEffectRepaintsOnlyItsOwnPartOfALargeView) {
  auto burst = Layer::make();
  burst->setContents(square(16, 180));
  burst->setFrame({100, 100, 30, 30});
  view->rootLayer().addSublayer(burst);
  settle();
  watch.areas.clear();
  burst->addAnimation("pop", Animation::keyframes(KeyPath::scale, {1.5, 0.9, 1.0}, {0, 0.5, 1}, 0.3), clock);
  for (int i = 0; i < 20; ++i) {
    scheduler.advance(0.02);
    settle();
  }
  ASSERT_GE(watch.areas.size(), 8u) << "the animation drew frames";
  const std::int64_t largest = *std::max_element(watch.areas.begin(), watch.areas.end());
  // The popped picture is 45 points at most, and what it covered before.
  EXPECT_LE(largest, 60 * 60) << "of " << kSide * kSide;
  EXPECT_EQ(onScreen(), afresh());

  // Nothing drawn and nothing shown: a change asks for no paint at all.
  burst->removeFromSuperlayer();
  settle();
  watch.areas.clear();
  auto empty = Layer::make();
  empty->setFrame({0, 0, 50, 50});
  view->rootLayer().addSublayer(empty);
  empty->setPosition({80, 80});
  settle();
  EXPECT_TRUE(watch.areas.empty());
}

TEST_F(LayerRepaintTest, ARepaintOfAnyPartOfTheWindowShowsTheTreeThereAsAFreshRenderDoes) {
  // A repaint that another view asked for reaches this one too; where the
  // tree draws, it must draw, up to the last pixel of an antialiased edge,
  // and where it draws nothing the views under it show. (Pictures here are
  // drawn on the pixel grid: under a clip of another shape Qt's engine puts
  // the edge pixels of a turned picture, and a short picture smoothed
  // between pixels, a level apart, whether the tree is drawn there or not.)
  auto sprite = Layer::make();
  sprite->setContents(square(12, 220));
  sprite->setMagnificationFilter(ContentsFilter::nearest);
  sprite->setFrame({30, 30, 36, 24});
  view->rootLayer().addSublayer(sprite);
  auto rounded = GradientLayer::make();
  rounded->setColors({Color{0.9, 0.2, 0.1, 0.8}, Color{0.1, 0.2, 0.9, 0.3}});
  rounded->setCornerRadius(9);
  rounded->setFrame({40.5, 150.5, 70, 50});
  view->rootLayer().addSublayer(rounded);
  // A child reaching out of a parent that clips it.
  auto clipping = Layer::make();
  clipping->setFrame({160, 150, 40, 40});
  clipping->setMasksToBounds(true);
  clipping->setCornerRadius(6);
  auto child = Layer::make();
  child->setBackgroundColor(Color{0.2, 0.8, 0.3, 1});
  child->setFrame({-10, 10, 80, 15});
  clipping->addSublayer(child);
  view->rootLayer().addSublayer(clipping);
  settle();
  ASSERT_EQ(onScreen(), afresh()) << "first paint";

  // The backdrop alone repainted, in squares of a few pixels over the whole
  // window, so that some hold only the outer pixels of an edge.
  for (int y = 0; y < kSide; y += 3) {
    for (int x = 0; x < kSide; x += 3) {
      backdrop->update(QRect(x, y, 3, 3));
      settle();
      ASSERT_EQ(onScreen(), afresh()) << "square at " << x << ", " << y;
    }
  }
  // And the text layer, which may draw anywhere, still draws in a square
  // far from its box.
  auto words = TextLayer::make();
  words->setRuns({{.text = "WIDE WORDS", .size = 30, .weight = FontWeight::black}});
  words->setFrame({4, 100, 6, 6});
  view->rootLayer().addSublayer(words);
  settle();
  for (int x = 0; x < kSide; x += 23) {
    backdrop->update(QRect(x, 96, 21, 30));
    settle();
    ASSERT_EQ(onScreen(), afresh()) << "text square at " << x;
  }
}

// Between two frames the view paints where its tree drew when the last
// frame was asked for: a repaint that another widget asks for, past a
// cel's step and before the frame that follows it, or right after the
// tree was changed, must draw the tree where it draws then. (The view's
// own fresh render would go the same way, so the tree is drawn here by a
// renderer of its own over the backdrop.)
TEST_F(LayerRepaintTest, APaintBetweenFramesDrawsTheCelOrChangeOfThatMomentWhole) {
  const auto drawnApart = [&] {
    QImage image = backdrop->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QPainter painter(&image);
    LayerRenderer().render(painter, view->rootLayer(), clock.now());
    return image;
  };
  // Two cels apart, in a loop; each repaint covers one cel's place only, so
  // a view that took the other cel's place for where it draws leaves it out.
  auto figure = Layer::make();
  figure->setContents(square(10, 120));
  figure->setFrame({20, 20, 10, 10});
  view->rootLayer().addSublayer(figure);
  const std::vector<SpriteLayerView::Cel> cels{{square(10, 120), {20, 20, 10, 10}},
                                              {square(30, 220), {150, 150, 30, 30}}};
  figure->addAnimation("frames", celAnimationGroup(cels, 0.1, std::numeric_limits<float>::infinity()), clock);
  settle();
  ASSERT_EQ(onScreen(), drawnApart()) << "the renderers agree";
  for (int ms = 0; ms < 450; ++ms) {
    scheduler.advance(0.001);
    scheduler.runUntilIdle();
    // The backdrop's repaint reaches the view over it at this moment: there
    // the window shows the cel of this moment (elsewhere the cel before may
    // show until the frame that follows the step).
    const QRect repainted = ms % 2 ? QRect(15, 15, 20, 20) : QRect(145, 145, 40, 40);
    backdrop->update(repainted);
    QCoreApplication::processEvents();
    ASSERT_EQ(onScreen().copy(repainted), drawnApart().copy(repainted)) << "at " << ms + 1 << " ms";
  }

  // Held still, then moved and painted under another widget's repaint
  // before the view has heard of the move.
  figure->removeAllAnimations();
  settle();
  figure->setFrame({180, 30, 10, 10});
  const QRect there(175, 25, 20, 20);
  backdrop->update(there);
  QCoreApplication::processEvents();
  EXPECT_EQ(onScreen().copy(there), drawnApart().copy(there)) << "moved";
  settle();
  EXPECT_EQ(onScreen(), afresh()) << "moved, then settled";
}

}  // namespace
}  // namespace tarnwick::render
