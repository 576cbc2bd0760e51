// One input event as the game sees it, whatever the desktop reported.
//
// The X11 and evdev readers, the game's own windows and the tests all
// describe a key, a click, a scroll or a trackpad gesture in this one form.
// Type numbers, key codes and modifier bits follow the desktop-neutral
// numbering that the key labels, the writing-press rule and the strike
// context are written in: key codes are virtual key codes (input/KeyCodes.h:
// 36 Return, 49 Space ...), modifier bits are the flag bits below.
//
// Privacy: `charactersIgnoringModifiers` exists only so that a key can be
// named ("A", "F13") and a writing press told from a shortcut. An event is
// handled and dropped at once; nothing stores or logs its characters.
#pragma once

#include <cstdint>
#include <string>

namespace tarnwick {

enum class InputEventType : uint8_t {
  leftMouseDown = 1,
  rightMouseDown = 3,
  keyDown = 10,
  // A modifier key (Shift, Control, Option, Command, Caps Lock, Fn) changed.
  flagsChanged = 12,
  rotate = 18,
  scrollWheel = 22,
  otherMouseDown = 25,
  magnify = 30,
  swipe = 31,
  smartMagnify = 32,
};

// Bits of InputEvent::modifierFlags. The high bits say that a modifier is
// held; the low, device-dependent bits say which of its two keys is.
namespace modifier {
inline constexpr uint64_t capsLock = 0x10000;
inline constexpr uint64_t shift = 0x20000;
inline constexpr uint64_t control = 0x40000;
inline constexpr uint64_t option = 0x80000;
inline constexpr uint64_t command = 0x100000;
inline constexpr uint64_t function = 0x800000;

inline constexpr uint64_t commandOrControl = command | control;
inline constexpr uint64_t commandOptionOrControl = command | option | control;

inline constexpr uint64_t leftControl = 0x1;
inline constexpr uint64_t leftShift = 0x2;
inline constexpr uint64_t rightShift = 0x4;
inline constexpr uint64_t leftCommand = 0x8;
inline constexpr uint64_t rightCommand = 0x10;
inline constexpr uint64_t leftOption = 0x20;
inline constexpr uint64_t rightOption = 0x40;
inline constexpr uint64_t rightControl = 0x2000;
}  // namespace modifier

// What a scroll-or-gesture callback is told about the stroke.
enum class GestureKind : uint8_t { scroll, gesture };

struct InputEvent {
  InputEventType type = InputEventType::keyDown;
  // Virtual key code of a key event (input/KeyCodes.h); keycode::none when the
  // key has no virtual code.
  uint16_t keyCode = 0;
  // modifier:: bits held after this event (for a modifier key: after its change).
  uint64_t modifierFlags = 0;
  // UTF-8 characters of the key with no modifier applied but Shift; empty for
  // modifier keys, dead keys and keys that type nothing. Never stored.
  std::string charactersIgnoringModifiers;
  // A key-down of a key that was already down (held).
  bool isARepeat = false;
  // Mouse button of a mouse-down: 0 left, 1 right, 2 middle, 3 and up the others.
  int buttonNumber = 0;
  // Pointer position of a pointer event, in screen pixels from the top left
  // of the whole desktop.
  double x = 0;
  double y = 0;
  // Seconds on the event source's clock (the X server's time for X events and
  // for the game's own windows alike, the monotonic clock for the kernel's
  // events), for telling one click seen twice.
  double timestamp = 0;
  // The event was posted by a process (synthetic input) rather than a device.
  bool postedByProcess = false;
  // Scroll phases of a trackpad scroll; 1 is the began phase. Neither X11 nor
  // the kernel reports phases, so their scrolls have both at 0 (an unphased,
  // wheel-like scroll).
  int scrollPhase = 0;
  int momentumPhase = 0;
};

inline bool isKeyEvent(const InputEvent& e) {
  return e.type == InputEventType::keyDown || e.type == InputEventType::flagsChanged;
}

inline bool isMouseDown(const InputEvent& e) {
  return e.type == InputEventType::leftMouseDown || e.type == InputEventType::rightMouseDown ||
         e.type == InputEventType::otherMouseDown;
}

inline bool isScrollOrGesture(const InputEvent& e) {
  switch (e.type) {
    case InputEventType::scrollWheel:
    case InputEventType::magnify:
    case InputEventType::rotate:
    case InputEventType::swipe:
    case InputEventType::smartMagnify:
      return true;
    default:
      return false;
  }
}

}  // namespace tarnwick
