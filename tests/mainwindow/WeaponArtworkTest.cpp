// The shaded weapon picture's tone rule: brightness first, then saturation
// about the luminance, on premultiplied pixels with alpha kept.

#include <gtest/gtest.h>

#include "mainwindow/WeaponArtwork.h"

namespace tarnwick::mainwindow {
namespace {

TEST(WeaponArtworkTones, BrightnessThenSaturationWithAlphaKept) {
  // Half-transparent white, premultiplied: brightness −0.3 gives 0.7 grey,
  // which saturation leaves grey; the alpha stays 128.
  const BitmapRef out = toneAdjusted(*Bitmap::make(1, 1, {128, 128, 128, 128}), -0.3, 0.6);
  ASSERT_NE(out, nullptr);
  const Rgba8 p = out->pixel(0, 0);
  EXPECT_EQ(p.a, 128);
  EXPECT_NEAR(p.r, 90, 1);
  EXPECT_EQ(p.r, p.g);
  EXPECT_EQ(p.g, p.b);
  // Nothing clear is touched; saturation 0 is plain luminance grey.
  EXPECT_EQ(toneAdjusted(*Bitmap::make(1, 1, {0, 0, 0, 0}), -0.3, 0.6)->pixel(0, 0), (Rgba8{0, 0, 0, 0}));
  const Rgba8 grey = toneAdjusted(*Bitmap::make(1, 1, {0, 255, 0, 255}), 0, 0)->pixel(0, 0);
  EXPECT_EQ(grey.r, 182);
  EXPECT_EQ(grey.r, grey.b);
}

}  // namespace
}  // namespace tarnwick::mainwindow
