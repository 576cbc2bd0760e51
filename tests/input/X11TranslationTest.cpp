#include "input/X11Translation.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "input/GestureCounter.h"
#include "input/KeyCodes.h"
#include "input/KeyStatistics.h"

namespace tarnwick::x11 {
namespace {

using Label = std::optional<std::string>;

// A few keys of a standard layout: X key code -> keysym at the base and the
// Shift level.
class FakeLayout final : public KeysymSource {
 public:
  FakeLayout() {
    keys_ = {
        {10, {'1', '!'}},
        {23, {0xff09, keysym::isoLeftTab}},
        {36, {0xff0d, 0xff0d}},
        {37, {keysym::controlLeft, keysym::controlLeft}},
        {38, {'a', 'A'}},
        {48, {0xfe51, 0xfe51}},  // dead_acute
        {50, {keysym::shiftLeft, keysym::shiftLeft}},
        {54, {'c', 'C'}},
        {62, {keysym::shiftRight, keysym::shiftRight}},
        {64, {keysym::altLeft, keysym::metaLeft}},
        {66, {keysym::capsLock, keysym::capsLock}},
        {104, {0xff8d, 0xff8d}},  // KP_Enter
        {108, {keysym::isoLevel3Shift, keysym::isoLevel3Shift}},
        {133, {keysym::superLeft, keysym::superLeft}},
        {191, {0xffca, 0xffca}},  // F13
        {200, {keysym::fn, keysym::fn}},
        {47, {0x6d6, 0x6f6}},  // Cyrillic_zhe, Cyrillic_ZHE
    };
  }
  KeySym keysymFor(uint8_t keyCode, bool shift) const override {
    const auto it = keys_.find(keyCode);
    if (it == keys_.end()) return kNoSymbol;
    return shift ? it->second.second : it->second.first;
  }

 private:
  std::map<uint8_t, std::pair<KeySym, KeySym>> keys_;
};

constexpr int kKeyboard = 3;
constexpr int kRealKeyboard = 8;
constexpr int kXTestKeyboard = 5;

class X11TranslationTest : public ::testing::Test {
 protected:
  X11TranslationTest() : translator_(layout_) {
    translator_.devices().set(kXTestKeyboard, {.isXTest = true});
    translator_.devices().set(kRealKeyboard, {});
  }

  Route raw(int type, uint32_t detail, int source = kRealKeyboard) {
    RawEvent e;
    e.type = type;
    e.deviceId = kKeyboard;
    e.sourceId = source;
    e.detail = detail;
    e.time = 123456;
    return translator_.translate(e, event_);
  }
  // The label of a key press or release, or "-" when it made no event.
  std::string labelOf(int type, uint32_t keyCode) {
    if (raw(type, keyCode) == Route::none) return "-";
    return KeyStatistics::keyLabel(event_).value_or("(none)");
  }
  std::string press(uint32_t keyCode) { return labelOf(xi::rawKeyPress, keyCode); }
  std::string release(uint32_t keyCode) { return labelOf(xi::rawKeyRelease, keyCode); }

