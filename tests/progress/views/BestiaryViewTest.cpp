// The Bestiary tab as widgets over a real model in virtual time, with the
// build's art pack seeded into the test's artwork cache (so the cards'
// stills load from disk and nothing is fetched). A fresh visit, the empty
// journal, search and filters with their reactions and restores, the pages
// with their menu, the cards, and a discovery arriving while the tab is
// open; then the whole window: the tab bar's "Bestiary" opens the tab and a
// classic kill shows up in it at once.
//
// With TARNWICK_SHOTS naming a folder it also writes pictures of the window
// with the creature art loaded: the Collection, a filtered Discovered view
// and the empty journal:
//
//   TARNWICK_SHOTS=<dir> QT_QPA_PLATFORM=offscreen build/tarnwick_tests_progress_qt
//   --gtest_filter='Bestiary*Screenshots*'

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QGraphicsOpacityEffect>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>

#include "art/sprites/views/SpriteViews.h"
#include "common/RunAsync.h"
#include "common/SymbolChecks.h"
#include "mainwindow/views/BossFightView.h"
#include "mainwindow/views/ScreenParts.h"
#include "mainwindow/views/WindowParts.h"
#include "progress/views/BestiaryButtons.h"
#include "progress/views/BestiaryList.h"
#include "progress/views/BestiaryView.h"
#include "raid/views/RaidScreenFixture.h"

namespace tarnwick::progress {
namespace {

using mainwindow::BossFightView;
using mainwindow::Tab;
using mainwindow::TabBarButton;

const std::vector<std::string>& journal() { return CreatureBestiary::journalOrder(); }

// The stills under `root` (the view has no meta-object of its own, so findChild cannot tell it).
std::vector<render::CreatureStillView*> stillsIn(QWidget* root) {
  std::vector<render::CreatureStillView*> out;
  for (QWidget* w : root->findChildren<QWidget*>())
    if (auto* still = dynamic_cast<render::CreatureStillView*>(w)) out.push_back(still);
  return out;
}

class BestiaryViewTest : public ui::testing_raid::RaidScreenTest {
 protected:
  void TearDown() override {
    tab.reset();
    window.reset();
    RaidScreenTest::TearDown();
  }
  QWidget* screen() const override { return window ? static_cast<QWidget*>(window.get()) : tab.get(); }

  // The first `count` creatures of the journal met, in classic biome 1.
  static void meet(GameViewModel& m, std::size_t count, std::size_t from = 0, const char* biome = "classic-1") {
    for (std::size_t i = from; i < from + count; ++i)
      ASSERT_TRUE(m.recordCreatureEncounter(journal()[i], biome, 10 + double(i))) << journal()[i];
  }
  BestiaryView& open(GameViewModel& m) {
    tab = std::make_unique<BestiaryView>(m);
    present(*tab, {426, 560});
    return *tab;
  }
  BestiaryList& list() const { return *screen()->findChild<BestiaryList*>("BestiaryList"); }
  std::vector<QWidget*> cards() const {
    std::vector<QWidget*> out;
    for (QWidget* card : screen()->findChildren<QWidget*>("creatureCard"))
      if (card->isVisibleTo(screen())) out.push_back(card);
    return out;
  }
  QString status() const { return text("pageStatus"); }
  bool checked(const char* name) const { return button(name)->isChecked(); }
  void type(const QString& text) {
    auto* field = screen()->findChild<QLineEdit*>("creatureSearch");
    for (QChar c : text) {
      QKeyEvent press(QEvent::KeyPress, c == ' ' ? Qt::Key_Space : Qt::Key_A, Qt::NoModifier, QString(c));
      QCoreApplication::sendEvent(field, &press);
    }
    settle();
  }
  void choose(const char* picker, const QString& item) {
    auto* box = screen()->findChild<QComboBox*>(picker);
    ASSERT_NE(box, nullptr) << picker;
    const int index = box->findText(item);
    ASSERT_GE(index, 0) << item.toStdString();
    box->setCurrentIndex(index);
    emit box->activated(index);  // as the player's pick from the pop-up
    settle();
  }
  QStringList pickerItems(const char* picker) const {
    QStringList items;
    auto* box = screen()->findChild<QComboBox*>(picker);
    for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
    return items;
  }
  QString cardName(QWidget* card) const { return card->findChild<QLabel*>("cardName")->text(); }

