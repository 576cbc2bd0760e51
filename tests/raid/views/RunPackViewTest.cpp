// The Hero tab of a raid as widgets over a real model in virtual time: empty
// without a run, opening on Equipment with the inventory and the pet card,
// the section bar's selection, each section starting at its top, the Stats
// sheet redrawn every 2 s only while it is on screen, and the Class section's
// bonuses by source. With TARNWICK_SHOTS naming a folder it also writes the
// main window on each of the four sections (see RaidScreenFixture.h).
#include <gtest/gtest.h>

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

#include <chrono>
#include <memory>
#include <thread>

#include "mainwindow/views/BossFightView.h"
#include "raid/catalogue/RelicCatalogue.h"
#include "raid/views/RaidScreenFixture.h"
#include "raid/views/RunInventoryViews.h"
#include "raid/views/RunPackViews.h"
#include "raid/views/StatRowView.h"
#include "wardrobe/views/HeroAppearanceView.h"
#include "wardrobe/views/PetPowerList.h"
#include "wardrobe/views/RunPetCard.h"

namespace tarnwick::ui {
namespace {

using Section = RunPackContent::Section;

class RunPackViewTest : public testing_raid::RaidScreenTest {
 protected:
  void TearDown() override {
    widget.reset();
    RaidScreenTest::TearDown();
  }
  QWidget* screen() const override { return widget.get(); }

  // A raid with its run published, the window's game on screen.
  GameViewModel& raidWith(const std::function<void(RoguelikeRun&)>& shape) {
    GameViewModel& m = raid();
    m.setOnScreen(true);
    shape(*m.runStorage);
    m.runChanged();
    m.publishRun();
    return m;
  }
  RunPackTab& tab(GameViewModel& m, QSize size = {452, 560}) {
    auto* view = new RunPackTab(m);
    widget.reset(view);
    present(*widget, size);
    return *view;
  }
  void select(RunPackContent& pack, Section section) {
    pack.tabs()[std::size_t(section)]->click();
    settle();
  }

  std::unique_ptr<QWidget> widget;
};

// A knight at level 1 between fights: nothing worn, no boon, no pet.
void freshKnight(RoguelikeRun& run) {
  run.heroID = "knight";
  run.level = 1;
  run.phase = RoguelikeRun::Phase::choosingFoe;
  run.boons.clear();
}

TEST_F(RunPackViewTest, WithoutARunOrOutsideARaidTheTabIsEmpty) {
  GameViewModel& classic = build();
  RunPackTab& empty = tab(classic);
  EXPECT_EQ(empty.content(), nullptr);
  EXPECT_TRUE(empty.findChildren<QWidget*>().isEmpty()) << "nothing at all";

  // A run stored, but classic play: still nothing.
  classic.runStorage = testing_model::fightingRun();
  classic.hasRun.set(true);
  classic.runChanged();
  classic.publishRun();
  settle();
  EXPECT_EQ(empty.content(), nullptr);
}

TEST_F(RunPackViewTest, ANewTabOpensOnEquipmentWithTheInventoryAndAPetCardForAnUnknownPet) {
  GameViewModel& m = raidWith([](RoguelikeRun& run) { run.petStored = "no-such-pet"; });
  RunPackTab& t = tab(m);
  RunPackContent* pack = t.content();
  ASSERT_NE(pack, nullptr);
  EXPECT_EQ(pack->section(), Section::equipment);
  ASSERT_EQ(pack->tabs().size(), 4u);
  for (PackSectionTab* each : pack->tabs()) {
    EXPECT_EQ(each->isChecked(), each->section() == Section::equipment) << each->text().toStdString();
    EXPECT_GE(each->height(), 34);
  }
  EXPECT_EQ(pack->tabs()[2]->text(), "Class");
  ASSERT_NE(pack->inventory(), nullptr);
  EXPECT_TRUE(pack->inventory()->isVisibleTo(widget.get()));
  ASSERT_NE(pack->petCard(), nullptr);
  EXPECT_EQ(pack->petCard()->pet(), std::nullopt) << "an id that names no pet walks alone";
  EXPECT_EQ(pack->petCard()->portrait(), RunPetCard::Portrait::walking);
  EXPECT_EQ(pack->petCard()->countLabel()->text(), "0 / 19 FOUND");
  EXPECT_EQ(pack->statsPanel(), nullptr);

  // A republished run keeps the section; the pet card follows the run.
  select(*pack, Section::heroClass);
  m.runStorage->petStored = "wolf";
  m.runChanged();
  m.publishRun();
  settle();
  EXPECT_EQ(t.content(), pack);
  EXPECT_EQ(pack->section(), Section::heroClass);
  select(*pack, Section::equipment);
  EXPECT_EQ(pack->petCard()->pet(), RaidPet::wolf);

  // The run gone: the tab is empty again.
  m.runStorage.reset();
  m.hasRun.set(false);
  m.runChanged();
  m.publishRun();
  settle();
  EXPECT_EQ(t.content(), nullptr);
}

TEST_F(RunPackViewTest, StatsRedrawEveryTwoSecondsOnlyWhileShownAndNeverWithTheWindowHidden) {
  GameViewModel& m = raidWith([](RoguelikeRun&) {});
  RunPackTab& t = tab(m);
  RunPackContent& pack = *t.content();
  clock.advance(10);
  settle();
  EXPECT_EQ(pack.statsRedraws(), 0) << "Equipment draws no stats";

  select(pack, Section::stats);
  ASSERT_NE(pack.statsPanel(), nullptr);
  const int opened = pack.statsRedraws();
  EXPECT_GE(opened, 1);
  const auto& rows = pack.statsPanel()->rows();
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows.front()->row().label, "Level");
  EXPECT_TRUE(pack.statsPanel()->footerLabel()->text().startsWith("Includes time-of-day effects right now ("));

