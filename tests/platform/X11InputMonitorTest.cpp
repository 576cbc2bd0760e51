// The X11 input monitor against a real X server: a private Xvfb started by
// the test, with input injected through XTEST. Skipped when Xvfb is missing.
#include <gtest/gtest.h>

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

// Qt before Xlib, whose macros (Bool, Status ...) break Qt's headers.
#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include "common/PrivateXServer.h"
#include "input/KeyCodes.h"
#include "input/KeyStatistics.h"
#include "platform/qt/QtScheduler.h"
#include "platform/x11/KeyboardInputMonitor.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace tarnwick::platform {
namespace {

// ------------------------------------------------------------ the X server

using testing::Xvfb;

// ------------------------------------------------------------ the main loop

// A scheduler whose main loop the test turns by hand: uptime is virtual (the
// test sets it), and pump() waits on the watched descriptors for real.
class PollingScheduler final : public Scheduler {
 public:
  double uptime() const override { return uptime_; }
  Date now() const override { return Date{800'000'000.0 + uptime_}; }
  void post(Closure task) override { posted_.push_back(std::move(task)); }
  std::unique_ptr<TimerSource> createTimer(Closure) override { return std::make_unique<IdleTimer>(); }
  std::unique_ptr<FdWatch> watchReadable(int fd, Closure onReadable) override {
    return std::make_unique<Watch>(*this, fd, std::move(onReadable));
  }

  // Runs posted work, then waits up to `ms` for a descriptor and reads it.
  void pump(int ms) {
    runPosted();
    std::vector<pollfd> fds;
    for (Watch* watch : watches_)
      if (watch->enabled) fds.push_back({watch->fd, POLLIN, 0});
    if (fds.empty()) {
      if (ms > 0) usleep(static_cast<useconds_t>(ms) * 1000);
      return;
    }
    if (poll(fds.data(), fds.size(), ms) <= 0) return;
    std::vector<std::shared_ptr<Closure>> ready;
    for (const pollfd& p : fds) {
      if (!(p.revents & (POLLIN | POLLHUP | POLLERR))) continue;
      for (Watch* watch : watches_)
        if (watch->fd == p.fd && watch->enabled) ready.push_back(watch->callback);
    }
    for (auto& callback : ready) (*callback)();
    runPosted();
  }

  bool pumpUntil(const std::function<bool()>& done, double seconds = 5) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      pump(20);
    }
    return true;
  }

  void runPosted() {
    while (!posted_.empty()) {
      Closure task = std::move(posted_.front());
      posted_.pop_front();
      task();
    }
  }

  double uptime_ = 100;

 private:
  struct IdleTimer final : TimerSource {
    void fireAt(double) override {}
    void park() override {}
    bool isArmed() const override { return false; }
    double fireTime() const override { return 0; }
  };
  struct Watch final : FdWatch {
    Watch(PollingScheduler& owner, int fd, Closure onReadable)
        : owner(owner), fd(fd), callback(std::make_shared<Closure>(std::move(onReadable))) {
      owner.watches_.push_back(this);
    }
    ~Watch() override { std::erase(owner.watches_, this); }
    void setEnabled(bool on) override { enabled = on; }
    PollingScheduler& owner;
    int fd;
    std::shared_ptr<Closure> callback;
    bool enabled = true;
  };

  std::deque<Closure> posted_;
  std::vector<Watch*> watches_;
};

// ------------------------------------------------------------ the fixture

Xvfb* gServer = nullptr;
std::string gSkipReason;

