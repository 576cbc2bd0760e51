// BugReportOutcome: what became of one bug report sent to the game server
// (LeaderboardService::sendReport). The form shows its own text for each
// kind; `rejected` carries the reason to show word for word.
#pragma once

#include <string>
#include <utility>

namespace tarnwick {

struct BugReportOutcome {
  enum class Kind {
    sent,           // any 2xx
    notRegistered,  // no install token, or 401
    banned,         // 403
    rateLimited,    // 429
    failed,         // no body, no connection, any other status
    rejected,       // the report's own check, or 422: `message` says why
  };
  Kind kind;
  std::string message;  // with `rejected` only

  static BugReportOutcome of(Kind kind) { return {kind, {}}; }
  static BugReportOutcome rejected(std::string message) { return {Kind::rejected, std::move(message)}; }
  friend bool operator==(const BugReportOutcome&, const BugReportOutcome&) = default;
};

}  // namespace tarnwick
