#include "input/EvdevTranslation.h"

#include <gtest/gtest.h>
#include <linux/input-event-codes.h>

#include <limits>
#include <map>
#include <string>
#include <vector>

#include "input/KeyCodes.h"

namespace tarnwick::evdev {
namespace {

// A few keys of the US layout by XKB key code (kernel code + 8), and the
// keypad's 1, which Num Lock turns from End into a digit.
class FakeKeymap final : public Keymap {
 public:
  KeySym keysymFor(uint8_t keyCode, bool shift) const override {
    switch (keyCode) {
      case KEY_A + 8: return shift ? 'A' : 'a';
      case KEY_LEFTSHIFT + 8: return keysym::shiftLeft;
      case KEY_KP1 + 8: return numLock_ ? 0xffb1 : 0xff9c;  // KP_1, KP_End
      default: return kNoSymbol;
    }
  }
  void setNumLock(bool on) override { numLock_ = on; }

 private:
  bool numLock_ = false;
};

class EvdevTranslationTest : public ::testing::Test {
 protected:
  // Each event one millisecond after the last.
  InputRoute send(DeviceState& device, uint16_t type, uint16_t code, int32_t value) {
    time_ += 0.001;
    return translator_.translate(device, {time_, type, code, value}, event_);
  }
  // One touchpad frame: the first finger's position, then the report.
  InputRoute frame(int x, int y) {
    send(pad_, EV_ABS, ABS_X, x);
    send(pad_, EV_ABS, ABS_Y, y);
    return send(pad_, EV_SYN, SYN_REPORT, 0);
  }
  // Fingers touch (or leave) at a place, all in one frame as the kernel
  // reports it.
  InputRoute fingers(uint16_t tool, int32_t down, int x = 0, int y = 0) {
    send(pad_, EV_KEY, tool, down);
    return frame(x, y);
  }

