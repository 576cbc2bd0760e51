// A raid played through the window alone, as a player plays it: every
// decision is a click on the window's own controls or a key pressed on it;
// after its setup the test never calls the model, it only reads it to check.
// The window is the game's `BossFightView` over a real model in virtual time,
// with the real battle tab, and the raid is a test run (short fights).
//
// The journey: Settings' "Switch…" opens the mode select; "Raid" and "Start a
// raid" enter raid mode; the raid setup's three steps begin a
// test run; the realm
// cards (paged with the arrow key, then entered), the relic offer (a relic
// picked, then kept), the foe choice screen (paged by the arrow keys to its
// second foe and back, and fought from its button), the loot screen (the
// first chest browsed, its full stats opened and an item worn, a later
// chest's upgrade of a worn item taken from its row, other chests left, a
// realm boss's card passed by "Open the chest") and Space in the fight carry
// the run past the prologue's boss into the next realm, each level gained in
// a fight flashing the hero's vitality panel; the next fight shows that
// panel, the footer's powers card and the footer's journey map; the hero
// falls once the typing stops and the run end shows the fallen hero; its
// "Begin a new journey" returns to the raid setup; "Modes", "Classic" and
// "Resume Classic" go back to the ladder with its progress kept.
//
// Each raid screen that lands replaces its stand-in card here: the step that
// presses the card's button then presses the screen's own control.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <thread>

#include "battle/views/BattlefieldView.h"
#include "classic/ClassicHero.h"
#include "mainwindow/views/BossFightView.h"
#include "mainwindow/views/WindowParts.h"
#include "common/WidgetKinds.h"
#include "model/RaidRuns.h"
#include "raid/views/CelebrationCards.h"
#include "raid/views/FoeChoiceView.h"
#include "raid/views/HeroPowersDetails.h"
#include "raid/views/HeroVitalityBar.h"
#include "raid/views/JourneyMapViews.h"
#include "raid/views/LootChoiceView.h"
#include "raid/views/LootComparisonViews.h"
#include "raid/views/ModeSelectView.h"
#include "raid/views/RealmChoiceView.h"
#include "raid/views/RelicOfferViews.h"
#include "raid/views/RaidScreenFixture.h"
#include "raid/views/PixelControls.h"
#include "raid/views/RoguelikeStageView.h"
#include "raid/views/RunEndView.h"
#include "raid/views/RunPackViews.h"
#include "raid/views/RunSetupView.h"
#include "support/Random.h"
#include "wardrobe/views/HeroAppearanceView.h"
#include "wardrobe/views/RunPetCard.h"

namespace tarnwick::ui {
namespace {

using mainwindow::Screen;
using screens::StageScreen;
using Phase = RoguelikeRun::Phase;

constexpr std::uint64_t kJourneySeed = 1;

class RaidJourneyTest : public testing_raid::RaidScreenTest {
 protected:
  void TearDown() override {
    window.reset();
    RaidScreenTest::TearDown();
  }
  QWidget* screen() const override { return window.get(); }

  // A classic player past the first run, on boss 5 with the knight, with the
  // game window open and active.
  GameViewModel& classicPlayer() {
    GameViewModel& m = build();
    mainwindow::testing_screens::playingTheKnight(m);
    m.bossLevel.set(5);
    m.startIdleClock();
    window = std::make_unique<mainwindow::BossFightView>(m, mainwindow::Tab::combat, false);
    window->show();
    window->activateWindow();
    for (int i = 0; i < 50 && !window->isActiveWindow(); ++i) QApplication::processEvents();
    settle();
    return m;
  }

  GameViewModel& m() const { return *model; }
  RoguelikeStageView* stage() const { return window->findChild<RoguelikeStageView*>("RoguelikeStageView"); }
  StageScreen onStage() const { return stage() ? stage()->shownScreen() : StageScreen::nothing; }

  // Space pressed and let go on the window, as the X server gives it.
  void space() {
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
      QKeyEvent key(type, Qt::Key_Space, Qt::NoModifier, 65, 0x20, 0, QStringLiteral(" "));
      QApplication::sendEvent(window->focusWidget() ? window->focusWidget() : window.get(), &key);
    }
  }
  // A plain arrow key pressed and let go on the window.
  void arrow(Qt::Key k) {
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
      QKeyEvent key(type, k, Qt::NoModifier);
      QApplication::sendEvent(window->focusWidget() ? window->focusWidget() : window.get(), &key);
    }
    settle();
  }
  // Waits in virtual time, the window showing.
  void wait(double seconds) {
    clock.advance(seconds);
    settle();
  }

