#include "onboarding/InvitedJoinRules.h"

#include "server/LeaderboardService.h"
#include "support/Text.h"

namespace tarnwick::onboarding::invitedJoin {

std::string codeText(std::string_view code) {
  if (graphemeCount(code) != 8) return std::string(code);
  const std::string_view head = graphemePrefix(code, 4);
  return std::string(head) + "-" + std::string(code.substr(head.size()));
}

std::string title(const std::optional<LeaderboardGroupPreview>& preview) {
  if (preview) return "Join your coworkers in " + preview->name + ".";
  return "Join your coworkers.";
}

std::string fact(const std::optional<LeaderboardGroupPreview>& preview, std::string_view code,
                 const std::string& localeId) {
  if (preview)
    return formatGroupedInteger(preview->members, localeId) +
           " members race there. Your attacks count on its board and on Global.";
  return "You opened an invite to a guild (code " + codeText(code) +
         "). Your attacks count on its board and on Global.";
}

std::optional<std::string> usernameError(std::string_view username) {
  if (username.empty()) return std::nullopt;
  return LeaderboardService::validateUsername(username);
}

bool canJoin(bool working, bool hasAccount, std::string_view username) {
  if (working) return false;
  if (hasAccount) return true;
  return !username.empty() && !usernameError(username);
}

Button joinButton(bool working, bool hasAccount, std::string_view username) {
  return {std::string(working ? kJoining : kJoin), canJoin(working, hasAccount, username)};
}

LeaderboardGroup displayedGroup(const LeaderboardGroup& joined, const std::vector<LeaderboardGroup>& groups) {
  for (const LeaderboardGroup& group : groups)
    if (group.id == joined.id) return group;
  return joined;
}

std::string joinedText(const LeaderboardGroup& group) { return "You're in " + group.name + "."; }

bool showsClans(const LeaderboardGroup& group, bool workspacesOn, bool teamsOn) {
  return workspacesOn && teamsOn && group.teams && !group.teams->empty();
}

std::string clanHeading(const LeaderboardGroup& group) {
  if (const std::optional<LeaderboardTeam> mine = group.myTeam()) return "Racing for " + mine->name + ".";
  return "Which clan are you in?";
}

bool canPickClan(bool working, const LeaderboardGroup& group, std::string_view teamID) {
  if (working) return false;
  return !(group.myTeamID && *group.myTeamID == teamID);
}

std::string registrationFailureText(const std::optional<std::string>& leaderboardError) {
  if (leaderboardError && !leaderboardError->empty()) return *leaderboardError;
  return std::string(kOffline);
}

std::string groupFailureText(const LeaderboardGroupError& error, const std::string& localeId) {
  // The guild service reports an unreachable server as a guild error of its
  // own, whose words are the offline line.
  return error.message(localeId);
}

}  // namespace tarnwick::onboarding::invitedJoin
