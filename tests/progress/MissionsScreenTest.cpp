// What the Missions tab shows for a board: the period tabs and their badges,
// the summary, the cards in their groups and the refresh time, in en_US and
// the New York zone.
#include "progress/MissionsScreen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/CalendarIn.h"

namespace tarnwick {
namespace {

using Goal = Mission::Goal;
using Control = MissionCardScreen::Control;
using testing::calendarIn;

// Wednesday 2024-01-03 in New York: the day ends at Thursday's midnight,
// the ISO week at Monday 2024-01-08's, 05:00 UTC both.
constexpr Date kWednesdayStart{725950800};
constexpr Date kThursdayStart{726037200};
constexpr Date kMondayStart{725778000};
constexpr Date kNextMondayStart{726382800};

Mission mission(std::string id, Goal goal, std::int64_t target, std::int64_t progress, std::int64_t reward = 20,
                bool claimed = false, std::optional<std::string> name = "Named") {
  Mission m;
  m.id = std::move(id);
  m.goal = goal;
  m.target = target;
  m.progress = progress;
  m.reward = reward;
  m.claimed = claimed;
  m.name = std::move(name);
  return m;
}

MissionBoard board(std::vector<Mission> daily, std::vector<Mission> weekly) {
  MissionBoard b;
  b.balanceVersion = 2;
  b.daily.startsAt = kWednesdayStart;
  b.daily.expiresAt = kThursdayStart;
  b.daily.missions = std::move(daily);
  b.weekly.startsAt = kMondayStart;
  b.weekly.expiresAt = kNextMondayStart;
  b.weekly.missions = std::move(weekly);
  return b;
}

std::vector<std::string> idsOf(const MissionsScreen& s) {
  std::vector<std::string> ids;
  for (const MissionCardScreen& c : s.cards) ids.push_back(c.id);
  return ids;
}

MissionsScreen screenOf(const MissionBoard& b, bool weekly) {
  return missionsScreen(b, weekly, "en_US", calendarIn("America/New_York"));
}

TEST(MissionsScreen, SummaryAndBadgesFollowTheReadyMissionsOfEachPeriod) {
  const MissionBoard b = board(
      {mission("d-a", Goal::attacks, 10, 10), mission("d-b", Goal::vowels, 5, 9), mission("d-c", Goal::damage, 50, 3)},
      {mission("w-a", Goal::attacks, 100, 40, 60), mission("w-b", Goal::spaces, 20, 20, 80, true)});

  const MissionsScreen daily = screenOf(b, false);
  EXPECT_EQ(daily.summaryTitle, "Your rewards await");
  EXPECT_EQ(daily.readyGold, 40);
  EXPECT_EQ(daily.readyGoldText, "40 gold");
  EXPECT_EQ(daily.claimedText, "0 of 3 rewards claimed");
  EXPECT_TRUE(daily.tabs[0].selected);
  EXPECT_FALSE(daily.tabs[1].selected);
  EXPECT_TRUE(daily.tabs[0].showsBadge);
  EXPECT_EQ(daily.tabs[0].badgeText, "2");
  EXPECT_EQ(daily.tabs[0].accessibilityLabel, "Daily missions, 2 rewards ready");
  EXPECT_FALSE(daily.tabs[1].showsBadge);
  EXPECT_EQ(daily.tabs[1].accessibilityLabel, "Weekly missions, 0 rewards ready");
  EXPECT_EQ(daily.refreshText, "Refreshes Thu 12:00\u202FAM · Local time");

  // The weekly period: nothing ready, one claimed; Daily keeps its badge.
  const MissionsScreen weekly = screenOf(b, true);
  EXPECT_EQ(weekly.summaryTitle, "Keep the momentum");
  EXPECT_EQ(weekly.readyGold, 0);
  EXPECT_EQ(weekly.readyGoldText, "0 gold");
  EXPECT_EQ(weekly.claimedText, "1 of 2 rewards claimed");
  EXPECT_EQ(idsOf(weekly), (std::vector<std::string>{"w-a", "w-b"}));
  EXPECT_TRUE(weekly.tabs[1].selected);
  EXPECT_EQ(weekly.tabs[0].badgeText, "2");
  EXPECT_TRUE(weekly.tabs[0].showsBadge);
  EXPECT_EQ(weekly.refreshText, "Refreshes Mon 12:00\u202FAM · Local time");
}

TEST(MissionsScreen, CardsGoReadyThenRunningThenClaimedEachInThePeriodsOrder) {
  const MissionBoard b = board({mission("claimed-1", Goal::attacks, 5, 5, 20, true), mission("running-1", Goal::attacks, 9, 1),
                                mission("ready-1", Goal::attacks, 3, 3), mission("claimed-2", Goal::attacks, 2, 2, 20, true),
                                mission("running-2", Goal::attacks, 9, 0), mission("ready-2", Goal::attacks, 1, 1)},
                               {});
  EXPECT_EQ(idsOf(screenOf(b, false)), (std::vector<std::string>{"ready-1", "ready-2", "running-1", "running-2",
                                                                  "claimed-1", "claimed-2"}));
}

TEST(MissionsScreen, ACardShowsItsStateControlAndBar) {
  const MissionPeriod period = board({}, {}).daily;
  const auto card = [&](const Mission& m) { return missionCardScreen(period, m, "en_US"); };

  const MissionCardScreen ready = card(mission("r", Goal::attacks, 30000, 30000, 20, false, "Steady Assault"));
  EXPECT_EQ(ready.symbol, "bolt.fill");
  EXPECT_EQ(ready.title, "Steady Assault");
  EXPECT_EQ(ready.objective, "Land 30K attacks");
  EXPECT_EQ(ready.rewardText, "+20 gold");
  EXPECT_EQ(ready.control, Control::claim);
  EXPECT_EQ(ready.controlText, "Claim reward");
  EXPECT_EQ(ready.claimAccessibilityLabel, "Claim 20 gold for Steady Assault");
  EXPECT_EQ(ready.progressText, "30K / 30K");
  EXPECT_EQ(ready.barAccessibilityValue, "30000 of 30000");

  const MissionCardScreen running = card(mission("p", Goal::attacks, 30000, 12500));
  EXPECT_EQ(running.control, Control::inProgress);
  EXPECT_EQ(running.controlText, "In progress");
  EXPECT_EQ(running.controlSymbol, "hourglass");
  EXPECT_DOUBLE_EQ(running.barFraction, 12500.0 / 30000);
  EXPECT_EQ(running.progressText, "12.5K / 30K");
  EXPECT_TRUE(running.claimAccessibilityLabel.empty());

  // Claimed: the seal in place of the goal's symbol, and no balance line.
  const MissionCardScreen claimed = card(mission("c", Goal::balancedHands, 10, 10, 20, true));
  EXPECT_EQ(claimed.symbol, "checkmark.seal.fill");
  EXPECT_EQ(claimed.control, Control::claimed);
  EXPECT_EQ(claimed.controlText, "Claimed");
  EXPECT_EQ(claimed.controlSymbol, "checkmark.circle.fill");
  EXPECT_FALSE(claimed.balanceLine);
  EXPECT_EQ(card(mission("b", Goal::balancedHands, 10, 2)).balanceLine, "Left: 0 · Right: 0");
  EXPECT_FALSE(card(mission("a", Goal::attacks, 10, 2)).balanceLine);

  // Stored progress past the target (or a target the store could not give)
  // fills the bar, never more.
  EXPECT_DOUBLE_EQ(card(mission("over", Goal::attacks, 10, 25)).barFraction, 1);
  EXPECT_DOUBLE_EQ(card(mission("zero", Goal::attacks, 0, 0)).barFraction, 0);
  EXPECT_DOUBLE_EQ(card(mission("neg", Goal::attacks, 10, -4)).barFraction, 0);
}

TEST(MissionsScreen, AMissionWithoutANameShowsItsObjectiveAsTitleWithItsHintAsHelp) {
  const MissionPeriod period = board({}, {}).daily;
  for (const std::optional<std::string>& name : {std::optional<std::string>{}, std::optional<std::string>{""}}) {
    const MissionCardScreen c = missionCardScreen(period, mission("d-1-attacks", Goal::vowels, 30, 4, 5, false, name),
                                                  "en_US");
    EXPECT_EQ(c.title, c.objective);
    EXPECT_EQ(c.objective, "Land 30 vowel-key attacks");
    EXPECT_EQ(c.objectiveHelp, "Vowels: A E I O U.");
  }
  // No hint: the objective itself.
  const MissionCardScreen plain = missionCardScreen(period, mission("x", Goal::attacks, 30, 4), "en_US");
  EXPECT_EQ(plain.objectiveHelp, plain.objective);
}

TEST(MissionsScreen, EveryGoalHasItsSymbol) {
  const std::vector<std::pair<Goal, std::string_view>> cases = {
      {Goal::attacks, "bolt.fill"},        {Goal::damage, "flame.fill"},     {Goal::letterDamage, "flame.fill"},
      {Goal::vowelDamage, "flame.fill"},   {Goal::consonantDamage, "flame.fill"},
      {Goal::activeMinutes, "clock"},      {Goal::balancedHands, "scale.3d"}, {Goal::balancedVowels, "scale.3d"},
      {Goal::letterAttacks, "keyboard"},   {Goal::homeRow, "keyboard"},     {Goal::punctuation, "keyboard"},
  };
  for (const auto& [goal, symbol] : cases) EXPECT_EQ(missionGoalSymbol(goal), symbol) << goalName(goal);
}

TEST(MissionsScreen, TheRefreshTimeFollowsTheLocaleAndTheZone) {
  // Monday 2024-01-08 00:00 in New York. The locale's own text keeps the
  // marker to its time with a narrow no-break space.
  EXPECT_EQ(missionRefreshTime(kNextMondayStart, "en_US", calendarIn("America/New_York")), "Mon 12:00\u202FAM");
  EXPECT_EQ(missionRefreshTime(kNextMondayStart, "en_US", calendarIn("Europe/Berlin")), "Mon 6:00\u202FAM");
  // A 24-hour locale shows no marker.
  const std::string german = missionRefreshTime(kNextMondayStart, "de_DE", calendarIn("Europe/Berlin"));
  EXPECT_NE(german.find("06:00"), std::string::npos) << german;
  EXPECT_EQ(german.find("AM"), std::string::npos) << german;
}

}  // namespace
}  // namespace tarnwick