  // One step of a player who takes the first way on of every card and types
  // steadily (16 strokes a second) while the fight is shown. False when the
  // stage offers nothing this step knows.
  bool playOneStep() {
    switch (onStage()) {
      case StageScreen::realmChoice: {
        auto* choice = testing::findOfKind<RealmChoiceView>(window.get());
        if (!choice) {
          ADD_FAILURE() << "the stage shows no realm choice";
          return false;
        }
        if (choice->showsRelicOffer()) {
          // A relic on offer first: pick the first one and keep it (a test
          // run wears it); nothing is kept before the keep button.
          ++relicOffers;
          const auto rows = choice->relicPanel()->rows();
          if (rows.empty()) return press("takeNoRelic");
          EXPECT_FALSE(shownButton("keepPickedRelic")->isEnabled()) << "nothing picked yet";
          const std::string picked = rows.front()->objectName().mid(int(strlen("relicOffer-"))).toStdString();
          rows.front()->click();
          settle();
          EXPECT_EQ(m().runStorage->heirloomOffers.value_or(std::vector<std::string>{}).empty(), false);
          if (!press("keepPickedRelic")) return false;
          if (m().runStorage->ringID != picked) ADD_FAILURE() << "the picked relic is not worn";
          return true;
        }
        // Several realms on offer: the right arrow key turns to the next
        // one, and the realm entered is the one shown.
        const std::vector<std::string> offers = m().runStorage->realmOffers;
        std::size_t shown = 0;
        if (offers.size() >= 2) {
          arrow(Qt::Key_Right);
          if (choice->page() != 1) {
            ADD_FAILURE() << "the right arrow key turned no page";
            return false;
          }
          shown = 1;
        }
        const std::size_t entered = m().runStorage->realmIDs.size();
        if (!press("enterRealm")) return false;
        if (m().runStorage->realmIDs.size() == entered + 1 && m().runStorage->realmIDs.back() == offers[shown])
          ++realmsEntered;
        else
          ADD_FAILURE() << "the realm entered is not the one shown";
        return true;
      }
      case StageScreen::foeChoice: {
        // The foe choice screen: with two offers on show the right arrow
        // pages to the second, whose name the fight button then carries,
        // and the left arrow back to the first, the one fought.
        auto* choice = testing::findOfKind<FoeChoiceView>(window.get());
        if (!choice) return false;
        const std::vector<FoeOffer> offers = m().runStorage->offers;
        if (offers.size() >= 2) {
          arrow(Qt::Key_Right);
          if (choice->page() != 1 || shownButton("fightFoe")->text().toStdString() != "Fight " + offers[1].name) {
            ADD_FAILURE() << "the right arrow did not page to the second foe";
            return false;
          }
          arrow(Qt::Key_Left);
          if (choice->page() != 0) {
            ADD_FAILURE() << "the left arrow did not page back";
            return false;
          }
          ++pagedFoes;
        }
        const std::string fought = offers[std::size_t(choice->page())].name;
        if (!press("fightFoe")) return false;
        if (!m().runStorage->foe || m().runStorage->foe->name != fought) {
          ADD_FAILURE() << "the fight button did not fight the foe on show";
          return false;
        }
        return true;
      }
      case StageScreen::lootChoice:
        // Still typing as the fight ends: Space on the window presses
        // nothing the player did not aim at.
        for (int i = 0; i < 3; ++i) space();
        settle();
        if (m().showOnboarding.peek() || onStage() != StageScreen::lootChoice) {
          ADD_FAILURE() << "Space after the fight left the loot card";
          return false;
        }
        // A realm boss's card lies over its chest; "Open the chest" uncovers it.
        if (stage()->showsBossFallCard()) {
          auto* card = testing::findOfKind<BossFallCard>(window.get());
          if (card && bossCards == 0) shot("boss-card-over-loot");
          if (!card || !card->isVisibleTo(window.get()) || !press("cardContinue")) {
            ADD_FAILURE() << "the fallen boss's card is over the chest";
            return false;
          }
          if (m().bossFall.peek() || testing::findOfKind<BossFallCard>(window.get())) {
            ADD_FAILURE() << "\"Open the chest\" left the card";
            return false;
          }
          ++bossCards;
        }
        ++loots;
        // The first chest: step to its next item, open its full stats, and
        // wear it; every later chest is left.
        if (worn.empty()) {
          auto* loot = testing::findOfKind<LootChoiceView>(window.get());
          if (!loot) {
            ADD_FAILURE() << "the loot choice screen is on the stage";
            return false;
          }
          if (shownButton("nextItem")) press("nextItem");
          if (shownButton("lootItem")) {
            press("lootItem");
            if (!loot->popover()) ADD_FAILURE() << "the item opens its full stats";
            else loot->popover()->close();
            settle();
          }
          const std::string picked = loot->choice().picked ? loot->choice().picked->id : "";
          if (!picked.empty() && press("wearLoot")) {
            worn = picked;
            const auto wornIDs = m().runStorage->wornItemIDs();
            if (std::find(wornIDs.begin(), wornIDs.end(), picked) == wornIDs.end())
              ADD_FAILURE() << "the worn item is " << picked;
            return true;
          }
        }
        // A later chest with an upgrade of a worn item: step to an item of
        // its slot, open the offer's row and take the upgrade.
        if (upgraded.empty())
          if (auto* loot = testing::findOfKind<LootChoiceView>(window.get());
              loot && !loot->choice().upgradeOffers.empty()) {
            for (std::size_t i = 0; i < loot->choice().newLoot.size() && loot->offerRows().empty(); ++i)
              press("nextItem");
            if (loot->offerRows().empty()) {
              ADD_FAILURE() << "no item of the chest shows its upgrade offer";
              return false;
            }
            UpgradeOfferRowView* row = loot->offerRows().front();
            const RelicItem offer = row->row().offer;
            row->face()->click();
            settle();
            if (!press("upgradeLoot")) return false;
            const auto now = m().runStorage->wornItem(offer.slot);
            if (!now || now->id != offer.id || now->quality != offer.quality)
              ADD_FAILURE() << "the upgrade of " << offer.id << " is not worn";
            upgraded = offer.id;
            return true;
          }
        // Until then an item for an empty slot is worn too, so that later
        // chests have more worn items to offer upgrades of.
        if (upgraded.empty())
          if (auto* loot = testing::findOfKind<LootChoiceView>(window.get());
              loot && loot->choice().picked && !loot->choice().pickedIsUpgrade &&
              !m().runStorage->wornItem(loot->choice().picked->slot))
            return press("wearLoot");
        return press("leaveLoot");
      case StageScreen::battlefield: {
        // A level gained mid-fight flashes the vitality panel's border.
        auto* field = testing::findOfKind<battle::BattlefieldView>(window.get());
        const int64_t level = m().runStorage->level;
        const int flashes = field ? field->vitality()->flashCount() : 0;
        space();
        wait(0.06);
        if (field && m().runStorage && m().runStorage->level > level &&
            field == testing::findOfKind<battle::BattlefieldView>(window.get())) {
          ++levelUps;
          if (field->vitality()->flashCount() == flashes + 1) ++flashedLevelUps;
        }
        return true;
      }
      default: return false;
    }
  }

