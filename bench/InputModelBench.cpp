// The whole road of one keystroke on the desktop, as far as the game goes:
// the raw X event made into an input event, handed to the model through the
// monitor's key callback, counted (session statistics, lifetime counters,
// keyboard achievements), given its strike context and struck through the
// input gate, the cadence guard and the classic strike. The key's release
// is translated too (it makes no event). The boss never falls and time
// never reaches the batched save, so neither a kill nor a save is measured.
//
// Reported as the median of repeated runs, with the heap allocations of one
// keystroke.

#include <benchmark/benchmark.h>

#include <array>
#include <limits>
#include <memory>

#include "common/AllocationCounter.h"
#include "input/X11Translation.h"
#include "common/OfflineModelArguments.h"
#include "model/GameViewModel.h"
#include "support/PreferencesStore.h"
#include "support/Random.h"
#include "RawInputEvents.h"

namespace tarnwick {
namespace {

// The monitor as the model sees it; the benchmark plays the X server.
class BenchMonitor final : public KeyboardMonitoring {
 public:
  bool isMonitoringGestures() const override { return false; }
  bool start() override { return true; }
  void stop() override {}
};

// A main scheduler whose time the benchmark sets: its timers never fire, so
// the batched save stays pending and nothing but the keystroke runs.
class SteppedScheduler final : public Scheduler {
 public:
  double uptime() const override { return uptime_; }
  Date now() const override { return Date{800'000'000.0 + uptime_}; }
  void post(Closure) override {}
  std::unique_ptr<TimerSource> createTimer(Closure) override { return std::make_unique<ParkedTimer>(); }
  std::unique_ptr<FdWatch> watchReadable(int, Closure) override { return nullptr; }

  void step(double seconds) { uptime_ += seconds; }

 private:
  struct ParkedTimer final : TimerSource {
    void fireAt(double uptime) override { at = uptime; }
    void park() override {}
    bool isArmed() const override { return false; }
    double fireTime() const override { return at; }
    double at = 0;
  };
  double uptime_ = 1000;
};

// Letter keys of a standard layout: X key codes 24 to 33 (q to p), 38 to 46
// (a to l), 52 to 58 (z to m); 65 is the Space bar.
class Layout final : public x11::KeysymSource {
 public:
  x11::KeySym keysymFor(uint8_t keyCode, bool shift) const override {
    if (keyCode == 65) return 0x20;
    static constexpr char kRows[] = "qwertyuiop____asdfghjkl_____zxcvbnm";
    if (keyCode < 24 || keyCode >= 24 + sizeof kRows - 1) return x11::kNoSymbol;
    const char c = kRows[keyCode - 24];
    if (c == '_') return x11::kNoSymbol;
    return shift ? static_cast<x11::KeySym>(c - 'a' + 'A') : static_cast<x11::KeySym>(c);
  }
};

// "the quick fox": letters and spaces.
constexpr std::array<uint8_t, 13> kTyped{28, 43, 26, 65, 24, 30, 31, 54, 45, 65, 41, 32, 53};
// Uneven gaps between strokes, about 12 keys a second, inside the gate's cap.
constexpr std::array<double, 5> kGaps{0.07, 0.09, 0.06, 0.11, 0.08};

using tarnwick::bench::rawKey;

void BM_DesktopKeystrokeThroughTheModel(benchmark::State& state, const char* heroID) {
  SteppedScheduler clock;
  MemoryPreferencesStore store;
  store.setBool(kFirstRunCompleteKey, true);
  auto monitor = std::make_shared<BenchMonitor>();
  GameViewModel::Arguments args = testing::offlineModelArguments(store, clock);
  args.keyboardMonitor = monitor;
  args.keyboardAccessCheck = [] { return true; };
  args.missionDate = [&clock] { return clock.now(); };
  GameViewModel model(std::move(args));
  model.roguelikeRoll = [generator = SplitMix64(1)]() mutable { return generator.nextUnit(); };
  model.swingRoll = [generator = SplitMix64(2)]() mutable { return generator.nextUnit(); };
  model.leaderboardRecording = true;
  if (heroID) model.startClassicRush(RoguelikeHero::lookup(heroID), false);
  model.bossMaxHP.set(std::numeric_limits<double>::max());
  model.bossCurrentHP.set(std::numeric_limits<double>::max());
  model.startMonitoring();
  if (!model.keyboardMonitorRunning.peek()) state.SkipWithError("the monitor did not start");

  Layout layout;
  x11::InputTranslator translator(layout);
  translator.devices().set(8, {});
  InputEvent event;
  uint32_t serverTime = 0;
  std::size_t stroke = 0;
  const std::int64_t attacksBefore = model.totalAttacks.peek();
  const std::size_t allocationsBefore = testing::allocationCount();
  for (auto _ : state) {
    const double gap = kGaps[stroke % kGaps.size()];
    const uint8_t key = kTyped[stroke % kTyped.size()];
    ++stroke;
    clock.step(gap);
    serverTime += static_cast<uint32_t>(gap * 1000);
    if (translator.translate(rawKey(x11::xi::rawKeyPress, key, serverTime), event) == x11::Route::key)
      monitor->onKey(event);
    translator.translate(rawKey(x11::xi::rawKeyRelease, key, serverTime + 30), event);
  }
  const std::size_t allocations = testing::allocationCount() - allocationsBefore;
  if (stroke > 0 && testing::allocationCountingIsLive())
    state.counters["allocs/key"] = static_cast<double>(allocations) / static_cast<double>(stroke);
  if (model.totalAttacks.peek() - attacksBefore != static_cast<std::int64_t>(stroke))
    state.SkipWithError("a keystroke did not strike");
}
BENCHMARK_CAPTURE(BM_DesktopKeystrokeThroughTheModel, no_hero, nullptr)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_DesktopKeystrokeThroughTheModel, knight, "knight")->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_DesktopKeystrokeThroughTheModel, evoker, "evoker")->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace tarnwick
