// The run end on the raid stage, played through its own controls over a
// real model in virtual time: a cleared run's hoard picked and kept or left,
// the vault that holds the new journey back, the share block's flag, a
// fallen hero's stale hoard that can always be left, and the pet-found card
// over a screen that takes no clicks meanwhile. With TARNWICK_SHOTS naming a
// folder it also writes the victory, the hoard, the death and the relic fate:
//
//   TARNWICK_SHOTS=<dir> QT_QPA_PLATFORM=offscreen build/tarnwick_tests_raid_qt
//       --gtest_filter='RunEndView*'
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>

#include "heroes/RoguelikeHero.h"
#include "mainwindow/views/BossFightView.h"
#include "raid/catalogue/RealmCatalogue.h"
#include "raid/catalogue/RelicCatalogue.h"
#include "raid/views/PixelControls.h"
#include "raid/views/RaidScreenFixture.h"
#include "raid/views/RelicOfferViews.h"
#include "raid/views/RelicShelf.h"
#include "raid/views/RoguelikeStageView.h"
#include "raid/views/RunEndView.h"
#include "server/FeatureFlags.h"
#include "ui/main/FullRowDisclosure.h"

namespace tarnwick::ui {
namespace {

using Phase = RoguelikeRun::Phase;

std::vector<std::string> relics(std::size_t n) {
  std::vector<std::string> ids;
  for (const RelicItem& item : RelicCatalog::allItems())
    if (item.slot == ItemSlot::relic && item.family() && ids.size() < n) ids.push_back(item.id);
  return ids;
}
std::string name(const std::string& id) { return RelicCatalog::itemsByID().at(id).name; }

class RunEndViewTest : public testing_raid::RaidScreenTest {
 protected:
  void TearDown() override {
    window.reset();
    stage.reset();
    RaidScreenTest::TearDown();
  }
  QWidget* screen() const override { return stage.get(); }

  // A run that ended in `phase` on the stage, shaped by `more`; the
  // sections open at once, as with Reduce Motion.
  GameViewModel& ended(Phase phase, const std::function<void(RoguelikeRun&)>& more = {},
                       const std::function<void(GameViewModel&)> model = {}) {
    GameViewModel& m = raid();
    model_ = &m;
    m.reduceMotion = [] { return true; };
    if (model) model(m);
    RoguelikeRun& run = *m.runStorage;
    run.phase = phase;
    run.wins = 14;
    run.hits = 1234;
    run.level = 11;
    run.news = {"The dungeon is cleared!", "The Lich King fell to your blade"};
    run.recapStored = RunRecap{.damageDealt = 98765, .criticalHits = 300, .biggestHit = 812, .healthLost = 455.5,
                               .cause = std::nullopt, .endedAt = run.startedAt.addingSeconds(4000)};
    if (more) more(run);
    m.runChanged();
    stage = std::make_unique<RoguelikeStageView>(m);
    present(*stage, {452, 640});
    wait();
    return m;
  }
  GameViewModel& raidModel() { return *model_; }
  RunEndView* end() const { return stage->findChild<RunEndView*>("RunEndView"); }
  void wait() {
    clock.advance(2.5);
    settle();
  }
  // Art is read from disk and decoded off the main thread.
  void waitForArt() {
    for (int i = 0; i < 40; ++i) {
      clock.advance(0.05);  // the foe's still waits out its debounce
      settle();
      std::this_thread::sleep_for(std::chrono::milliseconds(15));
    }
  }
  bool visible(QWidget* w) const { return w && w->isVisibleTo(stage.get()); }
  // Scrolls the content so that `w` shows, for a picture.
  void showing(QWidget* w) {
    end()->scrollArea()->ensureWidgetVisible(w, 0, 40);
    settle();
  }

