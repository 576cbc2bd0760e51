#include "input/KeysymTranslation.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "input/KeyCodes.h"
#include "input/X11KeysymTable.h"

namespace tarnwick {
namespace {

TEST(KeysymTranslation, KeyCodesOfTheKeysTheGameNames) {
  const std::vector<std::pair<KeySym, uint16_t>> cases{
      {0xff0d, keycode::returnKey},   {0xff8d, keycode::keypadEnter}, {0xff09, keycode::tab},
      {keysym::isoLeftTab, keycode::tab}, {' ', keycode::space},       {0xff08, keycode::deleteKey},
      {0xff1b, keycode::escape},      {0xffff, keycode::forwardDelete}, {0xff50, keycode::home},
      {0xff55, keycode::pageUp},      {0xff56, keycode::pageDown},    {0xff57, keycode::end},
      {0xff51, keycode::leftArrow},   {0xff53, keycode::rightArrow},  {0xff54, keycode::downArrow},
      {0xff52, keycode::upArrow},     {0xff96, keycode::leftArrow},   {0xffbe, keycode::f1},
      {0xffca, keycode::f13},         {0xffd1, keycode::f20},         {0xffd2, keycode::none},
      {'a', keycode::a},              {'A', keycode::a},              {'q', keycode::q},
      {'!', keycode::digit1},         {'0', keycode::digit0},         {0xffb7, keycode::keypad7},
      {keysym::shiftRight, keycode::rightShift}, {keysym::superLeft, keycode::command},
      {keysym::superRight, keycode::rightCommand}, {keysym::altRight, keycode::rightOption},
      {keysym::controlRight, keycode::rightControl}, {keysym::capsLock, keycode::capsLock},
      {keysym::fn, keycode::function}, {0x6c1, keycode::none},        {0x1008ff13, keycode::none},
  };
  for (const auto& [sym, code] : cases) EXPECT_EQ(keyCodeForKeysym(sym), code) << std::hex << sym;
}

TEST(KeysymTranslation, CharactersOfKeys) {
  const auto chars = [](KeySym sym) {
    std::string out = "stale";
    charactersForKeysym(sym, out);
    return out;
  };
  EXPECT_EQ(chars('a'), "a");
  EXPECT_EQ(chars(0xe9), "\xC3\xA9");          // eacute, Latin-1
  EXPECT_EQ(chars(0x1000439), "\xD0\xB9");     // a Unicode keysym
  EXPECT_EQ(chars(0x6c1), "\xD0\xB0");         // Cyrillic_a, from the legacy table
  EXPECT_EQ(chars(0xff0d), "\r");
  EXPECT_EQ(chars(0xff8d), "\x03");
  EXPECT_EQ(chars(0xff08), "\x7F");
  EXPECT_EQ(chars(keysym::isoLeftTab), "\t");
  EXPECT_EQ(chars(0xffb5), "5");               // KP_5
  EXPECT_EQ(chars(0xffab), "+");               // KP_Add
  EXPECT_EQ(chars(0xffbe), "\xEF\x9C\x84");    // F1 is U+F704
  EXPECT_EQ(chars(0xffca), "\xEF\x9C\x90");    // F13 is U+F710
  EXPECT_EQ(chars(0xffe0), "\xEF\x9C\xA6");    // F35 is U+F726
  EXPECT_EQ(chars(0xff52), "\xEF\x9C\x80");    // Up is U+F700
  EXPECT_EQ(chars(keysym::shiftLeft), "");
  EXPECT_EQ(chars(0xfe51), "");                // dead_acute
  EXPECT_EQ(chars(0x1008ff13), "");            // a media key
  EXPECT_EQ(chars(kNoSymbol), "");
}

TEST(KeysymTranslation, TheLegacyTableIsSortedAndHoldsEveryBlock) {
  const auto table = x11::legacyKeysymScalars();
  EXPECT_EQ(table.size(), 722u);
  for (std::size_t i = 1; i < table.size(); ++i) ASSERT_LT(table[i - 1].keysym, table[i].keysym);
  const std::vector<std::pair<KeySym, char32_t>> spots{
      {0x1a1, 0x0104},  // Aogonek, the first
      {0x4b1, 0x30A2},  // kana_A
      {0x5c7, 0x0627},  // Arabic_alef
      {0x6d6, 0x0436},  // Cyrillic_zhe
      {0x7d9, 0x03A9},  // Greek_OMEGA
      {0xce0, 0x05D0},  // hebrew_aleph
      {0xda1, 0x0E01},  // Thai_kokai
      {0x13bc, 0x0152}, // OE
      {0x20ac, 0x20AC}, // EuroSign, the last
  };
  for (const auto& [sym, scalar] : spots) EXPECT_EQ(scalarForKeysym(sym), scalar) << std::hex << sym;
  EXPECT_EQ(scalarForKeysym(0x1a0), 0u);
  EXPECT_EQ(scalarForKeysym(0x1000000 + 0xD800), 0u);  // a surrogate is no scalar
}

}  // namespace
}  // namespace tarnwick
