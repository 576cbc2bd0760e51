// From kernel input events (evdev) to input events, in plain numbers.
//
// The evdev reader reads every keyboard, mouse and touchpad node itself and
// hands each event here with the device's state. Nothing here opens a
// device, so recorded streams replay through the same translation in tests.
// The result is what the X11 translation makes of the same strokes:
//
//   - keys: the kernel key code is an XKB key code minus 8; its keysym in the
//     player's layout (Shift level only) goes through the shared keysym
//     translation. A value of 2 (the kernel's auto-repeat) is a repeat, and
//     so is a press of a key already down;
//   - buttons: left, right, middle, side and extra are buttons 0 to 4;
//   - wheels: one scroll per notch (a high-resolution wheel reports 120 units
//     a notch, and its plain codes repeat the same movement);
//   - touchpads: two fingers moving are a scroll, three or four fingers
//     starting to move are one swipe.
//
// All devices share one keyboard state, as the desktop merges its keyboards:
// Shift held on one keyboard shifts a key typed on another.
//
//   evdev::Translator translator(keymap);
//   evdev::DeviceState keyboard(traits);
//   InputEvent event;
//   switch (translator.translate(keyboard, {time, EV_KEY, KEY_A, 1}, event)) ...
#pragma once

#include <bitset>
#include <cstdint>

#include "input/InputEvent.h"
#include "input/KeysymTranslation.h"

namespace tarnwick::evdev {

// One kernel input event (struct input_event), its time in seconds on the
// monotonic clock.
struct DeviceEvent {
  double time = 0;
  uint16_t type = 0;
  uint16_t code = 0;
  int32_t value = 0;
};

// The player's layout. The kernel knows nothing of Num Lock's state but its
// light, so the reader passes that on.
class Keymap : public KeysymSource {
 public:
  virtual void setNumLock(bool on) = 0;
};

// What the translation knows of a device from its capabilities.
struct DeviceTraits {
  // A virtual device (uinput, the virtual bus): its events were posted by a
  // process.
  bool postedByProcess = false;
  // The wheel reports high-resolution steps; its plain wheel codes then
  // repeat the same movement and are not counted again.
  bool hiResWheel = false;
  bool hiResHorizontalWheel = false;
  // A touchpad (an indirect device that counts fingers).
  bool touchpad = false;
  // How far (in the device's position units) the fingers move before a
  // touchpad scroll or swipe begins; smaller shifts are a resting hand.
  double startTravel = 0;
};

// The translation's state of one device. The reader keeps one per device.
class DeviceState {
 public:
  explicit DeviceState(DeviceTraits traits = {}) : traits_(traits) {}
  const DeviceTraits& traits() const { return traits_; }

 private:
  friend class Translator;

  DeviceTraits traits_;
  std::bitset<256> keysDown_;  // XKB key codes this device holds
  int wheelSteps_ = 0;         // high-resolution units since the last notch
  int horizontalWheelSteps_ = 0;
  // The touchpad: fingers on the pad now and as of the last frame, and the
  // position of the first finger.
  int fingers_ = 0;
  int frameFingers_ = 0;
  int x_ = 0;
  int y_ = 0;
  int startX_ = 0;
  int startY_ = 0;
  int lastX_ = 0;
  int lastY_ = 0;
  bool scrolling_ = false;
  bool swiped_ = false;
};

class Translator {
 public:
  explicit Translator(Keymap& keymap) : keymap_(keymap) {}

  KeyboardState& keyboard() { return keyboard_; }

  // Makes the input event of one event into `out` (reused, so a steady
  // stream allocates nothing).
  InputRoute translate(DeviceState& device, const DeviceEvent& event, InputEvent& out);
  // One event of the state a device reports after the kernel dropped events
  // (SYN_DROPPED): keys and lock lights are brought up to date and nothing is
  // reported, so a key that went down meanwhile is no phantom press.
  void resync(DeviceState& device, const DeviceEvent& event);
  // A key already down when the device was opened; makes no event.
  void noteHeld(DeviceState& device, uint16_t code);
  // The device went away: the keys it held are let go without a report.
  void forget(DeviceState& device);
  // The state of the lock lights (a keyboard's LED_CAPSL and LED_NUML).
  void setLocks(bool capsLock, bool numLock);

 private:
  InputRoute translateKey(DeviceState& device, const DeviceEvent& event, InputEvent& out);
  InputRoute translateWheel(DeviceState& device, const DeviceEvent& event, InputEvent& out);
  InputRoute endTouchpadFrame(DeviceState& device, InputEvent& out);
  void releaseSilently(DeviceState& device, uint8_t keyCode);
  void fillPointerEvent(InputEvent& out, InputEventType type);

  Keymap& keymap_;
  KeyboardState keyboard_;
  InputEvent scratch_;  // the events a resync or a removal makes and drops
};

}  // namespace tarnwick::evdev
