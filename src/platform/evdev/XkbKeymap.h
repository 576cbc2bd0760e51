// XkbKeymap: keysyms of kernel key codes in the player's keyboard layout.
//
// The evdev reader sees key positions only; which letter a position types is
// the layout's. The layout is the system's keyboard setting (systemd-localed,
// which the desktop's settings write), else the XKB_DEFAULT_* environment,
// else "us". Only the Shift level is used, as the X11 reader does, and the
// first layout of a list: the desktop's current choice among several is not
// visible from the kernel.
//
//   auto keymap = XkbKeymap::forPlayer();                // never null
//   KeySym sym = keymap->keysymFor(KEY_Z + 8, false);    // "y" with "de"
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "input/EvdevTranslation.h"

struct xkb_context;
struct xkb_keymap;
struct xkb_state;

namespace tarnwick::platform {

// XKB layout names ("de", "pc105", "nodeadkeys", "ctrl:nocaps"); empty means
// the library's default.
struct KeyboardLayout {
  std::string layout;
  std::string model;
  std::string variant;
  std::string options;
  friend bool operator==(const KeyboardLayout&, const KeyboardLayout&) = default;
};

// The layout to use: the system's when it names one, else the environment's
// XKB_DEFAULT_LAYOUT (with its model, variant and options), else "us".
// `environment` reads a variable (null when unset).
KeyboardLayout chooseKeyboardLayout(const KeyboardLayout& system,
                                    const std::function<const char*(const char*)>& environment);

// The system's keyboard setting from systemd-localed on the system bus;
// empty when the service does not answer.
KeyboardLayout systemKeyboardLayout();

class XkbKeymap final : public evdev::Keymap {
 public:
  // Null when xkbcommon cannot build the layout (an unknown name).
  static std::unique_ptr<XkbKeymap> create(const KeyboardLayout& layout);
  // The player's layout; "us" when theirs cannot be built.
  static std::unique_ptr<XkbKeymap> forPlayer();
  ~XkbKeymap() override;

  KeySym keysymFor(uint8_t keyCode, bool shift) const override;
  void setNumLock(bool on) override { numLock_ = on; }

 private:
  XkbKeymap(xkb_context* context, xkb_keymap* keymap, xkb_state* state);

  xkb_context* context_;
  xkb_keymap* keymap_;
  xkb_state* state_;
  uint32_t shiftMask_ = 0;
  uint32_t numLockMask_ = 0;
  bool numLock_ = false;
  // The modifiers the state was last set to; the state is changed only when
  // they differ, so the lookup of a steady stream is a table read.
  mutable uint32_t stateMods_ = 0;
  mutable uint32_t stateLocks_ = 0;
};

}  // namespace tarnwick::platform