  std::unique_ptr<RoguelikeStageView> stage;
  std::unique_ptr<mainwindow::BossFightView> window;
  GameViewModel* model_ = nullptr;
};

TEST_F(RunEndViewTest, AClearedRunsHoardIsPickedAndKeptThenTheNewJourneyBegins) {
  const auto ids = relics(2);
  GameViewModel& m = ended(Phase::cleared, [&](RoguelikeRun& r) {
    r.heirloomOffers = ids;
    r.heirloomLedger = RelicLedger{{ids[1]}, std::nullopt};
  });
  ASSERT_EQ(stage->shownScreen(), screens::StageScreen::runEnd);
  RunEndView* view = end();
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(visible(view->section(screens::RunEndSection::hoard)));
  EXPECT_FALSE(visible(view->section(screens::RunEndSection::legacy)));
  ASSERT_EQ(view->hoardRows().size(), 2u);
  const auto owned = view->hoardRows()[1]->findChildren<QLabel*>();
  bool saysOwned = false;
  for (QLabel* l : owned) saysOwned |= l->text() == "Owned";
  EXPECT_TRUE(saysOwned);
  EXPECT_EQ(view->keepButton()->text(), "Choose a relic");
  EXPECT_FALSE(view->keepButton()->isEnabled());
  EXPECT_TRUE(visible(view->leaveButton()));
  EXPECT_FALSE(visible(view->newJourneyButton()));
  EXPECT_EQ(view->barMessage()->text(), "Choose one relic to keep for future journeys, or leave them all.");
  waitForArt();
  shot("run-end-hoard");

  view->hoardRows()[0]->click();
  settle();
  EXPECT_EQ(view->keepButton()->text(), QString::fromStdString("Keep " + name(ids[0])));
  ASSERT_TRUE(view->keepButton()->isEnabled());
  // Clicking the picked row again keeps it picked.
  view->hoardRows()[0]->click();
  EXPECT_EQ(view->pickedRelic(), ids[0]);
  view->keepButton()->click();
  wait();
  view = end();
  EXPECT_FALSE(m.runStorage->heirloomOffers && !m.runStorage->heirloomOffers->empty());
  const auto& unlocked = m.legacy.peek().unlockedIDs;
  EXPECT_NE(std::find(unlocked.begin(), unlocked.end(), ids[0]), unlocked.end()) << "kept for good";
  EXPECT_TRUE(visible(view->section(screens::RunEndSection::legacy)));
  EXPECT_EQ(text("legacyTitle"), "Your legacy grows");
  EXPECT_EQ(text("legacyText"), QString::fromStdString(name(ids[0]) + " is kept for the journeys to come."));
  ASSERT_TRUE(visible(view->newJourneyButton()));
  EXPECT_TRUE(view->newJourneyButton()->isEnabled());
  EXPECT_EQ(view->barMessage()->text(), "Your next adventure awaits.");
  ASSERT_TRUE(press("beginNewJourney"));
  EXPECT_FALSE(m.runStorage);
}

TEST_F(RunEndViewTest, LeavingTheHoardAddsItsNewsAndAVaultOfferHoldsTheNewJourneyBack) {
  const auto ids = relics(3);
  GameViewModel& m = ended(
      Phase::cleared, [&](RoguelikeRun& r) { r.heirloomOffers = std::vector<std::string>{ids[0]}; },
      [&](GameViewModel& model) {
        model.legacy.modify([&](RoguelikeLegacy& l) { l.offeredIDs = {ids[1], ids[2]}; });
      });
  RunEndView* view = end();
  ASSERT_TRUE(press("leaveHoard"));
  wait();
  EXPECT_FALSE(m.runStorage->heirloomOffers && !m.runStorage->heirloomOffers->empty());
  // The hoard's leaving is the news list's last line; the cleared line is the banner's.
  std::vector<QString> news;
  for (QWidget* line : stage->findChildren<QWidget*>("newsLine"))
    if (visible(line))
      for (QLabel* l : line->findChildren<QLabel*>())
        if (!l->text().isEmpty()) news.push_back(l->text());
  ASSERT_FALSE(news.empty());
  EXPECT_EQ(news.back(), "Left the relics behind");
  EXPECT_EQ(news.front(), "The Lich King fell to your blade");
  EXPECT_EQ(text("legacyTitle"), "Your journey is complete");

  // The vault closes the screen and the new journey waits for it.
  ASSERT_TRUE(visible(view->vault()));
  ASSERT_TRUE(visible(view->newJourneyButton()));
  EXPECT_FALSE(view->newJourneyButton()->isEnabled());
  ASSERT_FALSE(view->vault()->rows().empty());
  view->vault()->rows()[0]->click();
  view->vault()->keepButton()->click();
  settle();
  EXPECT_TRUE(m.legacy.peek().offeredIDs.empty());
  EXPECT_FALSE(visible(view->vault()));
  EXPECT_TRUE(view->newJourneyButton()->isEnabled());
}

TEST_F(RunEndViewTest, OnlyAFullRunWithTheFlagTheBooleanTrueShowsTheShareBlock) {
  struct Case {
    const char* what;
    FlagValue flag;
    RunLength length;
    bool shown;
  };
  for (const Case& c : {Case{"on", FlagValue(true), RunLength::full, true},
                        Case{"a test run", FlagValue(true), RunLength::test, false},
                        Case{"the number 1", FlagValue(1), RunLength::full, false},
                        Case{"the text true", FlagValue("true"), RunLength::full, false}}) {
    stage.reset();
    ScreenTest::TearDown();
    ScreenTest::SetUp();
    GameViewModel& m = ended(
        Phase::cleared, [&](RoguelikeRun& r) { r.length = c.length; },
        [&](GameViewModel& model) {
          model.featureFlags->values.set({{"share-runs", c.flag}});
          model.legacy.modify([&](RoguelikeLegacy& l) { l.offeredIDs = relics(2); });
        });
    (void)m;
    EXPECT_EQ(end()->shareBlock() != nullptr && visible(end()->section(screens::RunEndSection::shareBlock)), c.shown)
        << c.what;
    if (c.length == RunLength::test) {
      EXPECT_TRUE(shown("testRunNote")) << "the test run's closing note";
      EXPECT_EQ(end()->barMessage()->text(), "A test run lends its relic for this journey only.");
      EXPECT_TRUE(end()->newJourneyButton()->isEnabled()) << "a test run never waits for the vault";
      EXPECT_FALSE(visible(end()->vault()));
    }
  }
}

TEST_F(RunEndViewTest, AFallenHerosStaleHoardIsShownAndTheNewJourneyStillLeavesIt) {
  const auto ids = relics(2);
  FoeOffer foe;
  foe.name = "Grave Warden";
  foe.realmID = RoguelikeDungeon::all().at(1).id;
  GameViewModel& m = ended(Phase::dead, [&](RoguelikeRun& r) {
    r.heirloomOffers = ids;
    r.foe = foe;
  });
  RunEndView* view = end();
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(visible(view->deathHoard()));
  EXPECT_EQ(view->deathHoard()->titleLabel()->text(), "The dungeon's hoard: keep one relic");
  EXPECT_EQ(text("wornDownLine"), "Grave Warden's blows took your last health.");
  EXPECT_EQ(text("runEndHeadline"),
            QString::fromStdString(RoguelikeHero::lookup(m.runStorage->heroID).name + " was slain"));
  EXPECT_FALSE(visible(view->section(screens::RunEndSection::relicFate))) << "nothing was found";
  // The collapsible sections open from their whole row.
  EXPECT_FALSE(view->recapSection()->isExpanded());
  view->recapSection()->header()->click();
  settle();
  EXPECT_TRUE(view->recapSection()->isExpanded());
  ASSERT_TRUE(visible(view->newJourneyButton()));
  EXPECT_TRUE(view->newJourneyButton()->isEnabled());
  ASSERT_TRUE(press("beginNewJourney"));
  EXPECT_FALSE(m.runStorage);
}

TEST_F(RunEndViewTest, WhileAPetFindIsShownTheScreenTakesNoClicksAndTheCardTakesItHome) {
  GameViewModel& m = ended(Phase::dead, {}, [](GameViewModel& model) {
    model.petFind.set(PetFind{.pet = RaidPet::wolf, .guardedBy = "Grave Warden", .realmID = "", .heroName = "Rogue",
                              .walksAlong = false, .owned = 1});
  });
  auto* wrapper = stage->findChild<RunEndStageView*>("RunEndStageView");
  ASSERT_NE(wrapper, nullptr);
  ASSERT_NE(wrapper->petCard(), nullptr);
  EXPECT_FALSE(end()->isEnabled());
  EXPECT_FALSE(end()->newJourneyButton()->isEnabled() && end()->isEnabled());
  end()->newJourneyButton()->click();  // a disabled parent: nothing happens
  settle();
  EXPECT_TRUE(m.runStorage);
  ASSERT_TRUE(press("cardContinue"));  // "Take it home"
  EXPECT_FALSE(m.petFind.peek());
  EXPECT_EQ(wrapper->petCard(), nullptr);
  EXPECT_TRUE(end()->isEnabled());
}

// A stored run at its dungeon boss, the boss all but beaten: Space on the
// window wins the fight, the window fills with the victory, and its new
// journey goes back to the raid setup.
TEST_F(RunEndViewTest, BeatingTheDungeonBossFillsTheWindowWithTheVictory) {
  store.setString("Mirefold.mode", "roguelike");
  GameViewModel& m = build();
  mainwindow::testing_screens::playingTheKnight(m);
  m.mode.set(GameMode::roguelike);
  RoguelikeRun run = testing_model::fightingRun();
  run.length = RunLength::test;
  run.realmIDs = std::vector<std::string>(6, RoguelikeDungeon::all().at(0).id);
  run.foe->threat = FoeThreat::guardian;
  run.enemyHP = 0.01;
  m.runStorage = run;
  m.hasRun.set(true);
  m.runChanged();
  window = std::make_unique<mainwindow::BossFightView>(m, mainwindow::Tab::combat, false);
  window->show();
  window->activateWindow();
  for (int i = 0; i < 50 && !window->isActiveWindow(); ++i) QApplication::processEvents();
  settle();
  for (int i = 0; i < 20 && m.runStorage->phase == Phase::fighting; ++i) {
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
      QKeyEvent key(type, Qt::Key_Space, Qt::NoModifier, 65, 0x20, 0, QStringLiteral(" "));
      QApplication::sendEvent(window->focusWidget() ? window->focusWidget() : window.get(), &key);
    }
    clock.advance(0.3);
    settle();
  }
  ASSERT_EQ(m.runStorage->phase, Phase::cleared);
  for (int i = 0; i < 5 && window->shownScreen() != mainwindow::Screen::runEnd; ++i) {
    clock.advance(1);
    settle();
  }
  ASSERT_EQ(window->shownScreen(), mainwindow::Screen::runEnd);
  auto* view = window->findChild<RunEndView*>("RunEndView");
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->plan().variant, screens::RunEndVariant::victory);
  auto pressOnWindow = [this](const char* name) {
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>(name))
      if (b->isVisibleTo(window.get()) && b->isEnabled()) {
        b->click();
        settle();
        return true;
      }
    return false;
  };
  ASSERT_TRUE(pressOnWindow("beginNewJourney"));
  EXPECT_FALSE(m.runStorage);
  EXPECT_EQ(window->shownScreen(), mainwindow::Screen::raidSetup);
  window.reset();
}

