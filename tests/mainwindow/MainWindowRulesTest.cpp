// The main window's rules as plain functions: the router's order, the tab
// tables, the footer and ranks rules, the panel height, the recap and footer
// texts, the badges and the battle sword's outline.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "classic/Weapons.h"
#include "mainwindow/MainWindowRules.h"
#include "raid/engine/RoguelikeRun.h"

namespace tarnwick::mainwindow {
namespace {

using Phase = RoguelikeRun::Phase;

RouterInputs classicPanel() { return RouterInputs{}; }
RouterInputs raidRun(Phase phase) {
  RouterInputs in;
  in.mode = GameMode::roguelike;
  in.hasRun = true;
  in.runPhase = phase;
  in.hasActiveRun = true;
  return in;
}

TEST(MainWindowRouter, TheFirstMatchingRuleDecides) {
  struct Case {
    const char* what;
    RouterInputs in;
    Screen expected;
  };
  std::vector<Case> cases;
  auto add = [&](const char* what, RouterInputs in, Screen s) { cases.push_back({what, in, s}); };

  RouterInputs in = classicPanel();
  add("classic play", in, Screen::mainPanel);

  in = classicPanel();
  in.isOnScreen = false;
  in.showOnboarding = true;
  add("hidden wins over everything", in, Screen::hiddenPlaceholder);

  in = classicPanel();
  in.showOnboarding = true;
  in.needsLeaderboardAccount = true;
  add("onboarding", in, Screen::onboarding);

  in.isFirstRun = true;
  add("onboarding skipped in the first run", in, Screen::leaderboardJoin);

  in = classicPanel();
  in.needsLeaderboardAccount = true;
  in.shouldShowModePicker = true;
  add("join screen over the mode picker", in, Screen::leaderboardJoin);

  in = classicPanel();
  in.shouldShowModePicker = true;
  in.mode = GameMode::roguelike;
  in.needsClassicHeroPick = true;
  add("mode picker over the setups", in, Screen::modePicker);

  in = classicPanel();
  in.mode = GameMode::roguelike;
  add("raid mode without a run", in, Screen::raidSetup);

  in = classicPanel();
  in.needsClassicHeroPick = true;
  add("classic hero setup", in, Screen::classicHeroSetup);

  add("a cleared run", raidRun(Phase::cleared), Screen::runEnd);
  in = raidRun(Phase::cleared);
  in.hasActiveRun = false;
  add("a cleared run not yet published", in, Screen::emptyScreen);
  add("a dead run stays on the panel", raidRun(Phase::dead), Screen::mainPanel);
  add("a raid fight", raidRun(Phase::fighting), Screen::mainPanel);

  in = classicPanel();
  in.isComplete = true;
  add("a won rush on combat", in, Screen::victory);
  in.selectedTab = Tab::achievements;
  add("a won rush elsewhere", in, Screen::mainPanel);
  in = raidRun(Phase::fighting);
  in.isComplete = true;
  add("a won rush does not cover a raid", in, Screen::mainPanel);

  for (const Case& c : cases) EXPECT_EQ(screenName(routeScreen(c.in)), screenName(c.expected)) << c.what;
}

TEST(MainWindowTabBar, HoldsExactlyTheButtonsOfEachMode) {
  auto tabs = [](bool raid, bool store) {
    std::vector<std::string> out;
    for (const TabButton& b : tabBarButtons(raid, store)) out.push_back(std::string(b.title) + "/" + std::string(tabName(b.tab)));
    return out;
  };
  EXPECT_EQ(tabs(false, true), (std::vector<std::string>{"Battle/combat", "Shop/shop", "Bestiary/bestiary", "Keys/keys",
                                                         "Missions/missions", "Ranks/ranks"}));
  EXPECT_EQ(tabs(true, true),
            (std::vector<std::string>{"Battle/combat", "Hero/pack", "Bestiary/bestiary", "Keys/keys", "Ranks/ranks"}));
  EXPECT_EQ(tabs(false, false).size(), 5u);  // no store, no Ranks
  EXPECT_EQ(tabBarButtons(true, false).back().symbol, "chart.bar.fill");
}

TEST(MainWindowTabBar, MissionsValueAndBadges) {
  EXPECT_EQ(tabAccessibilityValue(Tab::missions, 3), "3 rewards ready");
  EXPECT_EQ(tabAccessibilityValue(Tab::missions, 0), "");
  EXPECT_EQ(tabAccessibilityValue(Tab::shop, 3), "");

  EXPECT_TRUE(tabShowsBadge(Tab::missions, false, false, 1));
  EXPECT_FALSE(tabShowsBadge(Tab::missions, true, true, 0));  // the last reward claimed
  EXPECT_TRUE(tabShowsBadge(Tab::ranks, true, true, 0));
  EXPECT_FALSE(tabShowsBadge(Tab::ranks, false, true, 5));  // "workspaces" off
  EXPECT_FALSE(tabShowsBadge(Tab::ranks, true, false, 5));
  EXPECT_FALSE(tabShowsBadge(Tab::combat, true, true, 5));
}

TEST(MainWindowTabContent, RaidTabsShowTheStageAndThePack) {
  EXPECT_EQ(tabContent(true, Tab::combat), TabContent::raidStage);
  EXPECT_EQ(tabContent(true, Tab::shop), TabContent::raidStage);
  EXPECT_EQ(tabContent(true, Tab::missions), TabContent::raidStage);
  EXPECT_EQ(tabContent(true, Tab::pack), TabContent::runPack);
  EXPECT_EQ(tabContent(false, Tab::pack), TabContent::trophies);
  EXPECT_EQ(tabContent(false, Tab::combat), TabContent::battlefield);
  EXPECT_EQ(tabContent(false, Tab::shop), TabContent::blacksmith);
  EXPECT_EQ(tabContent(false, Tab::missions), TabContent::missions);
  for (bool raid : {false, true}) {
    EXPECT_EQ(tabContent(raid, Tab::keys), TabContent::keyStats);
    EXPECT_EQ(tabContent(raid, Tab::achievements), TabContent::trophies);
    EXPECT_EQ(tabContent(raid, Tab::bestiary), TabContent::bestiary);
    EXPECT_EQ(tabContent(raid, Tab::ranks), TabContent::leaderboard);
  }
}

TEST(MainWindowFooter, HidesOnlyInRaidStageTabsWhileChoosing) {
  for (Tab tab : {Tab::combat, Tab::shop, Tab::missions})
    for (Phase phase : {Phase::choosingRealm, Phase::choosingFoe, Phase::looting}) {
      EXPECT_TRUE(footerHidden(true, tab, phase));
      EXPECT_FALSE(footerHidden(false, tab, phase));
    }
  for (Phase phase : {Phase::fighting, Phase::dead, Phase::cleared}) EXPECT_FALSE(footerHidden(true, Tab::combat, phase));
  EXPECT_FALSE(footerHidden(true, Tab::combat, std::nullopt));
  EXPECT_FALSE(footerHidden(true, Tab::keys, Phase::looting));
  EXPECT_EQ(footerHeight(true), 64);
  EXPECT_EQ(footerHeight(false), 42);
}

TEST(MainWindowRules, RanksPanelHeightAndBanner) {
  EXPECT_TRUE(ranksRuleApplies(true, true, false, false));
  EXPECT_FALSE(ranksRuleApplies(false, true, false, false));
  EXPECT_FALSE(ranksRuleApplies(true, false, false, false));
  EXPECT_FALSE(ranksRuleApplies(true, true, true, false));
  EXPECT_FALSE(ranksRuleApplies(true, true, false, true));

  EXPECT_EQ(panelHeight(GameMode::free, true), 710);
  EXPECT_EQ(panelHeight(GameMode::free, false), 656);
  EXPECT_EQ(panelHeight(GameMode::roguelike, true), 656);  // leftover notices in raid mode
  EXPECT_TRUE(recapShows(GameMode::free, true));
  EXPECT_FALSE(recapShows(GameMode::roguelike, true));

  EXPECT_TRUE(keyboardBannerShows(false, false, false));
  EXPECT_FALSE(keyboardBannerShows(false, false, true));
  EXPECT_FALSE(keyboardBannerShows(false, true, false));
  EXPECT_FALSE(keyboardBannerShows(true, false, false));

  auto withAccess = keyboardButtonLook(true, true);
  EXPECT_EQ(withAccess.symbol, "keyboard.badge.eye");
  EXPECT_FALSE(withAccess.gold);
  EXPECT_EQ(withAccess.help, "Background typing verified. Open keyboard setup.");
  auto without = keyboardButtonLook(false, false);
  EXPECT_EQ(without.accessibilityLabel, "Set up keyboard access");
  EXPECT_EQ(without.help, "Open keyboard setup and test background typing.");
}

TEST(MainWindowRecap, TitlesAndSubtitles) {
  std::vector<BossDefeatNotice> three{{11, "Ogre", 165}, {12, "Troll", 180}, {20, "Wyrm", 600}};
  EXPECT_EQ(recapTitle(three), "3 bosses defeated!");
  EXPECT_EQ(recapSubtitle(three), "+945 gold · Latest: Level 20");

  std::vector<BossDefeatNotice> one{{7, "Ogre", 105}};
  EXPECT_EQ(recapTitle(one), "Ogre defeated!");
  EXPECT_EQ(recapSubtitle(one), "+105 gold · Latest: Level 7");

  std::vector<BossDefeatNotice> last{{98, "Lich", 1470}, {99, "Dread King", 2970}};
  EXPECT_EQ(recapSubtitle(last), "+4440 gold · Rush complete!");
  EXPECT_EQ(recapTitle({}), "");
}

TEST(MainWindowFooter, Texts) {
  EXPECT_EQ(footerHeroName("no-such-hero", false), "Knight");
  EXPECT_EQ(footerHeroName("wizard", true).ends_with(" · TEST"), true);

  std::vector<Weapon> weapons(Weapon::catalog().begin(), Weapon::catalog().end());
  EXPECT_EQ(equippedWeaponName(weapons, weapons.at(2).id), weapons.at(2).name);
  EXPECT_EQ(equippedWeaponName(weapons, "missing"), "Gutter Dagger");
  EXPECT_EQ(equippedWeaponName({}, "anything"), "Gutter Dagger");

  EXPECT_EQ(damageText(12345), "12.3K");
  EXPECT_EQ(damageText(NAN), "0");
  EXPECT_EQ(damageText(INFINITY), "0");
}

TEST(BattleSwordIcon, TipOnTheCornerPommelOnTheEdges) {
  auto square = battleSwordOutline({0, 0, 20, 20});
  EXPECT_NEAR(square[0].x, 20, 1e-9);
  EXPECT_NEAR(square[0].y, 0, 1e-9);
  double minX = 99, maxY = -99;
  for (const Point& p : square) {
    minX = std::min(minX, p.x);
    maxY = std::max(maxY, p.y);
    EXPECT_GE(p.x, -1e-9);
    EXPECT_LE(p.y, 20 + 1e-9);
  }
  EXPECT_NEAR(minX, 0, 1e-9);
  EXPECT_NEAR(maxY, 20, 1e-9);

  // A wide box keeps the proportions and centres the sword: margins left and right.
  auto wide = battleSwordOutline({0, 0, 40, 20});
  for (std::size_t i = 0; i < wide.size(); ++i) {
    EXPECT_NEAR(wide[i].x, square[i].x + 10, 1e-9);
    EXPECT_NEAR(wide[i].y, square[i].y, 1e-9);
  }
}

}  // namespace
// Rounded only where the corners can show through: a transparent window on
// a desktop with a compositing manager, or one that cannot be asked (a
// Wayland desktop always composites).
TEST(MainWindowRulesTest, TheWindowIsSquareWithoutACompositingManager) {
  struct Case {
    bool transparent;
    std::optional<bool> compositing;
    double radius;
  };
  for (const Case c : {Case{true, true, kWindowCornerRadius}, Case{true, std::nullopt, kWindowCornerRadius},
                       Case{true, false, 0}, Case{false, true, 0}, Case{false, false, 0}, Case{false, std::nullopt, 0}})
    EXPECT_EQ(windowCornerRadius(c.transparent, c.compositing), c.radius)
        << "transparent " << c.transparent << ", compositing " << (c.compositing ? int(*c.compositing) : -1);
}

}  // namespace tarnwick::mainwindow
