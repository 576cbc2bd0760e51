#include "leaderboard/TeamPanelRules.h"

namespace tarnwick::teamPanel {

std::optional<LeaderboardTeam> chosenTeam(const LeaderboardGroup& group, const std::optional<std::string>& choice) {
  if (choice) return group.team(*choice);
  if (group.myTeamID) return group.team(*group.myTeamID);
  return std::nullopt;
}

bool choiceIsCurrent(const LeaderboardGroup& group, const std::optional<std::string>& choice) {
  const std::optional<LeaderboardTeam> chosen = chosenTeam(group, choice);
  return chosen && group.myTeamID && chosen->id == *group.myTeamID;
}

std::string joinTitle(const LeaderboardGroup& group, const std::optional<std::string>& choice, bool working) {
  if (working) return "Joining\u2026";
  const std::optional<LeaderboardTeam> chosen = chosenTeam(group, choice);
  if (!chosen) return "Join clan";
  if (choiceIsCurrent(group, choice)) return "You're on " + chosen->name;
  if (group.myTeam()) return "Switch to " + chosen->name;
  return "Join " + chosen->name;
}

bool canJoin(const LeaderboardGroup& group, const std::optional<std::string>& choice, bool working) {
  return !working && chosenTeam(group, choice) && !choiceIsCurrent(group, choice);
}

std::string pickerTitle(const LeaderboardGroup& group) { return group.myTeam() ? "Switch clan" : "Pick your clan"; }

std::string pickerClose(const LeaderboardGroup& group) { return group.myTeam() ? "Cancel" : "Not now"; }

std::string pickerSubtitle(const LeaderboardGroup& group) {
  return "Your score counts for one clan in " + group.name + ". Switch any time; your week comes with you.";
}

bool offersNewTeam(const LeaderboardGroup& group) { return group.role == LeaderboardGroup::Role::owner; }

std::string createTitle(std::string_view guildName) { return "New clan in " + std::string(guildName); }

groupPanel::FieldLine createLine(std::string_view name, const std::optional<std::string>& error,
                                 const LeaderboardGroup& group) {
  using Kind = groupPanel::FieldLine::Kind;
  if (std::optional<std::string> problem = groupPanel::nameProblem(name)) return {Kind::error, std::move(*problem)};
  if (error) return {Kind::error, *error};
  if (group.teams && !group.teams->empty()) {
    std::string names;
    for (const LeaderboardTeam& team : *group.teams) names += (names.empty() ? "" : ", ") + team.name;
    return {Kind::hint, "Already here: " + names + "."};
  }
  return {Kind::hint, "Members then see Pick your clan on the " + group.name + " board."};
}

std::string createButtonTitle(bool working) { return working ? "Creating\u2026" : "Create clan"; }

bool canCreate(std::string_view name, bool working) { return groupPanel::canCreate(name, working); }

}  // namespace tarnwick::teamPanel
