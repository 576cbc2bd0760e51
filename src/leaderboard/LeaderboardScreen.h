// The rules of the Ranks tab's screen, apart from its widgets: the header's
// texts, which state the board area is in, what a player board lists, the
// content of one standing row and its move badge, the winner rows, and which
// panel takes the board's place.
//
//   const PlayerBoardItems items = playerBoardItems(state, *state.currentBoard());
//   for (const auto& entry : items.rows) add(standingRowContent(entry));
//   rankDeltaBadge(-12)->text;            // "−12" (with the minus sign)
//
// Main thread: the functions over the state read its observables.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "leaderboard/LeaderboardViewState.h"
#include "server/WebURL.h"
#include "support/Text.h"

namespace tarnwick {

// ------------------------------------------------------------------ header
// The guild's name or "Global" with guilds on, "Global" without them, and
// "Leaderboard" without a store.
std::string leaderboardTitle(const LeaderboardViewState& state);
// The selected guild's subtitle (clans counted only with the clan flag),
// "Everyone playing Tarnwick" with a store, else none.
std::optional<std::string> leaderboardSubtitle(const LeaderboardViewState& state,
                                               const std::string& localeId = currentLocaleId());
// "Test server: <label>" for any server but production.
std::optional<std::string> testServerLine(const WebURL& baseURL);

inline constexpr std::string_view kLeaderboardOffText = "The leaderboard is off in this build.";
inline constexpr std::string_view kLeaderboardFailedText =
    "Can't reach the leaderboard. Your attacks are saved and will count later.";
inline constexpr std::string_view kLeaderboardGapRow = "\u00B7\u00B7\u00B7";

// -------------------------------------------------------------- board area
enum class LeaderboardBoardArea { off, standings, failed, loading, shown };
LeaderboardBoardArea boardArea(const LeaderboardViewState& state);

// "Nobody has scored this week in Raid yet. Start typing to take the first place."
std::string emptyBoardText(LeaderboardPeriod period, LeaderboardBoardMode mode);

// What a player board lists, top to bottom.
struct PlayerBoardItems {
  struct Winners {
    std::string title;  // "Season <id> winners"
    std::vector<LeaderboardWinners::Season::Entry> entries;
  };
  std::vector<LeaderboardBoard::Entry> rows;      // in the server's order
  bool gapRow = false;                            // "···", then `myRow`
  std::optional<LeaderboardBoard::Entry> myRow;   // the player apart from the list
  std::optional<std::string> emptyText;           // in place of the rows
  std::optional<Winners> winners;
  std::optional<std::string> syncHint;
};
PlayerBoardItems playerBoardItems(const LeaderboardViewState& state, const LeaderboardBoard& board);

// ------------------------------------------------------------ standing row
// The move since the last look, on the player's own row.
struct RankDeltaBadge {
  enum class Tone { same, up, down };
  Tone tone = Tone::same;
  std::string text;             // "–", "+1", "−12"
  std::string accessibleLabel;  // "same place", "up 1 places", "down 12 places"
  std::string symbol;           // "arrow.up", "arrow.down", empty for the same place
};
std::optional<RankDeltaBadge> rankDeltaBadge(std::optional<std::int64_t> delta);

struct StandingRowContent {
  std::string rank;  // "#12", never grouped
  bool rankIsAccent = false;                 // 3 or better, 0 included
  std::optional<std::string> hero;           // none keeps the empty slot
  std::optional<std::string> levelBadge;     // "7"
  std::optional<std::string> avatarLabel;    // "Level 7"; none: silent
  std::string name;
  bool isMe = false;                         // bold name, "YOU", the badge
  std::optional<RankDeltaBadge> delta;       // the player's own row only
  std::string score;                         // "12,345"
};
StandingRowContent standingRowContent(const LeaderboardBoard::Entry& entry,
                                      const std::string& localeId = currentLocaleId());

struct WinnerRowContent {
  std::string rank;  // "1"
  bool rankIsAccent = false;  // first place only
  std::string name;
  std::string accepted;  // grouped
};
WinnerRowContent winnerRow(const LeaderboardWinners::Season::Entry& entry,
                           const std::string& localeId = currentLocaleId());

// ---------------------------------------------------------- panel routing
// What takes the board's place for an open panel: the panel with its guild,
// looked up in the cached list at every build, or `clear` for a guild no
// longer cached, which closes the panel the moment it shows.
struct LeaderboardPanelRoute {
  enum class Kind { join, create, created, invite, manage, pickTeam, createTeam, clear };
  Kind kind = Kind::clear;
  std::optional<LeaderboardGroup> group;
  std::string initialCode;   // join only
  bool justCreated = false;  // the invite card of a guild made a moment ago
};
LeaderboardPanelRoute routePanel(const LeaderboardGroupPanel& panel, const std::vector<LeaderboardGroup>& groups);

}  // namespace tarnwick
