#include "input/KeyStatsRows.h"

#include <algorithm>
#include <cstdio>

#include "support/Text.h"

namespace tarnwick {

std::string_view shownKeyName(std::string_view label) {
  if (label == "Command") return "Super";
  if (label == "Option") return "Alt";
  return label;
}

KeyStatsScreen keyStatsScreen(const KeyStatistics& stats, Date now, std::string_view localeId) {
  KeyStatsScreen screen;
  const auto& last = stats.lastKey().get();
  screen.lastKeyText = last ? std::string(shownKeyName(*last)) : std::string("—");

  const std::int64_t presses = stats.totalPresses().get();
  const std::int64_t clicks = stats.totalClicks().get();
  const std::int64_t unique = static_cast<std::int64_t>(stats.counts().get().size());
  // The mouse counts are read too, so a click alone redraws the ranking.
  (void)stats.mouseCounts().get();
  for (auto [title, value] : {std::pair{"SESSION PRESSES", presses},
                              std::pair{"LAST 60 SEC", stats.pressesInLastMinute(now)},
                              std::pair{"UNIQUE KEYS", unique}})
    screen.counters.push_back({title, value, formatGroupedInteger(value, localeId)});

  const std::int64_t all = std::max<std::int64_t>(presses + clicks, 1);
  screen.resetEnabled = presses + clicks > 0;
  const std::vector<KeyTally> tallies = screen.resetEnabled ? stats.rankedTallies() : std::vector<KeyTally>{};
  const std::int64_t top = std::max<std::int64_t>(tallies.empty() ? 1 : tallies.front().count, 1);
  int rank = 0;
  for (const KeyTally& t : tallies) {
    KeyStatsRow row;
    row.rank = ++rank;
    row.isMouse = t.isMouse;
    row.chipText = t.isMouse ? t.key : std::string(shownKeyName(t.key));
    if (t.isMouse) row.mouseHelp = t.key + " mouse button";
    row.barFraction = static_cast<double>(t.count) / static_cast<double>(top);
    row.countText = formatGroupedInteger(t.count, localeId);
    char share[32];
    std::snprintf(share, sizeof share, "%.0f%%", static_cast<double>(t.count) / static_cast<double>(all) * 100.0);
    row.shareText = share;
    row.accessibilityLabel = "Rank " + std::to_string(row.rank) + ", " + row.chipText + " " +
                             (t.isMouse ? "mouse button" : "key") + ", " + std::to_string(t.count) + " " +
                             (t.isMouse ? "clicks" : "presses");
    screen.rows.push_back(std::move(row));
  }
  return screen;
}

}  // namespace tarnwick
