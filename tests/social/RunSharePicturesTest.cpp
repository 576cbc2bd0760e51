#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "art/store/ImageCodec.h"
#include "social/RunSharePayload.h"
#include "support/Base64.h"

namespace tarnwick {
namespace {

// A picture of one opaque colour.
BitmapRef solid(int width, int height, Rgba8 colour) {
  std::vector<std::uint8_t> pixels;
  for (int i = 0; i < width * height; ++i) pixels.insert(pixels.end(), {colour.r, colour.g, colour.b, colour.a});
  return Bitmap::make(width, height, std::move(pixels));
}

// A picture whose every pixel tells its own position: (x × 16, y × 16, 7).
BitmapRef numbered(int width, int height) {
  std::vector<std::uint8_t> pixels;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      pixels.insert(pixels.end(), {static_cast<std::uint8_t>(x * 16), static_cast<std::uint8_t>(y * 16), 7, 255});
  return Bitmap::make(width, height, std::move(pixels));
}

DecodedImage decoded(const std::string& base64) {
  const auto png = base64DecodeStrict(base64);
  if (!png) throw std::runtime_error("not base64");
  const auto image = ImageCodec::decode(*png);
  if (!image) throw std::runtime_error("not a PNG");
  return *image;
}

Rgba8 at(const DecodedImage& image, int x, int y) {
  const std::uint8_t* p = &image.pixels[(static_cast<std::size_t>(y) * image.width + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

// The smallest box holding every pixel of `colour`: x, y, width, height.
struct Box {
  int x = 0, y = 0, width = 0, height = 0;
  friend bool operator==(const Box&, const Box&) = default;
};
std::ostream& operator<<(std::ostream& out, const Box& b) {
  return out << "(" << b.x << ", " << b.y << ") " << b.width << " x " << b.height;
}
Box boxOf(const DecodedImage& image, Rgba8 colour) {
  int minX = image.width, minY = image.height, maxX = -1, maxY = -1;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
      if (at(image, x, y) == colour) {
        minX = std::min(minX, x), maxX = std::max(maxX, x);
        minY = std::min(minY, y), maxY = std::max(maxY, y);
      }
  if (maxX < 0) return {};
  return {minX, minY, maxX - minX + 1, maxY - minY + 1};
}

bool clearIn(const DecodedImage& image, int x0, int y0, int width, int height) {
  for (int y = y0; y < y0 + height; ++y)
    for (int x = x0; x < x0 + width; ++x)
      if (at(image, x, y).a != 0) return false;
  return true;
}

constexpr Rgba8 kRed{200, 30, 40, 255}, kBlue{20, 60, 210, 255}, kGreen{30, 180, 60, 255};

HeroSpriteSheet::Frame frame(BitmapRef image, double anchorX, double floorY, double scale, double offset) {
  return {.image = std::move(image), .anchorX = anchorX, .floorY = floorY, .scale = scale, .offset = offset};
}

TEST(HeroVictoryStrip, StandsEveryFrameOnOneFloorCentredInItsCell) {
  // Centre points x = anchorX − offset / scale: 3 and 5.5. Half width 7, so
  // cells of 14; the floor 18 below the top, the lowest foot 2 below it.
  const std::vector<HeroSpriteSheet::Frame> frames{
      frame(solid(10, 20, kRed), 4, 18, 2, 2),
      frame(solid(7, 16, kBlue), 5, 16.5, 2, -1),
  };
  const std::optional<HeroVictoryStrip> strip = HeroVictoryStrip::make(frames);
  ASSERT_TRUE(strip);
  EXPECT_EQ(strip->frames, 2);
  EXPECT_EQ(strip->feetY, 18);
  EXPECT_EQ(strip->bodyHeight, 26);  // 52.5 / 2 = 26.25
  const DecodedImage image = decoded(strip->image);
  EXPECT_EQ(image.width, 28);
  EXPECT_EQ(image.height, 20);
  EXPECT_EQ(boxOf(image, kRed), (Box{4, 0, 10, 20}));
  // Left 14 + 7 − 5.5 = 15.5 and bottom 16.5 − 16 + 2 = 2.5 both round up,
  // then the bottom is flipped: top = 20 − 16 − 3 = 1.
  EXPECT_EQ(boxOf(image, kBlue), (Box{16, 1, 7, 16}));
}

TEST(HeroVictoryStrip, BodyHeightRoundsHalvesAwayFromZero) {
  struct Case {
    double scale;
    int64_t bodyHeight;
  };
  for (const Case c : {Case{3, 18}, Case{1.5, 35}, Case{0.5, 105}}) {  // 17.5, 35, 105
    const std::vector<HeroSpriteSheet::Frame> frames{frame(solid(4, 4, kRed), 2, 4, c.scale, 0)};
    const auto strip = HeroVictoryStrip::make(frames);
    ASSERT_TRUE(strip);
    EXPECT_EQ(strip->bodyHeight, c.bodyHeight) << "scale " << c.scale;
  }
}

TEST(HeroVictoryStrip, NoneWithoutFramesOrOutOfBounds) {
  struct Case {
    std::vector<HeroSpriteSheet::Frame> frames;
    bool made;
    const char* what;
  };
  const std::vector<Case> cases{
      {{}, false, "no frames"},
      {{frame(solid(4, 4, kRed), 2, 4, 0, 0)}, false, "a first scale of 0"},
      {{frame(solid(4, 4, kRed), 2, 4, -1, 0)}, false, "a negative first scale"},
      {{frame(solid(4, 4, kRed), 257, 4, 1, 0)}, false, "a cell of 514 pixels"},
      {{frame(solid(4, 4, kRed), 256, 4, 1, 0)}, true, "a cell of exactly 512 pixels"},
      {{frame(solid(4, 4, kRed), 2, 4, 1, 0), frame(solid(4, 4, kRed), 2, 513, 1, 0)}, false,
       "a later frame's floor past 512"},
      {{frame(solid(4, 4, kRed), 2, 4, 1, 0), frame(solid(4, 4, kRed), 2, 4, 0, 0)}, false,
       "a later scale of 0 leaves its centre unknown"},
  };
  for (const Case& c : cases) EXPECT_EQ(HeroVictoryStrip::make(c.frames).has_value(), c.made) << c.what;

  // Cells of 512: 32 make a strip as wide as a picture can be, 33 are wider.
  const std::vector<HeroSpriteSheet::Frame> widest(32, frame(solid(4, 4, kRed), 256, 4, 1, 0));
  const auto strip = HeroVictoryStrip::make(widest);
  ASSERT_TRUE(strip);
  EXPECT_EQ(decoded(strip->image).width, 16384);
  const std::vector<HeroSpriteSheet::Frame> wider(33, frame(solid(4, 4, kRed), 256, 4, 1, 0));
  EXPECT_FALSE(HeroVictoryStrip::make(wider));
}

TEST(RunShareAtlas, LaysTheIconsOutTenARowFromTheTop) {
  const BitmapRef icon = numbered(15, 10);   // × 4: 60 × 40
  const BitmapRef wide = solid(120, 45, kGreen);  // × 0.5: 60 × 22.5, drawn 60 × 23
  std::vector<BitmapRef> items{solid(8, 8, kRed), icon, nullptr};
  std::vector<BitmapRef> foes(8, nullptr);
  foes[0] = solid(64, 64, kBlue);
  foes[7] = wide;  // cell 10: row 1, column 0
  const std::optional<RunShareAtlas> atlas = RunShareAtlas::make(items, foes);
  ASSERT_TRUE(atlas);
  EXPECT_EQ(atlas->cell, 64);
  EXPECT_EQ(atlas->columns, 10);
  EXPECT_EQ(atlas->items, 3);
  EXPECT_EQ(atlas->foes, 8);
  const DecodedImage image = decoded(atlas->image);
  EXPECT_EQ(image.width, 640);
  EXPECT_EQ(image.height, 128);

  EXPECT_EQ(boxOf(image, kRed), (Box{16, 16, 32, 32})) << "an 8 × 8 icon is enlarged four times at most";
  // The numbered icon: each source pixel becomes one 4 × 4 block, centred in
  // cell 1 (66, 12).
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 60; ++x) {
      const Rgba8 expected{static_cast<std::uint8_t>((x / 4) * 16), static_cast<std::uint8_t>((y / 4) * 16), 7, 255};
      ASSERT_EQ(at(image, 66 + x, 12 + y), expected) << x << ", " << y;
    }
  }
  EXPECT_TRUE(clearIn(image, 64, 0, 64, 12) && clearIn(image, 64, 52, 64, 12)) << "nothing around the icon";
  EXPECT_TRUE(clearIn(image, 128, 0, 64, 64)) << "an item without a picture leaves its cell clear";
  EXPECT_EQ(boxOf(image, kBlue), (Box{194, 2, 60, 60})) << "a 64-pixel still is reduced to 60";
  EXPECT_TRUE(clearIn(image, 256, 0, 384, 64) && clearIn(image, 64, 64, 576, 64)) << "foes without stills";
  // Bottom (64 − 23) / 2 = 20.5 rounds to 21 from the cell's bottom; flipped,
  // the top lies 64 − 23 − 21 = 20 below the cell's top.
  EXPECT_EQ(boxOf(image, kGreen), (Box{2, 64 + 20, 60, 23}));
}

TEST(RunShareAtlas, NoneWithoutAnyPicture) {
  const std::vector<BitmapRef> none(3, nullptr);
  EXPECT_FALSE(RunShareAtlas::make(none, none));
  EXPECT_FALSE(RunShareAtlas::make({}, {}));
  const std::vector<BitmapRef> one{solid(2, 2, kRed)};
  const auto atlas = RunShareAtlas::make({}, one);
  ASSERT_TRUE(atlas);
  EXPECT_EQ(atlas->items, 0);
  EXPECT_EQ(atlas->foes, 1);
  EXPECT_EQ(decoded(atlas->image).height, 64);
}

}  // namespace
}  // namespace tarnwick
