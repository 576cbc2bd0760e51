#include "leaderboard/BoardFilters.h"

#include "server/ServerDate.h"
#include "support/DateText.h"

namespace tarnwick {

bool showsBoardSwitcher(const LeaderboardViewState& state) { return state.hasStore() && state.workspacesOn(); }

BoardMenu boardMenu(const LeaderboardViewState& state) {
  BoardMenu menu;
  const std::optional<LeaderboardGroup> selected = state.selectedGroup();
  menu.name = selected ? selected->name : "Global";
  menu.accessibleLabel = "Leaderboard: " + menu.name;
  const LeaderboardGroupsBoard& current = state.groups().selection.get();
  menu.boards.push_back({"Global", LeaderboardGroupsBoard::global(), current.isGlobal()});
  for (const LeaderboardGroup& group : state.groups().groups.get()) {
    LeaderboardGroupsBoard board = LeaderboardGroupsBoard::group(group.id);
    const bool checked = board == current;
    menu.boards.push_back({group.name, std::move(board), checked});
  }
  if (selected && selected->role == LeaderboardGroup::Role::owner && state.teamsOn())
    menu.newClanTitle = "New Clan in " + selected->name + "\u2026";
  return menu;
}

void chooseBoard(LeaderboardViewState& state, const LeaderboardGroupsBoard& board) {
  state.groups().selection.set(board);
}

void openNewGuild(LeaderboardViewState& state) { state.showPanel(LeaderboardGroupPanel::create()); }

void openJoinWithCode(LeaderboardViewState& state) { state.showPanel(LeaderboardGroupPanel::join("")); }

void openNewClan(LeaderboardViewState& state) {
  if (const std::optional<LeaderboardGroup> group = state.selectedGroup())
    state.showPanel(LeaderboardGroupPanel::createTeam(group->id));
}

void choosePeriod(LeaderboardViewState& state, LeaderboardPeriod period) { state.saveSelection(period, state.mode()); }

void chooseMode(LeaderboardViewState& state, LeaderboardBoardMode mode) { state.saveSelection(state.period(), mode); }

std::string periodTitle(LeaderboardPeriod period, std::string_view season) {
  switch (period) {
    case LeaderboardPeriod::daily: return "Today";
    case LeaderboardPeriod::alltime: return "All-time";
    case LeaderboardPeriod::season: break;
  }
  std::string_view last;
  std::size_t start = 0;
  while (start <= season.size()) {
    const std::size_t end = std::min(season.find('W', start), season.size());
    if (end > start) last = season.substr(start, end - start);
    start = end + 1;
  }
  return "Week " + std::string(last.empty() ? season : last);
}

ModeLabel modeLabel(LeaderboardBoardMode mode) {
  ModeLabel label;
  switch (mode) {
    case LeaderboardBoardMode::classic: label = {"Classic", true, {}}; break;
    case LeaderboardBoardMode::raid: label = {"Raid", true, {}}; break;
    case LeaderboardBoardMode::all: label = {"All modes", false, {}}; break;
  }
  label.accessibleLabel = "Mode: " + label.text;
  return label;
}

PeriodLine periodLine(LeaderboardPeriod period, std::string_view season, const std::optional<std::string>& endsAt,
                      LeaderboardBoardMode mode, Date now, std::string_view localeId, std::string_view timeZoneId) {
  PeriodLine line{periodTitle(period, season), modeLabel(mode), std::nullopt};
  if (!endsAt) return line;
  if (const std::optional<Date> end = parseServerDate(*endsAt)) {
    const std::string when = relativeDateText(*end, now, RelativeDatePresentation::named, localeId, timeZoneId);
    if (!when.empty()) line.resetText = "Resets " + when;
  }
  return line;
}

std::optional<LeaderboardGroup> inviteRowGroup(const LeaderboardViewState& state) {
  std::optional<LeaderboardGroup> group = state.selectedGroup();
  if (!group || group->members != 1) return std::nullopt;
  return group;
}

StandingCardTexts standingCardTexts(const LeaderboardStanding& standing, std::string_view localeId,
                                    std::string_view timeZoneId) {
  if (standing.state != LeaderboardStanding::State::suspended)
    return {"Some of your input looked automated",
            "We couldn't count some of your recent input, so it didn't reach the board. Keep playing by hand and "
            "nothing else changes. If this is a mistake, tell us with Report a Problem."};
  std::string until = " for the rest of this season";
  if (standing.suspendedUntil)
    if (const std::optional<Date> end = parseServerDate(*standing.suspendedUntil)) {
      const std::string date = mediumDateText(*end, localeId, timeZoneId);
      if (!date.empty()) until = " until " + date;
    }
  return {"Your scores are hidden this week", "Your scores are hidden from the boards" + until +
                                                  ". You can keep playing. If this is a mistake, tell us with Report "
                                                  "a Problem."};
}

bool myRowHidden(double viewportHeight, RowFrame row) {
  if (viewportHeight <= 0 || row.height <= 0) return false;
  return row.top + row.height / 2 < 0 || row.top + row.height > viewportHeight - 10;
}

}  // namespace tarnwick
