#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "art/layers/Palette.h"

namespace tarnwick::layers {
namespace {

TEST(Palette, EntriesAreMadeOnceAndTheBattleNamesAreTheSameObjects) {
  // Two users of gold get the identical object, so identity checks hold.
  EXPECT_EQ(&Palette::gold(), &Palette::gold());
  EXPECT_EQ(&BattlePalette::gold(), &Palette::gold());
  EXPECT_EQ(&BattlePalette::slateGrey(), &Palette::mutedGrey());
  EXPECT_EQ(&BattlePalette::steel(), &Palette::paleBlue());
  EXPECT_EQ(&systemColor(SystemColor::red), &systemColor(SystemColor::red));

  EXPECT_EQ(Palette::gold(), (Color{0.96, 0.65, 0.20, 1}));
  EXPECT_EQ(Palette::nearBlack(), (Color{0.045, 0.055, 0.07, 1}));
  EXPECT_EQ(Palette::crimson(), (Color{0.88, 0.28, 0.30, 1}));
  EXPECT_EQ(Palette::windowGradient().start, (Color{0.075, 0.085, 0.10, 1}));
  EXPECT_EQ(Palette::windowGradient().end, (Color{0.035, 0.04, 0.055, 1}));
  EXPECT_EQ(Palette::windowGradient().endPoint, (Point{1, 1}));
}

TEST(Palette, TheSystemColourTableHasOneOpaqueDistinctRowPerName) {
  std::set<std::tuple<double, double, double>> seen;
  std::set<std::string_view> names;
  for (SystemColor c : allSystemColors()) {
    const Color& color = systemColor(c);
    EXPECT_EQ(color.a, 1) << name(c);
    seen.insert({color.r, color.g, color.b});
    names.insert(name(c));
  }
  EXPECT_EQ(seen.size(), kSystemColorCount);
  EXPECT_EQ(names.size(), kSystemColorCount);
  EXPECT_EQ(name(SystemColor::cyan), "cyan");
  EXPECT_EQ(allSystemColors().back(), SystemColor::standardOrange);
}

}  // namespace
}  // namespace tarnwick::layers
