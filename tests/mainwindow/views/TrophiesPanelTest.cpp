// The trophies panel's widgets beyond its basic drawing: every symbol it
// names is drawn, rows are built only as they come into view, the rows and
// empty states show the room's texts, the badges match the lists, and the
// "About trophies" disclosure toggles from anywhere on its row and keeps its
// state across a model change.

#include <gtest/gtest.h>

#include <QFontMetrics>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <unicode/locid.h>

#include "app/AppTestSupport.h"
#include "classic/ClassicHero.h"
#include "common/SymbolChecks.h"
#include "mainwindow/BossFightState.h"
#include "mainwindow/views/BossFightView.h"
#include "mainwindow/views/ScreenTestFixture.h"
#include "mainwindow/views/TrophiesPanel.h"
#include "model/ModelFixture.h"
#include "trophies/TrophyRoom.h"
#include "ui/main/FullRowDisclosure.h"

namespace tarnwick::mainwindow {
namespace {

using Kind = Achievement::Goal::Kind;

std::set<std::string> idsOf(std::initializer_list<Kind> kinds) {
  std::set<std::string> ids;
  for (const Achievement& a : Achievement::catalog())
    if (std::find(kinds.begin(), kinds.end(), a.goal.kind) != kinds.end()) ids.insert(a.id);
  return ids;
}

class TrophiesPanelTest : public testing_screens::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    savedLocale = icu::Locale::getDefault();
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale::setDefault(icu::Locale("en_US"), status);
  }
  void TearDown() override {
    panel.reset();
    state.reset();
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale::setDefault(savedLocale, status);
    ScreenTest::TearDown();
  }
  QWidget* screen() const override { return panel.get(); }
  GameViewModel& model() {
    GameViewModel& m = build();
    m.reduceMotion = [] { return true; };
    return m;
  }
  TrophiesPanel& show(GameViewModel& m, QSize size = {480, 520}) {
    state = std::make_unique<BossFightState>(m, Tab::achievements);
    panel = std::make_unique<TrophiesPanel>(m, *state);
    present(*panel, size);
    return *panel;
  }
  QScrollBar* scrollBar() const { return panel->findChild<QScrollArea*>()->verticalScrollBar(); }
  // The texts of the visible labels called `name`, in layout order.
  QStringList texts(const char* name) const {
    QStringList out;
    for (QLabel* label : panel->findChildren<QLabel*>(name))
      if (label->isVisibleTo(panel.get())) out << label->text();
    return out;
  }
  QString text(const char* name) const {
    const QStringList all = texts(name);
    return all.isEmpty() ? QString("<none>") : all.front();
  }
  std::vector<QWidget*> rows() const {
    std::vector<QWidget*> out;
    for (QWidget* w : panel->findChildren<QWidget*>("trophyRow"))
      if (w->isVisibleTo(panel.get())) out.push_back(w);
    std::sort(out.begin(), out.end(), [](QWidget* a, QWidget* b) { return a->y() < b->y(); });
    return out;
  }
  QString rowText(QWidget* row) const {
    QStringList parts;
    for (QLabel* label : row->findChildren<QLabel*>()) parts << label->text();
    return parts.join(" | ");
  }
  QString badge(const char* name) const { return panel->findChild<QAbstractButton*>(name)->accessibleName(); }
  void shot(const std::string& name) { ScreenTest::shot("trophies2-37-" + name); }

  icu::Locale savedLocale;
  std::unique_ptr<BossFightState> state;
  std::unique_ptr<TrophiesPanel> panel;
};

TEST_F(TrophiesPanelTest, EverySymbolThePanelNamesIsDrawn) {
  std::vector<std::string> names = {"trophy.fill", "trophy", "checkmark.seal.fill", "info.circle", "chevron.right"};
  for (AchievementFilter f : trophies::kAllFilters)
    if (!trophies::filterSymbol(f).empty()) names.emplace_back(trophies::filterSymbol(f));
  for (const Achievement& a : Achievement::catalog()) names.push_back(a.icon);
  testing::expectSymbolsDrawn(names);
  EXPECT_TRUE(std::is_sorted(ui::symbolNames().begin(), ui::symbolNames().end()));
}

