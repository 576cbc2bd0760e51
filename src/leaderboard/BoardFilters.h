// The rules of the controls that choose what the Ranks tab shows, apart from
// their widgets: the board switcher and its menu, the period tabs, the period
// line with the mode filter and the reset time, the invite row of a guild of
// one, the standing card's texts, and the probe that tells whether the
// player's own row is out of view.
//
//   const BoardMenu menu = boardMenu(state);     // "Global", the guilds, the actions
//   choose(state, menu.boards[1].board);          // a guild's board
//   periodTitle(LeaderboardPeriod::season, "2025-W14");   // "Week 14"
//   myRowHidden(600, {.top = 595, .height = 40});         // true: past the bottom
//
// Main thread: the functions over the state read its observables.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "leaderboard/LeaderboardViewState.h"
#include "server/LeaderboardBatch.h"
#include "support/Date.h"

namespace tarnwick {

// ------------------------------------------------------------ the switcher
// The switcher takes the title's place with a store and "workspaces" on.
bool showsBoardSwitcher(const LeaderboardViewState& state);

struct BoardMenu {
  struct Entry {
    std::string title;
    LeaderboardGroupsBoard board;
    bool checked = false;  // equal to the stored selection
  };
  std::string name;             // the selected guild's name, else "Global"
  std::string accessibleLabel;  // "Leaderboard: <name>"
  std::vector<Entry> boards;    // Global, then the cached guilds in list order
  // "New Clan in <guild>…" for the owner of the selected guild with clans on.
  std::optional<std::string> newClanTitle;
};
inline constexpr std::string_view kNewGuildTitle = "New Guild\u2026";
inline constexpr std::string_view kJoinWithCodeTitle = "Join with Code\u2026";
BoardMenu boardMenu(const LeaderboardViewState& state);

// A picker entry: assigned even when it is the selection already (the
// selection stores it again and tells nobody).
void chooseBoard(LeaderboardViewState& state, const LeaderboardGroupsBoard& board);
// The menu's actions: the guild panels, none of them for a missing guild.
void openNewGuild(LeaderboardViewState& state);
void openJoinWithCode(LeaderboardViewState& state);
void openNewClan(LeaderboardViewState& state);

// ------------------------------------------------------ period and mode
// Each choice writes both stored texts, so an unrecognised one becomes the
// canonical text of what it was read as.
void choosePeriod(LeaderboardViewState& state, LeaderboardPeriod period);
void chooseMode(LeaderboardViewState& state, LeaderboardBoardMode mode);

// "Today", "All-time", or for the week "Week " and the last piece of the
// season id split at every "W" ("2025-W14" → "Week 14"), or the whole id
// when there is no piece.
std::string periodTitle(LeaderboardPeriod period, std::string_view season);

struct ModeLabel {
  std::string text;             // "All modes", "Classic", "Raid"
  bool emphasised = false;      // bold and amber for one mode, regular and muted for all
  std::string accessibleLabel;  // "Mode: All modes"
};
ModeLabel modeLabel(LeaderboardBoardMode mode);
// The filter lists kAllLeaderboardBoardModes in its order.

struct PeriodLine {
  std::string title;
  ModeLabel mode;
  std::optional<std::string> resetText;  // "Resets in 3 days"; none without an end that parses
};
// `endsAt` as the server wrote it. Zone and locale as for relativeDateText.
PeriodLine periodLine(LeaderboardPeriod period, std::string_view season, const std::optional<std::string>& endsAt,
                      LeaderboardBoardMode mode, Date now, std::string_view localeId = {},
                      std::string_view timeZoneId = {});

// --------------------------------------------------------------- invite row
inline constexpr std::string_view kInviteRowText = "Just you so far. Share the link in your team chat.";
inline constexpr std::string_view kInviteCodeLabel = "Invite code, show sharing options";
// The selected guild while it has exactly one member.
std::optional<LeaderboardGroup> inviteRowGroup(const LeaderboardViewState& state);

// ------------------------------------------------------------ standing card
struct StandingCardTexts {
  std::string title;
  std::string message;
};
// The suspension's end in the locale's medium date style, or the rest of
// the season when it is absent or no date.
StandingCardTexts standingCardTexts(const LeaderboardStanding& standing, std::string_view localeId = {},
                                    std::string_view timeZoneId = {});

// --------------------------------------------------------- own-row probe
// The row's frame measured from the top of the visible scroll area, y down.
struct RowFrame {
  double top = 0;
  double height = 0;
};
// Out of view once more than half of it is above the top, or its bottom
// edge reaches into the last 10 points of the viewport of height H or
// beyond; never while either height is zero.
bool myRowHidden(double viewportHeight, RowFrame row);

}  // namespace tarnwick
