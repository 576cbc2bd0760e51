// The tray icon under a real X server with a tray host, in this process:
// Qt's platform is chosen once per process, so this runs only where it is
// the first to make the Qt application (ctest runs each test on its own).
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/AppTestSupport.h"
#include "app/XWindows.h"
#include "common/PrivateXServer.h"
#include "common/ScopedEnv.h"
#include "platform/x11/TrayIconPainter.h"
#include "ui/shell/StatusIcon.h"
#include "ui/shell/StatusItem.h"

extern char** environ;

namespace tarnwick::shell {
namespace {

// A program started with the current environment, ended when this goes.
class Spawned {
 public:
  explicit Spawned(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    if (posix_spawn(&pid_, argv[0], nullptr, nullptr, argv.data(), environ) != 0) pid_ = -1;
  }
  ~Spawned() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  bool running() const { return pid_ > 0; }

 private:
  pid_t pid_ = -1;
};

bool spinUntil(const std::function<bool()>& done, int ms = 10000) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  while (std::chrono::steady_clock::now() < deadline) {
    QApplication::processEvents();
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return done();
}

// A private X server with trayer at 22 pixels along the top right, and
// the Qt application on it. Empty when it is up, else why not. The server
// and the tray host outlive the application, which is made once for the
// process and goes at exit: both are let go after it.
std::string startTrayDesktop(std::string& display) {
  if (QApplication::instance()) return "the Qt application was made before, on another platform";
  const std::string trayer = testing::findOnPath("trayer");
  if (trayer.empty()) return "trayer is missing";
  static testing::Xvfb server;
  std::string whyNot;
  if (!server.start(whyNot)) return whyNot;
  ::setenv("DISPLAY", server.display().c_str(), 1);
  ::setenv("QT_QPA_PLATFORM", "xcb", 1);
  static Spawned tray({trayer, "--edge", "top", "--align", "right", "--widthtype", "pixel", "--width", "100",
                       "--height", "22"});
  if (!tray.running()) return "trayer did not start";
  testing_app::XDisplay x(server.display());
  if (!spinUntil([&] { return x.hasTray(); })) return "the tray host did not come up";
  testing_app::qtApp();
  display = server.display();
  return {};
}

// The game's status item shown on a private desktop with a tray host.
class TrayWindowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string whyNot = startTrayDesktop(display);
    if (!whyNot.empty()) GTEST_SKIP() << whyNot;
    shown.emplace(campfireIcon());
    shown->show();
    ASSERT_TRUE(shown->usesTray());
  }

  std::string display;
  std::optional<StatusItem> shown;
};

TEST_F(TrayWindowsTest, WithEveryWindowClosedTheTraysIconCountsAsNoWindowOfTheGame) {
  StatusItem& item = *shown;
  // The launch work waits for the loop to put the icon up, and runs once.
  int launches = 0;
  item.afterIconShown([&] { ++launches; });
  EXPECT_EQ(launches, 0);
  ASSERT_TRUE(spinUntil([&] { return launches == 1; }));
  ASSERT_TRUE(spinUntil([&] { return item.isShown(); })) << "the tray gave the icon no place";
  // Qt shows a widget of its own for the icon; the game shows nothing.
  bool qtsIconWidget = false;
  for (const QWidget* window : QApplication::topLevelWidgets()) qtsIconWidget |= window->isVisible();
  ASSERT_TRUE(qtsIconWidget);
  EXPECT_FALSE(showsAnyGameWindow(&item));

  // The scene is composed at the icon's own width, which the panel gave it.
  std::vector<int> asked;
  QImage scene(120, 48, QImage::Format_ARGB32_Premultiplied);
  scene.fill(Qt::red);
  item.setScene(scene, [&](int side) {
    asked.push_back(side);
    return QImage();
  });
  EXPECT_EQ(asked, std::vector<int>{22});

  item.click();
  ASSERT_TRUE(spinUntil([&] { return item.isWindowOpen(); }));
  EXPECT_TRUE(showsAnyGameWindow(&item));
  item.click();
  ASSERT_TRUE(spinUntil([&] { return !item.isWindowOpen(); }));
  EXPECT_FALSE(showsAnyGameWindow(&item));
  EXPECT_EQ(launches, 1);  // the icon's later paints run nothing again

  // Any other window of the game counts while it shows, a child widget of
  // a hidden one does not.
  QWidget other;
  other.resize(80, 40);
  QWidget child(&other);
  child.setAttribute(Qt::WA_NativeWindow);
  other.show();
  ASSERT_TRUE(spinUntil([&] { return other.windowHandle() && other.windowHandle()->isExposed(); }));
  EXPECT_TRUE(showsAnyGameWindow(&item));
  other.hide();
  EXPECT_FALSE(showsAnyGameWindow(&item));
}

