// A figure's cel magnified without smoothing is drawn from a kept copy:
// every case here must put the pixels Qt's own scaled draw puts, over a
// background of every colour and alpha, and follow any change of what is
// drawn.
#include <gtest/gtest.h>

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QRegion>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "app/AppTestSupport.h"
#include "common/DifferingPixels.h"
#include "art/layers/Presentation.h"
#include "art/render/LayerRenderer.h"

namespace tarnwick::render {
namespace {

using namespace tarnwick::layers;

constexpr double kNow = 50.0;
constexpr int kWidth = 60;
constexpr int kHeight = 50;

// A cel with hard edges, clear and half-clear pixels and a clear border.
BitmapRef cel(int w, int h, std::uint32_t seed) {
  std::mt19937 random(seed);
  std::vector<std::uint8_t> px;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const bool border = x == 0 || y == 0 || x == w - 1;
      const int kind = static_cast<int>(random() % 4);
      const auto a = static_cast<std::uint8_t>(border || kind == 0 ? 0 : kind == 1 ? 128 + random() % 100 : 255);
      const auto c = [&] { return static_cast<std::uint8_t>(random() % (a + 1)); };
      px.insert(px.end(), {c(), c(), c(), a});
    }
  return Bitmap::make(w, h, std::move(px));
}

QImage noise(double scale, QImage::Format format) {
  QImage image(static_cast<int>(kWidth * scale), static_cast<int>(kHeight * scale), format);
  std::mt19937 random(7);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const auto a = static_cast<int>(random() % 256);
      const auto c = [&] { return static_cast<int>(random() % (a + 1)); };
      image.setPixel(x, y, qRgba(c(), c(), c(), a));
    }
  image.setDevicePixelRatio(scale);
  return image;
}

struct Figure {
  std::shared_ptr<Layer> root = Layer::make();
  std::shared_ptr<Layer> sprite = Layer::make();
  Figure() {
    root->setFrame({0, 0, kWidth, kHeight});
    sprite->setMagnificationFilter(ContentsFilter::nearest);
    sprite->setMinificationFilter(ContentsFilter::nearest);
    root->addSublayer(sprite);
  }
};

// The figure's cel as Qt draws it itself, with the renderer's transform.
// A painter whose points lie moved on its device, as a widget's inside its
// window's picture.
void moveByViewport(QPainter& painter, const QImage& target, QPoint by) {
  if (by.isNull()) return;
  const QSize points = target.deviceIndependentSize().toSize();
  painter.setViewport(QRect(by, points));
  painter.setWindow(QRect(QPoint(0, 0), points));
}

QImage drawnByQt(const Figure& figure, QImage target, const QRegion& clip, QPoint moved = {}) {
  QPainter painter(&target);
  moveByViewport(painter, target, moved);
  if (!clip.isEmpty()) painter.setClipRegion(clip);
  const LayerState shown = presentation(*figure.sprite, kNow);
  const AffineTransform t = layerToParent(*figure.sprite, shown);
  painter.setTransform(QTransform(t.a, t.b, t.c, t.d, t.tx, t.ty));
  painter.setOpacity(shown.opacity);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter.drawImage(QRectF(shown.bounds.x, shown.bounds.y, shown.bounds.width, shown.bounds.height),
                    LayerRenderer::toImage(*shown.contents));
  return target;
}

QImage rendered(LayerRenderer& renderer, const Figure& figure, QImage target, const QRegion& clip,
               QPoint moved = {}) {
  QPainter painter(&target);
  moveByViewport(painter, target, moved);
  if (!clip.isEmpty()) painter.setClipRegion(clip);
  renderer.render(painter, *figure.root, kNow);
  return target;
}

// The same under a clip of the paint device's own, in device pixels, as a
// widget's repaint region clips its painting in the window's picture.
QImage drawnByQtUnderDeviceClip(const Figure& figure, QImage target, const QRegion& clip) {
  target.paintEngine()->setSystemClip(clip);
  QImage out = drawnByQt(figure, target, {});
  target.paintEngine()->setSystemClip(QRegion());
  return out;
}
QImage renderedUnderDeviceClip(LayerRenderer& renderer, const Figure& figure, QImage target, const QRegion& clip) {
  target.paintEngine()->setSystemClip(clip);
  QImage out = rendered(renderer, figure, target, {});
  target.paintEngine()->setSystemClip(QRegion());
  return out;
}


