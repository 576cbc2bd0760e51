// Every stand-in a player can reach, walked through the window itself: each
// screen the router can show, each tab's content, the cards over the panel,
// the footer's small controls and the settings' blocks. A stand-in that
// fills the window or covers the panel has an enabled button of its own; one
// in a tab leaves the tab bar's other tabs to press; a small one inside a
// screen with its own ways on only has to read right. And nowhere in the
// window does a type name reach the player as text.
//
// One row per stand-in: a screen that lands removes its row, a new stand-in
// adds one. The walk also checks that the rows cover every screen the router
// has and every tab content still drawn by a stand-in. With TARNWICK_SHOTS
// naming a folder, it writes a picture of the window at each row there.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "classic/ClassicHero.h"
#include "mainwindow/views/BossFightView.h"
#include "mainwindow/views/ScreenTestFixture.h"
#include "mainwindow/views/WindowParts.h"
#include "model/OnlineFixture.h"
#include "model/RaidRuns.h"

namespace tarnwick::mainwindow {
namespace {

// What a stand-in owes the player to go on from it.
enum class WayOn {
  ownButton,  // fills the window or covers the panel: a button of its own
  tabBar,     // a tab's content: the tab bar's other tabs
  none,       // a small part of a screen that has its ways on already
};

// How the game is set up before the window opens.
enum class Start { classic, raidRun, raidWithoutRun };

struct Reach {
  const char* where;
  Start start;
  std::function<void(GameViewModel&)> model;  // the model's state, before the window opens
  std::function<void(BossFightView&)> window;  // then the window's own steps
  std::optional<Screen> screen;                // the router's screen, where the row is one
  std::optional<TabContent> content;           // the tab content, where the row is one
  const char* standIn;                         // the stand-in's type name (its object name)
  WayOn way;
};

void nothing(GameViewModel&) {}
void stay(BossFightView&) {}
std::function<void(BossFightView&)> selectTab(Tab tab) {
  return [tab](BossFightView& v) { v.state().selectedTab.set(tab); };
}
[[maybe_unused]] std::function<void(GameViewModel&)> inPhase(RoguelikeRun::Phase phase) {
  return [phase](GameViewModel& m) {
    m.runStorage->phase = phase;
    m.runChanged();
  };
}
[[maybe_unused]] std::function<void(BossFightView&)> press(const char* button) {
  return [button](BossFightView& v) {
    auto* found = v.findChild<QAbstractButton*>(button);
    ASSERT_NE(found, nullptr) << button;
    found->click();
  };
}

const std::vector<Reach>& reaches() {
  static const std::vector<Reach> rows = {
  };
  return rows;
}

// A word the player would read as a type or member name: two capitalised
// parts run together ("KeyStatsView") or a lower-case start with a capital
// inside ("acknowledgeFirstKill").
const QRegularExpression& codeName() {
  static const QRegularExpression pattern(R"(\b(?:[A-Z][a-z0-9]+){2,}\b|\b[a-z]+[A-Z][A-Za-z0-9]*\b)");
  return pattern;
}

// Every text the player can read or hear from the widgets shown in `root`.
std::vector<QString> shownTexts(QWidget* root) {
  std::vector<QString> texts;
  QList<QWidget*> widgets = root->findChildren<QWidget*>();
  widgets.prepend(root);
  for (QWidget* w : widgets) {
    if (!w->isVisibleTo(root) && w != root) continue;
    if (auto* label = qobject_cast<QLabel*>(w)) texts.push_back(label->text());
    if (auto* button = qobject_cast<QAbstractButton*>(w)) texts.push_back(button->text());
    if (auto* field = qobject_cast<QLineEdit*>(w)) texts.push_back(field->placeholderText());
    texts.push_back(w->toolTip());
    texts.push_back(w->accessibleName());
  }
  return texts;
}

class StandInWalkTest : public testing_screens::ScreenTest {
 protected:
  void TearDown() override {
    view.reset();
    ScreenTest::TearDown();
  }
  QWidget* screen() const override { return view.get(); }

  GameViewModel& start(Start how) {
    if (how != Start::classic) store.setString("Mirefold.mode", "roguelike");
    // The Ranks tab loads its board: from a fake server, never the network.
    GameViewModel::Arguments args = arguments(&store);
    args.leaderboard = testing_model::serviceOf(clock, server, &store, std::make_shared<InMemoryTokenStore>());
    GameViewModel* m = &build(std::move(args));
    if (how == Start::raidRun) {
      m->runStorage = testing_model::fightingRun();
      m->hasRun.set(true);
      m->runChanged();
    }
    testing_screens::playingTheKnight(*m);
    m->hasKeyboardAccess.set(true);
    return *m;
  }

  // The window and, while the settings are open, their popup.
  std::vector<QWidget*> roots() const {
    std::vector<QWidget*> out{view.get()};
    if (view->gear() && view->gear()->isPresented()) out.push_back(view->gear()->popup());
    return out;
  }
  QWidget* find(const char* name) const {
    for (QWidget* root : roots())
      if (auto* found = root->findChild<QWidget*>(name); found && found->isVisibleTo(root)) return found;
    return nullptr;
  }