  FakeKeymap keymap_;
  Translator translator_{keymap_};
  DeviceState keyboard_;
  DeviceState pad_{DeviceTraits{.touchpad = true, .startTravel = 50}};
  InputEvent event_;
  double time_ = 10;
};

TEST_F(EvdevTranslationTest, KernelRepeatsAndSecondPressesAreRepeats) {
  EXPECT_EQ(send(keyboard_, EV_KEY, KEY_A, 1), InputRoute::key);
  EXPECT_FALSE(event_.isARepeat);
  EXPECT_EQ(send(keyboard_, EV_KEY, KEY_A, 2), InputRoute::key);
  EXPECT_TRUE(event_.isARepeat);
  EXPECT_EQ(send(keyboard_, EV_KEY, KEY_A, 1), InputRoute::key);  // a second keyboard's press
  EXPECT_TRUE(event_.isARepeat);
  EXPECT_EQ(send(keyboard_, EV_KEY, KEY_A, 0), InputRoute::none);
  // A repeat of a key pressed before listening began is still a repeat.
  EXPECT_EQ(send(keyboard_, EV_KEY, KEY_A, 2), InputRoute::key);
  EXPECT_TRUE(event_.isARepeat);
  EXPECT_DOUBLE_EQ(event_.timestamp, time_);
  // Codes X key codes cannot hold, and buttons other than the five, make nothing.
  EXPECT_EQ(send(keyboard_, EV_KEY, KEY_MICMUTE, 1), InputRoute::none);
  EXPECT_EQ(send(keyboard_, EV_KEY, BTN_FORWARD, 1), InputRoute::none);
  EXPECT_EQ(send(keyboard_, EV_KEY, BTN_TOUCH, 1), InputRoute::none);
}

TEST_F(EvdevTranslationTest, NumLocksLightChoosesTheKeypadsDigits) {
  send(keyboard_, EV_KEY, KEY_KP1, 1);
  EXPECT_EQ(event_.keyCode, keycode::end);
  send(keyboard_, EV_KEY, KEY_KP1, 0);
  send(keyboard_, EV_LED, LED_NUML, 1);
  send(keyboard_, EV_KEY, KEY_KP1, 1);
  EXPECT_EQ(event_.keyCode, keycode::keypad1);
  EXPECT_EQ(event_.charactersIgnoringModifiers, "1");
}

TEST_F(EvdevTranslationTest, AResyncAndARemovalReportNothingAndLeaveTheStateRight) {
  translator_.resync(keyboard_, {1, EV_KEY, KEY_LEFTSHIFT, 1});
  translator_.resync(keyboard_, {1, EV_LED, LED_CAPSL, 1});
  EXPECT_EQ(translator_.keyboard().modifierFlags(),
            modifier::shift | modifier::leftShift | modifier::capsLock);
  translator_.forget(keyboard_);
  EXPECT_EQ(translator_.keyboard().modifierFlags(), modifier::capsLock);
  // Shift from another keyboard stays when this one goes.
  DeviceState other;
  send(other, EV_KEY, KEY_LEFTSHIFT, 1);
  translator_.forget(keyboard_);
  send(keyboard_, EV_KEY, KEY_A, 1);
  EXPECT_EQ(event_.charactersIgnoringModifiers, "A");
}

TEST_F(EvdevTranslationTest, WheelNotches) {
  struct Case {
    const char* what;
    DeviceTraits traits;
    std::vector<std::pair<uint16_t, int32_t>> moves;
    int scrolls;
  };
  const Case cases[] = {
      {"plain wheel, one a notch", {}, {{REL_WHEEL, 1}, {REL_WHEEL, -1}, {REL_HWHEEL, 2}}, 3},
      {"a still report", {}, {{REL_WHEEL, 0}, {REL_X, 5}}, 0},
      {"high resolution: plain codes repeat it",
       {.hiResWheel = true, .hiResHorizontalWheel = true},
       {{REL_WHEEL, 1}, {REL_WHEEL_HI_RES, 120}, {REL_HWHEEL, -1}, {REL_HWHEEL_HI_RES, -120}},
       2},
      {"quarter notches add up", {.hiResWheel = true}, {{REL_WHEEL_HI_RES, 30}, {REL_WHEEL_HI_RES, 30},
                                                        {REL_WHEEL_HI_RES, 30}, {REL_WHEEL_HI_RES, 30}}, 1},
      {"a turn back starts afresh", {.hiResWheel = true}, {{REL_WHEEL_HI_RES, 90}, {REL_WHEEL_HI_RES, -60},
                                                           {REL_WHEEL_HI_RES, -60}}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DeviceState mouse(c.traits);
    int scrolls = 0;
    for (const auto& [code, value] : c.moves) {
      if (send(mouse, EV_REL, code, value) == InputRoute::scroll) {
        ++scrolls;
        EXPECT_EQ(event_.type, InputEventType::scrollWheel);
        EXPECT_EQ(event_.scrollPhase, 0);
      }
    }
    EXPECT_EQ(scrolls, c.scrolls);
  }
}

TEST_F(EvdevTranslationTest, ExtremeDeviceValuesNeitherWrapNorHideAMove) {
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  struct WheelCase {
    const char* what;
    std::vector<int32_t> steps;  // high-resolution wheel units
    int scrolls;
  };
  const WheelCase wheels[] = {
      {"the lowest value at once", {kMin}, 1},
      {"the highest value at once", {kMax}, 1},
      {"the highest on top of a part notch", {100, kMax}, 1},
      {"the lowest under a part notch back", {-100, kMin}, 1},
      {"the highest twice", {kMax, kMax}, 2},
      {"from one end to the other", {kMax, kMin, kMax}, 3},
  };
  for (const WheelCase& c : wheels) {
    SCOPED_TRACE(c.what);
    DeviceState mouse(DeviceTraits{.hiResWheel = true, .hiResHorizontalWheel = true});
    int scrolls = 0;
    int horizontal = 0;
    for (const int32_t value : c.steps) {
      if (send(mouse, EV_REL, REL_WHEEL_HI_RES, value) == InputRoute::scroll) ++scrolls;
      if (send(mouse, EV_REL, REL_HWHEEL_HI_RES, value) == InputRoute::scroll) ++horizontal;
    }
    EXPECT_EQ(scrolls, c.scrolls);
    EXPECT_EQ(horizontal, c.scrolls);
  }

  // Two fingers travelling from one end of the pad's range to the other (or
  // between two far points of the same sign) scroll: the distance is not a
  // wrapped, tiny number.
  struct PadCase {
    const char* what;
    int32_t fromX, fromY, toX, toY;
  };
  const PadCase pads[] = {
      {"lowest to highest", kMin, kMin, kMax, kMax},
      {"highest to lowest", kMax, kMax, kMin, kMin},
      {"across x only", kMin, 0, kMax, 0},
      {"across y only", 0, kMax, 0, kMin},
  };
  for (const PadCase& c : pads) {
    SCOPED_TRACE(c.what);
    DeviceState pad(DeviceTraits{.touchpad = true, .startTravel = 50});
    send(pad, EV_KEY, BTN_TOOL_DOUBLETAP, 1);
    send(pad, EV_ABS, ABS_X, c.fromX);
    send(pad, EV_ABS, ABS_Y, c.fromY);
    send(pad, EV_SYN, SYN_REPORT, 0);
    send(pad, EV_ABS, ABS_X, c.toX);
    send(pad, EV_ABS, ABS_Y, c.toY);
    EXPECT_EQ(send(pad, EV_SYN, SYN_REPORT, 0), InputRoute::scroll);
  }
}

TEST_F(EvdevTranslationTest, TwoFingersScrollOnceTheyTravelAndEveryMoveAfterIsAScroll) {
  fingers(BTN_TOOL_DOUBLETAP, 1, 500, 500);
  EXPECT_EQ(frame(530, 520), InputRoute::none);  // 36 units: a resting hand
  EXPECT_EQ(frame(500, 545), InputRoute::none);  // still within 50 of the start
  EXPECT_EQ(frame(500, 560), InputRoute::scroll);
  EXPECT_EQ(event_.type, InputEventType::scrollWheel);
  EXPECT_EQ(frame(500, 560), InputRoute::none);  // a report without a move
  EXPECT_EQ(frame(500, 561), InputRoute::scroll);
  // One finger lifts: pointer motion, no scroll.
  send(pad_, EV_KEY, BTN_TOOL_DOUBLETAP, 0);
  fingers(BTN_TOOL_FINGER, 1, 500, 561);
  EXPECT_EQ(frame(500, 700), InputRoute::none);
}

TEST_F(EvdevTranslationTest, ThreeOrFourFingersSwipeOncePerTouch) {
  for (uint16_t tool : {BTN_TOOL_TRIPLETAP, BTN_TOOL_QUADTAP}) {
    SCOPED_TRACE(tool);
    fingers(tool, 1, 1000, 1000);
    EXPECT_EQ(frame(1040, 1000), InputRoute::none);
    EXPECT_EQ(frame(1060, 1000), InputRoute::gesture);
    EXPECT_EQ(event_.type, InputEventType::swipe);
    EXPECT_EQ(frame(1200, 1000), InputRoute::none);
    fingers(tool, 0, 1200, 1000);
  }
  // Five fingers are a palm.
  fingers(BTN_TOOL_QUINTTAP, 1);
  EXPECT_EQ(frame(500, 0), InputRoute::none);
}

TEST_F(EvdevTranslationTest, PointerEventsCarryTheModifiersAndTheSource) {
  DeviceState uinput(DeviceTraits{.postedByProcess = true});
  send(keyboard_, EV_KEY, KEY_LEFTSHIFT, 1);
  EXPECT_EQ(send(uinput, EV_KEY, BTN_LEFT, 1), InputRoute::click);
  EXPECT_EQ(event_.modifierFlags, modifier::shift | modifier::leftShift);
  EXPECT_TRUE(event_.postedByProcess);
  EXPECT_TRUE(event_.charactersIgnoringModifiers.empty());
  EXPECT_EQ(send(uinput, EV_KEY, BTN_LEFT, 0), InputRoute::none);
  send(keyboard_, EV_KEY, KEY_A, 1);
  EXPECT_FALSE(event_.postedByProcess);
}

}  // namespace
}  // namespace tarnwick::evdev