  std::unique_ptr<BestiaryView> tab;
  std::unique_ptr<BossFightView> window;
};

TEST_F(BestiaryViewTest, AFreshVisitShowsTheCollectionAndTheEmptyJournalWaitsInDiscovered) {
  GameViewModel& m = build();
  BestiaryView& v = open(m);
  EXPECT_EQ(v.viewState(), BestiaryViewState{});
  EXPECT_EQ(text("bestiaryCount"), "0 / 774 discovered");
  auto* bar = screen()->findChild<QWidget*>("discoveryBar");
  EXPECT_EQ(bar->accessibleDescription(), "0 of 774");
  EXPECT_TRUE(checked("collectionButton"));
  EXPECT_FALSE(checked("discoveredButton"));
  QWidget* search = screen()->findChild<QWidget*>("searchRow");
  EXPECT_FALSE(search->isEnabled());
  EXPECT_DOUBLE_EQ(static_cast<QGraphicsOpacityEffect*>(search->graphicsEffect())->opacity(), 0.45);
  EXPECT_FALSE(shown("sortControls"));
  EXPECT_FALSE(shown("filterSummary"));
  EXPECT_FALSE(shown("clearSearch"));
  ASSERT_EQ(cards().size(), 50u);
  EXPECT_EQ(status(), "1\u201350 of 774");
  EXPECT_EQ(list().shownNames(), std::vector<std::string>(journal().begin(), journal().begin() + 50));
  EXPECT_EQ(cardName(cards()[0]), "???");

  click("discoveredButton");
  EXPECT_TRUE(shown("emptyJournal"));
  EXPECT_EQ(text("emptyJournalTitle"), "Your field journal awaits");
  EXPECT_FALSE(shown("BestiaryList"));
  EXPECT_TRUE(search->isEnabled());
  click("collectionButton");
  EXPECT_FALSE(shown("emptyJournal"));
  EXPECT_EQ(cards().size(), 50u);
  EXPECT_EQ(status(), "1\u201350 of 774");
}

TEST_F(BestiaryViewTest, SearchSortDirectionResetAndCollectionThroughTheControls) {
  GameViewModel& m = build();
  meet(m, 387);
  BestiaryView& v = open(m);
  store.resetCounts();
  const std::size_t events = analytics->calls().size();
  EXPECT_EQ(text("bestiaryCount"), "387 / 774 discovered");
  EXPECT_EQ(screen()->findChild<QWidget*>("discoveryBar")->accessibleDescription(), "387 of 774");

  click("discoveredButton");
  EXPECT_EQ(status(), "1\u201350 of 387");
  type("  ");
  EXPECT_TRUE(shown("clearSearch"));
  EXPECT_EQ(button("filterToggle")->accessibleDescription(), "Filters active");
  EXPECT_TRUE(shown("filterSummary"));
  EXPECT_EQ(text("filterSummaryText"), "No. \u2191 \u00B7 All biomes");
  EXPECT_EQ(status(), "1\u201350 of 387") << "spaces do not narrow";
  click("clearSearch");
  EXPECT_FALSE(shown("clearSearch"));
  EXPECT_FALSE(shown("filterSummary"));
  EXPECT_EQ(button("filterToggle")->accessibleDescription(), "Default order");

  click("filterToggle");
  EXPECT_TRUE(shown("sortControls"));
  EXPECT_EQ(button("filterToggle")->accessibleName(), "Hide creature filters");
  EXPECT_EQ(pickerItems("sortPicker"), (QStringList{"No.", "Level", "HP", "Biome", "Name"}));
  choose("sortPicker", "HP");
  EXPECT_EQ(text("filterSummaryText"), "HP \u2191 \u00B7 All biomes");
  click("sortDirection");
  EXPECT_EQ(text("filterSummaryText"), "HP \u2193 \u00B7 All biomes");
  EXPECT_EQ(button("sortDirection")->accessibleName(), "Sort descending; switch to ascending");
  EXPECT_EQ(list().shownNames().front(), journal()[386]) << "the highest HP first";
  click("resetFilters");
  EXPECT_FALSE(shown("filterSummary"));
  EXPECT_TRUE(shown("sortControls"));

  choose("sortPicker", "Name");
  choose("biomePicker", "Original Dungeon");
  type("a");
  EXPECT_EQ(text("filterSummaryText"), "Name \u2191 \u00B7 Original Dungeon");
  click("collectionButton");
  EXPECT_EQ(v.viewState(), BestiaryViewState{}) << "every default back";
  EXPECT_FALSE(shown("sortControls"));
  EXPECT_EQ(screen()->findChild<QLineEdit*>("creatureSearch")->text(), "");
  EXPECT_EQ(screen()->findChild<QComboBox*>("sortPicker")->currentText(), "No.");
  EXPECT_EQ(screen()->findChild<QComboBox*>("biomePicker")->currentText(), "All biomes");
  EXPECT_EQ(status(), "1\u201350 of 774");
  EXPECT_FALSE(v.viewState().discoveredOnly) << "the restores set the controls without reacting";
  click("discoveredButton");
  EXPECT_EQ(list().shownNames(), std::vector<std::string>(journal().begin(), journal().begin() + 50))
      << "journal order, ascending";
  EXPECT_TRUE(store.writes.empty()) << "the tab writes nothing";
  EXPECT_EQ(store.batches, 0);
  EXPECT_EQ(analytics->calls().size(), events) << "and sends nothing";
}

TEST_F(BestiaryViewTest, TheBiomePickerListsEveryBiomeMetByName) {
  GameViewModel& m = build();
  meet(m, 1, 0, "classic-2");
  meet(m, 1, 1, "classic-7");
  meet(m, 1, 2, "forgotten-catacomb");
  meet(m, 1, 3, "a-biome-without-title");
  open(m);
  click("discoveredButton");
  click("filterToggle");
  EXPECT_EQ(pickerItems("biomePicker"), (QStringList{"All biomes", "Ancient Forest", "Crystal Cavern",
                                                     "Forgotten Catacomb", "a-biome-without-title"}));
  choose("biomePicker", "Forgotten Catacomb");
  EXPECT_EQ(list().shownNames(), std::vector<std::string>{journal()[2]});
  EXPECT_EQ(text("filterSummaryText"), "No. \u2191 \u00B7 Forgotten Catacomb");
  // A creature met in a new biome while the picker shows adds it in place.
  meet(m, 1, 4, "classic-1");
  settle();
  EXPECT_EQ(pickerItems("biomePicker").size(), 6);
  EXPECT_EQ(screen()->findChild<QComboBox*>("biomePicker")->currentText(), "Forgotten Catacomb");
}

TEST_F(BestiaryViewTest, PagesStepJumpAndStartAgainAtTheTopOnAnyFilterChange) {
  GameViewModel& m = build();
  meet(m, 200);
  open(m);
  QScrollBar* scroll = list().scrollArea()->verticalScrollBar();
  for (int i = 0; i < 15; ++i) click("nextPage");
  EXPECT_EQ(status(), "751\u2013774 of 774");
  EXPECT_EQ(cards().size(), 24u) << "only the page's cards exist";
  EXPECT_EQ(int(screen()->findChildren<QWidget*>("creatureCard").size()), 24);
  EXPECT_FALSE(button("nextPage")->isEnabled());
  EXPECT_TRUE(button("previousPage")->isEnabled());
  const QList<QAction*> items = list().pageMenu()->actions();
  ASSERT_EQ(items.size(), 16);
  EXPECT_EQ(items.back()->text(), "16: 751\u2013774");
  EXPECT_TRUE(items.back()->isChecked());
  EXPECT_EQ(screen()->findChild<QWidget*>("pageMenu")->accessibleName(), "Page 16 of 16; jump to a page");

  items.front()->trigger();
  settle();
  EXPECT_EQ(status(), "1\u201350 of 774");
  EXPECT_TRUE(list().pageMenu()->actions().front()->isChecked());
  EXPECT_FALSE(list().pageMenu()->actions().back()->isChecked());
  EXPECT_FALSE(button("previousPage")->isEnabled());

  // Page 3, scrolled down: the next page and every filter change start at the top of page 1.
  click("discoveredButton");
  click("filterToggle");
  const std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"sort", [&] { choose("sortPicker", "Level"); }},
      {"direction", [&] { click("sortDirection"); }},
      {"biome", [&] { choose("biomePicker", "Original Dungeon"); }},
      {"search", [&] { type(" "); }},
      {"view", [&] { click("collectionButton"); }},
  };
  for (const auto& [what, change] : changes) {
    click("discoveredButton");
    if (!shown("sortControls")) click("filterToggle");
    list().showPage(2);
    settle();
    ASSERT_EQ(list().shownPage().current, 2) << what;
    scroll->setValue(scroll->maximum());
    ASSERT_GT(scroll->value(), 0);
    change();
    EXPECT_EQ(list().shownPage().current, 0) << what;
    EXPECT_EQ(scroll->value(), 0) << what;
  }
  click("nextPage");
  scroll->setValue(scroll->maximum());
  click("nextPage");
  EXPECT_EQ(scroll->value(), 0) << "a new page";
}

