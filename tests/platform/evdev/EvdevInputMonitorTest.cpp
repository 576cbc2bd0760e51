#include "platform/evdev/EvdevInputMonitor.h"

#include <gtest/gtest.h>
#include <linux/input.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "input/GestureCounter.h"
#include "input/KeyCodes.h"
#include "input/X11Translation.h"
#include "platform/evdev/EvdevReaderSupport.h"

namespace tarnwick::platform::testing {
namespace {

using Labels = std::vector<std::string>;

using Strokes = std::vector<std::pair<bool, GestureKind>>;

// What the X11 reader's callbacks would hear.
struct X11Heard {
  std::vector<InputEvent> keysAndClicks;
  Strokes scrolls;  // debounced as the reader does
};

// The same strokes as a stream, the way the X11 server reports them: X key
// codes are the kernel's plus 8, the buttons are numbered 1 left, 2 middle,
// 3 right, 8 side, 9 extra, and every wheel notch is a press of button 4 to 7.
X11Heard throughX11(const std::string& fixture, const x11::KeysymSource& keysyms) {
  constexpr int kDevice = 12;
  x11::InputTranslator translator(keysyms);
  auto device = RecordedDevice::load(fixturePath(fixture));
  translator.devices().set(kDevice, {.isXTest = device->isVirtual() || device->bus() == BUS_VIRTUAL});
  X11Heard heard;
  GestureCounter debounce;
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
    } else if (e.type == EV_REL && (e.code == REL_WHEEL || e.code == REL_HWHEEL) && e.value != 0) {
      raw.type = x11::xi::rawButtonPress;
      raw.detail = e.code == REL_WHEEL ? (e.value > 0 ? 4 : 5) : (e.value > 0 ? 7 : 6);
    } else if (e.type == EV_LED && e.code == LED_CAPSL) {
      translator.keyboard().setCapsLock(e.value != 0);  // the server's lock state
      continue;
    } else {
      continue;
    }
    const x11::Route route = translator.translate(raw, out);
    if (route == x11::Route::key || route == x11::Route::click) heard.keysAndClicks.push_back(out);
    if (route == x11::Route::scroll && debounce.count(out, e.time))
      heard.scrolls.emplace_back(out.postedByProcess, GestureKind::scroll);
  }
  return heard;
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
    reader.onGesture = [&](bool posted, GestureKind kind) { heard.gestures.emplace_back(posted, kind); };
    ASSERT_TRUE(reader.start());
    scheduler.runUntilIdle();
    EXPECT_FALSE(keysAndClicks.empty());
    const X11Heard x11 = throughX11(c.fixture, layout);
    expectSameEvents(keysAndClicks, x11.keysAndClicks);
    EXPECT_EQ(heard.gestures, x11.scrolls);
    EXPECT_EQ(heard.labels(), c.labels);
  }
}

TEST_F(EvdevInputMonitorTest, KeysCarryTheirCharactersSideBitsAndSource) {
  const Heard& heard = replay({"hello-world.txt", "virtual-keyboard.txt"});
  ASSERT_EQ(heard.keys.size(), 16u + 5u);
  const InputEvent& h = heard.keys[1];
  EXPECT_EQ(h.keyCode, keycode::h);
  EXPECT_EQ(h.charactersIgnoringModifiers, "H");
  EXPECT_EQ(h.modifierFlags, modifier::shift | modifier::leftShift);
  const InputEvent& w = heard.keys[10];
  EXPECT_EQ(w.charactersIgnoringModifiers, "W");
  EXPECT_EQ(w.modifierFlags, modifier::shift | modifier::rightShift);
  EXPECT_EQ(heard.keys[12].modifierFlags, 0u);  // "o": right Shift has come up
  // Times are the stream's, on the monotonic clock.
  EXPECT_DOUBLE_EQ(heard.keys[1].timestamp, 0.05);
  for (std::size_t i = 0; i < heard.keys.size(); ++i) EXPECT_EQ(heard.keys[i].postedByProcess, i >= 16) << i;
}

TEST_F(EvdevInputMonitorTest, ButtonsAreClicksAndWheelNotchesAreDebouncedScrolls) {
  const Heard& heard = replay({"mouse.txt", "quiet-keyboard.txt"});
  std::vector<std::pair<InputEventType, int>> buttons;
  for (const InputEvent& e : heard.clicks) buttons.emplace_back(e.type, e.buttonNumber);
  EXPECT_EQ(buttons, (std::vector<std::pair<InputEventType, int>>{{InputEventType::leftMouseDown, 0},
                                                                  {InputEventType::rightMouseDown, 1},
                                                                  {InputEventType::otherMouseDown, 2},
                                                                  {InputEventType::otherMouseDown, 3},
                                                                  {InputEventType::otherMouseDown, 4}}));
  // Four notches 0.2 s apart count once, the two half notches 0.4 s later
  // once more, the horizontal notch a second on once more.
  EXPECT_EQ(heard.gestures, (Strokes{{false, GestureKind::scroll},
                                     {false, GestureKind::scroll},
                                     {false, GestureKind::scroll}}));
  EXPECT_TRUE(monitor().isMonitoringGestures());
}

