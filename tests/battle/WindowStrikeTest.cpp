#include <gtest/gtest.h>

#include "battle/WindowStrike.h"
#include "input/KeyCodes.h"
#include "input/KeyStatistics.h"

namespace tarnwick::battle {
namespace {

InputEvent spaceDown() {
  InputEvent e;
  e.type = InputEventType::keyDown;
  e.keyCode = keycode::space;
  e.charactersIgnoringModifiers = " ";
  return e;
}

TEST(WindowStrike, AKeyDownCarriesItsRepeatLabelAndModifiers) {
  InputEvent held = spaceDown();
  held.isARepeat = true;
  held.postedByProcess = true;
  held.modifierFlags = modifier::option;
  AttackCall call = windowStrikeCall(held, 12.5);
  EXPECT_TRUE(call.isAutoRepeat);
  EXPECT_EQ(call.keyLabel, KeyStatistics::keyLabel(held));
  EXPECT_TRUE(call.keyLabel.has_value());
  EXPECT_TRUE(call.postedByProcess);
  EXPECT_TRUE(call.shortcut);
  EXPECT_DOUBLE_EQ(call.uptime, 12.5);
  InputEvent shifted = spaceDown();
  shifted.modifierFlags = modifier::shift;
  EXPECT_FALSE(windowStrikeCall(shifted, 0).shortcut);
}

TEST(WindowStrike, AClickOrNoEventGivesABareStroke) {
  InputEvent click;
  click.type = InputEventType::leftMouseDown;
  click.modifierFlags = modifier::control;
  click.isARepeat = true;  // never read for a click
  click.postedByProcess = true;
  EXPECT_EQ(windowStrikeCall(click, 3), (AttackCall{false, std::nullopt, true, false, 3}));
  EXPECT_EQ(windowStrikeCall(std::nullopt, 4), (AttackCall{false, std::nullopt, false, false, 4}));
}

}  // namespace
}  // namespace tarnwick::battle
