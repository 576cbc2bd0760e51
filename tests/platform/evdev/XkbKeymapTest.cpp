#include "platform/evdev/XkbKeymap.h"

#include <gtest/gtest.h>
#include <linux/input-event-codes.h>

#include <map>
#include <string>

namespace tarnwick::platform {
namespace {

constexpr uint8_t xkb(unsigned kernelCode) { return static_cast<uint8_t>(kernelCode + 8); }

TEST(XkbKeymap, KeyPositionsTypeThePlayersLayout) {
  struct Case {
    const char* layout;
    unsigned key;  // a US key position
    bool shift;
    KeySym expected;
  };
  const Case cases[] = {
      {"us", KEY_Z, false, 'z'},  {"us", KEY_1, true, '!'},   {"de", KEY_Z, false, 'y'},
      {"de", KEY_Y, false, 'z'},  {"de", KEY_Y, true, 'Z'},   {"fr", KEY_A, false, 'q'},
      {"fr", KEY_Q, false, 'a'},  {"us", KEY_LEFTSHIFT, false, keysym::shiftLeft},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.layout) + " " + std::to_string(c.key));
    const auto keymap = XkbKeymap::create({c.layout, "", "", ""});
    ASSERT_NE(keymap, nullptr);
    EXPECT_EQ(keymap->keysymFor(xkb(c.key), c.shift), c.expected);
  }
}

TEST(XkbKeymap, NumLockChoosesTheKeypadsDigitsAndUnknownLayoutsAreRefused) {
  const auto keymap = XkbKeymap::create({"us", "pc105", "", ""});
  ASSERT_NE(keymap, nullptr);
  EXPECT_EQ(keymap->keysymFor(xkb(KEY_KP1), false), 0xff9cu);  // KP_End
  keymap->setNumLock(true);
  EXPECT_EQ(keymap->keysymFor(xkb(KEY_KP1), false), 0xffb1u);  // KP_1
  EXPECT_EQ(keymap->keysymFor(xkb(KEY_A), true), static_cast<KeySym>('A'));
  EXPECT_EQ(XkbKeymap::create({"no-such-layout", "", "", ""}), nullptr);
}

TEST(XkbKeymap, TheSystemSettingComesFirstThenTheEnvironmentThenUs) {
  const std::map<std::string, std::string> environment = {
      {"XKB_DEFAULT_LAYOUT", "fr"}, {"XKB_DEFAULT_VARIANT", "azerty"}, {"XKB_DEFAULT_OPTIONS", "ctrl:nocaps"}};
  auto read = [&](const char* name) -> const char* {
    const auto it = environment.find(name);
    return it == environment.end() ? nullptr : it->second.c_str();
  };
  auto none = [](const char*) -> const char* { return nullptr; };
  const KeyboardLayout system{"de", "pc105", "nodeadkeys", ""};
  EXPECT_EQ(chooseKeyboardLayout(system, read), system);
  EXPECT_EQ(chooseKeyboardLayout({}, read), (KeyboardLayout{"fr", "", "azerty", "ctrl:nocaps"}));
  // Options without a layout name no layout.
  EXPECT_EQ(chooseKeyboardLayout({"", "pc105", "", "ctrl:nocaps"}, none), (KeyboardLayout{"us", "", "", ""}));
  EXPECT_EQ(chooseKeyboardLayout({}, none), (KeyboardLayout{"us", "", "", ""}));
}

}  // namespace
}  // namespace tarnwick::platform
