#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "art/menubar/MenuBarPictures.h"
#include "MenuBarArtFixture.h"
#include "progress/CreatureSize.h"

namespace tarnwick {
namespace {

using namespace testing_menubar;

// Canvas unit point (x, y) as a pixel of the 120 × 48 picture.
Rgba8 at(const BitmapRef& picture, double x, double y) {
  return picture->pixel(static_cast<int>(x * 3), static_cast<int>((16 - y) * 3));
}

TEST(UnitCanvasTest, OutlineRimsEveryPixelOnItsFourSidesOnly) {
  std::vector<std::uint8_t> bytes(5 * 5 * 4, 0);
  bytes[(2 * 5 + 2) * 4 + 0] = 10;
  bytes[(2 * 5 + 2) * 4 + 3] = 255;
  const BitmapRef out = outlined(*Bitmap::make(5, 5, bytes), kOutlineColour);
  ASSERT_TRUE(out);
  EXPECT_EQ(out->pixel(2, 2), (Rgba8{10, 0, 0, 255}));  // the image on top, unchanged
  for (auto [x, y] : {std::pair{1, 2}, {3, 2}, {2, 1}, {2, 3}}) EXPECT_EQ(out->pixel(x, y), (Rgba8{179, 179, 179, 179}));
  for (auto [x, y] : {std::pair{1, 1}, {3, 3}, {0, 2}, {2, 4}}) EXPECT_EQ(out->pixel(x, y), kClear);

  // A pixel on the border keeps the rim that fits.
  std::vector<std::uint8_t> corner(3 * 3 * 4, 0);
  corner[3] = 255;
  const BitmapRef edge = outlined(*Bitmap::make(3, 3, corner), kOutlineColour);
  EXPECT_EQ(edge->pixel(1, 0).a, 179);
  EXPECT_EQ(edge->pixel(0, 1).a, 179);
  EXPECT_EQ(edge->pixel(1, 1).a, 0);
}

TEST(UnitCanvasTest, ColourBlendKeepsTheLuminosityAndOnlyTouchesTheMask) {
  UnitCanvas canvas(4, 1, 1);
  const BitmapRef sprite = Bitmap::make(4, 1, {128, 128, 128, 255, 0, 0, 0, 0, 128, 128, 128, 255, 0, 0, 0, 0});
  canvas.drawImage(*sprite, {0, 0, 4, 1});
  canvas.setClip({0, 0, 4, 1}, sprite.get());
  canvas.fillRect({0, 0, 4, 1}, kHurtTint, UnitCanvas::Blend::color);
  const BitmapRef out = canvas.toBitmap();
  const Rgba8 tinted = out->pixel(0, 0);
  EXPECT_GT(tinted.r, tinted.g);
  EXPECT_GT(tinted.g, tinted.b - 1);
  EXPECT_EQ(tinted.a, 255);
  const double lum = 0.3 * tinted.r + 0.59 * tinted.g + 0.11 * tinted.b;
  EXPECT_NEAR(lum, 128, 2);
  EXPECT_EQ(out->pixel(1, 0), kClear);  // outside the sprite's mask
}

TEST(UnitCanvasTest, ShrunkPixelArtAveragesTheDrawnPixelsEachCovers) {
  constexpr Rgba8 red{255, 0, 0, 255}, blue{0, 0, 255, 255};
  const auto row = [](std::vector<Rgba8> pixels) {
    std::vector<std::uint8_t> bytes;
    for (Rgba8 p : pixels) bytes.insert(bytes.end(), {p.r, p.g, p.b, p.a});
    return Bitmap::make(static_cast<int>(pixels.size()), 1, std::move(bytes));
  };
  struct Case {
    std::vector<Rgba8> source;
    int width;
    std::vector<Rgba8> expected;
  };
  const Case cases[] = {
      {{red, blue}, 1, {{128, 0, 128, 255}}},
      {{red, red, kClear, kClear}, 2, {red, kClear}},
      {{red, red, kClear}, 1, {red}},       // two thirds drawn: solid, and not darkened by the clear third
      {{red, kClear, kClear}, 1, {kClear}},  // a third drawn: below the 0.4 share
      {{red, red, blue, blue, blue}, 2, {{204, 0, 51, 255}, blue}},  // 2.5 pixels each, by area
  };
  for (const Case& c : cases) {
    const BitmapRef out = shrunkPixelArt(*row(c.source), c.width, 1, kIconSolidShare);
    ASSERT_TRUE(out);
    for (int x = 0; x < c.width; ++x) EXPECT_EQ(out->pixel(x, 0), c.expected[static_cast<std::size_t>(x)]) << x;
  }
  EXPECT_FALSE(shrunkPixelArt(*row({red}), 0, 1, kIconSolidShare));
}

class MenuBarPicturesTest : public ::testing::Test {
 protected:
  FakeArt art;
  MenuBarPictures pictures{art};
};

TEST_F(MenuBarPicturesTest, HeroStandsOnTheFloorAndTheHurtFlagShiftsAndReddensIt) {
  art.hero["idle"] = {heroFrame(kBlue)};
  const BitmapRef calm = pictures.battle(1, "", "knight", false, false, false);
  ASSERT_TRUE(calm);
  EXPECT_EQ(at(calm, 7.2, 1.2), kBlue);   // left foot
  EXPECT_EQ(at(calm, 12.8, 6.8), kBlue);  // right shoulder
  EXPECT_EQ(at(calm, 13.2, 4).a, 179);    // the rim just outside
  EXPECT_EQ(at(calm, 6.5, 4), kClear);

  const BitmapRef hurt = pictures.battle(1, "", "knight", false, true, false);
  const Rgba8 red = at(hurt, 6.2, 1.2);  // one unit further left
  EXPECT_EQ(red.a, 255);
  EXPECT_GT(red.r, red.b);
  EXPECT_EQ(at(hurt, 12.1, 4).a, 179);  // the rim moved along with it
  // The boss block stands where it stands; clearing the flag gives the cached picture back.
  EXPECT_EQ(pictures.battle(1, "", "knight", false, false, false), calm);
}

TEST_F(MenuBarPicturesTest, FoeWithoutUsableFramesIsTheOrangeBlock) {
  const Rgba8 orange{255, 149, 0, 255};
  const BitmapRef none = pictures.battle(1, "Mire Hag", "knight", false, false, false);
  EXPECT_EQ(at(none, 24.2, 3.2), orange);
  EXPECT_EQ(at(none, 34.8, 12.8), orange);
  EXPECT_EQ(at(none, 23.5, 8), kClear);

  // A frame that claims no size counts as none.
  art.boss = BossSpriteSheet::Frame{solid(4, 4, kGreen), 1, {0, 0}, {0, 0}};
  EXPECT_EQ(at(pictures.battle(2, "Mire Hag", "knight", false, false, false), 30, 8), orange);

  // A real frame is sized by its class and stands centred on x 30.
  art.boss = BossSpriteSheet::Frame{solid(10, 10, kGreen), 1, {10, 10}, {10, 10}};
  const double m = std::min({1.4, 1.9, std::min(18.0, CreatureSizes::displayHeight("") / 10) / 0.9 / 6});
  const BitmapRef foe = pictures.battle(3, "", "knight", false, false, false);
  EXPECT_EQ(at(foe, 30 - 5 * m + 0.2, 1.2), kGreen);
  EXPECT_EQ(at(foe, 30 + 5 * m - 0.2, 1 + 10 * m - 0.2), kGreen);
  EXPECT_EQ(at(foe, 30, 1 + 10 * m + 0.5), kClear);
}

TEST_F(MenuBarPicturesTest, VictoryStillIsClampedAndStandsAloneInTheMiddle) {
  art.hero["victory"] = {heroFrame(kBlue), heroFrame(kGreen)};
  art.boss = BossSpriteSheet::Frame{solid(10, 10, kBlue), 1, {10, 10}, {10, 10}};
  const BitmapRef won = pictures.battle(1, "", "knight", true, false, true);
  EXPECT_EQ(at(won, 17.2, 1.2), kGreen);  // the last of two frames, anchor at x 20
  EXPECT_EQ(at(won, 8, 4), kClear);
  EXPECT_EQ(at(won, 28, 2), kClear);      // no boss

  // Won without any victory clip: the idle hero alone at its usual place.
  art.hero.erase("victory");
  art.hero["idle"] = {heroFrame(kBlue)};
  const BitmapRef waiting = pictures.battle(1, "", "knight", false, false, true);
  EXPECT_EQ(at(waiting, 8, 4), kBlue);
  EXPECT_EQ(at(waiting, 30, 2), kClear);
}

// New art for one foe raises the revision of every scene: a picture whose
// art is the very same is kept, not drawn again (the tray is then handed no
// new picture and sends nothing), while one whose foe or hero frames were
// cut anew is drawn from them; repeated rises keep one entry per picture.
TEST_F(MenuBarPicturesTest, ARisenRevisionKeepsPicturesOfTheSameArtAndRedrawsThoseOfNewArt) {
  art.hero["idle"] = {heroFrame(kBlue)};
  art.hero["attack"] = {heroFrame(kBlue), heroFrame(kGreen)};
  const BossSpriteSheet::Frame blue{solid(10, 12, kBlue), 1, {10, 12}, {10, 12}};
  art.boss = blue;
  art.cached = {blue, blue, blue};
  const auto drawAll = [&](std::int64_t revision) {
    return std::vector<BitmapRef>{pictures.battle(revision, "Bog Troll", "knight", false, false, false),
                                  pictures.battle(revision, "Bog Troll", "knight", false, true, false),
                                  pictures.attackStill(revision, "Bog Troll", "knight", false),
                                  pictures.attackFrame(revision, "Bog Troll", "knight", "attack", 0),
                                  pictures.attackFrame(revision, "Bog Troll", "knight", "attack", 1)};
  };
  const std::vector<BitmapRef> first = drawAll(1);
  const BitmapRef square = pictures.iconPicture(first[0], 22);
  ASSERT_TRUE(square);
  const std::size_t count = pictures.cachedCount();
  for (std::int64_t revision = 2; revision < 12; ++revision) {
    EXPECT_EQ(drawAll(revision), first) << revision;
    EXPECT_LE(pictures.cachedCount(), count + 1) << revision;  // the held square under its earlier key at most
  }
  // The kept picture still composes its square from its scene, not shrunk.
  const BitmapRef again = pictures.iconPicture(first[0], 22);
  ASSERT_TRUE(again);
  EXPECT_TRUE(std::ranges::equal(again->bytes(), square->bytes()));

  // The foe's frames cut anew (the same size, another colour): every
  // picture showing the foe is drawn again, and shows the new frames.
  const BossSpriteSheet::Frame green{solid(10, 12, kGreen), 1, {10, 12}, {10, 12}};
  art.boss = green;
  art.cached = {green, green, green};
  const std::vector<BitmapRef> next = drawAll(12);
  for (std::size_t i = 0; i < next.size(); ++i) {
    ASSERT_TRUE(next[i]) << i;
    EXPECT_NE(next[i], first[i]) << i;
  }
  EXPECT_EQ(at(next[0], 30, 6), kGreen);
  EXPECT_EQ(at(first[0], 30, 6), kBlue);
  // A hero clip cut again is other art too, even with the same pixels; the
  // pictures without that clip stay.
  art.hero["attack"] = {heroFrame(kBlue), heroFrame(kGreen)};
  EXPECT_NE(pictures.attackFrame(13, "Bog Troll", "knight", "attack", 1), next[4]);
  EXPECT_EQ(pictures.battle(13, "Bog Troll", "knight", false, false, false), next[0]);
}

// A long day of fights: the pictures of foes gone by (and the cut frames
// their scenes hold) are let go once the next foe's are drawn, whatever the
// number of foes; a picture still held outside the cache keeps its scene, so
// its square icons are composed as before rather than shrunk; a camp between
// two pictures of one fight keeps the fight's pictures.
TEST_F(MenuBarPicturesTest, PicturesOfFoesGoneByAreLetGoUnlessStillHeld) {
  art.hero["idle"] = {heroFrame(kBlue)};
  art.hero["attack"] = {heroFrame(kBlue), heroFrame(kGreen), heroFrame(kBlue)};
  art.fires = {solid(6, 6, kGreen)};
  const auto fightOf = [&](int foe) {
    const std::string name = "Foe " + std::to_string(foe);
    const std::int64_t revision = 1 + foe / 2;  // new artwork now and then
    std::vector<BitmapRef> drawn;
    for (bool hurt : {false, true}) {
      drawn.push_back(pictures.battle(revision, name, "knight", false, hurt, false));
      drawn.push_back(pictures.attackStill(revision, name, "knight", hurt));
    }
    for (int index = 0; index < 3; ++index) drawn.push_back(pictures.attackFrame(revision, name, "knight", "attack", index));
    drawn.push_back(pictures.battle(revision, name, "knight", true, false, false));
    for (const BitmapRef& picture : drawn) EXPECT_TRUE(pictures.iconPicture(picture, 22)) << foe;
    return drawn;
  };

  std::vector<std::weak_ptr<const Bitmap>> foeFrames;
  const auto meet = [&](int foe) {
    const BossSpriteSheet::Frame frame{solid(10, 12, foe % 2 ? kGreen : kBlue), 1, {10, 12}, {10, 12}};
    art.boss = frame;
    art.cached = {frame, frame, frame, frame};
    foeFrames.push_back(frame.image);
    auto drawn = fightOf(foe);
    art.boss.reset();  // the store keeps only the current foe's frames
    art.cached.clear();
    return drawn;
  };

  const BitmapRef held = meet(0).front();
  const BitmapRef heldSquare = pictures.iconPicture(held, 22);
  const std::size_t oneFight = pictures.cachedCount();
  ASSERT_GE(oneFight, 16u);

  // A camp in between keeps the fight's pictures: the same ones come back.
  EXPECT_TRUE(pictures.camp(std::string("knight"), 0, false));
  EXPECT_EQ(pictures.battle(1, "Foe 0", "knight", false, false, false), held);

  for (int foe = 1; foe < 60; ++foe) {
    meet(foe);
    // The current fight, the camp picture, and the held picture with its square.
    EXPECT_EQ(pictures.cachedCount(), oneFight + 3) << foe;
  }
  // Only the held picture's foe and the current foe keep their frames.
  EXPECT_FALSE(foeFrames.front().expired());
  EXPECT_FALSE(foeFrames.back().expired());
  for (std::size_t foe = 1; foe + 1 < foeFrames.size(); ++foe) EXPECT_TRUE(foeFrames[foe].expired()) << foe;

  // The held picture's squares: the one drawn before, and a new size composed
  // from its scene exactly as a fresh cache composes it.
  EXPECT_EQ(pictures.iconPicture(held, 22), heldSquare);
  FakeArt again;
  again.hero = art.hero;
  again.boss = BossSpriteSheet::Frame{foeFrames.front().lock(), 1, {10, 12}, {10, 12}};
  MenuBarPictures fresh(again);
  const BitmapRef freshSquare = fresh.iconPicture(fresh.battle(1, "Foe 0", "knight", false, false, false), 30);
  const BitmapRef square = pictures.iconPicture(held, 30);
  ASSERT_TRUE(square && freshSquare);
  ASSERT_EQ(square->width(), freshSquare->width());
  ASSERT_EQ(square->height(), freshSquare->height());
  EXPECT_TRUE(std::ranges::equal(square->bytes(), freshSquare->bytes()));
}

bool samePixels(const BitmapRef& a, const BitmapRef& b) {
  return a && b && a->width() == b->width() && a->height() == b->height() && std::ranges::equal(a->bytes(), b->bytes());
}

// With a tray icon only the square icons are shown, so the wide pictures are
// drawn when something asks for their pixels. Each must then be the very
// picture drawn at once, whatever changed in the art or the cache meanwhile.
TEST_F(MenuBarPicturesTest, APictureDrawnOnDemandIsThePictureDrawnAtOnceWheneverItIsDrawn) {
  art.hero["idle"] = {heroFrame(kBlue)};
  art.hero["victory"] = {heroFrame(kGreen), heroFrame(kBlue), heroFrame(kGreen)};
  art.hero["attack"] = {heroFrame(kBlue), heroFrame(kGreen), heroFrame(kBlue)};
  const BossSpriteSheet::Frame foe{solid(10, 12, kGreen), 1, {10, 12}, {10, 12}};
  art.boss = foe;
  art.cached = {foe, foe, foe, foe};
  art.fires = {solid(6, 6, kGreen), solid(6, 8, kBlue)};
  art.chest = solid(9, 7, kBlue);
  using Ask = std::function<BitmapRef(MenuBarPictures&)>;
  const std::vector<std::pair<const char*, Ask>> kinds = {
      {"battle", [](MenuBarPictures& p) { return p.battle(1, "Bog Troll", "knight", false, false, false); }},
      {"hurt", [](MenuBarPictures& p) { return p.battle(1, "Bog Troll", "knight", false, true, false); }},
      {"slain", [](MenuBarPictures& p) { return p.battle(1, "Bog Troll", "knight", true, false, false); }},
      {"won", [](MenuBarPictures& p) { return p.battle(1, "Bog Troll", "knight", true, false, true); }},
      {"campfire", [](MenuBarPictures& p) { return p.camp(std::nullopt, 1, false); }},
      {"camp", [](MenuBarPictures& p) { return p.camp(std::string("knight"), 0, false); }},
      {"loot", [](MenuBarPictures& p) { return p.camp(std::string("knight"), 0, true); }},
      {"swing still", [](MenuBarPictures& p) { return p.attackStill(1, "Bog Troll", "knight", true); }},
      {"swing frame", [](MenuBarPictures& p) { return p.attackFrame(1, "Bog Troll", "knight", "attack", 1); }},
  };
  MenuBarPictures atOnce(art), onDemand(art);
  onDemand.setDrawnOnDemand(true);
  std::vector<BitmapRef> expected, asked;
  for (const auto& [kind, ask] : kinds) {
    expected.push_back(ask(atOnce));
    asked.push_back(ask(onDemand));
    ASSERT_TRUE(expected.back() && asked.back()) << kind;
    EXPECT_EQ(MenuBarPictures::pixels(expected.back()), expected.back()) << kind;
  }
  // The store moves on to other art before anything is drawn.
  art.hero["idle"] = {heroFrame(kGreen)};
  art.hero["attack"] = {heroFrame(kGreen)};
  art.boss.reset();
  art.cached.clear();
  art.fires.clear();
  art.chest = nullptr;
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    const char* kind = kinds[i].first;
    const BitmapRef wide = MenuBarPictures::pixels(asked[i]);
    EXPECT_TRUE(samePixels(wide, expected[i])) << kind;
    EXPECT_EQ(MenuBarPictures::pixels(asked[i]), wide) << kind << ": drawn once";
    EXPECT_TRUE(samePixels(onDemand.iconPicture(asked[i], 22), atOnce.iconPicture(expected[i], 22))) << kind;
  }

