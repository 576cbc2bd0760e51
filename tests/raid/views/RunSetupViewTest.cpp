// The raid setup as a player meets it: the game's window in raid mode with
// no run, over a real model in virtual time, played only through the
// screen's own controls (the carousel, the step buttons, the pet stage's
// buttons, the relic cells, the vault, the pace switch, the tiers and the
// begin button). With TARNWICK_SHOTS naming a folder it also writes the three
// steps, the prepare step with a vault offer and a worn relic, and the pet
// stage on a found pet, on walking alone, on an unfound pet and with nothing
// found:
//
//   TARNWICK_SHOTS=<dir> QT_QPA_PLATFORM=offscreen build/tarnwick_tests_raid_qt
//       --gtest_filter='RunSetupView*'
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>

#include "mainwindow/views/BossFightView.h"
#include "raid/screens/RunSetup.h"
#include "raid/views/HeroRaidStage.h"
#include "raid/views/PixelControls.h"
#include "raid/views/RaidScreenFixture.h"
#include "raid/views/RaidTierViews.h"
#include "raid/views/RelicShelf.h"
#include "raid/views/RunSetupView.h"

namespace tarnwick::ui {
namespace {

using mainwindow::Screen;
using screens::RaidStep;

class RunSetupViewTest : public testing_raid::RaidScreenTest {
 protected:
  void TearDown() override {
    window.reset();
    RaidScreenTest::TearDown();
  }
  QWidget* screen() const override { return window.get(); }

  // Raid mode past the first run and the mode pick, no run held.
  GameViewModel& raider(const std::function<void(GameViewModel&)>& before = {}) {
    store.setString("Mirefold.mode", "roguelike");
    GameViewModel& m = build();
    m.needsModeSelection.set(false);
    m.isFirstRun.set(false);
    if (before) before(m);
    return m;
  }
  void openWindow(GameViewModel& m) {
    window = std::make_unique<mainwindow::BossFightView>(m, mainwindow::Tab::combat, false);
    window->setContentFactory(mainwindow::testing_screens::plainBattleTab);
    window->show();
    window->activateWindow();
    for (int i = 0; i < 50 && !window->isActiveWindow(); ++i) QApplication::processEvents();
    settle();
  }
  RunSetupView* setup() const { return window->findChild<RunSetupView*>("RunSetupView"); }
  AdventureSetupDraft draft() const { return model->setupDraft.peek(); }
  QString counter() const { return setup()->stepCounter()->text(); }
  void pace(int segment) {
    setup()->paceSwitch()->segments()[static_cast<std::size_t>(segment)]->click();
    settle();
  }
  void waitForArt() {
    for (int i = 0; i < 40; ++i) {
      settle();
      std::this_thread::sleep_for(std::chrono::milliseconds(15));
    }
  }

