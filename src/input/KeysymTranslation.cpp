#include "input/KeysymTranslation.h"

#include <algorithm>

#include "input/KeyCodes.h"
#include "input/Scalars.h"
#include "input/X11KeysymTable.h"

namespace tarnwick {

namespace {

// Virtual key codes of the letters a to z.
constexpr uint16_t kLetterCodes[26] = {
    keycode::a, keycode::b, keycode::c, keycode::d, keycode::e, keycode::f, keycode::g,
    keycode::h, keycode::i, keycode::j, keycode::k, keycode::l, keycode::m, keycode::n,
    keycode::o, keycode::p, keycode::q, keycode::r, keycode::s, keycode::t, keycode::u,
    keycode::v, keycode::w, keycode::x, keycode::y, keycode::z};

constexpr uint16_t kDigitCodes[10] = {keycode::digit0, keycode::digit1, keycode::digit2, keycode::digit3,
                                      keycode::digit4, keycode::digit5, keycode::digit6, keycode::digit7,
                                      keycode::digit8, keycode::digit9};

// F1 to F20 by number; F21 and up have no virtual key code.
constexpr uint16_t kFunctionCodes[20] = {
    keycode::f1,  keycode::f2,  keycode::f3,  keycode::f4,  keycode::f5,  keycode::f6,  keycode::f7,
    keycode::f8,  keycode::f9,  keycode::f10, keycode::f11, keycode::f12, keycode::f13, keycode::f14,
    keycode::f15, keycode::f16, keycode::f17, keycode::f18, keycode::f19, keycode::f20};

// The ASCII punctuation keys of the standard layout, unshifted and shifted.
uint16_t punctuationCode(char32_t c) {
  switch (c) {
    case ' ': return keycode::space;
    case '-': case '_': return keycode::minus;
    case '=': case '+': return keycode::equal;
    case '[': case '{': return keycode::leftBracket;
    case ']': case '}': return keycode::rightBracket;
    case '\\': case '|': return keycode::backslash;
    case ';': case ':': return keycode::semicolon;
    case '\'': case '"': return keycode::quote;
    case '`': case '~': return keycode::grave;
    case ',': case '<': return keycode::comma;
    case '.': case '>': return keycode::period;
    case '/': case '?': return keycode::slash;
    case '!': return keycode::digit1;
    case '@': return keycode::digit2;
    case '#': return keycode::digit3;
    case '$': return keycode::digit4;
    case '%': return keycode::digit5;
    case '^': return keycode::digit6;
    case '&': return keycode::digit7;
    case '*': return keycode::digit8;
    case '(': return keycode::digit9;
    case ')': return keycode::digit0;
    default: return keycode::none;
  }
}

// Key codes of the keys in the X function block (0xff00 to 0xffff).
uint16_t functionBlockCode(KeySym sym) {
  switch (sym) {
    case 0xff08: return keycode::deleteKey;        // BackSpace
    case 0xff09: return keycode::tab;              // Tab
    case 0xff0b: return keycode::keypadClear;      // Clear
    case 0xff0d: return keycode::returnKey;        // Return
    case 0xff1b: return keycode::escape;           // Escape
    case 0xff50: return keycode::home;             // Home
    case 0xff51: return keycode::leftArrow;        // Left
    case 0xff52: return keycode::upArrow;          // Up
    case 0xff53: return keycode::rightArrow;       // Right
    case 0xff54: return keycode::downArrow;        // Down
    case 0xff55: return keycode::pageUp;           // Prior
    case 0xff56: return keycode::pageDown;         // Next
    case 0xff57: return keycode::end;              // End
    case 0xff63: return keycode::help;             // Insert
    case 0xff67: return keycode::contextualMenu;   // Menu
    case 0xff6a: return keycode::help;             // Help
    case 0xff7f: return keycode::keypadClear;      // Num_Lock
    case 0xff80: return keycode::space;            // KP_Space
    case 0xff89: return keycode::tab;              // KP_Tab
    case 0xff8d: return keycode::keypadEnter;      // KP_Enter
    case 0xff95: return keycode::home;             // KP_Home
    case 0xff96: return keycode::leftArrow;        // KP_Left
    case 0xff97: return keycode::upArrow;          // KP_Up
    case 0xff98: return keycode::rightArrow;       // KP_Right
    case 0xff99: return keycode::downArrow;        // KP_Down
    case 0xff9a: return keycode::pageUp;           // KP_Prior
    case 0xff9b: return keycode::pageDown;         // KP_Next
    case 0xff9c: return keycode::end;              // KP_End
    case 0xff9d: return keycode::keypad5;          // KP_Begin
    case 0xff9e: return keycode::help;             // KP_Insert
    case 0xff9f: return keycode::forwardDelete;    // KP_Delete
    case 0xffaa: return keycode::keypadMultiply;   // KP_Multiply
    case 0xffab: return keycode::keypadPlus;       // KP_Add
    case 0xffac: return keycode::keypadComma;      // KP_Separator
    case 0xffad: return keycode::keypadMinus;      // KP_Subtract
    case 0xffae: return keycode::keypadDecimal;    // KP_Decimal
    case 0xffaf: return keycode::keypadDivide;     // KP_Divide
    case 0xffbd: return keycode::keypadEquals;     // KP_Equal
    case 0xffff: return keycode::forwardDelete;    // Delete
    case keysym::shiftLeft: return keycode::shift;
    case keysym::shiftRight: return keycode::rightShift;
    case keysym::controlLeft: return keycode::control;
    case keysym::controlRight: return keycode::rightControl;
    case keysym::capsLock: return keycode::capsLock;
    case keysym::metaLeft: case keysym::altLeft: return keycode::option;
    case keysym::metaRight: case keysym::altRight: return keycode::rightOption;
    case keysym::superLeft: case keysym::hyperLeft: return keycode::command;
    case keysym::superRight: case keysym::hyperRight: return keycode::rightCommand;
    case keysym::modeSwitch: return keycode::rightOption;
    default: break;
  }
  if (sym >= 0xffb0 && sym <= 0xffb9) {  // KP_0 to KP_9
    constexpr uint16_t keypad[10] = {keycode::keypad0, keycode::keypad1, keycode::keypad2, keycode::keypad3,
                                     keycode::keypad4, keycode::keypad5, keycode::keypad6, keycode::keypad7,
                                     keycode::keypad8, keycode::keypad9};
    return keypad[sym - 0xffb0];
  }
  if (sym >= keysym::f1 && sym < keysym::f1 + 20) return kFunctionCodes[sym - keysym::f1];
  return keycode::none;
}

// The characters of the function block: control characters of the editing
// keys, the keypad's signs, and private-use scalars for the function and
// navigation keys.
char32_t functionBlockScalar(KeySym sym) {
  switch (sym) {
    case 0xff08: return 0x7F;     // BackSpace types DEL
    case 0xff09: return '\t';     // Tab
    case 0xff0a: return '\n';     // Linefeed
    case 0xff0d: return '\r';     // Return
    case 0xff1b: return 0x1B;     // Escape
    case 0xff8d: return 0x03;     // KP_Enter
    case 0xff80: return ' ';      // KP_Space
    case 0xff89: return '\t';     // KP_Tab
    case 0xffaa: return '*';
    case 0xffab: return '+';
    case 0xffac: return ',';
    case 0xffad: return '-';
    case 0xffae: return '.';
    case 0xffaf: return '/';
    case 0xffbd: return '=';
    case 0xff52: case 0xff97: return 0xF700;  // Up
    case 0xff54: case 0xff99: return 0xF701;  // Down
    case 0xff51: case 0xff96: return 0xF702;  // Left
    case 0xff53: case 0xff98: return 0xF703;  // Right
    case 0xffff: case 0xff9f: return 0xF728;  // Delete (forward)
    case 0xff50: case 0xff95: return 0xF729;  // Home
    case 0xff58: case 0xff9d: return 0xF72A;  // Begin
    case 0xff57: case 0xff9c: return 0xF72B;  // End
    case 0xff55: case 0xff9a: return 0xF72C;  // Page Up
    case 0xff56: case 0xff9b: return 0xF72D;  // Page Down
    case 0xff61: return 0xF72E;               // Print
    case 0xff14: return 0xF72F;               // Scroll_Lock
    case 0xff13: return 0xF730;               // Pause
    case 0xff15: return 0xF731;               // Sys_Req
    case 0xff6b: return 0xF732;               // Break
    case 0xff67: return 0xF735;               // Menu
    case 0xff0b: case 0xff7f: return 0xF739;  // Clear, Num_Lock
    case 0xff60: return 0xF741;               // Select
    case 0xff62: return 0xF742;               // Execute
    case 0xff65: return 0xF743;               // Undo
    case 0xff66: return 0xF744;               // Redo
    case 0xff68: return 0xF745;               // Find
    case 0xff63: case 0xff9e: case 0xff6a: return 0xF746;  // Insert, Help
    default: break;
  }
  if (sym >= 0xffb0 && sym <= 0xffb9) return U'0' + (sym - 0xffb0);
  if (sym >= keysym::f1 && sym <= keysym::f35) return 0xF704 + (sym - keysym::f1);
  return 0;
}

}  // namespace

uint16_t keyCodeForKeysym(KeySym sym) {
  if (sym >= 'a' && sym <= 'z') return kLetterCodes[sym - 'a'];
  if (sym >= 'A' && sym <= 'Z') return kLetterCodes[sym - 'A'];
  if (sym >= '0' && sym <= '9') return kDigitCodes[sym - '0'];
  if (sym >= 0x20 && sym <= 0x7e) return punctuationCode(sym);
  if (sym >= 0xff00 && sym <= 0xffff) return functionBlockCode(sym);
  switch (sym) {
    case keysym::isoLeftTab: return keycode::tab;
    case keysym::isoLevel3Shift: return keycode::rightOption;
    case keysym::fn: return keycode::function;
    default: return keycode::none;
  }
}

char32_t scalarForKeysym(KeySym sym) {
  if ((sym >= 0x20 && sym <= 0x7e) || (sym >= 0xa0 && sym <= 0xff)) return sym;
  if (sym >= 0x01000020 && sym <= 0x0110ffff) {
    const char32_t scalar = sym - 0x01000000;
    return (scalar >= 0xD800 && scalar <= 0xDFFF) ? 0 : scalar;
  }
  const auto table = x11::legacyKeysymScalars();
  const auto it = std::lower_bound(table.begin(), table.end(), sym,
                                   [](const x11::KeysymScalar& entry, KeySym key) { return entry.keysym < key; });
  if (it != table.end() && it->keysym == sym) return it->scalar;
  return 0;
}

void charactersForKeysym(KeySym sym, std::string& out) {
  out.clear();
  char32_t scalar = 0;
  if (sym >= 0xff00 && sym <= 0xffff) {
    scalar = functionBlockScalar(sym);
  } else if (sym == keysym::isoLeftTab) {
    scalar = '\t';
  } else if (sym < 0xfe00 || sym > 0xfeff) {  // 0xfe.. are dead keys and level shifts
    scalar = scalarForKeysym(sym);
  }
  if (scalar != 0) scalars::appendUtf8(out, scalar);
}

namespace {

struct ModifierKey {
  uint16_t keyCode;
  uint64_t bits;
};

// The modifier bits a keysym's key holds, or nothing for a plain key.
bool modifierFor(KeySym sym, ModifierKey& out) {
  using namespace modifier;
  switch (sym) {
    case keysym::shiftLeft: out = {keycode::shift, shift | leftShift}; return true;
    case keysym::shiftRight: out = {keycode::rightShift, shift | rightShift}; return true;
    case keysym::controlLeft: out = {keycode::control, control | leftControl}; return true;
    case keysym::controlRight: out = {keycode::rightControl, control | rightControl}; return true;
    case keysym::altLeft:
    case keysym::metaLeft: out = {keycode::option, option | leftOption}; return true;
    case keysym::altRight:
    case keysym::metaRight:
    case keysym::isoLevel3Shift:
    case keysym::modeSwitch: out = {keycode::rightOption, option | rightOption}; return true;
    case keysym::superLeft:
    case keysym::hyperLeft: out = {keycode::command, command | leftCommand}; return true;
    case keysym::superRight:
    case keysym::hyperRight: out = {keycode::rightCommand, command | rightCommand}; return true;
    case keysym::fn: out = {keycode::function, function}; return true;
    default: return false;
  }
}

}  // namespace

void fillKeyEvent(InputEvent& out, InputEventType type, uint16_t keyCode, uint64_t flags, bool repeat) {
  out.type = type;
  out.keyCode = keyCode;
  out.modifierFlags = flags;
  out.isARepeat = repeat;
  out.buttonNumber = 0;
  out.x = 0;
  out.y = 0;
  out.scrollPhase = 0;
  out.momentumPhase = 0;
}

uint64_t KeyboardState::modifierFlags() const {
  uint64_t flags = capsLock_ ? modifier::capsLock : 0;
  for (uint8_t i = 0; i < heldModifierCount_; ++i) flags |= keys_[heldModifiers_[i]].bits;
  return flags;
}

void KeyboardState::markDown(uint8_t keyCode, const KeyInfo& info) {
  down_.set(keyCode);
  keys_[keyCode] = info;
  if (info.kind == Kind::modifier && heldModifierCount_ < heldModifiers_.size()) {
    heldModifiers_[heldModifierCount_++] = keyCode;
  }
}

bool KeyboardState::press(uint8_t keyCode, KeySym sym, InputEvent& out) {
  ModifierKey mod{};
  if (sym == keysym::capsLock || modifierFor(sym, mod)) {
    // Modifier keys do not repeat: a press of one already down changes nothing.
    if (down_.test(keyCode)) return false;
    if (sym == keysym::capsLock) {
      markDown(keyCode, {keycode::capsLock, Kind::capsLock, 0});
      capsLock_ = !capsLock_;
    } else {
      markDown(keyCode, {mod.keyCode, Kind::modifier, mod.bits});
    }
    fillKeyEvent(out, InputEventType::flagsChanged, keys_[keyCode].keyCode, modifierFlags(), false);
    out.charactersIgnoringModifiers.clear();
    return true;
  }
  const bool repeat = down_.test(keyCode);
  const uint16_t code = keyCodeForKeysym(sym);
  if (!repeat) markDown(keyCode, {code, Kind::plain, 0});
  fillKeyEvent(out, InputEventType::keyDown, code, modifierFlags(), repeat);
  charactersForKeysym(sym, out.charactersIgnoringModifiers);
  return true;
}

bool KeyboardState::release(uint8_t keyCode, InputEvent& out) {
  if (!down_.test(keyCode)) return false;
  down_.reset(keyCode);
  const KeyInfo info = keys_[keyCode];
  keys_[keyCode] = KeyInfo{};
  if (info.kind != Kind::modifier) return false;  // Caps Lock changes on its press only
  auto* end = heldModifiers_.begin() + heldModifierCount_;
  auto* it = std::find(heldModifiers_.begin(), end, keyCode);
  if (it != end) {
    std::copy(it + 1, end, it);
    --heldModifierCount_;
  }
  fillKeyEvent(out, InputEventType::flagsChanged, info.keyCode, modifierFlags(), false);
  out.charactersIgnoringModifiers.clear();
  return true;
}

void KeyboardState::noteHeld(uint8_t keyCode, KeySym sym) {
  if (down_.test(keyCode)) return;
  ModifierKey mod{};
  if (sym == keysym::capsLock) {
    markDown(keyCode, {keycode::capsLock, Kind::capsLock, 0});
  } else if (modifierFor(sym, mod)) {
    markDown(keyCode, {mod.keyCode, Kind::modifier, mod.bits});
  } else {
    markDown(keyCode, {keyCodeForKeysym(sym), Kind::plain, 0});
  }
}

void KeyboardState::reset() {
  down_.reset();
  keys_.fill(KeyInfo{});
  heldModifierCount_ = 0;
  capsLock_ = false;
}

}  // namespace tarnwick
