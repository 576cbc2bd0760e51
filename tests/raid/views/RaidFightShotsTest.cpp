// Pictures of a raid fight in the game's window with the art pack loaded:
// the foe's trait icons lit with one card open, the hero's vitality panel
// with a barrier, and the footer's powers card. Popups are their own
// windows, so each picture lays the open card over the window's grab.
//
//   TARNWICK_SHOTS=<dir> xvfb-run -a build/tarnwick_tests_raid_qt --gtest_filter='RaidFightShots*:HeroPowers*'
//   (or with QT_QPA_PLATFORM=offscreen in place of xvfb-run -a)
#include <gtest/gtest.h>

#include <QPainter>

#include <chrono>
#include <filesystem>
#include <thread>

#include "battle/views/BattlefieldView.h"
#include "battle/views/FightHeader.h"
#include "battle/views/FoeTraitIcons.h"
#include "common/RelicPicks.h"
#include "common/WidgetKinds.h"
#include "mainwindow/views/BossFightView.h"
#include "raid/views/HeroPowersDetails.h"
#include "raid/views/HeroVitalityBar.h"
#include "raid/views/RaidScreenFixture.h"

namespace tarnwick::ui {
namespace {

class RaidFightShotsTest : public testing_raid::RaidScreenTest {
 protected:
  void TearDown() override {
    window.reset();
    RaidScreenTest::TearDown();
  }
  QWidget* screen() const override { return window.get(); }

  void waitForArt() {
    for (int i = 0; i < 50; ++i) {
      settle();
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }
  // The window with `popup` drawn where it stands on the screen.
  void shotWithPopup(const std::string& name, QWidget* popup) {
    settle();
    const QPoint origin = window->mapToGlobal(QPoint(0, 0));
    const QRect popupRect(popup->mapToGlobal(QPoint(0, 0)) - origin, popup->size());
    const QRect canvas = window->rect().united(popupRect);
    QImage image(canvas.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter p(&image);
    p.translate(-canvas.topLeft());
    p.drawPixmap(0, 0, window->grab());
    p.drawPixmap(popupRect.topLeft(), popup->grab());
    p.end();
    const char* folder = std::getenv("TARNWICK_SHOTS");
    image.save(QString::fromStdString((std::filesystem::path(folder) / ("90-" + name + ".png")).string()));
  }

  std::unique_ptr<mainwindow::BossFightView> window;
};

TEST_F(RaidFightShotsTest, Screenshots) {
  if (!std::getenv("TARNWICK_SHOTS")) GTEST_SKIP() << "for screenshots only";
  ASSERT_NE(testing::overhealTrinket(), nullptr);
  GameViewModel& m = raid();
  m.setOnScreen(true);
  RoguelikeRun& run = *m.runStorage;
  run.heroID = "knight";
  run.trinketID = testing::overhealTrinket()->id;
  run.level = 88;
  run.xp = 40;
  run.foe->level = 90;  // three skills
  run.health = 0.62 * run.unroundedMaxHealth();
  run.barrierStored = 0.6 * run.barrierCapacity();
  m.runChanged();
  window = std::make_unique<mainwindow::BossFightView>(m, mainwindow::Tab::combat, false);
  window->resize(460, 760);
  window->show();
  waitForArt();
  auto* field = testing::findOfKind<battle::BattlefieldView>(window.get());
  ASSERT_NE(field, nullptr);
  ASSERT_TRUE(field->vitality()->isVisibleTo(window.get()));
  EXPECT_TRUE(field->vitality()->barrierRow()->isVisibleTo(window.get()));

  // The first skill blunted, the second exploited, and the first one's card open.
  m.litFoeSkills.set(FoeSkillHits{.blunted = 0b01, .exploited = 0b10});
  settle();
  battle::FoeTraitIcons* row = testing::findOfKind<battle::FoeTraitIcons>(field->header());
  ASSERT_NE(row, nullptr);
  ASSERT_GE(row->icons().size(), 2u);
  shot("fight-vitality-barrier");
  row->icons()[0]->setShowsDetails(true);
  settle();
  ASSERT_NE(row->icons()[0]->card(), nullptr);
  shotWithPopup("fight-trait-card", row->icons()[0]->card());
  row->icons()[0]->setShowsDetails(false);

  // The footer's powers card over the fight.
  m.runStorage->health = 0.2 * m.runStorage->unroundedMaxHealth();  // wounded
  m.runChanged();
  clock.advance(2.5);
  waitForArt();
  auto* powers = testing::findOfKind<HeroPowersDetails>(window->footer());
  ASSERT_NE(powers, nullptr);
  powers->click();
  settle();
  ASSERT_NE(powers->card(), nullptr);
  shotWithPopup("fight-powers-card", powers->card());
}

}  // namespace
}  // namespace tarnwick::ui
