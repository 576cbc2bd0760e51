// The main window's own state over a model in virtual time: the tab resets,
// "tab_viewed", the window's visibility, the ranks rule, the router reading
// the model and the achievement toast's expiry.

#include <gtest/gtest.h>

#include "leaderboard/LeaderboardGroups.h"
#include "mainwindow/BossFightState.h"
#include "model/ModelFixture.h"
#include "model/RaidRuns.h"
#include "server/FeatureFlags.h"
#include "support/WindowVisibility.h"

namespace tarnwick::mainwindow {
namespace {

class BossFightStateTest : public testing_model::ModelTest {
 protected:
  void SetUp() override {
    testing_model::ModelTest::SetUp();
    resetWindowVisibilityForTesting();
  }
  void TearDown() override {
    state.reset();
    resetWindowVisibilityForTesting();
    testing_model::ModelTest::TearDown();
  }
  BossFightState& open(GameViewModel& m, Tab first = Tab::combat) {
    state = std::make_unique<BossFightState>(m, first);
    state->appear();
    return *state;
  }
  std::vector<std::string> viewedTabs() const {
    std::vector<std::string> tabs;
    for (const auto& call : analytics->calls())
      if (call.name == "tab_viewed") tabs.push_back(call.properties->value("tab", ""));
    return tabs;
  }
  void workspaces(GameViewModel& m, bool on) { m.featureFlags->values.set({{"workspaces", FlagValue(on)}}); }

