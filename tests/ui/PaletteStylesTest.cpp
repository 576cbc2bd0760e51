#include <gtest/gtest.h>

#include <QLabel>
#include <QPainter>
#include <QMouseEvent>

#include "app/AppTestSupport.h"
#include "ui/main/FullRowDisclosure.h"
#include "ui/main/PixelPanel.h"

namespace tarnwick::ui {
namespace {

TEST(FullRowDisclosure, AClickAnywhereOnTheRowTogglesAndTheChevronTurns) {
  testing_app::qtApp();
  auto* content = new QLabel("rows");
  FullRowDisclosure section(new QLabel("Trophies"), content, false);
  section.setReduceMotion([] { return true; });
  section.resize(300, 80);
  section.show();
  QCoreApplication::processEvents();
  EXPECT_FALSE(section.isExpanded());
  EXPECT_FALSE(content->isVisible());
  EXPECT_EQ(section.chevronAngle(), 0);
  EXPECT_EQ(section.header()->accessibleDescription(), "Collapsed");

  // The empty space at the right end of the header row.
  QWidget* header = section.header();
  const QPointF at(header->width() - 3, header->height() / 2.0);
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent event(type, at, header->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(header, &event);
  }
  EXPECT_TRUE(section.isExpanded());
  EXPECT_TRUE(content->isVisible());
  EXPECT_EQ(section.chevronAngle(), 90);
  EXPECT_EQ(section.header()->accessibleDescription(), "Expanded");

  // With motion, the turn takes its 0.15 s and then settles.
  section.setReduceMotion(nullptr);
  section.toggle();
  EXPECT_EQ(section.chevronAngle(), 90) << "not yet turned";
  ASSERT_TRUE(testing_app::spinUntil([&] { return section.chevronAngle() == 0; }, 2000));
  ASSERT_TRUE(testing_app::spinUntil([&] { return !content->isVisible(); }, 2000));
}

TEST(PixelPanel, TheOutlineIsCentredOnTheEdge) {
  testing_app::qtApp();
  QImage image(40, 40, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing, false);
  paintPixelPanel(painter, QRectF(10, 10, 20, 20), Qt::blue, Qt::red, 2);
  painter.end();
  EXPECT_EQ(image.pixelColor(9, 20), QColor(Qt::red)) << "half outside";
  EXPECT_EQ(image.pixelColor(10, 20), QColor(Qt::red)) << "half inside";
  EXPECT_EQ(image.pixelColor(12, 20), QColor(Qt::blue));
  EXPECT_EQ(image.pixelColor(7, 20).alpha(), 0);
  // Each corner is notched 4 × 4: the corner itself stays empty, the step
  // inside it is outlined.
  EXPECT_EQ(image.pixelColor(11, 11).alpha(), 0);
  EXPECT_EQ(image.pixelColor(14, 14), QColor(Qt::red));
  EXPECT_EQ(image.pixelColor(16, 16), QColor(Qt::blue));
}

}  // namespace
}  // namespace tarnwick::ui
