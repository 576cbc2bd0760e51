#include "leaderboard/TeamBoardRules.h"

#include <cstdio>

#include "support/Saturating.h"

namespace tarnwick::teamBoard {

namespace {

constexpr std::string_view kSeparator = " \u00B7 ";

std::string plain(std::int64_t value) {
  char text[24];
  std::snprintf(text, sizeof text, "%lld", static_cast<long long>(value));
  return text;
}

}  // namespace

std::array<ScopeChip, 3> scopeChips(const LeaderboardGroup& group, const LeaderboardScope& scope) {
  const std::optional<std::string> shownTeam = scope.teamID();
  const bool ownTeamShown = shownTeam && group.myTeamID && *shownTeam == *group.myTeamID;
  std::array<ScopeChip, 3> chips;
  chips[0] = {"Everyone", std::nullopt, scope.kind() == LeaderboardScope::Case::everyone, false,
              LeaderboardScope::everyone()};
  // Another clan's board is still part of the clan race.
  chips[1] = {"Clans", std::nullopt, scope.kind() == LeaderboardScope::Case::teams || (shownTeam && !ownTeamShown),
              false, LeaderboardScope::teams()};
  if (const std::optional<LeaderboardTeam> mine = group.myTeam()) {
    chips[2] = {mine->name, "person.2.fill", ownTeamShown, false, LeaderboardScope::team(mine->id)};
  } else {
    chips[2] = {"Pick your clan", "plus", false, true, std::nullopt};
  }
  return chips;
}

bool showsScopeChips(const LeaderboardViewState& state) {
  if (!state.workspacesOn() || !state.teamsOn()) return false;
  const std::optional<LeaderboardGroup> group = state.selectedGroup();
  return group && group->teams && !group->teams->empty();
}

std::string countedText(const LeaderboardTeamStandings::Entry& entry, std::int64_t countedPerTeam) {
  if (countedPerTeam < entry.members) return "Best " + plain(countedPerTeam) + " of " + plain(entry.members);
  if (entry.members == 1) return "1 player";
  return plain(entry.members) + " players";
}

std::string detailLine(std::string_view counted, const std::optional<std::string>& gap) {
  std::string line(counted);
  if (gap) line += std::string(kSeparator) + *gap;
  return line;
}

std::string rankText(std::int64_t rank) { return "#" + plain(rank); }

bool rankIsAccent(std::int64_t rank) { return rank <= 3; }

std::string rowHint(std::string_view clan) { return "Shows " + std::string(clan) + "'s players"; }

std::string periodWord(LeaderboardPeriod period) {
  switch (period) {
    case LeaderboardPeriod::daily: return "today";
    case LeaderboardPeriod::alltime: return "all-time";
    case LeaderboardPeriod::season: break;
  }
  return "this week";
}

std::string noTeamScoredText(LeaderboardPeriod period, const std::optional<LeaderboardTeam>& myTeam) {
  return "No clan has scored " + periodWord(period) + " yet. Start typing to put " +
         (myTeam ? myTeam->name : std::string("your clan")) + " on the board.";
}

std::string standingsFooter(std::int64_t countedPerTeam, LeaderboardPeriod period) {
  return "Each clan counts its best " + std::to_string(countedPerTeam) + " players " + periodWord(period) +
         ", so a quiet stretch never pulls a clan down.";
}

StandingsArea standingsArea(const LeaderboardViewState& state) {
  if (state.currentStandings() && state.workspacesOn() && state.selectedGroup()) return StandingsArea::standings;
  if (state.failedBoards.get().contains(state.boardKey())) return StandingsArea::failed;
  return StandingsArea::loading;
}

StandingsItems standingsItems(const LeaderboardTeamStandings& standings, LeaderboardPeriod period,
                              const std::optional<LeaderboardTeam>& myTeam, const std::string& localeId) {
  StandingsItems items;
  bool scored = false;
  for (const LeaderboardTeamStandings::Entry& entry : standings.entries) scored = scored || entry.score != 0;
  if (scored) {
    const std::optional<std::string> gap = standings.gapText(localeId);
    for (const LeaderboardTeamStandings::Entry& entry : standings.entries)
      items.rows.push_back({entry, entry.isMine ? gap : std::nullopt});
  } else {
    items.emptyText = noTeamScoredText(period, myTeam);
  }
  items.footer = standingsFooter(standings.countedPerTeam, period);
  return items;
}

std::string memberCountText(std::int64_t members) {
  return members == 1 ? "1 member" : plain(members) + " members";
}

TeamHeader teamHeader(const LeaderboardGroup& group, const LeaderboardTeam& team) {
  TeamHeader header;
  header.name = team.name;
  header.memberCount = memberCountText(team.members);
  const bool own = group.myTeamID && *group.myTeamID == team.id;
  header.showsBack = !own;
  if (!own) header.joinTitle = (group.myTeam() ? "Switch to " : "Join ") + team.name;
  return header;
}

std::string cutLineText(std::string_view team, std::int64_t counted, std::int64_t total, const std::string& localeId) {
  return "Best " + plain(counted) + " make " + std::string(team) + "'s " + formatGroupedInteger(total, localeId);
}

std::optional<CutLine> cutLineAfter(const std::optional<LeaderboardTeam>& team,
                                    const std::vector<LeaderboardBoard::Entry>& entries, std::size_t row) {
  constexpr std::size_t kCounted = 5;
  if (!team || entries.size() <= kCounted || row >= entries.size() || entries[row].rank != 5) return std::nullopt;
  std::int64_t total = 0;
  for (std::size_t i = 0; i < kCounted; ++i) total = saturatingAdd(total, entries[i].accepted);
  return CutLine{team->name, kCounted, total};
}

LeaderboardRecap recapForCard(LeaderboardRecap recap, bool teamsOn) {
  if (teamsOn) return recap;
  recap.teams.clear();
  recap.teamCount = 0;
  recap.myTeamRank.reset();
  return recap;
}

std::optional<LeaderboardRecap> shownRecap(const LeaderboardViewState& state) {
  if (!state.workspacesOn() || !state.selectedGroup()) return std::nullopt;
  std::optional<LeaderboardRecap> recap = state.groups().pendingRecap();
  if (!recap) return std::nullopt;
  return recapForCard(std::move(*recap), state.teamsOn());
}

std::string recapHeadline(const LeaderboardRecap& recap) {
  const std::string week = recap.weekLabel();
  if (!recap.teams.empty()) {
    const LeaderboardRecap::Place& first = recap.teams.front();
    return (first.isMe ? std::string("Your clan") : first.name) + " took " + week;
  }
  if (!recap.players.empty()) {
    const LeaderboardRecap::Place& first = recap.players.front();
    return (first.isMe ? std::string("You") : first.name) + " took " + week;
  }
  return week + " is in the books";
}

std::string recapMargin(const LeaderboardRecap& recap, const std::string& localeId) {
  if (recap.teams.size() >= 2) {
    const LeaderboardRecap::Place& first = recap.teams[0];
    const LeaderboardRecap::Place& second = recap.teams[1];
    const std::string by =
        formatGroupedInteger(saturatingSubtract(first.score, second.score), localeId) + " over " + second.name;
    if (first.isMe) return first.name + ", by " + by + ".";
    return "By " + by + ".";
  }
  if (recap.players.size() >= 2) {
    const LeaderboardRecap::Place& first = recap.players[0];
    const LeaderboardRecap::Place& second = recap.players[1];
    return "By " + formatGroupedInteger(saturatingSubtract(first.score, second.score), localeId) + " over " +
           (second.isMe ? std::string("you") : second.name) + ".";
  }
  return "A new week started Monday.";
}

std::string recapYourLine(const LeaderboardGroup& group, const LeaderboardRecap& recap) {
  std::vector<std::string> parts;
  if (recap.myRank) parts.push_back("You finished #" + plain(*recap.myRank) + " of " + plain(group.members));
  if (const std::optional<LeaderboardTeam> mine = group.myTeam(); recap.myTeamRank && mine && recap.teamCount >= 1)
    parts.push_back(mine->name + " #" + plain(*recap.myTeamRank) + " of " + plain(recap.teamCount));
  if (parts.empty()) return "New week, new race. Every key counts from zero.";
  std::string line = parts[0];
  for (std::size_t i = 1; i < parts.size(); ++i) line += std::string(kSeparator) + parts[i];
  return line;
}

std::string recapShareText(const LeaderboardGroup& group, const LeaderboardRecap& recap, const std::string& localeId) {
  std::string winners;
  if (!recap.teams.empty() && !recap.players.empty()) {
    winners = recap.teams.front().name + " won the clan race and " + recap.players.front().name + " topped the board.";
  } else if (!recap.players.empty()) {
    const LeaderboardRecap::Place& first = recap.players.front();
    winners = first.name + " topped the board with " + formatGroupedInteger(first.score, localeId) + ".";
  }
  return recap.weekLabel() + " in " + group.name + ": " + winners + " New week starts now. (Tarnwick)";
}

RecapPlaceRow recapPlaceRow(const LeaderboardRecap::Place& place, const std::string& localeId) {
  return {plain(place.rank), place.rank == 1, place.name, place.rank == 1 || place.isMe,
          formatGroupedInteger(place.score, localeId)};
}

}  // namespace tarnwick::teamBoard