  std::unique_ptr<BossFightState> state;
};

TEST_F(BossFightStateTest, TabViewedOncePerChangeAndNeverWithAnalyticsOff) {
  GameViewModel& m = build();
  BossFightState& s = open(m);
  s.selectedTab.set(Tab::keys);
  s.selectedTab.set(Tab::keys);
  s.selectedTab.set(Tab::shop);
  EXPECT_EQ(viewedTabs(), (std::vector<std::string>{"keys", "shop"}));

  Analytics::setEnabled(false);
  s.selectedTab.set(Tab::bestiary);
  EXPECT_EQ(viewedTabs().size(), 2u);
}

TEST_F(BossFightStateTest, ModeRunAndNewGameReturnToCombat) {
  GameViewModel& m = build();
  BossFightState& s = open(m, Tab::shop);
  m.mode.set(GameMode::roguelike);
  EXPECT_EQ(s.selectedTab.peek(), Tab::combat);

  s.selectedTab.set(Tab::shop);
  m.hasRun.set(true);  // a run starting on the shop tab
  EXPECT_EQ(s.selectedTab.peek(), Tab::combat);
  s.selectedTab.set(Tab::keys);
  m.hasRun.set(false);  // and ending
  EXPECT_EQ(s.selectedTab.peek(), Tab::combat);

  s.selectedTab.set(Tab::achievements);
  s.achievementFilter.set(AchievementFilter::keyboard);
  s.showingUnlockedAchievements.set(true);
  m.newGameCount.set(m.newGameCount.peek() + 1);
  EXPECT_EQ(s.selectedTab.peek(), Tab::combat);
  EXPECT_EQ(s.achievementFilter.peek(), AchievementFilter::all);
  EXPECT_FALSE(s.showingUnlockedAchievements.peek());
}

TEST_F(BossFightStateTest, HidingReportsOffScreenAndShowingReleasesAHeldBackPublication) {
  store.setString("Mirefold.mode", "roguelike");
  GameViewModel& m = build();
  m.runStorage = testing_model::fightingRun();
  BossFightState& s = open(m);
  s.noteContentSize({480, 710});
  m.runChanged();  // published at once

  s.setOnScreen(false);
  EXPECT_FALSE(m.isOnScreen());
  EXPECT_EQ(s.screen(), Screen::hiddenPlaceholder);
  s.noteContentSize({0, 0});  // the placeholder's own size is not kept
  EXPECT_EQ(s.shownSize(), (Size{480, 710}));

  const auto revision = m.runRevision.peek();
  clock.advance(3);
  m.runChanged();  // owed while no window shows
  clock.advance(10);
  EXPECT_EQ(m.runRevision.peek(), revision);
  s.setOnScreen(true);
  EXPECT_TRUE(m.isOnScreen());
  EXPECT_EQ(m.runRevision.peek(), revision + 1);

  s.disappear();
  EXPECT_FALSE(m.isOnScreen());
}

TEST_F(BossFightStateTest, TwoWindowsKeepTheModelOnScreenWhileEitherShows) {
  GameViewModel& m = build();
  BossFightState first(m, Tab::combat);
  BossFightState second(m, Tab::combat);
  first.appear();
  second.appear();
  first.setOnScreen(false);
  EXPECT_TRUE(m.isOnScreen());
  second.setOnScreen(false);
  EXPECT_FALSE(m.isOnScreen());
}

TEST_F(BossFightStateTest, APendingInvitationOpensRanksOutsideTheFirstRunAndTheFirstKillCard) {
  GameViewModel& m = build();
  m.isFirstRun.set(false);
  m.firstKillPending.set(false);
  workspaces(m, true);
  m.leaderboardGroups->pendingJoinCode.set("K7M2QX9P");
  EXPECT_EQ(open(m).selectedTab.peek(), Tab::ranks);  // on appear

  BossFightState& s = open(m);
  EXPECT_EQ(s.selectedTab.peek(), Tab::ranks);
  s.selectedTab.set(Tab::keys);
  m.leaderboardGroups->pendingJoinCode.set(std::nullopt);
  EXPECT_EQ(s.selectedTab.peek(), Tab::keys);
  m.leaderboardGroups->pendingJoinCode.set("AAAA2222");  // arrives while open
  EXPECT_EQ(s.selectedTab.peek(), Tab::ranks);

  struct Case {
    const char* what;
    bool firstRun, firstKill, flagOn;
  };
  for (Case c : {Case{"first run", true, false, true}, Case{"first-kill card", false, true, true},
                 Case{"flag off", false, false, false}}) {
    m.leaderboardGroups->pendingJoinCode.set(std::nullopt);
    m.isFirstRun.set(c.firstRun);
    m.firstKillPending.set(c.firstKill);
    workspaces(m, c.flagOn);
    BossFightState& other = open(m, Tab::keys);
    m.leaderboardGroups->pendingJoinCode.set("BBBB3333");
    EXPECT_EQ(other.selectedTab.peek(), Tab::keys) << c.what;
  }
  // A flag that is not the Boolean true counts as off.
  m.isFirstRun.set(false);
  m.firstKillPending.set(false);
  m.featureFlags->values.set({{"workspaces", FlagValue(1.0)}});
  EXPECT_EQ(open(m, Tab::keys).selectedTab.peek(), Tab::keys);
}

TEST_F(BossFightStateTest, TheRouterReadsTheModel) {
  GameViewModel& m = build();
  m.needsModeSelection.set(false);
  BossFightState& s = open(m);
  m.isFirstRun.set(true);
  m.showOnboarding.set(true);
  EXPECT_NE(s.screen(), Screen::onboarding);
  m.isFirstRun.set(false);
  EXPECT_EQ(s.screen(), Screen::onboarding);
  m.showOnboarding.set(false);

  m.needsModeSelection.set(true);
  EXPECT_EQ(s.screen(), Screen::modePicker);
  m.needsModeSelection.set(false);

  m.isComplete.set(true);
  ASSERT_EQ(screenName(s.screen()), "victory");
  s.showTrophies();
  EXPECT_EQ(s.selectedTab.peek(), Tab::achievements);
  EXPECT_EQ(s.screen(), Screen::mainPanel);
}

TEST_F(BossFightStateTest, TheToastLeavesAfterFourSecondsAndANewOneGetsItsOwn) {
  GameViewModel& m = build();
  BossFightState& s = open(m);
  AchievementToastExpiry expiry(m);
  const Achievement& first = Achievement::catalog()[0];
  const Achievement& second = Achievement::catalog()[1];

  m.latestAchievement.set(first);
  expiry.follow(first.id);
  clock.advance(3);
  m.latestAchievement.set(second);
  expiry.follow(second.id);
  clock.advance(1.5);  // the first one's 4 s are up: the second stays
  EXPECT_EQ(m.latestAchievement.peek(), second);
  clock.advance(2.4);
  EXPECT_TRUE(m.latestAchievement.peek().has_value());
  clock.advance(0.1);
  EXPECT_FALSE(m.latestAchievement.peek().has_value());

  m.latestAchievement.set(first);
  expiry.follow(first.id);
  s.pressToast();
  EXPECT_EQ(s.selectedTab.peek(), Tab::achievements);
  EXPECT_FALSE(m.latestAchievement.peek().has_value());
  expiry.follow(std::nullopt);
  m.latestAchievement.set(second);  // shown later, without a toast on screen yet
  clock.advance(10);
  EXPECT_TRUE(m.latestAchievement.peek().has_value());
}

}  // namespace
}  // namespace tarnwick::mainwindow
