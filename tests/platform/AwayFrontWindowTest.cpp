// The front-window reader against a real X server: the test starts its own
// Xvfb and plays the window manager, publishing the EWMH properties itself.
#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <unistd.h>

#include <string>
#include <vector>

#include "platform/desktop/EwmhFrontWindow.h"
#include "support/ManualScheduler.h"

namespace tarnwick::platform {
namespace {

class FakeWindowManager {
 public:
  explicit FakeWindowManager(Display* d) : d_(d), root_(DefaultRootWindow(d)) {}

  Window window(long pid, const char* klass, int width = 640, int height = 480) {
    const Window w = XCreateSimpleWindow(d_, root_, 0, 0, width, height, 0, 0, 0);
    if (pid) setCardinal(w, "_NET_WM_PID", pid);
    if (klass) {
      std::string name(klass), cls(klass);
      XClassHint hint{name.data(), cls.data()};
      XSetClassHint(d_, w, &hint);
    }
    XMapWindow(d_, w);
    sync();
    return w;
  }
  void setCardinal(Window w, const char* property, unsigned long value) {
    XChangeProperty(d_, w, atom(property), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(&value), 1);
  }
  void setAtoms(Window w, const char* property, const std::vector<const char*>& names) {
    std::vector<Atom> atoms;
    for (const char* n : names) atoms.push_back(atom(n));
    XChangeProperty(d_, w, atom(property), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(atoms.data()), static_cast<int>(atoms.size()));
    sync();
  }
  void setWindow(Window w, const char* property, Window value) {
    XChangeProperty(d_, w, atom(property), XA_WINDOW, 32, PropModeReplace, reinterpret_cast<unsigned char*>(&value),
                    1);
    sync();
  }
  void activate(Window w) {
    XChangeProperty(d_, root_, atom("_NET_ACTIVE_WINDOW"), XA_WINDOW, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(&w), 1);
    sync();
  }
  // Bottom to top, as the window manager keeps it.
  void stack(std::vector<Window> bottomToTop) {
    XChangeProperty(d_, root_, atom("_NET_CLIENT_LIST_STACKING"), XA_WINDOW, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(bottomToTop.data()), static_cast<int>(bottomToTop.size()));
    setCardinal(root_, "_NET_CURRENT_DESKTOP", 0);
    sync();
  }
  void unmap(Window w) {
    XUnmapWindow(d_, w);
    sync();
  }
  void sync() { XSync(d_, False); }

 private:
  Atom atom(const char* name) { return XInternAtom(d_, name, False); }
  Display* d_;
  Window root_;
};

class AwayFrontWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty()) GTEST_SKIP() << "Xvfb is not available";
    server_.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                         QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                         QStringLiteral("1024x768x24")});
    ASSERT_TRUE(server_.waitForStarted(5000));
    while (!server_.canReadLine()) ASSERT_TRUE(server_.waitForReadyRead(10000));
    display_ = ":" + QString::fromUtf8(server_.readLine()).trimmed().toStdString();
    wmDisplay_ = XOpenDisplay(display_.c_str());
    ASSERT_NE(wmDisplay_, nullptr);
    wm_ = std::make_unique<FakeWindowManager>(wmDisplay_);
  }
  void TearDown() override {
    wm_.reset();
    if (wmDisplay_) XCloseDisplay(wmDisplay_);
    server_.kill();
    server_.waitForFinished(3000);
  }

  QProcess server_;
  std::string display_;
  Display* wmDisplay_ = nullptr;
  std::unique_ptr<FakeWindowManager> wm_;
  ManualScheduler scheduler_;
  const long me_ = static_cast<long>(::getpid());
};

