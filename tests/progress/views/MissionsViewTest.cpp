// The Missions tab as widgets over a real model in virtual time: the tabs,
// the summary and the cards follow the board; "Claim reward" pays once and
// the card moves to the claimed group; the board is refreshed on show and
// every 30 s only while shown. Then the whole window: the tab bar's
// "Missions" opens the board, typing advances a mission and a claim pays
// into the header's gold while the tab's badge follows.
//
// With TARNWICK_SHOTS naming a folder it also writes pictures of the window
// with ready, running and claimed missions, daily and weekly, and of the
// keys tab's book card and its shelf:
//
//   TARNWICK_SHOTS=<dir> QT_QPA_PLATFORM=offscreen build/tarnwick_tests_progress_qt --gtest_filter='Missions*'

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

#include <filesystem>
#include <memory>
#include <unicode/locid.h>

#include "common/SymbolChecks.h"
#include "mainwindow/views/BossFightView.h"
#include "mainwindow/views/ScreenParts.h"
#include "mainwindow/views/ScreenTestFixture.h"
#include "mainwindow/views/WindowParts.h"
#include "model/InputAccessFixture.h"
#include "progress/views/MissionsView.h"
#include "ui/main/FullRowDisclosure.h"

namespace tarnwick::progress {
namespace {

using mainwindow::BossFightView;
using mainwindow::Tab;
using mainwindow::TabBarButton;
using Goal = Mission::Goal;

class MissionsViewTest : public mainwindow::testing_screens::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    savedLocale = icu::Locale::getDefault();
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale::setDefault(icu::Locale("en_US"), status);
  }
  void TearDown() override {
    view.reset();
    window.reset();
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale::setDefault(savedLocale, status);
    ScreenTest::TearDown();
  }
  QWidget* screen() const override { return window ? static_cast<QWidget*>(window.get()) : view.get(); }

  // The model's own board, its missions set as given: daily two ready of 20
  // gold, one running with a balance line; weekly one running and one
  // claimed, one without a name and past its target.
  GameViewModel& boardModel() {
    GameViewModel& m = build();
    m.missions.modify([](MissionBoard& b) {
      const auto mission = [](std::string id, Goal goal, std::int64_t target, std::int64_t progress,
                              std::int64_t reward, bool claimed, std::optional<std::string> name) {
        Mission x;
        x.id = std::move(id);
        x.goal = goal;
        x.target = target;
        x.progress = progress;
        x.reward = reward;
        x.claimed = claimed;
        x.name = std::move(name);
        return x;
      };
      b.daily.missions = {mission("d-1-steady", Goal::attacks, 500, 120, 10, false, "Steady Assault"),
                          mission("d-1-twin", Goal::balancedHands, 40, 40, 20, false, "Twin Blades"),
                          mission("d-1-vowel", Goal::vowels, 30, 30, 20, false, "Vowel Volley")};
      b.weekly.missions = {mission("w-1-legion", Goal::letterAttacks, 20000, 5200, 60, false, "Letter Legion"),
                           mission("w-1-damage", Goal::damage, 900, 1400, 80, true, std::nullopt)};
    });
    return m;
  }
  MissionsView& open(GameViewModel& m) {
    view = std::make_unique<MissionsView>(m);
    present(*view, {420, 860});
    return *view;
  }
  std::vector<QWidget*> cards() const {
    std::vector<QWidget*> out;
    for (QWidget* c : screen()->findChildren<QWidget*>("missionCard"))
      if (c->isVisibleTo(screen())) out.push_back(c);
    // In the screen's order, top to bottom.
    std::sort(out.begin(), out.end(),
              [this](QWidget* a, QWidget* b) { return a->mapTo(screen(), QPoint()).y() < b->mapTo(screen(), QPoint()).y(); });
    return out;
  }
  static QString in(QWidget* card, const char* name) {
    auto* label = card->findChild<QLabel*>(name);
    return label && label->isVisibleTo(card) ? label->text() : QString("<hidden>");
  }
  std::vector<QString> titles() const {
    std::vector<QString> out;
    for (QWidget* c : cards()) out.push_back(in(c, "missionTitle"));
    return out;
  }
  bool badge(const char* tab) const { return shown((std::string(tab) + "Badge").c_str()); }

