#include "trophies/TrophyRoom.h"

#include <algorithm>
#include <cmath>

#include "model/GameViewModel.h"
#include "support/Text.h"

namespace tarnwick::trophies {

using Kind = Achievement::Goal::Kind;

TrophyCategory category(Kind kind) {
  switch (kind) {
    case Kind::bosses:
    case Kind::attacks:
    case Kind::weapons: return TrophyCategory::combat;
    case Kind::keyPresses:
    case Kind::alphabet:
    case Kind::key: return TrophyCategory::keyboard;
  }
  return TrophyCategory::keyboard;
}

bool isSecret(Kind kind) { return kind == Kind::alphabet || kind == Kind::key; }

bool inFilter(const Achievement& a, AchievementFilter filter) {
  switch (filter) {
    case AchievementFilter::all: return true;
    case AchievementFilter::combat: return category(a.goal.kind) == TrophyCategory::combat;
    case AchievementFilter::keyboard: return category(a.goal.kind) == TrophyCategory::keyboard;
  }
  return true;
}

std::string_view filterLabel(AchievementFilter filter) {
  switch (filter) {
    case AchievementFilter::all: return "All";
    case AchievementFilter::combat: return "Combat";
    case AchievementFilter::keyboard: return "Keyboard";
  }
  return "All";
}

std::string_view filterSymbol(AchievementFilter filter) {
  switch (filter) {
    case AchievementFilter::all: return "square.grid.2x2.fill";
    case AchievementFilter::combat: return "";
    case AchievementFilter::keyboard: return "keyboard";
  }
  return "";
}

namespace {

double effectiveTotal(std::int64_t total) { return total < 2 ? 1.0 : static_cast<double>(total); }

}  // namespace

double progressFraction(std::int64_t value, std::int64_t total) {
  return std::clamp(static_cast<double>(value) / effectiveTotal(total), 0.0, 1.0);
}

std::int64_t progressPercent(std::int64_t value, std::int64_t total) {
  const double p = std::trunc(static_cast<double>(value) / effectiveTotal(total) * 100.0);
  return std::isfinite(p) ? static_cast<std::int64_t>(p) : 0;
}

TrophyInputs trophyInputs(const GameViewModel& vm) {
  TrophyInputs in;
  in.catalog = Achievement::catalog();
  in.visible = vm.visibleAchievements();
  in.unlocked = vm.unlockedAchievementIDs.get();
  in.progress = [&vm](const Achievement& a) { return vm.progress(a); };
  in.localeId = currentLocaleId();
  return in;
}

std::vector<Achievement> categoryAchievements(const TrophyInputs& in, AchievementFilter filter) {
  std::vector<Achievement> out;
  for (const Achievement& a : in.visible)
    if (inFilter(a, filter)) out.push_back(a);
  return out;
}

std::vector<Achievement> shownAchievements(const TrophyInputs& in, AchievementFilter filter,
                                           bool showingUnlocked) {
  std::vector<Achievement> out;
  for (Achievement& a : categoryAchievements(in, filter))
    if (in.unlocked.contains(a.id) == showingUnlocked) out.push_back(std::move(a));
  if (!showingUnlocked) {
    // Ratios are worked out once; a stable sort keeps the catalogue order of ties.
    std::vector<std::pair<double, Achievement>> keyed;
    keyed.reserve(out.size());
    for (Achievement& a : out) {
      const double ratio = static_cast<double>(in.progress(a)) / effectiveTotal(a.target);
      keyed.emplace_back(ratio, std::move(a));
    }
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& l, const auto& r) { return l.first > r.first; });
    out.clear();
    for (auto& [ratio, a] : keyed) out.push_back(std::move(a));
  }
  return out;
}

namespace {

TrophyRow makeRow(const TrophyInputs& in, Achievement a, bool next) {
  TrophyRow row;
  row.unlocked = in.unlocked.contains(a.id);
  row.next = next;
  row.shownProgress = row.unlocked ? a.target : in.progress(a);
  row.fraction = progressFraction(row.shownProgress, a.target);
  if (!row.unlocked) row.percentText = std::to_string(progressPercent(row.shownProgress, a.target)) + "%";
  row.progressText = formatGroupedInteger(row.shownProgress, in.localeId) + " / " +
                     formatGroupedInteger(a.target, in.localeId);
  row.remainingText =
      formatGroupedInteger(std::max<std::int64_t>(0, a.target - row.shownProgress), in.localeId) + " to go";
  row.accessibilityValue = row.unlocked ? std::string("Unlocked")
                                        : std::to_string(row.shownProgress) + " of " + std::to_string(a.target);
  row.achievement = std::move(a);
  return row;
}

}  // namespace

TrophyRoom trophyRoom(const TrophyInputs& in, AchievementFilter filter, bool showingUnlocked) {
  TrophyRoom room;
  room.unlockedCount = static_cast<int>(in.unlocked.size());
  room.total = static_cast<int>(in.catalog.size());
  room.headerText = std::to_string(room.unlockedCount) + " / " + std::to_string(room.total);
  room.headerAccessibility =
      std::to_string(room.unlockedCount) + " of " + std::to_string(room.total) + " trophies unlocked";

  for (const Achievement& a : categoryAchievements(in, filter))
    ++(in.unlocked.contains(a.id) ? room.unlockedInCategory : room.inProgressCount);
  for (const Achievement& a : in.catalog)
    if (inFilter(a, filter) && isSecret(a.goal.kind) && !in.unlocked.contains(a.id)) ++room.hiddenCount;

  room.subheading = showingUnlocked ? "Your earned trophies" : "Closest milestones first";
  if (room.hiddenCount >= 1) room.hiddenText = std::to_string(room.hiddenCount) + " hidden";

  bool first = true;
  for (Achievement& a : shownAchievements(in, filter, showingUnlocked)) {
    room.rows.push_back(makeRow(in, std::move(a), first && !showingUnlocked));
    first = false;
  }

  if (showingUnlocked) {
    room.emptySymbol = "trophy";
    room.emptyTitle = "Your first trophy awaits";
    room.emptyMessage = "Keep fighting and typing to earn trophies in this category.";
  } else {
    room.emptySymbol = "checkmark.seal.fill";
    room.emptyTitle = "Every revealed trophy earned";
    room.emptyMessage = room.hiddenCount == 0 ? "Every trophy in this category is in your collection."
                                              : "Keep playing to discover the remaining hidden trophies.";
  }
  return room;
}

}  // namespace tarnwick::trophies
