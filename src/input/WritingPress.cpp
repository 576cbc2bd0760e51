#include "input/WritingPress.h"

#include "input/KeyCodes.h"
#include "input/Scalars.h"
#include "support/Text.h"

namespace tarnwick {

bool containsNonPrintingScalar(std::string_view text) {
  std::size_t pos = 0;
  char32_t scalar;
  while (pos < text.size()) {
    // Bytes that are not UTF-8 print nothing either.
    if (!scalars::next(text, pos, scalar)) return true;
    if (!scalars::isPrinting(scalar)) return true;
  }
  return false;
}

bool isWritingPress(const InputEvent& event) {
  if (event.type != InputEventType::keyDown || event.isARepeat) return false;
  if (event.modifierFlags & modifier::commandOrControl) return false;
  if (event.keyCode == keycode::space) return true;
  if (keycode::isArrow(event.keyCode)) return false;
  const std::string& text = event.charactersIgnoringModifiers;
  if (text.empty()) return false;
  if (text.size() == 1) return !containsNonPrintingScalar(text);
  const std::string composed = normalizedNfc(text);
  return graphemeCount(composed) == 1 && !containsNonPrintingScalar(composed);
}

}  // namespace tarnwick
