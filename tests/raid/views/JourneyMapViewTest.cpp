// The journey map and its footer button as widgets: the rows of a run with a
// prologue, the hero figure and "NOW" on the current fight only, the scroll
// to the current realm each time the map comes on screen, the cleared run
// that scrolls nowhere, and the button that opens the map under itself and
// closes it on a second click or a click outside, kept open by the footer as
// the run is published again. With TARNWICK_SHOTS naming a folder it writes
// the open map of a run in its second realm and the raid footer with its
// button (see RaidScreenFixture.h).
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>

#include <chrono>
#include <memory>
#include <thread>

#include "mainwindow/views/BossFightView.h"
#include "raid/catalogue/RealmCatalogue.h"
#include "raid/views/JourneyMapViews.h"
#include "raid/views/RaidScreenFixture.h"

namespace tarnwick::ui {
namespace {

using Phase = RoguelikeRun::Phase;

// A knight with a prologue, choosing the second fight of realm 2 of 5, the
// relic still hidden ahead.
RoguelikeRun secondRealmRun() {
  RoguelikeRun run;
  run.heroID = "knight";
  run.realmsStored = 6;
  run.prologueStored = true;
  run.realmIDs = {"goblin-warrens", "cursed-tree", "haunted-moor"};
  run.phase = Phase::choosingFoe;
  run.wins = 7;
  run.level = 14;
  run.relicWinStored = 9;
  run.slainStored = std::vector<SlainFoe>{{"Kobold", 1, FoeThreat::standard, "goblin-warrens"},
                                          {"Goblin", 2, FoeThreat::standard, "goblin-warrens"},
                                          {"Goblin Chief", 4, FoeThreat::guardian, "goblin-warrens"},
                                          {"Treant Sapling", 6, FoeThreat::standard, "cursed-tree"},
                                          {"Wisp", 7, FoeThreat::standard, "cursed-tree"},
                                          {"Old Oak", 9, FoeThreat::guardian, "cursed-tree"},
                                          {"Moor Hound", 10, FoeThreat::standard, "haunted-moor"}};
  return run;
}

class JourneyMapViewTest : public testing_raid::RaidScreenTest {
 protected:
  void TearDown() override {
    host.reset();
    RaidScreenTest::TearDown();
  }
  QWidget* screen() const override { return host.get(); }

