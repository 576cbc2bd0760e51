#include <gtest/gtest.h>

#include <QLabel>

#include "app/AppTestSupport.h"
#include "ui/shell/StatusIcon.h"
#include "ui/shell/StatusItem.h"

namespace tarnwick::shell {
namespace {

QImage twoColourScene() {
  QImage scene(120, 48, QImage::Format_ARGB32_Premultiplied);
  scene.fill(Qt::red);
  for (int y = 0; y < 48; ++y)
    for (int x = 60; x < 120; ++x) scene.setPixelColor(x, y, Qt::blue);
  return scene;
}

// A campfire's worth of pixel art: a flame of one-pixel orange columns
// between dark red ones, on a clear scene.
QImage flameScene() {
  QImage scene(120, 48, QImage::Format_RGBA8888_Premultiplied);
  scene.fill(Qt::transparent);
  for (int y = 20; y < 48; ++y)
    for (int x = 40; x < 80; ++x) scene.setPixelColor(x, y, x % 2 ? QColor(255, 150, 0) : QColor(102, 14, 0));
  return scene;
}

TEST(TraySceneTest, TheSceneIsFittedIntoASquareIcon) {
  EXPECT_EQ(traySceneSizes(0, 1), (QList<int>{16, 22, 24, 32, 48}));
  EXPECT_EQ(traySceneSizes(0, 2), (QList<int>{32, 44, 48, 64, 96}));
  EXPECT_EQ(traySceneSizes(26, 2), (QList<int>{26}));  // the tray's own geometry wins

  const QImage icon = sceneIconImage(twoColourScene(), 30);  // 30 × 12, rows 9 to 20
  ASSERT_EQ(icon.size(), QSize(30, 30));
  EXPECT_EQ(icon.pixelColor(0, 8).alpha(), 0);
  EXPECT_EQ(icon.pixelColor(0, 9), QColor(Qt::red));
  EXPECT_EQ(icon.pixelColor(14, 20), QColor(Qt::red));  // no blending at the seam
  EXPECT_EQ(icon.pixelColor(15, 20), QColor(Qt::blue));
  EXPECT_EQ(icon.pixelColor(29, 21).alpha(), 0);
}

TEST(TraySceneTest, AShrunkenIconKeepsTheColoursOfThinDetails) {
  // At 22 pixels each icon pixel covers five or six scene columns; sampling
  // one of them would show the flame all orange or all dark red by chance.
  for (int side : {16, 22, 24, 32, 48}) {
    SCOPED_TRACE(side);
    const QImage icon = sceneIconImage(flameScene(), side);
    const int height = qRound(side * 0.4);
    const QColor middle = icon.pixelColor(side / 2, (side - height) / 2 + height - 2);
    EXPECT_NEAR(middle.red(), (255 + 102) / 2, 20);
    EXPECT_NEAR(middle.green(), (150 + 14) / 2, 20);
    EXPECT_EQ(middle.alpha(), 255);
    EXPECT_EQ(icon.pixelColor(side / 2, 0).alpha(), 0);  // clear above the scene
  }
  // Enlarged, the columns stay sharp.
  const QImage big = sceneIconImage(flameScene(), 240);
  EXPECT_EQ(big.pixelColor(80, 150), QColor(102, 14, 0));
  EXPECT_EQ(big.pixelColor(82, 150), QColor(255, 150, 0));
}

TEST(TraySceneTest, WithoutATrayTheStandInShowsTheWholeSceneWithItsTexts) {
  testing_app::qtApp();
  StatusItem item(campfireIcon());
  ::testing::internal::CaptureStderr();
  item.show();
  ::testing::internal::GetCapturedStderr();
  ASSERT_NE(item.standInWindow(), nullptr);
  item.setScene(twoColourScene());
  item.setHelp(QStringLiteral("Open Tarnwick"));
  item.setAccessibleLabel(QStringLiteral("Tarnwick — hero versus Bog Troll. Open battlefield"));
  EXPECT_EQ(item.standInWindow()->toolTip(), QStringLiteral("Open Tarnwick"));
  EXPECT_EQ(item.standInWindow()->accessibleName(), QStringLiteral("Tarnwick — hero versus Bog Troll. Open battlefield"));
  item.setNotice("Progress cannot be saved.");
  EXPECT_EQ(item.standInWindow()->toolTip(), QStringLiteral("Open Tarnwick\nProgress cannot be saved."));

  const auto labels = item.standInWindow()->findChildren<QLabel*>();
  ASSERT_FALSE(labels.empty());
  const QLabel* picture = labels.front();
  EXPECT_EQ(picture->size(), QSize(60, 24));
  const QImage shown = picture->pixmap().toImage();
  EXPECT_EQ(shown.pixelColor(0, 0), QColor(Qt::red));
  EXPECT_EQ(shown.pixelColor(shown.width() - 1, 0), QColor(Qt::blue));
}

}  // namespace
}  // namespace tarnwick::shell
