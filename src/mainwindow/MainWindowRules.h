// The main window's rules: which screen fills the window, which tab buttons
// the bar holds, what each tab shows, when the footer hides, the panel's
// height and the texts of the recap, the tab badges and the footer. Plain
// functions of model values; the widgets in mainwindow/views/ only lay them
// out.
//
//   auto screen = mainwindow::routeScreen(mainwindow::routerInputs(vm, onScreen, tab));
//   for (const auto& button : mainwindow::tabBarButtons(raidActive, hasStore)) ...
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "art/layers/Geometry.h"
#include "model/ModelRecords.h"
#include "raid/engine/RunPhase.h"
#include "raid/engine/RunValues.h"

namespace tarnwick {
class GameViewModel;
struct Weapon;
}  // namespace tarnwick

namespace tarnwick::mainwindow {

using layers::Point;
using layers::Rect;
using layers::Size;

// The window's tabs, in their fixed order. A tab's text form (analytics'
// "tab") is its case name.
enum class Tab { combat, shop, keys, achievements, missions, pack, bestiary, ranks };
std::string_view tabName(Tab tab);

// The whole-window screens the router chooses from.
enum class Screen {
  hiddenPlaceholder,  // the window is not on screen: a clear box of the last size
  onboarding,
  leaderboardJoin,
  modePicker,
  raidSetup,
  classicHeroSetup,
  runEnd,       // a cleared raid run, in the card frame
  emptyScreen,  // a cleared raid run whose run is not published yet
  victory,      // a won classic rush, on the combat tab only
  mainPanel,
};
std::string_view screenName(Screen screen);

// What the router reads, as plain values.
struct RouterInputs {
  bool isOnScreen = true;
  bool showOnboarding = false;
  bool isFirstRun = false;
  bool needsLeaderboardAccount = false;
  bool shouldShowModePicker = false;
  GameMode mode = GameMode::free;
  bool hasRun = false;
  bool needsClassicHeroPick = false;
  std::optional<RunPhase> runPhase;
  bool hasActiveRun = false;
  bool isComplete = false;
  Tab selectedTab = Tab::combat;
};
RouterInputs routerInputs(const GameViewModel& vm, bool isOnScreen, Tab selectedTab);

// The first of the nine rules that matches decides the screen.
Screen routeScreen(const RouterInputs& in);

// --- tab bar

struct TabButton {
  std::string_view title;
  std::string_view symbol;
  Tab tab;
  friend bool operator==(const TabButton&, const TabButton&) = default;
};
// The bar's buttons in order: Battle, Shop or Hero, Bestiary, Keys, Missions
// outside raid runs, Ranks when the model has a preferences store.
std::vector<TabButton> tabBarButtons(bool isRaidRunActive, bool hasPreferences);

// The missions button's accessibility value: "<n> rewards ready", empty for none.
std::string tabAccessibilityValue(Tab tab, int missionsReady);

// The attention badge: ranks with "workspaces" on and an unseen recap,
// missions with rewards ready, no other tab.
bool tabShowsBadge(Tab tab, bool workspacesOn, bool hasUnseenRecap, int missionsReady);

// --- tab content

enum class TabContent {
  raidStage,
  battlefield,
  blacksmith,
  keyStats,
  trophies,
  missions,
  runPack,
  bestiary,
  leaderboard,
};
TabContent tabContent(bool isRaidRunActive, Tab tab);

// The footer hides only in a raid run, on a tab that shows the raid stage,
// while a realm or foe is being chosen or loot decided.
bool footerHidden(bool isRaidRunActive, Tab tab, std::optional<RunPhase> phase);

// The ranks tab comes forward for a pending invitation while "workspaces" is
// on, outside the first run and the first-kill card.
bool ranksRuleApplies(bool workspacesOn, bool hasPendingJoinCode, bool isFirstRun, bool firstKillPending);

// --- main panel

// The window's corners are rounded only where what lies outside them can show
// through: a window made transparent, on a desktop with a compositing manager
// (unknown counts as one: a Wayland desktop always composites). Elsewhere the
// corners would show the window's own background as light wedges, so the
// window is drawn square.
inline constexpr double kWindowCornerRadius = 14;
double windowCornerRadius(bool windowIsTransparent, std::optional<bool> hasCompositingManager);

inline constexpr double kPanelWidth = 480;
inline constexpr double kPanelHeight = 656;
inline constexpr double kPanelHeightWithRecap = 710;
double panelHeight(GameMode mode, bool hasUnreadDefeats);
double footerHeight(bool isRaidRunActive);

// Whether the keyboard banner shows.
bool keyboardBannerShows(bool hasKeyboardAccess, bool dismissed, bool isFirstRun);
// The recap shows only in classic mode with unread defeats.
bool recapShows(GameMode mode, bool hasUnreadDefeats);

// --- header

struct KeyboardButtonLook {
  std::string_view symbol;
  bool gold = false;  // muted grey with access
  std::string_view accessibilityLabel;
  std::string_view help;
};
KeyboardButtonLook keyboardButtonLook(bool hasKeyboardAccess, bool hasVerifiedBackgroundInput);

// --- recap

// "<name> defeated!" for one notice, "<n> bosses defeated!" for more.
std::string recapTitle(std::span<const BossDefeatNotice> notices);
// "+<G> gold · Latest: Level <L>", or "… · Rush complete!" after level 99.
std::string recapSubtitle(std::span<const BossDefeatNotice> notices);

// --- footer

// The roster name of `heroID` (the knight's for an unknown id), with
// " · TEST" for a test run.
std::string footerHeroName(std::string_view heroID, bool isTest);
// The equipped weapon's name, or the catalogue's first weapon's.
std::string equippedWeaponName(std::span<const Weapon> weapons, std::string_view equippedID);
// The damage number of the bolt line: the short compact form, "0" when not finite.
std::string damageText(double damage);

// --- battle sword icon

// The 17-point sword outline turned 45° clockwise and fitted to the shorter
// side of `rect`, centred.
std::array<Point, 17> battleSwordOutline(const Rect& rect);

}  // namespace tarnwick::mainwindow
