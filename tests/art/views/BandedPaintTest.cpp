// Painting a region a band at a time must put exactly the pixels one pass
// over the whole region puts, and nothing outside it: no row left out at a
// band's edge, no blend done twice where bands meet, and a layer that clips
// to its bounds must not leave its clip behind for the next band.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/AppTestSupport.h"
#include "art/layers/GradientLayer.h"
#include "art/render/BandedPaint.h"
#include "art/render/LayerRenderer.h"

namespace tarnwick::render {
namespace {

using namespace tarnwick::layers;

constexpr double kNow = 50.0;
constexpr int kWidth = 160, kHeight = 300;

BitmapRef noise(int w, int h) {
  std::vector<std::uint8_t> px(static_cast<std::size_t>(w) * h * 4);
  for (std::size_t i = 0; i < px.size(); ++i) px[i] = static_cast<std::uint8_t>(i * 2654435761u >> 24);
  for (std::size_t i = 3; i < px.size(); i += 4) px[i] = static_cast<std::uint8_t>(128 + px[i] / 2);
  for (std::size_t i = 0; i < px.size(); i += 4)
    for (int c = 0; c < 3; ++c) px[i + c] = static_cast<std::uint8_t>(px[i + c] * px[i + 3] / 255);
  return Bitmap::make(w, h, std::move(px));
}

// Translucent and antialiased: a gradient, a smoothed picture scaled (and
// turned, if asked), a rounded plate at half opacity clipping a picture
// drawn past it.
std::shared_ptr<Layer> scene(bool turn = false) {
  auto root = Layer::make();
  root->setFrame({0, 0, kWidth, kHeight});
  auto shade = GradientLayer::make();
  shade->setFrame({0, 0, kWidth, kHeight});
  shade->setColors({Color{0, 0, 0, 0.9}, Color{0, 0, 0, 0}, Color{0.2, 0, 0.4, 0.6}});
  root->addSublayer(shade);
  auto turned = Layer::make();
  turned->setFrame({20, 30, 110, 200});
  turned->setContents(noise(23, 41));
  turned->setMagnificationFilter(ContentsFilter::smoothed);
  if (turn) turned->setTransform(AffineTransform::rotation(0.3));
  root->addSublayer(turned);
  auto plate = Layer::make();
  plate->setFrame({10, 150, 120, 130});
  plate->setBackgroundColor(Color{0.9, 0.8, 0.1, 1});
  plate->setCornerRadius(17);
  plate->setOpacity(0.5);
  plate->setMasksToBounds(true);
  auto inside = Layer::make();
  inside->setFrame({-30, -40, 200, 90});
  inside->setContents(noise(9, 5));
  plate->addSublayer(inside);
  root->addSublayer(plate);
  return root;
}

QImage checkerboard(double scale) {
  QImage image(static_cast<int>(kWidth * scale), static_cast<int>(kHeight * scale), QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(scale);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      image.setPixel(x, y, ((x / 5 + y / 5) % 2) ? qRgb(40, 90, 160) : qRgb(220, 200, 60));
  return image;
}

TEST(BandedPaint, BandsPutTheSamePixelsAsOnePassOverTheRegionForAPictureNotTurned) {
  testing_app::qtApp();
  const auto root = scene();
  struct Case {
    std::string name;
    QRegion region;
  };
  const std::vector<Case> cases = {
      {"the whole picture", QRegion(0, 0, kWidth, kHeight)},
      {"a tall box from an odd row", QRegion(13, 7, 101, 259)},
      {"one row more than the pool takes", QRegion(0, 3, kWidth, kPooledRows + 1)},
      {"fewer rows than a band", QRegion(5, 100, 150, 20)},
      {"two boxes far apart", QRegion(0, 0, 40, 90).united(QRegion(100, 180, 50, 110))},
  };
  for (double scale : {1.0, 2.0})
    for (const Case& c : cases) {
      LayerRenderer whole, banded;
      QImage once = checkerboard(scale);
      {
        QPainter p(&once);
        p.setClipRegion(c.region);
        whole.render(p, *root, kNow);
      }
      QImage inBands = checkerboard(scale);
      {
        QPainter p(&inBands);
        p.setClipRegion(c.region);
        paintInBands(p, c.region, [&] { banded.render(p, *root, kNow); });
      }
      EXPECT_EQ(once, inBands) << c.name << " at scale " << scale;
      EXPECT_NE(once, checkerboard(scale)) << "the scene painted: " << c.name;
    }
}

// How far two pictures of one size lie apart: the most any channel of a
// pixel differs, and how many pixels differ at all.
struct Apart {
  int most = 0;
  int pixels = 0;
};
Apart apart(const QImage& a, const QImage& b) {
  Apart d;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      if (p == q) continue;
      ++d.pixels;
      for (int shift : {0, 8, 16, 24})
        d.most = std::max(d.most, std::abs(static_cast<int>((p >> shift) & 0xff) - static_cast<int>((q >> shift) & 0xff)));
    }
  return d;
}

TEST(BandedPaint, StripsPutThePixelsOfOneDrawOfAPictureScaledOrBetweenPixels) {
  // As a damage number pops and rises: a smoothed picture scaled about a
  // point and placed off the pixel grid, translucent, sometimes inside a
  // band's clip. After it, a wash over everything shows a clip left behind.
  // Drawn at once, the engine's threads may split a row and filter its two
  // halves apart, which puts one pixel a level off now and then: so a
  // level on a pixel or two is allowed, where a row missed, blended twice
  // or filtered from the wrong place differs by far more.
  testing_app::qtApp();
  const QImage picture = LayerRenderer::toImage(*noise(57, 43));
  struct Case {
    std::string name;
    double x, y, zoom, opacity;
    QRegion clip;  // none when empty
  };
  std::vector<Case> cases = {
      {"popping from a fresh hit", 31.4, 60.7, 1.45, 1, {}},
      {"popping in a combo, faded", 12.25, 101.5, 1.22, 0.6, {}},
      {"shrunk below its size", 40.6, 20.3, 0.94, 1, {}},
      {"at its size between pixels", 7.5, 150.25, 1.0, 0.85, {}},
      {"a tall critical pop in a band", 20.1, 33.9, 1.7, 1, QRegion(0, 40, kWidth, 90)},
      {"inside two boxes", 15.3, 70.6, 1.3, 0.9, QRegion(0, 60, 90, 31).united(QRegion(50, 95, 100, 50))},
  };
  // Every step of a pop, from many places.
  for (int i = 0; i < 80; ++i)
    cases.push_back({"pop step " + std::to_string(i), 3 + i * 0.737, 10 + i * 2.291, 0.9 + i * 0.01,
                     i % 3 ? 1 : 0.7, i % 5 ? QRegion() : QRegion(0, 37, kWidth, 90)});
  for (double scale : {1.0, 2.0})
    for (const Case& c : cases) {
      auto draw = [&](QImage& into, bool strips) {
        QPainter p(&into);
        if (!c.clip.isEmpty()) p.setClipRegion(c.clip);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.setOpacity(c.opacity);
        p.translate(c.x, c.y);
        p.scale(c.zoom, c.zoom);
        const QRectF box(0, 0, picture.width() / scale, picture.height() / scale);
        if (strips)
          drawImageInStrips(p, box, picture);
        else
          p.drawImage(box, picture);
        p.resetTransform();
        p.setOpacity(1);
        p.fillRect(QRectF(0, 0, kWidth, kHeight), QColor(255, 0, 80, 60));
      };
      QImage once = checkerboard(scale), inStrips = checkerboard(scale);
      draw(once, false);
      draw(inStrips, true);
      const Apart d = apart(once, inStrips);
      EXPECT_LE(d.most, 1) << c.name << " at scale " << scale;
      EXPECT_LE(d.pixels, 2) << c.name << " at scale " << scale;
    }
}

TEST(BandedPaint, ATurnedPictureOrParticlesAreToldApartSoTheyArePaintedInOnePass) {
  // The engine's edges of a turned picture differ by a level under another
  // clip: such a tree must not be painted in bands.
  EXPECT_FALSE(drawnExtent(*scene(), kNow).turned);
  EXPECT_TRUE(drawnExtent(*scene(true), kNow).turned);
  auto spinning = scene();
  auto parent = spinning->sublayers().back();
  parent->setTransform(AffineTransform::rotation(0.1));
  EXPECT_TRUE(drawnExtent(*spinning, kNow).turned) << "a turned parent turns what it holds";
}

}  // namespace
}  // namespace tarnwick::render
