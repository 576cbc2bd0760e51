// A rounded box is repainted, a band of rows at a time and filled plainly
// inside, wherever a figure over it moves: it must put the pixels one pass
// of its shape puts, its corners' and border's antialiasing included, with
// no row missed or blended twice where two bands or the inside and the
// edges meet.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QRegion>

#include <vector>

#include "app/AppTestSupport.h"
#include "common/NoisePicture.h"
#include "mainwindow/views/WindowParts.h"

namespace tarnwick::mainwindow {
namespace {

// Inside it a box fills pixels without drawing its shape; those must be the
// pixels the shape puts there.
TEST(RoundedBoxTest, ARepaintOfAnyPartPutsThePixelsOfTheWholeShapeDrawnInOnePass) {
  testing_app::qtApp();
  struct Box {
    const char* name;
    QColor fill;
    QColor stroke;
    double radius;
    double strokeWidth;
  };
  const Box boxes[] = {
      {"translucent, thick border", QColor::fromRgbF(0.9f, 0.7f, 0.2f, 0.35f), QColor::fromRgbF(0.25f, 0.20f, 0.17f, 0.8f),
       12, 1.5},
      {"near-black, thin border", QColor::fromRgbF(0.04f, 0.04f, 0.06f, 0.92f), QColor::fromRgbF(0.3f, 0.3f, 0.35f), 10, 1},
      {"opaque, no border", QColor(20, 30, 40), Qt::transparent, 8, 0},
      {"square corners", QColor::fromRgbF(1, 1, 1, 0.06f), QColor::fromRgbF(1, 0.8f, 0.2f, 0.4f), 0, 1},
      {"border alone", Qt::transparent, QColor::fromRgbF(0.8f, 0.2f, 0.1f, 0.5f), 6, 2},
  };
  // The whole box; a figure's box across the top corners and the border;
  // two separate small repaints; one band high and a row over; a figure's
  // box well inside; a bar's strip from border to border; a box that
  // straddles where the inside begins; a column down the left border.
  const std::vector<QRegion> regions{QRegion(0, 0, 300, 400),
                                     QRegion(0, 0, 200, 260),
                                     QRegion(10, 5, 40, 30).united(QRect(200, 300, 100, 100)),
                                     QRegion(0, 40, 300, 91),
                                     QRegion(120, 200, 44, 34),
                                     QRegion(0, 150, 300, 16),
                                     QRegion(1, 9, 30, 20).united(QRect(260, 370, 39, 29)),
                                     QRegion(0, 0, 3, 400)};
  for (const Box& spec : boxes) {
    RoundedBox box(spec.fill, spec.stroke, spec.radius, spec.strokeWidth);
    box.resize(300, 400);
    for (const double ratio : {1.0, 2.0}) {
      for (const QRegion& region : regions) {
        QImage drawn = testing::noisePicture(box.size(), ratio);
        // Qt puts the region's corner at the offset given.
        box.render(&drawn, region.boundingRect().topLeft(), region, QWidget::RenderFlags());
        QImage onePass = testing::noisePicture(box.size(), ratio);
        {
          QPainter p(&onePass);
          p.setClipRegion(region);
          p.setRenderHint(QPainter::Antialiasing);
          const double inset = spec.strokeWidth / 2;
          p.setPen(spec.stroke.alpha() > 0 && spec.strokeWidth > 0 ? QPen(spec.stroke, spec.strokeWidth)
                                                                   : QPen(Qt::NoPen));
          p.setBrush(spec.fill);
          p.drawRoundedRect(QRectF(0, 0, 300, 400).adjusted(inset, inset, -inset, -inset), spec.radius, spec.radius);
        }
        EXPECT_EQ(drawn, onePass) << spec.name << ", ratio " << ratio << ", region " << region.boundingRect().x()
                                  << "," << region.boundingRect().y() << " " << region.boundingRect().width() << "x"
                                  << region.boundingRect().height();
      }
    }
  }
}

}  // namespace
}  // namespace tarnwick::mainwindow