// Counts the paints Qt gives a widget.
class PaintCounter final : public QObject {
 public:
  explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
  int paints = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return QObject::eventFilter(watched, event);
  }
};

// The tray as the screen shows it: trayer's 100 × 22 pixels at the top right.
QImage trayOnScreen() {
  const QRect screen = QApplication::primaryScreen()->geometry();
  return QApplication::primaryScreen()->grabWindow(0, screen.right() - 99, 0, 100, 22).toImage();
}

int pixelsOf(const QImage& image, QRgb colour) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) count += (image.pixel(x, y) & 0xffffff) == (colour & 0xffffff);
  return count;
}

// Pixels of a solid scene's colour at least in the icon: the 120 × 48 scene
// fitted into a square of the tray's 22 pixels is some 20 × 8 of them.
constexpr int kPictureArea = 100;

QImage solidScene(QColor colour) {
  QImage scene(120, 48, QImage::Format_ARGB32_Premultiplied);
  scene.fill(colour);
  return scene;
}

TEST_F(TrayWindowsTest, SwingFramesReachTheTrayWithoutQtsRepaintAndSurviveAnExposure) {
  StatusItem& item = *shown;
  bool shown = false;
  item.afterIconShown([&] { shown = true; });
  ASSERT_TRUE(spinUntil([&] { return shown && item.isShown(); })) << "the tray gave the icon no place";
  QWidget* icon = nullptr;
  for (QWidget* window : QApplication::topLevelWidgets())
    if (qstrcmp(window->metaObject()->className(), "QSystemTrayIconSys") == 0) icon = window;
  ASSERT_NE(icon, nullptr);
  PaintCounter qtPaints(icon);

  // Each picture shows, a picture shown before shows again (not the one
  // last made), and once both were drawn Qt's widget paints no more: each
  // of its repaints waits for the server.
  const QRgb red = qRgb(255, 0, 0), blue = qRgb(0, 0, 255);
  const QImage redScene = solidScene(red), blueScene = solidScene(blue);
  const QIcon redIcon = item.sceneIcon(redScene, {}), blueIcon = item.sceneIcon(blueScene, {});
  int paintsToDrawBoth = 0;
  for (int step = 0; step < 6; ++step) {
    const bool isRed = step % 2 == 0;
    item.showScene(isRed ? redScene : blueScene, isRed ? redIcon : blueIcon);
    EXPECT_TRUE(spinUntil([&] {
      const QImage tray = trayOnScreen();
      return pixelsOf(tray, isRed ? red : blue) >= kPictureArea && pixelsOf(tray, isRed ? blue : red) == 0;
    }, 3000)) << "step " << step << ": the tray does not show the picture given last";
    if (step == 1) paintsToDrawBoth = qtPaints.paints;
  }
  EXPECT_LE(paintsToDrawBoth, 2);
  EXPECT_EQ(qtPaints.paints, paintsToDrawBoth) << "Qt painted the icon again for a picture it had drawn";

  // A window over the tray and gone again: the picture comes back.
  {
    testing_app::XDisplay cover(display);
    const QRect screen = QApplication::primaryScreen()->geometry();
    ASSERT_NE(cover.openWindow(screen.right() - 99, 0, 100, 22), 0UL);
    ASSERT_TRUE(spinUntil([&] { return pixelsOf(trayOnScreen(), blue) == 0; }, 3000)) << "the cover did not show";
  }
  EXPECT_TRUE(spinUntil([&] { return pixelsOf(trayOnScreen(), blue) >= kPictureArea; }, 3000))
      << "the picture did not come back after the tray was uncovered";
  EXPECT_EQ(qtPaints.paints, paintsToDrawBoth);
}

