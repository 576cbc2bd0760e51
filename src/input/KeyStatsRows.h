// KeyStatsRows: what the keys tab shows of the session's key statistics,
// worked out without any widget: the last key, the three counters, the
// ranking rows with their bars and shares, and whether Reset is offered.
// Two key labels keep their counted names but read as this desktop names
// the keys: "Command" shows as "Super", "Option" as "Alt".
//
//   KeyStatsScreen s = keyStatsScreen(vm.keyStatistics, Date::now());
//   s.lastKeyText;               // "A" or "—"
//   s.rows[0].accessibilityLabel // "Rank 1, Return key, 42 presses"
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "input/KeyStatistics.h"
#include "support/Date.h"

namespace tarnwick {

// The name a counted key label is shown under.
std::string_view shownKeyName(std::string_view label);

struct KeyStatsRow {
  int rank = 0;               // from 1
  bool isMouse = false;
  std::string chipText;       // the shown key or button name
  std::string mouseHelp;      // "Left mouse button"; empty for keys
  double barFraction = 0;     // count ÷ max(top count, 1)
  std::string countText;      // grouped: "1,204"
  std::string shareText;      // "75%"
  std::string accessibilityLabel;

  friend bool operator==(const KeyStatsRow&, const KeyStatsRow&) = default;
};

struct KeyStatsCounter {
  std::string title;  // "SESSION PRESSES", "LAST 60 SEC", "UNIQUE KEYS"
  std::int64_t value = 0;
  std::string text;   // grouped
};

struct KeyStatsScreen {
  std::string lastKeyText;              // "—" before any key
  std::vector<KeyStatsCounter> counters; // the three tiles in order
  std::vector<KeyStatsRow> rows;         // empty: the empty state shows
  bool resetEnabled = false;             // any press or click this session
};

inline constexpr std::string_view kKeyStatsEmpty = "Type or click to build your leaderboard.";
inline constexpr std::string_view kResetSessionHelp =
    "Reset session key and mouse counts. Lifetime book comparisons stay.";

// Reads the statistics (under observation) with "LAST 60 SEC" as of `now`.
KeyStatsScreen keyStatsScreen(const KeyStatistics& stats, Date now, std::string_view localeId);

}  // namespace tarnwick