class X11InputMonitorTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    gServer = new Xvfb;
    if (!gServer->start(gSkipReason)) {
      delete gServer;
      gServer = nullptr;
    }
  }
  static void TearDownTestSuite() {
    delete gServer;
    gServer = nullptr;
  }

  void SetUp() override {
    if (!gServer) {
      if (gSkipReason == "no Xvfb binary") GTEST_SKIP() << gSkipReason;
      FAIL() << gSkipReason;
    }
    injector_ = XOpenDisplay(gServer->display().c_str());
    ASSERT_NE(injector_, nullptr);
    int event = 0;
    int error = 0;
    int major = 0;
    int minor = 0;
    ASSERT_TRUE(XTestQueryExtension(injector_, &event, &error, &major, &minor));
    movePointer(1000, 700);
    focusRoot();

    monitor_ = std::make_unique<KeyboardInputMonitor>(
        scheduler_,
        GameWindows{[this] { return appActive_; },
                    [this](std::uint64_t id) { return ownWindows_.count(id) > 0; }},
        gServer->display());
    monitor_->onKey = [this](const InputEvent& e) { keys_.push_back(e); };
    monitor_->onClick = [this](const InputEvent& e) { clicks_.push_back(e); };
    monitor_->onGesture = [this](bool posted, GestureKind kind) { gestures_.push_back({posted, kind}); };
  }

  void TearDown() override {
    monitor_.reset();
    if (injector_) {
      for (Window w : created_) XDestroyWindow(injector_, w);
      XCloseDisplay(injector_);
    }
  }

  // The focus on the root window: keys go to no window of the game, wherever
  // the pointer is.
  void focusRoot() {
    XSetInputFocus(injector_, DefaultRootWindow(injector_), RevertToPointerRoot, CurrentTime);
    XSync(injector_, False);
  }
  KeyCode code(KeySym sym) { return XKeysymToKeycode(injector_, sym); }
  void key(KeySym sym, bool down) {
    XTestFakeKeyEvent(injector_, code(sym), down, CurrentTime);
    XSync(injector_, False);
  }
  void tap(KeySym sym) {
    key(sym, true);
    key(sym, false);
  }
  void button(unsigned number) {
    XTestFakeButtonEvent(injector_, number, True, CurrentTime);
    XTestFakeButtonEvent(injector_, number, False, CurrentTime);
    XSync(injector_, False);
  }
  void movePointer(int x, int y) {
    XTestFakeMotionEvent(injector_, DefaultScreen(injector_), x, y, CurrentTime);
    XSync(injector_, False);
  }
  // A mapped top-level window of "the game".
  Window gameWindow(int x, int y, unsigned width, unsigned height) {
    Window w = XCreateSimpleWindow(injector_, DefaultRootWindow(injector_), x, y, width, height, 0, 0, 0);
    XMapRaised(injector_, w);
    XSync(injector_, False);
    created_.push_back(w);
    ownWindows_.insert(w);
    return w;
  }

  // Waits for the key-down of `sym`'s key, which the test uses as a marker
  // that every event injected before it has been read.
  bool waitForKeyDown(uint16_t keyCode) {
    return scheduler_.pumpUntil([&] {
      return std::any_of(keys_.begin(), keys_.end(), [&](const InputEvent& e) {
        return e.type == InputEventType::keyDown && e.keyCode == keyCode;
      });
    });
  }
  // Sends the marker key (F12) and waits for it; then forgets it.
  void flush() {
    tap(XK_F12);
    ASSERT_TRUE(waitForKeyDown(keycode::f12));
    std::erase_if(keys_, [](const InputEvent& e) { return e.keyCode == keycode::f12; });
  }

  struct Gesture {
    bool posted;
    GestureKind kind;
  };

  PollingScheduler scheduler_;
  Display* injector_ = nullptr;
  std::unique_ptr<KeyboardInputMonitor> monitor_;
  bool appActive_ = false;
  std::set<std::uint64_t> ownWindows_;
  std::vector<Window> created_;
  std::vector<InputEvent> keys_;
  std::vector<InputEvent> clicks_;
  std::vector<Gesture> gestures_;
};

TEST_F(X11InputMonitorTest, SessionAnswersWhetherCaptureCanWork) {
  EXPECT_TRUE(inputMonitoringAvailable(gServer->display()));
  // A display that does not exist, as in a Wayland session without X.
  EXPECT_FALSE(inputMonitoringAvailable(":4093"));

  KeyboardInputMonitor nowhere(scheduler_, {}, ":4093");
  EXPECT_FALSE(nowhere.start());
  EXPECT_FALSE(nowhere.isRunning());
  EXPECT_FALSE(nowhere.isMonitoringGestures());
}

