#include <gtest/gtest.h>

#include <QLabel>

#include "app/AppTestSupport.h"
#include "art/MenuBarArtFixture.h"
#include "ui/shell/StatusIcon.h"
#include "ui/shell/StatusItem.h"
#include "ui/shell/TrayScene.h"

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

// What the stand-in window shows, as 60 × 24 pixels.
QImage standInPicture(const StatusItem& item) {
  const auto labels = item.standInWindow()->findChildren<QLabel*>();
  if (labels.empty()) return {};
  return labels.front()->pixmap().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// A tray picture's pixels whole, and as the stand-in shows them.
QImage wideImage(const BitmapRef& picture) {
  const BitmapRef wide = MenuBarPictures::pixels(picture);
  if (!wide) return {};
  const QImage image(wide->data(), wide->width(), wide->height(), static_cast<qsizetype>(wide->bytesPerRow()),
                     QImage::Format_RGBA8888_Premultiplied);
  return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage shownAs(const BitmapRef& picture) {
  return wideImage(picture).scaled(60, 24, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// The wide picture is made only when something shows it; the stand-in window
// of a desktop without a tray does, and must show the current one.
TEST(TraySceneTest, TheStandInShowsTheCurrentWidePictureThoughItIsDrawnOnlyWhenShown) {
  testing_app::qtApp();
  {
    StatusItem item(campfireIcon());
    int made = 0;
    item.showScene([&] { return ++made, twoColourScene(); }, QIcon());
    item.showScene([&] { return ++made, twoColourScene(); }, QIcon());
    EXPECT_EQ(made, 0);  // nothing on the desktop shows it yet
    ::testing::internal::CaptureStderr();
    item.show();
    ::testing::internal::GetCapturedStderr();
    ASSERT_NE(item.standInWindow(), nullptr);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(standInPicture(item).pixelColor(0, 0), QColor(Qt::red));
  }

  using namespace testing_menubar;
  FakeArt art;
  art.hero["idle"] = {heroFrame(kBlue)};
  art.hero["attack"] = {heroFrame(kGreen), heroFrame(kBlue)};
  const BossSpriteSheet::Frame foe{solid(10, 12, kGreen), 1, {10, 12}, {10, 12}};
  art.boss = foe;
  art.cached = {foe, foe, foe, foe};
  MenuBarPictures pictures(art);
  StatusItem item(campfireIcon());
  const auto scene = makeTrayScene(item, pictures);
  const BitmapRef calm = pictures.battle(1, "Bog Troll", "knight", false, false, false);
  const BitmapRef hurt = pictures.battle(1, "Bog Troll", "knight", false, true, false);
  const BitmapRef strike = pictures.attackFrame(1, "Bog Troll", "knight", "attack", 0);
  // Scenes handed over before the stand-in is there: it shows the last.
  scene->setPicture(calm);
  scene->setPicture(hurt);
  ::testing::internal::CaptureStderr();
  item.show();
  ::testing::internal::GetCapturedStderr();
  ASSERT_NE(item.standInWindow(), nullptr);
  const QImage calmShown = shownAs(calm), hurtShown = shownAs(hurt), strikeShown = shownAs(strike);
  ASSERT_FALSE(calmShown.isNull() || hurtShown.isNull() || strikeShown.isNull());
  ASSERT_NE(calmShown, hurtShown);
  ASSERT_NE(hurtShown, strikeShown);
  EXPECT_EQ(standInPicture(item), hurtShown);
  // While it shows: a swing's frame, back to the still, a new still.
  scene->showSwingFrame(strike);
  EXPECT_EQ(standInPicture(item), strikeShown);
  scene->endSwing();
  EXPECT_EQ(standInPicture(item), hurtShown);
  scene->setPicture(calm);
  EXPECT_EQ(standInPicture(item), calmShown);
  EXPECT_EQ(item.scene().convertToFormat(QImage::Format_ARGB32_Premultiplied), wideImage(calm));
}

}  // namespace
}  // namespace tarnwick::shell
