#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "art/store/ArtworkStore.h"
#include "art/PngSamples.h"

namespace tarnwick {
namespace {

using testing::coordinateBitmap;
using testing::coordinatePng;
using testing::makePng;
using testing::PngSpec;
using testing::ScratchFolder;
using testing::writeBytes;

TEST(ArtworkScaled, KeepsTheLongestSideWithinTheLimitAndNeverEnlarges) {
  struct Case {
    int width, height, limit;
    int expectedWidth, expectedHeight;
  };
  const std::vector<Case> cases{
      {512, 256, 64, 64, 32},
      {512, 256, 1024, 512, 256},  // a copy, never larger
      {300, 1, 64, 64, 1},         // the short side stays 1, never 0
      {10, 5, 5, 5, 3},            // 2.5 goes away from zero
      {1, 300, 10, 1, 10},
      {4, 4, 0, 1, 1},             // every side scales to nothing and becomes 1
      {512, 256, -3, 1, 1},
  };
  for (const Case& c : cases) {
    const BitmapRef source = coordinateBitmap(c.width, c.height);
    const BitmapRef result = ArtworkStore::scaled(*source, c.limit);
    ASSERT_TRUE(result) << c.width << "×" << c.height << " at " << c.limit;
    EXPECT_EQ(result->width(), c.expectedWidth) << c.width << "×" << c.height << " at " << c.limit;
    EXPECT_EQ(result->height(), c.expectedHeight) << c.width << "×" << c.height << " at " << c.limit;
  }
}

TEST(ArtworkScaled, SamplesTheNearestPixelSoEdgesStayHard) {
  const BitmapRef source = coordinateBitmap(512, 256);
  const BitmapRef result = ArtworkStore::scaled(*source, 64);
  // Each output pixel is the source pixel under its centre: 8 × x + 4.
  for (int y = 0; y < result->height(); ++y) {
    for (int x = 0; x < result->width(); ++x) {
      const Rgba8 expected{static_cast<std::uint8_t>((8 * x + 4) % 256), static_cast<std::uint8_t>(8 * y + 4), 7, 255};
      ASSERT_EQ(result->pixel(x, y), expected) << x << "," << y;
    }
  }
  const BitmapRef copy = ArtworkStore::scaled(*source, 1024);
  EXPECT_NE(copy.get(), source.get());
  EXPECT_TRUE(std::equal(copy->bytes().begin(), copy->bytes().end(), source->bytes().begin()));
}

PngSpec sample(int width, int height, int colorType, int bitDepth, std::vector<std::uint8_t> samples) {
  PngSpec spec;
  spec.width = width;
  spec.height = height;
  spec.colorType = colorType;
  spec.bitDepth = bitDepth;
  spec.samples = std::move(samples);
  return spec;
}

PngSpec withPalette(PngSpec spec) {
  spec.palette = {{10, 20, 30}, {255, 0, 0}};
  spec.paletteAlpha = {255, 0};
  return spec;
}

PngSpec withGamma(PngSpec spec, double gamma) {
  spec.gamma = gamma;
  return spec;
}

// Every kind of PNG comes out as premultiplied sRGB RGBA, 8 bits a component.
TEST(ArtworkRasterize, GivesPremultipliedSrgbRgbaWhateverTheSource) {
  struct Case {
    const char* name;
    PngSpec spec;
    Rgba8 expected;
    int tolerance = 0;
  };
  const std::vector<Case> cases{
      {"RGBA, half transparent", sample(1, 1, PNG_COLOR_TYPE_RGB_ALPHA, 8, {200, 100, 50, 128}), {100, 50, 25, 128}},
      {"RGB without alpha", sample(1, 1, PNG_COLOR_TYPE_RGB, 8, {1, 2, 3}), {1, 2, 3, 255}},
      {"grey", sample(1, 1, PNG_COLOR_TYPE_GRAY, 8, {77}), {77, 77, 77, 255}},
      {"grey and alpha", sample(1, 1, PNG_COLOR_TYPE_GRAY_ALPHA, 8, {255, 51}), {51, 51, 51, 51}},
      {"16-bit RGBA", sample(1, 1, PNG_COLOR_TYPE_RGB_ALPHA, 16, {0xff, 0xff, 0x80, 0x80, 0, 0, 0xff, 0xff}),
       {255, 128, 0, 255}},
      {"palette, transparent entry", withPalette(sample(1, 1, PNG_COLOR_TYPE_PALETTE, 8, {1})), {0, 0, 0, 0}},
      {"palette, opaque entry", withPalette(sample(1, 1, PNG_COLOR_TYPE_PALETTE, 8, {0})), {10, 20, 30, 255}},
      // Linear light re-encoded for sRGB: half intensity is about 186, not 128.
      {"linear gamma", withGamma(sample(1, 1, PNG_COLOR_TYPE_RGB, 8, {128, 128, 128}), 1.0), {186, 186, 186, 255}, 2},
  };
  for (const Case& c : cases) {
    const std::optional<DecodedImage> decoded = ImageCodec::decode(makePng(c.spec));
    ASSERT_TRUE(decoded) << c.name;
    const BitmapRef bitmap = ArtworkStore::rasterize(*decoded);
    ASSERT_TRUE(bitmap) << c.name;
    ASSERT_EQ(bitmap->width(), 1) << c.name;
    const Rgba8 pixel = bitmap->pixel(0, 0);
    EXPECT_NEAR(pixel.r, c.expected.r, c.tolerance) << c.name;
    EXPECT_NEAR(pixel.g, c.expected.g, c.tolerance) << c.name;
    EXPECT_NEAR(pixel.b, c.expected.b, c.tolerance) << c.name;
    EXPECT_EQ(pixel.a, c.expected.a) << c.name;
  }
  EXPECT_FALSE(ArtworkStore::rasterize(DecodedImage{}));
}

TEST(ArtworkDecodeFile, ReadsWholePicturesAndRefusesEverythingElse) {
  ScratchFolder folder;
  const auto good = folder.path() / "good.png";
  writeBytes(good, coordinatePng(9, 4));
  const Result<BitmapRef, ArtworkError> decoded = ArtworkStore::decodeFile(good);
  ASSERT_TRUE(decoded.ok());
  EXPECT_EQ((*decoded)->width(), 9);
  EXPECT_EQ((*decoded)->pixel(8, 3), (Rgba8{8, 3, 7, 255}));

  std::vector<std::uint8_t> truncated = coordinatePng(9, 4);
  truncated.resize(truncated.size() - 20);
  const std::vector<std::pair<const char*, std::vector<std::uint8_t>>> broken{
      {"text", {'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'}},
      {"empty", {}},
      {"truncated", truncated},
  };
  for (const auto& [name, bytes] : broken) {
    const auto file = folder.path() / (std::string(name) + ".png");
    writeBytes(file, bytes);
    const auto result = ArtworkStore::decodeFile(file);
    ASSERT_FALSE(result.ok()) << name;
    EXPECT_EQ(result.error(), ArtworkError::invalidImage) << name;
    EXPECT_FALSE(ArtworkStore::decodeFileIfPossible(file)) << name;
    EXPECT_FALSE(ImageCodec::canDecode(bytes)) << name;
  }
  EXPECT_FALSE(ArtworkStore::decodeFileIfPossible(folder.path() / "missing.png"));
}

TEST(ArtworkFileThumbnail, MatchesTheScaledFullDecode) {
  ScratchFolder folder;
  const BitmapRef picture = coordinateBitmap(37, 23);
  PngSpec spec = sample(37, 23, PNG_COLOR_TYPE_RGB_ALPHA, 8, {picture->bytes().begin(), picture->bytes().end()});
  spec.interlaced = true;
  const std::vector<std::uint8_t> interlaced = makePng(spec);
  const std::vector<std::pair<const char*, std::vector<std::uint8_t>>> sources{
      {"plain", coordinatePng(37, 23)},
      {"interlaced", interlaced},
  };
  for (const auto& [name, bytes] : sources) {
    const auto file = folder.path() / (std::string(name) + ".png");
    writeBytes(file, bytes);
    for (const int limit : {10, 5, 1, 100, 0}) {
      const BitmapRef thumbnail = ArtworkStore::fileThumbnail(file, limit);
      const BitmapRef expected = ArtworkStore::scaled(*ArtworkStore::decodeFile(file).value(), limit);
      ASSERT_TRUE(thumbnail) << name << " at " << limit;
      ASSERT_EQ(thumbnail->width(), expected->width()) << name << " at " << limit;
      ASSERT_EQ(thumbnail->height(), expected->height()) << name << " at " << limit;
      EXPECT_TRUE(std::equal(thumbnail->bytes().begin(), thumbnail->bytes().end(), expected->bytes().begin()))
          << name << " at " << limit;
    }
  }
  writeBytes(folder.path() / "text.png", {'x'});
  EXPECT_FALSE(ArtworkStore::fileThumbnail(folder.path() / "text.png", 10));
}

TEST(ImageCodecEncode, RoundTripsPremultipliedPixels) {
  const BitmapRef source = Bitmap::make(2, 1, {100, 50, 25, 128, 0, 0, 0, 0});
  const auto png = ImageCodec::encode(*source);
  ASSERT_TRUE(png);
  const BitmapRef back = ArtworkStore::rasterize(ImageCodec::decode(*png).value());
  ASSERT_TRUE(back);
  EXPECT_EQ(back->pixel(0, 0), (Rgba8{100, 50, 25, 128}));
  EXPECT_EQ(back->pixel(1, 0), (Rgba8{0, 0, 0, 0}));
}

}  // namespace
}  // namespace tarnwick
