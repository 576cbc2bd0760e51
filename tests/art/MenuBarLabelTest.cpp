#include <gtest/gtest.h>

#include "art/menubar/MenuBarLabel.h"
#include "classic/SwingMix.h"
#include "model/ModelFixture.h"

namespace tarnwick {
namespace {

using Phase = RoguelikeRun::Phase;

LabelInputs raidRun(std::optional<Phase> phase) {
  LabelInputs in;
  in.mode = GameMode::roguelike;
  in.hasRun = true;
  in.isRaidRunActive = true;
  in.runPhase = phase;
  return in;
}

TEST(MenuBarSceneTest, RulesApplyInOrder) {
  struct Case {
    const char* what;
    LabelInputs in;
    MenuBarScene scene;
  };
  LabelInputs onboarding = raidRun(Phase::fighting);
  onboarding.showOnboarding = true;
  LabelInputs picker;  // a classic fight, but the mode choice is due
  picker.shouldShowModePicker = true;
  LabelInputs previewed;
  previewed.mode = GameMode::roguelike;
  previewed.menuBarPreviewHeroID = "ranger";
  LabelInputs raidNoRun;
  raidNoRun.mode = GameMode::roguelike;
  const Case cases[] = {
      {"onboarding beats a raid fight", onboarding, MenuBarScene::campfire},
      {"mode picker beats a classic fight", picker, MenuBarScene::campfire},
      {"raid without a run, hero previewed", previewed, MenuBarScene::heroCamp},
      {"raid without a run", raidNoRun, MenuBarScene::campfire},
      {"looting", raidRun(Phase::looting), MenuBarScene::loot},
      {"dead", raidRun(Phase::dead), MenuBarScene::campfire},
      {"cleared", raidRun(Phase::cleared), MenuBarScene::heroCamp},
      {"choosing a realm", raidRun(Phase::choosingRealm), MenuBarScene::heroCamp},
      {"choosing a foe", raidRun(Phase::choosingFoe), MenuBarScene::heroCamp},
      {"no phase", raidRun(std::nullopt), MenuBarScene::heroCamp},
      {"raid fight", raidRun(Phase::fighting), MenuBarScene::battle},
      {"classic", LabelInputs{}, MenuBarScene::battle},
  };
  for (const Case& c : cases) EXPECT_EQ(chooseMenuBarScene(c.in), c.scene) << c.what;
}

TEST(LabelStateTest, FreshStateIsTheCampfireWithTheBareTexts) {
  const LabelState s;
  EXPECT_EQ(s.scene, MenuBarScene::campfire);
  EXPECT_EQ(s.accessibility, "Tarnwick");
  EXPECT_EQ(s.help, "Open Tarnwick");
  EXPECT_EQ(s.heroID, "knight");
}

TEST(LabelStateTest, TextsFollowTheSceneAndTreasureWinsOverWon) {
  LabelInputs camp;
  camp.showOnboarding = true;
  camp.needsModeSelection = true;
  LabelInputs resting = raidRun(Phase::cleared);
  LabelInputs loot = raidRun(Phase::looting);
  LabelInputs treasure = raidRun(Phase::fighting);
  treasure.bossSlain = true;
  treasure.treasureWaiting = true;
  LabelInputs won;
  won.bossSlain = true;
  LabelInputs fight;
  fight.stageName = "Bog Troll";
  struct Case {
    LabelInputs in;
    const char* accessibility;
    const char* help;
  };
  const Case cases[] = {
      {camp, "Tarnwick — campfire. Prepare your adventure", "Choose your mode"},
      {resting, "Tarnwick — hero resting beside the campfire", "Prepare your adventure"},
      {loot, "Tarnwick — loot chest ready. Choose a magic item", "An enemy fell! Open Tarnwick to choose your loot."},
      {treasure, "Tarnwick — treasure chest ready. Choose a magic item",
       "An enemy fell! Open Tarnwick to choose a magic item."},
      {won, "Tarnwick — victorious hero. Open battlefield", "Open Tarnwick"},
      {fight, "Tarnwick — hero versus Bog Troll. Open battlefield", "Open Tarnwick"},
  };
  for (const Case& c : cases) {
    const LabelState s = makeLabelState(c.in);
    EXPECT_EQ(s.accessibility, c.accessibility);
    EXPECT_EQ(s.help, c.help);
  }
}

TEST(LabelStateTest, BattleFieldsAreTakenOnlyInBattle) {
  LabelInputs in = raidRun(Phase::fighting);
  in.stageName = "Mire Hag";
  in.stageLevel = 7;
  in.stageHeroID = "ranger";
  in.menuBarPreviewHeroID = "bard";  // a preview shows in battle too
  in.heroHurt = true;
  in.runAwaitsChoice = true;         // counts as won in raid mode
  in.bossLevel = 4;
  in.currentEncounterName = "Mire Hag";
  in.nextBossName = "Fen Wyrm";
  in.artworkRevision = 12;
  const LabelState s = makeLabelState(in);
  EXPECT_EQ(s.scene, MenuBarScene::battle);
  EXPECT_EQ(s.heroID, "bard");
  EXPECT_EQ(s.name, "Mire Hag");
  EXPECT_EQ(s.fightLevel, 7);
  EXPECT_TRUE(s.hurt);
  EXPECT_TRUE(s.won);
  EXPECT_FALSE(s.slain);
  EXPECT_FALSE(s.classic);
  EXPECT_EQ(s.nextBossName, "Fen Wyrm");
  EXPECT_EQ(s.artworkRevision, 12);
  EXPECT_EQ(artTaskKey(s), (std::array<std::string, 6>{"battle", "7", "Mire Hag", "Fen Wyrm", "bard", "false"}));

  in.mode = GameMode::free;  // awaiting a choice means nothing in classic play
  in.isRaidRunActive = false;
  EXPECT_FALSE(makeLabelState(in).won);

  in.runPhase = Phase::dead;  // outside battle every battle field stays default
  in.mode = GameMode::roguelike;
  in.isRaidRunActive = true;
  const LabelState camp = makeLabelState(in);
  EXPECT_EQ(camp.scene, MenuBarScene::campfire);
  EXPECT_EQ(camp.name, "");
  EXPECT_FALSE(camp.hurt);
  EXPECT_EQ(camp.nextBossName, std::nullopt);
  EXPECT_EQ(artTaskKey(camp)[0], "campfire");
}

// The tooltip names a choice only while one waits: a raid run's magic item
// or its loot. Classic play's treasure is the recap of bosses that fell.
TEST(LabelStateTest, TheTooltipNamesAChoiceOnlyWhileOneWaits) {
  LabelInputs classicRecap;  // a boss alive, earlier bosses unread
  classicRecap.stageName = "Bog Troll";
  classicRecap.treasureWaiting = true;
  LabelInputs classicKill = classicRecap;
  classicKill.bossSlain = true;
  LabelInputs raidChoice = raidRun(Phase::fighting);
  raidChoice.runAwaitsChoice = true;
  raidChoice.treasureWaiting = true;
  LabelInputs raidFight = raidRun(Phase::fighting);
  raidFight.stageName = "Mire Hag";
  LabelInputs picker;
  picker.shouldShowModePicker = true;
  picker.needsModeSelection = true;
  struct Case {
    const char* state;
    LabelInputs in;
    const char* help;
    bool namesAnItem;
  };
  const Case cases[] = {
      {"classic, a boss alive, a recap unread", classicRecap, "Open Tarnwick", false},
      {"classic, the boss down, a recap unread", classicKill, "Open Tarnwick", false},
      {"raid, a magic item to choose", raidChoice, "An enemy fell! Open Tarnwick to choose a magic item.", true},
      {"raid, looting", raidRun(Phase::looting), "An enemy fell! Open Tarnwick to choose your loot.", true},
      {"raid, fighting", raidFight, "Open Tarnwick", false},
      {"the mode to choose", picker, "Choose your mode", false},
  };
  for (const Case& c : cases) {
    const LabelState s = makeLabelState(c.in);
    EXPECT_EQ(s.help, c.help) << c.state;
    EXPECT_EQ(s.accessibility.find("magic item") != std::string::npos, c.namesAnItem) << c.state;
  }
}

class MenuBarLabelTest : public testing_model::ModelTest {
 protected:
  layers::RevisionPublisher revisions;
};

TEST_F(MenuBarLabelTest, StoresAStateOnlyWhenItDiffersAndFollowsArtwork) {
  GameViewModel& game = build();
  game.showOnboarding.set(true);
  MenuBarLabel label(game, &clock, &revisions, [this] { return revisions.revision(); });
  int changes = 0;
  label.setStateChanged([&](const LabelState&) { ++changes; });
  label.appear();
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(label.state().scene, MenuBarScene::campfire);

  // Read by the label but left out of a campfire state: nothing new.
  game.heroHurt.set(true);
  clock.runUntilIdle();
  game.heroHurt.set(false);
  clock.runUntilIdle();
  EXPECT_EQ(changes, 1);

  revisions.raise();
  clock.runUntilIdle();
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(label.state().artworkRevision, 1);

  game.showOnboarding.set(false);
  clock.runUntilIdle();
  EXPECT_EQ(changes, 3);
  EXPECT_EQ(label.state().scene, chooseMenuBarScene(readLabelInputs(game, 1)));
}

TEST_F(MenuBarLabelTest, StrikeHookIsSetOnlyWhileShown) {
  GameViewModel& game = build();
  MenuBarLabel label(game, &clock, &revisions, [] { return 0; });
  std::vector<HeroAttack> struck;
  label.setStrike([&](HeroAttack a) { struck.push_back(a); });
  label.appear();
  ASSERT_TRUE(game.onMenuBarStrike);
  game.onMenuBarStrike(HeroAttack::special);
  EXPECT_EQ(struck, std::vector<HeroAttack>{HeroAttack::special});
  label.disappear();
  EXPECT_FALSE(game.onMenuBarStrike);
  EXPECT_FALSE(label.feed().isBound());
}

// The state the game is in after a classic kill: the next boss stands, the
// fallen one waits in the recap, and no item is there to choose.
TEST_F(MenuBarLabelTest, AClassicKillLeavesNoChoiceInTheTooltip) {
  GameViewModel& game = build();
  game.needsModeSelection.set(false);
  game.isFirstRun.set(false);
  game.startClassicRush(RoguelikeHero::knight(), false);
  game.bossCurrentHP.set(1);
  clock.advance(0.06);
  game.registerAttack(false, "A", false, false, clock.uptime());
  clock.advance(10);
  ASSERT_FALSE(game.unreadDefeats.peek().empty());
  ASSERT_GT(game.bossLevel.peek(), 1);
  MenuBarLabel label(game, &clock, &revisions, [] { return 0; });
  label.appear();
  EXPECT_EQ(label.state().scene, MenuBarScene::battle);
  EXPECT_EQ(label.state().help, "Open Tarnwick");
  EXPECT_EQ(label.state().accessibility.find("magic item"), std::string::npos) << label.state().accessibility;
  label.disappear();
}

}  // namespace
}  // namespace tarnwick
