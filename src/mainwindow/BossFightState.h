// BossFightState: what the main window keeps of its own and the steps it
// takes when the model or the window change. The selected tab returns to
// combat on a mode change, a run starting or ending and a new game; a tab
// change is reported to analytics; the window's visibility is reported under
// its own id; an invitation brings the ranks tab forward. The widget
// (mainwindow/views/BossFightView) draws `screen()` and calls the steps.
//
//   BossFightState state(vm, Tab::combat);
//   state.appear();                 // reports visibility, runs the ranks rule
//   state.setOnScreen(false);       // the window was covered or hidden
//   state.screen();                 // Screen::hiddenPlaceholder
#pragma once

#include <optional>
#include <string>

#include "art/layers/Geometry.h"
#include "mainwindow/MainWindowRules.h"
#include "support/Observable.h"
#include "support/Scheduler.h"

namespace tarnwick {
class GameViewModel;
}

namespace tarnwick::mainwindow {

enum class AchievementFilter { all, combat, keyboard };

class BossFightState {
 public:
  BossFightState(GameViewModel& vm, Tab selectedTab);
  ~BossFightState();
  BossFightState(const BossFightState&) = delete;
  BossFightState& operator=(const BossFightState&) = delete;

  GameViewModel& model() const { return vm_; }

  // View state; written by the window's controls and the steps below.
  Observable<Tab> selectedTab;
  Observable<AchievementFilter> achievementFilter{AchievementFilter::all};
  Observable<bool> showingUnlockedAchievements{false};
  Observable<bool> dismissedKeyboardBanner{false};
  bool isOnScreen() const { return isOnScreen_.peek(); }
  const Observable<bool>& onScreen() const { return isOnScreen_; }
  Size shownSize() const { return shownSize_; }
  const std::string& screenID() const { return screenID_; }

  // The content's new size; kept only while on screen, so the hidden
  // placeholder never records its own size.
  void noteContentSize(Size size);
  // The window's visibility changed; reported to the model only on a change.
  void setOnScreen(bool visible);
  // The view entered and left its window.
  void appear();
  void disappear();

  // The screen the router picks now (reads the model under observation).
  Screen screen() const;

  // The victory card's trophies action and the toast's press.
  void showTrophies();
  void pressToast();

 private:
  void applyRanksRule();
  void reportTab();

  GameViewModel& vm_;
  Observable<bool> isOnScreen_{true};
  Size shownSize_{kPanelWidth, kPanelHeight};
  std::string screenID_;
  Tab reportedTab_;
  Subscription tabChanges_, modeChanges_, runChanges_, newGames_, joinCodes_;
};

// The achievement toast's expiry: 4 s after an achievement is shown it is
// cleared, unless a newer one took its place, which gets 4 s of its own. The
// toast's widget calls `follow` with the shown achievement's id (none while
// no toast shows, which cancels the wait).
class AchievementToastExpiry {
 public:
  explicit AchievementToastExpiry(GameViewModel& vm);
  ~AchievementToastExpiry();
  AchievementToastExpiry(const AchievementToastExpiry&) = delete;
  AchievementToastExpiry& operator=(const AchievementToastExpiry&) = delete;

  static constexpr double kShownFor = 4;
  void follow(const std::optional<std::string>& achievementID);

 private:
  GameViewModel& vm_;
  std::optional<std::string> key_;
  DelayedCall expiry_;
};

}  // namespace tarnwick::mainwindow
