// The work the evdev reader does for every keystroke on the desktop: one
// kernel key event made into an input event, its keysym looked up in the
// player's layout by xkbcommon.
#include <benchmark/benchmark.h>
#include <linux/input-event-codes.h>

#include <array>

#include "input/EvdevTranslation.h"
#include "platform/evdev/XkbKeymap.h"

namespace {

using namespace tarnwick;

constexpr std::array<uint16_t, 8> kTyped{KEY_A, KEY_S, KEY_D, KEY_F, KEY_Q, KEY_W, KEY_E, KEY_Z};

// A key press (which makes a key-down), then its release (which makes none);
// the figure is for the pair, one keystroke.
void BM_EvdevKeyPressTranslation(benchmark::State& state) {
  auto keymap = platform::XkbKeymap::create({"us", "", "", ""});
  evdev::Translator translator(*keymap);
  evdev::DeviceState keyboard;
  InputEvent event;
  double time = 0;
  std::size_t i = 0;
  int keys = 0;
  for (auto _ : state) {
    const uint16_t key = kTyped[i++ % kTyped.size()];
    time += 0.08;  // a fast typist: 12 keys a second
    keys += translator.translate(keyboard, {time, EV_KEY, key, 1}, event) == InputRoute::key;
    translator.translate(keyboard, {time + 0.03, EV_KEY, key, 0}, event);
  }
  benchmark::DoNotOptimize(keys);
}
BENCHMARK(BM_EvdevKeyPressTranslation);

// The same with Shift held: every lookup is at the Shift level.
void BM_EvdevShiftedKeyPressTranslation(benchmark::State& state) {
  auto keymap = platform::XkbKeymap::create({"us", "", "", ""});
  evdev::Translator translator(*keymap);
  evdev::DeviceState keyboard;
  InputEvent event;
  translator.translate(keyboard, {0, EV_KEY, KEY_LEFTSHIFT, 1}, event);
  double time = 0;
  std::size_t i = 0;
  int keys = 0;
  for (auto _ : state) {
    const uint16_t key = kTyped[i++ % kTyped.size()];
    time += 0.08;
    keys += translator.translate(keyboard, {time, EV_KEY, key, 1}, event) == InputRoute::key;
    translator.translate(keyboard, {time + 0.03, EV_KEY, key, 0}, event);
  }
  benchmark::DoNotOptimize(keys);
}
BENCHMARK(BM_EvdevShiftedKeyPressTranslation);

}  // namespace