  std::unique_ptr<mainwindow::BossFightView> window;
  int loots = 0;
  int bossCards = 0;  // realm boss cards passed by their button
  std::string worn;  // the item the first chest gave
  std::string upgraded;  // the worn item a later chest upgraded
  int pagedFoes = 0;  // foe choices paged to their second offer
  int relicOffers = 0;
  int realmsEntered = 0;
  int levelUps = 0;  // mid-fight, with the same panel on screen before and after
  int flashedLevelUps = 0;
};

TEST_F(RaidJourneyTest, ARaidIsStartedFoughtThroughARealmLostAndLeftFromTheWindowAlone) {
  GameViewModel& m = classicPlayer();
  // The run's rolls are seeded so that its chests are the same on every run:
  // with the system's randomness about one run in a hundred met no upgrade of
  // a worn item before the second realm's boss, and the journey had nothing
  // to upgrade.
  m.roguelikeRoll = [generator = SplitMix64(kJourneySeed)]() mutable { return generator.nextUnit(); };
  ASSERT_EQ(window->shownScreen(), Screen::mainPanel);

  // Settings' "Switch…" opens the mode select.
  window->gear()->click();
  settle();
  ASSERT_TRUE(window->gear()->isPresented());
  auto* switchMode = window->gear()->popup()->findChild<QAbstractButton*>("switchMode");
  ASSERT_NE(switchMode, nullptr);
  switchMode->click();
  settle();
  ASSERT_EQ(window->shownScreen(), Screen::modePicker);

  // "Raid" highlights the raid; "Start a raid" enters raid mode.
  ASSERT_TRUE(press("raidModeCard"));
  EXPECT_EQ(m.mode.peek(), GameMode::free) << "a card's tap changes only the draft";
  EXPECT_EQ(shownButton("confirmMode")->text(), "Start a raid");
  ASSERT_TRUE(press("confirmMode"));
  EXPECT_EQ(m.mode.peek(), GameMode::roguelike);
  ASSERT_EQ(window->shownScreen(), Screen::raidSetup);

  // The raid setup walks hero, pet and prepare; the test pace begins a test
  // run, and the stage takes the battle tab.
  ASSERT_TRUE(press("continueWithHero"));
  // The pet stage browses on to the black cat, not found yet, which blocks
  // the step, and back to walking alone.
  ASSERT_TRUE(press("nextPet"));
  EXPECT_EQ(m.setupDraft.peek().raidPet, std::optional(RaidPet::blackCat));
  ASSERT_NE(shownButton("continueWithPet"), nullptr);
  EXPECT_FALSE(shownButton("continueWithPet")->isEnabled());
  ASSERT_TRUE(press("previousPet"));
  EXPECT_EQ(m.setupDraft.peek().raidPet, std::nullopt);
  ASSERT_TRUE(press("continueWithPet"));
  auto* setup = window->findChild<RunSetupView*>("RunSetupView");
  ASSERT_NE(setup, nullptr);
  setup->paceSwitch()->segments()[1]->click();
  settle();
  ASSERT_TRUE(press("beginRaid"));
  ASSERT_TRUE(m.runStorage);
  EXPECT_EQ(m.runStorage->length, RunLength::test);
  ASSERT_EQ(window->shownScreen(), Screen::mainPanel);
  EXPECT_EQ(window->content(), stage());
  EXPECT_EQ(onStage(), StageScreen::realmChoice);

  // The cards and the typing carry the run past a realm boss into the next
  // realm. Chests are drawn at random, and the prologue's few may hold no
  // upgrade of a worn item: then the player fights on through the next
  // realm's foes until one does, up to its boss.
  int steps = 0;
  const auto goOn = [&] {
    if (m.runStorage->realmIDs.size() < 2) return true;
    return upgraded.empty() && m.runStorage->realmIDs.size() == 2 && onStage() != StageScreen::realmChoice;
  };
  while (m.runStorage && goOn() && steps < 20000) {
    ASSERT_TRUE(playOneStep()) << "the stage offers no way on: " << int(onStage());
    ASSERT_FALSE(m.runStorage->isOver()) << "the hero fell while typing";
    ++steps;
  }
  ASSERT_TRUE(m.runStorage);
  ASSERT_GE(m.runStorage->realmIDs.size(), 2u) << steps << " steps";
  EXPECT_GE(m.runStorage->wins, 3) << "the prologue's three fights, its boss last";
  EXPECT_GE(loots, 2) << "one chest worn, another left";
  EXPECT_GE(bossCards, 1) << "the prologue's boss announced over its chest";
  EXPECT_FALSE(worn.empty()) << "an item was worn from the loot screen";
  EXPECT_FALSE(upgraded.empty()) << "a worn item was upgraded from its offer's row";
  EXPECT_GE(pagedFoes, 1) << "the foe choice paged by its arrow keys";
  EXPECT_EQ(realmsEntered, 2) << "the prologue and the next realm, each through the realm cards";
  EXPECT_GE(levelUps, 1) << "the hero rose a level in a fight";
  EXPECT_EQ(flashedLevelUps, levelUps) << "each of them flashed the panel once";

  // Into the next fight; the typing stops, and the hero falls.
  while (onStage() != StageScreen::battlefield && steps++ < 20000) ASSERT_TRUE(playOneStep());

  // The fight shows the hero's vitality panel under the battlefield, and the
  // footer's powers button opens its card and closes it.
  auto* field = testing::findOfKind<battle::BattlefieldView>(window.get());
  ASSERT_NE(field, nullptr);
  ASSERT_TRUE(field->vitality()->isVisibleTo(window.get()));
  ASSERT_TRUE(field->vitality()->texts());
  EXPECT_EQ(field->vitality()->texts()->levelText, "Level " + std::to_string(m.runStorage->level));
  ASSERT_NE(window->footer(), nullptr);
  auto* powers = testing::findOfKind<HeroPowersDetails>(window->footer());
  ASSERT_NE(powers, nullptr);
  ASSERT_TRUE(powers->isVisibleTo(window.get()));
  powers->click();
  settle();
  ASSERT_NE(powers->card(), nullptr);
  EXPECT_EQ(powers->powers().name, RoguelikeHero::lookup(m.runStorage->heroID).name);
  powers->click();
  settle();
  EXPECT_EQ(powers->card(), nullptr);
  // The footer's journey button opens the map of the run and closes it.
  auto* journey = testing::findOfKind<JourneyMapButton>(window->footer());
  ASSERT_NE(journey, nullptr);
  journey->click();
  settle();
  ASSERT_TRUE(journey->isOpen());
  ASSERT_NE(journey->map(), nullptr);
  EXPECT_EQ(journey->map()->rows().size(), m.runStorage->journey().size());
  journey->click();
  settle();
  EXPECT_FALSE(journey->isOpen());

  // The Hero tab opens the run's pack on Equipment; each section opens once,
  // and the battle tab takes the fight back.
  window->state().selectedTab.set(mainwindow::Tab::pack);
  settle();
  auto* pack = testing::findOfKind<RunPackContent>(window.get());
  ASSERT_NE(pack, nullptr);
  EXPECT_EQ(pack->section(), RunPackContent::Section::equipment);
  ASSERT_NE(pack->inventory(), nullptr);
  ASSERT_NE(pack->petCard(), nullptr);
  EXPECT_TRUE(pack->petCard()->isVisibleTo(window.get()));
  ASSERT_TRUE(press("packTab-Stats"));
  ASSERT_NE(pack->statsPanel(), nullptr);
  EXPECT_FALSE(pack->statsPanel()->rows().empty());
  ASSERT_TRUE(press("packTab-Class"));
  EXPECT_NE(window->findChild<QWidget*>("activeBonuses"), nullptr);
  ASSERT_TRUE(press("packTab-Appearance"));
  ASSERT_NE(pack->appearance(), nullptr);
  EXPECT_EQ(pack->appearance()->heroID(), m.runStorage->heroID);
  window->state().selectedTab.set(mainwindow::Tab::combat);
  settle();
  ASSERT_EQ(window->content(), stage());

  // The foe's blows come unanswered. This early they are light, and the hero
  // stands as long as the pack's "Silence until death" says: most of an hour
  // for many kits, longer for some. A last stand buys a second such wait.
  for (int stand = 0; stand < 2 && onStage() == StageScreen::battlefield; ++stand) {
    const double silence = m.runStorage->survivalSeconds().seconds;
    ASSERT_TRUE(std::isfinite(silence)) << "the foe strikes the idle hero";
    for (double waited = 0; waited < silence + 60 && onStage() == StageScreen::battlefield; waited += 10) wait(10);
  }
  ASSERT_EQ(onStage(), StageScreen::runEnd)
      << "the hero at " << m.runStorage->health << " of " << m.runStorage->unroundedMaxHealth()
      << " health, blows of " << m.runStorage->foeBlow().damage << " every " << m.runStorage->blowClockInterval()
      << " s, " << m.runStorage->idleSeconds << " s idle";
  EXPECT_EQ(m.runStorage->phase, Phase::dead);
  // The run end tells how it ended: the fallen hero's title and the foe's blows.
  auto* end = testing::findOfKind<RunEndView>(window.get());
  ASSERT_NE(end, nullptr);
  EXPECT_EQ(end->plan().variant, screens::RunEndVariant::death);
  EXPECT_EQ(end->findChild<QLabel*>("runEndHeadline")->text().toStdString(),
            RoguelikeHero::lookup(m.runStorage->heroID).name + " was slain");

  // "Begin a new journey" returns to the raid setup, at its first step.
  ASSERT_TRUE(press("beginNewJourney"));
  EXPECT_FALSE(m.runStorage);
  ASSERT_EQ(window->shownScreen(), Screen::raidSetup);
  EXPECT_EQ(m.setupDraft.peek().raidStep, AdventureSetupDraft::RaidStep::hero);
  EXPECT_NE(shownButton("continueWithHero"), nullptr);

  // "Modes", "Classic" and its button go back to the ladder, progress kept.
  ASSERT_TRUE(press("openModes"));
  ASSERT_EQ(window->shownScreen(), Screen::modePicker);
  ASSERT_TRUE(press("classicModeCard"));
  EXPECT_EQ(shownButton("confirmMode")->text(), "Resume Classic");
  ASSERT_TRUE(press("confirmMode"));
  EXPECT_EQ(m.mode.peek(), GameMode::free);
  EXPECT_EQ(m.bossLevel.peek(), 5);
  EXPECT_EQ(window->shownScreen(), Screen::mainPanel);
  EXPECT_NE(dynamic_cast<battle::BattlefieldView*>(window->content()), nullptr);
}

