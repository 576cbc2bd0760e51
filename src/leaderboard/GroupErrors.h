// LeaderboardGroupError: the one failure of every "v1/groups" route, its
// reading from a refused reply, and the words the player sees for it; the
// three outcomes of a group or team board; and the reading of a reply.
//
//   auto error = LeaderboardGroupError::fromResponse(response);  // a status outside 2xx
//   error.message();   // "This guild is full (1,200 players)."
//
// Plain values, safe on any thread.
#pragma once

#include <cstdint>
#include <string>

#include "leaderboard/GroupRecords.h"
#include "server/HttpRecords.h"
#include "server/LeaderboardService.h"
#include "server/ServiceReplies.h"
#include "support/Result.h"
#include "support/Text.h"

namespace tarnwick {

struct LeaderboardGroupError {
  enum class Kind {
    invalidName,     // the name rules refused a name before sending, or 422 (`text`)
    full,            // 409 "full" (`limit`)
    tooManyJoined,   // 409 with any other reason or none (`limit`)
    tooManyCreated,  // 409 "created" (`limit`)
    tooManyTeams,    // 409 "teams" (`limit`)
    notFound,        // 404, or typed text that holds no invite code
    forbidden,       // 403 without the tag "Banned"
    notRegistered,   // no install token, or 401
    banned,          // 403 with the tag "Banned"
    rateLimited,     // 429
    unreachable,     // the transport failed
    server,          // any other status, or a 2xx reply that does not decode
  };

  Kind kind = Kind::server;
  std::string text;        // invalidName only
  std::int64_t limit = 0;  // full and the three tooMany kinds only

  static LeaderboardGroupError of(Kind kind) { return {kind, {}, 0}; }
  static LeaderboardGroupError invalidName(std::string text) { return {Kind::invalidName, std::move(text), 0}; }
  static LeaderboardGroupError limited(Kind kind, std::int64_t limit) { return {kind, {}, limit}; }

  // The error of a reply whose status is outside 200–299. Never fails: a
  // body that does not decode counts as a body without members.
  static LeaderboardGroupError fromResponse(const HttpResponse& response);

  // What the player reads. Only the full guild's limit is grouped for
  // `localeId`; the other limits are plain digits.
  std::string message(const std::string& localeId = currentLocaleId()) const;

  friend bool operator==(const LeaderboardGroupError&, const LeaderboardGroupError&) = default;
};

// The text of a 422 that gives no reason.
inline constexpr std::string_view kNameNotAllowed = "That name is not allowed.";

// What a group's or team's board request gave. `gone` (404) means the group
// or team no longer exists for this player, and its caller drops it;
// `unavailable` is any other failure, which changes nothing.
struct LeaderboardGroupBoardOutcome {
  enum class Kind { board, gone, unavailable };
  Kind kind = Kind::unavailable;
  std::optional<LeaderboardBoard> board;  // with `board` only

  static LeaderboardGroupBoardOutcome of(LeaderboardBoard board) { return {Kind::board, std::move(board)}; }
  static LeaderboardGroupBoardOutcome gone() { return {Kind::gone, std::nullopt}; }
  static LeaderboardGroupBoardOutcome unavailable() { return {Kind::unavailable, std::nullopt}; }

  friend bool operator==(const LeaderboardGroupBoardOutcome&, const LeaderboardGroupBoardOutcome&) = default;
};

template <class T>
Result<T, LeaderboardGroupError> LeaderboardService::decodeGroupReply(const HttpResponse& response) {
  if (!replies::isSuccess(response.status)) return fail(LeaderboardGroupError::fromResponse(response));
  std::optional<T> decoded = replies::decodeReply<T>(response);
  if (!decoded) return fail(LeaderboardGroupError::of(LeaderboardGroupError::Kind::server));
  return std::move(*decoded);
}

}  // namespace tarnwick
