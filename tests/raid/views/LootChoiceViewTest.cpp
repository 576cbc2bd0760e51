// The loot choice screen and the run inventory as widgets over a real model
// in virtual time, on the raid stage: stepping through a chest with every
// control (chevrons, keys, swipe, wheel, dots), the full-stats popover, one
// model call per decision, the relic layout and the empty chest of a stored
// run. With TARNWICK_SHOTS naming a folder it also writes a three-item chest
// with the popover open, a relic in the chest and the inventory panel (see
// RaidScreenFixture.h).
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <QWindow>

#include <chrono>
#include <stdexcept>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <thread>

#include "common/SymbolChecks.h"
#include "model/RaidRuns.h"
#include "raid/catalogue/RelicCatalogue.h"
#include "raid/views/ItemCardViews.h"
#include "raid/views/LootChoiceView.h"
#include "raid/screens/RaidPalette.h"
#include "raid/views/LootComparisonViews.h"
#include "raid/views/PixelControls.h"
#include "raid/views/RaidScreenFixture.h"
#include "raid/views/RelicBannerViews.h"
#include "raid/views/RoguelikeStageView.h"
#include "raid/views/RunInventoryViews.h"

namespace tarnwick::ui {
namespace {

using Phase = RoguelikeRun::Phase;
using Ids = std::vector<std::string>;

const std::string blade = "whetstone-blade";
const std::string mail = "iron-will-mail";
const std::string charm = "whetstone-charm";
const std::string seal = "seal-of-the-crypt";
const std::string pike = "voidreach-pike";
const std::string axe = "ogrebane-axe";
const std::string knife = "ember-knife";
const std::string longsword = "tempered-longsword";

QColor textColor(const QLabel* label) { return label->palette().color(QPalette::WindowText); }

class LootChoiceViewTest : public testing_raid::RaidScreenTest {
 protected:
  void TearDown() override {
    widget.reset();
    RaidScreenTest::TearDown();
  }
  QWidget* screen() const override { return widget.get(); }

  // The stage over a looting run of `loot`, published.
  LootChoiceView& lootStage(Ids loot, RunLength length = RunLength::full,
                            const std::function<void(RoguelikeRun&)>& adjust = {}) {
    store.setString("Mirefold.mode", "roguelike");
    GameViewModel& m = build();
    auto* view = new RoguelikeStageView(m, [](GameViewModel&) { return new QWidget; });
    widget.reset(view);
    present(*widget, {452, 560});
    RoguelikeRun run = testing_model::fightingRun();
    run.heroID = "knight";
    run.length = length;
    run.phase = Phase::looting;
    run.foe.reset();
    run.lootIDs = std::move(loot);
    if (adjust) adjust(run);
    m.runStorage = run;
    m.hasRun.set(true);
    m.runChanged();
    clock.advance(2);
    settle();
    auto* screen = dynamic_cast<LootChoiceView*>(view->screenWidget());
    if (!screen) throw std::runtime_error("the stage shows no loot screen");
    return *screen;
  }
  GameViewModel& m() const { return *model; }
  std::string shownID(const LootChoiceView& v) const { return v.choice().picked ? v.choice().picked->id : ""; }
  QWidget* showcase() const { return shown<QWidget>("lootShowcase"); }
  template <class W>
  W* shown(const QString& name) const {
    for (W* w : screen()->findChildren<W*>(name))
      if (w->isVisibleTo(screen())) return w;
    return nullptr;
  }

