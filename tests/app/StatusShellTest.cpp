// The status window's placement, and the status item on a desktop without a
// tray (the offscreen platform has none): the stand-in window takes its place.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QScreen>

#include <optional>
#include <vector>

#include "app/AppTestSupport.h"
#include "ui/shell/StatusIcon.h"
#include "ui/shell/StatusItem.h"
#include "ui/shell/StatusWindow.h"

namespace tarnwick::shell {
namespace {

TEST(StatusWindowPlacementTest, TheWindowHangsFromTheItemAndStaysOnTheScreen) {
  const QRect screen(0, 24, 1280, 776);  // a top panel of 24 px
  const QSize window(320, 200);
  struct Case {
    const char* name;
    QRect item;
    QPoint expected;
  };
  const Case cases[] = {
      {"top panel, middle: below, centred", QRect(600, 1, 22, 22), QPoint(450, 27)},
      {"top panel, right edge: kept on screen", QRect(1257, 1, 22, 22), QPoint(960, 27)},
      {"top panel, left edge: kept on screen", QRect(2, 1, 22, 22), QPoint(0, 27)},
      {"bottom panel: above", QRect(600, 770, 22, 22), QPoint(450, 566)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(popupPosition(c.item, window, screen), c.expected);
  }
  // A window taller than the room above the item keeps its top on the screen.
  EXPECT_EQ(popupPosition(QRect(600, 100, 22, 22), QSize(320, 900), screen).y(), 24);
}

// The screens differ in size; the window follows its content while open and
// keeps hanging from its item, so no bare margin of an earlier screen shows.
TEST(StatusWindowPlacementTest, TheWindowTakesEachNewSizeOfItsContentAndStaysUnderTheItem) {
  testing_app::qtApp();
  StatusWindow window;
  auto* content = new QWidget;
  content->setFixedSize(300, 400);
  window.setContent(content);
  const QRect item(400, 0, 22, 22);
  window.openAt(item);
  QCoreApplication::processEvents();
  ASSERT_EQ(window.size(), QSize(300, 400));
  const QRect available = window.screen()->availableGeometry();
  EXPECT_EQ(window.pos(), popupPosition(item, QSize(300, 400), available));

  content->setFixedSize(200, 250);
  QCoreApplication::processEvents();
  EXPECT_EQ(window.size(), QSize(200, 250));
  EXPECT_EQ(window.pos(), popupPosition(item, QSize(200, 250), available));

  auto* next = new QWidget;
  next->setFixedSize(320, 360);
  window.setContent(next);
  QCoreApplication::processEvents();
  EXPECT_EQ(window.size(), QSize(320, 360));
  EXPECT_EQ(window.pos(), popupPosition(item, QSize(320, 360), available));
  window.close();
}

// The window is made transparent only with a compositing manager, and its
// content is told at each opening whether to round its corners: a manager
// that stops leaves a square window, one that starts later cannot make an
// opaque window transparent.
TEST(StatusWindowCornersTest, TheCornersFollowTheCompositingManagerAtEachOpening) {
  testing_app::qtApp();
  std::optional<bool> compositing = false;
  StatusWindow opaque([&] { return compositing; });
  EXPECT_FALSE(opaque.isTransparent());
  compositing = true;
  std::vector<double> told;
  opaque.onCornerRadius = [&](double radius) { told.push_back(radius); };
  opaque.setContent(new QWidget);
  opaque.openAt(QRect(400, 0, 22, 22));
  opaque.close();

  StatusWindow window([&] { return compositing; });
  EXPECT_TRUE(window.isTransparent());
  EXPECT_TRUE(window.testAttribute(Qt::WA_TranslucentBackground));
  window.onCornerRadius = [&](double radius) { told.push_back(radius); };
  window.setContent(new QWidget);
  window.openAt(QRect(400, 0, 22, 22));
  window.close();
  compositing = false;
  window.openAt(QRect(400, 0, 22, 22));
  window.close();
  EXPECT_EQ(told, (std::vector<double>{0, 14, 0}));
}

TEST(StatusItemTest, WithoutATrayAStandInWindowTakesTheItemsPlaceAndSaysSoOnce) {
  testing_app::qtApp();
  ASSERT_FALSE(QSystemTrayIcon::isSystemTrayAvailable());
  StatusItem item(campfireIcon());
  item.setContent(new QLabel(QStringLiteral("content")));
  EXPECT_FALSE(item.isShown());

  ::testing::internal::CaptureStderr();
  item.show();
  item.show();
  const std::string said = ::testing::internal::GetCapturedStderr();
  // Said once, whatever else the platform has to say.
  const std::string notice = kNoTrayNotice;
  const auto first = said.find(notice);
  ASSERT_NE(first, std::string::npos);
  EXPECT_EQ(said.find(notice, first + 1), std::string::npos);

  EXPECT_FALSE(item.usesTray());
  ASSERT_NE(item.standInWindow(), nullptr);
  EXPECT_TRUE(item.standInWindow()->isVisible());
  EXPECT_TRUE(item.standInWindow()->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_TRUE(item.isShown());

  // A click opens the window against the stand-in; another closes it.
  item.click();
  ASSERT_TRUE(item.isWindowOpen());
  EXPECT_TRUE(item.window().windowFlags() & Qt::Popup);
  const QRect standIn = item.standInWindow()->frameGeometry();
  EXPECT_TRUE(item.window().geometry().top() > standIn.bottom() || item.window().geometry().bottom() < standIn.top());
  item.click();
  EXPECT_FALSE(item.isWindowOpen());
}

TEST(StatusItemTest, TheStoresNoticeShowsBesideTheNameAndGoes) {
  testing_app::qtApp();
  StatusItem item(campfireIcon());
  ::testing::internal::CaptureStderr();
  item.show();
  ::testing::internal::GetCapturedStderr();
  ASSERT_NE(item.standInWindow(), nullptr);
  EXPECT_EQ(item.standInWindow()->toolTip(), QStringLiteral("Tarnwick"));
  item.setNotice("Progress cannot be saved to /p/preferences.sqlite3 (No space left on device).");
  EXPECT_EQ(item.standInWindow()->toolTip(),
            QStringLiteral("Tarnwick\nProgress cannot be saved to /p/preferences.sqlite3 (No space left on device)."));
  item.setNotice(std::nullopt);
  EXPECT_EQ(item.standInWindow()->toolTip(), QStringLiteral("Tarnwick"));
}

}  // namespace
}  // namespace tarnwick::shell
