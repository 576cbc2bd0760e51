#include "input/WritingPress.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/KeyCodes.h"

namespace tarnwick {
namespace {

InputEvent keyDown(uint16_t code, std::string chars, uint64_t flags = 0, bool repeat = false) {
  InputEvent e;
  e.type = InputEventType::keyDown;
  e.keyCode = code;
  e.charactersIgnoringModifiers = std::move(chars);
  e.modifierFlags = flags;
  e.isARepeat = repeat;
  return e;
}

TEST(WritingPress, TypingKeysCountAndShortcutsEditingAndMovingKeysDoNot) {
  struct Case {
    const char* what;
    InputEvent event;
    bool writing;
  };
  const std::vector<Case> cases{
      {"a letter", keyDown(keycode::a, "a"), true},
      {"a shifted letter", keyDown(keycode::a, "A", modifier::shift | modifier::leftShift), true},
      {"a digit", keyDown(keycode::digit1, "1"), true},
      {"punctuation with Shift", keyDown(keycode::digit1, "!", modifier::shift), true},
      {"a letter with Option", keyDown(keycode::e, "e", modifier::option), true},
      {"an accented letter", keyDown(keycode::none, "\xC3\xA9"), true},
      {"an accented letter, decomposed", keyDown(keycode::none, "e\xCC\x81"), true},
      {"a symbol outside ASCII", keyDown(keycode::none, "\xE2\x82\xAC"), true},
      {"the Space bar", keyDown(keycode::space, " "), true},
      {"Space with Shift", keyDown(keycode::space, " ", modifier::shift), true},
      {"Command-C", keyDown(keycode::c, "c", modifier::command | modifier::leftCommand), false},
      {"Control-A", keyDown(keycode::a, "a", modifier::control | modifier::leftControl), false},
      {"Command-Space", keyDown(keycode::space, " ", modifier::command), false},
      {"Return", keyDown(keycode::returnKey, "\r"), false},
      {"Tab", keyDown(keycode::tab, "\t"), false},
      {"Delete", keyDown(keycode::deleteKey, "\x7F"), false},
      {"an arrow", keyDown(keycode::leftArrow, "\xEF\x9C\x82"), false},
      {"a function key", keyDown(keycode::f5, "\xEF\x9C\x88"), false},
      {"a dead key", keyDown(keycode::none, ""), false},
      {"a no-break space", keyDown(keycode::none, "\xC2\xA0"), false},
      {"two characters", keyDown(keycode::none, "ab"), false},
      {"an auto-repeat", keyDown(keycode::a, "a", 0, true), false},
  };
  for (const Case& c : cases) EXPECT_EQ(isWritingPress(c.event), c.writing) << c.what;

  InputEvent shift;
  shift.type = InputEventType::flagsChanged;
  shift.keyCode = keycode::shift;
  shift.modifierFlags = modifier::shift | modifier::leftShift;
  EXPECT_FALSE(isWritingPress(shift));
}

TEST(WritingPress, NonPrintingScalars) {
  EXPECT_FALSE(containsNonPrintingScalar(""));
  EXPECT_FALSE(containsNonPrintingScalar("Az9!~"));
  EXPECT_FALSE(containsNonPrintingScalar("e\xCC\x81"));       // a combining mark is printing
  EXPECT_FALSE(containsNonPrintingScalar("\xF0\x9F\x90\x89"));  // an emoji is a symbol
  EXPECT_TRUE(containsNonPrintingScalar(" "));
  EXPECT_TRUE(containsNonPrintingScalar("a\tb"));
  EXPECT_TRUE(containsNonPrintingScalar("\xE2\x80\x8D"));  // ZERO WIDTH JOINER, a format character
  EXPECT_TRUE(containsNonPrintingScalar("\xEE\x80\x80"));  // private use
  EXPECT_TRUE(containsNonPrintingScalar("\xFF"));          // not UTF-8
}

}  // namespace
}  // namespace tarnwick