  icu::Locale savedLocale;
  std::unique_ptr<MissionsView> view;
  std::unique_ptr<BossFightView> window;
};

TEST_F(MissionsViewTest, TheTabsSummaryAndCardsFollowTheShownPeriod) {
  GameViewModel& m = boardModel();
  MissionsView& v = open(m);
  EXPECT_FALSE(v.isWeekly());
  EXPECT_EQ(text("summaryTitle"), "Your rewards await");
  EXPECT_EQ(text("summaryClaimed"), "0 of 3 rewards claimed");
  EXPECT_EQ(text("summaryGold"), "40 gold");
  EXPECT_TRUE(badge("dailyTab"));
  EXPECT_EQ(text("dailyTabBadge"), "2");
  EXPECT_EQ(button("dailyTab")->accessibleName(), "Daily missions, 2 rewards ready");
  EXPECT_TRUE(button("dailyTab")->isChecked());
  EXPECT_FALSE(badge("weeklyTab"));
  // Ready ones first, each group in the period's order.
  EXPECT_EQ(titles(), (std::vector<QString>{"Twin Blades", "Vowel Volley", "Steady Assault"}));
  QWidget* twin = cards()[0];
  EXPECT_EQ(in(twin, "missionBalance"), "Left: 0 · Right: 0");
  EXPECT_EQ(twin->findChild<QAbstractButton*>("claimButton")->accessibleName(), "Claim 20 gold for Twin Blades");
  EXPECT_EQ(in(cards()[2], "missionStatus"), "In progress");
  const QString dailyRefresh = text("refreshTime");
  EXPECT_TRUE(dailyRefresh.startsWith("Refreshes ") && dailyRefresh.endsWith(" · Local time")) << dailyRefresh.toStdString();

  click("weeklyTab");
  EXPECT_TRUE(v.isWeekly());
  EXPECT_TRUE(button("weeklyTab")->isChecked());
  EXPECT_FALSE(button("dailyTab")->isChecked());
  EXPECT_EQ(text("summaryTitle"), "Keep the momentum");
  EXPECT_EQ(text("summaryClaimed"), "1 of 2 rewards claimed");
  EXPECT_EQ(text("summaryGold"), "0 gold");
  EXPECT_NE(text("refreshTime"), dailyRefresh);
  EXPECT_EQ(text("dailyTabBadge"), "2") << "the other period keeps its count";
  EXPECT_TRUE(badge("dailyTab"));
  ASSERT_EQ(cards().size(), 2u);
  // A mission stored without a name shows its objective twice; claimed, it
  // has its seal, muted reward and bar, "Claimed" and no balance line; past
  // its target, a full bar.
  QWidget* claimed = cards()[1];
  EXPECT_EQ(in(claimed, "missionTitle"), in(claimed, "missionObjective"));
  EXPECT_EQ(in(claimed, "missionStatus"), "Claimed");
  EXPECT_EQ(in(claimed, "missionBalance"), "<hidden>");
  EXPECT_EQ(claimed->findChild<QLabel*>("missionReward")->palette().color(QPalette::WindowText), mainwindow::muted());
  EXPECT_EQ(claimed->findChild<QAbstractButton*>("claimButton")->isVisibleTo(claimed), false);
  EXPECT_EQ(claimed->findChild<QWidget*>("missionBar")->accessibleDescription(), "1400 of 900");
  EXPECT_EQ(in(cards()[0], "missionProgress"), "5,200 / 20K");

  // "How missions work" opens from anywhere on its row.
  auto* help = screen()->findChild<ui::FullRowDisclosure*>("howMissionsWork");
  ASSERT_NE(help, nullptr);
  EXPECT_FALSE(help->isExpanded());
  click("howMissionsWorkToggle");
  EXPECT_TRUE(help->isExpanded());

  // Every symbol the board names is drawn.
  testing::expectSymbolsDrawn({"scroll.fill", "bolt.fill", "flame.fill", "clock", "scale.3d", "keyboard",
                               "checkmark.seal.fill", "checkmark.circle.fill", "hourglass", "info.circle"});
}