  // A picture still on show after the cache let it go (past its limit) is
  // drawn, and shrunk for a square, from its own art.
  const BitmapRef held = onDemand.attackStill(2, "Bog Troll", "knight", false);
  const BitmapRef heldAtOnce = atOnce.attackStill(2, "Bog Troll", "knight", false);
  for (int index = 0; index <= static_cast<int>(MenuBarPictures::kCacheLimit); ++index)
    onDemand.attackFrame(2, "Bog Troll", "knight", "attack", index);
  EXPECT_TRUE(samePixels(MenuBarPictures::pixels(held), heldAtOnce));
  EXPECT_TRUE(samePixels(onDemand.iconPicture(held, 30), shrunkPixelArt(*heldAtOnce, 30, 12, kIconSolidShare)));
}

TEST_F(MenuBarPicturesTest, APictureNeverDrawnLetsGoOfItsFoesFramesWithItsFight) {
  pictures.setDrawnOnDemand(true);
  art.hero["idle"] = {heroFrame(kBlue)};
  std::weak_ptr<const Bitmap> gone;
  {
    const BossSpriteSheet::Frame frame{solid(10, 12, kGreen), 1, {10, 12}, {10, 12}};
    gone = frame.image;
    art.boss = frame;
    ASSERT_TRUE(pictures.battle(1, "Foe 0", "knight", false, false, false));
    art.boss.reset();
  }
  EXPECT_FALSE(gone.expired());  // the fight may still ask for its picture
  ASSERT_TRUE(pictures.battle(1, "Foe 1", "knight", false, false, false));
  EXPECT_TRUE(gone.expired());
}

TEST_F(MenuBarPicturesTest, CampPictures) {
  art.hero["idle"] = {heroFrame(kBlue)};
  // No campfire frames: no fire, and every index keys as frame 0.
  const BitmapRef alone = pictures.camp(std::nullopt, 3, false);
  ASSERT_TRUE(alone);
  EXPECT_EQ(pictures.camp(std::nullopt, 0, false), alone);
  EXPECT_EQ(alone->pixel(60, 40), kClear);

  art.fires = {solid(8, 8, kGreen), solid(8, 8, kBlue)};
  const BitmapRef fire = pictures.camp(std::nullopt, 9, false);  // clamped to the last
  EXPECT_EQ(at(fire, 20, 7), kBlue);                            // 14 units tall, centred on 20
  EXPECT_EQ(at(fire, 13.2, 1.2), kBlue);
  const BitmapRef resting = pictures.camp("knight", 0, false);
  EXPECT_EQ(at(resting, 8, 4), kBlue);     // the hero at the left
  EXPECT_EQ(at(resting, 25, 4), kGreen);   // a 7 unit fire on x 25
  EXPECT_EQ(at(resting, 25, 8.5), kClear);

  art.chest = solid(9, 7, kGreen);
  const BitmapRef loot = pictures.camp("knight", 0, true);
  // f = min(1.5, 1.5): 13 × 10 at x 23.25, no campfire.
  EXPECT_EQ(at(loot, 23.5, 1.2), kGreen);
  EXPECT_EQ(at(loot, 36, 10.8), kGreen);
  EXPECT_EQ(at(loot, 30, 11.5), kClear);
}

TEST_F(MenuBarPicturesTest, AnIconSizedCampfireKeepsItsFlameAndAOnePixelRim) {
  // A flame of one-pixel orange tongues between dark red ones. Shrunk to a
  // 16-pixel icon by sampling one pixel in two, it showed all dark red or all
  // orange by chance.
  constexpr Rgba8 orange{255, 150, 0, 255}, ember{102, 14, 0, 255};
  std::vector<std::uint8_t> bytes;
  for (int y = 0; y < 24; ++y)
    for (int x = 0; x < 12; ++x) {
      const Rgba8 p = x % 2 ? orange : ember;
      bytes.insert(bytes.end(), {p.r, p.g, p.b, p.a});
    }
  art.fires = {Bitmap::make(12, 24, std::move(bytes))};
  const BitmapRef picture = pictures.camp(std::nullopt, 0, false);
  ASSERT_TRUE(picture);

  const BitmapRef icon = pictures.iconPicture(picture, 16);
  ASSERT_TRUE(icon);
  ASSERT_EQ(icon->width(), 16);
  ASSERT_EQ(icon->height(), 16);
  int flame = 0;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      const Rgba8 p = icon->pixel(x, y);
      if (p.a != 255) continue;
      ++flame;
      // A mix of the two: neither tongue colour alone.
      EXPECT_GT(p.r, ember.r + 25) << x << "," << y;
      EXPECT_LT(p.r, orange.r - 25) << x << "," << y;
      EXPECT_GT(p.g, ember.g + 25) << x << "," << y;
      EXPECT_LT(p.g, orange.g - 25) << x << "," << y;
    }
  EXPECT_GE(flame, 40);
  // The rim is drawn at the icon's size: one pixel around the fire.
  int left = 0;
  while (left < 16 && icon->pixel(left, 8).a != 255) ++left;
  ASSERT_GE(left, 2);
  EXPECT_EQ(icon->pixel(left - 1, 8), (Rgba8{179, 179, 179, 179}));
  EXPECT_EQ(icon->pixel(left - 2, 8), kClear);

  // A picture the cache does not hold is shrunk as it is.
  const BitmapRef foreign = solid(120, 48, kBlue);
  const BitmapRef small = pictures.iconPicture(foreign, 30);
  ASSERT_TRUE(small);
  EXPECT_EQ(small->width(), 30);
  EXPECT_EQ(small->pixel(15, 6), kBlue);
}

}  // namespace
}  // namespace tarnwick
