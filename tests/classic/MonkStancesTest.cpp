#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "classic/ClassTestSupport.h"
#include "classic/ClassicHero.h"
#include "heroes/ClassMechanics.h"

namespace tarnwick {
namespace {

using classtest::click;
using classtest::key;
using classtest::scroll;
using classtest::typedKey;

// A monk fighting one script of keys.
class MonkStancesTest : public ::testing::Test {
 protected:
  ClassicHero monk{"monk"};
  const Stances& kit = *RoguelikeHero::lookup("monk").stances;

  // Types the space-separated tokens (see `typedKey`) and returns the sum of
  // the steps: the last factor, all kata hits and all heal.
  StanceStep type(const std::string& tokens) {
    std::istringstream words(tokens);
    StanceStep total{1, 0, 0};
    for (std::string token; words >> token;) {
      const StanceStep step = monk.applyStances(typedKey(token), kit);
      total.factor = step.factor;
      total.kataHits += step.kataHits;
      total.heal += step.heal;
    }
    return total;
  }

  // Types a script from a fresh normal stance; returns the hits of its katas.
  double katas(const std::string& tokens) { return fromNormal(tokens).kataHits; }
  // The same script from a fresh normal stance; returns what it mended.
  double monkHealOf(const std::string& tokens) { return fromNormal(tokens).heal; }

