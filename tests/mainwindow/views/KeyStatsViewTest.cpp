// The keys tab as widgets: it shows the session's statistics as the rows
// work them out, reads them again each second only while shown, resets the
// session but not the lifetime count, opens the book shelf in place of the
// statistics, and makes the ranking's rows as they scroll into view.
//
// With TARNWICK_SHOTS naming a folder, the Screenshots test writes the tab
// in the main window, empty and with a few keys and a click:
//   TARNWICK_SHOTS=/tmp/shots build/tarnwick_tests_mainwindow_qt --gtest_filter='KeyStatsViewTest.Screenshots'

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QCoreApplication>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <cstdlib>
#include <filesystem>

#include "app/AppTestSupport.h"
#include "classic/ClassicHero.h"
#include "common/SymbolChecks.h"
#include "mainwindow/views/BossFightView.h"
#include "mainwindow/views/KeyStatsView.h"
#include "mainwindow/views/ScreenParts.h"
#include "mainwindow/views/ScreenTestFixture.h"
#include "mainwindow/views/WindowParts.h"
#include "model/ModelFixture.h"
#include "support/Text.h"
#include "support/WindowVisibility.h"

namespace tarnwick::mainwindow {
namespace {

class KeyStatsViewTest : public testing_screens::ScreenTest {
 protected:
  void TearDown() override {
    widget.reset();
    ScreenTest::TearDown();
  }
  QWidget* screen() const override { return widget.get(); }
  KeyStatsView& open(GameViewModel& m, QSize size = {480, 520}) {
    widget = std::make_unique<KeyStatsView>(m);
    widget->resize(size);
    widget->show();
    settle();
    return *static_cast<KeyStatsView*>(widget.get());
  }
  QString lastKey() const { return widget->findChild<QWidget*>("lastKey")->findChild<QLabel*>("chipText")->text(); }
  // The made rows, top to bottom.
  std::vector<QWidget*> rows() const {
    std::vector<QWidget*> out;
    for (QWidget* row : widget->findChildren<QWidget*>("rankRow"))
      if (row->isVisibleTo(widget.get())) out.push_back(row);
    std::sort(out.begin(), out.end(), [](QWidget* a, QWidget* b) { return a->y() < b->y(); });
    return out;
  }
  QString counter(const char* title) const { return text(title); }
  void press(GameViewModel& m, std::initializer_list<const char*> keys) {
    for (const char* key : keys) m.keyStatistics.record(std::string(key), clock.now());
    settle();
  }
  void click(GameViewModel& m) {
    InputEvent e;
    e.type = InputEventType::leftMouseDown;
    m.keyStatistics.recordClick(e);
    settle();
  }
  void tap(const char* name) { ScreenTest::click(name); }

  std::unique_ptr<QWidget> widget;
};

TEST_F(KeyStatsViewTest, StartsEmptyAndOneClickRanksTheMouseAlone) {
  GameViewModel& m = build();
  open(m);
  EXPECT_EQ(lastKey(), "—");
  for (const char* title : {"SESSION PRESSES", "LAST 60 SEC", "UNIQUE KEYS"}) EXPECT_EQ(counter(title), "0") << title;
  EXPECT_TRUE(shown("emptyRanking"));
  EXPECT_EQ(text("emptyRanking"), "Type or click to build your leaderboard.");
  EXPECT_TRUE(rows().empty());
  EXPECT_FALSE(button("resetSession")->isEnabled());
  EXPECT_EQ(text("caption"), "THIS SESSION · PHYSICAL INPUTS");

  click(m);
  EXPECT_EQ(counter("UNIQUE KEYS"), "0");
  EXPECT_EQ(lastKey(), "—");
  EXPECT_FALSE(shown("emptyRanking"));
  ASSERT_EQ(rows().size(), 1u);
  QWidget* row = rows()[0];
  EXPECT_EQ(row->findChild<QLabel*>("share")->text(), "100%");
  // The row speaks as one element; its chip and texts are not elements of their own.
  QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(row);
  ASSERT_NE(spoken, nullptr);
  EXPECT_EQ(spoken->text(QAccessible::Name), "Rank 1, Left mouse button, 1 clicks");
  EXPECT_EQ(spoken->childCount(), 0);
  QWidget* chip = row->findChild<QLabel*>("chipText")->parentWidget();
  EXPECT_EQ(chip->toolTip(), "Left mouse button");
  EXPECT_TRUE(button("resetSession")->isEnabled());
}

TEST_F(KeyStatsViewTest, SharesAndBarsFollowTheCountsAndDesktopKeyNamesShow) {
  GameViewModel& m = build();
  open(m);
  press(m, {"A", "A", "A", "B"});
  auto r = rows();
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[0]->findChild<QLabel*>("share")->text(), "75%");
  EXPECT_EQ(r[1]->findChild<QLabel*>("share")->text(), "25%");
  auto* top = r[0]->findChild<ProgressCapsule*>("rankBar");
  auto* second = r[1]->findChild<ProgressCapsule*>("rankBar");
  EXPECT_DOUBLE_EQ(top->fraction(), 1.0);
  EXPECT_DOUBLE_EQ(second->fraction(), 1.0 / 3.0);
  EXPECT_EQ(top->width(), second->width());  // the same room, filled to the top count
  EXPECT_EQ(counter("SESSION PRESSES"), "4");
  EXPECT_EQ(counter("UNIQUE KEYS"), "2");
  EXPECT_EQ(lastKey(), "B");

