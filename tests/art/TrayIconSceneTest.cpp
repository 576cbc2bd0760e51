#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "art/menubar/MenuBarPictures.h"
#include "MenuBarArtFixture.h"
#include "progress/CreatureSize.h"

namespace tarnwick {
namespace {

using namespace testing_menubar;

// Where a colour's solid pixels lie in an icon.
struct Box {
  int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
  int count = 0;
  bool empty() const { return count == 0; }
  int width() const { return right - left + 1; }
  int height() const { return bottom - top + 1; }
  double centreX() const { return (left + right) / 2.0; }
};

Box boxOf(const Bitmap& icon, Rgba8 colour) {
  Box box;
  for (int y = 0; y < icon.height(); ++y)
    for (int x = 0; x < icon.width(); ++x) {
      const Rgba8 p = icon.pixel(x, y);
      if (p.a != 255 || p.r != colour.r || p.g != colour.g || p.b != colour.b) continue;
      box.left = std::min(box.left, x);
      box.right = std::max(box.right, x);
      box.top = std::min(box.top, y);
      box.bottom = std::max(box.bottom, y);
      ++box.count;
    }
  return box;
}

bool solidPixel(const Bitmap& icon, int x, int y) {
  const Rgba8 p = icon.pixel(x, y);
  return p.a == 255;
}

// A hero 16 × 24 pixels at one point a pixel, feet at the bottom middle; a
// foe whose every pose fits 30 × 30.
HeroSpriteSheet::Frame hero16x24(Rgba8 colour) { return {solid(16, 24, colour), 8, 24, 1, 0}; }
BossSpriteSheet::Frame foe30(Rgba8 colour) { return {solid(30, 30, colour), 1, {30, 30}, {30, 30}}; }

class TrayIconSceneTest : public ::testing::Test {
 protected:
  TrayIconSceneTest() {
    art.hero["idle"] = {hero16x24(kBlue)};
    art.boss = foe30(kGreen);
  }
  FakeArt art;
  MenuBarPictures pictures{art};
};

TEST_F(TrayIconSceneTest, TheHeroAndTheFoeFillTheSquareIconSideBySideAtEverySize) {
  struct Foe {
    const char* name;
    CreatureSize size;
    double least;  // of the icon's height
  };
  const Foe foes[] = {{"Imp", CreatureSize::tiny, kIconTinyFoeShare},
                      {"", CreatureSize::medium, kIconFoeShare},
                      {"Kraken", CreatureSize::gargantuan, kIconFoeShare}};
  for (const Foe& foe : foes) {
    ASSERT_EQ(CreatureSizes::classify(foe.name), foe.size) << foe.name;
    for (int side : {16, 22, 32, 48}) {
      SCOPED_TRACE(std::string(foe.name) + " at " + std::to_string(side));
      const BitmapRef picture = pictures.battle(1, foe.name, "knight", false, false, false);
      ASSERT_TRUE(picture);
      const BitmapRef icon = pictures.iconPicture(picture, side);
      ASSERT_TRUE(icon);
      ASSERT_EQ(icon->width(), side);
      ASSERT_EQ(icon->height(), side);
      const Box hero = boxOf(*icon, kBlue), enemy = boxOf(*icon, kGreen);
      ASSERT_FALSE(hero.empty());
      ASSERT_FALSE(enemy.empty());
      EXPECT_GE(hero.height(), kIconHeroShare * side);
      EXPECT_GE(enemy.height(), foe.least * side);
      EXPECT_LT(hero.centreX(), enemy.centreX());
      // Both stand on the floor with room for the rim all round.
      for (const Box& b : {hero, enemy}) {
        EXPECT_GE(b.left, 1);
        EXPECT_GE(b.top, 1);
        EXPECT_LE(b.right, side - 2);
        EXPECT_EQ(b.bottom, side - 2);
      }
      EXPECT_EQ(icon->pixel(hero.left - 1, hero.bottom), (Rgba8{179, 179, 179, 179}));
    }
  }
  // Sizes follow the class: the tiny foe stands lower than the gargantuan one.
  const auto heightAt22 = [&](const char* name) {
    return boxOf(*pictures.iconPicture(pictures.battle(1, name, "knight", false, false, false), 22), kGreen).height();
  };
  EXPECT_LT(heightAt22("Imp"), heightAt22("Kraken"));
}

TEST_F(TrayIconSceneTest, TheVictoriousHeroStandsAloneInTheMiddleAndAHurtOneIsRedAPixelBack) {
  art.hero["victory"] = {hero16x24(kBlue)};
  const BitmapRef won = pictures.iconPicture(pictures.battle(1, "", "knight", true, false, true), 22);
  ASSERT_TRUE(won);
  const Box alone = boxOf(*won, kBlue);
  ASSERT_FALSE(alone.empty());
  EXPECT_TRUE(boxOf(*won, kGreen).empty());
  EXPECT_NEAR(alone.centreX(), 10.5, 1);

  const BitmapRef calm = pictures.iconPicture(pictures.battle(1, "", "knight", false, false, false), 22);
  const BitmapRef hurt = pictures.iconPicture(pictures.battle(1, "", "knight", false, true, false), 22);
  ASSERT_TRUE(calm);
  ASSERT_TRUE(hurt);
  const Box before = boxOf(*calm, kBlue);
  EXPECT_TRUE(boxOf(*hurt, kBlue).empty());  // tinted
  int left = 0;
  while (left < 22 && !solidPixel(*hurt, left, before.bottom)) ++left;
  EXPECT_EQ(left, before.left - 1);
  const Rgba8 red = hurt->pixel(left, before.bottom);
  EXPECT_GT(red.r, red.b);
}

TEST_F(TrayIconSceneTest, AStrikeMovesBothFiguresByTwoPixelsAt22AndChangesAFifthOfThem) {
  // The attack clip is the idle picture itself: the strike must read even
  // when the art's own poses barely differ.
  art.hero["attack"] = {hero16x24(kBlue)};
  art.cached = {foe30(kGreen), foe30(kGreen), foe30(kGreen)};
  const BitmapRef rest = pictures.iconPicture(pictures.battle(1, "", "knight", false, false, false), 22);
  const BitmapRef strike = pictures.iconPicture(pictures.attackFrame(1, "", "knight", "attack", 0), 22);
  ASSERT_TRUE(rest);
  ASSERT_TRUE(strike);
  EXPECT_GE(strikeShift(22), 2);
  const Box heroBefore = boxOf(*rest, kBlue), heroAfter = boxOf(*strike, kBlue);
  const Box foeBefore = boxOf(*rest, kGreen), foeAfter = boxOf(*strike, kGreen);
  EXPECT_GE(heroAfter.right - heroBefore.right, 2);
  EXPECT_GE(foeAfter.left - foeBefore.left, 2);

  int figure = 0, changed = 0;
  for (int y = 0; y < 22; ++y)
    for (int x = 0; x < 22; ++x) {
      const bool a = solidPixel(*rest, x, y), b = solidPixel(*strike, x, y);
      if (!a && !b) continue;
      ++figure;
      if (a != b || !(rest->pixel(x, y) == strike->pixel(x, y))) ++changed;
    }
  EXPECT_GE(changed * 5, figure);
}

TEST_F(TrayIconSceneTest, TheCampShowsTheHeroAsInBattleBesideTheFireOrTheChest) {
  art.fires = {solid(12, 16, kGreen)};
  const Box inBattle = boxOf(*pictures.iconPicture(pictures.battle(1, "", "knight", false, false, false), 22), kBlue);
  const BitmapRef camp = pictures.iconPicture(pictures.camp("knight", 0, false), 22);
  ASSERT_TRUE(camp);
  const Box hero = boxOf(*camp, kBlue), fire = boxOf(*camp, kGreen);
  EXPECT_EQ(hero.left, inBattle.left);
  EXPECT_EQ(hero.height(), inBattle.height());
  ASSERT_FALSE(fire.empty());
  EXPECT_GT(fire.left, hero.right);
  EXPECT_EQ(fire.bottom, 20);
  EXPECT_GE(fire.height(), 8);

  art.chest = solid(9, 7, kGreen);
  const BitmapRef loot = pictures.iconPicture(pictures.camp("knight", 0, true), 22);
  const Box chest = boxOf(*loot, kGreen);
  ASSERT_FALSE(chest.empty());
  EXPECT_GT(chest.left, boxOf(*loot, kBlue).right);
  EXPECT_LE(chest.right, 20);
  EXPECT_GE(chest.width(), 7);

  // The lone fire stands in the middle, as tall as the icon allows.
  const BitmapRef lone = pictures.iconPicture(pictures.camp(std::nullopt, 0, false), 22);
  const Box alone = boxOf(*lone, kGreen);
  EXPECT_EQ(alone.height(), 20);
  EXPECT_NEAR(alone.centreX(), 10.5, 1);
}

// Shrunk sprites are kept for the fight's next icons: a new sprite is shrunk
// anew, even where it takes the memory of one let go.
TEST_F(TrayIconSceneTest, ANewSpriteIsShrunkAnewThoughItTakesThePlaceOfOneLetGo) {
  for (int round = 0; round < 4; ++round) {
    const Rgba8 colour = round % 2 ? kBlue : kGreen, other = round % 2 ? kGreen : kBlue;
    IconScene scene;
    scene.foe = IconScene::Foe{foe30(colour), "", false};
    const BitmapRef icon = drawIconScene(scene, 22);
    ASSERT_TRUE(icon);
    EXPECT_GT(boxOf(*icon, colour).count, 100) << round;
    EXPECT_TRUE(boxOf(*icon, other).empty()) << round;
  }
}

TEST_F(TrayIconSceneTest, EachIconIsDrawnOnceForItsPictureAndSide) {
  const BitmapRef picture = pictures.battle(1, "", "knight", false, false, false);
  const std::size_t before = pictures.cachedCount();
  const BitmapRef at22 = pictures.iconPicture(picture, 22);
  EXPECT_EQ(pictures.cachedCount(), before + 1);
  EXPECT_EQ(pictures.iconPicture(picture, 22), at22);
  EXPECT_EQ(pictures.cachedCount(), before + 1);
  const BitmapRef at32 = pictures.iconPicture(picture, 32);
  EXPECT_NE(at32, at22);
  EXPECT_EQ(at32->width(), 32);
  EXPECT_EQ(pictures.cachedCount(), before + 2);
  EXPECT_FALSE(pictures.iconPicture(picture, 0));
}

}  // namespace
}  // namespace tarnwick