TEST_F(RunEndViewTest, Screenshots) {
  if (!std::getenv("TARNWICK_SHOTS")) GTEST_SKIP() << "for screenshots only";
  const auto ids = relics(1);
  ended(Phase::cleared, [](RoguelikeRun& r) {
    r.news.push_back("Kept Ember Sigil for the road");
    r.petStored = "wolf";
  });
  waitForArt();
  shot("run-end-victory");
  end()->recapSection()->header()->click();
  settle();
  showing(end()->recapSection());
  shot("run-end-victory-recap");

  stage.reset();
  ScreenTest::TearDown();
  ScreenTest::SetUp();
  ended(Phase::dead, [&](RoguelikeRun& r) {
    r.heirloomFoundID = ids[0];
    r.ringID = ids[0];
  });
  waitForArt();
  shot("run-end-death");
  end()->inventorySection()->header()->click();
  settle();
  showing(end()->section(screens::RunEndSection::relicFate));
  shot("run-end-relic-fate");

  stage.reset();
  ScreenTest::TearDown();
  ScreenTest::SetUp();
  ended(Phase::cleared, [&](RoguelikeRun& r) { r.heirloomOffers = relics(3); });
  waitForArt();
  end()->hoardRows()[1]->click();
  settle();
  showing(end()->section(screens::RunEndSection::hoard));
  shot("run-end-hoard-picked");

  // The found pet's card over the screen.
  raidModel().petFind.set(PetFind{.pet = RaidPet::wolf, .guardedBy = "Babau", .realmID = "", .heroName = "Wizard",
                                  .walksAlong = false, .owned = 1});
  waitForArt();
  shot("run-end-pet-found");
}

}  // namespace
}  // namespace tarnwick::ui