  // The platform's key names read as this desktop's; the count stays under the key's own label.
  press(m, {"Command", "Command", "Command", "Command"});
  EXPECT_EQ(lastKey(), "Super");
  EXPECT_EQ(rows()[0]->findChild<QLabel*>("chipText")->text(), "Super");
  EXPECT_EQ(m.keyStatistics.counts().peek().count("Command"), 1u);
}

TEST_F(KeyStatsViewTest, LastMinuteFallsWithNoInputWhileShownAndAHiddenTabRunsNoTimer) {
  GameViewModel& m = build();
  KeyStatsView& view = open(m);
  press(m, {"A", "A", "A", "B"});
  EXPECT_EQ(counter("LAST 60 SEC"), "4");
  EXPECT_TRUE(view.isTicking());
  const std::size_t shownTimers = clock.armedTimerCount();

  clock.advance(30);
  settle();
  EXPECT_EQ(counter("LAST 60 SEC"), "4");
  clock.advance(31);
  settle();
  EXPECT_EQ(counter("LAST 60 SEC"), "0");
  EXPECT_EQ(counter("SESSION PRESSES"), "4");

  widget->hide();
  EXPECT_FALSE(view.isTicking());
  EXPECT_EQ(clock.armedTimerCount(), shownTimers - 1);

  // Hidden, it reads nothing; shown again, it reads at once and ticks again.
  press(m, {"C"});
  EXPECT_EQ(counter("SESSION PRESSES"), "4");
  clock.advance(61);
  widget->show();
  settle();
  EXPECT_TRUE(view.isTicking());
  EXPECT_EQ(counter("LAST 60 SEC"), "0");
  EXPECT_EQ(counter("SESSION PRESSES"), "5");
}

TEST_F(KeyStatsViewTest, ResetEmptiesTheSessionButNotTheBookCount) {
  GameViewModel& m = build();
  m.lifetimeWritingPresses.set(1234);
  open(m);
  press(m, {"A", "Return"});
  click(m);
  const QString lifetime = qstr(formatGroupedInteger(1234, currentLocaleId()) + " lifetime writing keys");
  EXPECT_EQ(text("lifetimeWriting"), lifetime);

  tap("resetSession");
  EXPECT_TRUE(rows().empty());
  EXPECT_TRUE(shown("emptyRanking"));
  for (const char* title : {"SESSION PRESSES", "LAST 60 SEC", "UNIQUE KEYS"}) EXPECT_EQ(counter(title), "0") << title;
  EXPECT_EQ(lastKey(), "—");
  EXPECT_EQ(text("lifetimeWriting"), lifetime);
  EXPECT_FALSE(button("resetSession")->isEnabled());

  // The next press ranks alone: no row of before stays behind.
  press(m, {"Z"});
  ASSERT_EQ(rows().size(), 1u);
  EXPECT_EQ(rows()[0]->accessibleName(), "Rank 1, Z key, 1 presses");
}

TEST_F(KeyStatsViewTest, TheShelfTakesThePlaceOfTheStatisticsUntilClosed) {
  GameViewModel& m = build();
  m.lifetimeWritingPresses.set(42);
  KeyStatsView& view = open(m);
  press(m, {"A"});

  tap("toggleShelf");
  EXPECT_TRUE(view.isShowingShelf());
  EXPECT_EQ(text("SESSION PRESSES"), "<none>");
  EXPECT_TRUE(rows().empty());
  EXPECT_TRUE(shown("ScribesBookList"));
  EXPECT_EQ(text("shelfHeader"), "42 lifetime writing keys · approximate book lengths");
  EXPECT_EQ(count("shelfBook"), 31);
  EXPECT_FALSE(shown("resetSession"));
  EXPECT_EQ(text("caption"), "LIFETIME WRITING · APPROXIMATE LENGTHS");
  EXPECT_EQ(button("toggleShelf")->text(), "Back");  // the card pinned above the list
  EXPECT_EQ(button("toggleShelf")->accessibleName(), "Back to key statistics");

  tap("toggleShelf");
  EXPECT_FALSE(view.isShowingShelf());
  EXPECT_EQ(counter("SESSION PRESSES"), "1");
  EXPECT_EQ(rows().size(), 1u);
  EXPECT_TRUE(shown("resetSession"));
  EXPECT_EQ(text("caption"), "THIS SESSION · PHYSICAL INPUTS");
  EXPECT_EQ(widget->findChildren<QWidget*>("ScribesShelfCard").size(), 1u);

  // A new screen starts closed.
  tap("toggleShelf");
  KeyStatsView& again = open(m);
  EXPECT_FALSE(again.isShowingShelf());
}

TEST_F(KeyStatsViewTest, RowsAreMadeAsTheyScrollIntoViewAndTheScrollSurvivesRedraws) {
  GameViewModel& m = build();
  open(m);
  // Sixty keys, each pressed a different number of times, so the order is fixed.
  for (int k = 0; k < 60; ++k)
    for (int n = 0; n <= 60 - k; ++n) m.keyStatistics.record("K" + std::to_string(k), clock.now());
  settle();
  const std::size_t made = rows().size();
  EXPECT_GT(made, 0u);
  EXPECT_LT(made, 60u);
  EXPECT_EQ(rows()[0]->accessibleName().left(12), "Rank 1, K0 k");

  QScrollBar* bar = widget->findChild<QScrollArea*>()->verticalScrollBar();
  bar->setValue(bar->maximum());
  settle();
  ASSERT_FALSE(rows().empty());
  EXPECT_TRUE(rows().back()->accessibleName().startsWith("Rank 60, K59 key"));

  // A tick and a new press redraw in place: the list stays where it was scrolled.
  const int scrolled = bar->value();
  clock.advance(2);
  settle();
  press(m, {"K59"});
  EXPECT_EQ(bar->value(), scrolled);
  EXPECT_TRUE(rows().back()->accessibleName().startsWith("Rank 60, K59 key, 3 presses"));
}

TEST_F(KeyStatsViewTest, EverySymbolTheTabNamesIsDrawn) {
  testing::expectSymbolsDrawn({"keyboard", "book.closed", "books.vertical", "arrow.up.right", "computermouse.fill"});
}

// The tab in the main window, empty and with a few keys and a click.
TEST_F(KeyStatsViewTest, Screenshots) {
  const char* folder = std::getenv("TARNWICK_SHOTS");
  if (!folder) GTEST_SKIP() << "for screenshots only";
  GameViewModel& m = build();
  testing_screens::playingTheKnight(m);
  m.hasKeyboardAccess.set(true);
  m.lifetimeWritingPresses.set(48210);
  auto* view = new BossFightView(m, Tab::keys, false);
  view->setContentFactory([](TabContent kind, GameViewModel& model) -> QWidget* {
    if (kind == TabContent::keyStats) return new KeyStatsView(model);
    return standInTabContent(kind);
  });
  widget.reset(view);
  widget->show();
  settle();
  auto shot = [&](const std::string& name) {
    settle();
    widget->grab().save(QString::fromStdString((std::filesystem::path(folder) / ("keys-37-" + name + ".png")).string()));
  };
  shot("empty");
  press(m, {"A", "A", "A", "B", "Return", "Return", "Command", "Space", "Space", "Space", "Space", "Backspace",
            "Right Shift"});
  click(m);
  shot("keys");
  QScrollBar* bar = widget->findChild<QScrollArea*>()->verticalScrollBar();
  bar->setValue(bar->maximum());
  shot("keys-scrolled");
  widget->findChild<QAbstractButton*>("toggleShelf")->click();
  shot("shelf");
}

}  // namespace
}  // namespace tarnwick::mainwindow