TEST_F(TrophiesPanelTest, RowsAreBuiltAsTheyScrollIntoView) {
  GameViewModel& m = model();
  show(m);
  ASSERT_EQ(panel->rowCount(), 13);
  const int firstScreen = panel->builtRowCount();
  EXPECT_GT(firstScreen, 0);
  EXPECT_LT(firstScreen, 13) << "rows below the view wait";

  // The built rows are the ones from the top down to the view's bottom edge.
  auto all = rows();
  ASSERT_EQ(all.size(), 13u);
  QWidget* content = panel->findChild<QScrollArea*>()->widget();
  const int bottom = scrollBar()->value() + panel->findChild<QScrollArea*>()->viewport()->height();
  EXPECT_LT(all[std::size_t(firstScreen - 1)]->mapTo(content, QPoint()).y(), bottom);
  EXPECT_GE(all[std::size_t(firstScreen)]->mapTo(content, QPoint()).y(), bottom);
  EXPECT_TRUE(all[std::size_t(firstScreen)]->findChildren<QLabel*>().isEmpty());

  // Scrolling down builds the rest; the range grows to hold them.
  for (int i = 0; i < 13 && panel->builtRowCount() < 13; ++i) {
    scrollBar()->setValue(scrollBar()->maximum());
    settle();
  }
  EXPECT_EQ(panel->builtRowCount(), 13);
  EXPECT_EQ(rows().back()->findChildren<QLabel*>().isEmpty(), false);

  // A model change rebuilds the list where the reader is: the scroll
  // position stays and the rows in view are built again at once.
  const int at = scrollBar()->value();
  m.totalAttacks.set(50);
  settle();
  EXPECT_EQ(scrollBar()->value(), at);
  EXPECT_EQ(panel->builtRowCount(), 13);
  EXPECT_NE(rowText(rows().back()), "");

  // Hidden, the panel follows nothing; shown again, it reads the model afresh.
  panel->hide();
  m.unlockedAchievementIDs.set({"first-boss"});
  settle();
  EXPECT_EQ(panel->findChild<QLabel*>("trophyCount")->text(), "0 / 46");
  panel->show();
  settle();
  EXPECT_EQ(text("trophyCount"), "1 / 46");
  EXPECT_EQ(panel->rowCount(), 12);
  EXPECT_GT(panel->builtRowCount(), 0);

  // A window tall enough for all builds all at once.
  panel.reset();
  show(m, {480, 2400});
  EXPECT_EQ(panel->builtRowCount(), 12);
}

TEST_F(TrophiesPanelTest, RowsShowMilestonePercentGroupedCountsOrTheSeal) {
  GameViewModel& m = model();
  m.lifetimeKeyPresses.set(999);
  show(m, {480, 2400});

  // 999 of 1,000 is the closest milestone: first, gold-bordered, 99 % truncated.
  const auto list = rows();
  ASSERT_EQ(list.size(), 13u);
  EXPECT_EQ(list[0]->accessibleName(), "Finding Your Rhythm");
  EXPECT_EQ(list[0]->accessibleDescription(), "999 of 1000");
  const QString first = rowText(list[0]);
  for (const char* part : {"NEXT MILESTONE", "99%", "999 / 1,000", "1 to go"})
    EXPECT_TRUE(first.contains(part)) << part << " in " << first.toStdString();
  EXPECT_EQ(texts("trophyPercent").size(), 13);
  EXPECT_EQ(panel->findChildren<QWidget*>("trophySeal").size(), 0);
  // The next closest (the starting weapon of two), without the milestone;
  // then 999 of 10,000.
  EXPECT_EQ(rowText(list[1]), "Fresh Steel | 50% | Buy your first weapon upgrade. | 1 / 2 | 1 to go");
  EXPECT_EQ(rowText(list[2]), "Keyboard Knight | 9% | Press 10,000 keys in total. | 999 / 10,000 | 9,001 to go");

  // Unlocked rows: the seal and "Unlocked" in place of the percentage and the
  // bar, no milestone, and the accessibility value "Unlocked".
  m.unlockedAchievementIDs.set({"first-boss", "keys-1000"});
  state->showingUnlockedAchievements.set(true);
  settle();
  const auto earned = rows();
  ASSERT_EQ(earned.size(), 2u);
  EXPECT_EQ(earned[0]->accessibleName(), "First Blood");  // catalogue order
  for (QWidget* row : earned) {
    EXPECT_EQ(row->accessibleDescription(), "Unlocked");
    EXPECT_FALSE(rowText(row).contains("NEXT MILESTONE"));
    EXPECT_FALSE(rowText(row).contains("%"));
  }
  EXPECT_EQ(texts("trophyUnlocked"), QStringList({"Unlocked", "Unlocked"}));
  EXPECT_EQ(panel->findChildren<QWidget*>("trophySeal").size(), 2);
  EXPECT_EQ(texts("trophyProgress").size(), 0);
  EXPECT_EQ(panel->findChild<QWidget*>("trophyCollection")->accessibleDescription(), "2 of 46");
}

