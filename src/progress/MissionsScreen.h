// What the Missions tab shows for the board and the chosen period: the two
// period tabs with their ready badges, the summary of rewards claimed and
// gold waiting, one card per mission (ready first, then in progress, then
// claimed, each group in the period's order) and when the period refreshes.
//
//   const MissionsScreen s = missionsScreen(vm.missions.get(), weekly,
//                                           currentLocaleId(), LocalCalendar::system());
//
// Plain values worked out from the model's board; the view lays them out and
// changes nothing but its own tab choice. Mission names and objectives are
// plain text.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "progress/MissionBoard.h"

namespace tarnwick {

// One period tab: "Daily" or "Weekly" with its ready count.
struct MissionTabScreen {
  std::string title;
  bool weekly = false;    // what choosing it selects
  bool selected = false;
  int ready = 0;
  bool showsBadge = false;      // at least one ready mission
  std::string badgeText;        // "2"
  std::string accessibilityLabel;  // "Daily missions, 2 rewards ready"

  friend bool operator==(const MissionTabScreen&, const MissionTabScreen&) = default;
};

struct MissionCardScreen {
  enum class Control { claim, claimed, inProgress };

  std::string id;
  bool ready = false;
  bool claimed = false;
  std::string symbol;     // from the goal; the seal once claimed
  std::string title;      // the name, or the objective when there is none
  std::string objective;
  std::string objectiveHelp;  // the goal's hint, or the objective
  std::string rewardText;     // "+20 gold"
  std::optional<std::string> balanceLine;  // only while unclaimed
  double barFraction = 0;     // progress ÷ max(target, 1), within 0 ... 1
  std::string barAccessibilityValue;  // "3 of 5"
  std::string progressText;   // "1.2K / 3K"
  Control control = Control::inProgress;
  std::string controlText;    // "Claim reward", "Claimed", "In progress"
  std::string controlSymbol;  // none for the claim button
  std::string claimAccessibilityLabel;  // "Claim 20 gold for <title>"

  friend bool operator==(const MissionCardScreen&, const MissionCardScreen&) = default;
};

struct MissionsScreen {
  std::array<MissionTabScreen, 2> tabs;  // Daily, Weekly
  bool weekly = false;                   // the shown period
  std::string summaryTitle;   // "Your rewards await" or "Keep the momentum"
  std::string claimedText;    // "1 of 3 rewards claimed"
  std::int64_t readyGold = 0;
  std::string readyGoldText;  // "40 gold"
  std::vector<MissionCardScreen> cards;
  std::string refreshText;    // "Refreshes Mon 12:00 AM · Local time"

  friend bool operator==(const MissionsScreen&, const MissionsScreen&) = default;
};

inline constexpr std::string_view kMissionsReadyToClaim = "ready to claim";
extern const std::string_view kMissionsHowItWorks;

// The goal's symbol on a card that is not claimed.
std::string_view missionGoalSymbol(Mission::Goal goal);

MissionCardScreen missionCardScreen(const MissionPeriod& period, const Mission& mission, std::string_view localeId);

MissionsScreen missionsScreen(const MissionBoard& board, bool weekly, std::string_view localeId,
                              const LocalCalendar& calendar);

// The abbreviated weekday, the hour (with the AM/PM marker where the locale
// uses one) and the minute of `date` in the locale and the calendar's zone:
// "Mon 12:00 AM" in en_US, "Mo., 00:00" in de_DE.
std::string missionRefreshTime(Date date, std::string_view localeId, const LocalCalendar& calendar);

}  // namespace tarnwick