struct Placement {
  std::string name;
  Rect frame;
  AffineTransform transform = AffineTransform::identity();
  double opacity = 1;
};

TEST(MagnifiedCel, PutsThePixelsOfQtsScaledDrawAtEveryPlacementScaleAndClip) {
  testing_app::qtApp();
  const BitmapRef picture = cel(16, 12, 3);
  const std::vector<Placement> placements = {
      {"twice", {4, 6, 32, 24}},
      {"three times", {2, 1, 48, 36}},
      {"half again", {6, 4, 24, 18}},
      {"stretched unevenly", {8, 2, 37.5, 29}},
      {"in part off the left and top", {-10, -7, 32, 24}},
      {"in part off the right and bottom", {40, 35, 32, 24}},
      {"see-through", {4, 6, 32, 24}, AffineTransform::identity(), 0.55},
      {"mirrored", {10, 6, 32, 24}, AffineTransform::scaling(-1, 1)},
      {"upside down", {10, 6, 32, 24}, AffineTransform::scaling(1, -1)},
      {"turned", {10, 6, 32, 24}, AffineTransform::rotation(0.3)},
      {"a quarter and a half past pixels", {4.25, 6.5, 32, 24}},
      {"between pixels at an uneven size", {4.3, 6.7, 37.3, 29.1}},
      {"shrunk between pixels", {3.6, 2.2, 12, 9}},
      {"its own size between pixels", {3.5, 2.5, 16, 12}},
      {"its own size", {3, 2, 16, 12}},
      {"mirrored between pixels", {10.5, 6.25, 32, 24}, AffineTransform::scaling(-1, 1)},
  };
  const std::vector<std::pair<std::string, QRegion>> clips = {
      {"whole", QRegion()},
      {"a band", QRegion(0, 9, kWidth, 13)},
      {"two boxes", QRegion(3, 3, 20, 20).united(QRegion(30, 25, 25, 20))},
  };
  for (const double scale : {1.0, 2.0, 1.5})
    for (const QImage::Format format : {QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB32})
      for (const Placement& placement : placements)
        for (const auto& [clipName, clip] : clips) {
          SCOPED_TRACE(placement.name + ", clip " + clipName + ", scale " + std::to_string(scale) +
                       (format == QImage::Format_RGB32 ? ", opaque window" : ""));
          Figure figure;
          figure.sprite->setFrame(placement.frame);
          figure.sprite->setTransform(placement.transform);
          figure.sprite->setOpacity(placement.opacity);
          figure.sprite->setContents(picture);
          const QImage background = noise(scale, format);
          const QImage expected = drawnByQt(figure, background, clip);
          // Painted with its points moved on the device, as a view inside a window.
          {
            LayerRenderer moved;
            const QImage expectedMoved = drawnByQt(figure, background, clip, {3, 5});
            for (int frame = 0; frame < 3; ++frame)
              EXPECT_EQ(testing::differingPixels(rendered(moved, figure, background, clip, {3, 5}), expectedMoved), 0);
          }
          if (!clip.isEmpty()) {
            // The device's own clip, scaled to its pixels as a repaint's.
            const QRegion onDevice = QTransform::fromScale(scale, scale).map(clip);
            const QImage expectedClipped = drawnByQtUnderDeviceClip(figure, background, onDevice);
            LayerRenderer clipped;
            for (int frame = 0; frame < 3; ++frame)
              EXPECT_EQ(testing::differingPixels(renderedUnderDeviceClip(clipped, figure, background, onDevice), expectedClipped), 0)
                  << "under the device's clip, frame " << frame;
          }
          LayerRenderer renderer;
          // Once drawn by Qt, once as the copy is made, once from the copy.
          for (int frame = 0; frame < 3; ++frame) {
            SCOPED_TRACE(frame);
            EXPECT_EQ(testing::differingPixels(rendered(renderer, figure, background, clip), expected), 0);
          }
          // Kept unless mirrored or turned, or at its own size on whole pixels;
          const bool upright = placement.transform.b == 0 && placement.transform.a > 0 && placement.transform.d > 0;
          const double x = placement.frame.x * scale, y = placement.frame.y * scale;
          const bool copiedByQt = placement.frame.width == 16 && scale == 1 && x == std::floor(x) && y == std::floor(y);
          // Between pixels only where it starts on the window, under no clip of its own.
          const bool wholePixels = x == std::floor(x) && y == std::floor(y);
          const bool betweenPixelsKept = x >= 0 && y >= 0 && clipName == "whole";
          EXPECT_EQ(renderer.scaledBytes() > 0, upright && !copiedByQt && (wholePixels || betweenPixelsKept));
        }
}

