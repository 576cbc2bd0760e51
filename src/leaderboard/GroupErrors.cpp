#include "leaderboard/GroupErrors.h"

#include "leaderboard/GroupRecords.h"
#include "server/ServiceReplies.h"

namespace tarnwick {

LeaderboardGroupError LeaderboardGroupError::fromResponse(const HttpResponse& response) {
  const LeaderboardGroupFailure failure =
      replies::decodeReply<LeaderboardGroupFailure>(response).value_or(LeaderboardGroupFailure{});
  switch (response.status) {
    case 401:
      return of(Kind::notRegistered);
    case 403:
      return of(failure.tag == "Banned" ? Kind::banned : Kind::forbidden);
    case 404:
      return of(Kind::notFound);
    case 409: {
      // The reasons compare exactly: "Full" is some other reason.
      const std::int64_t limit = failure.limit.value_or(0);
      if (failure.reason == "full") return limited(Kind::full, limit);
      if (failure.reason == "created") return limited(Kind::tooManyCreated, limit);
      if (failure.reason == "teams") return limited(Kind::tooManyTeams, limit);
      return limited(Kind::tooManyJoined, limit);
    }
    case 422:
      return invalidName(failure.reason.value_or(std::string(kNameNotAllowed)));
    case 429:
      return of(Kind::rateLimited);
    default:
      return of(Kind::server);
  }
}

std::string LeaderboardGroupError::message(const std::string& localeId) const {
  switch (kind) {
    case Kind::invalidName:
      return text;
    case Kind::full:
      return "This guild is full (" + formatGroupedInteger(limit, localeId) + " players).";
    case Kind::tooManyJoined:
      return "You're in " + std::to_string(limit) + " guilds already. Leave one to join another.";
    case Kind::tooManyCreated:
      return "You own " + std::to_string(limit) + " guilds already. Delete one to create another.";
    case Kind::tooManyTeams:
      return "This guild has " + std::to_string(limit) + " clans already. Delete one to add another.";
    case Kind::notFound:
      return "No guild uses that code. Check it with whoever shared it.";
    case Kind::forbidden:
      return "Only the owner can do that.";
    case Kind::notRegistered:
      return "Pick a username first.";
    case Kind::banned:
      return "This install cannot use the leaderboard.";
    case Kind::rateLimited:
      return "Too many tries. Wait a minute and try again.";
    case Kind::unreachable:
      return "You're offline. Try again when you're connected.";
    case Kind::server:
      break;
  }
  return "The Tarnwick server had a problem. Try again in a moment.";
}

}  // namespace tarnwick
