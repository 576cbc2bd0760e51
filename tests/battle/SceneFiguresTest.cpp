#include <gtest/gtest.h>

#include <memory>

#include "art/sprites/HeroSpriteCatalog.h"
#include "art/sprites/HeroSpriteSheet.h"
#include "art/store/Bitmap.h"
#include "battle/SceneFigures.h"
#include "support/ManualScheduler.h"

namespace tarnwick::battle {
namespace {

using layers::SpriteLayerView;

SpriteLayerView::Cel cel(double x, double y, double w, double h) { return {nullptr, {x, y, w, h}}; }

TEST(SceneFigures, TheFiguresStandOnTheStageRow) {
  // 428 × 600, no clearance: c = 370, S = 396, the row from x 16 to 412 and y 370 to 502.
  const SceneGeometry g = sceneGeometry(428, 600, std::nullopt, 0);
  const StageMarks alone = stageMarks(428, g, 1.12, std::nullopt);
  EXPECT_EQ(alone.hero, (FigurePlacement{{63, 110}, {16 + 56.7, 502}, 0.9}));
  EXPECT_EQ(alone.boss, (FigurePlacement{{90, 130}, {412 - 90, 500}, 1.12}));

  // A pet of half width 30 on the 396 stage: slot 32, lead 44; the pet at the
  // row's left end, 2 points below the row's bottom less its cell.
  const StageMarks paired = stageMarks(428, g, 1, petPlacement(30, g.stageWidth));
  EXPECT_DOUBLE_EQ(paired.hero.to.x, 16 + 44 + 56.7);
  EXPECT_EQ(paired.pet, (FigurePlacement{{0, 0}, {16, 440}, 1}));
  // The boss's glow and box share the centre W / 2 + S / 2 − 90.
  EXPECT_DOUBLE_EQ(paired.boss.to.x, 428 / 2.0 + 396 / 2.0 - 90);

  // Each figure's view: its scaled frame and a margin; placements inside it.
  const layers::Rect boss = figureFrame(alone.boss, kSceneBossFrame, 10);
  EXPECT_NEAR(boss.x, 322 - 90 * 1.12 - 10, 1e-9);
  EXPECT_NEAR(boss.maxY(), 500 + 10, 1e-9);
  EXPECT_NEAR(boss.width, 180 * 1.12 + 20, 1e-9);
  EXPECT_EQ(figureFrame(paired.pet, kScenePetFrame, 0), (layers::Rect{16, 440, 64, 64}));
  const FigurePlacement inside = relativeTo(alone.hero, {10, 400});
  EXPECT_EQ(inside.to, (layers::Point{16 + 56.7 - 10, 102}));
  EXPECT_EQ(inside.from, alone.hero.from);
}

TEST(SceneFigures, PlacingScalesEveryCelAboutTheFrameBottom) {
  const SceneGeometry g = sceneGeometry(428, 600, std::nullopt, 0);
  const StageMarks marks = stageMarks(428, g, 1.12, std::nullopt);
  SpriteLayerView hero;
  hero.cels = {cel(44, 88, 20, 20)};  // a hero standing on the canvas floor (y 108), feet at x 54
  hero.swing = SpriteLayerView::Swing{.id = 3, .cels = {cel(44, 88, 20, 20)}, .alternateCels = {cel(0, 0, 10, 10)}};
  const SpriteLayerView shown = placed(hero, marks.hero);
  const layers::Rect& body = shown.cels[0].rect;
  EXPECT_NEAR(body.maxY(), 502 - 2 * 0.9, 1e-9);  // feet 2 points above the frame's bottom, scaled
  EXPECT_NEAR(body.x + 10 * 0.9, 16 + 56.7 - 9 * 0.9, 1e-9);
  EXPECT_NEAR(body.width, 18, 1e-9);
  EXPECT_EQ(shown.swing->cels[0].rect, body);
  EXPECT_NEAR(shown.swing->alternateCels[0].rect.x, 16 + 56.7 - 63 * 0.9, 1e-9);
  EXPECT_EQ(shown.swing->id, 3);

  SpriteLayerView boss;
  boss.cels = {cel(40, 30, 100, 100)};  // standing on the box's bottom edge
  const layers::Rect ranked = placed(boss, marks.boss).cels[0].rect;
  EXPECT_NEAR(ranked.maxY(), g.feetLine, 1e-9);
  EXPECT_NEAR(ranked.height, 112, 1e-9);
  EXPECT_NEAR(ranked.midX(), 322, 1e-9);
}

struct HeroFeed : ::testing::Test {
  ManualScheduler clock;
  HeroSpriteCatalog catalog;
  HeroWardrobe wardrobe;
  HeroSpriteSheet::Sheets sheets{clock, catalog, wardrobe, [](std::function<void()> job) { job(); }};
};

TEST_F(HeroFeed, StanceAttackAndReduceMotionPickPlaybackAndTimes) {
  using P = SpriteLayerView::Playback;
  struct Case {
    HeroPose stance;
    HeroAttack attack;
    bool reduce;
    P playback;
    double frame;
    bool synchronized;
  };
  for (const Case& c : {Case{HeroPose::idle(), HeroAttack::primary, false, P::loop, 0.18, true},
                        Case{HeroPose::attack(), HeroAttack::primary, false, P::loop, 0.30, false},
                        Case{HeroPose::attack(), HeroAttack::secondary, false, P::loop, 0.36, false},
                        Case{HeroPose::attack(), HeroAttack::special, false, P::loop, 0.54, false},
                        Case{HeroPose::victory(), HeroAttack::primary, false, P::once, 0.20, false},
                        Case{HeroPose::victory(), HeroAttack::primary, true, P::still, 0.20, false},
                        Case{HeroPose::idle(), HeroAttack::primary, true, P::still, 0.18, true}}) {
    const SpriteLayerView s = heroSprite({.heroStance = c.stance, .heroAttack = c.attack, .swings = 7}, c.reduce,
                                         sheets, "knight");
    const std::string what = c.stance.rawValue + "/" + std::to_string(static_cast<int>(c.attack));
    EXPECT_EQ(s.playback, c.playback) << what;
    EXPECT_DOUBLE_EQ(s.frameDuration, c.frame) << what;
    EXPECT_EQ(s.synchronizesLoop, c.synchronized) << what;
    EXPECT_FALSE(s.recoil) << what;
    ASSERT_TRUE(s.swing) << what;
    EXPECT_EQ(s.swing->id, 7) << what;
  }
}

TEST_F(HeroFeed, ASpecialSwingPlaysAloneAndOthersFinishFirst) {
  const SpriteLayerView special = heroSprite({.heroAttack = HeroAttack::special}, false, sheets, "knight");
  EXPECT_TRUE(special.swing->special);
  EXPECT_FALSE(special.swing->finishesBeforeRestart);
  EXPECT_DOUBLE_EQ(special.swing->frameDuration, 0.54);
  EXPECT_TRUE(special.swing->alternateCels.empty());

  const SpriteLayerView plain = heroSprite({.heroAttack = HeroAttack::secondary}, false, sheets, "knight");
  EXPECT_FALSE(plain.swing->special);
  EXPECT_TRUE(plain.swing->finishesBeforeRestart);
  EXPECT_DOUBLE_EQ(plain.swing->frameDuration, 0.30);
  EXPECT_DOUBLE_EQ(plain.swing->alternateFrameDuration, 0.36);
}

TEST(SceneFigures, ThePetCheersWithTheHeroAndStrikesByMode) {
  EXPECT_EQ(petClip(HeroPose::victory()), RaidPetClip::victory);
  EXPECT_EQ(petClip(HeroPose::attack()), RaidPetClip::idle);
  const ScenePoses poses{.swings = 12, .petStrikes = 4};
  EXPECT_EQ(petStrikeCounter(poses, true), 4);
  EXPECT_EQ(petStrikeCounter(poses, false), 12);
  EXPECT_EQ(petArtName(RaidPet::wolf), "raid-pet-wolf");
}

TEST(SceneFigures, ABossWithoutFramesIsAnEmptyLoop) {
  const SpriteLayerView boss = bossSprite("No Such Creature", {}, {}, false);
  EXPECT_TRUE(boss.cels.empty());
  EXPECT_EQ(boss.playback, SpriteLayerView::Playback::loop);
  EXPECT_DOUBLE_EQ(boss.frameDuration, 0.18);
}

}  // namespace
}  // namespace tarnwick::battle
