// The victory card's picture: always 1200 × 630, the hero on its mark with
// or without a pet, missing art left out, long lines shrunk on one line.
#include <gtest/gtest.h>

#include <QFontMetricsF>

#include <cstdlib>
#include <filesystem>

#include "app/AppTestSupport.h"
#include "art/sprites/RaidPetSheet.h"
#include "art/store/ImageCodec.h"
#include "battle/views/BattleFonts.h"
#include "common/SharedArtworkOnClock.h"
#include "social/views/RunShareCardPicture.h"
#include "support/ManualScheduler.h"

namespace tarnwick::social::views {
namespace {

BitmapRef solid(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  std::vector<std::uint8_t> pixels;
  for (int i = 0; i < width * height; ++i) pixels.insert(pixels.end(), {r, g, b, 255});
  return Bitmap::make(width, height, std::move(pixels));
}

// A red hero 10 × 20 points, its feet at the middle of its bottom edge.
HeroSpriteSheet::Frame redHero() {
  HeroSpriteSheet::Frame frame;
  frame.image = solid(10, 20, 255, 0, 0);
  frame.anchorX = 5;
  frame.floorY = 20;
  frame.scale = 52.5 / 128;
  return frame;
}

// A sheet of blue cells, drawn small enough to stand clear of the hero.
std::shared_ptr<const RaidPetSheet> bluePet(std::size_t frames) {
  auto sheet = std::make_shared<RaidPetSheet>();
  for (std::size_t i = 0; i < frames; ++i) sheet->frames.push_back(solid(4, 4, 0, 0, 255));
  sheet->scale = 0.1;
  sheet->halfWidth = 10;
  return sheet;
}

RunShareCard card(bool classic) {
  return {.player = "Ann", .heroID = "knight", .heroName = "Knight", .boss = "The Lich King", .level = 60,
          .bosses = 1234, .realms = 411, .journey = "1d 3h", .classic = classic, .pet = RaidPet::fox};
}

// The card's pixel at a point of its 600 × 315 layout.
QColor at(const QImage& picture, double x, double y) { return picture.pixelColor(int(x * 2), int(y * 2)); }
bool red(QColor c) { return c.red() > 200 && c.green() < 40 && c.blue() < 40; }
bool blue(QColor c) { return c.blue() > 200 && c.red() < 40 && c.green() < 40; }

// The process's art on the test's clock, for the cards drawn from it.
class RunShareCardPicture : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_app::qtApp();
    Scheduler::setMain(&clock);
    testing::bindSharedArtwork(clock);
  }
  void TearDown() override {
    clock.runUntilIdle();
    testing::releaseSharedArtwork();
    Scheduler::setMain(nullptr);
  }
  ManualScheduler clock;
};

void save(const QImage& picture, const char* name) {
  if (const char* folder = std::getenv("TARNWICK_SHOTS"))
    picture.save(QString::fromStdString((std::filesystem::path(folder) / name).string()));
}

TEST_F(RunShareCardPicture, TheHeroStandsOnItsMarkWithAndWithoutAPet) {
  struct Case {
    const char* what;
    std::shared_ptr<const RaidPetSheet> pet;
    double heroX;
    bool petDrawn;
  };
  for (const Case& c : std::initializer_list<Case>{
           {"no pet", nullptr, 115, false},
           {"a pet", bluePet(12), 135, true},
           {"a short sheet", bluePet(11), 115, false},
       }) {
    const QImage picture = drawRunShareCard(card(false), CardArt{{redHero()}, c.pet, {}});
    ASSERT_EQ(picture.size(), QSize(1200, 630)) << c.what;
    EXPECT_TRUE(red(at(picture, c.heroX, 244))) << c.what;
    EXPECT_FALSE(red(at(picture, c.heroX == 115 ? 135 : 115, 244))) << c.what;
    // The pet's small square: centre x = max(135 - 46 - 10t, 8 + 10t), t = 128 / 47.25.
    EXPECT_EQ(blue(at(picture, 62, 240)), c.petDrawn) << c.what;
  }
}

TEST_F(RunShareCardPicture, MissingArtStillGivesAWholePNG) {
  // No frames in memory, no pet sheet, no logo.
  const std::optional<std::vector<std::uint8_t>> png = cardPNG(drawRunShareCard(card(true), CardArt{}));
  ASSERT_TRUE(png);
  const std::optional<DecodedImage> decoded = ImageCodec::decode(*png);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->width, 1200);
  EXPECT_EQ(decoded->height, 630);
  // The shared process art, whatever is loaded, draws the same size.
  const std::optional<std::vector<std::uint8_t>> shared = runShareCardPNG(card(false));
  ASSERT_TRUE(shared);
  EXPECT_EQ(ImageCodec::decode(*shared)->width, 1200);
}

TEST_F(RunShareCardPicture, APictureOfAnyOtherSizeIsAFailure) {
  QImage wide(1201, 630, QImage::Format_ARGB32_Premultiplied);
  wide.fill(Qt::black);
  EXPECT_FALSE(cardPNG(wide));
  EXPECT_FALSE(cardPNG(QImage()));
}

TEST_F(RunShareCardPicture, ALongLineShrinksToSeventyPercentAndNoFurther) {
  const QFont hero = battle::systemFont(14, QFont::Normal);
  const QString shortLine = "Ann's Knight returns victorious.";
  EXPECT_EQ(fittedFont(shortLine, hero, 340).pixelSize(), 14);
  // Just too wide at 14: one step or a few smaller, never below 10.
  QString slightly = shortLine;
  while (QFontMetricsF(hero).horizontalAdvance(slightly) <= 340) slightly.prepend("W");
  const int fitted = fittedFont(slightly, hero, 340).pixelSize();
  EXPECT_LT(fitted, 14);
  EXPECT_GE(fitted, 10);
  EXPECT_LE(QFontMetricsF(fittedFont(slightly, hero, 340)).horizontalAdvance(slightly), 340);
  const QString endless = QString(200, 'W') + "'s Knight returns victorious.";
  EXPECT_EQ(fittedFont(endless, hero, 340).pixelSize(), 10);
}

TEST_F(RunShareCardPicture, PicturesForTheEye) {
  const CardArt shared = cardArt(card(false));
  CardArt withHero = shared;
  save(drawRunShareCard(card(false), shared), "share-card-raid.png");
  RunShareCard classic = card(true);
  classic.pet.reset();
  classic.player = "An uncommonly long leaderboard name for sure";
  classic.heroName = "Knight of the Unending Ladder";
  save(drawRunShareCard(classic, cardArt(classic)), "share-card-classic-long-name.png");
  RunShareCard empty = card(false);
  empty.boss.clear();
  save(drawRunShareCard(empty, CardArt{{redHero()}, bluePet(12), shared.logo}), "share-card-test-figures.png");
  SUCCEED();
}

}  // namespace
}  // namespace tarnwick::social::views