TEST_F(X11InputMonitorTest, InjectedKeysClicksAndWheelReachTheCallbacksAsPosted) {
  ASSERT_TRUE(monitor_->start());
  EXPECT_TRUE(monitor_->isMonitoringGestures());  // Xvfb has XI 2.4

  key(XK_Shift_L, true);
  tap(XK_a);
  key(XK_Shift_L, false);
  tap(XK_Return);
  tap(XK_F1);
  ASSERT_TRUE(waitForKeyDown(keycode::f1));

  std::vector<std::optional<std::string>> labels;
  for (const InputEvent& e : keys_) {
    EXPECT_TRUE(e.postedByProcess);
    labels.push_back(KeyStatistics::keyLabel(e));
  }
  const std::vector<std::optional<std::string>> expected{"Shift", "A", std::nullopt, "Return", "F1"};
  EXPECT_EQ(labels, expected);
  ASSERT_EQ(keys_.size(), 5u);
  EXPECT_EQ(keys_[0].type, InputEventType::flagsChanged);
  EXPECT_EQ(keys_[0].keyCode, keycode::shift);
  EXPECT_EQ(keys_[0].modifierFlags, modifier::shift | modifier::leftShift);
  EXPECT_EQ(keys_[1].keyCode, keycode::a);
  EXPECT_EQ(keys_[1].modifierFlags & modifier::shift, modifier::shift);
  EXPECT_FALSE(keys_[1].isARepeat);
  EXPECT_EQ(keys_[2].type, InputEventType::flagsChanged);  // the release
  EXPECT_EQ(keys_[2].modifierFlags, 0u);

  button(1);
  button(3);
  button(2);
  button(9);
  ASSERT_TRUE(scheduler_.pumpUntil([&] { return clicks_.size() == 4; }));
  KeyStatistics stats;
  for (const InputEvent& e : clicks_) {
    EXPECT_TRUE(e.postedByProcess);
    EXPECT_EQ(e.x, 1000);
    EXPECT_EQ(e.y, 700);
    EXPECT_TRUE(stats.recordClick(e));
  }
  EXPECT_EQ(stats.mouseCounts().peek(),
            (ObservedCounts::Map{{"Left", 1}, {"Right", 1}, {"Middle", 1}, {"Button 5", 1}}));

  button(4);
  ASSERT_TRUE(scheduler_.pumpUntil([&] { return !gestures_.empty(); }));
  flush();
  ASSERT_EQ(gestures_.size(), 1u);
  EXPECT_TRUE(gestures_[0].posted);
  EXPECT_EQ(gestures_[0].kind, GestureKind::scroll);
}

TEST_F(X11InputMonitorTest, AHeldKeyRepeatsAndCountsOnce) {
  ASSERT_TRUE(monitor_->start());
  key(XK_b, true);
  key(XK_b, true);  // the server's auto-repeat: a press of a key that is down
  key(XK_b, true);
  key(XK_b, false);
  flush();
  ASSERT_EQ(keys_.size(), 3u);
  EXPECT_FALSE(keys_[0].isARepeat);
  EXPECT_TRUE(keys_[1].isARepeat);
  EXPECT_TRUE(keys_[2].isARepeat);

  KeyStatistics stats;
  for (const InputEvent& e : keys_) {
    stats.record(e.isARepeat ? std::nullopt : KeyStatistics::keyLabel(e), scheduler_.now());
  }
  EXPECT_EQ(stats.totalPresses().peek(), 1);
  EXPECT_EQ(stats.counts().peek(), (ObservedCounts::Map{{"B", 1}}));
}

TEST_F(X11InputMonitorTest, EventsForTheGamesOwnWindowsAreDropped) {
  ASSERT_TRUE(monitor_->start());
  const Window own = gameWindow(0, 0, 400, 400);

  // The monitor asks where the pointer and the focus are when it reads an
  // event, so each case is read (up to a marker) before the scene changes.
  movePointer(100, 100);
  button(1);
  button(4);
  flush();
  EXPECT_TRUE(clicks_.empty());
  EXPECT_TRUE(gestures_.empty());
  EXPECT_TRUE(monitor_->gestures().last.has_value());  // the scroll still moved the debounce

  movePointer(900, 500);
  button(3);
  ASSERT_TRUE(scheduler_.pumpUntil([&] { return clicks_.size() == 1; }));
  EXPECT_EQ(clicks_[0].type, InputEventType::rightMouseDown);
  EXPECT_EQ(clicks_[0].x, 900);
  EXPECT_EQ(clicks_[0].y, 500);

  // Keys while the game's window has the focus, or while the game is the
  // active application; a click elsewhere marks the end.
  XSetInputFocus(injector_, own, RevertToPointerRoot, CurrentTime);
  XSync(injector_, False);
  tap(XK_c);
  button(2);
  ASSERT_TRUE(scheduler_.pumpUntil([&] { return clicks_.size() == 2; }));
  focusRoot();
  appActive_ = true;
  tap(XK_d);
  button(2);
  ASSERT_TRUE(scheduler_.pumpUntil([&] { return clicks_.size() == 3; }));
  appActive_ = false;
  EXPECT_TRUE(keys_.empty());

  tap(XK_e);
  ASSERT_TRUE(waitForKeyDown(keycode::e));
}