  JourneyMapView& map(const RoguelikeRun& run) {
    auto* view = new JourneyMapView(run, [] { return false; });
    host.reset(view);
    host->adjustSize();
    host->show();
    settle();
    return *view;
  }
  QStringList rowTexts(const char* name) const {
    QStringList out;
    for (auto* label : host->findChildren<QLabel*>(name)) out << label->text();
    return out;
  }
  void waitForArt() {
    for (int i = 0; i < 60; ++i) {
      settle();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }

  std::unique_ptr<QWidget> host;
};

TEST_F(JourneyMapViewTest, TheMapOfARunInItsSecondRealmMarksWhereTheHeroStandsAndScrollsThere) {
  build();
  const RoguelikeRun run = secondRealmRun();
  JourneyMapView& view = map(run);
  EXPECT_EQ(view.width(), 380);
  EXPECT_LE(view.height(), 560);
  ASSERT_EQ(view.rows().size(), 6u);
  EXPECT_EQ(rowTexts("rowLabel"),
            (QStringList{"PROLOGUE", "REALM 1", "REALM 2", "REALM 3", "REALM 4", "REALM 5"}));
  EXPECT_EQ(rowTexts("rowTitle")[2], QString::fromStdString(RoguelikeDungeon::named("haunted-moor").title));
  EXPECT_EQ(rowTexts("rowTitle")[3], "Chosen after realm 2");
  EXPECT_EQ(count("journeyHero"), 1) << "the hero stands on the current fight alone";
  EXPECT_EQ(count("nowBadge"), 1);
  EXPECT_EQ(count("relicTag"), 1);
  EXPECT_EQ(text("goalFightsLeft"), "11 fights left");
  EXPECT_EQ(view.rows()[2]->accessibleName().toStdString(),
            "REALM 2, " + RoguelikeDungeon::named("haunted-moor").title + ", " +
                view.rows()[2]->findChild<QLabel*>("rowLevels")->text().toStdString() + ", you are here");
  EXPECT_EQ(view.scrolledRow(), std::optional<std::size_t>(2));

  waitForArt();
  shot("journey-map");
}

TEST_F(JourneyMapViewTest, EachShowingScrollsToTheCurrentRealmButAnUpdateLeavesTheScroll) {
  build();
  RoguelikeRun run = secondRealmRun();
  JourneyMapView& view = map(run);
  host->setFixedHeight(360);  // too short for every row
  settle();
  view.hide();
  view.show();
  settle();
  QScrollBar* bar = view.realmList()->verticalScrollBar();
  ASSERT_GT(bar->maximum(), 0) << "the rows scroll";
  const QWidget* current = view.rows()[2];
  const int centre = current->y() + current->height() / 2 - bar->value();
  EXPECT_NEAR(centre, view.realmList()->viewport()->height() / 2, 2) << "the current realm in the middle";

  bar->setValue(0);
  run.level = 15;
  view.setRun(run);
  settle();
  EXPECT_EQ(bar->value(), 0) << "a newer run copy moves nothing";
  EXPECT_NE(text("journeyHeroLine").indexOf("Level 15"), -1);
}

TEST_F(JourneyMapViewTest, AClearedRunHasNoHeroNoNowAndNothingToScrollTo) {
  build();
  RoguelikeRun run = secondRealmRun();
  run.phase = Phase::cleared;
  JourneyMapView& view = map(run);
  EXPECT_EQ(count("journeyHero"), 0);
  EXPECT_EQ(count("nowBadge"), 0);
  EXPECT_FALSE(view.scrolledRow());
  EXPECT_EQ(view.realmList()->verticalScrollBar()->value(), 0);
  EXPECT_NE(text("journeyHeroLine").indexOf("100% through"), -1);
}

TEST_F(JourneyMapViewTest, TheButtonOpensTheMapUnderItselfAndASecondOrAnOutsideClickClosesIt) {
  build();
  const RoguelikeRun run = secondRealmRun();
  auto* button = new JourneyMapButton(run, [] { return false; });
  host.reset(button);
  present(*host, {260, 16});
  EXPECT_EQ(button->text().toStdString(), run.realmLabel() + " · " + RoguelikeDungeon::named("haunted-moor").title);
  EXPECT_EQ(button->toolTip(), "Open the dungeon map");
  EXPECT_FALSE(button->isOpen());

  button->click();
  settle();
  ASSERT_TRUE(button->isOpen());
  ASSERT_NE(button->map(), nullptr);
  EXPECT_TRUE(button->popup()->isVisible());
  EXPECT_EQ(button->popup()->geometry().top(), button->mapToGlobal(QPoint(0, button->height())).y())
      << "hung from the button's bottom edge";
  EXPECT_EQ(button->map()->run(), run);

  button->click();
  settle();
  EXPECT_FALSE(button->isOpen());
  EXPECT_EQ(button->popup(), nullptr);

  // A click outside the popup closes it, and the button knows.
  button->click();
  settle();
  ASSERT_TRUE(button->isOpen());
  QWidget* popup = button->popup();
  const QPoint outside(-20, -20);
  QMouseEvent press(QEvent::MouseButtonPress, outside, popup->mapToGlobal(outside), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(popup, &press);
  settle();
  EXPECT_FALSE(button->isOpen());
  EXPECT_EQ(button->popup(), nullptr);
}

TEST_F(JourneyMapViewTest, TheFooterKeepsItsOpenMapAsTheRunGoesOnAndDropsItWithTheRun) {
  GameViewModel& m = raid();
  auto* footer = new mainwindow::GameStatusFooter(m);
  host.reset(footer);
  present(*host, {452, 60});
  JourneyMapButton* button = footer->journeyButton();
  ASSERT_NE(button, nullptr);
  EXPECT_FALSE(host->findChild<QWidget*>("JourneyMapButton") != button) << "the one button, not a stand-in";
  shot("footer-journey-button");
  button->click();
  settle();
  ASSERT_TRUE(button->isOpen());

  m.runStorage->level += 1;
  m.runChanged();
  clock.advance(2.5);
  settle();
  EXPECT_EQ(footer->journeyButton(), button) << "the same button after the footer rebuilt";
  EXPECT_TRUE(button->isOpen());
  ASSERT_NE(button->map(), nullptr);
  EXPECT_EQ(button->map()->run().level, m.runStorage->level) << "the open map follows the published run";

  m.abandonRun();
  clock.advance(2.5);
  settle();
  EXPECT_EQ(footer->journeyButton(), nullptr);
}

}  // namespace
}  // namespace tarnwick::ui
