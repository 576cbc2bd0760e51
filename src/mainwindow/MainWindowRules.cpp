#include "mainwindow/MainWindowRules.h"

#include <algorithm>
#include <cmath>

#include "classic/ClassicLadder.h"
#include "classic/Weapons.h"
#include "heroes/RoguelikeHero.h"
#include "model/GameViewModel.h"
#include "raid/engine/RoguelikeRun.h"
#include "support/NumberFormat.h"

namespace tarnwick::mainwindow {

std::string_view tabName(Tab tab) {
  switch (tab) {
    case Tab::combat: return "combat";
    case Tab::shop: return "shop";
    case Tab::keys: return "keys";
    case Tab::achievements: return "achievements";
    case Tab::missions: return "missions";
    case Tab::pack: return "pack";
    case Tab::bestiary: return "bestiary";
    case Tab::ranks: return "ranks";
  }
  return "combat";
}

std::string_view screenName(Screen screen) {
  switch (screen) {
    case Screen::hiddenPlaceholder: return "hiddenPlaceholder";
    case Screen::onboarding: return "onboarding";
    case Screen::leaderboardJoin: return "leaderboardJoin";
    case Screen::modePicker: return "modePicker";
    case Screen::raidSetup: return "raidSetup";
    case Screen::classicHeroSetup: return "classicHeroSetup";
    case Screen::runEnd: return "runEnd";
    case Screen::emptyScreen: return "emptyScreen";
    case Screen::victory: return "victory";
    case Screen::mainPanel: return "mainPanel";
  }
  return "mainPanel";
}

RouterInputs routerInputs(const GameViewModel& vm, bool isOnScreen, Tab selectedTab) {
  RouterInputs in;
  in.isOnScreen = isOnScreen;
  in.selectedTab = selectedTab;
  // Nothing else is read while the window is hidden, so a hidden window
  // follows none of the model's changes.
  if (!isOnScreen) return in;
  in.showOnboarding = vm.showOnboarding.get();
  in.isFirstRun = vm.isFirstRun.get();
  in.needsLeaderboardAccount = vm.needsLeaderboardAccount.get();
  in.shouldShowModePicker = vm.shouldShowModePicker();
  in.mode = vm.mode.get();
  in.hasRun = vm.hasRun.get();
  in.needsClassicHeroPick = vm.needsClassicHeroPick();
  in.runPhase = vm.runPhase.get();
  in.hasActiveRun = vm.activeRun() != nullptr;
  in.isComplete = vm.isComplete.get();
  return in;
}

Screen routeScreen(const RouterInputs& in) {
  if (!in.isOnScreen) return Screen::hiddenPlaceholder;
  if (in.showOnboarding && !in.isFirstRun) return Screen::onboarding;
  if (in.needsLeaderboardAccount) return Screen::leaderboardJoin;
  if (in.shouldShowModePicker) return Screen::modePicker;
  if (in.mode == GameMode::roguelike && !in.hasRun) return Screen::raidSetup;
  if (in.needsClassicHeroPick) return Screen::classicHeroSetup;
  if (in.mode == GameMode::roguelike && in.runPhase == RoguelikeRun::Phase::cleared)
    return in.hasActiveRun ? Screen::runEnd : Screen::emptyScreen;
  if (in.mode == GameMode::free && in.isComplete && in.selectedTab == Tab::combat) return Screen::victory;
  return Screen::mainPanel;
}

std::vector<TabButton> tabBarButtons(bool isRaidRunActive, bool hasPreferences) {
  std::vector<TabButton> buttons{{"Battle", "sword.fill", Tab::combat}};
  if (isRaidRunActive)
    buttons.push_back({"Hero", "person.fill", Tab::pack});
  else
    buttons.push_back({"Shop", "hammer.fill", Tab::shop});
  buttons.push_back({"Bestiary", "book.closed.fill", Tab::bestiary});
  buttons.push_back({"Keys", "chart.bar.fill", Tab::keys});
  if (!isRaidRunActive) buttons.push_back({"Missions", "scroll.fill", Tab::missions});
  if (hasPreferences) buttons.push_back({"Ranks", "trophy.fill", Tab::ranks});
  return buttons;
}

std::string tabAccessibilityValue(Tab tab, int missionsReady) {
  if (tab != Tab::missions || missionsReady <= 0) return {};
  return std::to_string(missionsReady) + " rewards ready";
}

bool tabShowsBadge(Tab tab, bool workspacesOn, bool hasUnseenRecap, int missionsReady) {
  if (tab == Tab::ranks) return workspacesOn && hasUnseenRecap;
  if (tab == Tab::missions) return missionsReady > 0;
  return false;
}

TabContent tabContent(bool isRaidRunActive, Tab tab) {
  switch (tab) {
    case Tab::combat: return isRaidRunActive ? TabContent::raidStage : TabContent::battlefield;
    case Tab::shop: return isRaidRunActive ? TabContent::raidStage : TabContent::blacksmith;
    case Tab::keys: return TabContent::keyStats;
    case Tab::achievements: return TabContent::trophies;
    case Tab::missions: return isRaidRunActive ? TabContent::raidStage : TabContent::missions;
    case Tab::pack: return isRaidRunActive ? TabContent::runPack : TabContent::trophies;
    case Tab::bestiary: return TabContent::bestiary;
    case Tab::ranks: return TabContent::leaderboard;
  }
  return TabContent::battlefield;
}

bool footerHidden(bool isRaidRunActive, Tab tab, std::optional<RoguelikeRun::Phase> phase) {
  if (!isRaidRunActive || !phase) return false;
  bool stageTab = tab == Tab::combat || tab == Tab::shop || tab == Tab::missions;
  bool choosing = *phase == RoguelikeRun::Phase::choosingRealm || *phase == RoguelikeRun::Phase::choosingFoe ||
                  *phase == RoguelikeRun::Phase::looting;
  return stageTab && choosing;
}

bool ranksRuleApplies(bool workspacesOn, bool hasPendingJoinCode, bool isFirstRun, bool firstKillPending) {
  return workspacesOn && hasPendingJoinCode && !isFirstRun && !firstKillPending;
}

double windowCornerRadius(bool windowIsTransparent, std::optional<bool> hasCompositingManager) {
  return windowIsTransparent && hasCompositingManager.value_or(true) ? kWindowCornerRadius : 0;
}

double panelHeight(GameMode mode, bool hasUnreadDefeats) {
  return hasUnreadDefeats && mode != GameMode::roguelike ? kPanelHeightWithRecap : kPanelHeight;
}

double footerHeight(bool isRaidRunActive) { return isRaidRunActive ? 64 : 42; }

bool keyboardBannerShows(bool hasKeyboardAccess, bool dismissed, bool isFirstRun) {
  return !hasKeyboardAccess && !dismissed && !isFirstRun;
}

bool recapShows(GameMode mode, bool hasUnreadDefeats) { return mode == GameMode::free && hasUnreadDefeats; }

KeyboardButtonLook keyboardButtonLook(bool hasKeyboardAccess, bool hasVerifiedBackgroundInput) {
  KeyboardButtonLook look;
  look.symbol = hasKeyboardAccess ? "keyboard.badge.eye" : "keyboard.badge.ellipsis";
  look.gold = !hasKeyboardAccess;
  look.accessibilityLabel =
      hasKeyboardAccess ? "Keyboard setup and background typing test" : "Set up keyboard access";
  look.help = hasVerifiedBackgroundInput ? "Background typing verified. Open keyboard setup."
                                         : "Open keyboard setup and test background typing.";
  return look;
}

std::string recapTitle(std::span<const BossDefeatNotice> notices) {
  if (notices.empty()) return {};
  if (notices.size() == 1) return notices.back().name + " defeated!";
  return std::to_string(notices.size()) + " bosses defeated!";
}

std::string recapSubtitle(std::span<const BossDefeatNotice> notices) {
  if (notices.empty()) return {};
  std::int64_t gold = 0;
  for (const BossDefeatNotice& notice : notices) gold += notice.gold;
  const BossDefeatNotice& latest = notices.back();
  std::string text = "+" + std::to_string(gold) + " gold · ";
  if (latest.level == kClassicLastLevel)
    text += "Rush complete!";
  else
    text += "Latest: Level " + std::to_string(latest.level);
  return text;
}

std::string footerHeroName(std::string_view heroID, bool isTest) {
  std::string name = RoguelikeHero::lookup(heroID).name;
  if (isTest) name += " · TEST";
  return name;
}

std::string equippedWeaponName(std::span<const Weapon> weapons, std::string_view equippedID) {
  for (const Weapon& weapon : weapons)
    if (weapon.id == equippedID) return weapon.name;
  return Weapon::catalog().front().name;
}

std::string damageText(double damage) { return formatCompactNumber(damage); }

std::array<Point, 17> battleSwordOutline(const Rect& rect) {
  static constexpr std::array<Point, 17> kUnit{{{0.50, 0.02},
                                                {0.62, 0.18},
                                                {0.62, 0.62},
                                                {0.76, 0.62},
                                                {0.76, 0.72},
                                                {0.56, 0.72},
                                                {0.56, 0.88},
                                                {0.60, 0.91},
                                                {0.60, 0.98},
                                                {0.40, 0.98},
                                                {0.40, 0.91},
                                                {0.44, 0.88},
                                                {0.44, 0.72},
                                                {0.24, 0.72},
                                                {0.24, 0.62},
                                                {0.38, 0.62},
                                                {0.38, 0.18}}};
  const double c = std::cos(M_PI / 4);
  const double s = std::sin(M_PI / 4);
  std::array<Point, 17> turned{};
  double minX = INFINITY, maxX = -INFINITY, minY = INFINITY, maxY = -INFINITY;
  for (std::size_t i = 0; i < kUnit.size(); ++i) {
    double x = kUnit[i].x - 0.5;
    double y = kUnit[i].y - 0.5;
    double tx = x * c - y * s;
    double ty = x * s + y * c;
    turned[i] = {tx, ty};
    minX = std::min(minX, tx);
    maxX = std::max(maxX, tx);
    minY = std::min(minY, ty);
    maxY = std::max(maxY, ty);
  }
  double boxSide = std::max(maxX - minX, maxY - minY);
  double scale = boxSide > 0 ? std::min(rect.width, rect.height) / boxSide : 0;
  double centreX = (minX + maxX) / 2;
  double centreY = (minY + maxY) / 2;
  double midX = rect.x + rect.width / 2;
  double midY = rect.y + rect.height / 2;
  for (Point& p : turned) p = {midX + (p.x - centreX) * scale, midY + (p.y - centreY) * scale};
  return turned;
}

}  // namespace tarnwick::mainwindow
