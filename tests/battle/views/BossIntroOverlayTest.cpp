#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

#include "app/AppTestSupport.h"
#include "battle/BattleTab.h"
#include "battle/views/BossIntroOverlay.h"
#include "model/ModelFixture.h"

namespace tarnwick::battle {
namespace {

FightStage raidFight(std::string key, BossRank rank) {
  FightStage stage;
  stage.name = "Gravelord Ossuar";
  stage.dungeonID = "crystal-caverns";
  stage.isBoss = rank != BossRank::none;
  stage.bossRank = rank;
  FoeOffer foe;
  foe.name = stage.name;
  foe.level = 12;
  stage.foe = foe;
  stage.fightKey = std::move(key);
  return stage;
}

// The battle tab stand-in: a shown window with the overlay over it, following
// a model in virtual time.
struct BossIntroOverlayTest : testing_model::ModelTest {
  void SetUp() override {
    testing_model::ModelTest::SetUp();
    testing_app::qtApp();
    vm = &build();
    tab = std::make_unique<QWidget>();
    tab->resize(420, 520);
    overlay = new BossIntroOverlay(tab.get());
    overlay->bind(*vm);
    tab->show();
    settle();
  }
  void TearDown() override {
    tab.reset();
    testing_model::ModelTest::TearDown();
  }
  void settle() {
    for (int i = 0; i < 3; ++i) {
      QCoreApplication::processEvents();
      clock.runUntilIdle();
    }
  }
  void fight(std::string key, BossRank rank) {
    vm->stage.set(raidFight(std::move(key), rank));
    settle();
  }
  GameViewModel* vm = nullptr;
  std::unique_ptr<QWidget> tab;
  BossIntroOverlay* overlay = nullptr;
};

TEST_F(BossIntroOverlayTest, ARankedFightIsAnnouncedFadesInHoldsAndLeaves) {
  fight("run:1", BossRank::realm);
  EXPECT_TRUE(overlay->isShown());
  EXPECT_EQ(vm->introsShown.count("run:1"), 1u);
  EXPECT_EQ(overlay->banner()->content().rankText, "REALM BOSS");
  EXPECT_EQ(overlay->banner()->content().levelLine, "LV 12");

  clock.advance(kIntroFadeIn / 2);
  EXPECT_GT(overlay->visibility(), 0.5);
  EXPECT_LT(overlay->visibility(), 1);
  EXPECT_GT(overlay->banner()->scale(), kIntroStartScale);
  EXPECT_LT(overlay->banner()->scale(), 1);
  clock.advance(kIntroFadeIn / 2);
  EXPECT_DOUBLE_EQ(overlay->visibility(), 1);
  EXPECT_TRUE(overlay->banner()->isVisible());

  // The hold ends 2.8 s after the announcement, then 0.45 s of fading out.
  clock.advance(kIntroHold - kIntroFadeIn - 0.01);
  EXPECT_TRUE(overlay->isShown());
  clock.advance(0.02);
  EXPECT_FALSE(overlay->isShown());
  EXPECT_GT(overlay->visibility(), 0);
  clock.advance(kIntroFadeOut);
  EXPECT_DOUBLE_EQ(overlay->visibility(), 0);
  EXPECT_FALSE(overlay->banner()->isVisible());
}

TEST_F(BossIntroOverlayTest, AnOrdinaryFoeOrAFightWithoutAKeyIsNeverAnnounced) {
  fight("run:2", BossRank::none);
  EXPECT_FALSE(overlay->isShown());
  EXPECT_TRUE(vm->introsShown.empty());
  FightStage unkeyed = raidFight("", BossRank::dungeon);
  unkeyed.fightKey.reset();
  vm->stage.set(unkeyed);
  settle();
  clock.advance(0.5);
  EXPECT_FALSE(overlay->isShown());
  EXPECT_FALSE(overlay->banner()->isVisible());
}

TEST_F(BossIntroOverlayTest, LeavingTheTabAndComingBackNeverReplaysTheIntro) {
  fight("run:3", BossRank::dungeon);
  clock.advance(1);
  ASSERT_TRUE(overlay->isShown());
  tab->hide();
  settle();
  EXPECT_FALSE(overlay->isShown());
  EXPECT_FALSE(overlay->banner()->isVisible());
  tab->show();
  settle();
  clock.advance(0.5);
  EXPECT_FALSE(overlay->isShown());
  EXPECT_DOUBLE_EQ(overlay->visibility(), 0);

  // A fight that begins while the tab is away is announced on return.
  tab->hide();
  settle();
  fight("run:4", BossRank::worldEvent);
  EXPECT_FALSE(overlay->isShown());
  tab->show();
  settle();
  EXPECT_TRUE(overlay->isShown());
  EXPECT_EQ(overlay->banner()->content().rankText, "WORLD EVENT");
}

TEST_F(BossIntroOverlayTest, TheNextFightCutsTheHoldShortAndAStageChangeWithTheSameKeyDoesNot) {
  fight("run:5", BossRank::realm);
  clock.advance(1);
  // The foe mending changes the stage, not the fight: the banner stays.
  FightStage mending = vm->stage.peek();
  mending.foeMending = true;
  vm->stage.set(mending);
  settle();
  EXPECT_TRUE(overlay->isShown());
  EXPECT_EQ(vm->introsShown.size(), 1u);

  fight("run:6", BossRank::none);
  EXPECT_FALSE(overlay->isShown());
  EXPECT_GT(overlay->visibility(), 0);  // fading out, not cut off
  clock.advance(kIntroFadeOut);
  EXPECT_DOUBLE_EQ(overlay->visibility(), 0);
  // Seen before in this process: never announced again.
  fight("run:5", BossRank::realm);
  EXPECT_FALSE(overlay->isShown());
}

TEST_F(BossIntroOverlayTest, ReducedMotionFadesWithoutScaling) {
  vm->reduceMotion = [] { return true; };
  fight("run:7", BossRank::realm);
  clock.advance(kIntroFadeIn / 3);
  EXPECT_GT(overlay->visibility(), 0);
  EXPECT_LT(overlay->visibility(), 1);
  EXPECT_DOUBLE_EQ(overlay->banner()->scale(), 1);
}

TEST_F(BossIntroOverlayTest, CoversItsParentAndLetsClicksThrough) {
  EXPECT_EQ(overlay->geometry(), tab->rect());
  tab->resize(300, 400);
  settle();
  EXPECT_EQ(overlay->geometry(), tab->rect());
  EXPECT_TRUE(overlay->testAttribute(Qt::WA_TransparentForMouseEvents));
  EXPECT_TRUE(overlay->banner()->testAttribute(Qt::WA_TransparentForMouseEvents));
  // The banner spans the width, 20 points above the middle.
  const QRect band = overlay->banner()->geometry();
  EXPECT_EQ(band.width(), 300);
  EXPECT_EQ(band.top(), (400 - band.height()) / 2 - 20);
  EXPECT_EQ(tab->childAt(QPoint(150, 200)), nullptr);
}

TEST_F(BossIntroOverlayTest, ALongNameShrinksToSixtyPercentAtMost) {
  fight("run:8", BossRank::realm);
  BossIntroBanner* banner = overlay->banner();
  EXPECT_DOUBLE_EQ(banner->fittedNameSize(), 30);
  FightStage longName = raidFight("run:8", BossRank::realm);
  longName.name = "The Unending Gravelord Ossuar of the Forty Sunken Crypts Beneath the Hollow Moor";
  vm->stage.set(longName);
  settle();
  EXPECT_DOUBLE_EQ(banner->fittedNameSize(), 18);
}

}  // namespace
}  // namespace tarnwick::battle
