#include "input/KeyStatistics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/KeyCodes.h"

namespace tarnwick {
namespace {

using Label = std::optional<std::string>;

InputEvent keyDown(uint16_t code, std::string chars = {}, uint64_t flags = 0) {
  InputEvent e;
  e.type = InputEventType::keyDown;
  e.keyCode = code;
  e.charactersIgnoringModifiers = std::move(chars);
  e.modifierFlags = flags;
  return e;
}

InputEvent flagsChanged(uint16_t code, uint64_t flags) {
  InputEvent e;
  e.type = InputEventType::flagsChanged;
  e.keyCode = code;
  e.modifierFlags = flags;
  return e;
}

InputEvent mouseDown(InputEventType type, int button) {
  InputEvent e;
  e.type = type;
  e.buttonNumber = button;
  return e;
}

TEST(KeyLabel, ModifierPressesAreNamedAndReleasesAreNot) {
  using namespace modifier;
  struct Case {
    const char* what;
    InputEvent event;
    Label label;
  };
  const std::vector<Case> cases{
      {"left Shift down", flagsChanged(keycode::shift, shift | leftShift), "Shift"},
      {"left Shift up", flagsChanged(keycode::shift, 0), std::nullopt},
      {"right Shift down while left is held", flagsChanged(keycode::rightShift, shift | leftShift | rightShift),
       "Shift"},
      {"right Shift up while left is held", flagsChanged(keycode::rightShift, shift | leftShift), std::nullopt},
      {"Shift without side bits", flagsChanged(keycode::rightShift, shift), "Shift"},
      {"right Command down", flagsChanged(keycode::rightCommand, command | rightCommand), "Command"},
      {"left Option down", flagsChanged(keycode::option, option | leftOption), "Option"},
      {"right Control down", flagsChanged(keycode::rightControl, control | rightControl), "Control"},
      {"left Control up while right is held", flagsChanged(keycode::control, control | rightControl),
       std::nullopt},
      {"Caps Lock on", flagsChanged(keycode::capsLock, capsLock), "Caps Lock"},
      {"Caps Lock off", flagsChanged(keycode::capsLock, 0), "Caps Lock"},
      {"Fn down", flagsChanged(keycode::function, function), "Fn"},
      {"Fn up", flagsChanged(keycode::function, 0), std::nullopt},
      {"a flags change of another key", flagsChanged(keycode::a, shift), std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(KeyStatistics::keyLabel(c.event), c.label) << c.what;
}

TEST(KeyLabel, KeysAreNamedByCodeOrByTheirCharacter) {
  struct Case {
    const char* what;
    InputEvent event;
    Label label;
  };
  const std::vector<Case> cases{
      {"a", keyDown(keycode::a, "a"), "A"},
      {"A", keyDown(keycode::a, "A", modifier::shift), "A"},
      {"a digit", keyDown(keycode::digit7, "7"), "7"},
      {"a sign", keyDown(keycode::digit1, "!"), "!"},
      {"an accented letter", keyDown(keycode::none, "\xC3\xA9"), "\xC3\x89"},
      {"a decomposed letter is composed", keyDown(keycode::none, "e\xCC\x81"), "\xC3\x89"},
      {"a Cyrillic letter", keyDown(keycode::none, "\xD0\xB6"), "\xD0\x96"},
      {"a dead key types nothing", keyDown(keycode::none, ""), std::nullopt},
      {"Return", keyDown(keycode::returnKey, "\r"), "Return"},
      {"the keypad's Enter", keyDown(keycode::keypadEnter, "\x03"), "Return"},
      {"Tab", keyDown(keycode::tab, "\t"), "Tab"},
      {"Space", keyDown(keycode::space, " "), "Space"},
      {"Delete", keyDown(keycode::deleteKey, "\x7F"), "Delete"},
      {"Escape", keyDown(keycode::escape, "\x1B"), "Esc"},
      {"forward delete", keyDown(keycode::forwardDelete, "\xEF\x9C\xA8"), "Del \xE2\x86\x92"},
      {"Page Up", keyDown(keycode::pageUp), "Page \xE2\x86\x91"},
      {"Page Down", keyDown(keycode::pageDown), "Page \xE2\x86\x93"},
      {"Home", keyDown(keycode::home), "Home"},
      {"End", keyDown(keycode::end), "End"},
      {"left", keyDown(keycode::leftArrow), "\xE2\x86\x90"},
      {"up", keyDown(keycode::upArrow), "\xE2\x86\x91"},
      {"F1", keyDown(keycode::f1, "\xEF\x9C\x84"), "F1"},
      {"F12 (U+F70F)", keyDown(keycode::f12, "\xEF\x9C\x8F"), "F12"},
      {"F13 (U+F710)", keyDown(keycode::f13, "\xEF\x9C\x90"), "F13"},
      {"F35 (U+F726)", keyDown(keycode::none, "\xEF\x9C\xA6"), "F35"},
      {"past the function keys (U+F727)", keyDown(keycode::help, "\xEF\x9C\xA7"), std::nullopt},
      {"another private-use character", keyDown(keycode::none, "\xEE\x80\x80"), std::nullopt},
      {"a control character", keyDown(keycode::none, "\x01"), std::nullopt},
      {"DEL", keyDown(keycode::none, "\x7F"), std::nullopt},
      {"a format character", keyDown(keycode::none, "\xE2\x80\x8D"), std::nullopt},
      {"two characters", keyDown(keycode::none, "ab"), std::nullopt},
      {"not UTF-8", keyDown(keycode::none, "\xC3"), std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(KeyStatistics::keyLabel(c.event), c.label) << c.what;

  EXPECT_EQ(KeyStatistics::keyLabel(mouseDown(InputEventType::leftMouseDown, 0)), std::nullopt);
}

TEST(KeyStatistics, CountsLabelledPressesAndIgnoresTheUnlabelled) {
  KeyStatistics stats;
  int countChanges = 0;
  int lastKeyChanges = 0;
  auto countsSub = stats.counts().observe([&] { ++countChanges; });
  auto lastSub = stats.lastKey().observe([&] { ++lastKeyChanges; });

  const Date t{1000};
  stats.record("A", t);
  stats.record(std::nullopt, t);  // an auto-repeat: nothing at all
  stats.record("A", t.addingSeconds(1));
  stats.record("Shift", t.addingSeconds(2));

  EXPECT_EQ(stats.counts().peek(), (ObservedCounts::Map{{"A", 2}, {"Shift", 1}}));
  EXPECT_EQ(stats.totalPresses().peek(), 3);
  EXPECT_EQ(stats.lastKey().peek(), Label("Shift"));
  EXPECT_EQ(stats.recentPressTimes().size(), 3u);
  EXPECT_EQ(countChanges, 3);
  EXPECT_EQ(lastKeyChanges, 2);  // "A" twice in a row is one change
}

TEST(KeyStatistics, ClicksAreNamedByButton) {
  KeyStatistics stats;
  EXPECT_TRUE(stats.recordClick(mouseDown(InputEventType::leftMouseDown, 0)));
  EXPECT_TRUE(stats.recordClick(mouseDown(InputEventType::rightMouseDown, 1)));
  EXPECT_TRUE(stats.recordClick(mouseDown(InputEventType::otherMouseDown, 2)));
  EXPECT_TRUE(stats.recordClick(mouseDown(InputEventType::otherMouseDown, 3)));
  EXPECT_TRUE(stats.recordClick(mouseDown(InputEventType::otherMouseDown, 3)));
  EXPECT_FALSE(stats.recordClick(keyDown(keycode::a, "a")));
  EXPECT_FALSE(stats.recordClick(mouseDown(InputEventType::scrollWheel, 0)));

  EXPECT_EQ(stats.mouseCounts().peek(),
            (ObservedCounts::Map{{"Left", 1}, {"Right", 1}, {"Middle", 1}, {"Button 4", 2}}));
  EXPECT_EQ(stats.totalClicks().peek(), 5);
  EXPECT_EQ(stats.totalPresses().peek(), 0);
  EXPECT_EQ(stats.lastKey().peek(), std::nullopt);
  EXPECT_TRUE(stats.recentPressTimes().empty());
}

TEST(KeyStatistics, TheLastMinuteExcludesPressesExactlyAMinuteOld) {
  KeyStatistics stats;
  const Date t{5000};
  stats.record("A", t);
  EXPECT_EQ(stats.pressesInLastMinute(t), 1);
  EXPECT_EQ(stats.pressesInLastMinute(t.addingSeconds(59.9)), 1);
  EXPECT_EQ(stats.pressesInLastMinute(t.addingSeconds(60)), 0);
  EXPECT_EQ(stats.pressesInLastMinute(t.addingSeconds(-1)), 0);  // not yet pressed then
}

TEST(KeyStatistics, StalePressTimesAreDroppedOnceTheyAreManyAndHalfTheList) {
  KeyStatistics stats;
  const Date t{0};
  for (int i = 0; i < 600; ++i) stats.record("A", t.addingSeconds(i * 0.05));
  EXPECT_EQ(stats.pressesInLastMinute(t.addingSeconds(30)), 600);

  // A quiet minute, then one press: all 600 are stale, 600 >= 512 and
  // 2 x 600 >= 600, so they go in one step.
  stats.record("A", t.addingSeconds(30 + 61));
  EXPECT_EQ(stats.recentPressTimes().size(), 1u);
  EXPECT_EQ(stats.recentStart(), 0u);
  EXPECT_EQ(stats.totalPresses().peek(), 601);
}

TEST(KeyStatistics, StalePressTimesStayWhileFewOrLessThanHalf) {
  KeyStatistics stats;
  const Date t{0};
  // 511 stale entries: below the threshold, they are skipped, not dropped.
  for (int i = 0; i < 511; ++i) stats.record("A", t);
  stats.record("A", t.addingSeconds(61));
  EXPECT_EQ(stats.recentPressTimes().size(), 512u);
  EXPECT_EQ(stats.recentStart(), 511u);
  EXPECT_EQ(stats.pressesInLastMinute(t.addingSeconds(61)), 1);

  // 600 stale behind 701 fresh ones: more than the threshold, less than half.
  KeyStatistics busy;
  for (int i = 0; i < 600; ++i) busy.record("B", t);
  for (int i = 0; i < 700; ++i) busy.record("B", t.addingSeconds(30));
  busy.record("B", t.addingSeconds(61));
  EXPECT_EQ(busy.recentStart(), 600u);
  EXPECT_EQ(busy.recentPressTimes().size(), 1301u);
  EXPECT_EQ(busy.pressesInLastMinute(t.addingSeconds(61)), 701);
  // Thirty seconds on, 1300 are stale and they are most of the list.
  busy.record("B", t.addingSeconds(91));
  EXPECT_EQ(busy.recentStart(), 0u);
  EXPECT_EQ(busy.recentPressTimes().size(), 2u);
  EXPECT_EQ(busy.pressesInLastMinute(t.addingSeconds(91)), 2);
}

TEST(KeyStatistics, RankingIsByCountThenKeysBeforeButtons) {
  KeyStatistics stats;
  const Date t{0};
  for (int i = 0; i < 3; ++i) {
    stats.record("B", t);
    stats.record("A", t);
    stats.recordClick(mouseDown(InputEventType::leftMouseDown, 0));
  }
  stats.record("Z", t);
  for (int i = 0; i < 4; ++i) stats.recordClick(mouseDown(InputEventType::otherMouseDown, 2));

  const std::vector<KeyTally> expected{
      {"Middle", 4, true}, {"A", 3, false}, {"B", 3, false}, {"Left", 3, true}, {"Z", 1, false}};
  EXPECT_EQ(stats.rankedTallies(), expected);
  EXPECT_EQ(expected[0].id(), "mouse:Middle");
  EXPECT_EQ(expected[1].id(), "key:A");
}

TEST(KeyStatistics, ResetEmptiesEverythingAndTellsObservers) {
  KeyStatistics stats;
  KeyStatistics untouched;
  untouched.resetSession();
  EXPECT_TRUE(untouched.counts().peek().empty());
  EXPECT_TRUE(untouched.rankedTallies().empty());

  stats.record("A", Date{0});
  stats.recordClick(mouseDown(InputEventType::leftMouseDown, 0));
  int changes = 0;
  auto sub = stats.counts().observe([&] { ++changes; });
  stats.resetSession();
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(stats.counts().peek().empty());
  EXPECT_TRUE(stats.mouseCounts().peek().empty());
  EXPECT_EQ(stats.totalPresses().peek(), 0);
  EXPECT_EQ(stats.totalClicks().peek(), 0);
  EXPECT_EQ(stats.lastKey().peek(), std::nullopt);
  EXPECT_TRUE(stats.recentPressTimes().empty());
  EXPECT_EQ(stats.recentStart(), 0u);
  EXPECT_EQ(stats.pressesInLastMinute(Date{1}), 0);
}

}  // namespace
}  // namespace tarnwick
