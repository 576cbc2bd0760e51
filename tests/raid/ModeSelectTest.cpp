// The mode select's values: which card is chosen, the two cards' portraits,
// texts and progress, the stored raid's summary and the confirm button.

#include <gtest/gtest.h>

#include <string>

#include "art/layers/Palette.h"
#include "raid/catalogue/RealmCatalogue.h"
#include "raid/screens/ModeSelect.h"

namespace tarnwick::screens {
namespace {

using Phase = RoguelikeRun::Phase;

RoguelikeRun storedRun(Phase phase) {
  RoguelikeRun run;
  run.heroID = "wizard";
  run.phase = phase;
  run.level = 12;
  run.realmIDs = {RoguelikeDungeon::all().at(0).id};
  return run;
}

TEST(ModeSelect, ANewPlayerSeesClassicChosenAndTheArcherWithTheLongRaidText) {
  const ModeSelectScreen s = modeSelectScreen({});
  EXPECT_EQ(s.chosen, GameMode::free);
  EXPECT_TRUE(s.classic.selected);
  EXPECT_FALSE(s.raid.selected);
  EXPECT_FALSE(s.classic.bar);
  EXPECT_EQ(s.confirmTitle, "Start Classic");
  EXPECT_EQ(s.classic.heroID, "knight");
  EXPECT_EQ(s.classic.tagline, "HEROES · WEAPONS · MISSIONS · TROPHIES");
  EXPECT_EQ(s.raid.heroID, "archer");
  EXPECT_TRUE(s.raid.description.starts_with("Pick a hero and fight on for as long as you last."));
  EXPECT_FALSE(s.raid.summary);
  EXPECT_EQ(s.raid.tagline, "HEROES · RELICS · REALMS");
  EXPECT_EQ(s.raid.accessibilityLabel(), "Raid. " + s.raid.description);
}

TEST(ModeSelect, TheDraftsModeIsChosenOverTheModeInPlay) {
  ModeSelectInputs in;
  in.draftMode = GameMode::roguelike;
  ModeSelectScreen s = modeSelectScreen(in);
  EXPECT_EQ(s.chosen, GameMode::roguelike);
  EXPECT_TRUE(s.raid.selected);
  EXPECT_FALSE(s.classic.selected);
  EXPECT_EQ(s.confirmTitle, "Start a raid");
  // No draft mode: the mode in play.
  in.draftMode.reset();
  in.mode = GameMode::roguelike;
  EXPECT_EQ(modeSelectScreen(in).chosen, GameMode::roguelike);
  in.draftMode = GameMode::free;
  EXPECT_EQ(modeSelectScreen(in).chosen, GameMode::free);
}

TEST(ModeSelect, TheLadderBarFloorsItsPercentage) {
  struct Case {
    int64_t level;
    std::string label;
    std::string percent;
    std::string confirm;
  };
  for (const Case& c : {Case{2, "BOSS 2 OF 99", "1%", "Resume Classic"}, Case{50, "BOSS 50 OF 99", "49%", "Resume Classic"},
                        Case{99, "BOSS 99 OF 99", "98%", "Resume Classic"}}) {
    SCOPED_TRACE(c.level);
    ModeSelectInputs in;
    in.bossLevel = c.level;
    const ModeSelectScreen s = modeSelectScreen(in);
    ASSERT_TRUE(s.classic.bar);
    EXPECT_EQ(s.classic.bar->label, c.label);
    EXPECT_EQ(s.classic.bar->percentText(), c.percent);
    EXPECT_DOUBLE_EQ(s.classic.bar->value, double(c.level - 1) / 99);
    EXPECT_EQ(s.confirmTitle, c.confirm);
  }
  // The bar draws a clamped value; its text floors what it is given.
  EXPECT_DOUBLE_EQ((ModeProgress{"X", 1.7}).shownValue(), 1);
  EXPECT_DOUBLE_EQ((ModeProgress{"X", -0.2}).shownValue(), 0);
  EXPECT_EQ((ModeProgress{"X", 0.999}).percentText(), "99%");
}

TEST(ModeSelect, ACompleteRushShowsTheKnightAFreshRushAndNoBar) {
  ModeSelectInputs in;
  in.isComplete = true;
  in.bossLevel = 99;
  in.classicHeroID = "bard";
  in.firstWeaponName = "Gutter Dagger";
  ModeSelectScreen s = modeSelectScreen(in);
  EXPECT_EQ(s.classic.heroID, "knight");
  EXPECT_EQ(s.confirmTitle, "Start new rush");
  EXPECT_EQ(s.classic.tagline, "FRESH RUSH · TROPHIES KEPT");
  EXPECT_FALSE(s.classic.bar);
  EXPECT_EQ(s.classic.description,
            "Start again at boss 1 with 100 gold and the Gutter Dagger. Your earned trophies stay unlocked.");
  // An empty weapon catalogue is never indexed: the weapon is left out.
  in.firstWeaponName.reset();
  EXPECT_EQ(modeSelectScreen(in).classic.description,
            "Start again at boss 1 with 100 gold. Your earned trophies stay unlocked.");
  // Not complete: the classic hero, the knight for none or an unknown id.
  in.isComplete = false;
  EXPECT_EQ(modeSelectScreen(in).classic.heroID, "bard");
  in.classicHeroID = "no-such-hero";
  EXPECT_EQ(modeSelectScreen(in).classic.heroID, "knight");
}

TEST(ModeSelect, TheRaidCardSummarisesTheStoredRunByItsPhase) {
  struct Case {
    Phase phase;
    std::string badge;
    layers::Color color;
    std::string phaseLine;
    std::string confirm;
  };
  const auto& red = layers::systemColor(layers::SystemColor::red);
  const auto& green = layers::systemColor(layers::SystemColor::green);
  for (const Case& c : {
           Case{Phase::dead, "RAID LOST", red, "The hero fell at level 12", "See how the raid ended"},
           Case{Phase::cleared, "DUNGEON CLEARED", layers::Palette::gold(), "The dungeon boss is beaten",
                "See how the raid ended"},
           Case{Phase::choosingRealm, "RAID IN PROGRESS", green, "Choosing the next realm", "Resume raid"},
           Case{Phase::choosingFoe, "RAID IN PROGRESS", green, "Choosing the next enemy", "Resume raid"},
           Case{Phase::looting, "RAID IN PROGRESS", green, "A chest waits to be opened", "Resume raid"},
       }) {
    SCOPED_TRACE(std::string(RoguelikeRun::phaseName(c.phase)));
    const RoguelikeRun run = storedRun(c.phase);
    ModeSelectInputs in;
    in.draftMode = GameMode::roguelike;
    in.storedRun = &run;
    const ModeSelectScreen s = modeSelectScreen(in);
    ASSERT_TRUE(s.raid.summary);
    EXPECT_EQ(s.raid.summary->badge, c.badge);
    EXPECT_EQ(s.raid.summary->color, c.color);
    EXPECT_EQ(s.raid.summary->phaseLine, c.phaseLine);
    EXPECT_EQ(s.raid.summary->heroLine, "Wizard · Level 12 · Realm 1 of 5");
    EXPECT_EQ(s.raid.summary->dungeon.label, "DUNGEON");
    EXPECT_DOUBLE_EQ(s.raid.summary->dungeon.value, run.progress());
    EXPECT_EQ(s.raid.description, "Your raid is waiting where you left it.");
    EXPECT_EQ(s.raid.heroID, "wizard");
    EXPECT_EQ(s.confirmTitle, c.confirm);
  }
}

TEST(ModeSelect, TheHeroLineNamesTheDifficultyAndTheFirstRealmChoice) {
  RoguelikeRun run = storedRun(Phase::choosingRealm);
  run.realmIDs.clear();
  RaidSummary s = raidSummary(run);
  EXPECT_EQ(s.heroLine, "Wizard · Level 12 · Before the first realm");
  EXPECT_EQ(s.phaseLine, "Choosing the first realm");
  run.difficultyStored = RaidDifficulty(1);
  EXPECT_EQ(raidSummary(run).heroLine, "Wizard · Level 12 · Nightmare · Before the first realm");
  // A stored run of a hero the roster lacks: the default hero.
  run.heroID = "no-such-hero";
  EXPECT_EQ(raidSummary(run).heroLine, "Knight · Level 12 · Nightmare · Before the first realm");
  ModeSelectInputs in;
  in.storedRun = &run;
  EXPECT_EQ(modeSelectScreen(in).raid.heroID, "knight");
}

TEST(ModeSelect, AFoesHealthLeftRoundsUpAndANoHealthFoeDividesByOne) {
  RoguelikeRun run = storedRun(Phase::fighting);
  run.foe = FoeOffer{};
  run.foe->name = "Wolf";
  struct Case {
    double hp, maxHP;
    std::string line;
  };
  for (const Case& c : {Case{1, 300, "Fighting Wolf, 1% of its health left"},
                        Case{150, 300, "Fighting Wolf, 50% of its health left"},
                        Case{0.5, 0, "Fighting Wolf, 50% of its health left"},
                        Case{0, 300, "Fighting Wolf, 0% of its health left"}}) {
    run.enemyHP = c.hp;
    run.enemyMaxHP = c.maxHP;
    EXPECT_EQ(raidPhaseLine(run), c.line) << c.hp << " of " << c.maxHP;
  }
}

}  // namespace
}  // namespace tarnwick::screens
