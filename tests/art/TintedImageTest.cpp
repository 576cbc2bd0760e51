#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "art/pixels/TintedImage.h"

namespace tarnwick {
namespace {

// Transparent, opaque white, half-alpha white and opaque red, premultiplied.
BitmapRef fixture() {
  return Bitmap::make(4, 1, {0, 0, 0, 0, 255, 255, 255, 255, 128, 128, 128, 128, 255, 0, 0, 255});
}

void expectNear(Rgba8 actual, Rgba8 expected, const char* what) {
  EXPECT_LE(std::abs(actual.r - expected.r), 1) << what << " red " << int(actual.r);
  EXPECT_LE(std::abs(actual.g - expected.g), 1) << what << " green " << int(actual.g);
  EXPECT_LE(std::abs(actual.b - expected.b), 1) << what << " blue " << int(actual.b);
  EXPECT_EQ(actual.a, expected.a) << what << " alpha";
}

TEST(TintedImage, ShadowVeilsColourAndKeepsEveryPixelsAlpha) {
  const BitmapRef source = fixture();
  const BitmapRef dark = shadowImage(*source);
  ASSERT_TRUE(dark);
  ASSERT_EQ(dark->width(), 4);
  ASSERT_EQ(dark->height(), 1);
  EXPECT_EQ(dark->pixel(0, 0), (Rgba8{0, 0, 0, 0}));  // nothing painted outside the sprite
  expectNear(dark->pixel(1, 0), {102, 103, 109, 255}, "opaque white");
  expectNear(dark->pixel(2, 0), {51, 52, 55, 128}, "half-alpha white");
  expectNear(dark->pixel(3, 0), {102, 6, 13, 255}, "opaque red");
}

TEST(TintedImage, AnOpaqueFillFlattensTheShapeInProportionToItsAlpha) {
  const BitmapRef flat = tintedImage(*fixture(), {0.17, 0.19, 0.25, 1.0});
  ASSERT_TRUE(flat);
  EXPECT_EQ(flat->pixel(0, 0), (Rgba8{0, 0, 0, 0}));
  expectNear(flat->pixel(1, 0), {43, 48, 64, 255}, "opaque white");
  expectNear(flat->pixel(3, 0), {43, 48, 64, 255}, "opaque red loses its own colour");
  expectNear(flat->pixel(2, 0), {22, 24, 32, 128}, "half alpha stays premultiplied");

  // A clear fill leaves the picture as it was.
  const BitmapRef same = tintedImage(*fixture(), {1, 1, 1, 0});
  ASSERT_TRUE(same);
  EXPECT_TRUE(std::equal(same->bytes().begin(), same->bytes().end(), fixture()->bytes().begin()));
}

}  // namespace
}  // namespace tarnwick
