// The work done for every keystroke, click and scroll on the desktop: one raw
// X event made into an input event, then counted.
#include <benchmark/benchmark.h>

#include <array>

#include "input/GestureCounter.h"
#include "input/KeyStatistics.h"
#include "input/X11Translation.h"
#include "RawInputEvents.h"

namespace {

using namespace tarnwick;

// Letter keys of a standard layout: X key codes 24 to 33 (q to p), 38 to 46
// (a to l), 52 to 58 (z to m).
class LetterLayout final : public x11::KeysymSource {
 public:
  x11::KeySym keysymFor(uint8_t keyCode, bool shift) const override {
    static constexpr char kRows[] = "qwertyuiop____asdfghjkl_____zxcvbnm";
    if (keyCode < 24 || keyCode >= 24 + sizeof kRows - 1) return x11::kNoSymbol;
    const char c = kRows[keyCode - 24];
    if (c == '_') return x11::kNoSymbol;
    return shift ? static_cast<x11::KeySym>(c - 'a' + 'A') : static_cast<x11::KeySym>(c);
  }
};

constexpr std::array<uint8_t, 8> kTyped{38, 39, 40, 41, 24, 25, 26, 52};

using tarnwick::bench::rawKey;

// A key press: translation, label, count (with the minute window's upkeep);
// then its release, which makes no event.
void BM_KeyPressToStatistics(benchmark::State& state) {
  LetterLayout layout;
  x11::InputTranslator translator(layout);
  translator.devices().set(8, {});
  KeyStatistics stats;
  InputEvent event;
  uint32_t time = 0;
  std::size_t i = 0;
  for (auto _ : state) {
    const uint8_t key = kTyped[i++ % kTyped.size()];
    time += 80;  // a fast typist: 12 keys a second
    if (translator.translate(rawKey(x11::xi::rawKeyPress, key, time), event) == x11::Route::key) {
      stats.record(event.isARepeat ? std::nullopt : KeyStatistics::keyLabel(event),
                   Date{time / 1000.0});
    }
    translator.translate(rawKey(x11::xi::rawKeyRelease, key, time + 30), event);
  }
  benchmark::DoNotOptimize(stats.totalPresses().peek());
}
BENCHMARK(BM_KeyPressToStatistics);

// A modifier press and release with the Shift's label.
void BM_ModifierChangeToStatistics(benchmark::State& state) {
  struct ShiftLayout final : x11::KeysymSource {
    x11::KeySym keysymFor(uint8_t, bool) const override { return x11::keysym::shiftLeft; }
  } layout;
  x11::InputTranslator translator(layout);
  KeyStatistics stats;
  InputEvent event;
  uint32_t time = 0;
  for (auto _ : state) {
    time += 200;
    translator.translate(rawKey(x11::xi::rawKeyPress, 50, time), event);
    stats.record(KeyStatistics::keyLabel(event), Date{time / 1000.0});
    translator.translate(rawKey(x11::xi::rawKeyRelease, 50, time + 50), event);
    stats.record(KeyStatistics::keyLabel(event), Date{time / 1000.0});
  }
  benchmark::DoNotOptimize(stats.totalPresses().peek());
}
BENCHMARK(BM_ModifierChangeToStatistics);

void BM_ClickToStatistics(benchmark::State& state) {
  LetterLayout layout;
  x11::InputTranslator translator(layout);
  KeyStatistics stats;
  InputEvent event;
  uint32_t button = 0;
  for (auto _ : state) {
    x11::RawEvent raw = rawKey(x11::xi::rawButtonPress, 0, 0);
    raw.detail = (button++ % 3) + 1;
    if (translator.translate(raw, event) == x11::Route::click) stats.recordClick(event);
  }
  benchmark::DoNotOptimize(stats.totalClicks().peek());
}
BENCHMARK(BM_ClickToStatistics);

// Smooth scrolling: motion of a scroll valuator, then the debounce.
void BM_SmoothScrollToDebounce(benchmark::State& state) {
  LetterLayout layout;
  x11::InputTranslator translator(layout);
  translator.devices().set(11, {.scrollValuators = 0b1100});
  GestureCounter counter;
  InputEvent event;
  const unsigned char mask[1] = {0b1011};
  const double values[3] = {0.5, 0.0, -12.0};
  double now = 0;
  int counted = 0;
  for (auto _ : state) {
    x11::RawEvent raw;
    raw.type = x11::xi::rawMotion;
    raw.deviceId = 2;
    raw.sourceId = 11;
    raw.valuatorMask = mask;
    raw.valuatorMaskLength = 1;
    raw.valuatorValues = values;
    if (translator.translate(raw, event) == x11::Route::scroll) counted += counter.count(event, now += 0.016);
  }
  benchmark::DoNotOptimize(counted);
}
BENCHMARK(BM_SmoothScrollToDebounce);

}  // namespace
