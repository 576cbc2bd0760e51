// The status window's placement, and the status item on a desktop without a
// tray (the offscreen platform has none): the stand-in window takes its place.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QScreen>

#include <functional>
#include <optional>
#include <vector>

#include "app/AppTestSupport.h"
#include "support/ManualScheduler.h"
#include "support/PreferencesStore.h"
#include "ui/shell/PopoverOpening.h"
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
  EXPECT_FALSE(opaque.testAttribute(Qt::WA_TranslucentBackground));
  opaque.close();

  StatusWindow window([&] { return compositing; });
  EXPECT_TRUE(window.isTransparent());
  window.onCornerRadius = [&](double radius) { told.push_back(radius); };
  window.setContent(new QWidget);
  window.openAt(QRect(400, 0, 22, 22));
  EXPECT_TRUE(window.testAttribute(Qt::WA_TranslucentBackground));
  window.close();
  compositing = false;
  window.openAt(QRect(400, 0, 22, 22));
  window.close();
  EXPECT_EQ(told, (std::vector<double>{0, 14, 0}));
}

// The compositing manager is first asked when the window first shows, not
// when it is made at launch, where the question would hold up the tray icon;
// a manager that started in between gives a transparent window.
TEST(StatusWindowCornersTest, TheManagerIsFirstAskedAtTheFirstShowing) {
  testing_app::qtApp();
  std::optional<bool> compositing = false;
  int asked = 0;
  StatusWindow window([&] {
    ++asked;
    return compositing;
  });
  window.setContent(new QWidget);
  EXPECT_EQ(asked, 0);
  compositing = true;
  window.show();
  EXPECT_GE(asked, 1);
  EXPECT_TRUE(window.isTransparent());
  EXPECT_TRUE(window.testAttribute(Qt::WA_TranslucentBackground));
  window.close();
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

// The item as the first run's opening sees it, with no window of the game
// focused: the offscreen platform gives the stand-in window the focus, which
// a desktop never does.
class UnfocusedItem final : public StatusButton {
 public:
  explicit UnfocusedItem(StatusItem& item) : item_(item) {}
  bool isShown() const override { return item_.isShown(); }
  bool isWindowOpen() const override { return item_.isWindowOpen(); }
  bool isApplicationActive() const override { return false; }
  void click() override { item_.click(); }

 private:
  StatusItem& item_;
};

// The window's screens are made when it first opens, whichever way it is
// opened, and never before or twice: the item on the desktop makes nothing,
// and each opening shows the one content, sized and inside the window.
TEST(StatusWindowContentTest, EveryWayOfOpeningTheWindowShowsItsContentMadeOnceAtTheFirstOpening) {
  testing_app::qtApp();
  ManualScheduler clock;
  MemoryPreferencesStore store;
  struct Route {
    const char* name;
    std::function<void(StatusItem&)> open;
  };
  const Route routes[] = {
      {"a first run's opening", [&](StatusItem& item) {
         UnfocusedItem button(item);
         autoOpenPopoverOnce(button, store, clock);
         clock.advance(1);
       }},
      {"the player's click on the item", [](StatusItem& item) { item.click(); }},
      {"an invitation link's opening", [&](StatusItem& item) { openPopover(item, clock); }},
      {"a showing asked of the window itself", [](StatusItem& item) { item.window().show(); }},
  };
  for (const Route& route : routes) {
    SCOPED_TRACE(route.name);
    StatusItem item(campfireIcon());
    ::testing::internal::CaptureStderr();
    item.show();
    ::testing::internal::GetCapturedStderr();
    int made = 0;
    QPointer<QWidget> content;
    item.window().setContentMaker([&] {
      ++made;
      auto* label = new QLabel(QStringLiteral("content"));
      label->setFixedSize(240, 160);
      content = label;
      return label;
    });
    QCoreApplication::processEvents();
    EXPECT_EQ(made, 0);
    EXPECT_TRUE(item.window().awaitsContent());

    route.open(item);
    ASSERT_TRUE(item.isWindowOpen());
    EXPECT_EQ(made, 1);
    ASSERT_TRUE(content);
    EXPECT_EQ(content->window(), &item.window());
    EXPECT_TRUE(content->isVisible());
    EXPECT_EQ(item.window().size(), QSize(240, 160));

    // Closed and opened again: the same content, not a second one.
    item.click();
    ASSERT_FALSE(item.isWindowOpen());
    item.click();
    ASSERT_TRUE(item.isWindowOpen());
    EXPECT_EQ(made, 1);
    EXPECT_EQ(item.window().content(), content.data());
    EXPECT_TRUE(content->isVisible());
    item.click();
  }
}

// Content made on demand is told the corner radius before it first shows, as
// content set beforehand is; asked for before any opening, it is made then
// and the opening makes no other.
TEST(StatusWindowContentTest, ContentMadeOnDemandIsToldTheCornerRadiusAndMadeOnlyOnce) {
  testing_app::qtApp();
  std::optional<bool> compositing = true;
  StatusWindow window([&] { return compositing; });
  std::vector<double> told;
  int made = 0;
  window.setContentMaker([&]() -> QWidget* {
    ++made;
    // As the game's screens do: they follow the radius from when they are made.
    window.onCornerRadius = [&](double radius) { told.push_back(radius); };
    return new QWidget;
  });
  window.openAt(QRect(400, 0, 22, 22));
  EXPECT_EQ(made, 1);
  EXPECT_EQ(told, std::vector<double>{14});
  window.close();

  StatusWindow asked([&] { return compositing; });
  int askedMade = 0;
  asked.setContentMaker([&]() -> QWidget* {
    ++askedMade;
    // Asking again while it is made finds none yet and makes no second.
    EXPECT_EQ(asked.content(), nullptr);
    return new QLabel(QStringLiteral("content"));
  });
  QWidget* content = asked.content();
  ASSERT_NE(content, nullptr);
  EXPECT_FALSE(asked.awaitsContent());
  asked.openAt(QRect(400, 0, 22, 22));
  EXPECT_EQ(askedMade, 1);
  EXPECT_EQ(asked.content(), content);
  EXPECT_TRUE(content->isVisible());
  asked.close();
}

}  // namespace
}  // namespace tarnwick::shell