TEST_F(BestiaryViewTest, CountsOnOnePageAndANarrowSearchReadAsThePlayerExpects) {
  struct Case {
    std::size_t met;
    const char* status;
    bool pages;
  };
  GameViewModel& m = build();
  open(m);
  click("discoveredButton");
  for (const Case& c :
       {Case{50, "50 creatures", false}, Case{51, "1\u201350 of 51", true}, Case{1, "1 creatures", false}}) {
    m.creatureBestiary.set(CreatureBestiary{});
    meet(m, c.met);
    settle();
    EXPECT_EQ(status(), c.status) << c.met;
    EXPECT_EQ(shown("pageMenu"), c.pages) << c.met;
    EXPECT_EQ(shown("nextPage"), c.pages) << c.met;
  }
  type(QString(300, 'a') + "%<b>");
  EXPECT_TRUE(shown("noResults"));
  EXPECT_EQ(text("noResultsTitle"), "No creatures found");
  EXPECT_FALSE(shown("pageRow"));
  EXPECT_FALSE(shown("creatureScroll"));
}

TEST_F(BestiaryViewTest, CardsShowWhatWasMetAndADiscoveryWhileOpenShowsAtOnce) {
  GameViewModel& m = build();
  meet(m, 1, 6);  // journal number 7
  open(m);
  const auto all = cards();
  ASSERT_GE(all.size(), 8u);
  QWidget* met = all[6];
  EXPECT_EQ(met->findChild<QLabel*>("cardNumber")->text(), "#007");
  EXPECT_EQ(met->findChild<QLabel*>("cardNumber")->palette().color(QPalette::WindowText), mainwindow::gold());
  EXPECT_EQ(cardName(met).toStdString(), journal()[6]);
  EXPECT_EQ(met->accessibleName().toStdString(), "#007, " + journal()[6]);
  QWidget* unmet = all[7];
  EXPECT_EQ(unmet->findChild<QLabel*>("cardNumber")->palette().color(QPalette::WindowText), mainwindow::muted());
  EXPECT_EQ(cardName(unmet), "???");
  EXPECT_EQ(unmet->accessibleName(), "#008, not yet discovered");

  // The stills: in colour once met, a silhouette before; both from the art pack.
  auto still = [](QWidget* card) { return stillsIn(card).at(0); };
  EXPECT_TRUE(testing::runUntil(
      clock,
      [&] {
        settle();
        clock.advance(0.05);
        return still(met)->shownImage() && still(unmet)->shownImage();
      },
      10));

  m.recordCreatureEncounter(journal()[7], "classic-1", 30);
  settle();
  EXPECT_EQ(text("bestiaryCount"), "2 / 774 discovered");
  EXPECT_EQ(cardName(cards()[7]).toStdString(), journal()[7]);
  EXPECT_EQ(cards()[7]->accessibleName().toStdString(), "#008, " + journal()[7]);
}

