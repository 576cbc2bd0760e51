// The tests' shared application ends cleanly at exit even when Qt made one
// of its lazily built drawing caches while the tests ran: a plain style
// draws a scroll bar's track with a pattern brush, and the cache of pattern
// images is cleared by the application's own clean-up. A fault shows as
// this test's process crashing after it passed.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "app/AppTestSupport.h"

namespace tarnwick::testing_app {
namespace {

TEST(TestApplication, EndsCleanlyAfterAPatternBrushWasPainted) {
  qtApp();
  QImage image(8, 8, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  QPainter(&image).fillRect(image.rect(), QBrush(Qt::black, Qt::Dense4Pattern));
  int dark = 0;
  for (int x = 0; x < 8; ++x) dark += qGray(image.pixel(x, 0)) < 128;
  EXPECT_GT(dark, 0);
  EXPECT_LT(dark, 8);  // a pattern, not a solid fill
}

}  // namespace
}  // namespace tarnwick::testing_app
