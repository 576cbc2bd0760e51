// The journey map's texts and looks as the player reads them, from runs and
// from journey rows made by hand where a case needs a row the engine only
// makes late in a run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "heroes/RoguelikeHero.h"
#include "raid/catalogue/RealmCatalogue.h"
#include "raid/engine/RoguelikeRun.h"
#include "raid/screens/JourneyMap.h"
#include "raid/screens/RaidPalette.h"

namespace tarnwick::screens {
namespace {

using State = JourneyStep::State;
using Phase = RoguelikeRun::Phase;

RoguelikeRun runOf(int64_t realms, bool prologue, std::optional<RaidDifficulty> difficulty = std::nullopt) {
  RoguelikeRun run;
  run.heroID = "knight";
  run.realmsStored = realms;
  run.prologueStored = prologue;
  run.difficultyStored = difficulty;
  run.phase = Phase::choosingRealm;
  return run;
}

JourneyStep step(State state, int64_t level, bool boss = false, std::optional<std::string> name = std::nullopt) {
  JourneyStep s;
  s.state = state;
  s.level = level;
  s.isBoss = boss;
  s.name = std::move(name);
  return s;
}

JourneyRealm row(int64_t number, std::optional<std::string> realm, std::vector<JourneyStep> steps) {
  JourneyRealm r;
  r.number = number;
  r.realmID = std::move(realm);
  r.steps = std::move(steps);
  return r;
}

TEST(JourneyMapScreen, RowLabelsAndUnchosenTitlesCountTheRealmsAfterThePrologue) {
  struct Case {
    bool prologue;
    std::vector<std::string> labels, titles;
  };
  const std::vector<Case> cases = {
      {true,
       {"PROLOGUE", "REALM 1", "REALM 2", "REALM 3"},
       {"Chosen after the prologue", "Chosen after the prologue", "Chosen after realm 1", "Chosen after realm 2"}},
      {false,
       {"REALM 1", "REALM 2", "REALM 3"},
       {"Chosen after the prologue", "Chosen after realm 1", "Chosen after realm 2"}},
  };
  for (const Case& c : cases) {
    const RoguelikeRun run = runOf(4, c.prologue);
    const auto journey = run.journey();
    ASSERT_EQ(journey.size(), c.labels.size());
    for (std::size_t i = 0; i < journey.size(); ++i) {
      const JourneyRowTexts t = journeyRowTexts(journey[i], c.prologue);
      EXPECT_EQ(t.label, c.labels[i]) << i;
      EXPECT_FALSE(t.titled);
      EXPECT_EQ(t.title, c.titles[i]) << i;
    }
  }
  // A chosen realm shows its own title, in white.
  const JourneyRowTexts known = journeyRowTexts(row(2, "haunted-moor", {}), true);
  EXPECT_TRUE(known.titled);
  EXPECT_EQ(known.title, RoguelikeDungeon::named("haunted-moor").title);
  EXPECT_EQ(known.levels, "") << "no steps, no level range";
}

TEST(JourneyMapScreen, LevelRangesAndTheRowReadAsOneLine) {
  const JourneyRealm second = row(2, std::nullopt, {step(State::ahead, 20), step(State::ahead, 22), step(State::ahead, 24, true)});
  EXPECT_EQ(journeyRowTexts(second, true).accessibilityLabel, "REALM 1, Chosen after the prologue, LV 20\u201324");
  const JourneyRealm flat = row(1, std::nullopt, {step(State::ahead, 12), step(State::ahead, 12), step(State::ahead, 12, true)});
  EXPECT_EQ(journeyRowTexts(flat, false).levels, "LV 12");
  const JourneyRealm here = row(1, "goblin-warrens", {step(State::won, 12), step(State::current, 15), step(State::ahead, 13, true)});
  EXPECT_EQ(journeyRowTexts(here, false).levels, "LV 12\u201315") << "lowest to highest, not first to last";
  EXPECT_EQ(journeyRowTexts(here, false).accessibilityLabel,
            "REALM 1, " + RoguelikeDungeon::named("goblin-warrens").title + ", LV 12\u201315, you are here");
  const JourneyRealm done = row(1, "goblin-warrens", {step(State::won, 1), step(State::won, 2), step(State::won, 3, true)});
  EXPECT_TRUE(journeyRowTexts(done, false).accessibilityLabel.ends_with(", cleared"));
}

TEST(JourneyMapScreen, TheHeaderNamesTheDifficultyAndRoundsTheProgress) {
  RoguelikeRun run = runOf(5, false);
  EXPECT_EQ(journeyMapHeader(run).difficulty, "CLASSIC RAID");
  run.difficultyStored = RaidDifficulty(2);
  EXPECT_EQ(journeyMapHeader(run).difficulty, "HELL");
  // 12 fights, 1.5 of them won: 0.125, shown as 13 (half away from zero).
  run.phase = Phase::fighting;
  run.wins = 1;
  run.enemyMaxHP = 100;
  run.enemyHP = 50;
  ASSERT_DOUBLE_EQ(run.progress(), 0.125);
  run.level = 7;
  EXPECT_EQ(journeyMapHeader(run).heroLine, run.hero().name + " · Level 7 · 13% through");
  run.phase = Phase::cleared;
  EXPECT_EQ(journeyMapHeader(run).heroLine, run.hero().name + " · Level 7 · 100% through");
  EXPECT_FALSE(currentRowIndex(run.journey())) << "a cleared run has no current step to scroll to";
}

TEST(JourneyMapScreen, TheGoalIsTheDungeonBossAndTheFightsLeftIncludeThePrologue) {
  RoguelikeRun run = runOf(6, true);
  run.wins = 4;
  JourneyGoal goal = journeyGoal(run, run.journey());
  EXPECT_EQ(goal.name, "Revealed in the last realm");
  EXPECT_FALSE(goal.named);
  EXPECT_EQ(goal.fightsLeft, "14 fights left") << "15 fights after the prologue and its 3, less 4 won";
  EXPECT_TRUE(goal.detail.starts_with("LV "));
  EXPECT_EQ(goal.detail.find(" · "), std::string::npos) << "no realm title before the last realm is known";

  run.dungeonBossStored = "Tarrasque";
  run.realmIDs = {"goblin-warrens", "cursed-tree", "whispering-savanna", "steaming-jungle", "haunted-moor",
                  "starless-void"};
  const auto journey = run.journey();
  goal = journeyGoal(run, journey);
  EXPECT_EQ(goal.name, "Tarrasque");
  EXPECT_TRUE(goal.named);
  EXPECT_EQ(goal.detail, "LV " + std::to_string(journey.back().steps.back().level) + " · " +
                             RoguelikeDungeon::named("starless-void").title);

  const JourneyGoal none = journeyGoal(runOf(1, false), {});
  EXPECT_EQ(none.name, "Revealed in the last realm");
  EXPECT_EQ(none.detail, "");
}

TEST(JourneyMapScreen, ChipsTellTheBossBeforeTheStateAndMarkOnlyTheCurrentStepNow) {
  struct Case {
    JourneyStep step;
    bool final;
    std::string symbol, name;
    bool now;
  };
  const std::vector<Case> cases = {
      {step(State::won, 3, false, "Kobold"), false, "checkmark", "Kobold", false},
      {step(State::won, 3), false, "checkmark", "Enemy", false},
      {step(State::won, 5, true), false, "checkmark", "Realm Boss", false},
      {step(State::ahead, 30, true), true, "crown.fill", "Dungeon Boss", false},
      {step(State::current, 9, true), false, "crown.fill", "Realm Boss", true},
      {step(State::current, 4), false, "flame.fill", "Your choice", true},
      {step(State::current, 4, false, "Ogre"), false, "flame.fill", "Ogre", true},
      {step(State::ahead, 6), false, "circle.dotted", "Enemy", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const JourneyChip chip = journeyChip(c.step, c.final);
    EXPECT_EQ(chip.symbol, c.symbol);
    EXPECT_EQ(chip.name, c.name);
    EXPECT_EQ(chip.now, c.now);
    EXPECT_EQ(chip.level, "LV " + std::to_string(c.step.level));
  }
  // A won foe's name is muted; a named foe ahead or current is white.
  EXPECT_EQ(journeyChip(step(State::won, 3, false, "Kobold"), false).nameColor, ScreenPalette::muted());
  EXPECT_EQ(journeyChip(step(State::current, 3, false, "Ogre"), false).nameColor, layers::Color::white());
  EXPECT_EQ(journeyChip(step(State::ahead, 30, true), true).color, ScreenPalette::crimson());
  EXPECT_EQ(journeyChip(step(State::ahead, 9, true), false).color, ScreenPalette::gold());
}

TEST(JourneyMapScreen, MarkersShowClearedCurrentAndFinalRows) {
  const JourneyRealm done = row(1, "goblin-warrens", {step(State::won, 1), step(State::won, 2), step(State::won, 3, true)});
  const JourneyMarker cleared = journeyMarker(done);
  EXPECT_EQ(cleared.glyph, JourneyMarkerGlyph::checkmark);
  EXPECT_EQ(cleared.fill, ScreenPalette::gold());
  EXPECT_EQ(journeyConnector(done), ScreenPalette::gold().withAlpha(0.7));
  EXPECT_EQ(journeyRowOpacity(done), 1);

  JourneyRealm last = row(5, std::nullopt, {step(State::ahead, 1), step(State::ahead, 2), step(State::ahead, 3, true)});
  last.isFinal = true;
  const JourneyMarker final = journeyMarker(last);
  EXPECT_EQ(final.glyph, JourneyMarkerGlyph::crown);
  EXPECT_EQ(final.border, ScreenPalette::muted().withAlpha(0.7)) << "no realm: the muted accent";
  EXPECT_EQ(final.lineWidth, 1.5);
  EXPECT_EQ(journeyRowOpacity(last), 0.8);

  const JourneyRealm here = row(2, "haunted-moor", {step(State::current, 1), step(State::ahead, 2), step(State::ahead, 3, true)});
  const JourneyMarker current = journeyMarker(here);
  EXPECT_EQ(current.glyph, JourneyMarkerGlyph::dot);
  EXPECT_EQ(current.border, ScreenPalette::gold());
  EXPECT_EQ(current.lineWidth, 2.5);
  const auto& accent = RoguelikeDungeon::named("haunted-moor").accent;
  EXPECT_EQ(current.glyphColor, (layers::Color{accent[0], accent[1], accent[2], 1}));
}

TEST(JourneyMapScreen, TheButtonNamesTheFoesRealmWhileOneIsChosenElseTheLastChosenRealm) {
  RoguelikeRun run = runOf(6, true);
  run.realmIDs = {"goblin-warrens", "haunted-moor"};
  run.phase = Phase::choosingFoe;
  const std::string moor = RoguelikeDungeon::named("haunted-moor").title;
  JourneyButtonTexts t = journeyButtonTexts(run);
  EXPECT_EQ(t.title, moor);
  EXPECT_EQ(t.label, run.realmLabel() + " · " + moor);
  EXPECT_EQ(t.accessibilityLabel, "Dungeon map. " + run.realmLabel() + ", " + moor);

  FoeOffer foe;
  foe.name = "Ogre";
  foe.realmID = "cursed-tree";
  run.foe = foe;
  run.phase = Phase::fighting;
  EXPECT_EQ(journeyButtonTexts(run).title, RoguelikeDungeon::named("cursed-tree").title);
  // An unknown realm reads as the first dungeon.
  run.foe->realmID = "no-such-realm";
  EXPECT_EQ(journeyButtonTexts(run).title, RoguelikeDungeon::all().front().title);
}

}  // namespace
}  // namespace tarnwick::screens