TEST_F(BestiaryViewTest, EverySymbolTheTabNamesIsDrawn) {
  testing::expectSymbolsDrawn({"magnifyingglass", "xmark.circle.fill", "line.3.horizontal.decrease", "arrow.up",
                               "arrow.down", "eye.fill", "square.grid.2x2.fill", "book.closed", "chevron.left",
                               "chevron.right"});
}

// The whole window over a real model, through its own controls.
class BestiaryInWindowTest : public BestiaryViewTest {
 protected:
  BossFightView& openWindow(GameViewModel& m) {
    mainwindow::testing_screens::playingTheKnight(m);
    window = std::make_unique<BossFightView>(m, Tab::keys, false);
    window->show();
    settle();
    return *window;
  }
  void openTab(Tab which) {
    for (TabBarButton* b : window->tabButtons())
      if (b->tab() == which) b->click();
    settle();
  }
  // Real time for the decoders, virtual time for the stills' debounce.
  void waitForStills() {
    testing::runUntil(
        clock,
        [&] {
          settle();
          clock.advance(0.05);
          std::this_thread::sleep_for(std::chrono::milliseconds(5));
          for (auto* still : stillsIn(window.get()))
            if (still->isVisible() && !still->shownImage()) return false;
          return true;
        },
        10);
  }
};