TEST_F(TrophiesPanelTest, EmptyStatesFollowTheViewAndTheHiddenCount) {
  struct Case {
    const char* name;
    std::set<std::string> unlocked;
    AchievementFilter filter;
    bool showingUnlocked;
    QString symbol, title, message, hidden;
  };
  const QString none = "<none>";
  const std::vector<Case> cases = {
      {"nothing earned yet", {}, AchievementFilter::combat, true, "trophy", "Your first trophy awaits",
       "Keep fighting and typing to earn trophies in this category.", none},
      {"combat all earned", idsOf({Kind::bosses, Kind::attacks, Kind::weapons}), AchievementFilter::combat, false,
       "checkmark.seal.fill", "Every revealed trophy earned", "Every trophy in this category is in your collection.",
       none},
      {"key presses earned, secrets locked", idsOf({Kind::keyPresses}), AchievementFilter::keyboard, false,
       "checkmark.seal.fill", "Every revealed trophy earned",
       "Keep playing to discover the remaining hidden trophies.", "33 hidden"},
  };
  GameViewModel& m = model();
  show(m);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    m.unlockedAchievementIDs.set(c.unlocked);
    state->achievementFilter.set(c.filter);
    state->showingUnlockedAchievements.set(c.showingUnlocked);
    settle();
    EXPECT_EQ(panel->rowCount(), 0);
    EXPECT_EQ(text("emptyTitle"), c.title);
    EXPECT_EQ(text("emptyMessage"), c.message);
    EXPECT_EQ(text("hiddenCount"), c.hidden);
  }
}

TEST_F(TrophiesPanelTest, BadgesCountTheTwoListsOfEveryCategory) {
  GameViewModel& m = model();
  m.unlockedAchievementIDs.set({"first-boss", "weapons-2", "keys-1000", "key-a-1000"});
  show(m, {480, 2400});
  for (AchievementFilter f : trophies::kAllFilters) {
    const std::string label(trophies::filterLabel(f));
    SCOPED_TRACE(label);
    click(QString::fromStdString("chip-" + label));
    int lengths[2] = {};
    for (bool unlocked : {false, true}) {
      click(unlocked ? "showUnlocked" : "showInProgress");
      lengths[unlocked] = panel->rowCount();
    }
    EXPECT_EQ(badge("showInProgress"), QString("In progress, %1 trophies").arg(lengths[0]));
    EXPECT_EQ(badge("showUnlocked"), QString("Unlocked, %1 trophies").arg(lengths[1]));
    EXPECT_GT(lengths[1], 0);
  }
}