  std::unique_ptr<mainwindow::BossFightView> window;
};

TEST_F(RunSetupViewTest, AFreshGameWalksTheThreeStepsAndBeginsAFullRunAtNormal) {
  GameViewModel& m = raider();
  openWindow(m);
  ASSERT_EQ(window->shownScreen(), Screen::raidSetup);
  ASSERT_NE(setup(), nullptr);
  EXPECT_EQ(counter(), "STEP 1 OF 3");
  EXPECT_EQ(setup()->heroContinue()->text(), "Continue with the Knight");
  EXPECT_EQ(m.menuBarPreviewHeroID.peek(), std::optional<std::string>("knight"));
  EXPECT_EQ(setup()->heroCard()->level().toLevel, "TO LEVEL 2");
  EXPECT_EQ(setup()->heroCard()->bar()->lit(), 0);

  // Step 2: no pet found, none browsed: walking alone.
  ASSERT_TRUE(press("continueWithHero"));
  EXPECT_EQ(draft().raidStep, RaidStep::pet);
  EXPECT_EQ(counter(), "STEP 2 OF 3");
  ASSERT_NE(window->findChild<QWidget*>("PetStage"), nullptr);
  EXPECT_EQ(setup()->petContinue()->text(), "Continue alone");
  EXPECT_TRUE(setup()->petContinue()->isEnabled());
  ASSERT_TRUE(press("backToHero"));
  EXPECT_EQ(counter(), "STEP 1 OF 3");
  ASSERT_TRUE(press("continueWithHero"));
  ASSERT_TRUE(press("continueWithPet"));
  EXPECT_EQ(counter(), "STEP 3 OF 3");

  // Step 3: only Normal is open, and selected with its detail; Nightmare says
  // what locks it and takes no click.
  const auto& tiers = setup()->tiers();
  EXPECT_TRUE(setup()->difficultySection()->isVisibleTo(window.get()));
  EXPECT_TRUE(tiers[0]->isEnabled());
  EXPECT_TRUE(tiers[0]->row()->isSelected());
  EXPECT_EQ(tiers[0]->accessibleDescription(), "selected");
  EXPECT_TRUE(tiers[0]->row()->spokenText().contains("Enemies lv 1 → 60 · beat the Dungeon Boss to clear Normal"))
      << tiers[0]->row()->spokenText().toStdString();
  for (std::size_t r = 1; r < 5; ++r) EXPECT_FALSE(tiers[r]->isEnabled()) << r;
  EXPECT_EQ(tiers[1]->toolTip(), plainToolTip("Clear Normal and reach level 60 with Knight to open it"));
  tiers[1]->click();
  settle();
  EXPECT_EQ(draft().difficulty, std::nullopt) << "a locked tier cannot be picked";
  EXPECT_EQ(setup()->paceText()->text(), "about an hour a fight");
  EXPECT_EQ(setup()->hint()->text(), "Silence drains health. Locking your screen pauses the clock.");
  EXPECT_EQ(setup()->hintSymbol(), "moon.zzz");
  EXPECT_EQ(setup()->beginButton()->text(), "Begin the journey");

  ASSERT_TRUE(press("beginRaid"));
  ASSERT_TRUE(m.runStorage);
  EXPECT_EQ(m.runStorage->heroID, "knight");
  EXPECT_EQ(m.runStorage->length, RunLength::full);
  EXPECT_EQ(m.runStorage->difficultyStored, std::optional(RaidDifficulty(0)));
  EXPECT_EQ(window->shownScreen(), Screen::mainPanel);
  EXPECT_EQ(m.menuBarPreviewHeroID.peek(), std::nullopt) << "the preview goes with the screen";
  const AdventureSetupDraft after = draft();
  EXPECT_EQ(after.raidHeroID, "knight");
  EXPECT_EQ(after.raidStep, RaidStep::hero);
  EXPECT_EQ(after.raidPet, std::nullopt);
  EXPECT_FALSE(after.hasPetSelection);
  EXPECT_EQ(after.length, RunLength::full);
  EXPECT_EQ(after.difficulty, std::nullopt);
}

TEST_F(RunSetupViewTest, TheTestPaceHidesTheTiersAndBeginsWithoutTheDraftsDifficulty) {
  GameViewModel& m = raider([](GameViewModel& m) {
    HeroRunRecord seasoned;
    seasoned.level = 65;
    seasoned.clearedDifficulty = 0;
    seasoned.clears = 1;
    m.legacy.modify([&](RoguelikeLegacy& l) { l.heroRecords = std::map<std::string, HeroRunRecord>{{"knight", seasoned}}; });
    m.setupDraft.modify([](AdventureSetupDraft& d) {
      d.raidStep = RaidStep::prepare;
      d.difficulty = RaidDifficulty(1);
    });
  });
  openWindow(m);
  EXPECT_TRUE(setup()->tiers()[1]->row()->isSelected());
  pace(1);
  EXPECT_EQ(draft().length, RunLength::test);
  EXPECT_FALSE(setup()->difficultySection()->isVisibleTo(window.get()));
  EXPECT_EQ(setup()->paceText()->text(), "about 20 seconds a fight");
  EXPECT_EQ(setup()->hint()->text(), "Fast levels; records and relics stay untouched.");
  EXPECT_EQ(setup()->hintSymbol(), "info.circle");
  EXPECT_EQ(setup()->beginButton()->text(), "Begin test run");
  ASSERT_TRUE(press("beginRaid"));
  ASSERT_TRUE(m.runStorage);
  EXPECT_EQ(m.runStorage->length, RunLength::test);
  EXPECT_EQ(m.runStorage->difficultyStored, std::nullopt);
}

TEST_F(RunSetupViewTest, AHeroChangeSelectsTheNewHerosHighestOpenRankButTheFirstShowResetsNothing) {
  const std::string second = screens::raidSetupHeroes()[1].id;
  GameViewModel& m = raider([](GameViewModel& m) {
    HeroRunRecord seasoned;
    seasoned.level = 130;
    seasoned.clearedDifficulty = 1;
    seasoned.clears = 2;
    m.legacy.modify([&](RoguelikeLegacy& l) { l.heroRecords = std::map<std::string, HeroRunRecord>{{"knight", seasoned}}; });
    m.setupDraft.modify([](AdventureSetupDraft& d) { d.difficulty = RaidDifficulty(0); });
  });
  openWindow(m);
  EXPECT_EQ(draft().difficulty, std::optional(RaidDifficulty(0))) << "the first show keeps the pick";
  EXPECT_EQ(setup()->heroCard()->level().tier, 2);
  EXPECT_EQ(setup()->heroCard()->stage()->tint(), screens::raidDifficultyArt(RaidDifficulty(2)).tint);

  ASSERT_TRUE(press("nextHero"));
  EXPECT_EQ(draft().raidHeroID, second);
  EXPECT_EQ(draft().difficulty, std::optional(RaidDifficulty(0))) << "a fresh hero: Normal";
  EXPECT_EQ(m.menuBarPreviewHeroID.peek(), std::optional(second));
  EXPECT_EQ(setup()->heroCard()->level().tier, 0) << "the card follows the new hero's record";
  ASSERT_TRUE(press("previousHero"));
  EXPECT_EQ(draft().raidHeroID, "knight");
  EXPECT_EQ(draft().difficulty, std::optional(RaidDifficulty(2))) << "the knight's highest open rank";
}

TEST_F(RunSetupViewTest, ThePetStepBrowsesOwnedPetsAndBlocksOneNotFound) {
  GameViewModel& m = raider([](GameViewModel& m) {
    m.legacy.modify([](RoguelikeLegacy& l) {
      l.adoptPet(RaidPet::fox);
      l.choosePet(std::nullopt);  // found, but left at home
    });
    m.setupDraft.modify([](AdventureSetupDraft& d) {
      d.raidStep = RaidStep::pet;
      d.raidPet = RaidPet::griffin;
      d.hasPetSelection = true;
    });
  });
  openWindow(m);
  EXPECT_EQ(setup()->petContinue()->text(), "Not found yet");
  EXPECT_FALSE(setup()->petContinue()->isEnabled());
  ASSERT_TRUE(press("petCell-fox"));
  EXPECT_EQ(draft().raidPet, std::optional(RaidPet::fox));
  const QString withFox = "Continue with the " + QString::fromStdString(std::string(displayName(RaidPet::fox)));
  EXPECT_EQ(setup()->petContinue()->text(), withFox);
  EXPECT_EQ(m.legacy.peek().chosenPet(), std::nullopt) << "browsing changes only the draft";
  ASSERT_TRUE(press("continueWithPet"));
  EXPECT_EQ(m.legacy.peek().chosenPet(), std::optional(RaidPet::fox));
  EXPECT_EQ(draft().raidStep, RaidStep::prepare);
  ASSERT_TRUE(press("backToPet"));
  ASSERT_TRUE(press("petCell-alone"));
  EXPECT_EQ(setup()->petContinue()->text(), "Continue alone");
  ASSERT_TRUE(press("continueWithPet"));
  EXPECT_EQ(m.legacy.peek().chosenPet(), std::nullopt);
}

TEST_F(RunSetupViewTest, TheVaultKeepsOneRelicPerOfferAndTheShelfWearsAFoundOne) {
  const std::vector<RelicItem>& relics = screens::catalogueRelics();
  GameViewModel& m = raider([&](GameViewModel& m) {
    m.legacy.modify([&](RoguelikeLegacy& l) {
      l.unlockedIDs = {relics[5].id};
      l.offeredIDs = {relics[0].id, relics[1].id, relics[2].id};
      l.queuedOffers = std::vector<std::vector<std::string>>{{relics[1].id, relics[3].id}};
    });
    m.setupDraft.modify([](AdventureSetupDraft& d) { d.raidStep = RaidStep::prepare; });
  });
  openWindow(m);
  RelicVault* vault = setup()->vault();
  ASSERT_TRUE(vault->isVisibleTo(window.get()));
  EXPECT_EQ(vault->title()->text(), "The vault opens: keep one relic (1 more to come)");
  ASSERT_EQ(vault->rows().size(), 3u);
  EXPECT_EQ(vault->keepButton()->text(), "Choose a relic");
  EXPECT_FALSE(vault->keepButton()->isEnabled());

  // Keep the second; the waiting offer moves up without it, and the pick goes.
  vault->rows()[1]->click();
  settle();
  EXPECT_EQ(vault->keepButton()->text(), QString::fromStdString("Keep " + relics[1].name));
  ASSERT_TRUE(press("keepVaultRelic"));
  const RoguelikeLegacy& kept = m.legacy.peek();
  EXPECT_NE(std::find(kept.unlockedIDs.begin(), kept.unlockedIDs.end(), relics[1].id), kept.unlockedIDs.end());
  EXPECT_EQ(kept.offeredIDs, std::vector<std::string>{relics[3].id});
  EXPECT_EQ(kept.ringID, std::optional(relics[1].id)) << "a kept relic is worn while none is";
  ASSERT_TRUE(vault->isVisibleTo(window.get()));
  EXPECT_EQ(vault->title()->text(), "The vault opens: keep one relic");
  ASSERT_EQ(vault->rows().size(), 1u);
  EXPECT_EQ(vault->selected(), std::nullopt);
  EXPECT_FALSE(vault->keepButton()->isEnabled()) << "no stale Keep of the relic already kept";

  // Keep the last: the vault goes and the relic joins the shelf.
  vault->rows()[0]->click();
  settle();
  ASSERT_TRUE(press("keepVaultRelic"));
  EXPECT_FALSE(vault->isVisibleTo(window.get()));
  RelicShelf* shelf = setup()->shelf();
  EXPECT_EQ(shelf->state().found.size(), 3u);
  EXPECT_EQ(shelf->state().count, "RELIC · 3 OF " + std::to_string(relics.size()));

  // The shelf wears a found relic, dims the others, and takes it off again.
  ASSERT_TRUE(press(QString::fromStdString("wearRelic-" + relics[5].id)));
  EXPECT_EQ(m.legacy.peek().ringID, std::optional(relics[5].id));
  for (RelicShelfCell* cell : shelf->cells()) {
    if (cell->kind() != RelicShelfCell::Kind::found) continue;
    const bool worn = cell->relic()->id == relics[5].id;
    EXPECT_EQ(cell->isSelected(), worn) << cell->relic()->id;
    EXPECT_EQ(cell->shownOpacity(), worn ? 1.0 : 0.75) << cell->relic()->id;
  }
  EXPECT_EQ(shelf->panelFace().title, relics[5].name);
  EXPECT_EQ(shelf->wornPanel()->toolTip(), plainToolTip(relics[5].story));
  ASSERT_TRUE(press("noRelic"));
  EXPECT_EQ(m.legacy.peek().ringID, std::nullopt);
  EXPECT_EQ(shelf->panelFace().title, "No relic");
  // A missing relic takes no click.
  auto* missing = window->findChild<RelicShelfCell*>(QString::fromStdString("missingRelic-" + relics[4].id));
  ASSERT_NE(missing, nullptr);
  missing->click();
  settle();
  EXPECT_EQ(m.legacy.peek().ringID, std::nullopt);
}

TEST_F(RunSetupViewTest, EverythingChosenSurvivesARestartAndAnUnknownHeroIsTheKnight) {
  const std::string second = screens::raidSetupHeroes()[1].id;
  {
    GameViewModel& m = raider();
    openWindow(m);
    ASSERT_TRUE(press("nextHero"));
    ASSERT_TRUE(press("continueWithHero"));
    ASSERT_TRUE(press("continueWithPet"));
    pace(1);
    window.reset();
    settle();
  }
  GameViewModel& again = build();
  openWindow(again);
  ASSERT_EQ(window->shownScreen(), Screen::raidSetup);
  EXPECT_EQ(counter(), "STEP 3 OF 3");
  EXPECT_EQ(draft().raidHeroID, second);
  EXPECT_EQ(draft().length, RunLength::test);
  EXPECT_EQ(draft().difficulty, std::optional(RaidDifficulty(0)));

  again.setupDraft.modify([](AdventureSetupDraft& d) {
    d.raidHeroID = "no-such-hero";
    d.raidStep = RaidStep::hero;
  });
  settle();
  EXPECT_EQ(setup()->heroContinue()->text(), "Continue with the Knight");
  ASSERT_TRUE(press("continueWithHero"));
  ASSERT_TRUE(press("continueWithPet"));
  ASSERT_TRUE(press("beginRaid"));
  ASSERT_TRUE(again.runStorage);
  EXPECT_EQ(again.runStorage->heroID, "knight");
}

TEST_F(RunSetupViewTest, ModesGoesBackToTheModeSelect) {
  GameViewModel& m = raider();
  openWindow(m);
  ASSERT_TRUE(press("openModes"));
  EXPECT_EQ(window->shownScreen(), Screen::modePicker);
  EXPECT_EQ(m.menuBarPreviewHeroID.peek(), std::nullopt);
}

TEST_F(RunSetupViewTest, PetStagePictures) {
  if (!std::getenv("TARNWICK_SHOTS")) GTEST_SKIP() << "for screenshots only";
  GameViewModel& m = raider([](GameViewModel& m) {
    m.legacy.modify([](RoguelikeLegacy& l) {
      for (const RaidPet pet : {RaidPet::wolf, RaidPet::fox, RaidPet::griffin, RaidPet::wisp}) l.adoptPet(pet);
      l.choosePet(RaidPet::wolf);
    });
    m.setupDraft.modify([](AdventureSetupDraft& d) { d.raidStep = RaidStep::pet; });
  });
  openWindow(m);
  waitForArt();
  shot("pet-stage-found");
  ASSERT_TRUE(press("petCell-alone"));
  waitForArt();
  shot("pet-stage-alone");
  ASSERT_TRUE(press("nextPet"));
  waitForArt();
  shot("pet-stage-not-found");
}

TEST_F(RunSetupViewTest, PetStagePicturesWithNothingFound) {
  if (!std::getenv("TARNWICK_SHOTS")) GTEST_SKIP() << "for screenshots only";
  GameViewModel& fresh = raider([](GameViewModel& m) {
    m.setupDraft.modify([](AdventureSetupDraft& d) { d.raidStep = RaidStep::pet; });
  });
  openWindow(fresh);
  ASSERT_TRUE(press("petCell-moon-owl"));
  waitForArt();
  shot("pet-stage-nothing-found");
}

TEST_F(RunSetupViewTest, Pictures) {
  if (!std::getenv("TARNWICK_SHOTS")) GTEST_SKIP() << "for screenshots only";
  const std::vector<RelicItem>& relics = screens::catalogueRelics();
  GameViewModel& m = raider([&](GameViewModel& m) {
    HeroRunRecord seasoned;
    seasoned.level = 72;
    seasoned.xp = 60;
    seasoned.clearedDifficulty = 0;
    seasoned.clears = 1;
    m.legacy.modify([&](RoguelikeLegacy& l) {
      l.heroRecords = std::map<std::string, HeroRunRecord>{{"knight", seasoned}};
      l.unlockedIDs = {relics[0].id, relics[3].id, relics[7].id};
      l.relicRanks = std::map<std::string, int>{{relics[3].id, 2}};
      l.ringID = relics[3].id;
      l.offeredIDs = {relics[1].id, relics[2].id, relics[4].id};
      l.queuedOffers = std::vector<std::vector<std::string>>{{relics[5].id}};
      l.adoptPet(RaidPet::fox);
    });
  });
  openWindow(m);
  waitForArt();
  shot("raid-setup-hero");
  ASSERT_TRUE(press("continueWithHero"));
  waitForArt();
  shot("raid-setup-pet");
  ASSERT_TRUE(press("petCell-fox"));
  ASSERT_TRUE(press("continueWithPet"));
  setup()->vault()->rows()[1]->click();
  waitForArt();
  shot("raid-setup-prepare-vault");
  ASSERT_TRUE(press("keepVaultRelic"));
  m.legacy.modify([](RoguelikeLegacy& l) {
    l.offeredIDs.clear();
    l.queuedOffers.reset();
  });
  waitForArt();
  shot("raid-setup-prepare");
  pace(1);
  shot("raid-setup-prepare-test");
}

}  // namespace
}  // namespace tarnwick::ui