TEST_F(RaidJourneyTest, AFullRaidBeginsFromTheModeSelectThroughTheRaidSetup) {
  GameViewModel& m = classicPlayer();
  window->gear()->click();
  settle();
  window->gear()->popup()->findChild<QAbstractButton*>("switchMode")->click();
  settle();
  ASSERT_TRUE(press("raidModeCard"));
  ASSERT_TRUE(press("confirmMode"));
  ASSERT_EQ(window->shownScreen(), Screen::raidSetup);

  ASSERT_TRUE(press("continueWithHero"));
  ASSERT_TRUE(press("continueWithPet"));
  ASSERT_TRUE(press("raidTier0"));
  ASSERT_TRUE(press("beginRaid"));
  ASSERT_TRUE(m.runStorage);
  EXPECT_EQ(m.runStorage->length, RunLength::full);
  EXPECT_EQ(m.runStorage->difficultyStored, std::optional(RaidDifficulty(0)));
  ASSERT_EQ(window->shownScreen(), Screen::mainPanel);
  EXPECT_EQ(window->content(), stage());
  EXPECT_NE(onStage(), StageScreen::nothing);
}

}  // namespace
}  // namespace tarnwick::ui

namespace tarnwick::ui {
namespace {

// A stored run in its last realm, its dungeon boss nearly down, with a pet
// waiting behind it: the typing wins the fight, the run is cleared, the pet
// card lies over the run's end, and "Take it home" takes it home.
TEST_F(RaidJourneyTest, ARunWhoseLastWinFindsItsPetShowsThePetCardOverTheRunEnd) {
  GameViewModel& m = classicPlayer();
  RoguelikeRun run = testing_model::fightingRun();
  run.realmsStored = 2;  // one realm, and the hero is in it
  run.prologueStored = false;
  run.wins = 2;
  run.foe = testing_model::offer(run.foe->name, 5, FoeThreat::guardian, run.realmIDs.front());
  run.enemyHP = 1;
  run.petDropStored = std::string(rawValue(RaidPet::wolf));
  run.petWinStored = 0;
  m.mode.set(GameMode::roguelike);
  m.runStorage = run;
  m.hasRun.set(true);
  m.runChanged();
  wait(2.5);

  const auto shownCard = [&]() -> PetFoundCard* {
    for (QWidget* w : window->findChildren<QWidget*>())
      if (auto* c = dynamic_cast<PetFoundCard*>(w); c && c->isVisibleTo(window.get())) return c;
    return nullptr;
  };
  for (int i = 0; i < 200 && !shownCard(); ++i) {
    space();
    wait(0.1);
  }
  wait(2.5);  // the window settles on the run's end
  PetFoundCard* card = shownCard();
  ASSERT_NE(card, nullptr) << "the pet card over the run's end";
  ASSERT_TRUE(m.runStorage);
  EXPECT_EQ(m.runStorage->phase, Phase::cleared);
  ASSERT_TRUE(m.petFind.peek());
  EXPECT_EQ(m.petFind.peek()->pet, RaidPet::wolf);
  EXPECT_TRUE(m.petFind.peek()->walksAlong) << "the found pet joined the run that had none";
  if (std::getenv("TARNWICK_SHOTS"))  // the wolf's art, read from disk
    for (int i = 0; i < 100 && !card->showsSprite(); ++i) {
      settle();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  shot("pet-card-over-run-end");

  ASSERT_TRUE(press("cardContinue"));
  EXPECT_FALSE(m.petFind.peek()) << "\"Take it home\" acknowledged the find";
  EXPECT_TRUE(m.runStorage->petFindAcknowledgedStored.value_or(false));
  EXPECT_FALSE(card->isVisibleTo(window.get()));
  EXPECT_TRUE(shownButton("beginNewJourney") || shownButton("leaveHoard")) << "the run's end goes on beneath";
}

}  // namespace
}  // namespace tarnwick::ui