// With a window of the game shown every key asks the server for the focus,
// and the answer brings along whatever the server sent before it, which
// then waits in Xlib's queue where the socket no longer shows it: a key
// typed while the first of two is being handled must still arrive, with
// nothing more typed.
TEST_F(X11InputMonitorTest, AKeyReadAlongWithAFocusAnswerIsNotLeftWaiting) {
  ASSERT_TRUE(monitor_->start());
  gameWindow(0, 0, 200, 200);
  focusRoot();
  bool typedMore = false;
  monitor_->onKey = [&](const InputEvent& e) {
    keys_.push_back(e);
    if (typedMore) return;
    typedMore = true;
    tap(XK_c);  // reaches the monitor's socket before its next question's answer
  };
  XTestFakeKeyEvent(injector_, code(XK_a), True, CurrentTime);
  XTestFakeKeyEvent(injector_, code(XK_a), False, CurrentTime);
  XTestFakeKeyEvent(injector_, code(XK_b), True, CurrentTime);
  XTestFakeKeyEvent(injector_, code(XK_b), False, CurrentTime);
  XSync(injector_, False);
  EXPECT_TRUE(waitForKeyDown(keycode::c)) << "keys read: " << keys_.size();
}

// With no window of the game shown the focus is never asked: a key counts
// even while the focus rests on a window the game would call its own, and
// the focus check returns as soon as a window shows.
TEST_F(X11InputMonitorTest, WithNoWindowShownKeysSkipTheFocusQuestion) {
  bool shown = false;
  monitor_ = std::make_unique<KeyboardInputMonitor>(
      scheduler_,
      GameWindows{[this] { return appActive_; }, [this](std::uint64_t id) { return ownWindows_.count(id) > 0; },
                  [&shown] { return shown; }},
      gServer->display());
  monitor_->onKey = [this](const InputEvent& e) { keys_.push_back(e); };
  monitor_->onClick = [this](const InputEvent& e) { clicks_.push_back(e); };
  ASSERT_TRUE(monitor_->start());
  const Window own = gameWindow(0, 0, 400, 400);
  XSetInputFocus(injector_, own, RevertToPointerRoot, CurrentTime);
  XSync(injector_, False);

  tap(XK_c);
  ASSERT_TRUE(waitForKeyDown(keycode::c));

  // A click elsewhere marks the end: the key is read before the scene changes.
  shown = true;
  keys_.clear();
  movePointer(900, 500);
  tap(XK_d);
  button(2);
  ASSERT_TRUE(scheduler_.pumpUntil([&] { return clicks_.size() == 1; }));
  EXPECT_TRUE(keys_.empty());
}

TEST_F(X11InputMonitorTest, WheelTicksCloserThanTheBurstGapCountOnce) {
  ASSERT_TRUE(monitor_->start());
  const auto tickAt = [&](double uptime) {
    scheduler_.uptime_ = uptime;
    button(5);
    flush();
  };
  for (int i = 0; i < 5; ++i) tickAt(100 + 0.2 * i);
  EXPECT_EQ(gestures_.size(), 1u);
  tickAt(100.8 + 0.36);
  EXPECT_EQ(gestures_.size(), 2u);
  tickAt(101.16 + 0.2);
  EXPECT_EQ(gestures_.size(), 2u);
}

TEST_F(X11InputMonitorTest, WithoutAGestureCallbackScrollsChangeNothing) {
  monitor_->onGesture = nullptr;
  ASSERT_TRUE(monitor_->start());
  button(4);
  flush();
  EXPECT_FALSE(monitor_->gestures().last.has_value());
}

TEST_F(X11InputMonitorTest, StartTwiceKeepsTheConnectionAndStopStartAreIdempotent) {
  ASSERT_TRUE(monitor_->start());
  tap(XK_g);
  // Not read yet: a second start that rebuilt the connection would lose it.
  EXPECT_TRUE(monitor_->start());
  ASSERT_TRUE(waitForKeyDown(keycode::g));

  monitor_->stop();
  monitor_->stop();
  EXPECT_FALSE(monitor_->isRunning());
  EXPECT_FALSE(monitor_->isMonitoringGestures());
  tap(XK_h);
  scheduler_.pump(200);

  ASSERT_TRUE(monitor_->start());
  EXPECT_TRUE(monitor_->start());
  tap(XK_j);
  ASSERT_TRUE(waitForKeyDown(keycode::j));
  EXPECT_TRUE(std::none_of(keys_.begin(), keys_.end(), [](const InputEvent& e) { return e.keyCode == keycode::h; }));
}