TEST_F(MissionsViewTest, ClaimRewardPaysOnceAndTheCardMovesToTheClaimedGroup) {
  GameViewModel& m = boardModel();
  open(m);
  const std::int64_t gold = m.gold.peek();
  ASSERT_EQ(m.missionsReady.peek(), 2);
  auto* claim = cards()[0]->findChild<QAbstractButton*>("claimButton");
  ASSERT_TRUE(claim->isVisible());
  // A double press pays once: the second finds the mission claimed.
  claim->click();
  claim->click();
  settle();
  EXPECT_EQ(m.gold.peek(), gold + 20);
  EXPECT_EQ(m.missionsReady.peek(), 1);
  EXPECT_EQ(titles(), (std::vector<QString>{"Vowel Volley", "Steady Assault", "Twin Blades"}));
  EXPECT_EQ(in(cards()[2], "missionStatus"), "Claimed");
  EXPECT_EQ(in(cards()[2], "missionBalance"), "<hidden>");
  EXPECT_EQ(text("summaryClaimed"), "1 of 3 rewards claimed");
  EXPECT_EQ(text("summaryGold"), "20 gold");
  EXPECT_EQ(text("dailyTabBadge"), "1");

  // The period ends under the last ready card: its claim finds the new
  // period and pays nothing, and the screen shows the new board.
  auto* last = cards()[0]->findChild<QAbstractButton*>("claimButton");
  clock.advance(m.missions.peek().daily.expiresAt.secondsSince(clock.now()) + 1);
  last->click();
  settle();
  EXPECT_EQ(m.gold.peek(), gold + 20);
  EXPECT_EQ(text("summaryClaimed"), "0 of 3 rewards claimed");
  for (QWidget* c : cards()) EXPECT_NE(in(c, "missionTitle"), "Vowel Volley");
}

TEST_F(MissionsViewTest, TheBoardIsRefreshedOnShowAndEveryThirtySecondsOnlyWhileShown) {
  GameViewModel& m = boardModel();
  // The day has already ended when the tab opens: the board is renewed at once.
  const Date firstExpiry = m.missions.peek().daily.expiresAt;
  clock.advance(firstExpiry.secondsSince(clock.now()) + 5);
  MissionsView& v = open(m);
  EXPECT_TRUE(v.isRefreshing());
  EXPECT_EQ(m.missions.peek().daily.startsAt, firstExpiry);
  EXPECT_EQ(text("summaryClaimed"), "0 of 3 rewards claimed");
  const std::vector<QString> renewed = titles();

  // The next day ends while the tab shows: replaced within 30 s.
  const Date expiry = m.missions.peek().daily.expiresAt;
  clock.advance(expiry.secondsSince(clock.now()) - 1);
  settle();
  ASSERT_EQ(m.missions.peek().daily.expiresAt, expiry);
  clock.advance(30);
  settle();
  EXPECT_EQ(m.missions.peek().daily.startsAt, expiry);
  EXPECT_EQ(v.shownScreen()->cards.size(), m.missions.peek().daily.missions.size());
  EXPECT_EQ(v.shownScreen()->cards.front().id.substr(0, 2), "d-");
  EXPECT_NE(titles(), renewed);

  // Hidden, it asks for nothing, however long.
  v.hide();
  settle();
  EXPECT_FALSE(v.isRefreshing());
  const MissionBoard before = m.missions.peek();
  clock.advance(before.daily.expiresAt.secondsSince(clock.now()) + 120);
  settle();
  EXPECT_EQ(m.missions.peek(), before);
  // Shown again, at once.
  v.show();
  settle();
  EXPECT_NE(m.missions.peek().daily.startsAt, before.daily.startsAt);
}

