// The leaderboard's registered player and the failure of an account
// operation: what the model keeps and shows of the account, apart from the
// service that talks to the server (server/LeaderboardService.h).
#pragma once

#include <string>
#include <utility>

#include "support/Json.h"

namespace tarnwick {

// The registered player.
struct LeaderboardAccount {
  std::string id;
  std::string name;
  friend bool operator==(const LeaderboardAccount&, const LeaderboardAccount&) = default;
};
void toJson(Json& out, const LeaderboardAccount& account);
bool fromJson(const Json& in, LeaderboardAccount& account, JsonDecoder& d);

// The failure of an account operation. The player's text for each kind is
// the model's; `message` is the rule's or the server's own words, for the
// two kinds that carry one.
struct LeaderboardError {
  enum class Kind {
    invalidUsername,  // the username rules refused the name; nothing was sent
    rejected,         // the server refused the input, or the input was empty
    unauthorized,     // the server does not know the token, or there is none
    banned,           // 403
    rateLimited,      // 429
    unreachable,      // no connection, a time-out, an answer that is not HTTP
    server,           // any other status, an undecodable reply, a token not stored
  };
  Kind kind;
  std::string message;

  static LeaderboardError of(Kind kind, std::string message = {}) { return {kind, std::move(message)}; }
  friend bool operator==(const LeaderboardError&, const LeaderboardError&) = default;
};

}  // namespace tarnwick