  testing_model::FakeGameServer server{clock};
  std::unique_ptr<BossFightView> view;
};

TEST_F(StandInWalkTest, EveryStandInHasAWayOnAndNoTextIsACodeName) {
  for (const Reach& row : reaches()) {
    SCOPED_TRACE(row.where);
    view.reset();
    model.reset();
    for (const std::string& key : store.keys()) store.remove(key);  // every row starts from a fresh install
    GameViewModel& m = start(row.start);
    row.model(m);
    view = std::make_unique<BossFightView>(m, Tab::combat, false);
    view->setContentFactory(testing_screens::plainBattleTab);
    view->show();
    clock.advance(3);  // the run's publication
    settle();
    row.window(*view);
    settle();
    if (row.screen) {
      EXPECT_EQ(screenName(view->shownScreen()), screenName(*row.screen));
    } else {
      EXPECT_EQ(screenName(view->shownScreen()), screenName(Screen::mainPanel));
    }

    QWidget* standIn = find(row.standIn);
    ASSERT_NE(standIn, nullptr) << row.standIn << " is not shown";
    auto* title = standIn->findChild<QLabel*>("standInTitle");
    ASSERT_NE(title, nullptr);
    EXPECT_FALSE(title->text().trimmed().isEmpty());

    switch (row.way) {
      case WayOn::ownButton: {
        bool canGoOn = false;
        for (QAbstractButton* b : standIn->findChildren<QAbstractButton*>())
          canGoOn = canGoOn || (b->isVisibleTo(standIn) && b->isEnabled() && !b->text().isEmpty());
        EXPECT_TRUE(canGoOn) << row.standIn << " has no button to go on";
        break;
      }
      case WayOn::tabBar: {
        bool canGoOn = false;
        for (TabBarButton* b : view->tabButtons())
          canGoOn = canGoOn || (b->tab() != view->state().selectedTab.peek() && b->isVisible() && b->isEnabled());
        EXPECT_TRUE(canGoOn) << "no other tab to go to";
        break;
      }
      case WayOn::none: break;
    }

    for (QWidget* root : roots())
      for (const QString& text : shownTexts(root)) {
        const QRegularExpressionMatch match = codeName().match(text);
        EXPECT_FALSE(match.hasMatch()) << "the player reads \"" << text.toStdString() << "\"";
      }
    shot(std::string("standin-") + row.standIn);
    if (view->gear() && view->gear()->isPresented()) view->gear()->popup()->close();
    settle();
  }
}

// A screen or tab content that gains a stand-in, or a stand-in that gives way
// to its screen, shows here until the table above follows.
TEST_F(StandInWalkTest, TheRowsCoverEveryScreenAndEveryStandInTab) {
  std::set<std::string> screens;
  std::set<std::string> contents;
  for (const Reach& row : reaches()) {
    if (row.screen) screens.insert(std::string(screenName(*row.screen)));
    if (row.content) contents.insert(std::to_string(int(*row.content)));
  }
  // Neither of these shows any text: a clear box and an empty frame.
  screens.insert(std::string(screenName(Screen::hiddenPlaceholder)));
  screens.insert(std::string(screenName(Screen::emptyScreen)));
  screens.insert(std::string(screenName(Screen::mainPanel)));
  // Built screens, walked by their own tests.
  screens.insert(std::string(screenName(Screen::modePicker)));
  screens.insert(std::string(screenName(Screen::leaderboardJoin)));
  screens.insert(std::string(screenName(Screen::victory)));
  screens.insert(std::string(screenName(Screen::classicHeroSetup)));
  screens.insert(std::string(screenName(Screen::raidSetup)));
  screens.insert(std::string(screenName(Screen::onboarding)));
  screens.insert(std::string(screenName(Screen::runEnd)));
  for (Screen s : {Screen::hiddenPlaceholder, Screen::onboarding, Screen::leaderboardJoin, Screen::modePicker,
                   Screen::raidSetup, Screen::classicHeroSetup, Screen::runEnd, Screen::emptyScreen, Screen::victory,
                   Screen::mainPanel})
    EXPECT_TRUE(screens.contains(std::string(screenName(s)))) << screenName(s);

  for (TabContent kind : {TabContent::raidStage, TabContent::battlefield, TabContent::blacksmith,
                          TabContent::keyStats, TabContent::trophies, TabContent::missions, TabContent::runPack,
                          TabContent::bestiary, TabContent::leaderboard}) {
    std::unique_ptr<QWidget> standIn(standInTabContent(kind));
    EXPECT_EQ(standIn != nullptr, contents.contains(std::to_string(int(kind))))
        << "tab content " << int(kind) << (standIn ? " is a stand-in without a row" : " is built but has a row");
  }
}

}  // namespace
}  // namespace tarnwick::mainwindow
