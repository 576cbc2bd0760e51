#include <gtest/gtest.h>

#include <limits>

#include "art/layers/Palette.h"
#include "classic/AbilityMeter.h"

namespace tarnwick {
namespace {

using layers::Color;
using layers::TimingFunction;
using Kind = AbilityMeterKind;
using Ink = AbilityMeterInk;

AbilityMeterReading readingOf(Kind kind, double fraction, std::optional<double> span = std::nullopt) {
  AbilityMeterReading r;
  r.kind = kind;
  r.icon = "sparkles";
  r.tint = Ink::purple;
  r.fraction = fraction;
  r.line1 = "CHARGE";
  r.line2 = "IDLE 4S";
  r.chargeSpan = span;
  return r;
}

std::string textOf(const layers::TextLayer& layer) {
  std::string text;
  for (const auto& run : layer.runs()) text += run.text;
  return text;
}

struct AbilityMeterTest : ::testing::Test {
  AbilityMeterTest() {
    meter.addTo(*root);
    meter.layout(136);
    root->setChangeHandler([this] { ++changes; });
  }
  layers::ManualMediaClock clock{3};
  AbilityMeter meter{clock};
  std::shared_ptr<layers::Layer> root = layers::Layer::make();
  int changes = 0;
};

TEST_F(AbilityMeterTest, TheFirstReadingSetsEverythingWithoutAGlideAndAnEqualOneChangesNothing) {
  AbilityMeterReading r = readingOf(Kind::wizard, 0.4, 4);
  r.counter = "x3";
  r.hidesLine2 = true;
  const AbilityMeter::Changes first = meter.apply(r);
  EXPECT_TRUE(first.any && first.icon && first.kind);
  EXPECT_EQ(textOf(meter.line1()), "CHARGE");
  EXPECT_EQ(meter.line1().runs()[0].color, inkColor(Ink::muted));
  EXPECT_EQ(textOf(meter.counter()), "x3");
  EXPECT_EQ(meter.counter().runs()[0].color, inkColor(Ink::teal));
  EXPECT_TRUE(meter.line2().isHidden());
  EXPECT_EQ(meter.meter().fraction(), 0.4);
  EXPECT_EQ(meter.meter().fill().backgroundColor(), inkColor(Ink::purple));
  EXPECT_FALSE(meter.meter().fill().animation("fill"));

  changes = 0;
  EXPECT_FALSE(meter.apply(r).any);
  EXPECT_EQ(changes, 0) << "not even line 2's hidden state is written";
}

TEST_F(AbilityMeterTest, OnlyWhatChangedIsRebuilt) {
  AbilityMeterReading r = readingOf(Kind::archer, 0.5);
  meter.apply(r);
  const auto line1Before = meter.line1().runs();
  r.line2 = "AIM 60%";
  const AbilityMeter::Changes c = meter.apply(r);
  EXPECT_TRUE(c.any);
  EXPECT_FALSE(c.icon);
  EXPECT_FALSE(c.kind);
  EXPECT_EQ(meter.line1().runs(), line1Before);
  EXPECT_EQ(textOf(meter.line2()), "AIM 60%");
  r.tint = Ink::yellow;
  EXPECT_TRUE(meter.apply(r).icon);
  r.kind = Kind::cleric;
  EXPECT_TRUE(meter.apply(r).kind);
}

TEST(AbilityMeterMotion, TheWizardsRisingChargeRunsAtItsOwnSpeed) {
  struct Case {
    Kind kind;
    double from, to;
    std::optional<double> span;
    bool animated;
    double duration;
    TimingFunction timing;
  };
  const Case cases[] = {
      {Kind::wizard, 0.2, 0.5, 4, true, 1.2, TimingFunction::linear()},
      {Kind::wizard, 0.2, 0.21, 4, true, 0.12, TimingFunction::linear()},
      {Kind::wizard, 0.2, 1.0, 4, true, 0.12, TimingFunction::easeOut()},  // a full charge is not rising
      {Kind::wizard, 0.0, 0.9, 60, true, 2.5, TimingFunction::linear()},
      {Kind::wizard, 0.5, 0.2, 4, true, 0.12, TimingFunction::easeOut()},  // a falling charge
      {Kind::wizard, 0.2, 0.5, std::nullopt, true, 0.12, TimingFunction::linear()},
      {Kind::archer, 0.2, 0.5, std::nullopt, true, 0.12, TimingFunction::easeOut()},
      {Kind::knight, 0.2, 0.5, std::nullopt, false, 0.12, TimingFunction::easeOut()},
      {Kind::monk, 0.0, 1.0, std::nullopt, false, 0.12, TimingFunction::easeOut()},
  };
  for (const Case& c : cases) {
    const AbilityMeterReading old = readingOf(c.kind, c.from, c.span);
    const layers::FillMotion m = AbilityMeter::fillMotion(&old, readingOf(c.kind, c.to, c.span));
    SCOPED_TRACE(std::string(rawValue(c.kind)) + " " + std::to_string(c.from) + " -> " + std::to_string(c.to));
    EXPECT_EQ(m.animated, c.animated);
    EXPECT_NEAR(m.duration, c.duration, 1e-12);
    EXPECT_EQ(m.timing, c.timing);
  }
  EXPECT_FALSE(AbilityMeter::fillMotion(nullptr, readingOf(Kind::wizard, 0.5, 4)).animated);
}

TEST_F(AbilityMeterTest, FillsAreCleanedAndAGlideUsesTheReadingsMotion) {
  meter.apply(readingOf(Kind::wizard, 0.2, 4));
  meter.apply(readingOf(Kind::wizard, 0.5, 4));
  const layers::Animation* glide = meter.meter().fill().animation("fill");
  ASSERT_TRUE(glide);
  EXPECT_NEAR(glide->duration, 1.2, 1e-12);
  EXPECT_EQ(glide->timingFunction, TimingFunction::linear());

  meter.apply(readingOf(Kind::wizard, std::numeric_limits<double>::quiet_NaN(), 4));
  EXPECT_EQ(meter.meter().fraction(), 0);
  meter.apply(readingOf(Kind::wizard, 1.7, 4));
  EXPECT_EQ(meter.meter().fraction(), 1);
}

TEST_F(AbilityMeterTest, PipsColourLineTwoFromTheFifthCharacter) {
  AbilityMeterReading r = readingOf(Kind::monk, 1);
  r.line2 = "FLOW ab";  // 7 characters
  r.ink2 = Ink::muted;
  r.pips = {Ink::green, Ink::teal, Ink::green, Ink::teal, Ink::green};
  meter.apply(r);
  std::vector<Color> perCharacter;
  for (const auto& run : meter.line2().runs())
    for (std::size_t i = 0; i < run.text.size(); ++i) perCharacter.push_back(run.color);
  ASSERT_EQ(perCharacter.size(), 7u);
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(perCharacter[i], inkColor(Ink::muted)) << i;
  EXPECT_EQ(perCharacter[4], inkColor(Ink::green));
  EXPECT_EQ(perCharacter[5], inkColor(Ink::teal));
  EXPECT_EQ(perCharacter[6], inkColor(Ink::green));
}

TEST(AbilityMeterTables, WidthsLabelsInksAndLayout) {
  EXPECT_EQ(abilityMeterWidth(Kind::knight), 110);
  EXPECT_EQ(abilityMeterWidth(Kind::archer), 120);
  EXPECT_EQ(abilityMeterWidth(Kind::monk), 132);
  EXPECT_EQ(abilityMeterWidth(Kind::bard), 148);
  EXPECT_EQ(abilityMeterLabel(Kind::engineer), "Engineer");
  EXPECT_EQ(&inkColor(Ink::muted), &layers::Palette::mutedGrey());
  EXPECT_EQ(&inkColor(Ink::orange), &layers::systemColor(layers::SystemColor::orange));

  AbilityMeter meter;
  auto root = layers::Layer::make();
  meter.addTo(*root);
  meter.layout(110);
  EXPECT_EQ(meter.counter().frame(), (layers::Rect{88, 0, 22, 12}));
  EXPECT_EQ(meter.line2().frame(), (layers::Rect{0, 26, 110, 12}));
  meter.layout(40);
  EXPECT_EQ(meter.counter().frame().width, 0);
}

}  // namespace
}  // namespace tarnwick