  clock.advance(2);
  settle();
  EXPECT_EQ(pack.statsRedraws(), opened + 1);
  clock.advance(6);
  settle();
  EXPECT_EQ(pack.statsRedraws(), opened + 4);

  // The window hidden: no redraw at all; shown again, it redraws and ticks on.
  widget->hide();
  settle();
  clock.advance(20);
  settle();
  EXPECT_EQ(pack.statsRedraws(), opened + 4);
  widget->show();
  settle();
  EXPECT_EQ(pack.statsRedraws(), opened + 5);
  clock.advance(2);
  settle();
  EXPECT_EQ(pack.statsRedraws(), opened + 6);

  // Another section: the refresh stops.
  select(pack, Section::heroClass);
  const int left = pack.statsRedraws();
  clock.advance(20);
  settle();
  EXPECT_EQ(pack.statsRedraws(), left);
}

TEST_F(RunPackViewTest, SwitchingFromAScrolledStatsSectionStartsClassAtTheTop) {
  GameViewModel& m = raidWith([](RoguelikeRun&) {});
  RunPackTab& t = tab(m, {452, 220});
  RunPackContent& pack = *t.content();
  select(pack, Section::stats);
  QScrollBar* bar = pack.scrollArea()->verticalScrollBar();
  ASSERT_GT(bar->maximum(), 0) << "the sheet is taller than the window";
  bar->setValue(bar->maximum());
  ASSERT_GT(bar->value(), 0);
  select(pack, Section::heroClass);
  ASSERT_NE(pack.scrollArea(), nullptr);
  EXPECT_EQ(pack.scrollArea()->verticalScrollBar()->value(), 0);
  // The scrolled section lets the pack's dark card show through: a filled
  // one paints the window's plain colour behind the panels.
  EXPECT_FALSE(pack.scrollArea()->widget()->autoFillBackground());
  EXPECT_TRUE(pack.tabs()[2]->isChecked());
  EXPECT_FALSE(pack.tabs()[1]->isChecked());

  // Appearance is not scrolled: the appearance view manages its own room.
  select(pack, Section::appearance);
  EXPECT_EQ(pack.scrollArea(), nullptr);
  ASSERT_NE(pack.appearance(), nullptr);
  EXPECT_EQ(pack.appearance()->heroID(), m.runStorage->heroID);
}

TEST_F(RunPackViewTest, TheClassSectionListsBonusesBySourceOrOnlyTheHint) {
  GameViewModel& m = raidWith(freshKnight);
  RunPackTab& t = tab(m);
  RunPackContent& pack = *t.content();
  select(pack, Section::heroClass);
  EXPECT_TRUE(pack.bonusRows().empty());
  ASSERT_NE(pack.bonusHint(), nullptr);
  EXPECT_EQ(pack.bonusHint()->text(), "Equip gear or gain a boon to add bonuses.");
  EXPECT_EQ(text("bonusesHeader"), "Active bonuses");
  EXPECT_EQ(text("heroName").toStdString(), heroDefinition("knight").name);
  // Wrapped lines take the height of their text, with no blank line left.
  auto* line = widget->findChild<QLabel*>("skillLine-0");
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->height(), line->heightForWidth(line->width()));

