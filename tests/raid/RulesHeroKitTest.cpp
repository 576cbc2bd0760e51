#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ScopedNumberMarks.h"
#include "heroes/HeroClassKits.h"
#include "heroes/RoguelikeHero.h"
#include "heroes/RunTexts.h"
#include "support/Json.h"

namespace tarnwick {
namespace {

using Lines = std::vector<std::string>;

using tarnwick::testing::ScopedNumberMarks;

class RulesHeroKitTest : public ::testing::Test {
 protected:
  ScopedNumberMarks english_{enUSNumberMarks()};
  const RoguelikeHero& hero(const char* id) { return RoguelikeHero::lookup(id); }
};

TEST_F(RulesHeroKitTest, TheRosterKitsReadWordForWord) {
  EXPECT_EQ(hero("knight").chivalry->lines(),
            (Lines{"Resolve: +3% damage every 1,000 strokes of a fight, up to +30%; halved below 30% health",
                   "Measured blow: 1 hit for every 5 strokes of the line, up to 12 hits"}));
  EXPECT_EQ(hero("archer").marksmanship->lines(),
            (Lines{"Aim: +0.4% crit chance per stroke this fight, up to +20%; Delete takes 6% back",
                   "Long shot: crits ×4 while the enemy is above 75% health"}));
  EXPECT_EQ(hero("lightbringer").daylight->lines(),
            (Lines{"Sun: peaks at 12:00; \u221250% after 15:00",
                   "Light: 1 per daytime stroke; after 15:00 each stroke spends one to skip the \u221250%; fades at "
                   "dawn"}));
  EXPECT_EQ(hero("monk").stances->lines(),
            (Lines{"Insert mode: strokes deal only 40%; Esc switches to normal mode",
                   "Normal mode: every key hits in full; an operator with its motion (dw, ciw, dd) is a kata, a burst "
                   "worth 10 hits, times a count typed before it (3dd: 30, up to ×9); i, a, o or c go back to insert "
                   "mode",
                   "Flow: each kata adds +15% to the katas after it, up to +75%, until you go back to insert mode; . "
                   "repeats the last kata",
                   "Visual: v starts a selection; each motion adds +25% to the kata of the operator that ends it (up "
                   "to 8 motions)",
                   "Save: :w then Return mends 3 health",
                   "Meditation: outside insert mode the enemy's blows come 50% further apart"}));
  EXPECT_EQ(hero("wizard").arcane->lines(),
            (Lines{"Spells: a click hits ×5, a scroll ×4, a pinch, rotate or swipe ×7; each kind full again 5s, 4s "
                   "and 8s after its last",
                   "Charge: full after 40s of silence, a burst of up to 20 hits on the next spell",
                   "Typing: keys hit at 75% and spill 50% of the charge"}));
  EXPECT_EQ(hero("evoker").evocation->lines(),
            (Lines{"Swap: a burst of 25 hits; re-arms after 60 strokes",
                   "New door: ×2 on the first burst in each window of a fight"}));
  EXPECT_EQ(hero("barbarian").fury->lines(),
            (Lines{"Rage: +1 per stroke, up to 30", "Smash: 0.5 hits per point of rage (15 when full)"}));
  EXPECT_EQ(hero("engineer").flame->lines(),
            (Lines{"Heat: strokes deal 60% cold, up to 180% hot; pauses over 2s cool it",
                   "Gout: 28 hits, about every 60 strokes of steady typing"}));
  EXPECT_EQ(hero("bard").ballad->lines(),
            (Lines{"Lute: typed strokes deal 80%",
                   "Song: on a call the enemy strikes 5× slower; after 60s you sing 50 hits a minute, healing as "
                   "typing would",
                   "Encore: after a call, 25 strokes per call minute hit ×2.5 (750 for a 30-minute call)"}));
}

TEST_F(RulesHeroKitTest, ConditionalLinesAreEmptyWhenTheirConditionFails) {
  Stances plain = *hero("monk").stances;
  plain.saveHeal = 0;
  plain.meditation = 1;
  const Lines lines = plain.lines();
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[4], "");
  EXPECT_EQ(lines[5], "");

