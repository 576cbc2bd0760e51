#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "art/layers/EmitterLayer.h"
#include "art/layers/GradientLayer.h"
#include "art/layers/TextLayer.h"
#include "art/render/LayerRenderer.h"
#include "art/render/TextDrawing.h"
#include "app/AppTestSupport.h"

namespace tarnwick::render {
namespace {

using namespace tarnwick::layers;

constexpr double kNow = 50.0;

BitmapRef solid(int w, int h, Rgba8 c) {
  std::vector<std::uint8_t> px;
  for (int i = 0; i < w * h; ++i) px.insert(px.end(), {c.r, c.g, c.b, c.a});
  return Bitmap::make(w, h, std::move(px));
}

// Renders `root` into a transparent (or black) image of size points × scale.
QImage renderAt(const Layer& root, int width, int height, double scale, bool blackBackground = false) {
  testing_app::qtApp();
  QImage image(static_cast<int>(width * scale), static_cast<int>(height * scale), QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(scale);
  image.fill(blackBackground ? Qt::black : Qt::transparent);
  QPainter painter(&image);
  LayerRenderer renderer;
  renderer.render(painter, root, kNow);
  painter.end();
  return image;
}

std::shared_ptr<Layer> rootOf(int w, int h) {
  auto root = Layer::make();
  root->setFrame({0, 0, static_cast<double>(w), static_cast<double>(h)});
  return root;
}

TEST(LayerRender, NearestScalingKeepsPixelEdgesHardAndSmoothedBlends) {
  const BitmapRef checker =
      Bitmap::make(2, 1, {255, 0, 0, 255, /**/ 0, 0, 255, 255});
  for (ContentsFilter filter : {ContentsFilter::nearest, ContentsFilter::smoothed}) {
    auto root = rootOf(20, 10);
    auto sprite = Layer::make();
    sprite->setFrame({0, 0, 20, 10});
    sprite->setContents(checker);
    sprite->setMagnificationFilter(filter);
    root->addSublayer(sprite);
    const QImage image = renderAt(*root, 20, 10, 2);
    ASSERT_EQ(image.width(), 40);
    const QColor lastRed = image.pixelColor(19, 10);
    const QColor firstBlue = image.pixelColor(20, 10);
    if (filter == ContentsFilter::nearest) {
      EXPECT_EQ(lastRed, QColor(255, 0, 0));
      EXPECT_EQ(firstBlue, QColor(0, 0, 255));
      EXPECT_EQ(image.pixelColor(0, 0), QColor(255, 0, 0)) << "no blurred outer edge";
    } else {
      EXPECT_GT(lastRed.blue(), 0) << "smoothed sampling blends neighbours";
      EXPECT_GT(firstBlue.red(), 0);
    }
  }
}

TEST(LayerRender, OpacityMultipliesDownTheTree) {
  auto root = rootOf(20, 10);
  auto half = Layer::make();
  half->setFrame({0, 0, 10, 10});
  half->setBackgroundColor(Color::white());
  half->setOpacity(0.5);
  auto quarter = Layer::make();
  quarter->setFrame({10, 0, 10, 10});
  quarter->setOpacity(0.5);
  auto inner = Layer::make();
  inner->setFrame({0, 0, 10, 10});
  inner->setBackgroundColor(Color::white());
  inner->setOpacity(0.5);
  quarter->addSublayer(inner);
  root->addSublayer(half);
  root->addSublayer(quarter);
  const QImage image = renderAt(*root, 20, 10, 1, true);
  EXPECT_NEAR(image.pixelColor(5, 5).red(), 128, 2);
  EXPECT_NEAR(image.pixelColor(15, 5).red(), 64, 2);
}

TEST(LayerRender, CornerRadiusClipsContentsOnlyWhenMasking) {
  for (bool masks : {true, false}) {
    auto root = rootOf(40, 40);
    auto card = Layer::make();
    card->setFrame({0, 0, 40, 40});
    card->setContents(solid(1, 1, {255, 0, 0, 255}));
    card->setCornerRadius(12);
    card->setMasksToBounds(masks);
    root->addSublayer(card);
    const QImage image = renderAt(*root, 40, 40, 2);
    EXPECT_EQ(image.pixelColor(40, 40), QColor(255, 0, 0));
    if (masks) {
      EXPECT_EQ(image.pixelColor(1, 1).alpha(), 0) << "the corner is cut away";
      EXPECT_EQ(image.pixelColor(78, 78).alpha(), 0);
      EXPECT_EQ(image.pixelColor(40, 1), QColor(255, 0, 0)) << "the edge between the corners stays";
    } else {
      EXPECT_EQ(image.pixelColor(1, 1), QColor(255, 0, 0));
    }
  }
}

TEST(LayerRender, RadialGradientRunsFromItsCentreToTheEllipseThroughTheEndPoint) {
  auto root = rootOf(100, 60);
  auto glow = GradientLayer::make();
  glow->setFrame({0, 0, 100, 60});
  glow->setType(GradientType::radial);
  glow->setColors({{1, 0, 0, 1}, {0, 0, 1, 1}});
  glow->setStartPoint({0.5, 0.5});
  glow->setEndPoint({1, 1});
  root->addSublayer(glow);
  const QImage image = renderAt(*root, 100, 60, 1);
  const QColor centre = image.pixelColor(50, 30);
  EXPECT_GT(centre.red(), 245);
  EXPECT_LT(centre.blue(), 10);
  const QColor rightEdge = image.pixelColor(99, 30);  // x radius 50
  EXPECT_LT(rightEdge.red(), 12);
  const QColor bottomEdge = image.pixelColor(50, 59);  // y radius 30
  EXPECT_LT(bottomEdge.red(), 16);
  const QColor halfway = image.pixelColor(75, 30);
  EXPECT_NEAR(halfway.red(), 128, 8);
  EXPECT_EQ(image.pixelColor(0, 0), QColor(0, 0, 255)) << "beyond the end the last colour continues";
}

TEST(LayerRender, AxialGradientTextAndEmitterDrawSomething) {
  auto root = rootOf(120, 60);
  auto bar = GradientLayer::make();
  bar->setFrame({0, 0, 120, 10});
  bar->setColors({{1, 0, 0, 1}, {0, 1, 0, 1}});
  bar->setStartPoint({0, 0.5});
  bar->setEndPoint({1, 0.5});
  root->addSublayer(bar);

  auto label = TextLayer::make();
  const std::vector<TextRun> runs{{.text = "RAGE 12/40", .font = FontKind::monospaced, .size = 12,
                                   .weight = FontWeight::heavy, .color = Color::white(), .letterSpacing = 0}};
  label->setRuns(runs);
  label->setFrame({0, 12, 120, 20});
  root->addSublayer(label);

  auto dots = EmitterLayer::make();
  dots->setFrame({0, 32, 120, 28});
  dots->setEmitterPosition({60, 14});
  dots->setEmitterSize({120, 28});
  dots->setCell({.contents = solid(4, 4, {255, 255, 255, 255}), .color = {1, 1, 0, 1}, .birthRate = 30,
                 .lifetime = 3});
  dots->setBeginTime(kNow - 3);
  root->addSublayer(dots);

  const QImage image = renderAt(*root, 120, 60, 2);
  image.save("/tmp/layers25-render.png");
  EXPECT_GT(image.pixelColor(4, 10).red(), 200);
  EXPECT_GT(image.pixelColor(235, 10).green(), 200);

  const Size measured = measureText(runs);
  EXPECT_GT(measured.width, 30);
  EXPECT_GT(measured.height, 8);
  int lit = 0, yellow = 0;
  for (int y = 24; y < 64; ++y)
    for (int x = 0; x < 240; ++x) lit += image.pixelColor(x, y).alpha() > 0;
  for (int y = 64; y < 120; ++y)
    for (int x = 0; x < 240; ++x) {
      const QColor c = image.pixelColor(x, y);
      yellow += c.alpha() > 200 && c.red() > 200 && c.green() > 200 && c.blue() < 40;
    }
  EXPECT_GT(lit, 50) << "the text shows";
  EXPECT_GT(yellow, 100) << "tinted particles show";
}

}  // namespace
}  // namespace tarnwick::render
