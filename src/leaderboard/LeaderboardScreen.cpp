#include "leaderboard/LeaderboardScreen.h"

#include <cstdio>

#include "server/ServerAddress.h"

namespace tarnwick {

std::string leaderboardTitle(const LeaderboardViewState& state) {
  if (!state.hasStore()) return "Leaderboard";
  // The board switcher takes this place later; until then it names the board.
  if (const std::optional<LeaderboardGroup> group = state.selectedGroup()) return group->name;
  return "Global";
}

std::optional<std::string> leaderboardSubtitle(const LeaderboardViewState& state, const std::string& localeId) {
  if (const std::optional<LeaderboardGroup> group = state.selectedGroup())
    return group->subtitle(state.teamsOn(), localeId);
  if (state.hasStore()) return "Everyone playing Tarnwick";
  return std::nullopt;
}

std::optional<std::string> testServerLine(const WebURL& baseURL) {
  if (baseURL == productionURL()) return std::nullopt;
  return "Test server: " + serverLabel(baseURL);
}

LeaderboardBoardArea boardArea(const LeaderboardViewState& state) {
  if (!state.hasStore()) return LeaderboardBoardArea::off;
  if (state.effectiveScope().kind() == LeaderboardScope::Case::teams) return LeaderboardBoardArea::standings;
  if (state.currentBoard()) return LeaderboardBoardArea::shown;
  if (state.failedBoards.get().contains(state.boardKey())) return LeaderboardBoardArea::failed;
  return LeaderboardBoardArea::loading;
}

std::string emptyBoardText(LeaderboardPeriod period, LeaderboardBoardMode mode) {
  std::string text;
  switch (period) {
    case LeaderboardPeriod::daily: text = "Nobody has scored today"; break;
    case LeaderboardPeriod::alltime: text = "Nobody has scored"; break;
    case LeaderboardPeriod::season: text = "Nobody has scored this week"; break;
  }
  switch (mode) {
    case LeaderboardBoardMode::classic: text += " in Classic"; break;
    case LeaderboardBoardMode::raid: text += " in Raid"; break;
    case LeaderboardBoardMode::all: break;
  }
  return text + " yet. Start typing to take the first place.";
}

PlayerBoardItems playerBoardItems(const LeaderboardViewState& state, const LeaderboardBoard& board) {
  PlayerBoardItems items;
  const bool singleTeam = state.selectedTeam().has_value();
  if (board.entries.empty()) {
    items.emptyText = emptyBoardText(state.period(), state.mode());
  } else {
    items.rows = board.entries;
    bool marked = false;
    for (const LeaderboardBoard::Entry& entry : board.entries) marked = marked || entry.isMe;
    if (board.me && !marked) {
      items.gapRow = true;
      items.myRow = board.me;
    }
  }
  if (state.period() == LeaderboardPeriod::season && !singleTeam) {
    const auto& cached = state.winners.get();
    const auto found = cached.find(state.winnersKey());
    if (found != cached.end() && !found->second.seasons.empty()) {
      const LeaderboardWinners::Season& season = found->second.seasons.front();
      items.winners = PlayerBoardItems::Winners{"Season " + season.season + " winners", season.entries};
    }
  }
  if (state.hasAccount() && !board.me && !board.entries.empty() && !singleTeam) {
    items.syncHint = state.selectedGroup()
                         ? "Your attacks count here and on Global after the next sync, within about five minutes."
                         : "Your attacks show up here after the next sync, within about five minutes.";
  }
  return items;
}

std::optional<RankDeltaBadge> rankDeltaBadge(std::optional<std::int64_t> delta) {
  if (!delta) return std::nullopt;
  const std::int64_t d = *delta;
  if (d == 0) return RankDeltaBadge{RankDeltaBadge::Tone::same, "\u2013", "same place", {}};
  // Unsigned, so the most negative move the saturating count can reach
  // still reads as its size.
  const std::uint64_t size = d < 0 ? std::uint64_t(0) - static_cast<std::uint64_t>(d) : static_cast<std::uint64_t>(d);
  const std::string digits = std::to_string(size);
  if (d > 0) return RankDeltaBadge{RankDeltaBadge::Tone::up, "+" + digits, "up " + digits + " places", "arrow.up"};
  return RankDeltaBadge{RankDeltaBadge::Tone::down, "\u2212" + digits, "down " + digits + " places", "arrow.down"};
}

StandingRowContent standingRowContent(const LeaderboardBoard::Entry& entry, const std::string& localeId) {
  StandingRowContent row;
  row.rank = "#" + std::to_string(entry.rank);
  row.rankIsAccent = entry.rank <= 3;
  row.hero = entry.hero;
  if (entry.hero && entry.level) {
    row.levelBadge = std::to_string(*entry.level);
    row.avatarLabel = "Level " + *row.levelBadge;
  }
  row.name = entry.name;
  row.isMe = entry.isMe;
  if (entry.isMe) row.delta = rankDeltaBadge(entry.rankDelta);
  row.score = formatGroupedInteger(entry.accepted, localeId);
  return row;
}

WinnerRowContent winnerRow(const LeaderboardWinners::Season::Entry& entry, const std::string& localeId) {
  char rank[24];
  std::snprintf(rank, sizeof rank, "%lld", static_cast<long long>(entry.rank));
  return {rank, entry.rank == 1, entry.name, formatGroupedInteger(entry.accepted, localeId)};
}

LeaderboardPanelRoute routePanel(const LeaderboardGroupPanel& panel, const std::vector<LeaderboardGroup>& groups) {
  using Kind = LeaderboardPanelRoute::Kind;
  using Case = LeaderboardGroupPanel::Case;
  if (panel.kind() == Case::join) return {Kind::join, std::nullopt, panel.payload(), false};
  if (panel.kind() == Case::create) return {Kind::create, std::nullopt, {}, false};
  const LeaderboardGroup* group = nullptr;
  for (const LeaderboardGroup& candidate : groups) {
    if (candidate.id == panel.payload()) {
      group = &candidate;
      break;
    }
  }
  if (!group) return {};
  LeaderboardPanelRoute route{Kind::clear, *group, {}, false};
  switch (panel.kind()) {
    case Case::created: route.kind = Kind::created, route.justCreated = true; break;
    case Case::invite: route.kind = Kind::invite; break;
    case Case::manage: route.kind = Kind::manage; break;
    case Case::pickTeam: route.kind = Kind::pickTeam; break;
    case Case::createTeam: route.kind = Kind::createTeam; break;
    case Case::join:
    case Case::create: break;
  }
  return route;
}

}  // namespace tarnwick