TEST_F(TrayWindowsTest, AKeptPictureIsSentOnceAndShowsItsOwnPixelsUntilForgotten) {
  bool iconShown = false;
  shown->afterIconShown([&] { iconShown = true; });
  ASSERT_TRUE(spinUntil([&] { return iconShown && shown->isShown(); })) << "the tray gave the icon no place";
  QWidget* icon = nullptr;
  for (QWidget* window : QApplication::topLevelWidgets())
    if (qstrcmp(window->metaObject()->className(), "QSystemTrayIconSys") == 0) icon = window;
  ASSERT_NE(icon, nullptr);
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  ASSERT_NE(x11, nullptr);
  auto painter = platform::TrayIconPainter::create(x11->display(), icon->internalWinId());
  ASSERT_NE(painter, nullptr);
  // Qt's own repaints would cover the painter's pictures.
  icon->setUpdatesEnabled(false);

  const QSize size = icon->size();
  auto solid = [&](QRgb colour) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    return image;
  };
  auto put = [&](std::uint64_t key, const QImage* image) {
    painter->paintKept(key, image ? reinterpret_cast<const std::uint32_t*>(image->constBits()) : nullptr,
                       size.width(), size.height(), image ? static_cast<int>(image->bytesPerLine()) : 0);
  };
  auto showsOnly = [&](QRgb colour, QRgb notColour) {
    return spinUntil([&] {
      const QImage tray = trayOnScreen();
      return pixelsOf(tray, colour) >= kPictureArea && pixelsOf(tray, notColour) == 0;
    }, 3000);
  };
  const QRgb red = qRgb(255, 0, 0), blue = qRgb(0, 0, 255), green = qRgb(0, 255, 0);
  const QImage redImage = solid(red), blueImage = solid(blue), greenImage = solid(green);

  // Each key's pixels are sent once; shown again, the key needs none.
  put(1, &redImage);
  EXPECT_TRUE(showsOnly(red, blue));
  put(2, &blueImage);
  EXPECT_TRUE(showsOnly(blue, red));
  put(1, nullptr);
  EXPECT_TRUE(showsOnly(red, blue)) << "a kept picture shown again is not the one kept under its key";
  EXPECT_EQ(painter->imagesSent(), 2);
  EXPECT_EQ(painter->paints(), 3);

  // Forgotten, a key stands for the pixels given next.
  painter->forgetKept();
  EXPECT_EQ(painter->keptCount(), 0U);
  put(1, nullptr);
  EXPECT_EQ(painter->paints(), 3) << "a forgotten picture was shown without its pixels";
  put(1, &greenImage);
  EXPECT_TRUE(showsOnly(green, red)) << "a key forgotten shows its old pixels";

  // Past the limit every picture still shows its own pixels, sent again.
  for (std::uint64_t key = 10; key < 10 + platform::TrayIconPainter::kKeptLimit + 2; ++key)
    put(key, key % 2 ? &redImage : &blueImage);
  EXPECT_LE(painter->keptCount(), platform::TrayIconPainter::kKeptLimit);
  const int sent = painter->imagesSent();
  put(10, &blueImage);
  EXPECT_EQ(painter->imagesSent(), sent + 1) << "a picture let go at the limit was shown without being sent";
  EXPECT_TRUE(showsOnly(blue, red));
  put(11 + platform::TrayIconPainter::kKeptLimit, nullptr);
  EXPECT_TRUE(showsOnly(red, blue));
  EXPECT_EQ(painter->imagesSent(), sent + 1);
}

}  // namespace
}  // namespace tarnwick::shell
