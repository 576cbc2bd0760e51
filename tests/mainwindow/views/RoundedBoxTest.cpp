// A rounded box is repainted, a band of rows at a time, wherever a figure
// over it moves: the bands must put the pixels one pass puts, its corners'
// and border's antialiasing included, with no row missed or blended twice
// where two bands meet.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QRegion>

#include <vector>

#include "app/AppTestSupport.h"
#include "mainwindow/views/WindowParts.h"

namespace tarnwick::mainwindow {
namespace {

QImage canvas(QSize size, double ratio) {
  QImage image((QSizeF(size) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  image.fill(QColor(30, 60, 90));
  return image;
}

TEST(RoundedBoxTest, ATallRepaintPutsThePixelsOfOnePass) {
  testing_app::qtApp();
  const QColor fill = QColor::fromRgbF(0.9f, 0.7f, 0.2f, 0.35f);
  const QColor stroke = QColor::fromRgbF(0.25f, 0.20f, 0.17f, 0.8f);
  constexpr double kRadius = 12, kStroke = 1.5;
  RoundedBox box(fill, stroke, kRadius, kStroke);
  box.resize(300, 400);
  // The whole box; a figure's box across the top corners and the border;
  // two separate small repaints; one band high and a row over.
  const std::vector<QRegion> regions{
      QRegion(0, 0, 300, 400), QRegion(0, 0, 200, 260), QRegion(10, 5, 40, 30).united(QRect(200, 300, 100, 100)),
      QRegion(0, 40, 300, 91)};
  for (const double ratio : {1.0, 2.0}) {
    for (const QRegion& region : regions) {
      QImage banded = canvas(box.size(), ratio);
      // Qt puts the region's corner at the offset given.
      box.render(&banded, region.boundingRect().topLeft(), region, QWidget::RenderFlags());
      QImage onePass = canvas(box.size(), ratio);
      {
        QPainter p(&onePass);
        p.setClipRegion(region);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(stroke, kStroke));
        p.setBrush(fill);
        p.drawRoundedRect(QRectF(0, 0, 300, 400).adjusted(kStroke / 2, kStroke / 2, -kStroke / 2, -kStroke / 2),
                          kRadius, kRadius);
      }
      EXPECT_EQ(banded, onePass) << "ratio " << ratio << ", region " << region.boundingRect().x() << ","
                                 << region.boundingRect().y() << " " << region.boundingRect().width() << "x"
                                 << region.boundingRect().height();
    }
  }
}

}  // namespace
}  // namespace tarnwick::mainwindow
