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

TEST(TraySceneTest, TheSceneIsFittedIntoASquareIconByNearestNeighbour) {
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

TEST(TraySceneTest, WithoutATrayTheStandInShowsTheWholeSceneWithItsTexts) {
  testing_app::qtApp();
  StatusItem item(campfireIcon());
  ::testing::internal::CaptureStderr();
  item.show();
  ::testing::internal::GetCapturedStderr();
  ASSERT_NE(item.standInWindow(), nullptr);
  int launches = 0;
  item.afterIconShown([&] { ++launches; });  // no tray icon to wait for: the loop's next turn
  EXPECT_EQ(launches, 0);
  for (int turn = 0; turn < 100 && launches == 0; ++turn) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  QCoreApplication::processEvents();
  EXPECT_EQ(launches, 1);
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
