#include <gtest/gtest.h>

#include <limits>

#include "art/layers/MeterText.h"
#include "art/layers/Palette.h"
#include "art/layers/RageMeter.h"

namespace tarnwick::layers {
namespace {

std::string textOf(const TextLayer& layer) {
  std::string text;
  for (const TextRun& run : layer.runs()) text += run.text;
  return text;
}

struct RageMeterTest : ::testing::Test {
  RageMeterTest() {
    meter.addTo(*root);
    root->setFrame({0, 0, 110, 38});
    meter.layout(110);
    root->setChangeHandler([this] { ++changes; });
  }
  ManualMediaClock clock{5};
  RageMeter meter{clock};
  std::shared_ptr<Layer> root = Layer::make();
  int changes = 0;
};

TEST_F(RageMeterTest, CaptionsTintsAndBarByState) {
  struct Case {
    double rage, capacity;
    std::string_view caption;
    SystemColor accent;
    const Color* captionColor;
    double share;
  };
  const Color& yellow = systemColor(SystemColor::yellow);
  const Case cases[] = {
      {0, 40, RageMeter::kEmptyCaption, SystemColor::red, &BattlePalette::slateGrey(), 0},
      {12.9, 40, RageMeter::kReleaseCaption, SystemColor::red, &BattlePalette::slateGrey(), 12.9 / 40},
      {40, 40, RageMeter::kFullCaption, SystemColor::yellow, &yellow, 1},
      {0, 0, RageMeter::kFullCaption, SystemColor::yellow, &yellow, 0},  // nothing to build counts as full
      {0.5, 0.8, RageMeter::kReleaseCaption, SystemColor::red, &BattlePalette::slateGrey(), 0.5},  // no division below 1
  };
  for (const Case& c : cases) {
    RageMeter fresh{clock};
    fresh.render(c.rage, 1, c.capacity, 2);
    EXPECT_EQ(fresh.captionText(), c.caption) << c.rage << " of " << c.capacity;
    ASSERT_EQ(fresh.caption().runs().size(), 1u);
    EXPECT_EQ(fresh.caption().runs()[0].color, *c.captionColor);
    EXPECT_EQ(fresh.caption().runs()[0].weight, FontWeight::heavy);
    EXPECT_EQ(fresh.caption().runs()[0].font, FontKind::monospaced);
    EXPECT_EQ(fresh.flameTint(), &systemColor(c.accent));
    EXPECT_EQ(fresh.meter().fill().backgroundColor(), systemColor(c.accent));
    EXPECT_DOUBLE_EQ(fresh.meter().fraction(), c.share);
  }
}

TEST_F(RageMeterTest, TheCountShowsWholePartsAndSpeaksThem) {
  EXPECT_FALSE(meter.accessibilityValue());
  EXPECT_FALSE(meter.flameTint());
  meter.render(12.9, 1, 40, 2);
  EXPECT_EQ(textOf(meter.count()), "RAGE 12/40");
  EXPECT_EQ(meter.count().runs()[0].color, systemColor(SystemColor::orange));
  EXPECT_EQ(meter.accessibilityValue(), "12 of 40");

  // Numbers the model never reports still give whole ones.
  meter.render(std::numeric_limits<double>::quiet_NaN(), 1, 1e300, 2);
  EXPECT_EQ(textOf(meter.count()), "RAGE 0/9223372036854775807");
  EXPECT_EQ(meter.accessibilityValue(), "0 of 9223372036854775807");
}

TEST_F(RageMeterTest, ARepeatChangesNothingButAGainOrSmashChangeRenders) {
  EXPECT_TRUE(meter.render(10, 1, 40, 2));
  changes = 0;
  EXPECT_FALSE(meter.render(10, 1, 40, 2));
  EXPECT_EQ(changes, 0) << "not even the count is rebuilt";
  EXPECT_TRUE(meter.render(10, 1.5, 40, 2));
  EXPECT_TRUE(meter.render(10, 1.5, 40, 3));
  EXPECT_EQ(textOf(meter.count()), "RAGE 10/40");
  // A value that is not a number never equals the last one.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_TRUE(meter.render(nan, 1.5, 40, 3));
  EXPECT_TRUE(meter.render(nan, 1.5, 40, 3));
}

TEST_F(RageMeterTest, TheFirstRenderJumpsAndLaterOnesGlide) {
  bool reduced = false;
  meter.setReduceMotion([&] { return reduced; });
  meter.render(10, 1, 40, 2);
  EXPECT_FALSE(meter.meter().fill().animation("fill"));
  meter.render(20, 1, 40, 2);
  const Animation* glide = meter.meter().fill().animation("fill");
  ASSERT_TRUE(glide);
  EXPECT_EQ(glide->duration, 0.12);
  EXPECT_EQ(glide->timingFunction, TimingFunction::easeOut());
  reduced = true;
  meter.render(30, 1, 40, 2);
  EXPECT_FALSE(meter.meter().fill().animation("fill"));
}

TEST_F(RageMeterTest, TheLayoutTable) {
  EXPECT_EQ(meter.meter().layer()->frame(), (Rect{14, 3, 70, 6}));
  EXPECT_EQ(meter.caption().frame(), (Rect{0, 13, 110, 12}));
  EXPECT_EQ(meter.count().frame(), (Rect{0, 26, 110, 12}));
  EXPECT_EQ(meter.caption().contentsScale(), 2);
}

TEST(MeterText, PipsColourOneCharacterEachFromTheFifth) {
  const Color base{0.5, 0.5, 0.5, 1}, a{1, 0, 0, 1}, b{0, 1, 0, 1};
  const Color pips[] = {a, b, a, b, a};
  const std::vector<TextRun> runs = meterText("FLOW ab", base, pips);  // 7 characters
  ASSERT_EQ(runs.size(), 4u);
  EXPECT_EQ(runs[0].text, "FLOW");
  EXPECT_EQ(runs[0].color, base);
  EXPECT_EQ(runs[1].text, " ");
  EXPECT_EQ(runs[1].color, a);
  EXPECT_EQ(runs[2].text, "a");
  EXPECT_EQ(runs[2].color, b);
  EXPECT_EQ(runs[3].text, "b");
  EXPECT_EQ(runs[3].color, a);

  // Characters, not bytes: "·" is two bytes but one character.
  const std::vector<TextRun> dotted = meterText("A·BCDE", base, pips);
  ASSERT_GE(dotted.size(), 2u);
  EXPECT_EQ(dotted[0].text, "A·BC");
  EXPECT_EQ(dotted[1].text, "D");
  EXPECT_EQ(meterText("AB", base, pips).size(), 1u) << "pips past the end are skipped";
}

}  // namespace
}  // namespace tarnwick::layers
