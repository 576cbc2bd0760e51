#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "common/ScopedNumberMarks.h"
#include "heroes/KeyCondition.h"
#include "heroes/KeyContext.h"
#include "heroes/KeySets.h"
#include "heroes/RunTexts.h"

namespace tarnwick {
namespace {

using KC = KeyCondition;

using tarnwick::testing::ScopedNumberMarks;

// A stroke, built up field by field.
struct Stroke {
  KeyContext context;

  static Stroke key(std::string name) {
    Stroke s;
    s.context.key = std::move(name);
    return s;
  }
  static Stroke click() {
    Stroke s;
    s.context.pointer = PointerStroke{PointerStroke::Kind::click, 0.5};
    return s;
  }
  Stroke& after(std::string previous) {
    context.previousKey = std::move(previous);
    return *this;
  }
  Stroke& gap(double seconds) {
    context.secondsSincePrevious = seconds;
    return *this;
  }
  Stroke& command() { context.command = true; return *this; }
  Stroke& control() { context.control = true; return *this; }
  Stroke& option() { context.option = true; return *this; }
  Stroke& shift() { context.shift = true; return *this; }
  Stroke& allModifiers() { return command().control().option().shift(); }
  Stroke& health(double percent) { context.healthPercent = percent; return *this; }
  Stroke& foe(double percent) { context.foePercent = percent; return *this; }
  Stroke& number(int64_t n) { context.fightStroke = n; return *this; }
  Stroke& minute(int m) { context.minuteOfDay = m; return *this; }
};

struct MatchCase {
  const char* what;
  KeyCondition condition;
  KeyContext context;
  bool expected;
};

void expectMatches(const std::vector<MatchCase>& cases) {
  for (const auto& c : cases) EXPECT_EQ(c.condition.matches(c.context), c.expected) << c.what;
}

std::vector<KeyCondition> everyKeyBoundCondition() {
  return {
      KC::keys({"A", "Space", "Return"}),
      KC::holding(KeyModifier::command),
      KC::holding(KeyModifier::shift),
      KC::afterKey({"Return"}),
      KC::chord({KeyModifier::command, KeyModifier::control}, "S"),
      KC::sequence("G", "G", KeyModifier::shift),
      KC::consonants(), KC::vowels(), KC::homeRow(), KC::topRow(), KC::bottomRow(), KC::digits(),
      KC::arrows(), KC::functionKeys(), KC::punctuation(), KC::modified(),
  };
}

TEST(RulesKeyConditionTest, AStrokeWithoutAKeyMeetsNoKeyCondition) {
  // A click holding every modifier, after Return: the modifiers and the
  // previous key do not make up for the missing key.
  Stroke click = Stroke::click();
  click.allModifiers().after("Return").gap(1);
  for (const auto& condition : everyKeyBoundCondition()) {
    EXPECT_FALSE(condition.matches(click.context)) << condition.phrase();
    EXPECT_FALSE(condition.matches(KeyContext::neutral())) << condition.phrase();
  }
  // ... while the conditions that need no key judge it as usual.
  Stroke fight = Stroke::click();
  fight.gap(0.1).health(20).foe(10).number(3).minute(1300);
  expectMatches({
      {"flowing", KC::flowing(0.25), fight.context, true},
      {"afterPause", KC::afterPause(0.05), fight.context, true},
      {"wounded", KC::wounded(35), fight.context, true},
      {"finishing", KC::finishing(15), fight.context, true},
      {"opening", KC::opening(10), fight.context, true},
      {"clock", KC::clock(1200, 360), fight.context, true},
      {"anyOf of a key group and a health condition", KC::anyOf({KC::vowels(), KC::wounded(35)}), fight.context,
       true},
  });
}

TEST(RulesKeyConditionTest, GapsIncludeTheirBoundaryAndNeedAPreviousStroke) {
  expectMatches({
      {"flowing at its gap", KC::flowing(0.25), Stroke::key("A").gap(0.25).context, true},
      {"flowing just over", KC::flowing(0.25), Stroke::key("A").gap(0.2500001).context, false},
      {"flowing without a gap", KC::flowing(0.25), Stroke::key("A").context, false},
      {"afterPause at its gap", KC::afterPause(2), Stroke::key("A").gap(2).context, true},
      {"afterPause just under", KC::afterPause(2), Stroke::key("A").gap(1.999).context, false},
      {"afterPause without a gap", KC::afterPause(2), Stroke::key("A").context, false},
      {"flowing with a NaN gap bound", KC::flowing(std::numeric_limits<double>::quiet_NaN()),
       Stroke::key("A").gap(0).context, false},
  });
}

TEST(RulesKeyConditionTest, HealthAndOpeningBounds) {
  expectMatches({
      {"wounded at the bound", KC::wounded(35), Stroke::key("A").health(35).context, false},
      {"wounded under it", KC::wounded(35), Stroke::key("A").health(34.9).context, true},
      {"wounded, neutral stroke", KC::wounded(100), KeyContext::neutral(), false},
      {"wounded above 100, neutral stroke", KC::wounded(100.5), KeyContext::neutral(), true},
      {"finishing at the bound", KC::finishing(20), Stroke::key("A").foe(20).context, false},
      {"finishing under it", KC::finishing(20), Stroke::key("A").foe(19.99).context, true},
      {"wounded with a NaN bound", KC::wounded(std::numeric_limits<double>::quiet_NaN()),
       Stroke::key("A").health(1).context, false},
      {"opening before the first stroke", KC::opening(10), Stroke::key("A").number(0).context, false},
      {"opening at the first", KC::opening(10), Stroke::key("A").number(1).context, true},
      {"opening at the last", KC::opening(10), Stroke::key("A").number(10).context, true},
      {"opening after it", KC::opening(10), Stroke::key("A").number(11).context, false},
  });
}

TEST(RulesKeyConditionTest, ClockWindowsWrapPastMidnight) {
  const KeyCondition night = KC::clock(1200, 360);
  const KeyCondition workday = KC::clock(540, 1020);
  const KeyCondition empty = KC::clock(600, 600);
  expectMatches({
      {"night at its start", night, Stroke::key("A").minute(1200).context, true},
      {"night at midnight", night, Stroke::key("A").minute(0).context, true},
      {"night's last minute", night, Stroke::key("A").minute(359).context, true},
      {"night at its end", night, Stroke::key("A").minute(360).context, false},
      {"night at noon", night, Stroke::key("A").minute(720).context, false},
      {"night just before it", night, Stroke::key("A").minute(1199).context, false},
      {"workday at its start", workday, Stroke::key("A").minute(540).context, true},
      {"workday at its end", workday, Stroke::key("A").minute(1020).context, false},
      {"workday before it", workday, Stroke::key("A").minute(539).context, false},
      {"an empty window at its minute", empty, Stroke::key("A").minute(600).context, false},
      {"an empty window elsewhere", empty, Stroke::key("A").minute(0).context, false},
  });
}

TEST(RulesKeyConditionTest, LetterDigitAndArrowGroups) {
  struct GroupCase {
    const char* key;
    bool consonant, vowel, homeRow, topRow, bottomRow, digit, arrow;
  };
  const GroupCase cases[] = {
      {"Y", true, false, false, true, false, false, false},
      {"B", true, false, false, false, true, false, false},
      {"A", false, true, true, false, false, false, false},
      {"E", false, true, false, true, false, false, false},
      {"L", true, false, true, false, false, false, false},
      {"M", true, false, false, false, true, false, false},
      {"a", false, false, false, false, false, false, false},  // names arrive as capitals
      {"\u00C9", false, false, false, false, false, false, false},  // É, not ASCII
      {"1", false, false, false, false, false, true, false},
      {"0", false, false, false, false, false, true, false},
      {"Space", false, false, false, false, false, false, false},
      {"AE", false, false, false, false, false, false, false},
      {"←", false, false, false, false, false, false, true},
      {"↓", false, false, false, false, false, false, true},
      {"Page ↑", false, false, false, false, false, false, false},
  };
  for (const auto& c : cases) {
    const KeyContext context = Stroke::key(c.key).context;
    EXPECT_EQ(KC::consonants().matches(context), c.consonant) << c.key;
    EXPECT_EQ(KC::vowels().matches(context), c.vowel) << c.key;
    EXPECT_EQ(KC::homeRow().matches(context), c.homeRow) << c.key;
    EXPECT_EQ(KC::topRow().matches(context), c.topRow) << c.key;
    EXPECT_EQ(KC::bottomRow().matches(context), c.bottomRow) << c.key;
    EXPECT_EQ(KC::digits().matches(context), c.digit) << c.key;
    EXPECT_EQ(KC::arrows().matches(context), c.arrow) << c.key;
  }
  EXPECT_EQ(vowelKeys().size(), 5u);
  EXPECT_EQ(homeRowKeys().size(), 9u);
  EXPECT_EQ(topRowKeys().size(), 10u);
  EXPECT_EQ(bottomRowKeys().size(), 7u);
  EXPECT_EQ(digitKeys().size(), 10u);
  EXPECT_EQ(arrowKeys().size(), 4u);
}

TEST(RulesKeyConditionTest, FunctionKeysPunctuationAndModifiers) {
  struct NameCase {
    const char* key;
    bool functionKey, punctuation;
  };
  const NameCase cases[] = {
      {"F1", true, false},   {"F12", true, false},  {"F20", true, false},    {"F", false, false},
      {"Fn", false, false},  {"F1a", false, false}, {"f1", false, false},    {"!", false, true},
      {"/", false, true},    {"~", false, true},    {"\x7F", false, true},   {"A", false, false},
      {"7", false, false},   {"Space", false, false}, {"Del →", false, false}, {"\u00A7", false, false},
  };
  for (const auto& c : cases) {
    const KeyContext context = Stroke::key(c.key).context;
    EXPECT_EQ(KC::functionKeys().matches(context), c.functionKey) << c.key;
    EXPECT_EQ(KC::punctuation().matches(context), c.punctuation) << c.key;
  }
  expectMatches({
      {"modified without a modifier", KC::modified(), Stroke::key("A").context, false},
      {"modified with shift", KC::modified(), Stroke::key("A").shift().context, true},
      {"modified with option", KC::modified(), Stroke::key("A").option().context, true},
      {"holding command with command", KC::holding(KeyModifier::command), Stroke::key("S").command().context, true},
      {"holding command with control", KC::holding(KeyModifier::command), Stroke::key("S").control().context,
       false},
      {"holding shift with shift", KC::holding(KeyModifier::shift), Stroke::key("A").shift().context, true},
  });
}

TEST(RulesKeyConditionTest, KeyListsChordsAndSequences) {
  const KeyCondition deleteKeys = KC::keys({"Delete", "Del →"});
  const KeyCondition save = KC::chord({KeyModifier::command, KeyModifier::control}, "S");
  const KeyCondition shiftGG = KC::sequence("G", "G", KeyModifier::shift);
  expectMatches({
      {"keys: forward delete", deleteKeys, Stroke::key("Del →").context, true},
      {"keys: backspace", deleteKeys, Stroke::key("Delete").context, true},
      {"keys: another key", deleteKeys, Stroke::key("D").context, false},
      {"keys never fold case", KC::keys({"a"}), Stroke::key("A").context, false},
      {"keys: an empty list", KC::keys({}), Stroke::key("A").context, false},
      {"afterKey on the first stroke", KC::afterKey({"Return"}), Stroke::key("A").context, false},
      {"afterKey after Return", KC::afterKey({"Return", "Tab"}), Stroke::key("A").after("Return").context, true},
      {"afterKey after another key", KC::afterKey({"Return"}), Stroke::key("A").after("B").context, false},
      {"chord with one of its modifiers", save, Stroke::key("S").control().context, true},
      {"chord without a modifier", save, Stroke::key("S").context, false},
      {"chord with another modifier", save, Stroke::key("S").option().context, false},
      {"chord on another key", save, Stroke::key("D").command().context, false},
      {"chord with no modifiers listed", KC::chord({}, "S"), Stroke::key("S").allModifiers().context, false},
      {"sequence in full", shiftGG, Stroke::key("G").after("G").shift().context, true},
      {"sequence on the first stroke", shiftGG, Stroke::key("G").shift().context, false},
      {"sequence without its modifier", shiftGG, Stroke::key("G").after("G").context, false},
      {"sequence after another key", shiftGG, Stroke::key("G").after("H").shift().context, false},
  });
}

TEST(RulesKeyConditionTest, AnyOfMeetsWhenSomeMemberDoes) {
  const KeyCondition vowelsOrDigits = KC::anyOf({KC::vowels(), KC::digits()});
  expectMatches({
      {"first member", vowelsOrDigits, Stroke::key("E").context, true},
      {"second member", vowelsOrDigits, Stroke::key("7").context, true},
      {"neither", vowelsOrDigits, Stroke::key("B").context, false},
      {"empty", KC::anyOf({}), Stroke::key("E").context, false},
      {"nested", KC::anyOf({KC::anyOf({KC::arrows()}), KC::modified()}), Stroke::key("→").context, true},
  });
}

TEST(RulesKeyConditionTest, PhrasesAndSummaries) {
  ScopedNumberMarks english(enUSNumberMarks());
  const struct {
    KeyCondition condition;
    const char* phrase;
    const char* summary;
  } cases[] = {
      {KC::keys({"Space"}), "Space", "on Space"},
      {KC::keys({"Delete", "Del →"}), "Delete / Del →", "on Delete / Del →"},
      {KC::holding(KeyModifier::command), "Super shortcuts", "on Super shortcuts"},
      {KC::holding(KeyModifier::control), "Ctrl shortcuts", "on Ctrl shortcuts"},
      {KC::holding(KeyModifier::option), "Alt shortcuts", "on Alt shortcuts"},
      {KC::holding(KeyModifier::shift), "capitals (Shift)", "on capitals (Shift)"},
      {KC::afterKey({"Return", "Tab"}), "the key after Return / Tab", "on the key after Return / Tab"},
      {KC::chord({KeyModifier::command, KeyModifier::option}, "S"), "Super or Alt + S", "on Super or Alt + S"},
      {KC::sequence("G", "G", KeyModifier::shift), "Shift+G right after G", "on Shift+G right after G"},
      {KC::flowing(0.25), "fast typing (keys under 0.25s apart)", "on fast typing (keys under 0.25s apart)"},
      {KC::flowing(0.4), "fast typing (keys under 0.4s apart)", "on fast typing (keys under 0.4s apart)"},
      {KC::afterPause(2), "the first key after a 2s pause", "on the first key after a 2s pause"},
      {KC::wounded(35.9), "while you are below 35% health", "while you are below 35% health"},
      {KC::finishing(20), "while the enemy is below 20% health", "while the enemy is below 20% health"},
      {KC::opening(10), "the first 10 keys of each fight", "on the first 10 keys of each fight"},
      {KC::clock(1200, 360), "from 20:00 to 6:00", "from 20:00 to 6:00"},
      {KC::clock(540, 1020), "from 9:00 to 17:00", "from 9:00 to 17:00"},
      {KC::anyOf({}), "", ""},
      {KC::anyOf({KC::vowels()}), "vowels", "on vowels"},
      {KC::anyOf({KC::vowels(), KC::digits(), KC::arrows()}), "vowels, number keys or arrow keys",
       "on vowels, number keys or arrow keys"},
      {KC::anyOf({KC::clock(360, 540), KC::clock(1200, 1320)}), "from 6:00 to 9:00 or from 20:00 to 22:00",
       "from 6:00 to 9:00 or from 20:00 to 22:00"},
      {KC::anyOf({KC::clock(360, 540), KC::vowels()}), "from 6:00 to 9:00 or vowels",
       "on from 6:00 to 9:00 or vowels"},
      {KC::anyOf({KC::wounded(50), KC::vowels()}), "while you are below 50% health or vowels",
       "on while you are below 50% health or vowels"},
      {KC::consonants(), "consonants", "on consonants"},
      {KC::vowels(), "vowels", "on vowels"},
      {KC::homeRow(), "home-row letters", "on home-row letters"},
      {KC::topRow(), "top-row letters", "on top-row letters"},
      {KC::bottomRow(), "bottom-row letters", "on bottom-row letters"},
      {KC::digits(), "number keys", "on number keys"},
      {KC::arrows(), "arrow keys", "on arrow keys"},
      {KC::functionKeys(), "function keys", "on function keys"},
      {KC::punctuation(), "punctuation", "on punctuation"},
      {KC::modified(), "capitals and shortcuts", "on capitals and shortcuts"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.condition.phrase(), c.phrase);
    EXPECT_EQ(c.condition.summary(), c.summary);
  }
}

TEST(RulesKeyConditionTest, GapsAreWrittenInThePlayersLocale) {
  ScopedNumberMarks german({",", ".", "-"});
  EXPECT_EQ(KC::flowing(0.25).phrase(), "fast typing (keys under 0,25s apart)");
  EXPECT_EQ(KC::afterPause(3).phrase(), "the first key after a 3s pause");
}

TEST(RulesKeyConditionTest, Categories) {
  const struct {
    KeyCondition condition;
    ItemCategory category;
  } cases[] = {
      {KC::flowing(0.2), ItemCategory::tempo},
      {KC::afterPause(3), ItemCategory::tempo},
      {KC::opening(10), ItemCategory::tempo},
      {KC::clock(0, 60), ItemCategory::tempo},
      {KC::wounded(35), ItemCategory::power},
      {KC::finishing(20), ItemCategory::power},
      {KC::keys({"Space"}), ItemCategory::typing},
      {KC::holding(KeyModifier::shift), ItemCategory::typing},
      {KC::sequence("G", "G", KeyModifier::shift), ItemCategory::typing},
      {KC::vowels(), ItemCategory::typing},
      {KC::modified(), ItemCategory::typing},
      {KC::anyOf({}), ItemCategory::typing},
      {KC::anyOf({KC::wounded(50), KC::vowels()}), ItemCategory::power},
      {KC::anyOf({KC::anyOf({KC::clock(0, 60)}), KC::wounded(50)}), ItemCategory::tempo},
  };
  for (const auto& c : cases) EXPECT_EQ(c.condition.category(), c.category) << c.condition.phrase();
}

TEST(RulesKeyConditionTest, EqualityIsStructuralAndOrdered) {
  EXPECT_EQ(KC::anyOf({KC::vowels(), KC::digits()}), KC::anyOf({KC::vowels(), KC::digits()}));
  EXPECT_NE(KC::anyOf({KC::vowels(), KC::digits()}), KC::anyOf({KC::digits(), KC::vowels()}));
  EXPECT_NE(KC::keys({"A", "B"}), KC::keys({"B", "A"}));
  EXPECT_NE(KC::keys({"A"}), KC::afterKey({"A"}));
  EXPECT_NE(KC::wounded(35), KC::finishing(35));
  EXPECT_EQ(KC::flowing(0.25), KC::flowing(0.25));
  EXPECT_NE(KC::flowing(0.25), KC::flowing(0.2));
  EXPECT_NE(KC::clock(1200, 360), KC::clock(360, 1200));
  EXPECT_NE(KC::sequence("G", "G", KeyModifier::shift), KC::sequence("G", "G", KeyModifier::command));
  EXPECT_EQ(KC::vowels(), KeyCondition(KC::Vowels{}));
}

TEST(RulesKeyConditionTest, TheNeutralContextIsNoStrokeAtNoon) {
  const KeyContext& neutral = KeyContext::neutral();
  EXPECT_FALSE(neutral.key);
  EXPECT_FALSE(neutral.pointer);
  EXPECT_FALSE(neutral.command || neutral.control || neutral.option || neutral.shift);
  EXPECT_FALSE(neutral.previousKey);
  EXPECT_FALSE(neutral.secondsSincePrevious);
  EXPECT_EQ(neutral.minuteOfDay, 720);
  EXPECT_EQ(neutral.healthPercent, 100);
  EXPECT_EQ(neutral.foePercent, 100);
  EXPECT_EQ(neutral.fightStroke, 0);
  EXPECT_EQ(neutral, KeyContext{});
  KeyContext click = neutral;
  click.pointer = PointerStroke{PointerStroke::Kind::click, std::nullopt};
  EXPECT_NE(click, neutral);
  KeyContext scroll = click;
  scroll.pointer->kind = PointerStroke::Kind::scroll;
  EXPECT_NE(click, scroll);
}

}  // namespace
}  // namespace tarnwick
