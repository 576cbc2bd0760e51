// The still backdrop of a fight is composed once and copied on each repaint:
// what it paints must be, pixel for pixel, the picture scaled into its place,
// faded and laid on near-black afresh, whether the first repaint exposes the
// whole view or only a figure's box, and after the picture or the size
// changes.
#include <gtest/gtest.h>

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "app/AppTestSupport.h"
#include "art/layers/Palette.h"
#include "art/render/LayerRenderer.h"
#include "art/scenery/views/FightBackgroundViews.h"

namespace tarnwick::render {
namespace {

// A picture with detail in every pixel, so any other scaling shows.
BitmapRef picture(int width, int height, int seed) {
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
      p[0] = static_cast<std::uint8_t>(x * 7 + seed);
      p[1] = static_cast<std::uint8_t>(y * 5 + x * seed);
      p[2] = static_cast<std::uint8_t>((x ^ y) * 3);
      p[3] = 255;
    }
  return Bitmap::make(width, height, std::move(pixels));
}

// The picture composed the way each repaint composed it before it was cached,
// at `ratio` device pixels a point.
QImage composedAfresh(const FightBackgroundImage& view, const Bitmap& image, double ratio = 1) {
  const QColor nearBlack = toQColor(layers::Palette::nearBlack());
  QImage out(view.size() * ratio, QImage::Format_ARGB32_Premultiplied);
  out.setDevicePixelRatio(ratio);
  out.fill(Qt::transparent);
  QPainter p(&out);
  p.fillRect(view.rect(), nearBlack);
  const auto& placed = view.placed();
  const QRectF target(placed.rect.x, placed.rect.y, placed.rect.width, placed.rect.height);
  const QRect visible = target.toAlignedRect().intersected(view.rect());
  if (visible.isEmpty()) return out;
  QImage layer(visible.size() * ratio, QImage::Format_ARGB32_Premultiplied);
  layer.setDevicePixelRatio(ratio);
  layer.fill(Qt::transparent);
  {
    QPainter lp(&layer);
    lp.setRenderHint(QPainter::SmoothPixmapTransform);
    lp.translate(-visible.topLeft());
    lp.drawImage(target, LayerRenderer::toImage(image));
    if (placed.endsAbove) {
      lp.setCompositionMode(QPainter::CompositionMode_DestinationIn);
      const double top = std::max(placed.rect.maxY() - placed.fade, 0.0);
      QLinearGradient mask(0, top, 0, top + placed.fade);
      mask.setColorAt(0, Qt::white);
      mask.setColorAt(1, Qt::transparent);
      if (placed.fade > 0) lp.fillRect(QRectF(target.left(), top, target.width(), placed.fade), mask);
    }
  }
  p.drawImage(visible.topLeft(), layer);
  return out;
}

QImage rendered(FightBackgroundImage& view) {
  QImage out(view.size(), QImage::Format_ARGB32_Premultiplied);
  out.fill(Qt::transparent);
  view.render(&out);
  return out;
}

// A repaint of `box` alone (drawn at the target's origin).
QImage renderedPart(FightBackgroundImage& view, const QRect& box) {
  QImage out(box.size(), QImage::Format_ARGB32_Premultiplied);
  out.fill(Qt::transparent);
  view.render(&out, QPoint(), QRegion(box));
  return out;
}

TEST(BackdropPaintTest, TheCachedPictureIsThePictureComposedAfreshForEveryPlacementAndExposure) {
  testing_app::qtApp();
  struct Case {
    const char* what;
    int viewWidth, viewHeight, pictureWidth, pictureHeight;
    double groundAnchor, feetY;
  };
  const Case cases[] = {
      {"a short picture fading above the bottom", 200, 150, 160, 80, 0.5, 50},
      {"a tall picture filling the view", 450, 446, 300, 400, 0.8, 300},
      {"a feet line between pixels", 451, 437, 256, 192, 0.62, 281.37},
      {"a picture reaching past the top", 300, 200, 100, 300, 0.95, 190},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const BitmapRef image = picture(c.pictureWidth, c.pictureHeight, 3);
    FightBackgroundImage view([] { return false; });
    view.resize(c.viewWidth, c.viewHeight);
    view.set(image, c.groundAnchor, c.feetY, false);
    // First a figure's box alone (the render brings the view its size),
    // then the whole view, then another box.
    const QRect box(c.viewWidth / 3, c.viewHeight / 4, 61, 47);
    const QImage part = renderedPart(view, box);
    const QImage expected = composedAfresh(view, *image);
    EXPECT_EQ(part, expected.copy(box));
    EXPECT_EQ(rendered(view), expected);
    const QRect corner(0, c.viewHeight - 40, 90, 40);
    EXPECT_EQ(renderedPart(view, corner), expected.copy(corner));
  }
}

// A backdrop on a screen of `ratio` device pixels a point.
class BackdropOnScreen final : public FightBackgroundImage {
 public:
  explicit BackdropOnScreen(double ratio) : FightBackgroundImage([] { return false; }), ratio_(ratio) {}