// The whole window over a real model, through its own controls.
class MissionsInWindowTest : public MissionsViewTest {
 protected:
  BossFightView& openWindow(GameViewModel& m) {
    mainwindow::testing_screens::playingTheKnight(m);
    window = std::make_unique<BossFightView>(m, Tab::combat, false);
    window->resize(420, 760);
    window->show();
    settle();
    return *window;
  }
  TabBarButton* tabButton(Tab tab) const {
    for (TabBarButton* b : window->tabButtons())
      if (b->tab() == tab) return b;
    return nullptr;
  }
  void openTab(Tab tab) {
    tabButton(tab)->click();
    settle();
  }
  std::int64_t progressMade(const GameViewModel& m) const {
    std::int64_t sum = 0;
    for (const Mission& x : m.missions.peek().daily.missions) sum += x.progress;
    return sum;
  }
};

TEST_F(MissionsInWindowTest, TheMissionsTabClaimsIntoTheHeadersGoldAndTheBadgeFollows) {
  GameViewModel& m = build();
  BossFightView& w = openWindow(m);
  m.hasKeyboardAccess.set(true);
  openTab(Tab::missions);
  ASSERT_EQ(w.content()->objectName(), "MissionsView");
  EXPECT_FALSE(tabButton(Tab::missions)->badgeShown());

  // Typing advances the day's missions, on screen too.
  const std::int64_t before = progressMade(m);
  const auto shownProgress = [&] {
    std::vector<QString> out;
    for (QWidget* c : cards()) out.push_back(in(c, "missionProgress"));
    return out;
  };
  const std::vector<QString> shownBefore = shownProgress();
  for (int i = 0; i < 3; ++i) {
    clock.advance(0.2);
    m.handleKey(testing_model::letterA(), false);
  }
  settle();
  EXPECT_GT(progressMade(m), before);
  EXPECT_NE(shownProgress(), shownBefore);

  // A finished mission: the badge shows, a claim pays into the header.
  m.missions.modify([](MissionBoard& b) { b.daily.missions[0].progress = b.daily.missions[0].target; });
  settle();
  EXPECT_TRUE(tabButton(Tab::missions)->badgeShown());
  EXPECT_EQ(tabButton(Tab::missions)->accessibilityValue(), "1 rewards ready");
  const std::int64_t reward = m.missions.peek().daily.missions[0].reward;
  const std::int64_t gold = m.gold.peek();
  click("claimButton");
  EXPECT_EQ(m.gold.peek(), gold + reward);
  EXPECT_EQ(text("goldText").toStdString(), std::to_string(gold + reward));
  EXPECT_FALSE(tabButton(Tab::missions)->badgeShown());
  EXPECT_EQ(text("summaryClaimed"), "1 of 3 rewards claimed");
}

TEST_F(MissionsInWindowTest, Screenshots) {
  const char* folder = std::getenv("TARNWICK_SHOTS");
  if (!folder) GTEST_SKIP() << "for screenshots only";
  GameViewModel& m = boardModel();
  m.reduceMotion = [] { return true; };  // the help opens at once
  m.gold.set(340);
  openWindow(m);
  m.hasKeyboardAccess.set(true);  // no banner over the window
  openTab(Tab::missions);
  const auto save = [&](const std::string& name) {
    settle();
    window->grab().save(QString::fromStdString((std::filesystem::path(folder) / (name + ".png")).string()));
  };
  save("missions-daily");
  click("weeklyTab");
  save("missions-weekly");
  click("howMissionsWorkToggle");
  save("missions-weekly-help");

  // The keys tab's book card, then the shelf at its top and at its end.
  m.lifetimeWritingPresses.set(482'371);
  openTab(Tab::keys);
  save("shelf-card");
  click("toggleShelf");
  save("shelf-top");
  QScrollBar* bar = window->content()->findChild<QScrollArea*>()->verticalScrollBar();
  bar->setValue(bar->maximum());
  save("shelf-end");
}

}  // namespace
}  // namespace tarnwick::progress
