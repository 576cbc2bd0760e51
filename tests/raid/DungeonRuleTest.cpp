#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "heroes/RunTexts.h"
#include "raid/catalogue/RealmCatalogue.h"
#include "raid/rules/DungeonRule.h"

namespace tarnwick {
namespace {

KeyContext keystroke(std::string key, std::optional<double> gap, int minute = 720) {
  KeyContext context;
  context.key = std::move(key);
  context.secondsSincePrevious = gap;
  context.minuteOfDay = minute;
  return context;
}

KeyContext click(std::optional<double> gap = std::nullopt) {
  KeyContext context;
  context.pointer = PointerStroke{PointerStroke::Kind::click, std::nullopt};
  context.secondsSincePrevious = gap;
  return context;
}

// What a song or pet strike is judged with: only the time of day.
KeyContext clockOnly(int minute) {
  KeyContext context;
  context.minuteOfDay = minute;
  return context;
}

TEST(DungeonRuleTest, EveryRealmHasItsRule) {
  const auto& table = DungeonRule::byRealm();
  EXPECT_EQ(table.size(), 20u);
  for (const auto& realm : RoguelikeDungeon::all()) EXPECT_TRUE(table.contains(realm.id)) << realm.id;

  const struct {
    const char* id;
    DungeonRule rule;
  } spot[] = {
      {"forgotten-catacomb", DungeonRule::hush},  {"fallen-cathedral", DungeonRule::hush},
      {"cursed-tree", DungeonRule::rot},          {"serpent-temple", DungeonRule::rot},
      {"dragons-volcano", DungeonRule::heat},     {"whispering-savanna", DungeonRule::heat},
      {"haunted-moor", DungeonRule::nightfall},   {"the-underdark", DungeonRule::nightfall},
      {"starless-void", DungeonRule::nightfall},
  };
  for (const auto& c : spot) EXPECT_EQ(DungeonRule::ofRealm(c.id), c.rule) << c.id;
  int counts[4] = {};
  for (const auto& [id, rule] : table) ++counts[rule.value()];
  EXPECT_EQ(counts[DungeonRule::hush], 6);
  EXPECT_EQ(counts[DungeonRule::rot], 5);
  EXPECT_EQ(counts[DungeonRule::heat], 5);
  EXPECT_EQ(counts[DungeonRule::nightfall], 4);
}

TEST(DungeonRuleTest, UnknownRealmHasNoRuleButAFoeFromItFightsUnderTheFirstRealms) {
  EXPECT_EQ(DungeonRule::ofRealm("marsh"), std::nullopt);
  EXPECT_EQ(DungeonRule::ofRealm(""), std::nullopt);
  EXPECT_EQ(DungeonRule::ofRealm(RoguelikeDungeon::named("marsh").id), DungeonRule::hush);
}

TEST(DungeonRuleTest, StrokeFactorsAtTheirBoundaries) {
  const struct {
    const char* what;
    DungeonRule rule;
    KeyContext context;
    double factor;
  } cases[] = {
      {"nightfall at 20:00", DungeonRule::nightfall, keystroke("A", 1.0, 1200), 1.25},
      {"nightfall at 5:59", DungeonRule::nightfall, keystroke("A", 1.0, 359), 1.25},
      {"nightfall at midnight", DungeonRule::nightfall, keystroke("A", 1.0, 0), 1.25},
      {"nightfall at 6:00", DungeonRule::nightfall, keystroke("A", 1.0, 360), 1.0},
      {"nightfall at 19:59", DungeonRule::nightfall, keystroke("A", 1.0, 1199), 1.0},
      {"hush at exactly 0.2 s", DungeonRule::hush, keystroke("A", 0.2), 0.85},
      {"hush at 0.21 s", DungeonRule::hush, keystroke("A", 0.21), 1.0},
      {"hush without a previous stroke", DungeonRule::hush, keystroke("A", std::nullopt), 1.0},
      {"hush on a quick click", DungeonRule::hush, click(0.1), 0.85},
      {"heat at 0.2 s", DungeonRule::heat, keystroke("A", 0.2), 1.3},
      {"heat at exactly 0.25 s", DungeonRule::heat, keystroke("A", 0.25), 1.3},
      {"heat at 0.26 s", DungeonRule::heat, keystroke("A", 0.26), 1.0},
      {"rot on E", DungeonRule::rot, keystroke("E", std::nullopt), 1.2},
      {"rot on Y", DungeonRule::rot, keystroke("Y", std::nullopt), 1.0},
      {"rot on a lower-case e", DungeonRule::rot, keystroke("e", std::nullopt), 1.0},
      {"rot on a click", DungeonRule::rot, click(), 1.0},
  };
  for (const auto& c : cases) EXPECT_EQ(c.rule.factor(c.context), c.factor) << c.what;
}

TEST(DungeonRuleTest, HushPauseBonusIsForKeystrokesAfterThreeSeconds) {
  const DungeonRule hush = DungeonRule::hush;
  const KeyContext late = keystroke("A", 5.0);
  EXPECT_EQ(hush.factor(late), 1.0);
  EXPECT_EQ(hush.keystrokeCriticalBonus(late), 0.15);
  EXPECT_EQ(hush.keystrokeCriticalBonus(keystroke("A", 3.0)), 0.15);
  EXPECT_EQ(hush.keystrokeCriticalBonus(keystroke("A", 2.99)), 0.0);
  EXPECT_EQ(hush.keystrokeCriticalBonus(keystroke("A", std::nullopt)), 0.0);  // the first stroke never
  for (DungeonRule other : {DungeonRule::rot, DungeonRule::heat, DungeonRule::nightfall})
    EXPECT_EQ(other.keystrokeCriticalBonus(late), 0.0);
}

TEST(DungeonRuleTest, SongAndPetStrikesFeelOnlyNightfall) {
  for (int minute : {0, 359, 360, 720, 1199, 1200, 1439}) {
    const KeyContext strike = clockOnly(minute);
    EXPECT_EQ(DungeonRule(DungeonRule::hush).factor(strike), 1.0);
    EXPECT_EQ(DungeonRule(DungeonRule::rot).factor(strike), 1.0);
    EXPECT_EQ(DungeonRule(DungeonRule::heat).factor(strike), 1.0);
    EXPECT_EQ(DungeonRule(DungeonRule::hush).keystrokeCriticalBonus(strike), 0.0);
    EXPECT_EQ(DungeonRule(DungeonRule::nightfall).factor(strike), minute >= 1200 || minute < 360 ? 1.25 : 1.0)
        << minute;
  }
}

TEST(DungeonRuleTest, FoeBlowEffects) {
  for (DungeonRule rule : allDungeonRules) {
    EXPECT_EQ(rule.foeBlowFactor(), rule == DungeonRule::rot ? 1.15 : 1.0);
    EXPECT_EQ(rule.blowIntervalDivisor(), rule == DungeonRule::heat ? 1.3 : 1.0);
  }
}

TEST(DungeonRuleTest, Summaries) {
  EXPECT_EQ(DungeonRule(DungeonRule::hush).summary(),
            "Fast strokes (under 0.2s apart) hit 15% softer. The first stroke after a 3s pause has +15% crit chance.");
  EXPECT_EQ(DungeonRule(DungeonRule::rot).summary(), "The enemy's blows hurt 15% more. Vowels hit 20% harder.");
  EXPECT_EQ(DungeonRule(DungeonRule::heat).summary(),
            "Fast strokes (under 0.25s apart) hit 30% harder. The enemy strikes 30% more often.");
  EXPECT_EQ(DungeonRule(DungeonRule::nightfall).summary(), "Between 20:00 and 06:00 every stroke hits 25% harder.");

  // The gaps follow the player's number marks.
  const NumberMarks saved = currentNumberMarks();
  setCurrentNumberMarks(NumberMarks{",", ".", "-"});
  EXPECT_EQ(DungeonRule(DungeonRule::heat).summary(),
            "Fast strokes (under 0,25s apart) hit 30% harder. The enemy strikes 30% more often.");
  setCurrentNumberMarks(saved);
}

}  // namespace
}  // namespace tarnwick
