// The raid hero's vitality panel over a real model in virtual time: the
// health and barrier fractions it hands its gauge (scaled together to fit),
// the barrier row only for a sheet with a barrier, the gold flash once per
// level change and never with Reduce Motion, and strokes that change only
// the live numbers laying nothing out.
#include <gtest/gtest.h>

#include <QEvent>
#include <QLabel>

#include <cmath>

#include "common/RelicPicks.h"
#include "mainwindow/views/ScreenTestFixture.h"
#include "raid/views/HeroVitalityBar.h"

namespace tarnwick::ui {
namespace {

// Counts the layout requests of a widget and everything inside it.
struct LayoutRequests : QObject {
  explicit LayoutRequests(QWidget* root) {
    root->installEventFilter(this);
    for (QWidget* w : root->findChildren<QWidget*>()) w->installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::LayoutRequest) ++count;
    return false;
  }
  int count = 0;
};

class HeroVitalityBarTest : public mainwindow::testing_screens::ScreenTest {
 protected:
  void TearDown() override {
    frame.reset();
    ScreenTest::TearDown();
  }
  QWidget* screen() const override { return frame.get(); }

  // A knight in a fight, wearing the overheal trinket when asked, with the
  // panel 400 points wide in a window of its own.
  HeroVitalityBar& open(bool overheal, double healthShare, double barrierShare) {
    GameViewModel& m = raid();
    m.setOnScreen(true);
    RoguelikeRun& run = *m.runStorage;
    run.heroID = "knight";
    if (overheal) run.trinketID = testing::overhealTrinket()->id;
    run.health = healthShare * run.unroundedMaxHealth();
    run.barrierStored = barrierShare * run.unroundedMaxHealth();
    m.runChanged();
    frame = std::make_unique<QWidget>();
    bar = new HeroVitalityBar(m, {}, frame.get());
    bar->setGeometry(10, 10, 400, HeroVitalityBar::kHeight);
    present(*frame, {420, 100});
    return *bar;
  }
  void stroke(double healthLost) {
    model->runStorage->health -= healthLost;
    model->runChanged();
    settle();
  }

  std::unique_ptr<QWidget> frame;
  HeroVitalityBar* bar = nullptr;
};

TEST_F(HeroVitalityBarTest, HealthAndBarrierFractionsScaleTogetherToFitTheTrack) {
  ASSERT_NE(testing::overhealTrinket(), nullptr);
  HeroVitalityBar& b = open(true, 0.77, 0.30);
  EXPECT_EQ(b.height(), 78);
  const layers::MeterFill& meter = b.healthMeter()->view()->meter();
  EXPECT_NEAR(meter.fraction(), 0.77, 1e-9);
  EXPECT_NEAR(meter.shieldFraction(), 0.30, 1e-9);
  // 1.07 together: both segments shrink by the same factor to fill the track.
  const double track = meter.track().frame().width;
  ASSERT_GT(track, 100);
  EXPECT_NEAR(meter.fill().frame().width + meter.shield().frame().width, track, 1e-6);
  EXPECT_NEAR(meter.fill().frame().width / meter.shield().frame().width, 0.77 / 0.30, 1e-6);
  EXPECT_TRUE(b.barrierRow()->isVisibleTo(&b));
  ASSERT_TRUE(b.texts());
  EXPECT_EQ(b.accessibleLabel(), b.texts()->accessibilityLabel);
  EXPECT_NE(b.accessibleLabel()->find("Barrier "), std::string::npos);
  shot("90-vitality-barrier");
}

TEST_F(HeroVitalityBarTest, ASheetWithoutBarrierShowsNoShieldButStillSpeaksOfIt) {
  HeroVitalityBar& b = open(false, 0.5, 0.3);
  EXPECT_FALSE(b.barrierRow()->isVisibleTo(&b));
  EXPECT_EQ(b.healthMeter()->view()->meter().shieldFraction(), 0);
  EXPECT_NE(b.accessibleLabel()->find(", Barrier 0 of 0. "), std::string::npos) << *b.accessibleLabel();
}

TEST_F(HeroVitalityBarTest, EachLevelChangeFlashesOnceAndNeverWithReduceMotion) {
  for (const bool reduce : {false, true}) {
    SCOPED_TRACE(reduce ? "reduce motion" : "full motion");
    frame.reset();
    HeroVitalityBar& b = open(false, 1, 0);
    model->reduceMotion = [reduce] { return reduce; };
    EXPECT_EQ(b.flashCount(), 0) << "the first reading is no level change";
    stroke(1);
    EXPECT_EQ(b.flashCount(), 0);

    model->runStorage->level += 1;
    model->runChanged();
    settle();
    EXPECT_EQ(b.flashCount(), 1);
    clock.advance(0.15);
    settle();
    if (reduce) EXPECT_EQ(b.flashOpacity(), 0);
    else EXPECT_NEAR(b.flashOpacity(), 0.9, 0.02) << "at its peak after 0.15 s";
    clock.advance(0.35);
    settle();
    if (!reduce) {
      EXPECT_GT(b.flashOpacity(), 0);
      EXPECT_LT(b.flashOpacity(), 0.9);
    }
    clock.advance(0.4);
    settle();
    EXPECT_EQ(b.flashOpacity(), 0) << "gone 0.85 s after the level-up";
    EXPECT_EQ(b.texts()->levelText, "Level " + std::to_string(model->runStorage->level));
    stroke(1);
    EXPECT_EQ(b.flashCount(), 1) << "a stroke at the same level does not flash";
  }
}

// Twenty strokes in a second change the live numbers and gauges only: their
// sizing strings keep the width, so nothing in the panel asks for a layout.
TEST_F(HeroVitalityBarTest, StrokesAtTwentyASecondLayNothingOut) {
  HeroVitalityBar& b = open(true, 0.9, 0.2);
  settle();
  const render::RunHealthText* health = b.healthText();
  const std::optional<std::string> before = health->view()->line().shown();
  LayoutRequests requests(&b);
  for (int i = 0; i < 20; ++i) {
    clock.advance(0.05);
    stroke(1.3);
  }
  EXPECT_NE(health->view()->line().shown(), before) << "the numbers followed the strokes";
  EXPECT_EQ(requests.count, 0);
}

}  // namespace
}  // namespace tarnwick::ui
