// A key typed into another application while the game shows no window (its
// usual state, in the tray): the press goes through XTEST into a private
// Xvfb, which copies it as a raw event to the X11 monitor's own connection;
// the monitor reads it on its watch, translates it and hands it to onKey.
// The figure is one keystroke (press and release) end to end; the monitor's
// part is what differs between the two cases, since with a window shown it
// asks the server for the focus and walks the window tree for every key.
// Skipped where Xvfb is not installed.
#include <benchmark/benchmark.h>

#include <poll.h>

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <utility>

#include "common/AllocationCounter.h"
#include "common/PrivateXServer.h"
#include "platform/x11/KeyboardInputMonitor.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace {

using namespace tarnwick;

// A main loop with one descriptor, turned by the benchmark: the monitor's
// connection. It allocates nothing per turn, so the allocation figure is the
// monitor's own.
class OneWatchLoop final : public Scheduler {
 public:
  double uptime() const override { return 100; }
  Date now() const override { return Date{800'000'000.0}; }
  void post(Closure task) override { posted_ = std::move(task); }
  std::unique_ptr<TimerSource> createTimer(Closure) override { return std::make_unique<Idle>(); }
  std::unique_ptr<FdWatch> watchReadable(int fd, Closure onReadable) override {
    fd_ = fd;
    onReadable_ = std::move(onReadable);
    return std::make_unique<Watch>();
  }

  // Runs what was posted, then waits up to `ms` for the connection and reads it.
  void turn(int ms) {
    if (posted_) std::exchange(posted_, nullptr)();
    pollfd p{fd_, POLLIN, 0};
    if (fd_ >= 0 && poll(&p, 1, ms) > 0 && onReadable_) onReadable_();
  }

 private:
  struct Idle final : TimerSource {
    void fireAt(double) override {}
    void park() override {}
    bool isArmed() const override { return false; }
    double fireTime() const override { return 0; }
  };
  struct Watch final : FdWatch {
    void setEnabled(bool) override {}
  };

  int fd_ = -1;
  Closure onReadable_;
  Closure posted_;
};

// One X server for the whole program, with "another application": a mapped
// window of the injecting connection that holds the input focus. Started on
// first use and stopped at exit, so the benchmark's repeated runs (while its
// iteration count is found) share it.
struct OtherApplication {
  testing::Xvfb server;
  std::string whyNot;
  Display* display = nullptr;
  std::array<::KeyCode, 8> keys{};

  OtherApplication() {
    if (!server.start(whyNot)) return;
    display = XOpenDisplay(server.display().c_str());
    int event = 0, error = 0, major = 0, minor = 0;
    if (!display || !XTestQueryExtension(display, &event, &error, &major, &minor)) {
      whyNot = "no XTEST on the private server";
      return;
    }
    const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 400, 300, 0, 0, 0);
    XMapRaised(display, window);
    XSetInputFocus(display, window, RevertToPointerRoot, CurrentTime);
    constexpr std::array<::KeySym, 8> kTyped{XK_a, XK_s, XK_d, XK_f, XK_q, XK_w, XK_e, XK_z};
    for (std::size_t i = 0; i < kTyped.size(); ++i) keys[i] = XKeysymToKeycode(display, kTyped[i]);
    XSync(display, False);
  }
  ~OtherApplication() {
    if (display) XCloseDisplay(display);
  }
  bool ready() const { return display && whyNot.empty(); }
};

OtherApplication& otherApplication() {
  static OtherApplication application;
  return application;
}

void typeIntoAnotherApplication(benchmark::State& state, bool gameWindowShown) {
  OtherApplication& other = otherApplication();
  if (!other.ready()) {
    state.SkipWithError(other.whyNot.c_str());
    return;
  }
  OneWatchLoop loop;
  platform::KeyboardInputMonitor monitor(
      loop,
      platform::GameWindows{[] { return false; }, [](std::uint64_t) { return false; },
                            [gameWindowShown] { return gameWindowShown; }},
      other.server.display());
  std::size_t keys = 0;
  monitor.onKey = [&keys](const InputEvent& event) { keys += event.type == InputEventType::keyDown; };
  if (!monitor.start()) {
    state.SkipWithError("the monitor did not start");
    return;
  }
  loop.turn(0);

  std::size_t i = 0;
  std::size_t allocations = 0;
  for (auto _ : state) {
    const ::KeyCode code = other.keys[i++ % other.keys.size()];
    const std::size_t before = keys;
    const std::size_t allocated = testing::allocationCount();
    XTestFakeKeyEvent(other.display, code, True, CurrentTime);
    XTestFakeKeyEvent(other.display, code, False, CurrentTime);
    XFlush(other.display);
    for (int turns = 0; keys == before && turns < 1000; ++turns) loop.turn(100);
    allocations += testing::allocationCount() - allocated;
    if (keys == before) {
      state.SkipWithError("a key did not arrive");
      break;
    }
  }
  // The last release, so that no key stays down for the next run.
  XSync(other.display, False);
  loop.turn(10);
  state.counters["allocs/key"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

// The game in the tray, no window shown: no question to the server per key.
void BM_X11KeyIntoAnotherApplicationWindowClosed(benchmark::State& state) {
  typeIntoAnotherApplication(state, false);
}
BENCHMARK(BM_X11KeyIntoAnotherApplicationWindowClosed)->UseRealTime();

// A window of the game shown but not focused: the focus is asked and the
// window tree walked for every key, the cost the closed case is spared.
void BM_X11KeyIntoAnotherApplicationWindowShown(benchmark::State& state) {
  typeIntoAnotherApplication(state, true);
}
BENCHMARK(BM_X11KeyIntoAnotherApplicationWindowShown)->UseRealTime();

}  // namespace
