#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <cmath>

#include "art/layers/GradientLayer.h"
#include "art/layers/Presentation.h"
#include "art/render/BossAtmosphereView.h"
#include "art/render/DriftingBackdrop.h"
#include "art/render/LayerRenderer.h"
#include "app/AppTestSupport.h"
#include "support/ManualScheduler.h"

namespace tarnwick::render {
namespace {

using namespace tarnwick::layers;
using scenery::AtmosphereLayers;
using scenery::BossAtmosphere;

BossAtmosphere realmAtmosphere(std::string_view id, BossRank rank) { return *BossAtmosphere::forBiome(id, rank); }

struct HostViewFixture : ::testing::Test {
  // The owners make their hosts on the process's clock and scheduler.
  HostViewFixture() {
    testing_app::qtApp();
    Scheduler::setMain(&scheduler);
  }
  ~HostViewFixture() override { Scheduler::setMain(nullptr); }

  ManualScheduler scheduler;
  SchedulerMediaClock clock{scheduler};
  bool reduceMotion = false;
  int motionReads = 0;
  std::function<bool()> motion = [this] {
    ++motionReads;
    return reduceMotion;
  };

  // Resizes and shows `view` so that Qt delivers its resize at once.
  void showAt(QWidget& view, int w, int h) {
    view.resize(w, h);
    view.show();
    settle();
  }
  void settle() {
    for (int i = 0; i < 3; ++i) {
      QCoreApplication::processEvents();
      scheduler.runUntilIdle();
    }
  }
};

TEST_F(HostViewFixture, TheAtmosphereHostBuildsOnItsFirstRealSizeAndRebuildsOnResize) {
  AtmosphereHostView view(clock, scheduler, motion);
  EXPECT_TRUE(view.testAttribute(Qt::WA_TransparentForMouseEvents));
  view.show(realmAtmosphere("haunted-moor", BossRank::dungeon));
  EXPECT_TRUE(view.rootLayer().sublayers().empty());
  EXPECT_EQ(motionReads, 0) << "nothing is built, so nothing is read, without a size";

  showAt(view, 300, 200);
  ASSERT_EQ(view.rootLayer().sublayers().size(), 3u);
  EXPECT_EQ(view.atmosphereLayers().builtFor(), (Size{300, 200}));
  EXPECT_EQ(view.rootLayer().sublayers()[0]->frame(), (Rect{0, 0, 300, 200}));
  EXPECT_EQ(motionReads, 1);

  reduceMotion = true;
  view.resize(320, 200);
  settle();
  EXPECT_EQ(motionReads, 2) << "read anew at the resize's build";
  ASSERT_EQ(view.rootLayer().sublayers().size(), 1u) << "only the still vignette";
  EXPECT_FALSE(view.rootLayer().sublayers()[0]->hasAnimations());
}

TEST_F(HostViewFixture, TheAtmosphereViewMakesAZeroSizedHostAndPassesEachUpdateOn) {
  QWidget scene;
  scene.resize(200, 100);
  auto view = std::make_unique<BossAtmosphereView>(&scene, motion);
  QPointer<AtmosphereHostView> host = view->hostView();
  ASSERT_TRUE(host);
  EXPECT_EQ(host->parentWidget(), &scene);
  EXPECT_EQ(host->size(), QSize(0, 0));

  scene.show();
  host->setGeometry(0, 0, 200, 100);
  settle();
  view->update(realmAtmosphere("frozen-wastes", BossRank::realm));
  const auto first = host->rootLayer().sublayers();
  ASSERT_EQ(first.size(), 1u);
  view->update(realmAtmosphere("frozen-wastes", BossRank::realm));
  EXPECT_EQ(host->rootLayer().sublayers(), first) << "an equal update builds nothing";
  view->update(realmAtmosphere("frozen-wastes", BossRank::dungeon));
  EXPECT_EQ(host->rootLayer().sublayers().size(), 2u);

  view.reset();
  EXPECT_FALSE(host) << "the host leaves the scene with its owner";
}

TEST_F(HostViewFixture, TheDriftHostLaysOutOnTheNextTurnOnlyWhenSomethingChanged) {
  auto backdrop = std::make_unique<DriftingBackdrop>(nullptr, motion);
  DriftHostView& view = *backdrop->hostView();
  EXPECT_EQ(view.size(), QSize(0, 0));
  showAt(view, 400, 300);
  EXPECT_EQ(view.painting().frame(), (Rect{0, 0, 400, 300})) << "a resize lays out at once";
  EXPECT_FALSE(view.needsLayout());

  const BitmapRef image = Bitmap::make(4, 2, std::vector<std::uint8_t>(32, 200));
  backdrop->update(image, {20, 10, 200, 100}, 0.75);
  EXPECT_TRUE(view.needsLayout());
  EXPECT_EQ(view.painting().contents(), image);
  backdrop->update(image, {20, 10, 200, 100}, 0.5);
  scheduler.runUntilIdle();
  EXPECT_FALSE(view.needsLayout());
  EXPECT_EQ(view.painting().anchorPoint(), (Point{0.5, 0.5}));
  EXPECT_EQ(view.painting().frame(), (Rect{20, 10, 200, 100}));
  EXPECT_NE(view.painting().animation("drift"), nullptr);
  const int reads = motionReads;

  backdrop->update(image, {20, 10, 200, 100}, 0.5);
  EXPECT_FALSE(view.needsLayout()) << "an update that changes nothing asks for no layout";
  scheduler.runUntilIdle();
  EXPECT_EQ(motionReads, reads);
}

// ------------------------------------------------------------ what the player sees

constexpr int kWidth = 452;
constexpr int kHeight = 600;

// A dim stone backdrop standing in for the realm's painting.
std::shared_ptr<Layer> backdrop() {
  auto wall = GradientLayer::make();
  wall->setFrame({0, 0, kWidth, kHeight});
  wall->setColors({{0.22, 0.21, 0.26, 1}, {0.13, 0.12, 0.16, 1}, {0.09, 0.08, 0.1, 1}});
  wall->setLocations({0, 0.7, 1});
  auto floor = Layer::make();
  floor->setFrame({0, kHeight * 0.72, kWidth, kHeight * 0.28});
  floor->setBackgroundColor({0.16, 0.14, 0.13, 1});
  wall->addSublayer(floor);
  return wall;
}

struct SceneRender {
  ManualMediaClock clock{1000};
  std::shared_ptr<Layer> root = Layer::make();
  std::shared_ptr<Layer> sky = Layer::make();
  AtmosphereLayers atmosphere{*sky, clock, nullptr};

