#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "heroes/KeyContext.h"

namespace tarnwick {
namespace {

KeyContext stroke(std::optional<std::string> label, bool shift = false, bool control = false, bool option = false,
                  bool command = false) {
  KeyContext context;
  context.key = std::move(label);
  context.shift = shift;
  context.control = control;
  context.option = option;
  context.command = command;
  return context;
}

TEST(StanceKey, LettersReadLowerCaseUnlessShiftedAndControlOrOptionHideTheKey) {
  struct Case {
    KeyContext context;
    std::optional<std::string> expected;
  };
  const Case cases[] = {
      {stroke("W"), "w"},
      {stroke("W", true), "W"},
      {stroke("\u00D6"), "\u00F6"},  // a letter of another layout
      {stroke("Return"), "Return"},
      {stroke("Esc"), "Esc"},
      {stroke(":"), ":"},
      {stroke("\u2190"), "\u2190"},
      {stroke("5"), "5"},
      {stroke("F5"), "F5"},
      {stroke("W", false, false, false, true), "w"},  // Command does not hide the key
      {stroke("W", false, true), std::nullopt},
      {stroke("Esc", false, false, true), std::nullopt},
      {stroke(std::nullopt), std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(c.context.vimKey(), c.expected) << c.context.key.value_or("(none)");
}

TEST(RageReleaseKeyTest, DeleteEscapeAndControlZRelease) {
  EXPECT_EQ(stroke("Delete").rageReleaseKey(), RageReleaseKey::deleteKey);
  EXPECT_EQ(stroke("Del \u2192").rageReleaseKey(), RageReleaseKey::deleteKey);
  EXPECT_EQ(stroke("Esc").rageReleaseKey(), RageReleaseKey::escape);
  // Undo is Ctrl+Z on the desktop; Super+Z belongs to the desktop itself.
  EXPECT_EQ(stroke("Z", false, true).rageReleaseKey(), RageReleaseKey::undo);
  EXPECT_EQ(stroke("Z", true, true).rageReleaseKey(), RageReleaseKey::undo);
  EXPECT_EQ(stroke("Z", false, false, false, true).rageReleaseKey(), std::nullopt);
  EXPECT_EQ(stroke("Z").rageReleaseKey(), std::nullopt);
  EXPECT_EQ(stroke("Y", false, true).rageReleaseKey(), std::nullopt);
  EXPECT_EQ(stroke(std::nullopt).rageReleaseKey(), std::nullopt);
}

}  // namespace
}  // namespace tarnwick
