#include "platform/evdev/EvdevInputMonitor.h"

#include <gtest/gtest.h>
#include <linux/input.h>

#include <string>
#include <vector>

#include "input/KeyCodes.h"
#include "input/X11Translation.h"
#include "platform/evdev/EvdevReaderSupport.h"

namespace tarnwick::platform::testing {
namespace {

using Labels = std::vector<std::string>;

// The same strokes as a stream, the way the X11 server reports them: X key
// codes are the kernel's plus 8, the buttons are numbered 1 left, 2 middle,
// 3 right, 8 side, 9 extra, and every wheel notch is a press of button 4 to 7.
std::vector<InputEvent> throughX11(const std::string& fixture, const x11::KeysymSource& keysyms) {
  constexpr int kDevice = 12;
  x11::InputTranslator translator(keysyms);
  auto device = RecordedDevice::load(fixturePath(fixture));
  translator.devices().set(kDevice, {.isXTest = device->isVirtual() || device->bus() == BUS_VIRTUAL});
  std::vector<InputEvent> events;
  evdev::DeviceEvent e;
  InputEvent out;
  while (device->next(e) == InputDevice::Read::event) {
    x11::RawEvent raw;
    raw.deviceId = raw.sourceId = kDevice;
    if (e.type == EV_KEY && (e.code < BTN_MISC || e.code >= KEY_OK)) {
      raw.type = e.value == 0 ? x11::xi::rawKeyRelease : x11::xi::rawKeyPress;
      raw.detail = e.code + 8u;
    } else if (e.type == EV_KEY && e.value == 1) {
      raw.type = x11::xi::rawButtonPress;
      switch (e.code) {
        case BTN_LEFT: raw.detail = 1; break;
        case BTN_MIDDLE: raw.detail = 2; break;
        case BTN_RIGHT: raw.detail = 3; break;
        case BTN_SIDE: raw.detail = 8; break;
        case BTN_EXTRA: raw.detail = 9; break;
        default: continue;
      }
    } else if (e.type == EV_LED && e.code == LED_CAPSL) {
      translator.keyboard().setCapsLock(e.value != 0);  // the server's lock state
      continue;
    } else {
      continue;
    }
    const x11::Route route = translator.translate(raw, out);
    if (route == x11::Route::key || route == x11::Route::click) events.push_back(out);
  }
  return events;
}

void expectSameEvents(const std::vector<InputEvent>& evdev, const std::vector<InputEvent>& x11) {
  ASSERT_EQ(evdev.size(), x11.size());
  for (std::size_t i = 0; i < evdev.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(evdev[i].type, x11[i].type);
    EXPECT_EQ(evdev[i].keyCode, x11[i].keyCode);
    EXPECT_EQ(evdev[i].modifierFlags, x11[i].modifierFlags);
    EXPECT_EQ(evdev[i].charactersIgnoringModifiers, x11[i].charactersIgnoringModifiers);
    EXPECT_EQ(evdev[i].isARepeat, x11[i].isARepeat);
    EXPECT_EQ(evdev[i].buttonNumber, x11[i].buttonNumber);
    EXPECT_EQ(evdev[i].postedByProcess, x11[i].postedByProcess);
  }
}

class EvdevInputMonitorTest : public EvdevReaderFixture {};

// The stock Linux keymaps give the F13 key the launcher keysym XF86Tools,
// which names nothing, under X11 as here; a keyboard whose layout gives it
// F13 (as the vendor maps of some keyboards do) is named "F13" by both.
class F13Layout final : public evdev::Keymap {
 public:
  explicit F13Layout(evdev::Keymap& layout) : layout_(layout) {}
  KeySym keysymFor(uint8_t keyCode, bool shift) const override {
    return keyCode == KEY_F13 + 8 ? keysym::f1 + 12 : layout_.keysymFor(keyCode, shift);
  }
  void setNumLock(bool on) override { layout_.setNumLock(on); }

 private:
  evdev::Keymap& layout_;
};

struct StreamCase {
  const char* fixture;
  Labels labels;
};

TEST_F(EvdevInputMonitorTest, EachStreamGivesWhatTheX11TranslationGivesForTheSameStrokes) {
  const StreamCase cases[] = {
      {"hello-world.txt",
       {"Shift", "H", "-", "E", "L", "L", "O", ",", "Space", "Shift", "W", "-", "O", "R", "L", "D"}},
      {"held-key.txt", {"J", "J*", "J*", "J*", "J*", "Shift", "-"}},
      {"caps-lock.txt", {"Caps Lock", "A", "Caps Lock", "A"}},
      {"special-keys.txt", {"Return", "F13", "Del →", "Delete", "Return"}},
      {"ctrl-c.txt", {"Control", "C", "-", "Option", "C", "-"}},
      {"virtual-keyboard.txt", {"O", "K", "Shift", "!", "-"}},
      {"mouse.txt", {}},
  };
  for (const StreamCase& c : cases) {
    SCOPED_TRACE(c.fixture);
    ManualScheduler scheduler;
    NodeFolder folder;
    folder.add(c.fixture);
    // The reader runs only with a keyboard; a quiet one keeps the mouse company.
    if (std::string(c.fixture) == "mouse.txt") folder.add("quiet-keyboard.txt");
    F13Layout layout(*keymap_);
    EvdevInputMonitor reader(scheduler, opener_, layout, {}, folder.path());
    Heard heard;
    std::vector<InputEvent> keysAndClicks;
    reader.onKey = [&](const InputEvent& e) {
      heard.keys.push_back(e);
      keysAndClicks.push_back(e);
    };
    reader.onClick = [&](const InputEvent& e) { keysAndClicks.push_back(e); };
    ASSERT_TRUE(reader.start());
    scheduler.runUntilIdle();
    EXPECT_FALSE(keysAndClicks.empty());
    expectSameEvents(keysAndClicks, throughX11(c.fixture, layout));
    EXPECT_EQ(heard.labels(), c.labels);
  }
}

}  // namespace
}  // namespace tarnwick::platform::testing