 protected:
  int metric(PaintDeviceMetric metric) const override {
    if (metric == PdmDevicePixelRatio) return static_cast<int>(std::ceil(ratio_));
    if (metric == PdmDevicePixelRatioScaled) return static_cast<int>(std::lround(ratio_ * devicePixelRatioFScale()));
    return FightBackgroundImage::metric(metric);
  }

 private:
  double ratio_;
};

// What a repaint of `region` leaves in a window of the view's size, over
// white.
QImage repaintedAt(QWidget& view, double ratio, const QRegion& region) {
  QImage out(view.size() * ratio, QImage::Format_ARGB32_Premultiplied);
  out.setDevicePixelRatio(ratio);
  out.fill(Qt::white);
  // The region's corner is drawn at the offset given.
  view.render(&out, region.boundingRect().topLeft(), region);
  return out;
}

// On any screen, a repaint of a figure's box, of a tall band (painted in
// strips) or of two boxes at once puts in each of its device pixels what
// the whole picture composed at that resolution puts there, and leaves
// every pixel outside it alone.
TEST(BackdropPaintTest, ARepaintOfAnyPartOnAnyScreenPutsThePixelsOfTheWholeComposedPicture) {
  testing_app::qtApp();
  const BitmapRef image = picture(300, 400, 5);
  const QRegion regions[] = {
      QRegion(37, 181, 46, 34),
      QRegion(3, 0, 85, 446),
      QRegion(37, 181, 46, 34).united(QRect(251, 97, 29, 52)),
      QRegion(0, 0, 450, 446),
  };
  for (const double ratio : {1.0, 2.0, 1.5, 3.0}) {
    BackdropOnScreen view(ratio);
    view.resize(450, 446);
    view.set(image, 0.8, 300, false);
    // The render delivers the size first: the whole picture then, and the
    // composition to compare it with.
    (void)repaintedAt(view, ratio, QRegion(view.rect()));
    const QImage expected = composedAfresh(view, *image, ratio);
    for (const QRegion& region : regions) {
      SCOPED_TRACE(::testing::Message() << "ratio " << ratio << ", region " << region.boundingRect().x() << ","
                                      << region.boundingRect().y() << " with " << region.rectCount() << " boxes");
      const QImage shown = repaintedAt(view, ratio, region);
      int wrong = 0, touchedOutside = 0;
      for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
          // A device pixel wholly inside the region, or wholly outside it.
          const QRectF pixel(x / ratio, y / ratio, 1 / ratio, 1 / ratio);
          const QRect inner = pixel.toAlignedRect();
          const bool inside = region.contains(QPoint(inner.x(), inner.y())) &&
                              region.contains(QPoint(inner.right(), inner.bottom()));
          const bool outside = !region.intersects(inner);
          if (inside) wrong += shown.pixel(x, y) != expected.pixel(x, y);
          if (outside) touchedOutside += shown.pixel(x, y) != qRgb(255, 255, 255);
        }
      EXPECT_EQ(wrong, 0);
      EXPECT_EQ(touchedOutside, 0);
    }
  }
}

// Rendered first: a render delivers a resize still pending, which moves the
// picture.
void expectComposedAfresh(FightBackgroundImage& view, const Bitmap& image) {
  const QImage shown = rendered(view);
  EXPECT_EQ(shown, composedAfresh(view, image));
}

TEST(BackdropPaintTest, ANewPictureOrSizeIsComposedAgain) {
  testing_app::qtApp();
  FightBackgroundImage view([] { return false; });
  view.resize(300, 240);
  const BitmapRef first = picture(200, 120, 1);
  view.set(first, 0.6, 180, false);
  expectComposedAfresh(view, *first);

  const BitmapRef second = picture(200, 120, 9);
  view.set(second, 0.6, 180, false);
  expectComposedAfresh(view, *second);

  view.resize(360, 200);
  expectComposedAfresh(view, *second);

  view.set(second, 0.6, 150, false);  // another feet line moves the picture
  expectComposedAfresh(view, *second);

  view.set(nullptr, 0.6, 150, false);
  QImage black(view.size(), QImage::Format_ARGB32_Premultiplied);
  black.fill(toQColor(layers::Palette::nearBlack()));
  EXPECT_EQ(rendered(view), black);
}

}  // namespace
}  // namespace tarnwick::render
