// TrophyRoom: what the trophies panel shows, worked out from the model's
// achievements without any widget. Category and secrecy follow from a goal's
// kind alone; the in-progress list puts the closest milestones first.
//
//   TrophyInputs in = trophyInputs(vm);
//   TrophyRoom room = trophyRoom(in, AchievementFilter::keyboard, false);
//   room.headerText;          // "3 / 46"
//   room.rows.front().next;   // the next milestone
#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "classic/Achievements.h"
#include "mainwindow/BossFightState.h"

namespace tarnwick {
class GameViewModel;
}

namespace tarnwick::trophies {

using mainwindow::AchievementFilter;

enum class TrophyCategory { combat, keyboard };

TrophyCategory category(Achievement::Goal::Kind kind);
// A secret trophy is revealed only once it is unlocked.
bool isSecret(Achievement::Goal::Kind kind);
bool inFilter(const Achievement& a, AchievementFilter filter);

// The chip's label ("All", "Combat", "Keyboard") and its symbol ("" for
// combat, which draws the battle sword shape).
std::string_view filterLabel(AchievementFilter filter);
std::string_view filterSymbol(AchievementFilter filter);
inline constexpr AchievementFilter kAllFilters[] = {AchievementFilter::all, AchievementFilter::combat,
                                                    AchievementFilter::keyboard};

// The share of a bar: v ÷ t′ clamped to 0 … 1, with t′ = 1 below a target of 2.
double progressFraction(std::int64_t value, std::int64_t total);
// The title line's percentage: the fraction unclamped, times 100, truncated.
std::int64_t progressPercent(std::int64_t value, std::int64_t total);

// What the rules read of the model.
struct TrophyInputs {
  std::span<const Achievement> catalog;
  std::vector<Achievement> visible;  // revealed, in catalogue order
  std::set<std::string> unlocked;
  std::function<std::int64_t(const Achievement&)> progress;
  std::string localeId = "en_US";
};
// Reads the model (under observation, so a panel redraws on a change).
TrophyInputs trophyInputs(const GameViewModel& vm);

struct TrophyRow {
  Achievement achievement;
  bool unlocked = false;
  bool next = false;              // "NEXT MILESTONE" and the gold border
  bool highlighted() const { return unlocked || next; }
  std::int64_t shownProgress = 0;  // the target once unlocked
  double fraction = 0;             // of the progress bar
  std::string percentText;        // "99%"; empty when unlocked (the seal shows)
  std::string progressText;       // "999 / 1,000"
  std::string remainingText;      // "1 to go"
  std::string accessibilityValue; // "Unlocked" or "999 of 1000"
};

struct TrophyRoom {
  int unlockedCount = 0;
  int total = 0;
  std::string headerText;           // "0 / 46"
  std::string headerAccessibility;  // "0 of 46 trophies unlocked"
  int inProgressCount = 0;          // the view switch's badges
  int unlockedInCategory = 0;
  int hiddenCount = 0;
  std::string subheading;   // "Closest milestones first" / "Your earned trophies"
  std::string hiddenText;   // "33 hidden"; empty at 0
  std::vector<TrophyRow> rows;
  // The empty state, used when `rows` is empty.
  std::string emptySymbol, emptyTitle, emptyMessage;
};

// The categoryAchievements of the selected filter, in catalogue order.
std::vector<Achievement> categoryAchievements(const TrophyInputs& in, AchievementFilter filter);
// The shown list: unlocked ones in catalogue order, or those in progress by
// ratio, higher first, ties in catalogue order.
std::vector<Achievement> shownAchievements(const TrophyInputs& in, AchievementFilter filter,
                                           bool showingUnlocked);
TrophyRoom trophyRoom(const TrophyInputs& in, AchievementFilter filter, bool showingUnlocked);

inline constexpr std::string_view kAboutTrophies =
    "Trophy progress is saved across launches. Secret trophies reveal themselves when earned. "
    "Held-key repeats do not count.";

}  // namespace tarnwick::trophies
