// The mode select and the raid stage as widgets over a real model in virtual
// time: a card's tap writes only the draft, the confirm button enters the
// chosen mode, the raid card follows the stored run in either mode, the
// stage shows the screen of the run's phase and is not evaluated again for a
// fight's strokes, and the stand-ins' buttons make their operations. With
// TARNWICK_SHOTS naming a folder it also writes the mode select for a new
// player and with a raid in progress, and a raid stand-in card (see
// RaidScreenFixture.h).
#include <gtest/gtest.h>

#include <QLabel>

#include <chrono>
#include <memory>
#include <thread>

#include "mainwindow/views/BossFightView.h"
#include "model/RaidRuns.h"
#include "raid/catalogue/RealmCatalogue.h"
#include "raid/views/ModeSelectView.h"
#include "raid/views/PixelControls.h"
#include "raid/views/RaidScreenFixture.h"
#include "raid/views/RoguelikeStageView.h"

namespace tarnwick::ui {
namespace {

using Phase = RoguelikeRun::Phase;

class RaidScreensViewTest : public testing_raid::RaidScreenTest {
 protected:
  void TearDown() override {
    widget.reset();
    RaidScreenTest::TearDown();
  }
  QWidget* screen() const override { return widget.get(); }

  ModeSelectView& modeSelect(GameViewModel& m) {
    auto* view = new ModeSelectView(m);
    widget.reset(view);
    present(*widget, {452, 628});
    return *view;
  }
  // The stage with a plain widget for the fight, so no art is drawn.
  RoguelikeStageView& stage(GameViewModel& m) {
    auto* view = new RoguelikeStageView(m, [](GameViewModel&) {
      auto* fight = new QWidget;
      fight->setObjectName("Battlefield");
      return fight;
    });
    widget.reset(view);
    present(*widget, {452, 460});
    return *view;
  }
  // The portraits' art is read from disk and decoded off the main thread.
  void waitForArt() {
    for (int i = 0; i < 50; ++i) {
      settle();
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }
  std::string storedMode() const { return store.stringValue("Mirefold.mode").value_or("<none>"); }

  std::unique_ptr<QWidget> widget;
};

TEST_F(RaidScreensViewTest, ACardsTapWritesOnlyTheDraftAndTheButtonEntersTheChosenMode) {
  GameViewModel& m = build();
  ModeSelectView& v = modeSelect(m);
  EXPECT_TRUE(v.classicCard()->isChecked());
  EXPECT_FALSE(v.raidCard()->isChecked());
  EXPECT_EQ(v.confirmButton()->text(), "Start Classic");
  EXPECT_FALSE(v.classicCard()->bar()->isVisibleTo(&v));
  EXPECT_FALSE(v.raidCard()->summary()->isVisibleTo(&v));
  EXPECT_EQ(v.raidCard()->card().heroID, "archer");
  const std::string modeBefore = storedMode();

  v.raidCard()->click();
  settle();
  EXPECT_EQ(m.setupDraft.peek().selectedMode, std::optional<GameMode>(GameMode::roguelike));
  EXPECT_TRUE(json("Mirefold.adventureSetup.v1").contains("selectedMode")) << "the draft stores itself";
  EXPECT_EQ(m.mode.peek(), GameMode::free);
  EXPECT_EQ(storedMode(), modeBefore);
  EXPECT_TRUE(v.raidCard()->isChecked());
  EXPECT_FALSE(v.classicCard()->isChecked());
  EXPECT_EQ(v.confirmButton()->text(), "Start a raid");
  EXPECT_EQ(v.raidCard()->accessibleDescription(), "Select this mode, then use the button below to enter.");

  v.confirmButton()->click();
  settle();
  EXPECT_EQ(m.mode.peek(), GameMode::roguelike);
  EXPECT_EQ(storedMode(), "roguelike");
  EXPECT_FALSE(m.shouldShowModePicker());
}

TEST_F(RaidScreensViewTest, AStoredModeAndDraftNamingNothingKnownFallBackToTheModeInPlay) {
  store.setString("Mirefold.mode", "underwater");
  putData("Mirefold.adventureSetup.v1", R"({"selectedMode":"underwater","choosingMode":true})");
  GameViewModel& m = build();
  m.runStorage = testing_model::fightingRun();
  m.runStorage->heroID = "no-such-hero";
  m.runChanged();
  ModeSelectView& v = modeSelect(m);
  EXPECT_EQ(v.screenValue().chosen, m.mode.peek());
  EXPECT_TRUE(v.classicCard()->isChecked());
  EXPECT_EQ(v.confirmButton()->text(), "Start Classic");
  // The stored run's unknown hero shows as the default hero.
  EXPECT_EQ(v.raidCard()->card().heroID, "knight");
  EXPECT_TRUE(text("raidHeroLine").startsWith("Knight · Level 3"));
}

TEST_F(RaidScreensViewTest, TheRaidCardFollowsTheStoredRunInClassicPlayToo) {
  GameViewModel& m = build();
  m.bossLevel.set(2);
  m.runStorage = testing_model::fightingRun();
  m.runStorage->enemyMaxHP = 300;
  m.runStorage->enemyHP = 1;
  m.runChanged();
  ASSERT_EQ(m.mode.peek(), GameMode::free);
  ASSERT_EQ(m.activeRun(), nullptr);
  ModeSelectView& v = modeSelect(m);
  ASSERT_TRUE(v.raidCard()->summary()->isVisibleTo(&v));
  EXPECT_EQ(text("raidPhaseLine").toStdString(), "Fighting " + m.runStorage->foeName() + ", 1% of its health left");
  EXPECT_EQ(v.raidCard()->card().heroID, "wizard");
  EXPECT_EQ(v.classicCard()->bar()->progress().label, "BOSS 2 OF 99");
  EXPECT_EQ(v.confirmButton()->text(), "Resume Classic");

  // The hero falls: the card follows at the next publication.
  m.runStorage->phase = Phase::dead;
  m.runChanged();
  clock.advance(2);
  settle();
  EXPECT_EQ(v.raidCard()->summary()->summary().badge, "RAID LOST");
  EXPECT_EQ(text("raidPhaseLine").toStdString(), "The hero fell at level 3");
  v.raidCard()->click();
  settle();
  EXPECT_EQ(v.confirmButton()->text(), "See how the raid ended");
}

TEST_F(RaidScreensViewTest, TheStageShowsThePhasesScreenAndAFightsStrokesDoNotReachIt) {
  store.setString("Mirefold.mode", "roguelike");
  GameViewModel& m = build();
  RoguelikeStageView& s = stage(m);
  EXPECT_EQ(s.shownScreen(), screens::StageScreen::nothing);
  EXPECT_EQ(s.screenWidget(), nullptr);

  // A fight shows at once, before the run is published.
  RoguelikeRun run = testing_model::fightingRun();
  run.enemyMaxHP = run.enemyHP = 1e9;
  run.health = 1e9;
  clock.advance(0.5);
  m.runStorage = run;
  m.hasRun.set(true);
  m.runChanged();
  settle();
  EXPECT_EQ(s.shownScreen(), screens::StageScreen::battlefield);
  EXPECT_EQ(s.screenWidget()->objectName(), "Battlefield");

  const int evaluations = s.evaluations();
  for (int i = 0; i < 100; ++i) {
    m.registerAttack(false, "a", false, false, clock.uptime());
    clock.advance(0.06);
    settle();
  }
  EXPECT_GT(m.runStorage->hits, 50) << "the strokes struck";
  EXPECT_EQ(s.evaluations(), evaluations);

  // The fight is over: the published phase picks the screen; a new copy of
  // the run in the same phase keeps the screen and changes its buttons.
  const std::vector<std::string> offers{RoguelikeDungeon::all().at(2).id};
  m.runStorage->phase = Phase::choosingRealm;
  m.runStorage->realmOffers = offers;
  m.runChanged();
  clock.advance(2);
  settle();
  ASSERT_EQ(s.shownScreen(), screens::StageScreen::realmChoice);
  QWidget* shown = s.screenWidget();
  EXPECT_EQ(shownButton("enterRealm")->text().toStdString(), "Enter " + RoguelikeDungeon::all().at(2).title);
  m.runStorage->realmOffers = {RoguelikeDungeon::all().at(5).id};
  m.runChanged();
  clock.advance(2);
  settle();
  EXPECT_EQ(s.screenWidget(), shown);
  EXPECT_EQ(shownButton("enterRealm")->text().toStdString(), "Enter " + RoguelikeDungeon::all().at(5).title);

  // Looting without a fallen boss: the loot screen alone; its button leaves
  // the loot.
  m.runStorage->phase = Phase::looting;
  m.runStorage->lootIDs = {};
  m.runChanged();
  clock.advance(2);
  settle();
  EXPECT_EQ(s.shownScreen(), screens::StageScreen::lootChoice);
  EXPECT_FALSE(s.showsBossFallCard());
  ASSERT_TRUE(press("leaveLoot"));
  EXPECT_NE(m.runStorage->phase, Phase::looting);

  // Dead and cleared both end at the run end.
  for (Phase end : {Phase::dead, Phase::cleared}) {
    m.runStorage->phase = end;
    m.runChanged();
    clock.advance(2);
    settle();
    EXPECT_EQ(s.shownScreen(), screens::StageScreen::runEnd) << RoguelikeRun::phaseName(end);
    EXPECT_NE(shownButton("beginNewJourney"), nullptr);
  }
  ASSERT_TRUE(press("beginNewJourney"));
  EXPECT_FALSE(m.runStorage);
  clock.advance(2);
  settle();
  EXPECT_EQ(s.shownScreen(), screens::StageScreen::nothing);
}

TEST_F(RaidScreensViewTest, Screenshots) {
  if (!std::getenv("TARNWICK_SHOTS")) GTEST_SKIP() << "for screenshots only";
  GameViewModel& m = build();
  // Past the first run's onboarding, before a mode is picked.
  m.isFirstRun.set(false);
  m.needsModeSelection.set(true);
  auto* window = new mainwindow::BossFightView(m, mainwindow::Tab::combat, false);
  widget.reset(window);
  window->show();
  waitForArt();
  ASSERT_EQ(window->shownScreen(), mainwindow::Screen::modePicker);
  shot("mode-select-new-player");

  // A raid in progress, picked on the mode select.
  m.runStorage = testing_model::fightingRun();
  m.runStorage->heroID = "archer";
  m.runStorage->difficultyStored = RaidDifficulty(1);
  m.runChanged();
  m.bossLevel.set(37);
  AdventureSetupDraft draft = m.setupDraft.peek();
  draft.selectedMode = GameMode::roguelike;
  m.setupDraft.set(draft);
  clock.advance(2);
  waitForArt();
  shot("mode-select-raid-in-progress");
}

}  // namespace
}  // namespace tarnwick::ui
