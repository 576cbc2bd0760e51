#include <gtest/gtest.h>

#include "battle/BattleTab.h"
#include "battle/BossIntro.h"
#include "raid/catalogue/RealmCatalogue.h"

namespace tarnwick::battle {
namespace {

FightStage bossStage(BossRank rank, int level) {
  FightStage stage;
  stage.name = "Gravelord Ossuar";
  stage.dungeonID = "crystal-caverns";
  stage.isBoss = true;
  stage.bossRank = rank;
  FoeOffer foe;
  foe.name = stage.name;
  foe.level = level;
  stage.foe = foe;
  stage.fightKey = "run:1";
  return stage;
}

TEST(BossIntroContent, RankTextsTintsMottoAndLevelLine) {
  const std::string title = RoguelikeDungeon::named("crystal-caverns").title;
  const auto realm = bossIntroContent(bossStage(BossRank::realm, 12));
  ASSERT_TRUE(realm);
  EXPECT_EQ(realm->rankText, "REALM BOSS");
  EXPECT_EQ(realm->name, "Gravelord Ossuar");
  EXPECT_EQ(realm->motto, "Keeper of " + title);
  EXPECT_EQ(realm->levelLine, "LV 12");
  EXPECT_EQ(realm->tint, rankTint(BossRank::realm));

  const auto dungeon = bossIntroContent(bossStage(BossRank::dungeon, 30));
  EXPECT_EQ(dungeon->rankText, "DUNGEON BOSS");
  EXPECT_EQ(dungeon->motto, "Master of the dungeon. Fell it and the run is won.");
  EXPECT_EQ(dungeon->tint, rankTint(BossRank::dungeon));

  FightStage event = bossStage(BossRank::worldEvent, 40);
  event.realmLine = "Week 3 · The Ember Tide";
  const auto world = bossIntroContent(event);
  EXPECT_EQ(world->levelLine, "LV 40 · Week 3 · The Ember Tide");
  EXPECT_EQ(world->tint, (layers::Color{0.35, 0.78, 0.95, 1}));
  EXPECT_EQ(bossIntroAccessibleText(*world),
            "WORLD EVENT, Gravelord Ossuar, Keeper of " + title + ", LV 40 · Week 3 · The Ember Tide");
}

TEST(BossIntroContent, OnlyARaidFightWithAFoeHasABanner) {
  FightStage noFoe = bossStage(BossRank::realm, 12);
  noFoe.foe.reset();
  EXPECT_FALSE(bossIntroContent(noFoe));
  FightStage classic = bossStage(BossRank::realm, 12);
  classic.dungeonID.reset();
  EXPECT_FALSE(bossIntroContent(classic));
}

TEST(BossIntroFade, EasesBetweenItsEndsAndScalesUnlessMotionIsReduced) {
  const IntroFade in = IntroFade::in(100, 0);
  EXPECT_DOUBLE_EQ(in.valueAt(100), 0);
  EXPECT_NEAR(in.valueAt(100 + kIntroFadeIn / 2), 0.75, 1e-9);  // eased out: ahead of linear
  EXPECT_DOUBLE_EQ(in.valueAt(100 + kIntroFadeIn), 1);
  EXPECT_TRUE(in.isFinished(100 + kIntroFadeIn));
  EXPECT_FALSE(in.isFinished(100.3));

  // A fade out that begins half-way in starts from where the banner was.
  const IntroFade out = IntroFade::out(200, 0.5);
  EXPECT_DOUBLE_EQ(out.valueAt(200), 0.5);
  EXPECT_NEAR(out.valueAt(200 + kIntroFadeOut / 2), 0.375, 1e-9);  // eased in: behind linear
  EXPECT_DOUBLE_EQ(out.valueAt(200 + kIntroFadeOut), 0);
  EXPECT_DOUBLE_EQ(IntroFade{}.valueAt(5), 0);

  EXPECT_DOUBLE_EQ(introScale(0, false), kIntroStartScale);
  EXPECT_DOUBLE_EQ(introScale(1, false), 1);
  EXPECT_DOUBLE_EQ(introScale(0, true), 1);
  EXPECT_DOUBLE_EQ(introScale(0.5, true), 1);
}

}  // namespace
}  // namespace tarnwick::battle