TEST_F(EvdevInputMonitorTest, ATouchpadScrollsWithTwoFingersAndSwipesWithThree) {
  // The pointer's move and the resting fingers make nothing; the two-finger
  // scroll counts once, the three-finger swipe once.
  const Heard& heard = replay({"touchpad.txt", "quiet-keyboard.txt"});
  EXPECT_EQ(heard.gestures, (Strokes{{false, GestureKind::scroll}, {false, GestureKind::gesture}}));
  EXPECT_TRUE(heard.clicks.empty());
}

TEST_F(EvdevInputMonitorTest, TheGameKeepsItsOwnKeysClicksAndScrolls) {
  appActive_ = true;
  pointerInside_ = true;
  const Heard& heard = replay({"hello-world.txt", "mouse.txt"});
  EXPECT_TRUE(heard.keys.empty());
  EXPECT_TRUE(heard.clicks.empty());
  EXPECT_TRUE(heard.gestures.empty());
  // The scrolls over the game's window still moved the debounce.
  ASSERT_TRUE(monitor().gestures().last.has_value());
  EXPECT_DOUBLE_EQ(*monitor().gestures().last, 4.01);
}

TEST_F(EvdevInputMonitorTest, AKeyPressedWhileEventsWereDroppedIsNoPhantomPress) {
  const Heard& heard = replay({"dropped.txt"});
  // X; then A, down since the drop, only repeats; B is shifted by the Shift
  // that went down meanwhile; c comes after Shift is up.
  EXPECT_EQ(heard.labels(), (Labels{"X", "A*", "B", "-", "C"}));
  EXPECT_EQ(heard.keys[2].charactersIgnoringModifiers, "B");
  EXPECT_EQ(heard.keys[4].charactersIgnoringModifiers, "c");
}

TEST_F(EvdevInputMonitorTest, ADeviceThatGoesAwayIsClosedAndTheOthersGoOn) {
  const std::string removable = folder_.add("removed.txt");
  const Heard& heard = replay({"hello-world.txt"});
  const std::vector<std::string> open = monitor().openDevices();
  EXPECT_EQ(std::count(open.begin(), open.end(), removable), 0);
  EXPECT_EQ(open.size(), 1u);
  ASSERT_EQ(heard.keys.size(), 2u + 16u);
  EXPECT_EQ(heard.labels()[1], "Q");
  // The Shift it held went with it: the other keyboard types unshifted.
  EXPECT_EQ(heard.keys[2 + 3].charactersIgnoringModifiers, "e");
  EXPECT_EQ(heard.keys[2 + 3].modifierFlags, 0u);
}

TEST_F(EvdevInputMonitorTest, NodesThatAppearAreOpenedAndNodesThatGoAreClosed) {
  replay({"quiet-keyboard.txt"});
  ASSERT_GE(monitor().folderWatchDescriptor(), 0);
  const std::string node = folder_.add("hello-world.txt");
  scheduler_.signalReadable(monitor().folderWatchDescriptor());
  scheduler_.runUntilIdle();
  EXPECT_EQ(heard_.keys.size(), 16u);
  EXPECT_EQ(monitor().openDevices().size(), 2u);
  folder_.remove(node);
  scheduler_.signalReadable(monitor().folderWatchDescriptor());
  EXPECT_EQ(monitor().openDevices().size(), 1u);
}

TEST_F(EvdevInputMonitorTest, StartAndStopAreIdempotent) {
  folder_.add("quiet-keyboard.txt");
  EXPECT_TRUE(monitor().start());
  const std::vector<std::string> open = monitor().openDevices();
  const int watch = monitor().folderWatchDescriptor();
  EXPECT_TRUE(monitor().start());
  EXPECT_EQ(monitor().openDevices(), open);
  EXPECT_EQ(monitor().folderWatchDescriptor(), watch);
  monitor().stop();
  monitor().stop();
  EXPECT_FALSE(monitor().isRunning());
  EXPECT_TRUE(monitor().openDevices().empty());
  EXPECT_EQ(monitor().folderWatchDescriptor(), -1);
  EXPECT_TRUE(monitor().start());
  EXPECT_EQ(monitor().openDevices(), open);
}

