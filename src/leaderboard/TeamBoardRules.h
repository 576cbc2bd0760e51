// What the Ranks tab shows of a guild's clans, apart from its widgets: the
// three scope chips, one clan's row in the clan race, the clan race's texts,
// the header of a clan's board and the cut line under its counted players,
// and the weekly recap card's texts.
//
//   teamBoard::scopeChips(group, state.scope.get())[2].title;   // "North" or "Pick your clan"
//   teamBoard::countedText(entry, 5);                            // "Best 5 of 12"
//   teamBoard::cutLineAfter(team, board.entries, 4)->total;      // the first five's attacks
//   teamBoard::recapHeadline(recap);                             // "Your clan took Week 52"
//
// Pure functions of their arguments, but for the three that read the tab's
// state (main thread). Names from the server are used as they came.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "leaderboard/GroupRecords.h"
#include "leaderboard/LeaderboardScope.h"
#include "leaderboard/LeaderboardViewState.h"
#include "server/LeaderboardBoard.h"
#include "support/Text.h"

namespace tarnwick::teamBoard {

// ------------------------------------------------------------ scope chips
// One of the three chips under the period tabs: "Everyone", "Clans", then
// the player's clan, or the "Pick your clan" prompt without one.
struct ScopeChip {
  std::string title;
  std::optional<std::string> icon;
  bool selected = false;
  bool prompt = false;
  // The scope a tap sets; none for the prompt, whose tap opens the picker.
  std::optional<LeaderboardScope> sets;
  friend bool operator==(const ScopeChip&, const ScopeChip&) = default;
};
std::array<ScopeChip, 3> scopeChips(const LeaderboardGroup& group, const LeaderboardScope& scope);
inline constexpr std::string_view kScopeChipsLabel = "Show";
// With guilds and clans on, a guild selected that has at least one clan.
bool showsScopeChips(const LeaderboardViewState& state);

// --------------------------------------------------------------- clan row
// "Best 5 of 12" while fewer count than there are members, else "1 player"
// or "<n> players".
std::string countedText(const LeaderboardTeamStandings::Entry& entry, std::int64_t countedPerTeam);
// The counted text, then the gap when there is one, joined with " · ".
std::string detailLine(std::string_view counted, const std::optional<std::string>& gap);
// "#3", never grouped.
std::string rankText(std::int64_t rank);
// The first three places are drawn in the accent.
bool rankIsAccent(std::int64_t rank);
// "Shows North's players"
std::string rowHint(std::string_view clan);
inline constexpr std::string_view kYourTeamBadge = "YOUR TEAM";

// ------------------------------------------------------------- clan race
// "today", "this week", "all-time".
std::string periodWord(LeaderboardPeriod period);
// No clan has a score yet: "No clan has scored this week yet. Start typing
// to put North on the board."; "your clan" for a player without one.
std::string noTeamScoredText(LeaderboardPeriod period, const std::optional<LeaderboardTeam>& myTeam);
// "Each clan counts its best 5 players this week, so a quiet stretch never
// pulls a clan down."
std::string standingsFooter(std::int64_t countedPerTeam, LeaderboardPeriod period);

// What the board area shows in the clan race's place: the standings, the
// failure text or the progress indicator.
enum class StandingsArea { standings, failed, loading };
StandingsArea standingsArea(const LeaderboardViewState& state);

// What the clan race lists, top to bottom.
struct StandingsItems {
  struct Row {
    LeaderboardTeamStandings::Entry entry;
    std::optional<std::string> gap;  // only on the player's own clan
  };
  std::vector<Row> rows;                  // while any clan has scored
  std::optional<std::string> emptyText;   // in place of the rows otherwise
  std::string footer;                     // always
};
StandingsItems standingsItems(const LeaderboardTeamStandings& standings, LeaderboardPeriod period,
                              const std::optional<LeaderboardTeam>& myTeam,
                              const std::string& localeId = currentLocaleId());

// --------------------------------------------------------- a clan's board
// "1 member", "12 members".
std::string memberCountText(std::int64_t members);
// The header over one clan's board: on the player's own clan neither the
// way back to "Clans" nor a join; otherwise "Join <clan>" without a clan of
// the player's, "Switch to <clan>" from another.
struct TeamHeader {
  bool showsBack = false;
  std::optional<std::string> joinTitle;
  std::string name;
  std::string memberCount;
  friend bool operator==(const TeamHeader&, const TeamHeader&) = default;
};
TeamHeader teamHeader(const LeaderboardGroup& group, const LeaderboardTeam& team);
inline constexpr std::string_view kBackToTeams = "Clans";

// "Best 5 make North's 1,234"
std::string cutLineText(std::string_view team, std::int64_t counted, std::int64_t total,
                        const std::string& localeId = currentLocaleId());
// The cut line that follows the row at `row` of a clan's board, if one
// does: a single clan shown, that row ranked 5th and more than five rows.
// It totals the first five rows' attacks in list order.
struct CutLine {
  std::string team;
  std::int64_t counted = 5;
  std::int64_t total = 0;
  friend bool operator==(const CutLine&, const CutLine&) = default;
};
std::optional<CutLine> cutLineAfter(const std::optional<LeaderboardTeam>& team,
                                    const std::vector<LeaderboardBoard::Entry>& entries, std::size_t row);

// ------------------------------------------------------------ weekly recap
// The recap the card gets: whole with clans on, else without its clan part
// (no clan places, no clan count, no clan rank).
LeaderboardRecap recapForCard(LeaderboardRecap recap, bool teamsOn);
// The card over the board, while guilds are on, a guild is selected and its
// recap waits; none otherwise.
std::optional<LeaderboardRecap> shownRecap(const LeaderboardViewState& state);

// "North took Week 52", "You took Week 52", "Week 52 is in the books".
std::string recapHeadline(const LeaderboardRecap& recap);
// "By 300 over South.", "North, by 300 over South.", "By 12 over you.",
// "A new week started Monday."
std::string recapMargin(const LeaderboardRecap& recap, const std::string& localeId = currentLocaleId());
// "You finished #2 of 12 · North #1 of 3", or the new-week line.
std::string recapYourLine(const LeaderboardGroup& group, const LeaderboardRecap& recap);
// What "Share to chat…" hands on; the names as sent, never "You".
std::string recapShareText(const LeaderboardGroup& group, const LeaderboardRecap& recap,
                           const std::string& localeId = currentLocaleId());

// One place in a column of the recap card.
struct RecapPlaceRow {
  std::string rank;  // "1"
  bool rankIsAccent = false;  // the first place
  std::string name;
  bool bold = false;  // the first place, or the player's own
  std::string score;  // grouped
  friend bool operator==(const RecapPlaceRow&, const RecapPlaceRow&) = default;
};
RecapPlaceRow recapPlaceRow(const LeaderboardRecap::Place& place, const std::string& localeId = currentLocaleId());

inline constexpr std::string_view kRecapShare = "Share to chat\u2026";
inline constexpr std::string_view kRecapGotIt = "Got it";
inline constexpr std::string_view kRecapGotItHint = "Dismisses the recap until next week";
inline constexpr std::string_view kRecapTeamsTitle = "Clans";
inline constexpr std::string_view kRecapPlayersTitle = "Players";

}  // namespace tarnwick::teamBoard