  StanceStep fromNormal(const std::string& tokens) {
    monk = ClassicHero("monk");
    type("Esc");
    return type(tokens);
  }
};

TEST_F(MonkStancesTest, InsertModeIsWeakUntilEscAndNormalModeHitsInFull) {
  EXPECT_EQ(type("a b Return").factor, 0.4);
  EXPECT_EQ(monk.applyStances(click(), kit).factor, 0.4);
  EXPECT_EQ(monk.vimMode, std::nullopt);
  EXPECT_EQ(type("Esc").factor, 1);
  EXPECT_EQ(monk.vimMode, Stances::Mode::normal);
  EXPECT_EQ(type("x Return").factor, 1);
  EXPECT_EQ(monk.applyStances(scroll(), kit).factor, 1);
  EXPECT_EQ(monk.vimMode, Stances::Mode::normal);
}

TEST_F(MonkStancesTest, AKeyWithControlOrOptionIsTreatedLikeAPointerStroke) {
  KeyContext controlD = key("D");
  controlD.control = true;
  EXPECT_EQ(monk.applyStances(controlD, kit).factor, 0.4);
  type("Esc");
  KeyContext optionEsc = key("Esc");
  optionEsc.option = true;
  type("d");
  EXPECT_EQ(monk.applyStances(optionEsc, kit), (StanceStep{1, 0, 0}));
  EXPECT_EQ(monk.vimOperator, "d");  // nothing was dropped
}

TEST_F(MonkStancesTest, OperatorsWithTheirMotionsFireKatas) {
  struct Case {
    const char* keys;
    double hits;
  };
  const Case cases[] = {
      {"d w", 10},                      // operator and motion
      {"d i w", 10},                    // a text object
      {"c a W", 10},                    // a shifted W is a motion too
      {"d d", 10},                      // the operator doubled
      {"d x", 0},                       // the operator is dropped and x does nothing
      {"3 d w", 30},                    // a count before
      {"d 3 w", 30},                    // a count after the operator
      {"2 0 d d", 90},                  // a count of 20 counts as 9
      {"0", 0},                         // no count: a lone motion
      {"d 0", 10},                      // behind an operator "0" is a motion
      {"y ←", 10},                      // arrows are motions
      {"d c w", 10},                    // "c" replaces the pending "d"
      {"9 9 9 > >", 90},                // counts stop at 99, katas at 9
      {"v h h h h d", 20},              // a selection of four motions
      {"v h h h h h h h h h h x", 30},  // more than eight motions count as eight
      {"v d", 10},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(katas(c.keys), c.hits) << c.keys;
}

TEST_F(MonkStancesTest, PendingStateBetweenKeys) {
  katas("d c");
  EXPECT_EQ(monk.vimOperator, "c");
  type("3");
  EXPECT_EQ(monk.pendingKata(), "3c");
  type("i");
  EXPECT_EQ(monk.pendingKata(), "3c\u2026");
  EXPECT_EQ(monk.vimTextObject, true);

  katas("2 0 d");
  EXPECT_EQ(monk.vimCount, 20);
  EXPECT_EQ(monk.vimOperator, "d");
}

TEST_F(MonkStancesTest, ChangeFiresTheKataAndGoesBackToInsertMode) {
  EXPECT_DOUBLE_EQ(katas("d w d w c w"), 10 + 11.5 + 13);
  EXPECT_EQ(monk.vimMode, Stances::Mode::insert);
  EXPECT_EQ(monk.vimFlow, 0);
  EXPECT_EQ(type("w").factor, 0.4);
}

TEST_F(MonkStancesTest, FlowBuildsUpToItsCapAndStopsInInsertMode) {
  katas("");
  const double expected[] = {10, 11.5, 13, 14.5, 16, 17.5, 17.5};
  for (double hits : expected) EXPECT_DOUBLE_EQ(type("d w").kataHits, hits);
  EXPECT_EQ(monk.vimFlow, 7);
  EXPECT_EQ(monk.currentFlow(), 5);
  type("i Esc");
  EXPECT_EQ(monk.vimFlow, 0);
  EXPECT_EQ(type("d w").kataHits, 10);
}

TEST_F(MonkStancesTest, TheDotReplaysTheLastKataWithTheCurrentFlow) {
  EXPECT_EQ(katas(". x"), 0);
  EXPECT_DOUBLE_EQ(katas("3 d w ."), 30 + 30 * 1.15);
  EXPECT_EQ(monk.vimLastKata, 30);
  EXPECT_EQ(monk.vimFlow, 2);
  EXPECT_DOUBLE_EQ(katas("v h h d ."), 15 + 15 * 1.15);
}

TEST_F(MonkStancesTest, VisualModeWidensTheKataThatEndsIt) {
  katas("v h h");
  EXPECT_EQ(monk.vimMode, Stances::Mode::visual);
  EXPECT_EQ(monk.vimSelection, 2);
  type("Esc");
  EXPECT_EQ(monk.vimMode, Stances::Mode::normal);
  EXPECT_EQ(monk.vimSelection, std::nullopt);
  EXPECT_EQ(monk.vimFlow, std::nullopt);

  katas("V j c");
  EXPECT_EQ(monk.vimMode, Stances::Mode::insert);
  katas("v j i q y");
  EXPECT_EQ(monk.vimMode, Stances::Mode::normal);
  EXPECT_EQ(monk.vimLastKata, 12.5);
}

TEST_F(MonkStancesTest, WriteThenReturnMendsAndNothingElseDoes) {
  struct Case {
    const char* keys;
    double heal;
  };
  const Case cases[] = {
      {": w \u23CE", 3}, {": w q \u23CE", 3},   {": x \u23CE", 0},   {": x w \u23CE", 0},
      {": W \u23CE", 0},                                              // Shift-W is another command
      {": \u23CE", 0},   {": w Esc \u23CE", 0}, {"d : w \u23CE", 3},  // ":" drops the pending operator and opens the
                                                                      // line
  };
  for (const Case& c : cases) EXPECT_EQ(monkHealOf(c.keys), c.heal) << c.keys;
  katas(": w Esc");
  EXPECT_EQ(monk.vimMode, Stances::Mode::normal);
  katas(": w \u23CE");
  EXPECT_EQ(monk.vimMode, Stances::Mode::normal);
  EXPECT_EQ(monk.vimCommandLine, std::nullopt);
}

TEST_F(MonkStancesTest, TheCommandLineKeepsNoMoreThanItsFirstCharacter) {
  katas(": s e c r e t Space \u2190");
  EXPECT_EQ(monk.vimMode, Stances::Mode::command);
  EXPECT_EQ(monk.vimCommandLine, "s");
  katas(": Space Tab w");
  EXPECT_EQ(monk.vimCommandLine, "w");
  katas(":");
  EXPECT_EQ(monk.vimCommandLine, "");
}

TEST_F(MonkStancesTest, ThroughTheClassStepAKataIsExtraDamageAndTheMendIsHeal) {
  const double base = 6;
  EXPECT_EQ(monk.applyClassKits(key("A"), base), (ClassStrokeYield{0.4, 0, 0, 0}));
  monk.applyClassKits(key("Esc"), base);
  monk.applyClassKits(typedKey("2"), base);
  monk.applyClassKits(typedKey("0"), base);
  monk.applyClassKits(typedKey("d"), base);
  EXPECT_EQ(monk.applyClassKits(typedKey("d"), base), (ClassStrokeYield{1, 9 * 10 * base, 0, 0}));
  monk.applyClassKits(typedKey(":"), base);
  monk.applyClassKits(typedKey("w"), base);
  EXPECT_EQ(monk.applyClassKits(typedKey("\u23CE"), base), (ClassStrokeYield{1, 0, 0, 3}));
}

}  // namespace
}  // namespace tarnwick