TEST_F(AwayFrontWindowTest, TheFrontWindowIsTheFirstOrdinaryWindowOfTheActiveApp) {
  EwmhFrontWindow reader(scheduler_, display_.c_str());
  ASSERT_TRUE(reader.hasDisplay());
  EXPECT_EQ(reader.readFrontWindow(), std::nullopt);  // nothing is active yet

  const Window desktop = wm_->window(me_, "Kitty", 1024, 768);
  wm_->setAtoms(desktop, "_NET_WM_WINDOW_TYPE", {"_NET_WM_WINDOW_TYPE_DESKTOP"});
  const Window main = wm_->window(me_, "Kitty");
  const Window dialog = wm_->window(me_, "Kitty", 100, 50);   // too small
  const Window faded = wm_->window(me_, "Kitty");
  wm_->setCardinal(faded, "_NET_WM_WINDOW_OPACITY", 0);      // transparent
  const Window elsewhere = wm_->window(me_, "Kitty");
  wm_->setCardinal(elsewhere, "_NET_WM_DESKTOP", 1);          // another workspace
  const Window pinned = wm_->window(me_, "Kitty");
  wm_->setAtoms(pinned, "_NET_WM_STATE", {"_NET_WM_STATE_ABOVE"});  // not layer 0
  const Window other = wm_->window(4242, "Firefox");          // someone else's, on top
  wm_->stack({desktop, main, dialog, faded, elsewhere, pinned, other});
  wm_->activate(dialog);

  EXPECT_EQ(reader.readFrontWindow(), (FrontWindow{"Kitty", static_cast<std::int64_t>(main)}));
  EXPECT_EQ(reader.readFrontWindow(), (FrontWindow{"Kitty", static_cast<std::int64_t>(main)}));

  // A change the server reports reaches the next read, without the main
  // loop having run.
  wm_->unmap(main);
  EXPECT_EQ(reader.readFrontWindow(), (FrontWindow{"Kitty", std::nullopt}));
  wm_->setCardinal(elsewhere, "_NET_WM_DESKTOP", 0);
  wm_->sync();
  EXPECT_EQ(reader.readFrontWindow(), (FrontWindow{"Kitty", static_cast<std::int64_t>(elsewhere)}));

  wm_->activate(other);
  EXPECT_EQ(reader.readFrontWindow(), (FrontWindow{"Firefox", static_cast<std::int64_t>(other)}));
}

TEST_F(AwayFrontWindowTest, AnAppWithoutAClassIsNamedByItsExecutable) {
  EwmhFrontWindow reader(scheduler_, display_.c_str());
  const Window plain = wm_->window(me_, nullptr);
  wm_->stack({plain});
  wm_->activate(plain);
  EXPECT_EQ(reader.readFrontWindow(), (FrontWindow{"tarnwick_tests_platform_qt", static_cast<std::int64_t>(plain)}));

  // A window that says nothing about its owner names no application.
  const Window anonymous = wm_->window(0, nullptr);
  wm_->stack({plain, anonymous});
  wm_->activate(anonymous);
  EXPECT_EQ(reader.readFrontWindow(), std::nullopt);
}

TEST_F(AwayFrontWindowTest, TheWindowManagersNoticeOfAnotherActiveWindowRunsOnTheMainLoop) {
  EwmhFrontWindow reader(scheduler_, display_.c_str());
  int notices = 0;
  reader.setChangeNotice([&] { ++notices; });
  const Window first = wm_->window(me_, "Kitty");
  const Window second = wm_->window(me_, "Kitty");
  wm_->stack({first, second});
  wm_->activate(second);
  EXPECT_EQ(reader.readFrontWindow(), (FrontWindow{"Kitty", static_cast<std::int64_t>(second)}));
  EXPECT_EQ(notices, 0) << "never inside a read";
  scheduler_.runUntilIdle();
  EXPECT_EQ(notices, 1) << "the stacking and activation of one switch make one notice";

  // Another window of the same application: the notice comes, and the read
  // sees the new window.
  wm_->stack({second, first});
  wm_->activate(first);
  EXPECT_EQ(reader.readFrontWindow(), (FrontWindow{"Kitty", static_cast<std::int64_t>(first)}));
  scheduler_.runUntilIdle();
  EXPECT_EQ(notices, 2);

  // A change on an ordinary window is no notice.
  wm_->setCardinal(second, "_NET_WM_WINDOW_OPACITY", 0xFFFFFFFFul);
  wm_->sync();
  reader.readFrontWindow();
  scheduler_.runUntilIdle();
  EXPECT_EQ(notices, 2);
}

TEST_F(AwayFrontWindowTest, AWindowManagerAnswersThroughItsSupportingCheckWindow) {
  EwmhFrontWindow reader(scheduler_, display_.c_str());
  EXPECT_FALSE(reader.windowManagerAnswers());
  const Window check = wm_->window(0, nullptr, 1, 1);
  wm_->setWindow(DefaultRootWindow(wmDisplay_), "_NET_SUPPORTING_WM_CHECK", check);
  EXPECT_FALSE(reader.windowManagerAnswers()) << "a check window that does not name itself is stale";
  wm_->setWindow(check, "_NET_SUPPORTING_WM_CHECK", check);
  EXPECT_TRUE(reader.windowManagerAnswers());
}

TEST(AwayFrontWindowNoDisplayTest, WithoutADisplayNothingIsRead) {
  ManualScheduler scheduler;
  EwmhFrontWindow reader(scheduler, ":98765");
  EXPECT_FALSE(reader.hasDisplay());
  EXPECT_EQ(reader.readFrontWindow(), std::nullopt);
}

}  // namespace
}  // namespace tarnwick::platform