// One renderer drawing on through the changes a figure goes through: each
// frame must be what a renderer drawing it for the first time draws.
TEST(MagnifiedCel, FollowsAChangeOfCelBoundsFilterAndDeviceScale) {
  testing_app::qtApp();
  Figure figure;
  figure.sprite->setFrame({4, 6, 32, 24});
  figure.sprite->setContents(cel(16, 12, 1));
  LayerRenderer renderer;
  const auto same = [&](double scale, const char* step) {
    SCOPED_TRACE(step);
    const QImage background = noise(scale, QImage::Format_ARGB32_Premultiplied);
    LayerRenderer fresh;
    EXPECT_EQ(testing::differingPixels(rendered(renderer, figure, background, {}), rendered(fresh, figure, background, {})), 0);
  };
  same(1, "first");
  figure.sprite->setContents(cel(16, 12, 2));
  same(1, "another cel of the same size");
  {
    // A new cel in the place of one let go may get its address.
    figure.sprite->setContents(nullptr);
    figure.sprite->setContents(cel(16, 12, 4));
    same(1, "a cel made after the last was let go");
  }
  figure.sprite->setFrame({4, 6, 48, 36});
  same(1, "larger");
  figure.sprite->setFrame({5, 6, 48, 36});
  same(1, "moved");
  same(2, "at twice the device scale");
  same(1.5, "at one and a half");
  figure.sprite->setMagnificationFilter(ContentsFilter::smoothed);
  same(2, "smoothed");
  figure.sprite->setMagnificationFilter(ContentsFilter::nearest);
  same(2, "back to pixel art");
}

TEST(MagnifiedCel, KeepsNoMoreThanItsLimitAndDrawsThePictureBeyondIt) {
  testing_app::qtApp();
  Figure figure;
  // Each copy 1024 × 1024 device pixels, 4 MiB: the second is past the limit.
  figure.root->setFrame({0, 0, 1024, 1024});
  figure.sprite->setFrame({0, 0, 1024, 1024});
  LayerRenderer renderer;
  std::vector<BitmapRef> cels = {cel(16, 16, 5), cel(16, 16, 6)};
  for (const BitmapRef& picture : cels) {
    figure.sprite->setContents(picture);
    QImage target(1024, 1024, QImage::Format_ARGB32_Premultiplied);
    target.fill(Qt::black);
    QImage reference = target;
    {
      QPainter painter(&reference);
      painter.drawImage(QRectF(0, 0, 1024, 1024), LayerRenderer::toImage(*picture));
    }
    for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(testing::differingPixels(rendered(renderer, figure, target, {}), reference), 0);
    EXPECT_LE(renderer.scaledBytes(), LayerRenderer::kMostScaledBytes);
  }
  EXPECT_EQ(renderer.scaledBytes(), std::size_t{4} << 20);
}

// A cel gliding across the scene lands between pixels somewhere new each
// frame: none of those places is kept, and what is noted of them stays
// bounded, while each frame shows the cel where it is.
TEST(MagnifiedCel, KeepsNoCopyOfACelGlidingBetweenPixels) {
  testing_app::qtApp();
  Figure figure;
  figure.sprite->setContents(cel(16, 12, 8));
  LayerRenderer renderer;
  const QImage background = noise(2, QImage::Format_ARGB32_Premultiplied);
  for (int frame = 0; frame < 1200; ++frame) {
    figure.sprite->setFrame({2 + frame * 0.0137, 3 + frame * 0.0071, 32, 24});
    if (frame % 97 == 0) {
      SCOPED_TRACE(frame);
      EXPECT_EQ(testing::differingPixels(rendered(renderer, figure, background, {}), drawnByQt(figure, background, {})), 0);
    } else {
      rendered(renderer, figure, background, {});
    }
  }
  EXPECT_EQ(renderer.scaledBytes(), 0u);
}

}  // namespace
}  // namespace tarnwick::render
