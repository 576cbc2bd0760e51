// The trophies panel as widgets: it draws the room's rules, its controls
// change only the main window's trophy state, and it follows the model.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QWheelEvent>
#include <QWindow>
#include <cstdlib>
#include <filesystem>

#include "app/AppTestSupport.h"
#include "mainwindow/BossFightState.h"
#include "mainwindow/views/FreeModeVictoryView.h"
#include "mainwindow/views/ScreenTestFixture.h"
#include "mainwindow/views/ScrollWheelStepper.h"
#include "mainwindow/views/TrophiesPanel.h"
#include "model/ModelFixture.h"
#include "support/WindowVisibility.h"

namespace tarnwick::mainwindow {
namespace {

class MainScreensTest : public testing_screens::ScreenTest {
 protected:
  void TearDown() override {
    widget.reset();
    state.reset();
    ScreenTest::TearDown();
  }
  QWidget* screen() const override { return widget.get(); }
  void show(QWidget* w, QSize size = {480, 520}) {
    widget.reset(w);
    present(*widget, size);
  }
  TrophiesPanel& trophies(GameViewModel& m) {
    state = std::make_unique<BossFightState>(m, Tab::achievements);
    show(new TrophiesPanel(m, *state));
    return *static_cast<TrophiesPanel*>(widget.get());
  }
  void shot(const std::string& name) { ScreenTest::shot("37-" + name); }

  std::unique_ptr<BossFightState> state;
  std::unique_ptr<QWidget> widget;
};

TEST_F(MainScreensTest, TrophiesPanelDrawsTheRoomAndItsControlsSetTheViewState) {
  GameViewModel& m = build();
  trophies(m);
  EXPECT_EQ(text("trophyCount"), "0 / 46");
  EXPECT_EQ(count("trophyRow"), 13);
  EXPECT_EQ(text("hiddenCount"), "33 hidden");
  EXPECT_EQ(widget->findChild<QAbstractButton*>("showInProgress")->accessibleName(), "In progress, 13 trophies");

  click("chip-Combat");
  EXPECT_EQ(state->achievementFilter.peek(), AchievementFilter::combat);
  EXPECT_EQ(text("hiddenCount"), "<none>");

  click("showUnlocked");
  EXPECT_TRUE(state->showingUnlockedAchievements.peek());
  EXPECT_EQ(count("trophyRow"), 0);
  EXPECT_EQ(text("emptyMessage"), "Keep fighting and typing to earn trophies in this category.");

  // A trophy unlocked while the panel is open joins the list at once.
  m.unlockedAchievementIDs.set({Achievement::catalog()[0].id});
  settle();
  EXPECT_EQ(count("trophyRow"), 1);
  EXPECT_EQ(text("trophyCount"), "1 / 46");

  EXPECT_EQ(text("aboutText"), "<none>");
  click("aboutTrophies");
  EXPECT_TRUE(text("aboutText").startsWith("Trophy progress is saved across launches."));
}

TEST_F(MainScreensTest, VictoryViewShowsTheRushAndItsButtonsAct) {
  GameViewModel& m = build();
  m.latestAchievement.set(Achievement::catalog()[0]);
  int trophies = 0;
  show(new FreeModeVictoryView(m, [&] { ++trophies; }), {452, 628});
  EXPECT_FALSE(m.latestAchievement.peek().has_value());  // cleared on appearing
  EXPECT_EQ(text("victoryTitle"), "CLASSIC COMPLETE");
  EXPECT_EQ(text("heroLine"), "The keep falls silent. Knight has beaten all 99 bosses.");
  EXPECT_EQ(count("chapterBoss"), 10);
  std::vector<QString> tags;
  for (auto* t : widget->findChildren<QLabel*>("chapterTag")) tags.push_back(t->text());
  EXPECT_EQ(tags.front(), "CH 1");
  EXPECT_EQ(tags.back(), "FINAL");
  EXPECT_EQ(count("weaponCard"), 1);
  EXPECT_EQ(count("testNotice"), 0);

  click("showTrophies");
  EXPECT_EQ(trophies, 1);
  m.modePickRequested.set(false);
  click("victoryPrimary");
  EXPECT_TRUE(m.modePickRequested.peek());

  m.equippedWeaponID.set("no-such-weapon");
  m.classicTest.set(true);
  settle();
  EXPECT_EQ(text("victoryTitle"), "TEST RUSH COMPLETE");
  EXPECT_EQ(count("testNotice"), 1);
  EXPECT_EQ(count("rushCard"), 0);
  EXPECT_EQ(count("weaponCard"), 0);
}

TEST_F(MainScreensTest, StepperTakesWheelEventsOverItselfOnly) {
  auto* host = new QWidget;
  show(host, {200, 100});
  std::vector<int> steps;
  double now = 0;
  auto* stepper = new ScrollWheelStepper([&](int s) { steps.push_back(s); }, host, [&] { return now; });
  stepper->setGeometry(0, 0, 100, 100);
  stepper->show();
  settle();
  QWindow* window = host->windowHandle();
  ASSERT_NE(window, nullptr);
  auto wheel = [&](QPointF at, QPoint pixels, QPoint angle, Qt::ScrollPhase phase = Qt::NoScrollPhase) {
    QWheelEvent e(at, window->mapToGlobal(at), pixels, angle, Qt::NoButton, Qt::NoModifier, phase, false);
    return QCoreApplication::sendEvent(window, &e);
  };
  wheel({50, 50}, {}, {0, -120});
  now = 0.05;
  wheel({50, 50}, {}, {0, -120});  // inside the wheel's gap
  now = 0.2;
  wheel({50, 50}, {}, {0, 120});
  wheel({150, 50}, {}, {0, -120});  // outside: passes through
  now = 1;
  wheel({50, 50}, {0, -20}, {0, -20}, Qt::ScrollBegin);
  wheel({50, 50}, {0, -15}, {0, -15}, Qt::ScrollUpdate);
  wheel({50, 50}, {0, -80}, {0, -80}, Qt::ScrollMomentum);
  EXPECT_EQ(steps, (std::vector<int>{1, -1, 1}));

  stepper->hide();
  now = 5;
  wheel({50, 50}, {}, {0, -120});
  EXPECT_EQ(steps.size(), 3u);
}

TEST_F(MainScreensTest, Screenshots) {
  if (!std::getenv("TARNWICK_SHOTS")) GTEST_SKIP() << "for screenshots only";
  GameViewModel& m = build();
  m.lifetimeKeyPresses.set(999);
  m.totalAttacks.set(420);
  m.checkAchievements(std::nullopt, false);
  trophies(m);
  shot("trophies");
  state->showingUnlockedAchievements.set(true);
  shot("trophies-unlocked");


  m.classicRecords.set({{"knight", ClassicHeroRecord{99, 2, 1234}}});
  m.classicStartedAt.set(Date{0});
  m.classicEndedAt.set(Date{3725});
  m.bossLevel.set(99);
  show(new FreeModeVictoryView(m, [] {}), {452, 628});
  shot("victory");
  m.classicTest.set(true);
  shot("victory-test");
}

}  // namespace
}  // namespace tarnwick::mainwindow