TEST_F(EvdevInputMonitorTest, WithoutAReadableKeyboardNothingStarts) {
  folder_.add("mouse.txt");
  EXPECT_FALSE(monitor().start());
  EXPECT_FALSE(monitor().isRunning());
  EXPECT_TRUE(monitor().openDevices().empty());
  EXPECT_EQ(monitor().folderWatchDescriptor(), -1);

  ManualScheduler scheduler;
  EvdevInputMonitor nowhere(scheduler, opener_, *keymap_, {}, folder_.path() + "/missing");
  EXPECT_FALSE(nowhere.start());
}

TEST_F(EvdevInputMonitorTest, ACallbackMayStopOrDestroyTheReader) {
  folder_.add("hello-world.txt");
  monitor().onKey = [this](const InputEvent& e) {
    heard_.keys.push_back(e);
    if (heard_.keys.size() == 3) monitor_->stop();
  };
  ASSERT_TRUE(monitor().start());
  scheduler_.runUntilIdle();
  EXPECT_EQ(heard_.keys.size(), 3u);

  ASSERT_TRUE(monitor().start());
  monitor().onKey = [this](const InputEvent&) { monitor_.reset(); };
  scheduler_.runUntilIdle();
  EXPECT_EQ(monitor_, nullptr);
}

// ------------------------------------------------------------ the session and failing reads

// A keyboard like quiet-keyboard.txt with these lines after its description.
std::string keyboardTyping(const std::string& lines) {
  std::ifstream in(fixturePath("quiet-keyboard.txt"));
  std::stringstream text;
  text << in.rdbuf() << lines;
  return text.str();
}

// A press and release of the letter, `at` seconds in.
std::string stroke(const char* key, double at) {
  std::ostringstream lines;
  lines << "E: " << at << " EV_KEY " << key << " 1\nE: " << at << " EV_SYN SYN_REPORT 0\n"
        << "E: " << at + 0.01 << " EV_KEY " << key << " 0\nE: " << at + 0.01 << " EV_SYN SYN_REPORT 0\n";
  return lines.str();
}

TEST_F(EvdevInputMonitorTest, WhileAnotherSessionHoldsTheSeatNothingIsOpenAndNothingCounts) {
  const std::string typing = folder_.addStream(keyboardTyping(stroke("KEY_A", 0.1) + stroke("KEY_B", 0.2)));
  session_.set(false);
  // Started in the background: running, nothing open, nothing heard.
  EXPECT_TRUE(monitor().start());
  EXPECT_TRUE(monitor().isRunning());
  EXPECT_FALSE(monitor().isReading());
  scheduler_.runUntilIdle();
  EXPECT_TRUE(monitor().openDevices().empty());
  EXPECT_EQ(monitor().folderWatchDescriptor(), -1);
  EXPECT_TRUE(heard_.keys.empty());

  // The player's session comes to the front: the devices open and type.
  session_.set(true);
  scheduler_.runUntilIdle();
  EXPECT_EQ(monitor().openDevices(), (std::vector<std::string>{typing}));
  EXPECT_EQ(heard_.labels(), (Labels{"A", "B"}));
  EXPECT_GE(monitor().folderWatchDescriptor(), 0);

  // A switch away closes every device and the folder's watch; a node that
  // appears meanwhile is not opened.
  session_.set(false);
  EXPECT_TRUE(monitor().openDevices().empty());
  EXPECT_EQ(monitor().folderWatchDescriptor(), -1);
  EXPECT_FALSE(monitor().isMonitoringGestures());
  folder_.add("hello-world.txt");
  scheduler_.runUntilIdle();
  EXPECT_EQ(heard_.keys.size(), 2u);

  // Back again: both keyboards are opened anew and read from their start.
  session_.set(true);
  scheduler_.runUntilIdle();
  EXPECT_EQ(monitor().openDevices().size(), 2u);
  EXPECT_EQ(heard_.keys.size(), 2u + 2u + 16u);

  // Stopped, a change of the session opens nothing.
  monitor().stop();
  session_.set(false);
  session_.set(true);
  scheduler_.runUntilIdle();
  EXPECT_TRUE(monitor().openDevices().empty());
  EXPECT_FALSE(monitor().isRunning());

  // The reader leaves the session when it goes.
  monitor_.reset();
  EXPECT_FALSE(session_.hasListener());
}