  FakeLayout layout_;
  InputTranslator translator_;
  InputEvent event_;
};

TEST_F(X11TranslationTest, KeyLabelsFollowTheKeysPressedAndReleased) {
  EXPECT_EQ(press(50), "Shift");         // left Shift down
  EXPECT_EQ(press(38), "A");             // "A" at the Shift level
  EXPECT_EQ(press(62), "Shift");         // right Shift while left is held
  EXPECT_EQ(release(62), "(none)");      // its release: a change with no label
  EXPECT_EQ(release(50), "(none)");
  EXPECT_EQ(release(38), "-");           // a letter's release makes no event
  EXPECT_EQ(press(38), "A");             // "a" at the base level
  release(38);
  EXPECT_EQ(press(66), "Caps Lock");     // on
  EXPECT_EQ(release(66), "-");
  EXPECT_EQ(press(66), "Caps Lock");     // and off again
  release(66);
  EXPECT_EQ(press(200), "Fn");
  EXPECT_EQ(release(200), "(none)");
  EXPECT_EQ(press(104), "Return");       // the keypad's Enter
  EXPECT_EQ(press(191), "F13");
  EXPECT_EQ(press(48), "(none)");        // a dead key types nothing
  EXPECT_EQ(press(47), "\xD0\x96");      // a Cyrillic letter, upper-cased
  EXPECT_EQ(press(133), "Command");      // the Super key
  EXPECT_EQ(press(64), "Option");        // the Alt key
  EXPECT_EQ(press(108), "Option");       // AltGr
  EXPECT_EQ(press(99), "(none)");        // a key the layout leaves empty
}

TEST_F(X11TranslationTest, ModifierChangesCarryTheSideBitsOfTheKeysHeld) {
  using namespace modifier;
  raw(xi::rawKeyPress, 50);
  EXPECT_EQ(event_.type, InputEventType::flagsChanged);
  EXPECT_EQ(event_.keyCode, keycode::shift);
  EXPECT_EQ(event_.modifierFlags, shift | leftShift);
  raw(xi::rawKeyPress, 62);
  EXPECT_EQ(event_.keyCode, keycode::rightShift);
  EXPECT_EQ(event_.modifierFlags, shift | leftShift | rightShift);
  raw(xi::rawKeyPress, 37);
  EXPECT_EQ(event_.modifierFlags, shift | leftShift | rightShift | control | leftControl);
  raw(xi::rawKeyRelease, 50);
  EXPECT_EQ(event_.keyCode, keycode::shift);
  EXPECT_EQ(event_.modifierFlags, shift | rightShift | control | leftControl);
  // A modifier does not repeat: a second press of a held one is no event.
  EXPECT_EQ(raw(xi::rawKeyPress, 37), Route::none);

  raw(xi::rawKeyPress, 54);
  EXPECT_EQ(event_.type, InputEventType::keyDown);
  EXPECT_EQ(event_.keyCode, keycode::c);
  EXPECT_EQ(event_.charactersIgnoringModifiers, "C");  // the Shift level, as Shift is held
  EXPECT_EQ(event_.modifierFlags & commandOrControl, control);

  raw(xi::rawKeyPress, 66);
  EXPECT_EQ(event_.modifierFlags & capsLock, capsLock);
  raw(xi::rawKeyRelease, 66);
  raw(xi::rawKeyPress, 66);
  EXPECT_EQ(event_.modifierFlags & capsLock, 0u);
}

TEST_F(X11TranslationTest, AHeldKeyRepeatsAndCountsOnce) {
  KeyStatistics stats;
  std::vector<bool> repeats;
  for (int i = 0; i < 4; ++i) {
    ASSERT_EQ(raw(xi::rawKeyPress, 38), Route::key);
    repeats.push_back(event_.isARepeat);
    stats.record(event_.isARepeat ? std::nullopt : KeyStatistics::keyLabel(event_), Date{1.0 * i});
  }
  raw(xi::rawKeyRelease, 38);
  raw(xi::rawKeyPress, 38);
  repeats.push_back(event_.isARepeat);
  EXPECT_EQ(repeats, (std::vector<bool>{false, true, true, true, false}));
  EXPECT_EQ(stats.counts().peek(), (ObservedCounts::Map{{"A", 1}}));
}

TEST_F(X11TranslationTest, KeysHeldWhenListeningBeganAreNotNewPresses) {
  translator_.keyboard().noteHeld(38, 'a');
  translator_.keyboard().noteHeld(50, keysym::shiftLeft);
  raw(xi::rawKeyPress, 38);
  EXPECT_TRUE(event_.isARepeat);
  EXPECT_EQ(event_.modifierFlags, modifier::shift | modifier::leftShift);
  EXPECT_EQ(raw(xi::rawKeyRelease, 50), Route::key);
  EXPECT_EQ(event_.modifierFlags, 0u);

  translator_.keyboard().reset();
  EXPECT_EQ(raw(xi::rawKeyRelease, 38), Route::none);
}

TEST_F(X11TranslationTest, ProcessPostedEventsComeFromTheXTestDevice) {
  raw(xi::rawKeyPress, 38, kXTestKeyboard);
  EXPECT_TRUE(event_.postedByProcess);
  EXPECT_DOUBLE_EQ(event_.timestamp, 123.456);
  raw(xi::rawKeyRelease, 38, kXTestKeyboard);
  raw(xi::rawKeyPress, 38, kRealKeyboard);
  EXPECT_FALSE(event_.postedByProcess);

  // Without a source the device itself is asked.
  translator_.devices().set(kKeyboard, {.isXTest = true});
  raw(xi::rawKeyPress, 10, 0);
  EXPECT_TRUE(event_.postedByProcess);
  // A device the table does not know is a real one.
  raw(xi::rawKeyPress, 36, 42);
  EXPECT_FALSE(event_.postedByProcess);
}

TEST_F(X11TranslationTest, ButtonsBecomeClicksAndTheWheelButtonsScrolls) {
  struct Case {
    uint32_t button;
    Route route;
    InputEventType type;
    int number;
    Label name;
  };
  const std::vector<Case> cases{
      {1, Route::click, InputEventType::leftMouseDown, 0, "Left"},
      {3, Route::click, InputEventType::rightMouseDown, 1, "Right"},
      {2, Route::click, InputEventType::otherMouseDown, 2, "Middle"},
      {8, Route::click, InputEventType::otherMouseDown, 3, "Button 4"},
      {9, Route::click, InputEventType::otherMouseDown, 4, "Button 5"},
      {4, Route::scroll, InputEventType::scrollWheel, 0, std::nullopt},
      {5, Route::scroll, InputEventType::scrollWheel, 0, std::nullopt},
      {6, Route::scroll, InputEventType::scrollWheel, 0, std::nullopt},
      {7, Route::scroll, InputEventType::scrollWheel, 0, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    ASSERT_EQ(raw(xi::rawButtonPress, c.button), c.route);
    EXPECT_EQ(event_.type, c.type);
    if (c.route == Route::click) {
      EXPECT_EQ(event_.buttonNumber, c.number);
      KeyStatistics stats;
      EXPECT_TRUE(stats.recordClick(event_));
      EXPECT_EQ(stats.mouseCounts().peek().count(*c.name), 1u);
    }
    EXPECT_EQ(event_.scrollPhase, 0);  // X11 scrolls have no phases
    EXPECT_EQ(event_.momentumPhase, 0);
  }
  EXPECT_EQ(raw(xi::rawButtonPress, 0), Route::none);
  // The highest button X numbers still clicks; larger numbers (up to the
  // ones that do not fit an int) are none.
  ASSERT_EQ(raw(xi::rawButtonPress, 255), Route::click);
  EXPECT_EQ(event_.buttonNumber, 250);
  for (uint32_t button : {256u, 0x8000'0000u, 0xFFFF'FFFFu}) EXPECT_EQ(raw(xi::rawButtonPress, button), Route::none) << button;

  raw(xi::rawKeyPress, 50);  // a Shift-click keeps the Shift
  raw(xi::rawButtonPress, 1);
  EXPECT_EQ(event_.modifierFlags, modifier::shift | modifier::leftShift);
  EXPECT_TRUE(event_.charactersIgnoringModifiers.empty());
}

constexpr int kTouchpad = 11;

TEST_F(X11TranslationTest, SmoothScrollingIsMotionOfAScrollValuator) {
  translator_.devices().set(kTouchpad, {.scrollValuators = (1u << 2) | (1u << 3)});
  const auto motion = [&](std::vector<unsigned char> mask, std::vector<double> values, int source = kTouchpad) {
    RawEvent e;
    e.type = xi::rawMotion;
    e.deviceId = 2;
    e.sourceId = source;
    e.valuatorMask = mask.data();
    e.valuatorMaskLength = static_cast<int>(mask.size());
    e.valuatorValues = values.data();
    return translator_.translate(e, event_);
  };
  EXPECT_EQ(motion({0b0011}, {3.0, -2.0}), Route::none);              // x and y: plain motion
  EXPECT_EQ(motion({0b1001}, {0.0, -15.0}), Route::scroll);           // x unmoved, vertical scroll
  EXPECT_EQ(event_.type, InputEventType::scrollWheel);
  EXPECT_EQ(motion({0b0111}, {1.0, 1.0, 0.0}), Route::none);          // scroll valuator at rest
  EXPECT_EQ(motion({0b1100, 0b10}, {0.0, 5.0, 2.0}), Route::scroll);  // valuator 9 set too
  EXPECT_EQ(motion({0b1000}, {4.0}, kRealKeyboard), Route::none);     // a device that cannot scroll
  EXPECT_EQ(motion({}, {}), Route::none);
}

TEST_F(X11TranslationTest, GestureBeginsAreGesturesAndTheRestIsNot) {
  GestureEventData pinch{xi::gesturePinchBegin, 2, kTouchpad, 5000, 640.5, 200.0};
  ASSERT_EQ(translator_.translateGesture(pinch, event_), Route::gesture);
  EXPECT_EQ(event_.type, InputEventType::magnify);
  EXPECT_EQ(event_.x, 640.5);
  EXPECT_EQ(event_.y, 200.0);
  EXPECT_FALSE(event_.postedByProcess);
  EXPECT_DOUBLE_EQ(event_.timestamp, 5.0);

  GestureEventData swipe{xi::gestureSwipeBegin, 2, kXTestKeyboard, 5100, 10, 20};
  ASSERT_EQ(translator_.translateGesture(swipe, event_), Route::gesture);
  EXPECT_EQ(event_.type, InputEventType::swipe);
  EXPECT_TRUE(event_.postedByProcess);

  for (int type : {xi::gesturePinchUpdate, xi::gesturePinchEnd, xi::gestureSwipeUpdate, xi::gestureSwipeEnd,
                   xi::rawMotion}) {
    GestureEventData other{type, 2, kTouchpad, 5200, 0, 0};
    EXPECT_EQ(translator_.translateGesture(other, event_), Route::none) << type;
  }

  // A pinch is debounced like any gesture.
  GestureCounter counter;
  translator_.translateGesture(pinch, event_);
  EXPECT_TRUE(counter.count(event_, 1.0));
  EXPECT_FALSE(counter.count(event_, 1.3));
}

}  // namespace
}  // namespace tarnwick::x11
