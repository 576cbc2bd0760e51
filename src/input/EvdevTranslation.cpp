#include "input/EvdevTranslation.h"

#include <linux/input-event-codes.h>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace tarnwick::evdev {

namespace {

// High-resolution wheels report this many units per notch.
constexpr int kHiResNotch = 120;

// XKB numbers keys 8 above the kernel, and X key codes end at 255.
constexpr int kXkbOffset = 8;
constexpr int kLastKeyCode = 255 - kXkbOffset;

int saturatedSum(int a, int b) {
  const std::int64_t sum = std::int64_t{a} + std::int64_t{b};
  return static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

bool isKeyboardKey(uint16_t code) { return code < BTN_MISC || code >= KEY_OK; }

// The fingers a touchpad's tool code stands for; 0 for other codes.
int fingersOfTool(uint16_t code) {
  switch (code) {
    case BTN_TOOL_FINGER: return 1;
    case BTN_TOOL_DOUBLETAP: return 2;
    case BTN_TOOL_TRIPLETAP: return 3;
    case BTN_TOOL_QUADTAP: return 4;
    case BTN_TOOL_QUINTTAP: return 5;
    default: return 0;
  }
}

}  // namespace

void Translator::setLocks(bool capsLock, bool numLock) {
  keyboard_.setCapsLock(capsLock);
  keymap_.setNumLock(numLock);
}

void Translator::fillPointerEvent(InputEvent& out, InputEventType type) {
  fillKeyEvent(out, type, 0, keyboard_.modifierFlags(), false);
  out.charactersIgnoringModifiers.clear();
}

InputRoute Translator::translate(DeviceState& device, const DeviceEvent& event, InputEvent& out) {
  InputRoute route = InputRoute::none;
  switch (event.type) {
    case EV_KEY:
      route = translateKey(device, event, out);
      break;
    case EV_REL:
      route = translateWheel(device, event, out);
      break;
    case EV_ABS:
      if (event.code == ABS_X) device.x_ = event.value;
      if (event.code == ABS_Y) device.y_ = event.value;
      return InputRoute::none;
    case EV_LED:
      resync(device, event);
      return InputRoute::none;
    case EV_SYN:
      if (event.code != SYN_REPORT || !device.traits_.touchpad) return InputRoute::none;
      route = endTouchpadFrame(device, out);
      break;
    default:
      return InputRoute::none;
  }
  if (route == InputRoute::none) return route;
  out.timestamp = event.time;
  out.postedByProcess = device.traits_.postedByProcess;
  return route;
}

InputRoute Translator::translateKey(DeviceState& device, const DeviceEvent& event, InputEvent& out) {
  if (const int fingers = fingersOfTool(event.code); fingers != 0) {
    if (event.value != 0) {
      device.fingers_ = fingers;
    } else if (device.fingers_ == fingers) {
      device.fingers_ = 0;
    }
    return InputRoute::none;
  }
  if (isKeyboardKey(event.code)) {
    if (event.code > kLastKeyCode) return InputRoute::none;
    const auto keyCode = static_cast<uint8_t>(event.code + kXkbOffset);
    if (event.value == 0) {
      device.keysDown_.reset(keyCode);
      return keyboard_.release(keyCode, out) ? InputRoute::key : InputRoute::none;
    }
    // A kernel repeat (2) of a key whose press came before listening began
    // still repeats: the key is noted first.
    if (event.value == 2 && !keyboard_.isDown(keyCode)) noteHeld(device, event.code);
    device.keysDown_.set(keyCode);
    const KeySym sym = keymap_.keysymFor(keyCode, keyboard_.shiftHeld());
    return keyboard_.press(keyCode, sym, out) ? InputRoute::key : InputRoute::none;
  }
  if (event.value != 1) return InputRoute::none;
  switch (event.code) {
    case BTN_LEFT:
      fillPointerEvent(out, InputEventType::leftMouseDown);
      return InputRoute::click;
    case BTN_RIGHT:
      fillPointerEvent(out, InputEventType::rightMouseDown);
      out.buttonNumber = 1;
      return InputRoute::click;
    case BTN_MIDDLE:
    case BTN_SIDE:
    case BTN_EXTRA:
      fillPointerEvent(out, InputEventType::otherMouseDown);
      out.buttonNumber = event.code == BTN_MIDDLE ? 2 : event.code == BTN_SIDE ? 3 : 4;
      return InputRoute::click;
    default:
      return InputRoute::none;
  }
}

InputRoute Translator::translateWheel(DeviceState& device, const DeviceEvent& event, InputEvent& out) {
  int* steps = nullptr;
  switch (event.code) {
    case REL_WHEEL:
      if (device.traits_.hiResWheel || event.value == 0) return InputRoute::none;
      break;
    case REL_HWHEEL:
      if (device.traits_.hiResHorizontalWheel || event.value == 0) return InputRoute::none;
      break;
    case REL_WHEEL_HI_RES:
      steps = &device.wheelSteps_;
      break;
    case REL_HWHEEL_HI_RES:
      steps = &device.horizontalWheelSteps_;
      break;
    default:
      return InputRoute::none;
  }
  if (steps) {
    // A turn back starts a new notch rather than paying off the last one.
    if ((*steps > 0 && event.value < 0) || (*steps < 0 && event.value > 0)) *steps = 0;
    // A device may report any 32-bit value: the sum stops at the ends of the
    // range instead of wrapping into a turn the other way.
    *steps = saturatedSum(*steps, event.value);
    if (*steps > -kHiResNotch && *steps < kHiResNotch) return InputRoute::none;
    *steps %= kHiResNotch;
  }
  fillPointerEvent(out, InputEventType::scrollWheel);
  return InputRoute::scroll;
}

InputRoute Translator::endTouchpadFrame(DeviceState& device, InputEvent& out) {
  if (device.fingers_ != device.frameFingers_) {
    // Fingers came or went: whatever moves next is measured from here.
    device.frameFingers_ = device.fingers_;
    device.startX_ = device.lastX_ = device.x_;
    device.startY_ = device.lastY_ = device.y_;
    device.scrolling_ = false;
    device.swiped_ = false;
    return InputRoute::none;
  }
  const int fingers = device.fingers_;
  if (fingers < 2 || fingers > 4) return InputRoute::none;
  // In doubles: positions may lie anywhere in the 32-bit range, and their
  // difference need not fit in it.
  const double dx = static_cast<double>(device.x_) - static_cast<double>(device.startX_);
  const double dy = static_cast<double>(device.y_) - static_cast<double>(device.startY_);
  const double travel = device.traits_.startTravel;
  const bool started = dx * dx + dy * dy >= travel * travel;
  if (fingers == 2) {
    const bool moved = device.x_ != device.lastX_ || device.y_ != device.lastY_;
    device.lastX_ = device.x_;
    device.lastY_ = device.y_;
    if (!device.scrolling_) {
      if (!started) return InputRoute::none;
      device.scrolling_ = true;
    } else if (!moved) {
      return InputRoute::none;
    }
    fillPointerEvent(out, InputEventType::scrollWheel);
    return InputRoute::scroll;
  }
  if (device.swiped_ || !started) return InputRoute::none;
  device.swiped_ = true;
  fillPointerEvent(out, InputEventType::swipe);
  return InputRoute::gesture;
}

void Translator::resync(DeviceState& device, const DeviceEvent& event) {
  if (event.type == EV_LED) {
    if (event.code == LED_CAPSL) keyboard_.setCapsLock(event.value != 0);
    if (event.code == LED_NUML) keymap_.setNumLock(event.value != 0);
    return;
  }
  if (event.type != EV_KEY) return;
  if (const int fingers = fingersOfTool(event.code); fingers != 0) {
    translateKey(device, event, scratch_);
    return;
  }
  if (!isKeyboardKey(event.code) || event.code > kLastKeyCode) return;
  const auto keyCode = static_cast<uint8_t>(event.code + kXkbOffset);
  if (event.value == 0) {
    releaseSilently(device, keyCode);
  } else {
    noteHeld(device, event.code);
  }
}

void Translator::noteHeld(DeviceState& device, uint16_t code) {
  if (!isKeyboardKey(code) || code > kLastKeyCode) return;
  const auto keyCode = static_cast<uint8_t>(code + kXkbOffset);
  device.keysDown_.set(keyCode);
  keyboard_.noteHeld(keyCode, keymap_.keysymFor(keyCode, false));
}

void Translator::releaseSilently(DeviceState& device, uint8_t keyCode) {
  device.keysDown_.reset(keyCode);
  keyboard_.release(keyCode, scratch_);
}

void Translator::forget(DeviceState& device) {
  for (int code = 0; code < 256; ++code)
    if (device.keysDown_.test(code)) releaseSilently(device, static_cast<uint8_t>(code));
  device.fingers_ = device.frameFingers_ = 0;
}

}  // namespace tarnwick::evdev