  void mouse(QWidget* w, QEvent::Type type, QPointF at) {
    QWindow* handle = w->window()->windowHandle();
    const QPointF in = w->mapTo(w->window(), at);
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, in, in, handle->mapToGlobal(in), Qt::LeftButton, held, Qt::NoModifier);
    QCoreApplication::sendEvent(handle, &e);
  }
  // A horizontal drag across the showcase's middle by `dx`, from its side.
  void drag(double dx) {
    QWidget* area = showcase();
    ASSERT_NE(area, nullptr);
    const QPointF from(dx < 0 ? area->width() - 110.0 : 110.0, 20), to(from.x() + dx, 20);
    mouse(area, QEvent::MouseButtonPress, from);
    mouse(area, QEvent::MouseMove, (from + to) / 2);
    mouse(area, QEvent::MouseMove, to);
    mouse(area, QEvent::MouseButtonRelease, to);
    settle();
  }
  void wheel(int notches) {
    QWidget* area = showcase();
    ASSERT_NE(area, nullptr);
    QWindow* handle = area->window()->windowHandle();
    const QPointF at = area->mapTo(area->window(), QPointF(area->width() / 2.0, area->height() / 2.0));
    QWheelEvent e(at, handle->mapToGlobal(at), {}, QPoint(0, -120 * notches), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(handle, &e);
    clock.advance(1);
    settle();
  }
  void key(int code, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* to = QApplication::focusWidget() ? QApplication::focusWidget() : screen();
    QKeyEvent e(QEvent::KeyPress, code, modifiers);
    QCoreApplication::sendEvent(to, &e);
    settle();
  }
  void openPopover() {
    ASSERT_TRUE(press("lootItem"));
  }
  // The art is read from disk and decoded off the main thread.
  void waitForArt() {
    for (int i = 0; i < 50; ++i) {
      settle();
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }

  std::unique_ptr<QWidget> widget;
};

TEST_F(LootChoiceViewTest, EveryControlStepsThroughTheChestAndEveryStepClosesThePopover) {
  LootChoiceView& v = lootStage({blade, mail, charm});
  EXPECT_EQ(shown<QLabel>("lootTitle")->text(), "Choose 1 of 3");
  EXPECT_EQ(shownID(v), blade);
  ASSERT_NE(shown<QAbstractButton>("lootDot-2"), nullptr);
  EXPECT_EQ(shown<QAbstractButton>("previousPeek")->accessibleName(), "Previous item: Whetstone Charm");
  EXPECT_EQ(shown<QAbstractButton>("nextPeek")->accessibleName(), "Next item: Iron Will Mail");
  EXPECT_EQ(shownButton("wearLoot")->text(), "Wear Whetstone Blade");
  EXPECT_EQ(shownButton("leaveLoot")->text(), "Leave all");

  // A press of the pointer outside the open popover closes it before any
  // drag begins, so the drags start with it closed.
  struct Step {
    const char* how;
    std::function<void()> act;
    std::string shows;
    bool popoverOpen = true;
  };
  const Step steps[] = {
      {"the next chevron", [&] { press("nextItem"); }, mail},
      {"the right arrow key", [&] { key(Qt::Key_Right); }, charm},
      {"the right arrow key wraps", [&] { key(Qt::Key_Right); }, blade},
      {"the left arrow key wraps back", [&] { key(Qt::Key_Left); }, charm},
      {"an arrow key with Control held is no step", [&] { key(Qt::Key_Left, Qt::ControlModifier); }, charm},
      {"the trailing peek", [&] { press("nextPeek"); }, blade},
      {"a swipe to the left", [&] { drag(-45); }, mail, false},
      {"a swipe to the right", [&] { drag(45); }, blade, false},
      {"a drag of exactly 30 pt", [&] { drag(-30); }, blade, false},
      {"a drag under 20 pt", [&] { drag(-19); }, blade, false},
      {"a wheel notch", [&] { wheel(1); }, mail},
      {"a dot picks directly", [&] { press("lootDot-2"); }, charm},
  };
  for (const Step& s : steps) {
    if (s.popoverOpen) {
      openPopover();
      ASSERT_NE(v.popover(), nullptr) << s.how;
      EXPECT_TRUE(v.state().zoomed) << s.how;
    }
    const bool moves = shownID(v) != s.shows;
    s.act();
    EXPECT_EQ(shownID(v), s.shows) << s.how;
    if (moves) {
      EXPECT_FALSE(v.state().zoomed) << s.how;
      EXPECT_EQ(v.popover(), nullptr) << s.how;
    }
    if (v.popover()) v.popover()->close();
    settle();
    EXPECT_FALSE(v.state().zoomed) << "closing the popover writes zoomed false: " << s.how;
  }
  EXPECT_EQ(shownButton("wearLoot")->text(), "Wear Whetstone Charm");
}

TEST_F(LootChoiceViewTest, OneItemHasNoChevronsYetAWheelStepReselectsItAndClosesThePopover) {
  LootChoiceView& v = lootStage({blade});
  EXPECT_EQ(shown<QLabel>("lootTitle")->text(), "New loot");
  EXPECT_EQ(shownButton("nextItem"), nullptr);
  EXPECT_EQ(shownButton("previousPeek"), nullptr);
  EXPECT_EQ(shownButton("lootDot-0"), nullptr);
  EXPECT_EQ(shownButton("wearLoot")->text(), "Wear it");
  EXPECT_EQ(shownButton("leaveLoot")->text(), "Leave it");

  openPopover();
  key(Qt::Key_Right);
  EXPECT_TRUE(v.state().zoomed) << "no chevrons: the arrow keys do nothing";
  if (v.popover()) v.popover()->hide();
  openPopover();
  ASSERT_NE(v.popover(), nullptr);
  wheel(1);
  EXPECT_EQ(v.state().picked, blade);
  EXPECT_FALSE(v.state().zoomed);
  EXPECT_EQ(v.popover(), nullptr);

  // The model republishing the looting run as its clocks move leaves the
  // open popover alone; a changed chest rebuilds the screen.
  openPopover();
  m().runStorage->idleSeconds += 5;
  m().runChanged();
  clock.advance(2);
  settle();
  EXPECT_NE(v.popover(), nullptr);
  EXPECT_TRUE(v.state().zoomed);
  m().runStorage->lootIDs = {blade, mail};
  m().runChanged();
  clock.advance(2);
  settle();
  EXPECT_EQ(shown<QLabel>("lootTitle")->text(), "Choose 1 of 2");
  EXPECT_EQ(v.popover(), nullptr);
  EXPECT_FALSE(v.state().zoomed) << "the rebuilt screen closed the popover";
}

TEST_F(LootChoiceViewTest, WearingTakesOneItemOnceAndTheScreenWaitsForTheRepublishedRun) {
  LootChoiceView& v = lootStage({blade, mail, charm});
  press("nextItem");
  QAbstractButton* wear = shownButton("wearLoot");
  ASSERT_NE(wear, nullptr);
  EXPECT_EQ(wear->text(), "Wear Iron Will Mail");
  wear->click();
  wear->click();  // a double press
  QAbstractButton* leave = shownButton("leaveLoot");
  if (leave) leave->click();
  EXPECT_EQ(captures("raid_loot_chosen"), 1u) << "one model call for the decision";
  EXPECT_EQ(m().runStorage->armorID, mail);
  EXPECT_FALSE(m().runStorage->weaponID);
  EXPECT_EQ(m().runStorage->passedLoot, (Ids{blade, charm})) << "the other items were passed once, nothing left";
  EXPECT_EQ(v.run().phase, Phase::looting) << "the screen shows the old copy until the model republishes";
  clock.advance(2);
  settle();
  EXPECT_NE(dynamic_cast<RoguelikeStageView*>(widget.get())->shownScreen(), screens::StageScreen::lootChoice);
}

TEST_F(LootChoiceViewTest, ARelicGetsTheBannerAndTheTestRunsRuleAndAStoredEmptyChestOnlyLeaves) {
  LootChoiceView& relic = lootStage({seal}, RunLength::test);
  EXPECT_EQ(relic.choice().layout, screens::LootLayout::relic);
  auto* banner = shown<RelicDiscoveryBanner>("relicBanner");
  ASSERT_NE(banner, nullptr);
  EXPECT_EQ(banner->nameLabel()->text().toStdString(), RelicCatalog::itemsByID().at(seal).name);
  auto* rule = shown<RelicRuleCallout>("relicRuleCallout");
  ASSERT_NE(rule, nullptr);
  EXPECT_EQ(rule->titleLabel()->text(), "A relic for this test run");
  EXPECT_EQ(rule->noteLabel()->text(), "Wear it for this test run. It will not unlock for future runs.");
  EXPECT_NE(shown<QWidget>("wornCard"), nullptr);
  EXPECT_NE(shown<QWidget>("newCard"), nullptr);
  EXPECT_EQ(shownButton("wearLoot")->text(), "Wear it now");
  EXPECT_EQ(shownButton("leaveLoot")->text(), "Leave it");
  press("wearLoot");
  EXPECT_EQ(m().runStorage->ringID, seal);

  // A stored run whose chest holds only items the catalogue lost.
  widget.reset();
  model.reset();
  LootChoiceView& empty = lootStage({"lost-sword", "lost-mail"});
  EXPECT_EQ(empty.choice().layout, screens::LootLayout::relic);
  EXPECT_EQ(shownButton("wearLoot"), nullptr);
  EXPECT_EQ(shown<QWidget>("relicBanner"), nullptr);
  ASSERT_TRUE(press("leaveLoot"));
  EXPECT_NE(m().runStorage->phase, Phase::looting) << "the run goes on";
}

TEST_F(LootChoiceViewTest, TheWearSectionAndTheRelicsBoxShowWhatWearingTheItemChanges) {
  // Keyed damage worn, overmatch in the chest: a gain and a loss.
  LootChoiceView& v = lootStage({axe, mail}, RunLength::full, [](RoguelikeRun& run) { run.weaponID = pike; });
  QWidget* section = shown<QWidget>("wearSection");
  ASSERT_NE(section, nullptr);
  auto* list = section->findChild<StatComparisonList*>("statComparison");
  ASSERT_NE(list, nullptr);
  const auto rows = list->findChildren<QWidget*>("comparisonRow");
  ASSERT_EQ(rows.size(), 2);
  EXPECT_TRUE(rows[0]->accessibleName().startsWith("Damage / hit: "));
  EXPECT_EQ(rows[0]->toolTip(), plainToolTip(std::string(screens::LootChoiceView::kDamageHelp)));
  const auto perks = list->findChildren<QWidget*>("perkRow");
  ASSERT_EQ(perks.size(), 2);
  EXPECT_TRUE(perks[0]->accessibleName().startsWith("Gain: "));
  EXPECT_TRUE(perks[1]->accessibleName().startsWith("Lose: "));
  EXPECT_TRUE(perks[1]->findChild<QLabel*>("perkText")->text().contains("Lose: "));

  // The mail adds health: that row's after value turns green.
  press("nextItem");
  list = shown<StatComparisonList>("statComparison");
  ASSERT_NE(list, nullptr);
  QWidget* health = list->findChildren<QWidget*>("comparisonRow")[1];
  EXPECT_TRUE(health->accessibleName().startsWith("Max health: "));
  EXPECT_EQ(textColor(health->findChild<QLabel*>("after")), qColor(screens::LootPalette::gainGreen()));
  EXPECT_EQ(textColor(health->findChild<QLabel*>("before")), qColor(screens::LootPalette::mutedGrey()));
  EXPECT_TRUE(list->findChildren<QWidget*>("perkRow").isEmpty()) << "health is a number, never a perk";
  (void)v;

  // A relic's comparison is framed in its WHAT CHANGES box.
  widget.reset();
  model.reset();
  lootStage({seal});
  auto* box = shown<WhatChangesBox>("whatChanges");
  ASSERT_NE(box, nullptr);
  EXPECT_FALSE(box->list()->findChildren<QWidget*>("comparisonRow").isEmpty());
}

TEST_F(LootChoiceViewTest, WithoutAPreviewThereIsNoComparisonAndTheScreenStillLeaves) {
  GameViewModel& vm = build();
  RoguelikeRun run = testing_model::fightingRun();
  run.heroID = "knight";
  run.phase = Phase::choosingFoe;  // no preview is made outside looting
  for (const Ids& loot : {Ids{blade}, Ids{seal}}) {
    run.lootIDs = loot;
    auto* view = new LootChoiceView(vm, run);
    widget.reset(view);
    present(*widget, {452, 560});
    EXPECT_FALSE(view->choice().pickedPreview);
    EXPECT_EQ(shown<QWidget>("wearSection"), nullptr);
    EXPECT_EQ(shown<QWidget>("whatChanges"), nullptr);
    EXPECT_EQ(shown<QWidget>("statComparison"), nullptr);
    EXPECT_NE(shownButton("leaveLoot"), nullptr);
    EXPECT_NE(shownButton("wearLoot"), nullptr);
  }
}

TEST_F(LootChoiceViewTest, AnUpgradeRowShowsWithItsSlotOpensInPlaceAndSpendsTheChestOnce) {
  LootChoiceView& v = lootStage({mail, longsword, blade}, RunLength::full, [](RoguelikeRun& run) {
    run.weaponID = blade;
    run.lootUpgradesStored = Ids{blade};
    run.lootQualityStored = std::map<std::string, ItemQuality>{{blade, ItemQuality::fine}};
  });
  m().reduceMotion = [] { return true; };
  EXPECT_EQ(shownID(v), mail);
  EXPECT_TRUE(v.offerRows().empty()) << "the armor is shown: no weapon upgrade";

  press("nextItem");
  ASSERT_EQ(shownID(v), longsword);
  ASSERT_EQ(v.offerRows().size(), 1u);
  UpgradeOfferRowView* row = v.offerRows()[0];
  EXPECT_EQ(row->findChild<QLabel*>("upgradeCaption")->text(), "\u25B2 OR UPGRADE YOUR WEAPON");
  EXPECT_EQ(row->findChild<QLabel*>("upgradeName")->text(), "Whetstone Blade");
  const QString summary = row->findChild<QLabel*>("upgradeSummary")->text();
  EXPECT_TRUE(summary.startsWith("Standard \u2192 Fine quality  \u00B7  Damage +")) << summary.toStdString();
  EXPECT_EQ(row->face()->toolTip(), plainToolTip(row->row().longText));
  EXPECT_TRUE(row->face()->accessibleName().startsWith("Expand upgrade of Whetstone Blade: "));
  EXPECT_EQ(row->findChild<QLabel*>("upgradeToggle")->text(), "Details");
  ASSERT_NE(row->details(), nullptr);
  EXPECT_FALSE(row->details()->isVisibleTo(screen()));

  // Opening it shows the details in place.
  row->face()->click();
  settle();
  EXPECT_EQ(v.state().expandedReforge, blade);
  EXPECT_EQ(v.offerRows()[0], row) << "toggling rebuilds nothing";
  EXPECT_TRUE(row->details()->isVisibleTo(screen()));
  EXPECT_EQ(row->findChild<QLabel*>("upgradeToggle")->text(), "Less");
  EXPECT_TRUE(row->face()->accessibleName().startsWith("Collapse upgrade of "));
  EXPECT_EQ(row->findChild<QLabel*>("upgradeNote")->text().toStdString(), screens::kUpgradeChoiceNote);
  EXPECT_EQ(row->details()->findChildren<QWidget*>("upgradeEffectRow").size(), 1)
      << "the worn blade better made: its effect old → new";

  // Another slot hides the row; coming back shows it open again.
  press("nextItem");
  EXPECT_EQ(shownID(v), mail);
  EXPECT_TRUE(v.offerRows().empty());
  EXPECT_EQ(v.state().expandedReforge, blade);
  press("nextItem");
  ASSERT_EQ(v.offerRows().size(), 1u);
  EXPECT_TRUE(v.offerRows()[0]->isExpanded());
  EXPECT_TRUE(v.offerRows()[0]->details()->isVisibleTo(screen()));

  // "Upgrade <name>" spends the chest's one choice, once.
  QAbstractButton* upgrade = v.offerRows()[0]->upgradeButton();
  ASSERT_NE(upgrade, nullptr);
  EXPECT_EQ(upgrade->text(), "Upgrade Whetstone Blade");
  EXPECT_EQ(captures("raid_loot_chosen"), 0u) << "only a press spends the choice";
  upgrade->click();
  upgrade->click();
  if (QAbstractButton* wear = shownButton("wearLoot")) wear->click();
  EXPECT_EQ(captures("raid_loot_chosen"), 1u);
  ASSERT_TRUE(m().runStorage->wornItem(ItemSlot::weapon));
  EXPECT_EQ(m().runStorage->wornItem(ItemSlot::weapon)->id, blade);
  EXPECT_EQ(m().runStorage->wornItem(ItemSlot::weapon)->quality, ItemQuality::fine);
  EXPECT_FALSE(m().runStorage->armorID) << "no new item was taken";
}

TEST_F(LootChoiceViewTest, AChestOfOffersOpensOneRowAtATimeEasingOut) {
  LootChoiceView& v = lootStage({blade, knife}, RunLength::full, [](RoguelikeRun& run) {
    run.weaponID = blade;
    run.lootUpgradesStored = Ids{blade, knife};
  });
  ASSERT_TRUE(v.choice().pickedIsUpgrade);
  EXPECT_EQ(shown<QWidget>("lootShowcase"), nullptr);
  EXPECT_EQ(shown<QWidget>("wearSection"), nullptr);
  EXPECT_EQ(shownButton("leaveLoot")->text(), "Leave all");
  ASSERT_EQ(v.offerRows().size(), 2u);
  UpgradeOfferRowView* first = v.offerRows()[0];
  UpgradeOfferRowView* second = v.offerRows()[1];
  EXPECT_EQ(second->row().shortLine, "Tier I \u2192 I") << "another kind of weapon, marked as the upgrade";

  const auto waitForMotion = [&] {
    for (int i = 0; i < 40; ++i) {
      settle();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  };
  first->face()->click();
  settle();
  EXPECT_TRUE(first->details()->isVisibleTo(screen()));
  EXPECT_LT(first->details()->maximumHeight(), QWIDGETSIZE_MAX) << "it is still opening";
  waitForMotion();
  EXPECT_EQ(first->details()->maximumHeight(), QWIDGETSIZE_MAX);
  EXPECT_GT(first->details()->height(), 40);

  second->face()->click();
  waitForMotion();
  EXPECT_EQ(v.state().expandedReforge, knife);
  EXPECT_FALSE(first->isExpanded());
  EXPECT_FALSE(first->details()->isVisibleTo(screen()));
  EXPECT_TRUE(second->details()->isVisibleTo(screen()));
  second->face()->click();
  waitForMotion();
  EXPECT_EQ(v.state().expandedReforge, std::nullopt);
  EXPECT_FALSE(second->details()->isVisibleTo(screen()));
}

TEST_F(LootChoiceViewTest, TheInventoryFollowsTheRunToItsEnd) {
  GameViewModel& m = build();
  auto* view = new RunInventoryView(m.reduceMotion);
  widget.reset(view);
  present(*widget, {360, 640});
  RoguelikeRun run = testing_model::fightingRun();
  run.heroID = "knight";
  run.phase = Phase::choosingFoe;
  run.weaponID = blade;
  run.boons = {Boon{BoonKind::might, 1}};
  view->setRun(run);
  settle();
  EXPECT_EQ(view->titleLabel()->text(), "INVENTORY");
  EXPECT_EQ(view->findChild<QLabel*>("inventoryCount")->text(), "1 / 5");
  EXPECT_TRUE(view->relicStatus()->isVisibleTo(view));
  EXPECT_TRUE(view->findChild<QLabel*>("survivalRule")->isVisibleTo(view));
  EXPECT_EQ(view->boonRows().size(), 1u);
  ASSERT_EQ(view->cards().size(), 5u);
  EXPECT_FALSE(view->cards()[0]->face().empty);
  EXPECT_TRUE(view->cards()[1]->face().empty);

  run.phase = Phase::dead;
  run.boons.clear();
  view->setRun(run);
  settle();
  EXPECT_EQ(view->titleLabel()->text(), "FINAL INVENTORY");
  EXPECT_FALSE(view->relicStatus()->isVisibleTo(view));
  EXPECT_FALSE(view->findChild<QLabel*>("survivalRule")->isVisibleTo(view));
  EXPECT_TRUE(view->boonRows().empty());

  // Every symbol the loot screen and these panels draw has a drawing.
  testing::expectSymbolsDrawn({"shippingbox.fill", "chevron.left", "chevron.right", "arrow.right", "square.dashed",
                               "gift", "gift.fill", "crown.fill", "plus.circle.fill", "minus.circle.fill",
                               "chevron.down", "chevron.up"});
}

TEST_F(LootChoiceViewTest, Screenshots) {
  const char* folder = std::getenv("TARNWICK_SHOTS");
  if (!folder) GTEST_SKIP() << "for screenshots only";

  // Three items, the popover open over the screen.
  LootChoiceView& v = lootStage({blade, mail, charm});
  waitForArt();
  openPopover();
  waitForArt();
  ASSERT_NE(v.popover(), nullptr);
  QPixmap picture = screen()->grab();
  {
    QPainter p(&picture);
    p.drawPixmap(screen()->mapFromGlobal(v.popover()->mapToGlobal(QPoint(0, 0))), v.popover()->grab());
  }
  picture.save(QString::fromStdString((std::filesystem::path(folder) / "90-loot-three-items-full-stats.png").string()));
  v.popover()->close();
  shot("loot-three-items");

  // What wearing the axe over the worn pike changes: a gain and a loss.
  widget.reset();
  model.reset();
  lootStage({axe, mail, longsword}, RunLength::full, [](RoguelikeRun& run) {
    run.weaponID = pike;
    run.armorID = "troll-hide-vest";
  });
  waitForArt();
  shot("loot-wear-gain-and-loss");

  // A better-made copy of the worn blade on offer beside a new sword, its
  // row open and scrolled into view.
  widget.reset();
  model.reset();
  LootChoiceView& offers = lootStage({longsword, mail, blade}, RunLength::full, [](RoguelikeRun& run) {
    run.weaponID = blade;
    run.lootUpgradesStored = Ids{blade};
    run.lootQualityStored = std::map<std::string, ItemQuality>{{blade, ItemQuality::fine}};
  });
  m().reduceMotion = [] { return true; };
  ASSERT_EQ(offers.offerRows().size(), 1u);
  offers.offerRows()[0]->face()->click();
  waitForArt();
  mainwindow::testing_screens::ScreenTest::shot("90-loot-upgrade-open", offers.offerRows()[0]);

  widget.reset();
  model.reset();
  lootStage({seal, blade});
  waitForArt();
  shot("loot-relic");
  mainwindow::testing_screens::ScreenTest::shot("90-loot-relic-what-changes", shown<WhatChangesBox>("whatChanges"));
  mainwindow::testing_screens::ScreenTest::shot("90-loot-relic-buttons", shownButton("wearLoot"));

  widget.reset();
  model.reset();
  GameViewModel& m = build();
  auto* inventory = new RunInventoryView(m.reduceMotion);
  widget.reset(inventory);
  present(*widget, {360, 600});
  RoguelikeRun run = testing_model::fightingRun();
  run.heroID = "knight";
  run.phase = Phase::choosingFoe;
  run.weaponID = blade;
  run.armorID = mail;
  run.trinketID = charm;
  run.boons = {Boon{BoonKind::might, 1}, Boon{BoonKind::fury, 2}};
  inventory->setRun(run);
  waitForArt();
  shot("run-inventory");
}

}  // namespace
}  // namespace tarnwick::ui
