#include <gtest/gtest.h>

#include <set>
#include <string>

#include "battle/BattleTab.h"
#include "art/scenery/SceneryTables.h"
#include "raid/catalogue/RealmCatalogue.h"

namespace tarnwick::battle {
namespace {

FightStage raidStage(BossRank rank, bool isBoss, int foeLevel) {
  FightStage stage;
  stage.name = "Ghoul";
  stage.dungeonID = "crystal-caverns";
  stage.isBoss = isBoss;
  stage.bossRank = rank;
  FoeOffer foe;
  foe.name = "Ghoul";
  foe.level = foeLevel;
  stage.foe = foe;
  return stage;
}

TEST(BattleTabLayout, TheClearanceWaitsForAMeasuredHeader) {
  EXPECT_EQ(clearance(0), std::nullopt);
  EXPECT_EQ(clearance(-3), std::nullopt);
  EXPECT_EQ(clearance(96), 120.0);
}

TEST(FightHeader, OnlyChapterLevelsGetTheCrownMarksAndBox) {
  struct Case {
    int level;
    bool chapter;
  };
  for (Case c : {Case{9, false}, Case{10, true}, Case{11, false}, Case{20, true}, Case{21, false}, Case{90, true},
                 Case{98, false}, Case{99, true}}) {
    HealthBarArguments bar = healthBarArguments(FightStage{}, c.level, "Ghoul");
    EXPECT_EQ(bar.name, "Lvl " + std::to_string(c.level) + "  ·  Ghoul") << c.level;
    EXPECT_EQ(bar.isGuardian, c.chapter) << c.level;
    EXPECT_TRUE(bar.thresholds) << c.level;
    EXPECT_FALSE(bar.framed || bar.hasTraits) << c.level;
    EXPECT_EQ(bar.badge, "CHAPTER BOSS");
    EXPECT_EQ(showsChapterBox(false, c.level), c.chapter) << c.level;
    EXPECT_FALSE(showsChapterBox(true, c.level)) << c.level;
  }
}

TEST(FightHeader, TheChapterBoxNamesThePhaseOrTheReward) {
  EXPECT_EQ(chapterBoxHeading(GuardianPhase::armored, 10),
            (ChapterBoxHeading{"I · Armored", "shield.fill", "Half damage · Break armor at 60% HP"}));
  EXPECT_EQ(chapterBoxHeading(GuardianPhase::exposed, 10).title, "III · Weak point exposed");
  EXPECT_EQ(chapterBoxHeading(std::nullopt, 10), (ChapterBoxHeading{"CHAPTER BOSS DEFEATED · +300 GOLD", {}, {}}));
  EXPECT_EQ(chapterBoxHeading(std::nullopt, 99).title, "CHAPTER BOSS DEFEATED · +2970 GOLD");
}

TEST(FightHeader, TheBoxFollowsTheLevelAndStaysAwayDuringARaidRun) {
  FightHeaderState ten = fightHeaderState(FightStage{}, 10, "Golem", GuardianPhase::armored, false, "Goal");
  ASSERT_TRUE(ten.chapterBox.has_value());
  EXPECT_EQ(ten.chapterBox->title, "I · Armored");
  EXPECT_EQ(ten.goalLine, "Goal");
  EXPECT_FALSE(fightHeaderState(FightStage{}, 10, "Golem", GuardianPhase::armored, true, "").chapterBox);
  EXPECT_FALSE(fightHeaderState(FightStage{}, 11, "Golem", std::nullopt, false, "").chapterBox);
}

TEST(FightHeader, RaidFoesGetTheirRankBadgeAndFrame) {
  HealthBarArguments event = healthBarArguments(raidStage(BossRank::worldEvent, true, 40), 10, "Ignored");
  EXPECT_EQ(event, (HealthBarArguments{"Ghoul", true, "WORLD EVENT · LV 40", false, true, true}));
  EXPECT_EQ(healthBarArguments(raidStage(BossRank::dungeon, true, 12), 1, "").badge, "DUNGEON BOSS · LV 12");
  EXPECT_EQ(healthBarArguments(raidStage(BossRank::realm, true, 7), 1, "").badge, "REALM BOSS · LV 7");
  HealthBarArguments plain = healthBarArguments(raidStage(BossRank::none, false, 5), 1, "");
  EXPECT_EQ(plain.badge, "LV 5");
  EXPECT_FALSE(plain.isGuardian || plain.framed || plain.thresholds);
}

TEST(FightHeader, AStageMissingTheFoeOrTheDungeonGetsTheClassicForm) {
  FightStage noDungeon = raidStage(BossRank::realm, true, 40);
  noDungeon.dungeonID.reset();
  FightStage noFoe = raidStage(BossRank::realm, true, 40);
  noFoe.foe.reset();
  for (const FightStage& stage : {noDungeon, noFoe}) {
    HealthBarArguments bar = healthBarArguments(stage, 20, "Wraith");
    EXPECT_EQ(bar.name, "Lvl 20  ·  Wraith");
    EXPECT_TRUE(bar.thresholds && bar.isGuardian);
    EXPECT_FALSE(bar.hasTraits || bar.framed);
  }
}

TEST(FightHeader, PhaseMarksSitInsideTheBarsInset) {
  EXPECT_DOUBLE_EQ(phaseMarkX(0.25, 206), 53);
  EXPECT_DOUBLE_EQ(phaseMarkX(0.6, 206), 123);
  EXPECT_DOUBLE_EQ(phaseMarkX(0.6, 4), 3);
}

TEST(StrikePanel, TheFirstLineFollowsTheFightAndTheFinishedRushWins) {
  EXPECT_EQ(strikeFirstLine(false, true, 20), "Boss slain · +600 gold");
  EXPECT_EQ(strikeFirstLine(false, true, 21), "Boss slain · +315 gold");
  EXPECT_EQ(strikeFirstLine(true, true, 21), "The keep falls silent.");
  EXPECT_EQ(strikeFirstLine(false, false, 21), "Mash keys anywhere to slay the monster!");
}

TEST(StrikePanel, TheLabelShowsAtMostOneFractionDigitInTheLocale) {
  EXPECT_EQ(strikeAccessibilityLabel(12.0, enUSNumberMarks()), "Strike for 12 damage");
  EXPECT_EQ(strikeAccessibilityLabel(7.46, enUSNumberMarks()), "Strike for 7.5 damage");
  EXPECT_EQ(strikeAccessibilityLabel(1234.5, NumberMarks{",", ".", "-"}), "Strike for 1.234,5 damage");
}

TEST(DungeonScene, GeometryPlacesTheFeetLineUnderTheHeader) {
  EXPECT_EQ(sceneGeometry(428, 600, std::nullopt, 110), (SceneGeometry{370, 396, 500}));
  EXPECT_EQ(sceneGeometry(428, 200, std::nullopt, 500), (SceneGeometry{0, 396, 130}));
  SceneGeometry tall = sceneGeometry(428, 200, 80.0, 110 * bossScale(BossRank::dungeon));
  EXPECT_NEAR(tall.top, 71.2, 1e-9);
  EXPECT_NEAR(tall.feetLine, 201.2, 1e-9);
  // A small boss still keeps 60 points clear of the header.
  EXPECT_DOUBLE_EQ(sceneGeometry(428, 200, 80.0, 20).top, 8);
  EXPECT_DOUBLE_EQ(sceneGeometry(300, 600, std::nullopt, 0).stageWidth, 268);
  EXPECT_DOUBLE_EQ(sceneGeometry(20, 600, std::nullopt, 0).stageWidth, 0);
}

TEST(DungeonScene, ThePetsLeadGrowsWithTheStage) {
  EXPECT_EQ(petPlacement(30, 396), (PetPlacement{32, 30, 44}));
  EXPECT_EQ(petPlacement(30, 268), (PetPlacement{32, 24, 38}));
  // A small pet keeps its 24-point slot and the hero leads by the gap alone.
  EXPECT_EQ(petPlacement(10, 336), (PetPlacement{24, 27, 27}));
}

TEST(DungeonScene, RankSetsScaleAndTint) {
  EXPECT_DOUBLE_EQ(bossScale(BossRank::none), 1.0);
  EXPECT_DOUBLE_EQ(bossScale(BossRank::worldEvent), 1.12);
  EXPECT_EQ(rankTint(BossRank::none), rankTint(BossRank::realm));
  EXPECT_EQ(rankTint(BossRank::dungeon), (layers::Color{0.88, 0.28, 0.30, 1}));
  EXPECT_EQ(rankTint(BossRank::worldEvent), (layers::Color{0.35, 0.78, 0.95, 1}));
}

TEST(DungeonScene, TheLabelNamesThePlaceHeroAndFoe) {
  EXPECT_EQ(sceneLabel(12, "knight", "Ghoul", nullptr), "Crystal Cavern. Knight versus Ghoul");
  const RoguelikeDungeon* caverns = classicLevelDungeon(15);
  ASSERT_NE(caverns, nullptr);
  EXPECT_EQ(sceneLabel(15, "knight", "Ghoul", nullptr), caverns->title + ". Knight versus Ghoul");
  EXPECT_EQ(sceneLabel(1, "no-such-hero", "Rat", &RoguelikeDungeon::named("crystal-caverns")),
            caverns->title + ". Knight versus Rat");
}

TEST(DungeonScene, TheSceneKeyUsesOnlyTheRaidDungeon) {
  FightStage classic;
  classic.level = 15;
  classic.name = "Ghoul";
  classic.nextBossName = "Wraith";
  EXPECT_EQ(sceneKey(classic), (std::array<std::string, 4>{"15", "Ghoul", "Wraith", ""}));
  EXPECT_EQ(sceneKey(raidStage(BossRank::none, false, 3))[3], "crystal-caverns");
}

TEST(DungeonScene, SwingClipsAndTheirDefaultTimes) {
  EXPECT_EQ(swingClipName(HeroAttack::primary), "attack");
  EXPECT_EQ(swingClipName(HeroAttack::special), "special");
  EXPECT_DOUBLE_EQ(defaultClipDuration(HeroAttack::primary), 0.30);
  EXPECT_DOUBLE_EQ(defaultClipDuration(HeroAttack::secondary), 0.36);
  EXPECT_DOUBLE_EQ(defaultClipDuration(HeroAttack::special), 0.54);
}

TEST(BossIntro, EachRankedFightIsAnnouncedOnce) {
  std::set<std::string> shown;
  FightStage boss = raidStage(BossRank::realm, true, 12);
  boss.fightKey = "run-1:3";
  EXPECT_TRUE(claimIntro(shown, boss));
  // Leaving the tab and coming back runs the claim again with the same key.
  EXPECT_FALSE(claimIntro(shown, boss));
  FightStage foe = raidStage(BossRank::none, false, 12);
  foe.fightKey = "run-1:4";
  EXPECT_FALSE(claimIntro(shown, foe));
  EXPECT_EQ(shown.count("run-1:4"), 0u);
  FightStage unkeyed = raidStage(BossRank::dungeon, true, 12);
  EXPECT_FALSE(claimIntro(shown, unkeyed));
}

TEST(BossIntro, BannerTexts) {
  EXPECT_EQ(introRankText(BossRank::none), "BOSS");
  EXPECT_EQ(introRankText(BossRank::realm), "REALM BOSS");
  EXPECT_EQ(introMotto(BossRank::realm, "Crystal Caverns"), "Keeper of Crystal Caverns");
  EXPECT_EQ(introMotto(BossRank::dungeon, "Crystal Caverns"), "Master of the dungeon. Fell it and the run is won.");
  EXPECT_EQ(introLevelLine(12, std::nullopt), "LV 12");
  EXPECT_EQ(introLevelLine(40, "Week 3 · The Ember Tide"), "LV 40 · Week 3 · The Ember Tide");
}

}  // namespace
}  // namespace tarnwick::battle