TEST_F(BestiaryInWindowTest, TheTabBarOpensTheTabAndAClassicKillShowsUpAtOnce) {
  GameViewModel& m = build();
  BossFightView& w = openWindow(m);
  openTab(Tab::bestiary);
  ASSERT_EQ(w.content()->objectName(), "BestiaryView");
  const std::string first = m.currentEncounterName();
  EXPECT_EQ(text("bestiaryCount"), "1 / 774 discovered") << "the boss on stage is met";

  // The first boss slain: the next one is met as it steps up.
  m.bossCurrentHP.set(0.01);
  clock.advance(0.06);
  m.registerAttack(false, "A", false, false, clock.uptime());
  settle();
  clock.advance(10);  // the victory pose, then the next boss steps up
  settle();
  ASSERT_EQ(m.bossLevel.peek(), 2);
  const std::string second = m.currentEncounterName();
  ASSERT_NE(second, first);
  EXPECT_EQ(text("bestiaryCount"), "2 / 774 discovered");
  click("discoveredButton");
  EXPECT_EQ(status(), "2 creatures");
  std::vector<std::string> shownNames = list().shownNames();
  std::sort(shownNames.begin(), shownNames.end());
  std::vector<std::string> expected{first, second};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(shownNames, expected);

  // Every visit starts again from the defaults.
  openTab(Tab::keys);
  openTab(Tab::bestiary);
  EXPECT_TRUE(checked("collectionButton"));
  EXPECT_EQ(status(), "1\u201350 of 774");
}

TEST_F(BestiaryInWindowTest, InARaidTheTabFollowsTheFoesMet) {
  GameViewModel& m = raid();
  window = std::make_unique<BossFightView>(m, Tab::combat, false);
  window->show();
  settle();
  openTab(Tab::bestiary);
  ASSERT_EQ(window->content()->objectName(), "BestiaryView");
  m.creatureBestiary.set(CreatureBestiary{});
  settle();
  EXPECT_EQ(text("bestiaryCount"), "0 / 774 discovered");
  m.recordBestiaryEncounter();  // the foe on stage, as the raid notes it
  settle();
  ASSERT_EQ(m.creatureBestiary.peek().discoveries.size(), 1u);
  EXPECT_EQ(text("bestiaryCount"), "1 / 774 discovered");
  click("discoveredButton");
  EXPECT_EQ(list().shownNames(), std::vector<std::string>{m.runStorage->foeName()});
}

TEST_F(BestiaryInWindowTest, Screenshots) {
  const char* folder = std::getenv("TARNWICK_SHOTS");
  if (!folder) GTEST_SKIP() << "for screenshots only";
  GameViewModel& m = build();
  for (std::size_t i = 0; i < 120; i += 3)
    ASSERT_TRUE(m.recordCreatureEncounter(journal()[i], "classic-1", 10 + double(i)));
  for (std::size_t i = 1; i < 60; i += 7)
    ASSERT_TRUE(m.recordCreatureEncounter(journal()[i], "forgotten-catacomb", 40));
  BossFightView& w = openWindow(m);
  click("dismissBanner");  // no banner over the window
  openTab(Tab::bestiary);
  const auto shoot = [&](const std::string& what) {
    waitForStills();
    settle();
    w.grab().save(QString::fromStdString((std::filesystem::path(folder) / ("bestiary-" + what + ".png")).string()));
  };
  shoot("collection");
  click("discoveredButton");
  click("filterToggle");
  choose("sortPicker", "HP");
  click("sortDirection");
  choose("biomePicker", "Forgotten Catacomb");
  shoot("discovered-filtered");
  m.creatureBestiary.set(CreatureBestiary{});  // a new game: the journal is empty again
  openTab(Tab::keys);
  openTab(Tab::bestiary);
  click("discoveredButton");
  EXPECT_TRUE(shown("emptyJournal"));
  w.grab().save(QString::fromStdString((std::filesystem::path(folder) / "bestiary-empty-journal.png").string()));
}

}  // namespace
}  // namespace tarnwick::progress