  Chivalry steadfast = *hero("knight").chivalry;
  steadfast.woundKeep = 1;
  EXPECT_EQ(steadfast.lines()[0], "Resolve: +3% damage every 1,000 strokes of a fight, up to +30%");
}

TEST_F(RulesHeroKitTest, NumberFormsOfTheLines) {
  Stances stances = *hero("monk").stances;
  stances.insertShare = 0.125;  // P: halves away from zero
  EXPECT_EQ(stances.lines()[0], "Insert mode: strokes deal only 13%; Esc switches to normal mode");

  Marksmanship aim = *hero("archer").marksmanship;
  aim.longShotMultiplier = 4.9;  // T: the fraction is dropped
  aim.longShotAbove = 50.5;
  EXPECT_EQ(aim.lines()[1], "Long shot: crits ×4 while the enemy is above 50% health");

  Fury fury = *hero("barbarian").fury;
  fury.capacity = 42;  // raised by a run's power sheet
  EXPECT_EQ(fury.lines()[0], "Rage: +1 per stroke, up to 42");
  fury.gain = 1.25;  // N: the tie keeps the even tenth
  EXPECT_EQ(fury.lines()[0], "Rage: +1.2 per stroke, up to 42");

  Flamecraft burner = *hero("engineer").flame;
  burner.gain = 1.5;  // 60 / 1.5 = 40 strokes
  EXPECT_EQ(burner.lines()[1], "Gout: 28 hits, about every 40 strokes of steady typing");
  burner.gain = 7;  // ceil(60 / 7) = 9
  EXPECT_EQ(burner.lines()[1], "Gout: 28 hits, about every 9 strokes of steady typing");
  burner.ventTo = 120;  // already past full heat: at least 1
  EXPECT_EQ(burner.lines()[1], "Gout: 28 hits, about every 1 strokes of steady typing");
}

TEST_F(RulesHeroKitTest, DaylightFactorRisesToNoonAndFallsToDusk) {
  const Daylight& sun = *hero("lightbringer").daylight;
  const struct {
    int minute;
    double factor;
  } cases[] = {
      {360, 1.2}, {540, 1.5}, {720, 1.8}, {810, 1.6}, {899, 1 + 0.8 + 179 * (0.4 - 0.8) / 180},
      {900, 0.5}, {359, 0.5}, {0, 0.5}, {1439, 0.5},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(sun.factor(c.minute), c.factor) << c.minute;
}

TEST_F(RulesHeroKitTest, DaylightStatusLine) {
  const Daylight& sun = *hero("lightbringer").daylight;
  EXPECT_EQ(sun.statusLine(720, 0), "Now: +80% damage · peaks at 12:00");
  EXPECT_EQ(sun.statusLine(360, 40), "Now: +20% damage · peaks at 12:00");
  EXPECT_EQ(sun.statusLine(900, 0.5), "Now: \u221250% until 6:00");  // dusk itself is night
  EXPECT_EQ(sun.statusLine(900, 1), "Now: full strength, 1 light left");
  EXPECT_EQ(sun.statusLine(100, 12345.9), "Now: full strength, 12,345 light left");
  EXPECT_EQ(sun.statusLine(359, 0), "Now: \u221250% until 6:00");

  Daylight dim = sun;
  dim.dawnBonus = -0.04;  // a factor of 0.96 at dawn
  EXPECT_EQ(dim.statusLine(360, 0), "Now: -4% damage · peaks at 12:00");

  ScopedNumberMarks german({",", ".", "-"});
  EXPECT_EQ(sun.statusLine(100, 12345.9), "Now: full strength, 12.345 light left");
}

TEST_F(RulesHeroKitTest, StanceModesAreCodedByName) {
  EXPECT_EQ(encodeJsonText(Stances::Mode::visual).valueOr(""), "\"visual\"");
  EXPECT_EQ(rawValue(Stances::Mode::command), "command");
  const auto normal = decodeJsonText<Stances::Mode>("\"normal\"");
  ASSERT_TRUE(normal.ok());
  EXPECT_EQ(*normal, Stances::Mode::normal);
  EXPECT_FALSE(decodeJsonText<Stances::Mode>("\"replace\"").ok());
  EXPECT_FALSE(decodeJsonText<Stances::Mode>("\"Insert\"").ok());
}

}  // namespace
}  // namespace tarnwick