  // Level 5 without a difficulty, and a boon: a row each, the hint gone.
  m.runStorage->level = 5;
  m.runStorage->boons = {Boon{BoonKind::might, 1}};
  m.runChanged();
  m.publishRun();
  settle();
  ASSERT_EQ(pack.bonusRows().size(), 2u);
  EXPECT_EQ(pack.bonusRows()[0]->row().title, "Level 5");
  EXPECT_EQ(pack.bonusRows()[0]->row().effects, std::vector<ItemEffect>{ItemEffect::maxHealth(2)});
  EXPECT_EQ(pack.bonusRows()[0]->accessibleLabel(), "Level 5: " + pack.bonusRows()[0]->row().summary);
  EXPECT_EQ(pack.bonusRows()[1]->row().title, "Might I");
  EXPECT_EQ(pack.bonusHint(), nullptr);
}

// The art of the pack (portraits, item icons, the pet) comes from disk and
// is decoded off the main thread.
void waitForArt(RunPackViewTest* test, const std::function<void()>& settle) {
  (void)test;
  for (int i = 0; i < 40; ++i) {
    settle();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

TEST_F(RunPackViewTest, Screenshots) {
  if (!std::getenv("TARNWICK_SHOTS")) GTEST_SKIP() << "for screenshots only";
  GameViewModel& m = raidWith([](RoguelikeRun& run) {
    run.heroID = "knight";
    run.level = 7;
    run.petStored = "wolf";
    run.boons = {Boon{BoonKind::might, 2}, Boon{BoonKind::vigor, 1}};
    for (const RelicItem& item : RelicCatalog::allItems()) {
      if (item.heroID) continue;
      if (item.slot == ItemSlot::weapon && !run.weaponID) run.weaponID = item.id;
      if (item.slot == ItemSlot::armor && !run.armorID) run.armorID = item.id;
    }
  });
  mainwindow::testing_screens::playingTheKnight(m);
  m.mode.set(GameMode::roguelike);
  for (int i = 0; i < 40; ++i) m.keyStatistics.record(std::string("A"), clock.now().addingSeconds(-40 + i));
  auto* window = new mainwindow::BossFightView(m, mainwindow::Tab::pack, false);
  widget.reset(window);
  present(*widget, window->sizeHint());
  auto* pack = window->findChild<RunPackContent*>("RunPackContent");
  ASSERT_NE(pack, nullptr);
  waitForArt(this, [this] { settle(); });
  shot("pack-equipment");
  pack->scrollArea()->ensureWidgetVisible(pack->petCard(), 0, 0);
  waitForArt(this, [this] { settle(); });
  shot("pack-equipment-pet");
  select(*pack, Section::stats);
  shot("pack-stats");
  select(*pack, Section::heroClass);
  shot("pack-class");
  select(*pack, Section::appearance);
  waitForArt(this, [this] { settle(); });
  shot("pack-appearance");
}

}  // namespace
}  // namespace tarnwick::ui