TEST_F(X11InputMonitorTest, ACallbackMayStopOrDestroyTheMonitor) {
  ASSERT_TRUE(monitor_->start());
  int seen = 0;
  monitor_->onKey = [&](const InputEvent&) {
    ++seen;
    monitor_->stop();
  };
  tap(XK_k);
  tap(XK_l);
  ASSERT_TRUE(scheduler_.pumpUntil([&] { return seen > 0; }));
  scheduler_.pump(100);
  EXPECT_EQ(seen, 1);

  ASSERT_TRUE(monitor_->start());
  monitor_->onKey = [&](const InputEvent&) {
    ++seen;
    monitor_.reset();
  };
  tap(XK_m);
  tap(XK_n);
  ASSERT_TRUE(scheduler_.pumpUntil([&] { return seen > 1; }));
  scheduler_.pump(100);
  EXPECT_EQ(seen, 2);
  EXPECT_EQ(monitor_, nullptr);
}


TEST(X11InputMonitorServerLoss, AServerThatGoesAwayStopsTheMonitorWithoutEndingTheProcess) {
  Xvfb server;
  std::string whyNot;
  if (!server.start(whyNot)) {
    if (whyNot == "no Xvfb binary") GTEST_SKIP() << whyNot;
    FAIL() << whyNot;
  }
  PollingScheduler scheduler;
  KeyboardInputMonitor monitor(scheduler, {}, server.display());
  int keys = 0;
  monitor.onKey = [&](const InputEvent&) { ++keys; };
  ASSERT_TRUE(monitor.start());
  server.stop();
  ASSERT_TRUE(scheduler.pumpUntil([&] { return !monitor.isRunning(); }));
  scheduler.pump(50);
  EXPECT_EQ(keys, 0);
  // Not running any more, so the next start() builds a new connection
  // instead of trusting the dead one.
  EXPECT_FALSE(monitor.isMonitoringGestures());
  monitor.stop();
  EXPECT_FALSE(monitor.isRunning());
}


QCoreApplication& qtApplication() {
  if (auto* existing = QCoreApplication::instance()) return *existing;
  static int argc = 1;
  static char name[] = "tarnwick_tests";
  static char* argv[] = {name, nullptr};
  static QCoreApplication instance(argc, argv);
  return instance;
}

bool spinUntil(const std::function<bool()>& done, int limitMs = 5000) {
  QEventLoop loop;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (done()) loop.quit();
  });
  poll.start(5);
  QTimer::singleShot(limitMs, &loop, &QEventLoop::quit);
  loop.exec();
  return done();
}

TEST(X11InputMonitorOnQt, ReadsOnTheQtLoopAndSurvivesItsCallbackRestartingAndDestroyingIt) {
  qtApplication();
  Xvfb server;
  std::string whyNot;
  if (!server.start(whyNot)) {
    if (whyNot == "no Xvfb binary") GTEST_SKIP() << whyNot;
    FAIL() << whyNot;
  }
  Display* injector = XOpenDisplay(server.display().c_str());
  ASSERT_NE(injector, nullptr);
  const auto tap = [&](KeySym sym) {
    XTestFakeKeyEvent(injector, XKeysymToKeycode(injector, sym), True, CurrentTime);
    XTestFakeKeyEvent(injector, XKeysymToKeycode(injector, sym), False, CurrentTime);
    XSync(injector, False);
  };

  QtScheduler scheduler;
  auto monitor = std::make_unique<KeyboardInputMonitor>(scheduler, GameWindows{}, server.display());
  std::vector<uint16_t> seen;
  monitor->onKey = [&](const InputEvent& e) {
    seen.push_back(e.keyCode);
    if (seen.size() == 1) {
      monitor->stop();
      EXPECT_TRUE(monitor->start());
    } else {
      monitor.reset();
    }
  };
  ASSERT_TRUE(monitor->start());
  tap(XK_a);
  ASSERT_TRUE(spinUntil([&] { return seen.size() == 1; }));
  tap(XK_s);
  ASSERT_TRUE(spinUntil([&] { return seen.size() == 2; }));
  EXPECT_EQ(monitor, nullptr);
  tap(XK_d);
  spinUntil([] { return false; }, 100);
  EXPECT_EQ(seen, (std::vector<uint16_t>{keycode::a, keycode::s}));
  XCloseDisplay(injector);
}

}  // namespace
}  // namespace tarnwick::platform
