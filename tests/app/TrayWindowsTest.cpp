// The tray icon under a real X server with a tray host, in this process:
// Qt's platform is chosen once per process, so this runs only where it is
// the first to make the Qt application (ctest runs each test on its own).
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <QApplication>
#include <QWidget>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/AppTestSupport.h"
#include "app/XWindows.h"
#include "common/PrivateXServer.h"
#include "common/ScopedEnv.h"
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

TEST(TrayWindowsTest, WithEveryWindowClosedTheTraysIconCountsAsNoWindowOfTheGame) {
  if (QApplication::instance()) GTEST_SKIP() << "the Qt application was made before, on another platform";
  const std::string trayer = testing::findOnPath("trayer");
  if (trayer.empty()) GTEST_SKIP() << "trayer is missing";
  // The server and the tray host outlive the application, which is made
  // once for the process and goes at exit: both are let go after it.
  static testing::Xvfb server;
  std::string whyNot;
  if (!server.start(whyNot)) GTEST_SKIP() << whyNot;
  ::setenv("DISPLAY", server.display().c_str(), 1);
  ::setenv("QT_QPA_PLATFORM", "xcb", 1);
  static Spawned tray({trayer, "--edge", "top", "--align", "right", "--widthtype", "pixel", "--width", "100",
                       "--height", "22"});
  ASSERT_TRUE(tray.running());
  testing_app::XDisplay x(server.display());
  ASSERT_TRUE(spinUntil([&] { return x.hasTray(); })) << "the tray host did not come up";

  testing_app::qtApp();
  StatusItem item(campfireIcon());
  item.show();
  ASSERT_TRUE(item.usesTray());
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
}

}  // namespace
}  // namespace tarnwick::shell
