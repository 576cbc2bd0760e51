#include "mainwindow/BossFightState.h"

#include "leaderboard/LeaderboardGroups.h"
#include "model/GameViewModel.h"
#include "server/FeatureFlags.h"
#include "support/Analytics.h"
#include "support/Random.h"
#include "support/WindowVisibility.h"

namespace tarnwick::mainwindow {

BossFightState::BossFightState(GameViewModel& vm, Tab first)
    : selectedTab(first), vm_(vm), screenID_(randomUUID()), reportedTab_(first) {
  tabChanges_ = selectedTab.observe([this] { reportTab(); });
  modeChanges_ = vm_.mode.observe([this] { selectedTab.set(Tab::combat); });
  runChanges_ = vm_.hasRun.observe([this] { selectedTab.set(Tab::combat); });
  newGames_ = vm_.newGameCount.observe([this] {
    selectedTab.set(Tab::combat);
    achievementFilter.set(AchievementFilter::all);
    showingUnlockedAchievements.set(false);
  });
  if (vm_.leaderboardGroups)
    joinCodes_ = vm_.leaderboardGroups->pendingJoinCode.observe([this] {
      if (vm_.leaderboardGroups->pendingJoinCode.peek()) applyRanksRule();
    });
}

BossFightState::~BossFightState() = default;

void BossFightState::noteContentSize(Size size) {
  if (isOnScreen_.peek()) shownSize_ = size;
}

void BossFightState::setOnScreen(bool visible) {
  if (visible == isOnScreen_.peek()) return;
  isOnScreen_.set(visible);
  vm_.setOnScreen(noteWindowVisibility(screenID_, visible));
}

void BossFightState::appear() {
  vm_.setOnScreen(noteWindowVisibility(screenID_, isOnScreen_.peek()));
  applyRanksRule();
}

void BossFightState::disappear() { vm_.setOnScreen(noteWindowVisibility(screenID_, false)); }

Screen BossFightState::screen() const {
  return routeScreen(routerInputs(vm_, isOnScreen_.get(), selectedTab.get()));
}

void BossFightState::showTrophies() { selectedTab.set(Tab::achievements); }

void BossFightState::pressToast() {
  selectedTab.set(Tab::achievements);
  vm_.latestAchievement.set(std::nullopt);
}

void BossFightState::applyRanksRule() {
  bool workspaces = vm_.featureFlags && vm_.featureFlags->isOn(FeatureFlag::workspaces);
  bool pending = vm_.leaderboardGroups && vm_.leaderboardGroups->pendingJoinCode.peek().has_value();
  if (ranksRuleApplies(workspaces, pending, vm_.isFirstRun.peek(), vm_.firstKillPending.peek()))
    selectedTab.set(Tab::ranks);
}

void BossFightState::reportTab() {
  Tab tab = selectedTab.peek();
  if (tab == reportedTab_) return;
  reportedTab_ = tab;
  if (Analytics::isEnabled()) Analytics::capture("tab_viewed", {{"tab", std::string(tabName(tab))}});
}

AchievementToastExpiry::AchievementToastExpiry(GameViewModel& vm) : vm_(vm) {}

AchievementToastExpiry::~AchievementToastExpiry() { expiry_.cancel(); }

void AchievementToastExpiry::follow(const std::optional<std::string>& achievementID) {
  if (achievementID == key_) return;
  expiry_.cancel();
  key_ = achievementID;
  if (!key_) return;
  expiry_ = vm_.scheduler().postAfter(kShownFor, [this, id = *key_] {
    const auto& shown = vm_.latestAchievement.peek();
    if (shown && shown->id == id) vm_.latestAchievement.set(std::nullopt);
  });
}

}  // namespace tarnwick::mainwindow
