#include <gtest/gtest.h>

#include <QAccessible>

#include "app/AppTestSupport.h"
#include "art/layers/Palette.h"
#include "art/layers/views/HealthFill.h"
#include "art/layers/views/LiveTextView.h"
#include "art/layers/views/RageMeterHostView.h"
#include "ui/symbols/SymbolImageView.h"
#include "art/layers/views/RunMeter.h"
#include "model/RaidRuns.h"

namespace tarnwick::render {
namespace {

using namespace tarnwick::layers;
using testing_model::fightingRun;

// A model in virtual time and live views on its clock.
struct LiveMetersTest : testing_model::ModelTest {
  void SetUp() override {
    testing_model::ModelTest::SetUp();
    testing_app::qtApp();
  }
  GameViewModel& raid() {
    store.setString("Mirefold.mode", "roguelike");
    return build();
  }
  static void put(GameViewModel& m, const RoguelikeRun& run) {
    m.runStorage = run;
    m.runChanged();
  }
  LiveTiming timing() { return {media, clock}; }

  SchedulerMediaClock media{clock};
};

QString spoken(QWidget* view, QAccessible::Text which) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(view);
  return face ? face->text(which) : QString("<none>");
}

TEST_F(LiveMetersTest, TheHealthFillFollowsTheClassicBossThenTheRaidFoe) {
  GameViewModel& m = build();
  m.bossMaxHP.set(500);
  m.bossCurrentHP.set(500);
  HealthFill fill(m, nullptr, timing());
  fill.resize(200, 10);
  fill.show();
  EXPECT_EQ(fill.view()->fraction(), 1) << "the first values show at once";
  m.bossCurrentHP.set(125);
  EXPECT_EQ(fill.view()->fraction(), 1) << "a change arrives on the next turn";
  clock.runUntilIdle();
  EXPECT_EQ(fill.view()->fraction(), 0.25);
  EXPECT_EQ(fill.view()->bar().layer()->frame(), (Rect{0, 0, 50, 10}));

  GameViewModel& r = raid();
  RoguelikeRun run = fightingRun();  // the foe at 50 of 100
  put(r, run);
  HealthFill foe(r, nullptr, timing());
  EXPECT_EQ(foe.view()->fraction(), 0.5);
  run.enemyHP = 20;
  put(r, run);
  clock.runUntilIdle();
  EXPECT_DOUBLE_EQ(foe.view()->fraction(), 0.2);
}

TEST_F(LiveMetersTest, RunMetersJumpAndKeepTheirLastPictureWithoutARun) {
  GameViewModel& m = raid();
  RoguelikeRun run = fightingRun();
  run.heroID = "knight";
  run.health = 0.8 * run.unroundedMaxHealth();
  put(m, run);
  RunMeter health(m, RunMeter::Gauge::health, nullptr, timing());
  RunMeter experience(m, RunMeter::Gauge::experience, nullptr, timing());
  health.resize(100, 6);
  health.show();
  const MeterFill& bar = health.view()->meter();
  EXPECT_NEAR(bar.fraction(), 0.8, 1e-12);
  EXPECT_EQ(bar.fill().backgroundColor(), healthyGaugeColor());
  EXPECT_EQ(experience.view()->meter().fill().backgroundColor(), BattlePalette::gold());

  run.health = 0.2 * run.unroundedMaxHealth();
  put(m, run);
  clock.runUntilIdle();
  EXPECT_NEAR(bar.fraction(), 0.2, 1e-12);
  EXPECT_EQ(bar.fill().backgroundColor(), systemColor(SystemColor::red));
  EXPECT_FALSE(bar.fill().animation("fill")) << "the run meter never animates";

  m.runStorage.reset();
  m.runChanged();
  clock.runUntilIdle();
  EXPECT_NEAR(bar.fraction(), 0.2, 1e-12);
}

TEST_F(LiveMetersTest, NumberLinesShowRoundedDownTextsAndSpeakTheirLabels) {
  GameViewModel& m = build();
  m.bossMaxHP.set(40);
  m.bossCurrentHP.set(12.7);
  HealthPoints points(m, nullptr, timing());
  EXPECT_EQ(points.view()->line().shown(), "12 / 40");
  EXPECT_EQ(spoken(points.view(), QAccessible::Name), "12 of 40 hit points");
  EXPECT_EQ(QAccessible::queryAccessibleInterface(points.view())->role(), QAccessible::StaticText);

  GameViewModel& r = raid();
  RoguelikeRun run = fightingRun();
  put(r, run);
  RunHealthText health(r, false, nullptr, timing());
  RunHealthText barrier(r, true, nullptr, timing());
  RunExperienceText experience(r, nullptr, timing());
  const std::string max = std::to_string(run.maxHealth());
  EXPECT_EQ(health.view()->line().shown(), "80/" + max);
  EXPECT_EQ(spoken(health.view(), QAccessible::Name).toStdString(), "Health 80 of " + max);
  EXPECT_EQ(barrier.view()->line().shown(), "0");
  EXPECT_EQ(experience.view()->line().shown(), run.experienceShort());

  r.runStorage.reset();
  r.runChanged();
  clock.runUntilIdle();
  EXPECT_EQ(health.view()->line().shown(), "80/" + max) << "no run: the last text stays";
}

TEST_F(LiveMetersTest, ALineThatShowedNothingHasNoLabelAndAGoneWrapperStopsItsFeed) {
  GameViewModel& m = raid();  // no run yet
  auto* text = new RunHealthText(m, false, nullptr, timing());
  EXPECT_FALSE(text->view()->line().shown());
  EXPECT_TRUE(spoken(text->view(), QAccessible::Name).isEmpty());
  layers::ModelFeed& feed = text->view()->feed();
  EXPECT_TRUE(feed.isBound());
  QPointer<LiveTextView> view = text->view();
  delete text;
  EXPECT_FALSE(view);
  put(m, fightingRun());
  clock.runUntilIdle();  // nothing is left to run
}

TEST_F(LiveMetersTest, TheRageMeterFollowsTheGaugeJumpingFirstAndGlidingAfter) {
  GameViewModel& m = raid();
  bool reduced = false;
  m.reduceMotion = [&] { return reduced; };
  RoguelikeRun run = fightingRun();
  run.heroID = "barbarian";
  ASSERT_TRUE(run.fury());
  const double capacity = run.fury()->capacity;
  run.classState().rageStored = capacity / 4;
  put(m, run);

  LiveRageMeter meter(m, nullptr, timing());
  meter.resize(110, 38);
  meter.show();
  RageMeterHostView* view = meter.view();
  EXPECT_EQ(view->rage().captionText(), RageMeter::kReleaseCaption);
  EXPECT_FALSE(view->rage().meter().fill().animation("fill")) << "the first render jumps";
  EXPECT_EQ(view->flame().tint(), toQColor(systemColor(SystemColor::red)));
  EXPECT_EQ(view->flame().symbol(), "flame.fill");

  run.classState().rageStored = capacity;
  put(m, run);
  clock.runUntilIdle();
  EXPECT_EQ(view->rage().captionText(), RageMeter::kFullCaption);
  EXPECT_TRUE(view->rage().meter().fill().animation("fill"));
  EXPECT_EQ(view->flame().tint(), toQColor(systemColor(SystemColor::yellow)));

  reduced = true;
  run.classState().rageStored = 0;
  put(m, run);
  clock.runUntilIdle();
  EXPECT_FALSE(view->rage().meter().fill().animation("fill")) << "reduced motion: the bar jumps";

  // Another hero: the meter keeps its last picture.
  put(m, fightingRun());
  clock.runUntilIdle();
  EXPECT_EQ(view->rage().captionText(), RageMeter::kEmptyCaption);
}

}  // namespace
}  // namespace tarnwick::render
