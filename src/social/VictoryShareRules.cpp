#include "social/VictoryShareRules.h"

#include "server/LeaderboardService.h"

namespace tarnwick {

VictoryShareBlock victoryShareBlock(bool hasLink, bool askingName, bool hasAccount, bool declined) {
  if (hasLink) return VictoryShareBlock::link;
  if (askingName && !hasAccount) return declined ? VictoryShareBlock::declined : VictoryShareBlock::prompt;
  return VictoryShareBlock::shareButton;
}

std::optional<std::string> usernameProblem(std::string_view username) {
  if (username.empty()) return std::nullopt;
  return LeaderboardService::validateUsername(username);
}

bool promptShareEnabled(bool working, std::string_view username) {
  return !working && !username.empty() && !usernameProblem(username);
}

UsernameHint usernameHint(std::string_view username) {
  if (std::optional<std::string> problem = usernameProblem(username)) return {std::move(*problem), true};
  return {std::string(kShareUsernameHint), false};
}

StartShareStep startShareStep(bool working, bool hasAccount, bool askingName, std::string_view username) {
  if (working) return StartShareStep::ignore;
  if (!hasAccount) {
    if (!askingName) return StartShareStep::openPrompt;
    if (username.empty() || usernameProblem(username)) return StartShareStep::ignore;
  }
  return StartShareStep::share;
}

std::optional<std::string> shareOutcomeMessage(const RunShareOutcome& outcome) {
  switch (outcome.kind) {
    case RunShareOutcome::Kind::shared:
      return std::nullopt;
    case RunShareOutcome::Kind::notRegistered:
      return "Pick a username first: the page shows it.";
    case RunShareOutcome::Kind::banned:
      return "This account can't share.";
    case RunShareOutcome::Kind::rateLimited:
      return "That's a lot of sharing for one day. Try again tomorrow.";
    case RunShareOutcome::Kind::failed:
      break;
  }
  return std::string(kShareUnreachableMessage);
}

std::string registrationFailureMessage(const std::optional<std::string>& leaderboardError) {
  return leaderboardError ? *leaderboardError : std::string(kShareUnreachableMessage);
}

}  // namespace tarnwick
