#include <gtest/gtest.h>

#include <QBackingStore>
#include <QPainter>
#include <QPixmapCache>
#include <QScreen>
#include <QWidget>

#include <vector>

#include "app/AppTestSupport.h"
#include "ui/shell/MemoryWhileHidden.h"

namespace tarnwick::shell {
namespace {

using testing_app::qtApp;

// A window that paints itself in its current colour.
class Painted final : public QWidget {
 public:
  QColor colour = Qt::red;

 protected:
  void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), colour); }
};

QColor shownColour(QWidget& window) {
  const QImage shot = window.screen()->grabWindow(window.winId()).toImage();
  return shot.isNull() ? QColor() : shot.pixelColor(shot.width() / 2, shot.height() / 2);
}

TEST(MemoryWhileHiddenTest, AWindowClosedLongEnoughLetsItsMemoryGoAndShowsItsPictureAfreshWhenOpenedAgain) {
  qtApp();
  Painted window;
  window.resize(200, 120);
  std::vector<bool> told;
  MemoryWhileHidden memory(window, [&](bool shown) { told.push_back(shown); }, 30);
  // Never opened: shrunk at once.
  EXPECT_EQ(told, (std::vector<bool>{false}));

  window.show();
  ASSERT_TRUE(testing::spinUntil([&] { return shownColour(window) == QColor(Qt::red); }));
  EXPECT_EQ(told, (std::vector<bool>{false, true}));
  ASSERT_NE(window.backingStore(), nullptr);
  EXPECT_EQ(window.backingStore()->size(), QSize(200, 120));

  // Closed and opened again before the delay: nothing let go.
  window.hide();
  window.show();
  testing::spinFor(80);
  EXPECT_EQ(told, (std::vector<bool>{false, true, true}));
  EXPECT_EQ(window.backingStore()->size(), QSize(200, 120));

  QPixmap drawn(16, 16);
  drawn.fill(Qt::green);
  ASSERT_TRUE(QPixmapCache::insert(QStringLiteral("style-picture"), drawn));
  window.hide();
  ASSERT_TRUE(testing::spinUntil([&] { return told.size() == 4; }));
  EXPECT_FALSE(told.back());
  EXPECT_EQ(window.backingStore()->size(), QSize(1, 1));
  QPixmap found;
  EXPECT_FALSE(QPixmapCache::find(QStringLiteral("style-picture"), &found));

  // What changed while closed is what the window shows once open, at its
  // whole size: nothing stale from before and nothing a pixel wide.
  window.colour = Qt::blue;
  window.show();
  ASSERT_TRUE(testing::spinUntil([&] { return shownColour(window) == QColor(Qt::blue); }));
  EXPECT_TRUE(told.back());
  EXPECT_EQ(window.backingStore()->size(), QSize(200, 120));
  const QImage shot = window.screen()->grabWindow(window.winId()).toImage();
  ASSERT_EQ(shot.size(), QSize(200, 120));
  EXPECT_EQ(shot.pixelColor(0, 0), QColor(Qt::blue));
  EXPECT_EQ(shot.pixelColor(199, 119), QColor(Qt::blue));
  window.hide();
}

}  // namespace
}  // namespace tarnwick::shell
