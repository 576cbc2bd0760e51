// Writing presses: the keystrokes that would type a character of text.
//
// The game keeps a lifetime count of them (how much the player has written)
// without ever looking at what was written: the decision uses the one key
// event at hand and keeps nothing of it.
#pragma once

#include <string_view>

#include "input/InputEvent.h"

namespace tarnwick {

// True for a key-down that types one printing character or a space: not an
// auto-repeat, no Command or Control held, not an arrow key. Shift and Option
// may be held. Return, Tab and Delete type control characters and do not count.
bool isWritingPress(const InputEvent& event);

// True when some scalar of the text is not a letter, mark, decimal digit,
// punctuation or symbol (a space, a control or format character, a private-use
// or unassigned one ...). False for the empty text.
bool containsNonPrintingScalar(std::string_view text);

}  // namespace tarnwick
