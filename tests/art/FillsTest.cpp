#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "art/layers/HealthFillBar.h"
#include "art/layers/MeterFill.h"
#include "art/layers/Palette.h"
#include "art/layers/Presentation.h"
#include "art/layers/RunGauges.h"
#include "common/RelicPicks.h"

namespace tarnwick::layers {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A meter 100 × 6 on a clock that tests move by hand; counts tree changes.
struct MeterFixture : ::testing::Test {
  MeterFixture() {
    meter.setFrame({0, 0, 100, 6});
    meter.layer()->setChangeHandler([this] { ++changes; });
  }
  ManualMediaClock clock{10};
  MeterFill meter{clock};
  int changes = 0;
  bool reduced = false;
  const Color& red = systemColor(SystemColor::red);
  static constexpr FillMotion kGlide{.animated = true, .duration = 1, .timing = TimingFunction::linear()};
};

TEST_F(MeterFixture, WithoutAShieldTheFillIsItsOwnPill) {
  meter.setFill(0.5, 0, red);
  EXPECT_EQ(meter.fill().frame(), (Rect{0, 0, 50, 6}));
  EXPECT_EQ(meter.fill().cornerRadius(), 3);
  EXPECT_EQ(meter.coverage().frame(), (Rect{0, 0, 100, 6}));
  EXPECT_EQ(meter.track().cornerRadius(), 3);
  EXPECT_EQ(meter.shield().frame().width, 0);
  EXPECT_EQ(meter.fill().backgroundColor(), red);
  EXPECT_TRUE(meter.coverage().masksToBounds());

  // A sliver narrower than the bar is high rounds by its own width.
  meter.setFill(0.02, 0, red);
  EXPECT_EQ(meter.fill().cornerRadius(), 1);
}

TEST_F(MeterFixture, AShieldSharesOneClippedPillAndBothSegmentsDivideByTheirSum) {
  // 100 of 130 health with a barrier of 39: 0.77 + 0.30 overflows the track.
  const double fill = 100.0 / 130, shield = 39.0 / 130;
  meter.setFill(fill, shield, red);
  const double total = fill + shield;
  EXPECT_DOUBLE_EQ(meter.fill().frame().width, 100 * fill / total);
  EXPECT_DOUBLE_EQ(meter.shield().frame().x, meter.fill().frame().maxX());
  EXPECT_DOUBLE_EQ(meter.shield().frame().maxX(), 100);
  EXPECT_DOUBLE_EQ(meter.coverage().frame().width, 100);
  EXPECT_EQ(meter.fill().cornerRadius(), 0) << "square where it meets the shield";
  EXPECT_EQ(meter.shield().cornerRadius(), 0);
  EXPECT_EQ(meter.coverage().cornerRadius(), 3);
  EXPECT_EQ(meter.shield().backgroundColor(), systemColor(SystemColor::cyan));

  // Within the track, the clip ends where the shield does.
  meter.setFill(0.4, 0.1, red);
  EXPECT_DOUBLE_EQ(meter.coverage().frame().width, 50);
  EXPECT_DOUBLE_EQ(meter.shield().frame().width, 10);
}

TEST_F(MeterFixture, SharesAreCleanedBeforeTheyReachTheLayers) {
  struct Case {
    double in, share;
  };
  const Case cases[] = {{kNaN, 0}, {1.7, 1}, {-0.4, 0}, {std::numeric_limits<double>::infinity(), 0}, {0.25, 0.25}};
  for (const Case& c : cases) {
    meter.setFill(c.in, c.in, red);
    EXPECT_EQ(meter.fraction(), c.share) << c.in;
    EXPECT_EQ(meter.shieldFraction(), c.share) << c.in;
  }
}

TEST_F(MeterFixture, AnUnchangedCallWritesNothing) {
  meter.setFill(0.3, 0.1, red, kGlide);
  changes = 0;
  meter.setFill(0.3, 0.1, red, kGlide);
  meter.setFill(0.3 + 0.0, 0.1, systemColor(SystemColor::red), kGlide);
  EXPECT_EQ(changes, 0);
  // A colour change alone writes only the colour.
  meter.setFill(0.3, 0.1, systemColor(SystemColor::yellow), kGlide);
  EXPECT_EQ(meter.fill().backgroundColor(), systemColor(SystemColor::yellow));
  EXPECT_EQ(changes, 1);
}

TEST_F(MeterFixture, AnAskedChangeGlidesFromWhereTheFillShowsNow) {
  meter.setFill(0.2, 0, red);  // not asked: jumps
  EXPECT_FALSE(meter.fill().animation("fill"));
  meter.setFill(0.6, 0, red, kGlide);
  const Animation* glide = meter.fill().animation("fill");
  ASSERT_TRUE(glide);
  EXPECT_EQ(glide->kind, Animation::Kind::group);
  EXPECT_EQ(glide->duration, 1);
  ASSERT_EQ(glide->animations.size(), 2u);
  EXPECT_EQ(glide->animations[0].keyPath, KeyPath::boundsWidth);
  EXPECT_EQ(std::get<double>(glide->animations[0].from), 20);
  EXPECT_EQ(std::get<double>(glide->animations[0].to), 60);
  EXPECT_EQ(glide->animations[1].keyPath, KeyPath::positionX);
  EXPECT_EQ(std::get<double>(glide->animations[1].from), 10);
  EXPECT_EQ(std::get<double>(glide->animations[1].to), 30);
  // The model values are already final.
  EXPECT_EQ(meter.fill().frame().width, 60);

  // Half-way, a new share starts from the width on screen.
  clock.advance(0.5);
  EXPECT_DOUBLE_EQ(presentation(meter.fill(), clock.now()).bounds.width, 40);
  meter.setFill(1, 0, red, kGlide);
  glide = meter.fill().animation("fill");
  ASSERT_TRUE(glide);
  EXPECT_DOUBLE_EQ(std::get<double>(glide->animations[0].from), 40);
  EXPECT_DOUBLE_EQ(std::get<double>(glide->animations[1].from), 20);

  // An unasked change removes the glide, so the bar jumps.
  meter.setFill(0.1, 0, red);
  EXPECT_FALSE(meter.fill().animation("fill"));
}

TEST_F(MeterFixture, ReducedMotionOrAZeroWidthNeverAnimates) {
  meter.setReduceMotion([this] { return reduced; });
  meter.setFill(0.5, 0, red, kGlide);
  ASSERT_TRUE(meter.fill().animation("fill"));
  reduced = true;
  meter.setFill(0.7, 0, red, kGlide);
  EXPECT_FALSE(meter.fill().animation("fill")) << "the running glide is removed too";

  reduced = false;
  MeterFill narrow{clock};
  narrow.setFrame({0, 0, 0, 6});
  narrow.setFill(0.5, 0, red, kGlide);
  narrow.setFill(0.9, 0, red, kGlide);
  EXPECT_FALSE(narrow.fill().animation("fill"));
}

TEST(HealthFill, TheShareDividesOnlyByAMaximumOfAtLeastOne) {
  struct Case {
    double current, maximum, share;
  };
  const Case cases[] = {
      {20, 40, 0.5}, {0.5, 0.5, 0.5}, {3, 0.2, 1}, {-2, 40, 0}, {60, 40, 1}, {kNaN, 40, 0}, {5, kNaN, 1}, {0, 0, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(healthShare(c.current, c.maximum), c.share) << c.current << " of " << c.maximum;
}

TEST(HealthFill, TheGradientSpansTheFilledWidthAndMovesOnlyOnAChange) {
  HealthFillBar bar;
  const GradientLayer& fill = *bar.layer();
  ASSERT_EQ(fill.colors().size(), 3u);
  EXPECT_EQ(fill.colors()[0], (Color{0.79, 0.08, 0.12, 1}));
  EXPECT_EQ(fill.colors()[2], systemColor(SystemColor::standardOrange));
  EXPECT_TRUE(fill.locations().empty());
  EXPECT_EQ(fill.startPoint(), (Point{0, 0.5}));
  EXPECT_EQ(fill.cornerRadius(), 5);

  bar.setFraction(0.25, {200, 10});
  EXPECT_EQ(fill.frame(), (Rect{0, 0, 50, 10}));
  int changes = 0;
  bar.layer()->setChangeHandler([&] { ++changes; });
  bar.setFraction(0.25, {400, 10});  // the same share: the frame waits for layout
  EXPECT_EQ(changes, 0);
  bar.layout({400, 10});
  EXPECT_EQ(fill.frame(), (Rect{0, 0, 100, 10}));
}

// A knight in a fight at a share of its maximum health.
RoguelikeRun knightAt(double share, RoguelikeRun::Phase phase = RoguelikeRun::Phase::fighting) {
  RoguelikeRun run;
  run.heroID = "knight";
  run.phase = phase;
  run.health = share * run.unroundedMaxHealth();
  return run;
}

TEST(RunGauges, HealthColoursByWoundAndHalf) {
  struct Case {
    double share;
    RoguelikeRun::Phase phase;
    const Color* color;
  };
  const Case cases[] = {
      {0.29, RoguelikeRun::Phase::fighting, &systemColor(SystemColor::red)},
      {0.29, RoguelikeRun::Phase::looting, &systemColor(SystemColor::orange)},
      {0.05, RoguelikeRun::Phase::choosingFoe, &systemColor(SystemColor::orange)},
      {0.40, RoguelikeRun::Phase::fighting, &systemColor(SystemColor::orange)},
      {0.40, RoguelikeRun::Phase::looting, &systemColor(SystemColor::orange)},
      {0.80, RoguelikeRun::Phase::fighting, &healthyGaugeColor()},
  };
  for (const Case& c : cases) {
    const RunGaugeReading r = runGaugeReading(knightAt(c.share, c.phase), RunGauge::health);
    EXPECT_EQ(r.color, c.color) << c.share << " phase " << static_cast<int>(c.phase);
    EXPECT_NEAR(r.share, c.share, 1e-12);
    EXPECT_EQ(r.shield, 0);
  }
  EXPECT_EQ(healthyGaugeColor(), (Color{0.9, 0.3, 0.35, 1}));
}

TEST(RunGauges, TheBarrierIsTheShieldOfTheSameDivisor) {
  RoguelikeRun run = knightAt(1.0);
  run.barrierStored = 1e6;
  EXPECT_EQ(runGaugeReading(run, RunGauge::health).shield, 0) << "no capacity without overheal or regeneration";

  const RelicItem* overheal = testing::overhealTrinket();
  ASSERT_TRUE(overheal);
  run.trinketID = overheal->id;
  const double d = run.unroundedMaxHealth();
  run.health = d;
  RunGaugeReading r = runGaugeReading(run, RunGauge::health);
  EXPECT_DOUBLE_EQ(r.share, 1);
  EXPECT_DOUBLE_EQ(r.shield, run.barrierCapacity() / d) << "held to the capacity";
  run.barrierStored = -5;
  EXPECT_EQ(runGaugeReading(run, RunGauge::health).shield, 0);

  // A hero beyond its maximum still fills exactly the track.
  run.health = 2 * d;
  EXPECT_DOUBLE_EQ(runGaugeReading(run, RunGauge::health).share, 1);
}

TEST(RunGauges, ExperienceCountsTowardTheNextLevelUntilTheCap) {
  RoguelikeRun run;
  run.xp = 36;
  RunGaugeReading r = runGaugeReading(run, RunGauge::experience);
  EXPECT_DOUBLE_EQ(r.share, 0.5) << "level 1 needs 72";
  EXPECT_EQ(r.color, &BattlePalette::gold());

  run.level = 300;
  run.xp = 10;
  const double need = 72 + (6 * 299) / 5;
  EXPECT_DOUBLE_EQ(runGaugeReading(run, RunGauge::experience).share, 10 / need) << "no difficulty: it keeps counting";
  run.difficultyStored = RaidDifficulty(0);
  EXPECT_EQ(runGaugeReading(run, RunGauge::experience).share, 1);
}

}  // namespace
}  // namespace tarnwick::layers