TEST_F(TrophiesPanelTest, AboutTogglesFromAnywhereOnItsRowAndOutlivesAModelChange) {
  GameViewModel& m = model();
  show(m);
  auto* disclosure = panel->findChild<ui::FullRowDisclosure*>("aboutDisclosure");
  ASSERT_NE(disclosure, nullptr);
  QAbstractButton* header = disclosure->header();
  EXPECT_FALSE(disclosure->isExpanded());
  EXPECT_EQ(header->accessibleDescription(), "Collapsed");
  EXPECT_EQ(text("aboutText"), "<none>");

  // A click at the far right of the row, well past the label.
  const QPoint farRight(header->width() - 3, header->height() / 2);
  ASSERT_GT(farRight.x(), 200);
  QMouseEvent press(QEvent::MouseButtonPress, farRight, header->mapToGlobal(farRight), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, farRight, header->mapToGlobal(farRight), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(header, &press);
  QCoreApplication::sendEvent(header, &release);
  settle();
  EXPECT_TRUE(disclosure->isExpanded());
  EXPECT_EQ(header->accessibleDescription(), "Expanded");
  EXPECT_EQ(text("aboutText"),
            "Trophy progress is saved across launches. Secret trophies reveal themselves when earned. "
            "Held-key repeats do not count.");

  // A trophy unlocked while it is open leaves it open.
  m.unlockedAchievementIDs.set({"first-boss"});
  settle();
  EXPECT_EQ(panel->findChild<ui::FullRowDisclosure*>("aboutDisclosure"), disclosure);
  EXPECT_TRUE(disclosure->isExpanded());
  EXPECT_NE(text("aboutText"), "<none>");

  header->click();
  settle();
  EXPECT_FALSE(disclosure->isExpanded());
  EXPECT_EQ(text("aboutText"), "<none>");
}

// The disclosure's line, last in the list, is whole: as high as its text,
// and inside the view once the list is scrolled to its end, in the window's
// trophies tab as in a tall panel, and after a list as short as the unlocked
// one of a new game.
TEST_F(TrophiesPanelTest, TheAboutLineIsAsHighAsItsTextAtTheEndOfTheList) {
  struct Case {
    const char* where;
    bool inWindow;
    bool unlocked;
    AchievementFilter filter;
  };
  for (const Case c : {Case{"the window's tab", true, false, AchievementFilter::all},
                       Case{"the window's tab, unlocked", true, true, AchievementFilter::all},
                       Case{"the window's tab, keyboard", true, false, AchievementFilter::keyboard},
                       Case{"a tall panel", false, false, AchievementFilter::all}}) {
    SCOPED_TRACE(c.where);
    panel.reset();
    std::unique_ptr<BossFightView> window;
    GameViewModel& m = model();
    QWidget* shown = nullptr;
    if (c.inWindow) {
      m.needsModeSelection.set(false);
      m.isFirstRun.set(false);
      m.leaderboardPromptHidden.set(true);
      m.setClassicHeroStorage(ClassicHero("knight"));
      m.classicHeroID.set("knight");
      window = std::make_unique<BossFightView>(m, Tab::achievements, false);
      window->setContentFactory(testing_screens::plainBattleTab);
      window->show();
      settle();
      settle();
      window->state().showingUnlockedAchievements.set(c.unlocked);
      window->state().achievementFilter.set(c.filter);
      settle();
      shown = window->findChild<QWidget*>("TrophiesPanel");
    } else {
      shown = &show(m, {480, 900});
    }
    ASSERT_NE(shown, nullptr);
    QScrollBar* bar = shown->findChild<QScrollArea*>()->verticalScrollBar();
    for (int step = 0; step < 50 && bar->value() < bar->maximum(); ++step) {
      bar->setValue(bar->maximum());
      settle();
    }
    auto* disclosure = shown->findChild<ui::FullRowDisclosure*>("aboutDisclosure");
    ASSERT_NE(disclosure, nullptr);
    QAbstractButton* header = disclosure->header();
    QLabel* line = nullptr;
    for (QLabel* label : header->findChildren<QLabel*>())
      if (label->text() == "About trophies") line = label;
    ASSERT_NE(line, nullptr);
    const int textHeight = QFontMetrics(line->font()).height();
    EXPECT_GE(line->height(), textHeight);
    EXPECT_GE(header->height(), textHeight);
    EXPECT_TRUE(header->rect().contains(QRect(line->mapTo(header, QPoint(0, 0)), line->size())));
    QWidget* viewport = shown->findChild<QScrollArea*>()->viewport();
    const QRect onScreen(line->mapTo(viewport, QPoint(0, 0)), line->size());
    EXPECT_TRUE(viewport->rect().contains(onScreen))
        << "the line at " << onScreen.y() << "+" << onScreen.height() << " in a view " << viewport->height()
        << " high";

    // Opened, its text wraps to the width of the list and shows whole.
    header->click();
    settle();
    for (int step = 0; step < 50 && bar->value() < bar->maximum(); ++step) {
      bar->setValue(bar->maximum());
      settle();
    }
    auto* about = shown->findChild<QLabel*>("aboutText");
    ASSERT_NE(about, nullptr);
    EXPECT_GE(about->height(), about->heightForWidth(about->width())) << about->width() << " wide";
    const QRect text(about->mapTo(viewport, QPoint(0, 0)), about->size());
    EXPECT_TRUE(viewport->rect().contains(text))
        << "the text at " << text.y() << "+" << text.height() << " in a view " << viewport->height() << " high";
    if (const char* folder = std::getenv("TARNWICK_SHOTS"))
      (window ? static_cast<QWidget*>(window.get()) : shown)
          ->grab()
          .save(QString::fromStdString((std::filesystem::path(folder) /
                                        (std::string("trophies-about-at-the-end-") + (c.inWindow ? "window" : "panel") +
                                         (c.unlocked ? "-unlocked" : "") +
                                         (c.filter == AchievementFilter::keyboard ? "-keyboard" : "") + ".png"))
                                           .string()));
    window.reset();
    settle();
  }
}

TEST_F(TrophiesPanelTest, Screenshots) {
  if (!std::getenv("TARNWICK_SHOTS")) GTEST_SKIP() << "for screenshots only";
  GameViewModel& m = model();
  show(m, {480, 900});
  shot("new-game");

  m.lifetimeKeyPresses.set(1234);
  m.totalAttacks.set(999);
  m.unlockedAchievementIDs.set({"first-boss", "attacks-100", "keys-1000", "key-a-1000", "weapons-2"});
  settle();
  shot("some-unlocked");
  state->showingUnlockedAchievements.set(true);
  shot("unlocked-view");
  state->showingUnlockedAchievements.set(false);
  state->achievementFilter.set(AchievementFilter::combat);
  shot("combat");
  state->achievementFilter.set(AchievementFilter::keyboard);
  panel->findChild<ui::FullRowDisclosure*>("aboutDisclosure")->header()->click();
  settle();
  scrollBar()->setValue(scrollBar()->maximum());
  shot("about-open");

  // The panel's symbols, large, on one sheet.
  std::vector<std::string> names = {"info.circle", "square.grid.2x2.fill", "checkmark.seal.fill", "trophy",
                                    "chevron.right"};
  for (const Achievement& a : Achievement::catalog())
    if (std::find(names.begin(), names.end(), a.icon) == names.end()) names.push_back(a.icon);
  QImage sheet(QSize(8 * 56, int((names.size() + 7) / 8) * 56), QImage::Format_ARGB32);
  sheet.fill(QColor(20, 22, 28));
  QPainter p(&sheet);
  for (std::size_t i = 0; i < names.size(); ++i)
    ui::drawSymbol(p, names[i], QRectF(double(i % 8) * 56 + 8, double(i / 8) * 56 + 8, 40, 40), QColor(245, 166, 51));
  p.end();
  sheet.save(QString::fromStdString(
      (std::filesystem::path(std::getenv("TARNWICK_SHOTS")) / "trophies2-37-symbols.png").string()));
}

}  // namespace
}  // namespace tarnwick::mainwindow
