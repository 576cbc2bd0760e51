// The records of the leaderboard's boards and past winners, as the game
// server sends them; the global routes and the group routes share them.
//
//   LeaderboardBoard board = ...;                 // from LeaderboardService::board
//   board.withRankDelta(3);                       // the player's rows say "up 3"
//   label(LeaderboardPeriod::season);             // "Week"
//
// Plain values, safe on any thread.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "support/Json.h"

namespace tarnwick {

// The time span of a board, coded as its wire text ("daily", "season",
// "alltime"); any other text does not decode.
enum class LeaderboardPeriod { daily, season, alltime };
inline constexpr std::array<LeaderboardPeriod, 3> kAllLeaderboardPeriods = {
    LeaderboardPeriod::daily, LeaderboardPeriod::season, LeaderboardPeriod::alltime};
std::string_view rawValue(LeaderboardPeriod period);
// What the leaderboard screen shows: "Today", "Week", "All-time".
std::string_view label(LeaderboardPeriod period);
std::span<const EnumName<LeaderboardPeriod>> jsonEnumNames(LeaderboardPeriod);

// The game mode a board counts: "all", "classic", "raid".
enum class LeaderboardBoardMode { all, classic, raid };
inline constexpr std::array<LeaderboardBoardMode, 3> kAllLeaderboardBoardModes = {
    LeaderboardBoardMode::all, LeaderboardBoardMode::classic, LeaderboardBoardMode::raid};
std::string_view rawValue(LeaderboardBoardMode mode);
std::span<const EnumName<LeaderboardBoardMode>> jsonEnumNames(LeaderboardBoardMode);

struct LeaderboardBoard {
  // One row; its identity in lists is its rank.
  struct Entry {
    std::int64_t rank = 0;  // 1 is first
    std::string name;
    std::int64_t accepted = 0;  // accepted attacks counted on this board
    bool isMe = false;          // the requesting player's own row
    std::optional<std::string> hero;
    std::optional<std::int64_t> level;
    // Places gained since the player last saw this board; the client's.
    std::optional<std::int64_t> rankDelta;

    friend bool operator==(const Entry&, const Entry&) = default;
  };

  LeaderboardPeriod period = LeaderboardPeriod::daily;
  LeaderboardBoardMode mode = LeaderboardBoardMode::all;
  std::string season;
  std::optional<std::string> endsAt;  // the server's text, not read here
  std::vector<Entry> entries;         // in the server's order
  std::optional<Entry> me;

  // A copy whose first `isMe` row and `me` carry `delta` (none clears it).
  LeaderboardBoard withRankDelta(std::optional<std::int64_t> delta) const;

  friend bool operator==(const LeaderboardBoard&, const LeaderboardBoard&) = default;
};
void toJson(Json& out, const LeaderboardBoard::Entry& entry);
bool fromJson(const Json& in, LeaderboardBoard::Entry& entry, JsonDecoder& d);
void toJson(Json& out, const LeaderboardBoard& board);
bool fromJson(const Json& in, LeaderboardBoard& board, JsonDecoder& d);

// The winners of past seasons.
struct LeaderboardWinners {
  struct Season {
    struct Entry {
      std::int64_t rank = 0;
      std::string name;
      std::int64_t accepted = 0;
      friend bool operator==(const Entry&, const Entry&) = default;
    };
    std::string season;  // also its identity in lists
    std::vector<Entry> entries;
    friend bool operator==(const Season&, const Season&) = default;
  };
  std::vector<Season> seasons;
  friend bool operator==(const LeaderboardWinners&, const LeaderboardWinners&) = default;
};
void toJson(Json& out, const LeaderboardWinners::Season::Entry& entry);
bool fromJson(const Json& in, LeaderboardWinners::Season::Entry& entry, JsonDecoder& d);
void toJson(Json& out, const LeaderboardWinners::Season& season);
bool fromJson(const Json& in, LeaderboardWinners::Season& season, JsonDecoder& d);
void toJson(Json& out, const LeaderboardWinners& winners);
bool fromJson(const Json& in, LeaderboardWinners& winners, JsonDecoder& d);

}  // namespace tarnwick