  explicit SceneRender(const BossAtmosphere& shown) {
    root->setFrame({0, 0, kWidth, kHeight});
    root->addSublayer(backdrop());
    sky->setFrame(root->bounds());
    root->addSublayer(sky);
    atmosphere.show(shown);
  }
  QImage at(double seconds) {
    testing_app::qtApp();
    QImage image(kWidth * 2, kHeight * 2, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    image.fill(Qt::black);
    QPainter painter(&image);
    LayerRenderer().render(painter, *root, clock.now() + seconds);
    painter.end();
    return image;
  }
};

// Saves renders for a person to look at when TARNWICK_SHOT_DIR names a folder.
void keep(const QImage& image, const QString& name) {
  const QString dir = qEnvironmentVariable("TARNWICK_SHOT_DIR");
  if (dir.isEmpty()) return;
  QDir().mkpath(dir);
  image.save(dir + "/" + name + ".png");
}

double brightness(const QImage& image, int x, int y) {
  const QColor c = image.pixelColor(x, y);
  return (c.redF() + c.greenF() + c.blueF()) / 3;
}

// The mean colour of a square of pixels.
QColor meanOf(const QImage& image, QRect square) {
  double r = 0, g = 0, b = 0;
  int n = 0;
  for (int y = square.top(); y <= square.bottom(); ++y)
    for (int x = square.left(); x <= square.right(); ++x, ++n) {
      const QColor c = image.pixelColor(x, y);
      r += c.redF();
      g += c.greenF();
      b += c.blueF();
    }
  return QColor::fromRgbF(static_cast<float>(r / n), static_cast<float>(g / n), static_cast<float>(b / n));
}

TEST(AtmosphereRender, DungeonBossesTintTheCornersTowardsTheirRealmsColour) {
  struct Case {
    const char* realm;
    double times[3];
  };
  const Case cases[] = {
      {"dragons-volcano", {0.5, 7.2, 20}},
      {"frozen-wastes", {0.5, 7.2, 20}},
      {"haunted-moor", {0.5, 8.88, 20}},
      {"starless-void", {0.5, 8, 20}},
      {"steaming-jungle", {0.5, 3, 20}},
      {"forgotten-catacomb", {0.5, 1.3, 20}},
  };
  QImage plainScene;
  {
    SceneRender none(BossAtmosphere{});
    plainScene = none.at(0);
  }
  const QRect corner(8, 8, 40, 40);
  for (const Case& c : cases) {
    SceneRender scene(realmAtmosphere(c.realm, BossRank::dungeon));
    for (double t : c.times) {
      const QImage image = scene.at(t);
      keep(image, QString("29-%1-t%2").arg(c.realm).arg(t));
      if (t < 20) continue;
      // Settled: the vignette tints the corners towards the realm's colour.
      const QColor tint = meanOf(image, corner), bare = meanOf(plainScene, corner);
      const BossAtmosphere atmosphere = realmAtmosphere(c.realm, BossRank::dungeon);
      const double towards = (tint.redF() - bare.redF()) * atmosphere.tint.r +
                             (tint.greenF() - bare.greenF()) * atmosphere.tint.g +
                             (tint.blueF() - bare.blueF()) * atmosphere.tint.b;
      EXPECT_GT(towards, 0.01) << c.realm;
    }
  }
}

TEST(AtmosphereRender, TheLightningFlashLightsTheWholeSceneForAMoment) {
  SceneRender scene(realmAtmosphere("haunted-moor", BossRank::dungeon));
  const QImage calm = scene.at(5), flash = scene.at(0.805 * 11);
  EXPECT_GT(brightness(flash, kWidth, kHeight) - brightness(calm, kWidth, kHeight), 0.25);
}

TEST(AtmosphereRender, SnowFallsFromAboveTheTopEdge) {
  SceneRender scene(BossAtmosphere{BossAtmosphere::Weather::snow, std::nullopt, BossAtmosphere::blueTint,
                                   BossRank::realm});
  const QImage first = scene.at(0), later = scene.at(2);
  // Bright flakes lie all over the scene at once, and they move.
  int flakes = 0, moved = 0;
  for (int y = 0; y < kHeight * 2; y += 4)
    for (int x = 0; x < kWidth * 2; x += 4) {
      if (brightness(first, x, y) > 0.45) ++flakes;
      if (first.pixel(x, y) != later.pixel(x, y)) ++moved;
    }
  EXPECT_GT(flakes, 40);
  EXPECT_GT(moved, 40);
}

}  // namespace
}  // namespace tarnwick::render