TEST_F(EvdevInputMonitorTest, KeysReadAfterTheSessionLeftTheFrontAreNotCounted) {
  folder_.addStream(keyboardTyping(stroke("KEY_A", 0.1) + stroke("KEY_B", 0.2) + stroke("KEY_C", 0.3)));
  monitor().onKey = [this](const InputEvent& e) {
    heard_.keys.push_back(e);
    // The switch is told while the device still holds strokes.
    if (heard_.keys.size() == 1) session_.set(false);
  };
  ASSERT_TRUE(monitor().start());
  scheduler_.runUntilIdle();
  EXPECT_EQ(heard_.labels(), (Labels{"A"}));
  EXPECT_TRUE(monitor().openDevices().empty());
}

TEST_F(EvdevInputMonitorTest, AReadFailingWithAnErrorThatDoesNotPassClosesTheDevice) {
  struct Case {
    const char* error;
    bool closes;
    Labels heardAtOnce;
  };
  const Case cases[] = {
      {"ENODEV", true, {"A"}},
      {"EACCES", true, {"A"}},
      {"EPERM", true, {"A"}},
      {"EIO", true, {"A"}},
      {"EINTR", false, {"A", "B"}},  // read again at once
      {"EAGAIN", false, {"A"}},      // B waits for the next wake-up
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    ManualScheduler scheduler;
    NodeFolder folder;
    const std::string failing =
        folder.addStream(keyboardTyping(stroke("KEY_A", 0.1) + "fail: " + c.error + "\n" + stroke("KEY_B", 0.2)));
    const std::string other = folder.add("quiet-keyboard.txt");
    EvdevInputMonitor reader(scheduler, opener_, *keymap_, {}, folder.path());
    Heard heard;
    reader.onKey = [&](const InputEvent& e) { heard.keys.push_back(e); };
    ASSERT_TRUE(reader.start());
    scheduler.runUntilIdle();
    EXPECT_EQ(heard.labels(), c.heardAtOnce);
    const std::vector<std::string> open = reader.openDevices();
    EXPECT_EQ(std::count(open.begin(), open.end(), failing), c.closes ? 0 : 1);
    EXPECT_EQ(std::count(open.begin(), open.end(), other), 1);
    // Every watched descriptor wakes once more: a closed device reads no
    // further, one left open goes on.
    for (int fd = 3; fd < 1024; ++fd) scheduler.signalReadable(fd);
    scheduler.runUntilIdle();
    EXPECT_EQ(heard.labels(), c.closes ? Labels{"A"} : (Labels{"A", "B"}));
  }
}

TEST_F(EvdevInputMonitorTest, ADeviceWhosePermissionIsWithdrawnIsClosedAndOpenedWhenItComesBack) {
  const std::string keyboard = folder_.add("quiet-keyboard.txt");
  const std::string other = folder_.add("hello-world.txt");
  replay({});
  ASSERT_EQ(monitor().openDevices().size(), 2u);
  // The access list changes (as at a switch of seats or groups): the kernel
  // reports the node's attributes changed.
  opener_.refused.insert(keyboard);
  std::filesystem::permissions(keyboard, std::filesystem::perms::owner_read);
  scheduler_.signalReadable(monitor().folderWatchDescriptor());
  EXPECT_EQ(monitor().openDevices(), (std::vector<std::string>{other}));
  // A change that leaves the permission alone keeps a device open.
  std::filesystem::permissions(other, std::filesystem::perms::owner_read);
  scheduler_.signalReadable(monitor().folderWatchDescriptor());
  EXPECT_EQ(monitor().openDevices(), (std::vector<std::string>{other}));

  opener_.refused.erase(keyboard);
  std::filesystem::permissions(keyboard, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  scheduler_.signalReadable(monitor().folderWatchDescriptor());
  EXPECT_EQ(monitor().openDevices().size(), 2u);
}

TEST_F(EvdevInputMonitorTest, ATouchpadClaimingTheWholeRangeStillNeedsItsFingersToTravel) {
  // Without a resolution the start of a scroll is a fiftieth of the pad.
  const std::string pad = folder_.addStream(
      "name: Wide Pad\nbits: EV_KEY BTN_LEFT BTN_TOOL_FINGER BTN_TOOL_DOUBLETAP\n"
      "abs: ABS_X -2147483648 2147483647 0\nabs: ABS_Y -2147483648 2147483647 0\n");
  const auto device = RecordedDevice::load(pad);
  ASSERT_TRUE(device);
  const evdev::DeviceTraits traits = traitsOf(*device);
  ASSERT_TRUE(traits.touchpad);
  EXPECT_DOUBLE_EQ(traits.startTravel, 4294967295.0 / 50.0);
}

}  // namespace
}  // namespace tarnwick::platform::testing
